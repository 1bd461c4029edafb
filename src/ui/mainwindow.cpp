#include "mainwindow.h"

#include "design.h"
#include "designscale.h"
#include "screen.h"
#include "screens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {

MainWindow *&theWindow() {
    static MainWindow *window = nullptr;
    return window;
}

QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("formivia"),
                     QStringLiteral("formivia"));
}

// Before the window system has framed the window, its border is a guess: a usual title
// bar and thin sides. The real frame replaces it as soon as it is known.
const QMargins guessedFrame(4, 32, 4, 4);

} // namespace

MainWindow *MainWindow::instance() {
    if (!theWindow()) theWindow() = new MainWindow;
    return theWindow();
}

MainWindow *MainWindow::existing() {
    return theWindow();
}

void MainWindow::destroy() {
    delete theWindow();
    theWindow() = nullptr;
}

QSize MainWindow::designSize() {
    return QSize(design::twipsToPx(8670), design::twipsToPx(6375));
}

MainWindow::MainWindow() : QWidget(nullptr) {
    setObjectName(QStringLiteral("formivia"));
    setWindowTitle(QStringLiteral("Formivia!"));
    setWindowIcon(screens::windowIcon());
    setPalette(design::palette());
    setAutoFillBackground(true);
    setMinimumSize(designSize() / 2);
    resize(designSize());
    auto *full = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(full, &QShortcut::activated, this, &MainWindow::toggleFullScreen);
    frameWatch_ = new QTimer(this);
    frameWatch_->setInterval(50);
    connect(frameWatch_, &QTimer::timeout, this, [this] {
        // The frame's real size arrives from the window system after the window shows:
        // centre once more with it, within the first second (before anyone moves it).
        if (++framePolls_ > 20) {
            frameWatch_->stop();
            return;
        }
        if (frameGeometry().size() != centredOuter_) fitAndCentre(frameMargins());
        // Centred with the real frame: from now on the window is the user's to move and size
        // (a resize in this first second was otherwise undone).
        if (!frameMargins().isNull()) frameWatch_->stop();
    });
}

QList<Screen *> MainWindow::pages() const {
    return findChildren<Screen *>(QString(), Qt::FindDirectChildrenOnly);
}

void MainWindow::showPage(Screen *page) {
    connect(page, &Screen::pageHidden, this, &MainWindow::pageHidden, Qt::UniqueConnection);
    page->setGeometry(designRect_.isValid() ? designRect_ : QRect(QPoint(), designSize()));
    setWindowTitle(page->windowTitle());
    page->show();
    page->raise();
    if (!isVisible()) {
        if (!placed_) fitAndCentre(guessedFrame);
        show();
    }
}

void MainWindow::pageHidden() {
    if (closing_) return;
    for (Screen *page : pages())
        if (page->isVisibleTo(this)) return;
    // The last screen has gone: the window goes with it, and with it the run, unless
    // the info box is still open.
    close();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (settingsRestored_) saveSettings();
    closing_ = true;
    // The close box closes the screen on show, as closing its own window would.
    for (Screen *page : pages())
        if (page->isVisibleTo(this)) page->close();
    closing_ = false;
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
    // Keys that reach the window with nothing focused belong to the screen on show. A key
    // the screen does not use comes back here as its parent's: it stops then.
    QWidget *focused = QApplication::focusWidget();
    if (!forwardingKey_ && (!focused || focused == this)) {
        for (Screen *page : pages())
            if (page->isVisibleTo(this)) {
                const QScopedValueRollback forwarding(forwardingKey_, true);
                QCoreApplication::sendEvent(page, event);
                return;
            }
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::toggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
        // Back where it was: not every window system remembers it for us.
        if (normalGeometry_.isValid()) setGeometry(normalGeometry_);
    } else {
        normalGeometry_ = geometry();
        showFullScreen();
    }
}

void MainWindow::layOut() {
    const QSize design = designSize();
    const qreal s = qMin(qreal(width()) / design.width(), qreal(height()) / design.height());
    const QSize shown(qRound(design.width() * s), qRound(design.height() * s));
    designRect_ =
        QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    QList<QWidget *> roots;
    for (Screen *screen : screens::allScreens())
        roots.append(screen);
    if (!qFuzzyCompare(s, design::scale())) {
        design::setScale(s, roots);
        for (Screen *screen : screens::allScreens())
            if (screen->isWindow()) screen->rescaleWindow();
    }
    for (Screen *page : pages())
        page->setGeometry(designRect_);
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layOut();
}

void MainWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        framePolls_ = 0;
        frameWatch_->start();
    }
}

QMargins MainWindow::frameMargins() const {
    const QRect outer = frameGeometry(), inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QRect MainWindow::fit(QRect area, QMargins frame, QSize wanted) {
    // The title bar and every button stay reachable: a window larger than the screen
    // is made smaller, keeping the design's proportions.
    const QSize room = area.size().shrunkBy(frame);
    QSize client = wanted;
    if (client.width() > room.width() || client.height() > room.height())
        client = designSize().scaled(room, Qt::KeepAspectRatio);
    const QSize outer = client.grownBy(frame);
    const QPoint outerTopLeft(area.left() + (area.width() - outer.width()) / 2,
                              area.top() + (area.height() - outer.height()) / 2);
    return QRect(outerTopLeft + QPoint(frame.left(), frame.top()), client);
}

void MainWindow::fitAndCentre(QMargins frame) {
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display || isFullScreen()) return;
    const QRect client = fit(display->availableGeometry(), frame, size());
    if (client.size() != size()) resize(client.size());
    centredOuter_ = isVisible() ? client.size().grownBy(frame) : QSize();
    move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

void MainWindow::restoreSettings() {
    settingsRestored_ = true;
    QSettings s = settings();
    const QSize size = s.value(QStringLiteral("window/size")).toSize();
    if (size.isValid() && size.width() >= minimumWidth() && size.height() >= minimumHeight())
        resize(size);
    if (s.value(QStringLiteral("window/fullScreen")).toBool())
        setWindowState(windowState() | Qt::WindowFullScreen);
}

void MainWindow::saveSettings() const {
    QSettings s = settings();
    s.setValue(QStringLiteral("window/fullScreen"), isFullScreen());
    if (!isFullScreen() && !isMaximized()) s.setValue(QStringLiteral("window/size"), size());
}
