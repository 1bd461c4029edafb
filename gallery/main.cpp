// Renders every screen in its main states to PNG files, to be looked at next to the design.
#include "gallery.h"

#include "app/registry.h"
#include "core/language.h"
#include "core/random.h"
#include "core/strutture.h"
#include "history/store.h"
#include "ui/designscale.h"
#include "ui/mainwindow.h"
#include "ui/screen.h"
#include "ui/screens.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPainter>

namespace {

struct Shot {
    QString file, screen;
    gallery::Prepare prepare;
    gallery::Pick pick;
};

QList<Shot> &shots() {
    static QList<Shot> list;
    return list;
}

} // namespace

void gallery::shot(const QString &file, const QString &screen, Prepare prepare) {
    shots().append({file, screen, std::move(prepare), {}});
}

void gallery::windowShot(const QString &file, const QString &screen, Pick pick) {
    shots().append({file, screen, {}, std::move(pick)});
}

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    setUpApplication();
    // A steady caret: a blinking one would show or not by the moment of the shot.
    QApplication::setCursorFlashTime(0);
    screens::setEndAction([] {});

    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QCoreApplication::applicationDirPath() + "/png";
    QDir().mkpath(out);

    gallery::shellShots();
    gallery::figureShots();
    gallery::polygonShots();
    gallery::triangleShots();
    gallery::rulesShots();
    gallery::quadShots();
    gallery::worksheetShots();
    gallery::solutionShots();
    gallery::progressShots();
    gallery::pupilsShots();
    gallery::toolsShots();

    // Each shot at pixel ratio 1 and 2 (a high-DPI display), in a window 1.5 and 2 times the
    // design's size (a whiteboard), under a dark desktop palette, which changes nothing, and
    // in English at the design's size.
    using language::Language;
    struct Variant {
        const char *suffix;
        qreal dpr, scale;
        bool dark;
        Language language = Language::Italian;
    };
    const Variant variants[] = {{"", 1, 1, false},
                                {"@2x", 2, 1, false},
                                {"-finestra1.5x", 1, 1.5, false},
                                {"-finestra2x", 1, 2, false},
                                {"-scuro", 1, 1, true},
                                {"-en", 1, 1, false, Language::English}};
    QPalette dark(QColor(60, 60, 60), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    MainWindow *window = MainWindow::instance();
    window->show();
    // A second argument renders one variant only, by its suffix ("-en"; "" for the plain one).
    const bool oneVariant = argc > 2;
    const QByteArray wanted = oneVariant ? QByteArray(argv[2]) : QByteArray();
    for (const Variant &v : variants) {
        if (oneVariant && wanted != v.suffix) continue;
        QApplication::setPalette(v.dark ? dark : design::palette());
        language::install(v.language);
        window->resize(MainWindow::designSize() * v.scale);
        QCoreApplication::processEvents();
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
            QWidget *target = s.pick ? s.pick(screen) : screen;
            QCoreApplication::processEvents();
            // The focus marks and the caret as the window holding the keyboard shows them,
            // whenever a real display's window system gets round to activating it. Activated
            // on Qt's side, at once: QWidget::activateWindow(), which Qt 6.5 offers instead,
            // asks the X server, and the shot would show the window active or not by when its
            // answer came (two runs on the same display differ).
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(target->window());
            QT_WARNING_POP
            // Render at the chosen pixel ratio, as a high-DPI display would show it.
            QImage image(target->size() * v.dpr, QImage::Format_ARGB32);
            image.setDevicePixelRatio(v.dpr);
            image.fill(Qt::white);
            target->render(&image);
            image.save(out + "/" + s.file + QString::fromLatin1(v.suffix) + ".png");
            setProgramRandom(nullptr);
            history::setActive(nullptr); // a shot that recorded into a history leaves it
        }
    }
    for (Screen *open : screens::openScreens())
        open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screens::destroyAll();
    return 0;
}
