#pragma once

#include "circle_model.h"
#include "core/steps.h"

namespace circle {

// How the blank values of a circle exercise follow from the given ones; pi is 3,14.
QList<steps::Step> workedSteps(const steps::Exercise &exercise);

} // namespace circle
