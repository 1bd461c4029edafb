#pragma once

#include "core/exercise.h"
#include "triangle_model.h"

class Random;
struct Practice;

namespace triangle {

// The kind's name as written in the program, translated in the screen's context.
const char *kindSource(Kind kind);

// A triangle exercise as the screen's main button builds it, on a surface `width` twips
// wide: the kind and its measures, the figure, the pattern and the unit. Its kindNumber
// is the Kind.
Exercise build(Random &random, int width);

// The kinds a triangle exercise can be, as written.
QList<const char *> kindSources();

// The same for practice of one kind: only that kind, its patterns weighted by the pupil's
// misses; any other kind (or none) gives build()'s exercise.
Exercise buildPractice(Random &random, int width, const Practice &practice);

} // namespace triangle
