#include "app/commandline.h"
#include "app/registry.h"
#include "shell/screens.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

// Qt aborts with a long complaint when it finds no display; a pupil's teacher
// deserves one clear line instead. A local X display is checked by its socket.
bool haveDisplay() {
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("WAYLAND_DISPLAY")) return true;
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    const std::string d(display);
    if (d[0] != ':') return true; // a remote display: let Qt try it
    const std::string number = d.substr(1, d.find('.') - 1);
    struct stat st {};
    return stat(("/tmp/.X11-unix/X" + number).c_str(), &st) == 0;
}

} // namespace

int main(int argc, char *argv[]) {
    // A worksheet from the command line needs no display: decided before Qt picks a platform.
    const bool commandLine = commandline::wanted(argc, argv);
    if (commandLine) {
        commandline::prepare();
    } else if (!haveDisplay()) {
        std::fputs("Formivia needs a graphical display, and none is available "
                   "(DISPLAY or WAYLAND_DISPLAY).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    setUpApplication();
    if (commandLine) return commandline::run(QCoreApplication::arguments());
    screens::open(QStringLiteral("frminizio"));
    const int code = QApplication::exec();
    screens::destroyAll();
    return code;
}
