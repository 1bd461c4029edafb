#pragma once

#include "core/steps.h"
#include "quadrilateral_model.h"

namespace quadrilateral {

// How the blank values of a quadrilateral exercise follow from the given ones, with the
// formulas of the kind's rules page.
QList<steps::Step> workedSteps(const steps::Exercise &exercise, Tipo tipo);

} // namespace quadrilateral
