#pragma once

#include "ui/screen.h"

class QPushButton;
class QWidget;

// "Chi sei?": with two or more pupils on this PC, each pupil picks their own name before
// the menu, so what they do is kept as theirs. "Aggiungi" adds a pupil.
class FrmChiSei : public Screen {
    Q_OBJECT
public:
    FrmChiSei();

    // Where the page goes back to: the start screen, or the menu it was opened from.
    static void setReturnTo(const QString &screen);
    void activate() override;

private:
    void fill();
    void choose(qint64 pupil);
    void add();

    QWidget *area_;
    QWidget *grid_;
    QPushButton *aggiungi_;
    QPushButton *back_;
    QWidget *focus_ = nullptr;
};
