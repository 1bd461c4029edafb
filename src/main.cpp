#include "app/registry.h"
#include "shell/screens.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // Without any display the platform plugin would abort; say so in one line instead.
    const bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
                           !std::getenv("QT_QPA_PLATFORM");
    if (noDisplay) {
        std::fputs("Formivia needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    setUpApplication();
    screens::open(QStringLiteral("frminizio"));
    const int code = QApplication::exec();
    screens::destroyAll();
    return code;
}
