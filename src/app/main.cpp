#include "commandline.h"
#include "core/language.h"
#include "history/store.h"
#include "registry.h"
#include "ui/mainwindow.h"
#include "ui/screens.h"

#include <QApplication>
#include <QByteArrayList>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h> // _exit; Windows declares it in <cstdlib>
#endif

namespace {

const char *const noDisplay = "Formivia needs a graphical display, and none is available "
                              "(DISPLAY or WAYLAND_DISPLAY).\n";

// Qt aborts with a long complaint when it finds no display; a pupil's teacher
// deserves one clear line instead. A local X display is checked by its socket.
bool haveDisplay() {
#ifdef Q_OS_WIN
    return true; // a Windows session always has its desktop
#else
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("WAYLAND_DISPLAY")) return true;
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    const std::string d(display);
    if (d[0] != ':') return true; // a remote display: let Qt try it
    const std::string number = d.substr(1, d.find('.') - 1);
    struct stat st {};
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
    MainWindow::instance()->restoreSettings();
    // The history file is opened at the first check or visit to the progress page, so
    // start-up never waits for the disk.
    history::Store store(history::Store::defaultFolder());
    history::setActive(&store);
    screens::open(QStringLiteral("frminizio"));
    const int code = QApplication::exec();
    screens::destroyAll();
    history::setActive(nullptr);
    return code;
}
