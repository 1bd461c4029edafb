#include "commandline.h"
#include "core/language.h"
#include "history/server.h"
#include "history/store.h"
#include "registry.h"
#include "ui/look.h"
#include "ui/mainwindow.h"
#include "ui/screens.h"

#include <QApplication>
#include <QByteArrayList>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#ifdef Q_OS_WASM
#include "webpage.h"
#include <unistd.h>
#elif !defined(Q_OS_WIN)
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h> // _exit; Windows declares it in <cstdlib>
#endif

namespace {

const char *const noDisplay = "Formivia needs a graphical display, and none is available "
                              "(DISPLAY or WAYLAND_DISPLAY).\n";

// Qt aborts with a long complaint when it finds no display; a pupil's teacher
// deserves one clear line instead. A local X display is checked by its socket.
bool haveDisplay() {
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    return true; // a Windows session always has its desktop, a browser its page
#else
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("WAYLAND_DISPLAY")) return true;
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    const std::string d(display);
    if (d[0] != ':') return true; // a remote display: let Qt try it
    const std::string number = d.substr(1, d.find('.') - 1);
    struct stat st = {};
    return stat(("/tmp/.X11-unix/X" + number).c_str(), &st) == 0;
#endif
}

// While the platform starts, Qt's messages are held back: a display that cannot be
// opened (a dead forwarded one, a compositor that is gone) ends in Qt's fatal error,
// which becomes the program's one line and exit 1; otherwise they are printed as usual.
QByteArrayList &heldMessages() {
    static QByteArrayList held;
    return held;
}

void holdMessage(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        _exit(1);
    }
    heldMessages().append(message.toLocal8Bit());
}

// The window's size and full screen are kept when they change, a little after the last
// change, so a run that ends without closing the window (the session going, the X
// server gone) still finds them at the next start.
class SettingsKeeper : public QObject {
public:
    explicit SettingsKeeper(MainWindow *window) : QObject(window), window_(window) {
        timer_.setSingleShot(true);
        timer_.setInterval(500);
        connect(&timer_, &QTimer::timeout, this, [this] { window_->saveSettings(); });
        window->installEventFilter(this);
        // Logging out through a session manager: it asks before it ends the program.
        connect(qApp, &QGuiApplication::commitDataRequest, this,
                [this] { window_->saveSettings(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)
            timer_.start();
        return false;
    }

private:
    MainWindow *window_;
    QTimer timer_;
};

#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
// SIGTERM (logout, shutdown), SIGHUP and SIGINT end the program as closing it does: the
// window's settings are saved and the checks waiting in memory written. The handler only
// writes a byte; the event loop does the rest.
int signalSockets[2] = {-1, -1};

void onEndingSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSockets[1], &byte, 1);
}

void endCleanlyOnSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) return;
    auto *notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalSockets[0], &byte, 1);
        // What the window system said just before (a resize, full screen) counts too.
        QCoreApplication::processEvents();
        MainWindow::instance()->saveSettings();
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
#endif

} // namespace

int main(int argc, char *argv[]) {
    // A bad --lang is told before anything else, in the window's case too.
    const language::Request lang = language::fromArguments(argc, argv);
    if (!lang.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(lang.problem));
        return commandline::BadUsage;
    }
    // A worksheet from the command line needs no display: decided before Qt picks a platform.
    const bool commandLine = commandline::wanted(argc, argv);
    if (commandLine) {
        commandline::prepare();
    } else if (!haveDisplay()) {
        std::fputs(noDisplay, stderr);
        return 1;
    }
    // The desktop entry's name is the program's identity: the Wayland app id and the X11
    // class, so the task bar and the launcher know the window as this program's.
    QCoreApplication::setApplicationName(QStringLiteral("org.formivia.Formivia"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.formivia.Formivia"));
    look::prepare();
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    // A worksheet written from the command line paints text and lines only: no widgets.
    const std::unique_ptr<QGuiApplication> app = commandLine
                                                     ? std::make_unique<QGuiApplication>(argc, argv)
                                                     : std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // The command line answers in one line of its own; Qt's notes are for the window.
    if (!commandLine) {
        for (const QByteArray &message : std::as_const(heldMessages()))
            std::fprintf(stderr, "%s\n", message.constData());
    }
    heldMessages().clear();

    language::install(
        lang.language.value_or(language::fromDesktop(QLocale::system().uiLanguages())));
    if (commandLine) {
        setUpFonts();
        return commandline::run(QCoreApplication::arguments());
    }
    setUpApplication();
#ifdef Q_OS_WASM
    // The page is the window, whatever its size: nothing to keep.
    history::Store store(webpage::historyFolder());
    history::setActive(&store);
    screens::open(screens::name::start);
    webpage::start();
#else
    MainWindow::instance()->restoreSettings();
    new SettingsKeeper(MainWindow::instance());
#ifndef Q_OS_WIN
    endCleanlyOnSignals();
#endif
    // The history file is opened at the first check or visit to the progress page, so
    // start-up never waits for the disk.
    history::Store store(history::Store::defaultFolder());
    // A class server given once with --server: the history is the class's, read there.
    if (const QString server = history::server::saved(); !server.isEmpty()) {
        QString problem;
        if (const auto address = history::server::parse(server, &problem))
            store.useServer(*address);
        else
            std::fprintf(stderr, "formivia: %s\n", qPrintable(problem));
    }
    history::setActive(&store);
    screens::open(screens::name::start);
#endif
    const int code = QApplication::exec();
    screens::destroyAll();
    history::setActive(nullptr);
    return code;
}
