#pragma once

#include "ui/screen.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

// "Come si fa?": a small window beside an exercise that lists how each blank value is
// found, with a button to the figure's rules page. Like the info box it is non-modal, and
// OK, Esc and its close box close it.
class FrmSoluzione : public Screen {
    Q_OBJECT
public:
    // One line of the list: what is found ("Area") and the step itself.
    struct Row {
        QString what;
        QString step;
    };
    // `figure` heads the list; `rulesPage` is the screen the link opens in place of `exercise`.
    FrmSoluzione(const QString &figure, const QList<Row> &rows, const QString &rulesPage,
                 QWidget *exercise);

    void load() override;
    // Where a window of `outer` size stands for an exercise's `window` on a display's `room`,
    // given where the exercise's answer boxes are.
    static QPoint place(const QRect &room, const QRect &window, const QSize &outer,
                        const QList<QRect> &boxes);

    QString rulesPage() const { return rulesPage_; }
    // The exercise screen whose steps it lists.
    QWidget *exercise() const { return exercise_; }

protected:
    // Grown or shrunk with the exercise's window: it finds its place again.
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBesideExercise();

    QString rulesPage_;
    QPointer<QWidget> exercise_;
};
