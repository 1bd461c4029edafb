#pragma once

#include "core/steps.h"
#include "triangle_model.h"

namespace triangle {

// How the blank values of a triangle exercise follow from the given ones, with the
// perimeter formulas of the kind.
QList<steps::Step> workedSteps(const steps::Exercise &exercise, Kind kind);

} // namespace triangle
