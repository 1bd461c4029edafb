#pragma once

#include "core/steps.h"
#include "polygon_model.h"

namespace polygon {

// How the blank values of a polygon exercise follow from the given ones, with the number
// of sides and the fixed number that the screen shows.
QList<steps::Step> workedSteps(const steps::Exercise &exercise, int lati, double fisso);

} // namespace polygon
