#include "progresschart.h"

#include "ui/design.h"
#include "ui/designscale.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

namespace progress {

namespace {

// The texts of this file, in the translation context of "FrmProgressi".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(FrmProgressi)
};

const QColor background = design::background();
const QColor darkBlue(0, 0, 192);

// The chart at the design's scale: its texts take the view's font, which the page scales,
// and its pens grow with it.
class DaysChartView : public QChartView {
public:
    using QChartView::QChartView;

protected:
    void changeEvent(QEvent *event) override {
        QChartView::changeEvent(event);
        if (event->type() == QEvent::FontChange) applyScale();
    }

private:
    void applyScale() {
        QChart *c = chart();
        for (QAbstractAxis *axis : c->axes())
            axis->setLabelsFont(font());
        for (QAbstractSeries *s : c->series())
            if (auto *line = qobject_cast<QLineSeries *>(s))
                line->setPen(QPen(darkBlue, design::px(2)));
    }
};

} // namespace

QWidget *makeDaysChart(QWidget *parent, const QList<history::DayTotals> &days) {
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(background);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(2, 0, 2, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // The legend is a label of the page: the chart's own costs more than the rest of it.
    chart->legend()->hide();

    // A bar per day for its checks; the line tells how many of them were right.
    auto *checks = new QBarSet(Text::tr("Controlli"));
    checks->setColor(QColor(255, 255, 0));
    checks->setBorderColor(Qt::black);
    int most = 0;
    for (const history::DayTotals &d : days) {
        checks->append(d.checks);
        most = qMax(most, d.checks);
    }
    auto *bars = new QBarSeries;
    bars->append(checks);
    bars->setBarWidth(0.8);
    chart->addSeries(bars);

    auto *share = new QLineSeries;
    share->setName(Text::tr("% esatti"));
    share->setPen(QPen(darkBlue, 2));
    share->setPointsVisible(true);
    for (int i = 0; i < days.size(); ++i)
        if (days[i].checks > 0) share->append(i, 100.0 * days[i].right / days[i].checks);
    chart->addSeries(share);

    // The days along the bottom, a label a week.
    auto *x = new QCategoryAxis;
    x->setRange(-0.5, double(days.size()) - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setLabelsColor(Qt::black);
    x->setGridLineVisible(false);
    // The labels' values must grow, the last one on today.
    for (int i = int(days.size() - 1) % 7; i < days.size(); i += 7)
        x->append(QLocale().toString(days[i].day, QStringLiteral("d/M")), i);
    chart->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    share->attachAxis(x);

    auto *count = new QValueAxis;
    count->setRange(0, qMax(4, most + most / 5 + 1));
    count->setLabelFormat(QStringLiteral("%d"));
    count->setTickCount(5);
    count->applyNiceNumbers();
    count->setLabelsColor(Qt::black);
    chart->addAxis(count, Qt::AlignLeft);
    bars->attachAxis(count);

    auto *percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setTickCount(3);
    percent->setLabelFormat(QStringLiteral("%d%%"));
    percent->setLabelsColor(darkBlue);
    percent->setGridLineVisible(false);
    chart->addAxis(percent, Qt::AlignRight);
    share->attachAxis(percent);

    auto *view = new DaysChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing, false);
    view->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, Qt::black);
    view->setPalette(pal);
    view->setBackgroundBrush(background);
    return view;
}

} // namespace progress
