#pragma once

#include "core/exercise.h"
#include "core/figuremodel.h"
#include "triangle_model.h"

#include <QStringList>

class Random;
struct Practice;

namespace triangle {

// The screen of these exercises, by name: it opens the screen, and the history keeps the
// screen's checks under it, so it never changes.
inline constexpr char screenName[] = "frmtriangoli";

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

// A box's caption as written ("Altezza:"), translated in the screen's context: the screen
// labels the box with it.
const char *captionSource(Box box);

// The captions of an exercise's boxes in the language on show, in Box order: the rows of a
// worksheet.
QStringList captions(const Exercise &exercise);

// The figure as the table, the exercise screen and the worksheet reach it.
extern const FigureModel model;

} // namespace triangle
