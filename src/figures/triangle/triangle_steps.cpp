#include "triangle_steps.h"

#include <QCoreApplication>

namespace triangle {

namespace {

// The formulas' texts, translated in one context. The sides keep the names the screen
// gives them; the base BC is "b" in the area formulas, as the drawing marks it.
class Formulas {
    Q_DECLARE_TR_FUNCTIONS(TriangleSteps)

public:
    static QList<steps::Step> build(const steps::Exercise &exercise, Kind kind) {
        steps::Solver s(exercise);
        s.name(tr("AB"), Box::AB);
        s.name(tr("BC"), Box::BC);
        s.name(tr("b"), Box::BC);
        s.name(tr("CA"), Box::CA);
        s.name(tr("h"), Box::Height);
        s.name(tr("A"), Box::Area);
        s.name(tr("P"), Box::Perimeter);
        switch (kind) {
        case Kind::Equilatero:
            s.rule(tr("AB"), tr("{P} : 3"));
            s.rule(tr("CA"), tr("{P} : 3"));
            s.rule(tr("P"), tr("{AB} x 3"));
            break;
        case Kind::Isoscele:
            // AB and CA are the equal sides.
            s.rule(tr("AB"), tr("( {P} - {b} ) : 2"));
            s.rule(tr("CA"), tr("( {P} - {b} ) : 2"));
            s.rule(tr("P"), tr("( {AB} x 2 ) + {b}"));
            break;
        case Kind::Rettangolo:
        case Kind::Scaleno:
            s.rule(tr("AB"), tr("{P} - {BC} - {CA}"));
            s.rule(tr("CA"), tr("{P} - {AB} - {BC}"));
            s.rule(tr("P"), tr("{AB} + {BC} + {CA}"));
            break;
        }
        s.rule(tr("h"), tr("( {A} x 2 ) : {b}"));
        s.rule(tr("A"), tr("( {b} x {h} ) : 2"));
        return s.solve();
    }
};

} // namespace

QList<steps::Step> workedSteps(const steps::Exercise &exercise, Kind kind) {
    return Formulas::build(exercise, kind);
}

} // namespace triangle
