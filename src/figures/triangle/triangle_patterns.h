#pragma once

#include "core/boxes.h"
#include "triangle_model.h"

class Random;

// Which boxes a triangle exercise gives, and the blank box that takes the focus.
namespace triangle {

using Pattern = BoxPattern<Box>;

// caso = floor(5 rnd + 1), after a reseed: each of the five patterns with chance 1/5.
int drawPattern(Random &random);
inline constexpr int patternCount = 5;
Pattern pattern(int caso);

} // namespace triangle
