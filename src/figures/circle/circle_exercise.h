#pragma once

#include "core/exercise.h"

class Random;

namespace circle {

// A circle exercise as the screen's main button builds it, on a surface `width` twips wide.
Exercise build(Random &random, int width);

} // namespace circle
