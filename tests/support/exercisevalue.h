#pragma once

#include "core/exercise.h"
#include "core/random.h"
#include "exercise/exercisescreen.h"
#include "ui/design.h"
#include "ui/screens.h"
#include "ui/surface.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

// Checks that a screen shows exactly the exercise that its figure's build() returned for
// the same seed: the kind, every box's value, place in the exercise and unit, the focus,
// and every line and letter on the drawing surface.
namespace exercisevalue {

using Build = std::function<Exercise(Random &, int width)>;

inline void compare(ExerciseScreen *screen, const Exercise &e) {
    const char *context = screen->metaObject()->className();
    QCOMPARE(screen->findChild<QLabel *>("lbltipo")->text(),
             QCoreApplication::translate(context, e.kind));
    const QStringList names = screen->boxNames();
    QCOMPARE(names.size(), e.expected.size());
    for (qsizetype b = 0; b < names.size(); ++b) {
        const QLineEdit *box = screen->box(names[b]);
        QCOMPARE(screen->expected(names[b]), e.expected[b]);
        QCOMPARE(!box->isHidden(), e.shown[b]);
        QCOMPARE(box->text(), e.given[b] ? displayText(e.expected[b]) : QString());
        const auto *unit = screen->findChild<QLabel *>(QStringLiteral("lblum(%1)").arg(b + 1));
        QCOMPARE(unit->text(), e.units[b]);
    }
    QCOMPARE(screen->focusWidget(), screen->box(names[e.focus]));

    const auto *pct = screen->findChild<Surface *>("pct");
    QList<FigureDrawing::Segment> segments;
    for (const SurfaceLine *l : pct->findChildren<SurfaceLine *>())
        if (l->isVisible()) segments.append({l->p1(), l->p2(), {}, l->widthPx(), l->style()});
    QCOMPARE(segments.size(), e.drawing.segments.size());
    for (qsizetype i = 0; i < segments.size(); ++i) {
        QCOMPARE(segments[i].from, e.drawing.segments[i].from);
        QCOMPARE(segments[i].to, e.drawing.segments[i].to);
        QCOMPARE(segments[i].widthPx, e.drawing.segments[i].widthPx);
        QCOMPARE(segments[i].style, e.drawing.segments[i].style);
    }
    QList<const SurfaceShape *> shapes;
    for (const SurfaceShape *s : pct->findChildren<SurfaceShape *>())
        if (s->isVisible()) shapes.append(s);
    QCOMPARE(shapes.size(), e.drawing.ellipses.size());
    for (qsizetype i = 0; i < shapes.size(); ++i)
        QCOMPARE(shapes[i]->geometry(), e.drawing.ellipses[i].box);
    QList<const QLabel *> letters;
    for (const QLabel *l : pct->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (!l->isHidden()) letters.append(l);
    QCOMPARE(letters.size(), e.drawing.letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const FigureDrawing::Letter &want = e.drawing.letters[i];
        QCOMPARE(letters[i]->text(), want.text);
        QCOMPARE(letters[i]->font().bold(), want.bold);
        QCOMPARE(letters[i]->alignment(), want.alignment);
        QCOMPARE(pct->labelPosTwips(letters[i]),
                 QPointF(design::twipsToPx(want.topLeft.x()) * design::twipsPerPixel,
                         design::twipsToPx(want.topLeft.y()) * design::twipsPerPixel));
    }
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
