#include "quadrilateral_steps.h"

#include <QCoreApplication>

namespace quadrilateral {

namespace {

// The formulas' texts, translated in one context. Sides keep the names of their boxes; the
// letters that the drawing marks (b, B, h, D, d) and the rules pages' "l" for a side that
// the screen calls "Lato" name the values in the rules pages' formulas.
class Formulas {
    Q_DECLARE_TR_FUNCTIONS(QuadSteps)

public:
    static QList<steps::Step> build(const steps::Exercise &exercise, Tipo tipo) {
        steps::Solver s(exercise);
        for (Box b : {AB, BC, CD, DA, H, A, P})
            s.name(tr(shortNames[b]), b);
        switch (tipo) {
        case Quadrato:
            square(s);
            break;
        case Rettangolo:
        case Parallelogramma:
            parallelogram(s, tipo == Rettangolo);
            break;
        case Rombo:
            rhombus(s);
            break;
        case TrIsoscele:
        case TrScaleno:
        case TrRettangolo:
            trapezoid(s, exercise, tipo);
            break;
        }
        return s.solve();
    }

private:
    static constexpr const char *shortNames[] = {
        QT_TRANSLATE_NOOP("QuadSteps", "AB"), QT_TRANSLATE_NOOP("QuadSteps", "BC"),
        QT_TRANSLATE_NOOP("QuadSteps", "CD"), QT_TRANSLATE_NOOP("QuadSteps", "DA"),
        QT_TRANSLATE_NOOP("QuadSteps", "h"),  QT_TRANSLATE_NOOP("QuadSteps", "A"),
        QT_TRANSLATE_NOOP("QuadSteps", "P")};

    static void square(steps::Solver &s) {
        // The side is asked in the height's box.
        s.name(tr("l"), H);
        s.rule(tr("l"), tr("{P} : 4"));
        s.rule(tr("A"), tr("{l} x {l}"));
        s.rule(tr("P"), tr("{l} x 4"));
    }

    // The rectangle's height is its side DA, the parallelogram's oblique side is DA; the
    // base is CD in both.
    static void parallelogram(steps::Solver &s, bool rectangle) {
        s.name(tr("b"), CD);
        const QString other = rectangle ? tr("h") : tr("l");
        s.name(other, DA);
        // Opposite sides are equal.
        s.rule(tr("CD"), tr("{AB}"));
        s.rule(tr("AB"), tr("{CD}"));
        s.rule(tr("DA"), tr("{BC}"));
        s.rule(tr("BC"), tr("{DA}"));
        s.rule(tr("b"), tr("{A} : {h}"));
        s.rule(tr("h"), tr("{A} : {b}"));
        if (rectangle) {
            s.rule(tr("h"), tr("( {P} : 2 ) - {b}"));
            s.rule(tr("b"), tr("( {P} : 2 ) - {h}"));
            s.rule(tr("A"), tr("{b} x {h}"));
            s.rule(tr("P"), tr("( {b} + {h} ) x 2"));
        } else {
            s.rule(tr("l"), tr("( {P} : 2 ) - {b}"));
            s.rule(tr("b"), tr("( {P} : 2 ) - {l}"));
            s.rule(tr("A"), tr("{b} x {h}"));
            s.rule(tr("P"), tr("( {b} + {l} ) x 2"));
        }
    }

    static void rhombus(steps::Solver &s) {
        s.name(tr("l"), AB);
        s.name(tr("D"), BC);
        s.name(tr("d"), CD);
        s.rule(tr("l"), tr("{P} : 4"));
        s.rule(tr("D"), tr("( {A} x 2 ) : {d}"));
        s.rule(tr("d"), tr("( {A} x 2 ) : {D}"));
        s.rule(tr("A"), tr("( {D} x {d} ) : 2"));
        s.rule(tr("P"), tr("{l} x 4"));
    }

    static void trapezoid(steps::Solver &s, const steps::Exercise &exercise, Tipo tipo) {
        s.name(tr("b"), AB);
        s.name(tr("B"), CD);
        // The right trapezoid's height is its side DA.
        if (tipo == TrRettangolo) s.name(tr("h"), DA);
        // The sum of the bases, found on the way from the area to a base.
        const steps::ValueId sum = s.addValue(Measure::doublePrecision(
            exercise.values.value(AB).value + exercise.values.value(CD).value));
        Q_ASSERT(sum == basesSum);
        s.name(tr("( B + b )"), sum);
        if (tipo == TrIsoscele) {
            // Its oblique sides are equal.
            s.rule(tr("DA"), tr("{BC}"));
            s.rule(tr("BC"), tr("{DA}"));
        }
        s.rule(tr("AB"), tr("{P} - {BC} - {CD} - {DA}"));
        s.rule(tr("BC"), tr("{P} - {AB} - {CD} - {DA}"));
        s.rule(tr("CD"), tr("{P} - {AB} - {BC} - {DA}"));
        s.rule(tr("DA"), tr("{P} - {AB} - {BC} - {CD}"));
        s.rule(tr("( B + b )"), tr("( {A} x 2 ) : {h}"));
        s.rule(tr("b"), tr("{( B + b )} - {B}"));
        s.rule(tr("B"), tr("{( B + b )} - {b}"));
        s.rule(tr("h"), tr("( {A} x 2 ) : ( {B} + {b} )"));
        s.rule(tr("A"), tr("[ ( {B} + {b} ) x {h} ] : 2"));
        s.rule(tr("P"), tr("{AB} + {BC} + {CD} + {DA}"));
    }
};

} // namespace

QList<steps::Step> workedSteps(const steps::Exercise &exercise, Tipo tipo) {
    return Formulas::build(exercise, tipo);
}

} // namespace quadrilateral
