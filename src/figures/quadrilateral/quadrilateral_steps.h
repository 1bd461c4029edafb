#pragma once

#include "core/steps.h"
#include "quadrilateral_model.h"

namespace quadrilateral {

// The sum of the bases: the one value that a trapezoid's steps find on the way, the first
// that its solver adds.
inline constexpr steps::ValueId basesSum = -1;

// How the blank values of a quadrilateral exercise follow from the given ones, with the
// formulas of the kind's rules page.
QList<steps::Step> workedSteps(const steps::Exercise &exercise, Tipo tipo);

} // namespace quadrilateral
