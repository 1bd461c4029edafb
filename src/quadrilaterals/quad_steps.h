#pragma once

#include "exercise/steps.h"
#include "quad_kinds.h"

namespace quad {

// How the blank values of a quadrilateral exercise follow from the given ones, with the
// formulas of the kind's rules page.
QList<steps::Step> workedSteps(const steps::Exercise &exercise, Tipo tipo);

} // namespace quad
