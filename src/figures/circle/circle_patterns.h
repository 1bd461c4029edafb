#pragma once

#include "circle_model.h"
#include "core/boxes.h"

class Random;

// Which boxes a circle exercise gives, and the blank box that takes the focus.
namespace circle {

using Pattern = BoxPattern<Box>;

// p = floor(6 rnd + 1), after a reseed.
int drawPattern(Random &random);
inline constexpr int patternCount = 6;
Pattern pattern(int p);

} // namespace circle
