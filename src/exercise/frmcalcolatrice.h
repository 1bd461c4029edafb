#pragma once

#include "ui/screen.h"

#include <QPointer>
#include <QString>

class QLineEdit;

// A small calculator beside an exercise, for a pupil whose tools allow it: a pocket
// calculator's keys, each as large as a fingertip, and the keyboard; the decimal separator is
// the program's language's. "Metti" (F9) puts its result into the exercise's box.
class FrmCalcolatrice : public Screen {
    Q_OBJECT
public:
    explicit FrmCalcolatrice(QWidget *exercise);

    void load() override;
    // What the display shows, as a pupil would type it into a box ("12,5"); empty after an
    // impossible operation.
    QString result() const;
    // One key, as the keyboard or a touch gives it: "0".."9", the separator, "+", "-", "*",
    // "/", "=", "C" (clear), "<" (take back a digit).
    void press(const QString &key);

signals:
    // "Metti": the result goes into the box the exercise had the keyboard in.
    void put(const QString &result);
    // F2, F3 or F4 pressed here: the exercise's tools answer them as they do on the exercise.
    void toolKey(int key);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void display(double value);
    double entryValue() const;
    void apply();

    QLineEdit *display_;
    QString entry_; // the number being typed, with '.' as its separator
    double acc_ = 0;
    QChar op_;          // the operation waiting for its second number
    bool fresh_ = true; // a result is on show: a digit starts a new number
    bool failed_ = false;
    QPointer<QWidget> exercise_;
};
