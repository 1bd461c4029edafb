#include "screen.h"

#include "design.h"
#include "designscale.h"
#include "screens.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

Screen::Screen(const QString &name, QSize clientTwips, bool fixedDialog)
    : QWidget(fixedDialog ? nullptr : screens::window()),
      designSize_(design::twipsToPx(clientTwips.width()), design::twipsToPx(clientTwips.height())),
      page_(!fixedDialog) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    if (fixedDialog) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint);
        setWindowIcon(screens::windowIcon());
        rescaleWindow();
    } else {
        // Built hidden; the main window shows it once it is complete.
        hide();
        resize(design::scaled(QRect(QPoint(), designSize_)).size());
    }
    setWindowTitle(QStringLiteral("Formivia!"));
    // The design's colours, whatever the desktop's palette.
    setPalette(design::palette());
    setAutoFillBackground(true);
    screens::track(this);
}

void Screen::rescaleWindow() {
    if (page_) return;
    setFixedSize(design::scaled(QRect(QPoint(), designSize_)).size());
}

void Screen::load() {
    if (page_) return;
    const QScreen *display = screen();
    if (!display) return;
    const QRect whole = display->geometry();
    const QSize outer = frameGeometry().size();
    centredOuter_ = outer;
    // Top first, then left, from the whole display and the window's outer size.
    move(pos().x(), whole.top() + (whole.height() - outer.height()) / 2);
    move(whole.left() + (whole.width() - outer.width()) / 2, pos().y());
}

void Screen::recentreForFrame() {
    if (!page_ && frameGeometry().size() != centredOuter_) load();
}

void Screen::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A focused push button takes Enter itself; otherwise the default button does (a
        // focused check box is ticked with the space bar, as in any dialog).
        QAbstractButton *focused = qobject_cast<QPushButton *>(focusWidget());
        if (focused && !isAncestorOf(focused)) focused = nullptr;
        QAbstractButton *target = focused ? focused : defaultButton_;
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

bool Screen::event(QEvent *event) {
    // A page learns that its window became active from the window's activation.
    if (page_ && event->type() == QEvent::WindowActivate && isVisible()) {
        const bool handled = QWidget::event(event);
        activate();
        return handled;
    }
    return QWidget::event(event);
}

void Screen::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (!page_ && event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
}

void Screen::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    if (page_ && !event->spontaneous() && !isVisibleTo(parentWidget())) emit pageHidden();
}

void Screen::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    // Without a window manager nothing would give the keyboard back to the main window
    // when a box of its own closes.
    if (!page_ && event->isAccepted()) {
        QWidget *main = screens::window(false);
        if (main && main->isVisible()) {
            main->raise();
            main->activateWindow();
        }
    }
}
