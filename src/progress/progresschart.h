#pragma once

#include "history/store.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace progress {

// A value axis from 0 in round steps: the step is 1, 2 or 5 times a power of ten, the
// smallest with which at most `maxSteps` steps reach `most`.
struct AxisSteps {
    int step = 1;
    int top = 1;
};
AxisSteps roundSteps(int most, int maxSteps);

// The last days as a chart: a bar per day for the checks, a line for the share right, the
// checks' axis on the left and the share's on the right. Painted at the size it is shown,
// in the widget's font, which the page scales with the design.
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget *parent = nullptr);

    // The days to draw, oldest first; also the one sentence a screen reader hears.
    void setDays(const QList<history::DayTotals> &days);
    const QList<history::DayTotals> &days() const { return days_; }

    // Where each part goes at the widget's size and font: what the painting draws.
    struct Label {
        QRectF rect;
        QString text;
    };
    struct Layout {
        QRectF plot;
        AxisSteps checks;
        int percentStep = 50;
        QList<Label> left, right, bottom;
    };
    Layout layout() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QList<history::DayTotals> days_;
};

} // namespace progress
