#include "circle_steps.h"

#include <QCoreApplication>

namespace circle {

namespace {

// The formulas' texts, translated in one context.
class Formulas {
    Q_DECLARE_TR_FUNCTIONS(CircleSteps)

public:
    static QList<steps::Step> build(const steps::Exercise &exercise) {
        steps::Solver s(exercise);
        s.name(tr("r"), Box::Radius);
        s.name(tr("d"), Box::Diameter);
        s.name(tr("A"), Box::Area);
        s.name(tr("C"), Box::Circumference);
        const QString pi = steps::numberText(3.14);
        // Area and circumference together give the radius straight away.
        s.rule(tr("r"), tr("( {A} x 2 ) : {C}"));
        s.rule(tr("r"), tr("{d} : 2"));
        s.rule(tr("d"), tr("{r} x 2"));
        s.rule(tr("d"), tr("{C} : %1").arg(pi));
        s.rule(tr("C"), tr("{d} x %1").arg(pi));
        s.rule(tr("A"), tr("{r} x {r} x %1").arg(pi));
        return s.solve();
    }
};

} // namespace

QList<steps::Step> workedSteps(const steps::Exercise &exercise) {
    return Formulas::build(exercise);
}

} // namespace circle
