/*
 * A pocket calculator window that keeps a typed entry, an accumulator and one pending operation,
 * and shows either the entry or the last result in a read-only display. Buttons and the keyboard
 * both lead into press(), which updates entry_, acc_, op_ and fresh_ and calls display() for
 * results. display() turns a non-finite result into "Impossibile" and resets the whole state.
 * result() hands the display text to the exercise through the put signal, and load() places the
 * window beside the exercise with FrmSoluzione::place.
 */
#include "frmcalcolatrice.h"

#include "frmsoluzione.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/speech.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace {

constexpr int keySide = 600, gap = 60, margin = 120;
constexpr int displayHeight = 495;
constexpr int columns = 4;
// With these numbers the client area is 2820 wide (2·120 + 4·600 + 3·60) and 4035 high, since
// keysTop is 675 and five rows of keys with their gaps take 3240.
constexpr int clientWidth = 2 * margin + columns * keySide + (columns - 1) * gap;
constexpr int keysTop = margin + displayHeight + gap;
constexpr int rows = 5;
constexpr int clientHeight = keysTop + rows * keySide + (rows - 1) * gap + margin;

// The program's decimal separator in the language of the moment.
QChar separator() {
    // Read on every call, so the separator follows the language current at that moment, while
    // entry_ itself always keeps '.'.
    return speech::locale().decimalPoint().front();
}

// Ten significant digits at most, no exponent, no zeros at the end: what a box takes.
QString written(double v) {
    // Zero is returned first because its log10 would be minus infinity. Otherwise the decimals
    // shrink as the magnitude grows: 123.4 has magnitude 2, so it gets 7 decimals as
    // "123.4000000", and stripping zeros leaves "123.4". 0.001234 has magnitude -3 and gets the
    // full 12.
    if (v == 0) return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(v))));
    const int decimals = std::clamp(9 - magnitude, 0, 12);
    QString s = QString::number(v, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    // A tiny negative value such as -1e-13 prints as "-0.000000000000" and strips down to "-0", so
    // it is shown as plain zero.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s.replace(u'.', separator());
}

} // namespace

FrmCalcolatrice::FrmCalcolatrice(QWidget *exercise)
    : Screen(QStringLiteral("frmcalcolatrice"), QSize(clientWidth, clientHeight), true),
      exercise_(exercise) {
    using controls::Place;
    setWindowTitle(tr("Calcolatrice"));
    // No key takes the keyboard: every key typed reaches the calculator itself.
    setFocusPolicy(Qt::StrongFocus);
    display_ = new QLineEdit(this);
    display_->setObjectName(QStringLiteral("txtcalcolo"));
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setAccessibleName(tr("Risultato"));
    // The display takes no focus either, so typed keys never land in it; it only shows what
    // press() and display() write.
    display_->setFocusPolicy(Qt::NoFocus);
    controls::place(display_, Place{margin, margin, clientWidth - 2 * margin, displayHeight},
                    design::sans(14, true));
    const QString sep(separator());
    // A pocket calculator's keys, row by row; the last row's wide key is "Metti".
    const QStringList keys = {QStringLiteral("C"), QStringLiteral("<"), QStringLiteral("/"),
                              QStringLiteral("*"), QStringLiteral("7"), QStringLiteral("8"),
                              QStringLiteral("9"), QStringLiteral("-"), QStringLiteral("4"),
                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("+"),
                              QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("="), QStringLiteral("0"), sep};
    const auto face = [](const QString &key) {
        if (key == u'*') return QStringLiteral("×");
        if (key == u'/') return QStringLiteral("÷");
        if (key == u'-') return QStringLiteral("−");
        if (key == u'<') return QStringLiteral("←");
        return key;
    };
    // The eighteen keys fill a four-column grid in reading order. Index 15, "=", is row 3 column 3
    // and reaches down into row 4. "0" and the separator take row 4 columns 0 and 1, leaving
    // column 2 for Metti.
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys[i];
        const int row = i / columns, column = i % columns;
        // "=" stands two rows high, as on a pocket calculator.
        const int height = key == u'=' ? 2 * keySide + gap : keySide;
        // Digits and the separator are white; operations and commands are yellow.
        QPushButton *b = controls::button(
            this, QStringLiteral("cmdtasto(%1)").arg(i + 1), face(key),
            Place{margin + column * (keySide + gap), keysTop + row * (keySide + gap), keySide,
                  height},
            key.front().isDigit() || key == sep ? QColor(255, 255, 255) : controls::yellow,
            design::sans(12, true));
        b->setFocusPolicy(Qt::NoFocus); // the keyboard stays on the keys as typed
        // Keys whose faces are symbols get accessible names in words.
        if (key == u'C') b->setAccessibleName(tr("Cancella"));
        if (key == u'<') b->setAccessibleName(tr("Togli una cifra"));
        if (key == u'*') b->setAccessibleName(tr("Per"));
        if (key == u'/') b->setAccessibleName(tr("Diviso"));
        if (key == u'-') b->setAccessibleName(tr("Meno"));
        // Each button passes its ASCII key, not the face shown, so press() sees "*" rather than
        // "×".
        connect(b, &QPushButton::clicked, this, [this, key] { press(key); });
    }
    QPushButton *metti = controls::button(
        this, QStringLiteral("cmdmetti"), tr("&Metti"),
        Place{margin + 2 * (keySide + gap), keysTop + 4 * (keySide + gap), keySide, keySide},
        controls::yellow, design::sans(9.75, true));
    metti->setToolTip(tr("Scrive il risultato nella casella dell'esercizio (F9)"));
    metti->setFocusPolicy(Qt::NoFocus);
    // After an impossible operation this emits an empty string, since result() gives one, and
    // putCalculatorResult ignores empty results.
    connect(metti, &QPushButton::clicked, this, [this] { emit put(result()); });
    // The display starts at 0 with fresh_ set, so the first digit begins a new entry. setFocus
    // lets typing reach keyPressEvent straight away.
    display(0);
    setFocus();
}

void FrmCalcolatrice::load() {
    Screen::load();
    // Once the exercise is gone (exercise_ is a QPointer) the window is not moved. The empty box
    // list means place() only avoids the exercise's window.
    if (!exercise_) return;
    const QWidget *window = exercise_->window();
    if (const QScreen *display = window->screen())
        move(FrmSoluzione::place(display->availableGeometry(), window->frameGeometry(),
                                 frameGeometry().size(), {}));
}

QString FrmCalcolatrice::result() const {
    return failed_ ? QString() : display_->text();
}

void FrmCalcolatrice::display(double value) {
    // Overflow to infinity and the NaN that apply() gives for division by zero both land here.
    // After the reset, an operator pressed straight away is ignored, because failed_ stays set
    // until a digit or C.
    if (!std::isfinite(value)) {
        failed_ = true;
        display_->setText(tr("Impossibile"));
        entry_.clear();
        op_ = QChar();
        acc_ = 0;
        fresh_ = true;
        return;
    }
    failed_ = false;
    display_->setText(written(value));
}

double FrmCalcolatrice::entryValue() const {
    return entry_.isEmpty() ? 0 : entry_.toDouble();
}

// Folds the entry into acc_ with the pending operation. An empty op_ matches no branch and leaves
// acc_ as it is. Division by zero yields NaN, which display() reports.
void FrmCalcolatrice::apply() {
    const double b = entryValue();
    if (op_ == u'+') acc_ += b;
    if (op_ == u'-') acc_ -= b;
    if (op_ == u'*') acc_ *= b;
    if (op_ == u'/') acc_ = b == 0 ? std::nan("") : acc_ / b;
}

void FrmCalcolatrice::press(const QString &key) {
    if (key.size() != 1) return;
    const QChar k = key.front();
    // Both '.' and ',' are accepted besides the current separator, so either decimal key works;
    // inside entry_ the separator is always stored as '.'.
    if (k.isDigit() || k == separator() || k == u'.' || k == u',') {
        // After a result, a digit starts a new number. With no operation pending acc_ is reset
        // too, so typing after "=" begins a new calculation.
        if (fresh_) {
            entry_.clear();
            fresh_ = false;
            if (op_.isNull()) acc_ = 0;
        }
        if (k.isDigit()) {
            // Fifteen digits are all a double holds.
            if (entry_.size() < 15) entry_ += k;
        } else if (!entry_.contains(u'.')) {
            // A leading separator becomes "0.", and a second separator in one number is ignored.
            entry_ += entry_.isEmpty() ? QStringLiteral("0.") : QStringLiteral(".");
        }
        failed_ = false;
        display_->setText(QString(entry_).replace(u'.', separator()));
    } else if (k == u'+' || k == u'-' || k == u'*' || k == u'/') {
        // For example, typing 2 + 3 and then "*" applies the pending "+", shows 5 and leaves "*"
        // waiting. The first operator of a calculation only moves the entry into acc_.
        if (!entry_.isEmpty() && !fresh_) {
            if (op_.isNull())
                acc_ = entryValue();
            else
                apply();
            display(acc_);
        } else if (fresh_ && !entry_.isEmpty()) {
            acc_ = entryValue(); // a result goes on with the next operation
        }
        // If the chained step failed, the new operation is not recorded and the state display()
        // reset is kept.
        if (failed_) return;
        // Two operators in a row only replace op_, since the cleared entry skips both branches
        // above.
        entry_.clear();
        fresh_ = false;
        op_ = k;
    } else if (k == u'=') {
        // Without a pending operation or a second number, "=" does nothing, so "5 + =" keeps
        // waiting for the number.
        if (op_.isNull() || entry_.isEmpty()) return;
        apply();
        op_ = QChar();
        display(acc_);
        if (failed_) return;
        // The result is kept as the entry at 15 significant digits, so a following operator
        // carries on from it through the fresh_ branch above.
        entry_ = QString::number(acc_, 'g', 15);
        fresh_ = true;
    } else if (k == u'C') {
        entry_.clear();
        op_ = QChar();
        acc_ = 0;
        fresh_ = true;
        display(0);
    } else if (k == u'<') {
        // A shown result cannot be edited digit by digit, and taking the last digit away shows 0.
        if (fresh_ || entry_.isEmpty()) return;
        entry_.chop(1);
        display_->setText(entry_.isEmpty() ? QStringLiteral("0")
                                           : QString(entry_).replace(u'.', separator()));
    }
}

void FrmCalcolatrice::keyPressEvent(QKeyEvent *event) {
    // Enter and "=" compute, Backspace takes back one digit and Delete clears everything. F2 to F4
    // go back to the exercise's tools through toolKey, and Escape closes the calculator.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Equal:
        press(QStringLiteral("="));
        return;
    case Qt::Key_Backspace:
        press(QStringLiteral("<"));
        return;
    case Qt::Key_Delete:
        press(QStringLiteral("C"));
        return;
    case Qt::Key_F9:
        emit put(result());
        return;
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
        emit toolKey(event->key());
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Other keys are read by their text: 'x' and 'X' mean multiply and ':' means divide. Anything
    // else goes to Screen.
    if (text.size() == 1 && QStringLiteral("0123456789.,+-*/xX:").contains(text.front())) {
        const QChar c = text.front();
        press(c == u'x' || c == u'X' ? QStringLiteral("*")
              : c == u':'            ? QStringLiteral("/")
                                     : text);
        return;
    }
    Screen::keyPressEvent(event);
}
