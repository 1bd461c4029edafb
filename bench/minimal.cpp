// The floor to compare start-up with: a bare Qt Widgets window of the same size,
// ended right after its first paint (in a browser page, which does not end, the time of that
// paint is noted for the page's benchmark instead).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

namespace {
struct Window : QWidget {
    void paintEvent(QPaintEvent *) override {
#ifdef Q_OS_WASM
        QTimer::singleShot(0, qApp, [] {
            EM_ASM({
                if (!globalThis.formiviaPainted) globalThis.formiviaPainted = performance.now();
            });
        });
#else
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
#endif
    }
};
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Window w;
    w.resize(578, 425);
    w.show();
    return QApplication::exec();
}
