#pragma once

#include "core/exercise.h"
#include "core/figuremodel.h"
#include "polygon_model.h"

#include <QStringList>

class Random;
struct Practice;

namespace polygon {

// The screen of these exercises, by name: it opens the screen, and the history keeps the
// screen's checks under it, so it never changes.
inline constexpr char screenName[] = "frmpoligoni";

// The polygon's name as written in the program ("Esagono"), translated in the screen's
// context; nullptr outside 5..20 sides.
const char *kindSource(int lati);

// The letter of vertex i (from 1): "A" to "Z", then four symbols that no polygon reaches.
QString vertexLetter(int i);

// A polygon exercise as the screen's main button builds it, on a surface `width` twips
// wide: the number of sides, the drawing, the fixed number measured on it, the side,
// the pattern and the unit. The extras are the number of sides and the fixed number.
Exercise build(Random &random, int width);

// The kinds a polygon exercise can be, as written: one per number of sides.
QList<const char *> kindSources();

// The same for practice of one kind: only that number of sides, its patterns weighted by the
// pupil's misses; any other kind (or none) gives build()'s exercise.
Exercise buildPractice(Random &random, int width, const Practice &practice);

// The fixed number of an exercise that build() made; its sides are its kindNumber.
double fixedOf(const Exercise &e);

// A box's caption as written ("Apotema:"), translated in the screen's context: the screen
// labels the box with it.
const char *captionSource(Box box);

// The captions of an exercise's boxes in the language on show, in Box order: the rows of a
// worksheet.
QStringList captions(const Exercise &exercise);

// The figure as the table, the exercise screen and the worksheet reach it.
extern const FigureModel model;

} // namespace polygon
