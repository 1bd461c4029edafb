#pragma once

#include "ui/screen.h"

class QLabel;

// The main menu: the score board, the four exercises and the four service buttons.
class FrmScelta : public Screen {
    Q_OBJECT
public:
    FrmScelta();
    // Shows the counters; runs when the menu opens and whenever it becomes active again.
    void activate() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void openProgress();
    void showWaiting();

private:
    QLabel *lblattesa_ = nullptr;
    QLabel *lbles_;
    QLabel *lbler_;
};
