#pragma once

#include "core/exercise.h"
#include "triangle_model.h"

class Random;

namespace triangle {

// The kind's name as written in the program, translated in the screen's context.
const char *kindSource(Kind kind);

// A triangle exercise as the screen's main button builds it, on a surface `width` twips
// wide: the kind and its measures, the figure, the pattern and the unit. Its kindNumber
// is the Kind.
Exercise build(Random &random, int width);

} // namespace triangle
