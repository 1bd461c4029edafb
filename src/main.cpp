#include "app/registry.h"
#include "history/store.h"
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
    if (!haveDisplay()) {
        std::fputs("Formivia needs a graphical display, and none is available "
                   "(DISPLAY or WAYLAND_DISPLAY).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Names the data folder: ~/.local/share/formivia holds the history of checks.
    QCoreApplication::setApplicationName(QStringLiteral("formivia"));
    setUpApplication();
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
