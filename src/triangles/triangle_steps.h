#pragma once

#include "exercise/steps.h"
#include "triangle_kinds.h"

namespace triangles {

// How the blank values of a triangle exercise follow from the given ones, with the
// perimeter formulas of the kind.
QList<steps::Step> workedSteps(const steps::Exercise &exercise, Kind kind);

} // namespace triangles
