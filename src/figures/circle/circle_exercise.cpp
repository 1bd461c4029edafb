/*
 * Builds circle exercises and publishes them through the FigureModel table at the end. The
 * internal assemble draws the radius, then the pattern, then the unit from one Random, in the
 * screen's order, and fills the expected answers, the given flags, the focus, the units and the
 * figure. build draws the pattern evenly, while buildPractice weights it by the pupil's misses
 * when the practice names the circle's one kind. Captions, worked steps and the rules page are all
 * read from an already built exercise.
 */
#include "circle_exercise.h"

#include "circle_drawing.h"
#include "circle_model.h"
#include "circle_patterns.h"
#include "circle_steps.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/practice.h"
#include "core/twips.h"

#include <QCoreApplication>

namespace circle {

namespace {

// Turns the twip Drawing into draw commands: a thick circle, a dashed diameter and a dotted
// radius. The radius ends are rounded to whole twips by held, the same rounding drawing() applied
// before placing the letter "d" above them, so the letter lines up with the drawn line.
FigureDrawing figure(int width) {
    using Ink = FigureDrawing::Ink;
    const Drawing d = drawing(width, letterWidthTwips, letterHeightTwips);
    FigureDrawing f;
    f.ellipses.append({d.cerchio, Ink::Figure, 3});
    f.segments.append({d.lind.p1(), d.lind.p2(), Ink::Guide, 1, Qt::DashLine});
    const auto held = [](QPointF p) { return QPoint(twips::whole(p.x()), twips::whole(p.y())); };
    f.segments.append({held(d.linrFrom), held(d.linrTo), Ink::Guide, 1, Qt::DotLine});
    f.letters.append({QCoreApplication::translate("FrmCerchio", "d"), d.lbld});
    f.letters.append({QCoreApplication::translate("FrmCerchio", "r"), d.lblr});
    return f;
}

// buildPractice compares practice.kind with this text as written, so the untranslated text, not
// its translation, is what identifies the kind.
const char *const kind = QT_TRANSLATE_NOOP("FrmCerchio", "Circonferenza");

// The draws in the screen's order: the radius, the pattern (by `drawCase`), the unit.
template <typename DrawCase> Exercise assemble(Random &random, int width, DrawCase drawCase) {
    const Values v = draw(random);
    Exercise e;
    e.kind = kind;
    for (int b = 0; b < boxCount; ++b)
        e.expected.append(expected(v, Box(b)));
    // drawCase returns a pattern number, from the even drawPattern or from a draw of
    // 1..patternCount weighted by misses, and pattern() maps it to the given boxes and the focus.
    e.pattern = drawCase(random);
    const Pattern p = pattern(e.pattern);
    for (int b = 0; b < boxCount; ++b) {
        // Every box is shown, and only the pattern's boxes are given: pattern 4 gives Area and
        // Circumference, so given is false, false, true, true and the focus is Radius, 0.
        e.shown.append(true);
        e.given.append(p.given.contains(Box(b)));
    }
    e.focus = int(p.focus);
    e.unit = drawUnit(random, 7);
    for (int b = 0; b < boxCount; ++b)
        e.units.append(unitText(e.unit, Box(b) == Box::Area));
    e.drawing = figure(width);
    return e;
}

} // namespace

Exercise build(Random &random, int width) {
    return assemble(random, width, [](Random &r) { return drawPattern(r); });
}

QList<const char *> kindSources() {
    return {kind};
}

Exercise buildPractice(Random &random, int width, const Practice &practice) {
    // Any other kind, including an empty one, ignores the misses and falls back to build().
    if (practice.kind != QLatin1String(kind)) return build(random, width);
    return assemble(random, width, [&practice](Random &r) {
        return drawWeighted(r, 1, patternCount, practice.misses);
    });
}

namespace {
// In Box order.
// clang-format off
const char *const captionSources[] = {
    QT_TRANSLATE_NOOP("FrmCerchio", "Raggio:"),
    QT_TRANSLATE_NOOP("FrmCerchio", "Diametro:"),
    QT_TRANSLATE_NOOP("FrmCerchio", "Area:"),
    QT_TRANSLATE_NOOP("FrmCerchio", "Circonferenza:"),
};
// clang-format on
} // namespace

// captionSources is in Box order, so the enum's value indexes it directly, with no range check.
const char *captionSource(Box box) {
    return captionSources[int(box)];
}

QStringList captions(const Exercise &) {
    return language::translated("FrmCerchio", captionSources);
}

namespace {
QList<steps::Step> stepsOf(const Exercise &e) {
    return workedSteps(steps::fromExercise(e, int(Box::Area)));
}
const char *rulesPageOf(const Exercise &) {
    return "frmregcer";
}
} // namespace

const FigureModel model = {.kinds = kindSources,
                           .build = build,
                           .buildPractice = buildPractice,
                           .captions = captions,
                           .workedSteps = stepsOf,
                           .rulesPage = rulesPageOf};

} // namespace circle
