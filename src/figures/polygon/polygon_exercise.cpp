/*
 * Builds regular polygon exercises and publishes them through the FigureModel at the end. assemble
 * takes the drawing for a side count and width, turns its lines into whole-twip segments and its
 * letters into labels, and measures the fixed number on those held lines. Then it draws the
 * values, which use that number, followed by the pattern and the unit. build draws the side count,
 * while buildPractice takes the count whose kind name matches the practice and weights the
 * patterns by its misses. The worked steps also receive the side count and the fixed number, both
 * stored in the exercise.
 */
#include "polygon_exercise.h"

#include "core/language.h"
#include "core/numbers.h"
#include "core/practice.h"
#include "polygon_drawing.h"
#include "polygon_model.h"
#include "polygon_patterns.h"
#include "polygon_steps.h"

#include <QCoreApplication>

namespace polygon {

// There are sixteen names, one for each side count from fewestSides up, indexed by lati -
// fewestSides.
const char *kindSource(int lati) {
    static const char *const names[] = {QT_TRANSLATE_NOOP("FrmPoligoni", "Pentagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Esagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Ettagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Ottagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Ennagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Decagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Endecagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Dodecagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Tridecagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Tetradecagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Pentadecagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Esadecagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Ettadecagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Ottadecagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Ennadecagono"),
                                        QT_TRANSLATE_NOOP("FrmPoligoni", "Icosagono")};
    // A count outside the range has no name and returns nullptr, which callers turn into an empty
    // name.
    if (lati < fewestSides || lati > mostSides) return nullptr;
    return names[lati - fewestSides];
}

QString vertexLetter(int i) {
    static const QString extra = QStringLiteral("£$§ç");
    // 1 gives A and 26 gives Z, and from 27 on the letters are taken in turn from the four extra
    // characters.
    return i <= 26 ? QString(QChar(u'A' + i - 1)) : QString(extra.at(i - 27));
}

namespace {

// An exercise of `lati` sides: its measures, then its pattern by `drawCase`, then its unit.
template <typename DrawCase>
Exercise assemble(int lati, Random &random, int width, DrawCase drawCase) {
    using Ink = FigureDrawing::Ink;
    Exercise e;
    // The drawing depends only on the side count and the width, never on the drawn values.
    const Drawing d = drawing(lati, width, letterWidthTwips);
    FigureDrawing &f = e.drawing;
    for (int i = 0; i < lati; ++i) {
        const QLine side = heldLine(d.sides.at(i));
        // Each side is drawn as the surface holds it, rounded to whole twips, in thick solid
        // figure ink.
        f.segments.append({side.p1(), side.p2(), Ink::Figure, 3, Qt::SolidLine});
    }
    const QLine apothem = heldLine(d.apothem);
    f.segments.append({apothem.p1(), apothem.p2(), Ink::Guide, 1, Qt::DashLine});
    // Vertex letters come first, in vertex order, then the apothem's "a". present relies on this
    // order when it reads the first kindNumber letters.
    for (int i = 0; i < lati; ++i)
        f.letters.append(
            {vertexLetter(i + 1), d.letters.at(i), true, Qt::AlignLeft | Qt::AlignTop});
    f.letters.append({QCoreApplication::translate("FrmPoligoni", "a"), d.apothemLetter, false,
                      Qt::AlignHCenter | Qt::AlignTop});

    // Measured on the lines as a surface holds them, so the number shown is the one this
    // drawing gives.
    const QLine first = heldLine(d.sides.first());
    // The side is measured on the held first side and the apothem on the held apothem, so the
    // number shown is the one this drawing gives.
    const double fisso = measureFixed(first.p1(), first.p2(), apothem.p1(), apothem.p2());
    // The values are drawn only after the fixed number is measured, because they are computed from
    // it.
    const Values v = draw(fisso, lati, random);
    for (int b = 0; b < boxCount; ++b)
        e.expected.append(expected(v, Box(b)));
    // present uses this count for the polygon's name and for how many vertex letters it reads.
    e.kindNumber = lati;
    // The order is sides first, then the fixed number: present reads index 0 and 1, and fixedOf
    // reads index 1.
    e.extras = {{QCoreApplication::translate("FrmPoligoni", "Numero lati:"),
                 Measure::singlePrecision(float(lati))},
                {QCoreApplication::translate("FrmPoligoni", "Numero fisso:"),
                 Measure::doublePrecision(fisso)}};

    e.pattern = drawCase(random);
    e.kind = kindSource(lati);
    // The pattern decides which boxes are given and which blank box takes the focus.
    const Pattern p = pattern(e.pattern);
    for (int b = 0; b < boxCount; ++b) {
        e.shown.append(true);
        e.given.append(p.given.contains(Box(b)));
    }
    e.focus = int(p.focus);
    e.unit = drawUnit(random, 10);
    for (int b = 0; b < boxCount; ++b)
        e.units.append(unitText(e.unit, Box(b) == Box::Area));
    return e;
}

} // namespace

Exercise build(Random &random, int width) {
    // The side count is drawn before anything else in the exercise.
    const int lati = drawSides(random);
    return assemble(lati, random, width, [](Random &r) { return drawPattern(r); });
}

QList<const char *> kindSources() {
    QList<const char *> all;
    for (int lati = fewestSides; lati <= mostSides; ++lati)
        all.append(kindSource(lati));
    return all;
}

Exercise buildPractice(Random &random, int width, const Practice &practice) {
    // The first side count whose untranslated name equals the practice's kind wins. A kind that
    // matches none of them, such as another figure's, falls through to build.
    for (int lati = fewestSides; lati <= mostSides; ++lati) {
        if (practice.kind != QLatin1String(kindSource(lati))) continue;
        return assemble(lati, random, width, [&practice](Random &r) {
            return drawWeighted(r, 1, patternCount, practice.misses);
        });
    }
    return build(random, width);
}

double fixedOf(const Exercise &e) {
    // An exercise with fewer than two extras gives 0.
    return e.extras.size() < 2 ? 0 : e.extras.at(1).value.value;
}

namespace {
// In Box order.
// clang-format off
const char *const captionSources[] = {
    QT_TRANSLATE_NOOP("FrmPoligoni", "Lato:"),
    QT_TRANSLATE_NOOP("FrmPoligoni", "Apotema:"),
    QT_TRANSLATE_NOOP("FrmPoligoni", "Area:"),
    QT_TRANSLATE_NOOP("FrmPoligoni", "Perimetro:"),
};
// clang-format on
} // namespace

// captionSources is in Box order, so the enum's value indexes it directly.
const char *captionSource(Box box) {
    return captionSources[int(box)];
}

QStringList captions(const Exercise &) {
    return language::translated("FrmPoligoni", captionSources);
}

namespace {
QList<steps::Step> stepsOf(const Exercise &e) {
    // The polygon's steps also need the side count and the fixed number, which the circle's steps
    // do not.
    return workedSteps(steps::fromExercise(e, int(Box::Area)), e.kindNumber, fixedOf(e));
}
const char *rulesPageOf(const Exercise &) {
    return "frmregpol";
}
} // namespace

const FigureModel model = {.kinds = kindSources,
                           .build = build,
                           .buildPractice = buildPractice,
                           .captions = captions,
                           .workedSteps = stepsOf,
                           .rulesPage = rulesPageOf};

} // namespace polygon
