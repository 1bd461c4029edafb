// Renders every screen in its main states to PNG files, to be looked at next to the design.
#include "gallery.h"

#include "app/registry.h"
#include "exercise/random.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/strutture.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPainter>

namespace {

struct Shot {
    QString file, screen;
    gallery::Prepare prepare;
};

QList<Shot> &shots() {
    static QList<Shot> list;
    return list;
}

} // namespace

void gallery::shot(const QString &file, const QString &screen, Prepare prepare) {
    shots().append({file, screen, std::move(prepare)});
}

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    setUpApplication();
    screens::setEndAction([] {});

    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QCoreApplication::applicationDirPath() + "/png";
    QDir().mkpath(out);

    gallery::shellShots();
    gallery::circleShots();
    gallery::polygonShots();
    gallery::triangleShots();
    gallery::rulesShots();
    gallery::quadShots();
    gallery::worksheetShots();

    for (const qreal dpr : {1.0, 2.0}) {
        for (const Shot &s : std::as_const(shots())) {
            for (Screen *open : screens::openScreens())
                open->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            strutture::reset();
            SeededRandom random(2026);
            setProgramRandom(&random);
            Screen *screen = screens::open(s.screen);
            if (!screen) {
                qWarning("no screen %s", qPrintable(s.screen));
                return 1;
            }
            if (s.prepare) s.prepare(screen);
            QCoreApplication::processEvents();
            // Render at the chosen pixel ratio, as a high-DPI display would show it.
            QImage image(screen->size() * dpr, QImage::Format_ARGB32);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::white);
            screen->render(&image);
            const QString name = dpr == 1.0 ? s.file : s.file + "@2x";
            image.save(out + "/" + name + ".png");
            setProgramRandom(nullptr);
        }
    }
    for (Screen *open : screens::openScreens())
        open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screens::destroyAll();
    return 0;
}
