#pragma once

#include "core/exercise.h"

class Random;
struct Practice;

namespace circle {

// A circle exercise as the screen's main button builds it, on a surface `width` twips wide.
Exercise build(Random &random, int width);

// Its one kind, as written.
QList<const char *> kindSources();

// The same for practice: the circle has one kind, so only its patterns are weighted by the
// pupil's misses; any other kind (or none) gives build()'s exercise.
Exercise buildPractice(Random &random, int width, const Practice &practice);

} // namespace circle
