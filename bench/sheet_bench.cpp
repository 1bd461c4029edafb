// Worksheet timings, medians over runs: a sheet of 40 exercises of every figure with its
// key built and written as PDF (in-process), and the page's preview from the click on
// "Anteprima" to its pages painted.
#include "app/registry.h"
#include "ui/screen.h"
#include "ui/screens.h"
#include "worksheet/sheet.h"
#include "worksheet/sheetwriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsView>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// Sorts its own copy of the timings. Empty gives 0, an odd count gives the middle value and an
// even count the mean of the two middle ones: {3,1,2} gives 2, {4,1,3,2} gives (2+3)/2 = 2.5.
double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty()    ? 0
           : v.size() % 2 ? v[v.size() / 2]
                          : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Waits for the first paint of the preview's pages (the viewport of its page view), then
// lets the event loop come round once more, so the whole dialog has been painted.
class PreviewPainted : public QObject {
public:
    QEventLoop loop;
    bool painted = false;
    // Matches a paint of a widget whose parent is a QGraphicsView inside a QPrintPreviewDialog,
    // which is the page view's viewport. The quit is queued with a zero timer so paints still
    // pending run before exec returns. Returning false lets every event through.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (!painted && e->type() == QEvent::Paint && o->isWidgetType() &&
            qobject_cast<QGraphicsView *>(o->parent()) &&
            qobject_cast<QPrintPreviewDialog *>(static_cast<QWidget *>(o)->window())) {
            painted = true;
            QTimer::singleShot(0, &loop, [this] { loop.quit(); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // When an argument is given, at least 3 runs are made. A non-numeric argument reads as 0, so
    // it also gives 3.
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    const int warmUps = 2;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    setUpApplication();
    screens::setEndAction([] {});
    QTemporaryDir dir;

    worksheet::Options o;
    o.figures = {worksheet::Figure::Triangoli, worksheet::Figure::Quadrilateri,
                 worksheet::Figure::Poligoni, worksheet::Figure::Cerchio};
    o.count = 40;
    QList<double> written;
    for (int i = 0; i < warmUps + runs; ++i) {
        // Each run has its own seed, so the runs build different sheets but the same ones on every
        // invocation.
        o.seed = quint64(i);
        QElapsedTimer t;
        t.start();
        const QString why = worksheet::writePdf(worksheet::build(o), dir.filePath("s.pdf"));
        if (!why.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(why));
        // The warm-up runs are timed but dropped. Nanoseconds become milliseconds.
        if (i >= warmUps) written.append(double(t.nsecsElapsed()) / 1e6);
    }

    QList<double> previews;
    for (int i = 0; i < warmUps + runs; ++i) {
        Screen *page = screens::open(QStringLiteral("frmscheda"));
        page->findChild<QSpinBox *>(QStringLiteral("txtesercizi"))->setValue(40);
        // Lets the new exercise count settle before the clock starts.
        QCoreApplication::processEvents();
        PreviewPainted watch;
        // Installed on the whole application because the preview dialog only exists once the click
        // has made it.
        qApp->installEventFilter(&watch);
        QElapsedTimer t;
        t.start();
        page->findChild<QPushButton *>(QStringLiteral("cmdanteprima"))->click();
        // After 10 s the loop quits anyway with painted still false, so a preview that never
        // paints warns instead of hanging.
        QTimer giveUp;
        QObject::connect(&giveUp, &QTimer::timeout, &watch.loop, &QEventLoop::quit);
        giveUp.start(10000);
        // If the paint was already seen during the click, there is nothing left to wait for.
        if (!watch.painted) watch.loop.exec();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        qApp->removeEventFilter(&watch);
        if (!watch.painted) std::fprintf(stderr, "warning: the preview was not painted\n");
        if (i >= warmUps) previews.append(ms);
        page->close();
        // Runs any deferred deletions posted by the close before the next run opens a new page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    const double w = median(written), p = median(previews);
    std::printf("  %-44s %8.2f ms  (target <= 1000 ms): %s\n",
                "40 exercises and the key, in-process", w, w <= 1000 ? "ok" : "MISSED");
    std::printf("  %-44s %8.2f ms  (target <= 500 ms): %s\n",
                "preview of 40 exercises, click to painted", p, p <= 500 ? "ok" : "MISSED");
    screens::destroyAll();
    // The exit status is 0 only when both medians meet their targets.
    return w <= 1000 && p <= 500 ? 0 : 1;
}
