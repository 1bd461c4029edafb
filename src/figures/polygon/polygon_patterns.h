#pragma once

#include "core/boxes.h"
#include "polygon_model.h"

class Random;

// Which boxes a polygon exercise gives, and the blank box that takes the focus.
namespace polygon {

using Pattern = BoxPattern<Box>;

// p = floor(7 rnd + 1), after a reseed.
int drawPattern(Random &random);
inline constexpr int patternCount = 7;
Pattern pattern(int p);

} // namespace polygon
