/*
 * Builds quadrilateral exercises. A figure is drawn, by drawFigure or for practice by figureOf for
 * one kind, then a pattern is chosen, and assemble fills the Exercise with the expected values,
 * the shown and given boxes, the focus, the unit and the drawing's segments and letters. Kind
 * names, captions and marker letters are marked for translation in the FrmQuadrilateri context, so
 * the screen's tr and QCoreApplication::translate here find the same strings. The model ties these
 * to the worked steps and the rules page for the table, the exercise screen and the worksheet.
 */
#include "quadrilateral_exercise.h"

#include "core/numbers.h"
#include "core/practice.h"
#include "core/twips.h"
#include "quadrilateral_drawing.h"
#include "quadrilateral_patterns.h"
#include "quadrilateral_steps.h"

#include <QCoreApplication>

namespace quadrilateral {

namespace {

// Rounds each coordinate to whole twips with twips::whole, so segments start and end on whole
// twips.
QPoint held(QPointF p) {
    return QPoint(twips::whole(p.x()), twips::whole(p.y()));
}

FigureDrawing figure(const Figure &f, double passo) {
    using Ink = FigureDrawing::Ink;
    const Drawing d = drawing(f, passo, QSizeF(letterWidthTwips, letterHeightTwips));
    FigureDrawing fd;
    for (int i = 0; i < 4; ++i)
        fd.segments.append(
            {held(d.vertex[i]), held(d.vertex[(i + 1) % 4]), Ink::Figure, 3, Qt::SolidLine});
    if (f.linh)
        fd.segments.append({held(d.linh.p1()), held(d.linh.p2()), Ink::Guide, 1, Qt::DashLine});
    if (f.lind)
        fd.segments.append({held(d.lind.p1()), held(d.lind.p2()), Ink::Guide, 1, Qt::DashLine});
    const char *const vertices[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        fd.letters.append({QString::fromLatin1(vertices[i]), d.vertexLetter[i], true});
    static const char *const markers[markerCount] = {
        QT_TRANSLATE_NOOP("FrmQuadrilateri", "h"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "b"),
        QT_TRANSLATE_NOOP("FrmQuadrilateri", "B"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "d"),
        QT_TRANSLATE_NOOP("FrmQuadrilateri", "D")};
    // The marker texts are only marked where they are declared, so each one is translated here at
    // run time in the screen's context.
    for (int m = 0; m < markerCount; ++m)
        if ((f.markers >> m) & 1u)
            fd.letters.append(
                {QCoreApplication::translate("FrmQuadrilateri", markers[m]), d.marker[m]});
    return fd;
}

} // namespace

const char *kindSource(Tipo tipo) {
    switch (tipo) {
    case Quadrato:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Quadrato");
    case Rettangolo:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Rettangolo");
    case Parallelogramma:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Parallelogramma");
    case Rombo:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Rombo");
    case TrIsoscele:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Trapezio isoscele");
    case TrScaleno:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Trapezio scaleno");
    case TrRettangolo:
        break;
    }
    // TrRettangolo, and any value outside the enum, reaches this return.
    return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Trapezio rettangolo");
}

namespace {

// The rest of an exercise once its figure and pattern are drawn: the unit is drawn last.
Exercise assemble(const Figure &f, int caso, Random &random, int width) {
    // The grid step is a tenth of the width, worked out in float and then widened; for example
    // width 4000 gives passo 400, so grid point (9, 8) lands at (3600, 3200) twips.
    const double passo = double(float(width) / 10.0f);
    Exercise e;
    e.kind = kindSource(f.tipo);
    e.kindNumber = int(f.tipo);
    for (int b = 0; b < boxCount; ++b)
        e.expected.append(expected(f, Box(b)));
    e.pattern = caso;
    // plan turns the figure and pattern into the shown and given boxes and the focus; each box
    // then gets one flag of each kind, in Box order.
    const Plan p = plan(f, e.pattern);
    for (int b = 0; b < boxCount; ++b) {
        e.shown.append(p.shown.contains(Box(b)));
        e.given.append(p.given.contains(Box(b)));
    }
    e.focus = int(p.focus);
    e.unit = drawUnit(random, 10);
    const Boxes noUnit = withoutUnit(f.tipo);
    for (int b = 0; b < boxCount; ++b)
        e.units.append(noUnit.contains(Box(b)) ? QString() : unitText(e.unit, Box(b) == A));
    e.drawing = figure(f, passo);
    return e;
}

// Fixes the order of kindSources() and the order in which buildPractice matches a practice kind.
const Tipo tipi[] = {Quadrato,   Rettangolo, Parallelogramma, Rombo,
                     TrIsoscele, TrScaleno,  TrRettangolo};

// A figure of one kind. The trapezoid's procedure draws which of its three kinds it makes,
// so it is drawn again until it makes the one wanted.
Figure figureOf(Random &random, Tipo tipo) {
    switch (tipo) {
    case Quadrato:
        return quadrato(random);
    case Rettangolo:
        return rettangolo(random);
    case Parallelogramma:
        return parallelogramma(random);
    case Rombo:
        return rombo(random);
    case TrIsoscele:
    case TrScaleno:
    case TrRettangolo:
        break;
    }
    // All three trapezoid kinds arrive here, because trapezio decides the kind itself.
    Figure f = trapezio(random);
    // Each try makes the wanted kind with chance 1/3: a thousand never all miss, unless the
    // source is broken; then the last one drawn stands.
    for (int tries = 1; f.tipo != tipo && tries < 1000; ++tries)
        f = trapezio(random);
    return f;
}

} // namespace

Exercise build(Random &random, int width, Figure *made) {
    const Figure f = drawFigure(random);
    // made is optional; when given, it receives the figure before the pattern and the unit are
    // drawn.
    if (made) *made = f;
    // The pattern is drawn for the figure's kind, so it comes after the figure.
    const int caso = drawCaso(random, f.tipo);
    return assemble(f, caso, random, width);
}

QList<const char *> kindSources() {
    QList<const char *> all;
    for (Tipo t : tipi)
        all.append(kindSource(t));
    return all;
}

Exercise buildPractice(Random &random, int width, const Practice &practice, Figure *made) {
    for (Tipo t : tipi) {
        // The practice kind is compared with the untranslated source name, so a kind that does not
        // match any name falls through to build().
        if (practice.kind != QLatin1String(kindSource(t))) continue;
        const Figure f = figureOf(random, t);
        if (made) *made = f;
        const CasoRange r = casoRange(f.tipo);
        // The pattern comes from the kind's range of patterns, weighted by the pupil's misses.
        const int caso = drawWeighted(random, r.first, r.count, practice.misses);
        return assemble(f, caso, random, width);
    }
    // Reached when no kind matches, including when the practice names no kind at all.
    return build(random, width, made);
}

std::array<QString, boxCount> captions(Tipo tipo) {
    // The sides' captions by kind; the height's box asks for the square's side.
    struct Sides {
        const char *ab, *bc, *cd, *da, *h;
    };
    // clang-format off
    static const Sides square        = {QT_TRANSLATE_NOOP("FrmQuadrilateri", "AB"),            QT_TRANSLATE_NOOP("FrmQuadrilateri", "BC"),                 QT_TRANSLATE_NOOP("FrmQuadrilateri", "CD"),               QT_TRANSLATE_NOOP("FrmQuadrilateri", "DA"),           QT_TRANSLATE_NOOP("FrmQuadrilateri", "Lato")};
    static const Sides rectangle     = {QT_TRANSLATE_NOOP("FrmQuadrilateri", "AB"),            QT_TRANSLATE_NOOP("FrmQuadrilateri", "BC"),                 QT_TRANSLATE_NOOP("FrmQuadrilateri", "CD (base)"),        QT_TRANSLATE_NOOP("FrmQuadrilateri", "DA (altezza)"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "Altezza")};
    static const Sides parallelogram = {QT_TRANSLATE_NOOP("FrmQuadrilateri", "AB"),            QT_TRANSLATE_NOOP("FrmQuadrilateri", "BC"),                 QT_TRANSLATE_NOOP("FrmQuadrilateri", "CD (base)"),        QT_TRANSLATE_NOOP("FrmQuadrilateri", "DA"),           QT_TRANSLATE_NOOP("FrmQuadrilateri", "Altezza")};
    static const Sides rhombus       = {QT_TRANSLATE_NOOP("FrmQuadrilateri", "Lato"),          QT_TRANSLATE_NOOP("FrmQuadrilateri", "Diagonale maggiore"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "Diagonale minore"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "DA"),           QT_TRANSLATE_NOOP("FrmQuadrilateri", "Altezza")};
    static const Sides trapezoid     = {QT_TRANSLATE_NOOP("FrmQuadrilateri", "AB (base min)"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "BC"),                 QT_TRANSLATE_NOOP("FrmQuadrilateri", "CD (base mag)"),    QT_TRANSLATE_NOOP("FrmQuadrilateri", "DA"),           QT_TRANSLATE_NOOP("FrmQuadrilateri", "Altezza")};
    static const Sides right         = {QT_TRANSLATE_NOOP("FrmQuadrilateri", "AB (base min)"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "BC"),                 QT_TRANSLATE_NOOP("FrmQuadrilateri", "CD (base mag)"),    QT_TRANSLATE_NOOP("FrmQuadrilateri", "DA (altezza)"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "Altezza")};
    // clang-format on
    const Sides &s = tipo == Quadrato          ? square
                     : tipo == Rettangolo      ? rectangle
                     : tipo == Parallelogramma ? parallelogram
                     : tipo == Rombo           ? rhombus
                     : tipo == TrRettangolo    ? right
                                               : trapezoid;
    // The Sides tables hold only marked source strings, so each is translated here at run time in
    // the screen's context.
    const auto translated = [](const char *source) {
        return QCoreApplication::translate("FrmQuadrilateri", source);
    };
    // The order must follow Box order, AB, BC, CD, DA, H, A, P, because the screen sets caption b
    // from texts[b].
    return {translated(s.ab),
            translated(s.bc),
            translated(s.cd),
            translated(s.da),
            translated(s.h),
            translated(QT_TRANSLATE_NOOP("FrmQuadrilateri", "Area")),
            translated(QT_TRANSLATE_NOOP("FrmQuadrilateri", "Perimetro"))};
}

QStringList captions(const Exercise &exercise) {
    // kindNumber holds the Tipo that assemble stored, so casting it back chooses the kind's
    // captions.
    const std::array<QString, boxCount> texts = captions(Tipo(exercise.kindNumber));
    return QStringList(texts.begin(), texts.end());
}

namespace {
QList<steps::Step> stepsOf(const Exercise &e) {
    // Passes the area box's index along with the exercise to steps::fromExercise.
    return workedSteps(steps::fromExercise(e, int(Box::A)), Tipo(e.kindNumber));
}
const char *rulesPageOf(const Exercise &e) {
    // The three trapezoids share one rules page; any other value falls through to it too.
    switch (Tipo(e.kindNumber)) {
    case Quadrato:
        return "frmregquadrati";
    case Rettangolo:
        return "frmregrettangoli";
    case Parallelogramma:
        return "frmregparallelogrammi";
    case Rombo:
        return "frmregrombi";
    case TrIsoscele:
    case TrScaleno:
    case TrRettangolo:
        break;
    }
    return "frmregtrapezi";
}
} // namespace

// build and buildPractice are wrapped in lambdas, because a function's default Figure* argument
// does not carry over to a pointer of FigureModel's shape; the captions lambda chooses the
// Exercise overload.
const FigureModel model = {.kinds = kindSources,
                           .build = [](Random &random, int width) { return build(random, width); },
                           .buildPractice =
                               [](Random &random, int width, const Practice &practice) {
                                   return buildPractice(random, width, practice);
                               },
                           .captions = [](const Exercise &e) { return captions(e); },
                           .workedSteps = stepsOf,
                           .rulesPage = rulesPageOf};

} // namespace quadrilateral
