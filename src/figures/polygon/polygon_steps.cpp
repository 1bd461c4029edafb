#include "polygon_steps.h"

#include <QCoreApplication>

namespace polygon {

namespace {

// The formulas' texts, translated in one context.
class Formulas {
    Q_DECLARE_TR_FUNCTIONS(PolygonSteps)

public:
    static QList<steps::Step> build(const steps::Exercise &exercise, int lati, double fisso) {
        steps::Solver s(exercise);
        s.name(tr("l"), Box::Side);
        s.name(tr("a"), Box::Apothem);
        s.name(tr("A"), Box::Area);
        s.name(tr("P"), Box::Perimeter);
        // The number of sides and the fixed number stand in the formulas as the screen shows them.
        const QString n = QString::number(lati);
        const QString f = steps::numberText(fisso);
        s.rule(tr("l"), tr("{P} : %1").arg(n));
        s.rule(tr("P"), tr("{l} x %1").arg(n));
        s.rule(tr("P"), tr("( {A} x 2 ) : {a}"));
        s.rule(tr("l"), tr("{a} : %1").arg(f));
        s.rule(tr("a"), tr("{l} x %1").arg(f));
        s.rule(tr("a"), tr("( {A} x 2 ) : {P}"));
        s.rule(tr("A"), tr("( {P} x {a} ) : 2"));
        return s.solve();
    }
};

} // namespace

QList<steps::Step> workedSteps(const steps::Exercise &exercise, int lati, double fisso) {
    return Formulas::build(exercise, lati, fisso);
}

} // namespace polygon
