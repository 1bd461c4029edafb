// The floor to compare start-up with: a bare Qt Widgets window of the same size,
// ended right after its first paint.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
struct Window : QWidget {
    void paintEvent(QPaintEvent *) override {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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
