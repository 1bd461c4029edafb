/*
 * Builds a top-level window whose client size is given in twips, with the program's title, icon
 * and orange background, and registers it with screens::track. load centres the window on its
 * display from its outer frame size and records that size; recentreForFrame repeats load only when
 * the frame size has since changed. Enter clicks the focused button or else the default button,
 * Esc clicks the cancel button, and activate runs each time the window becomes active.
 */
#include "screen.h"

#include "exercise/twips.h"
#include "screens.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScreen>

Screen::Screen(const QString &name, QSize clientTwips, bool fixedDialog) : QWidget(nullptr) {
    setObjectName(name);
    // Closing the window also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A fixed dialog gets no minimise box and cannot be resized; any other screen can be minimised
    // and resized.
    if (fixedDialog)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    else
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QStringLiteral("Formivia!"));
    setWindowIcon(screens::windowIcon());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 128));
    setPalette(pal);
    setAutoFillBackground(true);
    const QSize size(twips::px(clientTwips.width()), twips::px(clientTwips.height()));
    if (fixedDialog)
        setFixedSize(size);
    else
        resize(size);
    screens::track(this);
}

void Screen::load() {
    const QScreen *display = screen();
    if (!display) return;
    const QRect whole = display->geometry();
    const QSize outer = frameGeometry().size();
    // Recorded so that recentreForFrame can tell whether the frame changed after centring.
    centredOuter_ = outer;
    // Top first, then left, from the whole display and the window's outer size.
    move(pos().x(), whole.top() + (whole.height() - outer.height()) / 2);
    move(whole.left() + (whole.width() - outer.width()) / 2, pos().y());
}

void Screen::recentreForFrame() {
    // Centres again only when the frame size differs from the recorded one; once they match, this
    // does nothing.
    if (frameGeometry().size() != centredOuter_) load();
}

void Screen::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A focused button takes Enter itself; otherwise the default button does.
        auto *focused = qobject_cast<QAbstractButton *>(focusWidget());
        QAbstractButton *target = focused ? focused : defaultButton_;
        // A disabled or hidden target is not clicked, and the key falls through to QWidget's own
        // handling.
        if (target && target->isEnabled() && target->isVisible()) {
            target->click();
            return;
        }
        break;
    }
    case Qt::Key_Escape:
        if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible()) {
            cancelButton_->click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Screen::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // Only gaining activation runs activate; losing it does not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}
