// Start-up probe for benchmarks only: the real start screen, ended right after its
// first paint. It is a separate program so the shipped one carries no such switch.
#include "app/registry.h"
#include "core/language.h"
#include "ui/mainwindow.h"
#include "ui/screen.h"
#include "ui/screens.h"

#include <QApplication>
#include <QTimer>

namespace {
struct QuitOnPaint : QObject {
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
} // namespace

int main(int argc, char *argv[]) {
    // As the program starts: its identity, its language, its settings, then the start screen.
    QCoreApplication::setApplicationName(QStringLiteral("org.formivia.Formivia"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.formivia.Formivia"));
    QApplication app(argc, argv);
    language::install(language::fromDesktop(QLocale::system().uiLanguages()));
    setUpApplication();
    MainWindow::instance()->restoreSettings();
    QuitOnPaint quit;
    Screen *start = screens::open(QStringLiteral("frminizio"));
    start->installEventFilter(&quit);
    const int code = QApplication::exec();
    screens::destroyAll();
    return code;
}
