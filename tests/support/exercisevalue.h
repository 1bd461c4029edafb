#pragma once

#include "core/exercise.h"
#include "core/random.h"
#include "exercise/exercisescreen.h"
#include "ui/screens.h"
#include "ui/surface.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

// Checks that a screen shows exactly the exercise that its figure's build() returned for
// the same seed: the kind, every box's value, place in the exercise and unit, the focus,
// and the drawing on the surface, every line and letter.
namespace exercisevalue {

using Build = std::function<Exercise(Random &, int width)>;

inline void compare(ExerciseScreen *screen, const Exercise &e) {
    const char *context = screen->metaObject()->className();
    QCOMPARE(screen->findChild<QLabel *>("lbltipo")->text(),
             QCoreApplication::translate(context, e.kind));
    QCOMPARE(screen->boxCount(), e.expected.size());
    for (int b = 0; b < screen->boxCount(); ++b) {
        const QLineEdit *box = screen->boxAt(b);
        QCOMPARE(screen->expectedAt(b), e.expected[b]);
        QCOMPARE(!box->isHidden(), e.shown[b]);
        QCOMPARE(box->text(), e.given[b] ? displayText(e.expected[b]) : QString());
        const auto *unit = screen->findChild<QLabel *>(QStringLiteral("lblum(%1)").arg(b + 1));
        QCOMPARE(unit->text(), e.units[b]);
    }
    QCOMPARE(screen->focusWidget(), screen->boxAt(e.focus));

    // The surface holds the drawing whole: every segment with its ink, width and style, the
    // ellipses, and every letter with its text, weight, alignment and place.
    const FigureDrawing &shown = screen->findChild<Surface *>("pct")->drawing();
    QCOMPARE(shown.segments, e.drawing.segments);
    QCOMPARE(shown.ellipses, e.drawing.ellipses);
    QCOMPARE(shown.letters, e.drawing.letters);
}

// Several seeds, each for the first exercise of a fresh screen and the next two.
inline void screenShowsBuild(const QString &screenName, const Build &build) {
    for (quint64 seed : {1u, 7u, 42u, 2026u, 99991u}) {
        SeededRandom onScreen(seed), byValue(seed);
        setProgramRandom(&onScreen);
        auto *screen = static_cast<ExerciseScreen *>(screens::open(screenName));
        const int width = screen->findChild<Surface *>("pct")->innerWidthTwips();
        for (int n = 0; n < 3; ++n) {
            if (n > 0) {
                screen->reveal(); // straight to "Prossimo"
                QCOMPARE(screen->state(), ExerciseScreen::State::Prossimo);
            }
            screen->clickMain();
            compare(screen, build(byValue, width));
            if (QTest::currentTestFailed()) {
                qWarning("seed %llu, exercise %d", seed, n + 1);
                break;
            }
        }
        screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setProgramRandom(nullptr);
        if (QTest::currentTestFailed()) return;
    }
}

} // namespace exercisevalue
