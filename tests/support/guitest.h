#pragma once

#include "app/registry.h"
#include "core/random.h"
#include "core/strutture.h"
#include "ui/mainwindow.h"
#include "ui/screen.h"
#include "ui/screens.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <memory>

// Shared set-up for tests that drive the real screens: Italian number display,
// the program's fonts and screens, and an end action that keeps the test alive.
namespace guitest {

inline bool &ended() {
    static bool flag = false;
    return flag;
}

inline void setUp() {
    // QTest pins fonts to 96 dpi; the program does not, and the style sizes its controls
    // by the resolution of their font metrics (the design's fonts are sized in pixels, so
    // their text does not change).
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    setUpApplication();
    screens::setEndAction([] { ended() = true; });
}

// Closes every screen and lets pending deletions run, so each test starts clean.
inline void closeAll() {
    for (Screen *s : screens::openScreens())
        s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    strutture::reset();
    ended() = false;
    setProgramRandom(nullptr);
}

// Opens a screen with the program's random source replaced by a script of draws,
// so a test can replay exact exercises; the script lives until the next call.
inline std::unique_ptr<ScriptedRandom> &scriptHolder() {
    static std::unique_ptr<ScriptedRandom> holder;
    return holder;
}
inline ScriptedRandom *script() {
    return scriptHolder().get();
}

template <typename T = Screen> T *openScripted(const QString &name, QList<float> draws) {
    setProgramRandom(nullptr);
    scriptHolder() = std::make_unique<ScriptedRandom>(std::move(draws));
    setProgramRandom(script());
    T *screen = static_cast<T *>(screens::open(name));
    if (!screen) qFatal("no screen %s", qPrintable(name));
    return screen;
}

// The names of the open screens, sorted.
inline QStringList openNames() {
    QStringList names;
    for (Screen *s : screens::openScreens())
        names.append(s->objectName());
    names.sort();
    return names;
}

// Lets the screens closed so far be deleted.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows the program's window with a client area of `size` (the design at a scale, a small
// screen) and lets it lay out its pages.
inline void showWindowAt(QSize size) {
    MainWindow *window = MainWindow::instance();
    window->show();
    window->resize(size);
    QCoreApplication::processEvents();
}

template <typename T> T *child(QWidget *w, const QString &name) {
    T *c = w->findChild<T *>(name);
    if (!c) qFatal("no child %s", qPrintable(name));
    return c;
}

} // namespace guitest
