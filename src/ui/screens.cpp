#include "screens.h"

#include "designscale.h"

#include "controls.h"
#include "mainwindow.h"
#include "pictures.h"
#include "screen.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QPushButton>

namespace screens {

namespace {

QHash<QString, Factory> &factories() {
    static QHash<QString, Factory> table;
    return table;
}

QList<QPointer<Screen>> &tracked() {
    static QList<QPointer<Screen>> list;
    return list;
}

std::function<void()> &endAction() {
    static std::function<void()> action = [] { QCoreApplication::quit(); };
    return action;
}

// A new page takes the keyboard at its first control in tab order, as a newly opened
// window would, so Enter and the focus mark are on the same control from the start.
void focusFirst(Screen *page) {
    QWidget *w = page;
    do {
        w = w->nextInFocusChain();
        if (w != page && page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    } while (w != page);
}

} // namespace

void registerScreen(const QString &name, Factory factory) {
    factories().insert(name, std::move(factory));
}

QStringList registeredNames() {
    QStringList names = factories().keys();
    names.sort();
    return names;
}

void track(Screen *screen) {
    auto &list = tracked();
    list.removeAll(nullptr);
    list.append(screen);
}

QList<Screen *> openScreens() {
    QList<Screen *> result;
    for (const auto &s : std::as_const(tracked()))
        if (s && s->isVisible()) result.append(s);
    return result;
}

QList<Screen *> allScreens() {
    QList<Screen *> result;
    for (const auto &s : std::as_const(tracked()))
        if (s) result.append(s);
    return result;
}

Screen *find(const QString &name) {
    for (Screen *s : openScreens())
        if (s->objectName() == name) return s;
    return nullptr;
}

Screen *open(const QString &name) {
    if (Screen *existing = find(name)) {
        existing->raise();
        existing->activateWindow();
        return existing;
    }
    const auto factory = factories().value(name);
    if (!factory) return nullptr;
    // Built in the text the pupil playing now reads best.
    design::setReading(tools::current());
    Screen *screen = factory();
    screen->load();
    if (screen->isPage()) {
        MainWindow::instance()->showPage(screen);
        focusFirst(screen);
    } else {
        screen->show();
        screen->recentreForFrame();
    }
    screen->activateWindow();
    screen->activate();
    return screen;
}

Screen *goTo(QWidget *from, const QString &name) {
    Screen *target = open(name);
    // Never leave the pupil without a window: the old screen goes only once the target shows.
    if (target && from && from != target) from->close();
    return target;
}

QPushButton *backToMenuButton(Screen *page, const QString &name) {
    QPushButton *back =
        controls::pictureButton(page, name, QStringLiteral("indietro"),
                                QCoreApplication::translate("screens", "Torna indietro"),
                                controls::Place{7560, 5280, 855, 855}, controls::yellow);
    QObject::connect(back, &QPushButton::clicked, page, [page] { goTo(page, name::menu); });
    return back;
}

void endProgram() {
    const QList<Screen *> all = openScreens();
    MainWindow *main = MainWindow::existing();
    if (main) main->hide();
    for (Screen *s : all) {
        // Hidden first, so every window is gone at once; deleted when the loop is next idle.
        s->hide();
        s->deleteLater();
    }
    endAction()();
}

void keepKeyboardOnPage(QWidget *window) {
    if (!window) return;
    for (Screen *page : openScreens()) {
        if (!page->isPage() || page->window() != window || !page->isVisible()) continue;
        QWidget *held = window->focusWidget();
        if (held && page->isAncestorOf(held) && held->isVisible() && held->isEnabled()) {
            // Remembered by the window but not given back while a popup or a box had it.
            if (QApplication::focusWidget() != held && window->isActiveWindow())
                held->setFocus(Qt::OtherFocusReason);
            return;
        }
        focusFirst(page);
        return;
    }
}

void destroyAll() {
    const auto list = tracked();
    tracked().clear();
    for (const auto &s : list)
        delete s.data();
    MainWindow::destroy();
}

void setEndAction(std::function<void()> action) {
    endAction() = action ? std::move(action) : [] { QCoreApplication::quit(); };
}

QWidget *window(bool make) {
    return make ? MainWindow::instance() : MainWindow::existing();
}

QIcon windowIcon() {
    // The sizes a title bar, task bar or switcher usually asks for, drawn from the
    // vectors; the window system draws each of them whenever a window is created, so
    // a large size that is rarely shown would cost every screen switch.
    QList<QSize> sizes;
    for (const int side : {16, 24, 32, 48, 64})
        sizes.append(QSize(side, side));
    return pictures::icon(QStringLiteral("icon"), sizes);
}

} // namespace screens
