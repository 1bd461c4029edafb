/*
 * Builds triangle exercises and offers them through model, the FigureModel that the table, the
 * screen and the worksheet read. build draws any triangle and a uniform pattern. buildPractice
 * draws only the practised kind, with its patterns weighted by misses. Both hand over to assemble,
 * which fills in the drawing, the expected values, the given boxes, the focus and, last, the unit.
 * The file also supplies the kind names, the box captions, the worked steps and the rules page
 * behind model.
 */
#include "triangle_exercise.h"

#include "core/language.h"
#include "core/numbers.h"
#include "core/practice.h"
#include "core/twips.h"
#include "triangle_drawing.h"
#include "triangle_patterns.h"
#include "triangle_steps.h"

#include <QCoreApplication>

namespace triangle {

namespace {

// Each coordinate goes through twips::whole, so that segment ends are integer points.
QPoint held(QPointF p) {
    return QPoint(twips::whole(p.x()), twips::whole(p.y()));
}

FigureDrawing figure(Layout layout, int width) {
    using Ink = FigureDrawing::Ink;
    const Drawing d = drawing(layout, width, letterWidthTwips);
    FigureDrawing f;
    // The three sides are drawn solid with width 3 in figure ink. The dashed guide height of width
    // 1 is added only when the layout has one, which excludes the right-triangle layouts.
    f.segments = {{held(d.a), held(d.b), Ink::Figure, 3, Qt::SolidLine},
                  {held(d.b), held(d.c), Ink::Figure, 3, Qt::SolidLine},
                  {held(d.c), held(d.a), Ink::Figure, 3, Qt::SolidLine}};
    if (d.height) f.segments.append({held(d.a), held(d.heightFoot), Ink::Guide, 1, Qt::DashLine});
    // The vertex letters stay untranslated and set the third field to true. b and h are translated
    // in the screen's context and leave that field out.
    const char *const names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
        f.letters.append({QString::fromLatin1(names[i]), d.letters[i], true});
    f.letters.append({QCoreApplication::translate("FrmTriangoli", "b"), d.lblb});
    f.letters.append({QCoreApplication::translate("FrmTriangoli", "h"), d.lblh});
    return f;
}

} // namespace

const char *kindSource(Kind kind) {
    switch (kind) {
    case Kind::Equilatero:
        return QT_TRANSLATE_NOOP("FrmTriangoli", "Triangolo equilatero");
    case Kind::Isoscele:
        return QT_TRANSLATE_NOOP("FrmTriangoli", "Triangolo isoscele");
    case Kind::Rettangolo:
        return QT_TRANSLATE_NOOP("FrmTriangoli", "Triangolo rettangolo");
    case Kind::Scaleno:
        // Scaleno, like any value outside the enum, falls through to the scalene name.
        break;
    }
    return QT_TRANSLATE_NOOP("FrmTriangoli", "Triangolo scaleno");
}

namespace {

// The rest of an exercise once its triangle and pattern are drawn: the unit is drawn last.
Exercise assemble(const Triangle &t, int caso, Random &random, int width) {
    Exercise e;
    e.kind = kindSource(t.kind);
    e.kindNumber = int(t.kind);
    e.drawing = figure(layoutOf(t), width);
    for (int b = 0; b < boxCount; ++b)
        e.expected.append(expected(t, Box(b)));
    e.pattern = caso;
    const Pattern p = pattern(e.pattern);
    // Every box of a triangle is shown; the pattern decides only which boxes are given.
    for (int b = 0; b < boxCount; ++b) {
        e.shown.append(true);
        e.given.append(p.given.contains(Box(b)));
    }
    e.focus = int(p.focus);
    // The unit is drawn after the triangle and the pattern, so changing this order changes the
    // unit that a given random sequence produces.
    e.unit = drawUnit(random, 10);
    for (int b = 0; b < boxCount; ++b)
        e.units.append(unitText(e.unit, Box(b) == Box::Area));
    return e;
}

const Kind kinds[] = {Kind::Equilatero, Kind::Isoscele, Kind::Rettangolo, Kind::Scaleno};

} // namespace

Exercise build(Random &random, int width) {
    // The triangle is drawn before the pattern, and both draws use the same random.
    const Triangle t = generate(random);
    const int caso = drawPattern(random);
    return assemble(t, caso, random, width);
}

QList<const char *> kindSources() {
    QList<const char *> all;
    for (Kind k : kinds)
        all.append(kindSource(k));
    return all;
}

Exercise buildPractice(Random &random, int width, const Practice &practice) {
    for (Kind k : kinds) {
        // The practised kind is matched by its untranslated source text, not by its displayed
        // name.
        if (practice.kind != QLatin1String(kindSource(k))) continue;
        Triangle t = k == Kind::Equilatero   ? equilatero(random)
                     : k == Kind::Isoscele   ? isoscele(random)
                     : k == Kind::Rettangolo ? rettangolo(random)
                                             : scaleno(random);
        finish(t);
        // The pattern comes from 1 .. patternCount weighted by practice.misses, where build draws
        // it through drawPattern.
        const int caso = drawWeighted(random, 1, patternCount, practice.misses);
        return assemble(t, caso, random, width);
    }
    // When no kind matches, an empty kind included, a full random exercise is built instead.
    return build(random, width);
}

namespace {
// In Box order.
// clang-format off
const char *const captionSources[] = {
    QT_TRANSLATE_NOOP("FrmTriangoli", "AB"),
    QT_TRANSLATE_NOOP("FrmTriangoli", "BC (base)"),
    QT_TRANSLATE_NOOP("FrmTriangoli", "CA"),
    QT_TRANSLATE_NOOP("FrmTriangoli", "Altezza:"),
    QT_TRANSLATE_NOOP("FrmTriangoli", "Area:"),
    QT_TRANSLATE_NOOP("FrmTriangoli", "Perimetro:"),
};
// clang-format on
} // namespace

const char *captionSource(Box box) {
    // The lookup is indexed by Box value, which relies on captionSources staying in Box order.
    return captionSources[int(box)];
}

QStringList captions(const Exercise &) {
    // The exercise is ignored: a triangle's captions are the same for every kind.
    return language::translated("FrmTriangoli", captionSources);
}

namespace {
QList<steps::Step> stepsOf(const Exercise &e) {
    // The area box's index goes to fromExercise along with the exercise. The formulas are then
    // chosen by the kind stored in kindNumber.
    return workedSteps(steps::fromExercise(e, int(Box::Area)), Kind(e.kindNumber));
}
const char *rulesPageOf(const Exercise &e) {
    switch (Kind(e.kindNumber)) {
    case Kind::Equilatero:
        return "frmregequilatero";
    case Kind::Isoscele:
        return "frmregisoscele";
    case Kind::Rettangolo:
        // The page that shows the right angle; its sides add up as on the scalene page.
        return "frmregangoli";
    case Kind::Scaleno:
        break;
    }
    // Scaleno, and any value outside the enum, gets the scalene page.
    return "frmregscaleno";
}
} // namespace

// Every field points to a function of this file, and the table's triangle row refers to this
// object.
const FigureModel model = {.kinds = kindSources,
                           .build = build,
                           .buildPractice = buildPractice,
                           .captions = captions,
                           .workedSteps = stepsOf,
                           .rulesPage = rulesPageOf};

} // namespace triangle
