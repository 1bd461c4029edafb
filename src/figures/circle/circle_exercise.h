#pragma once

#include "circle_model.h"
#include "core/exercise.h"
#include "core/figuremodel.h"

#include <QStringList>

class Random;
struct Practice;

namespace circle {

// The screen of these exercises, by name: it opens the screen, and the history keeps the
// screen's checks under it, so it never changes.
inline constexpr char screenName[] = "frmcerchio";

// A circle exercise as the screen's main button builds it, on a surface `width` twips wide.
Exercise build(Random &random, int width);

// Its one kind, as written.
QList<const char *> kindSources();

// The same for practice: the circle has one kind, so only its patterns are weighted by the
// pupil's misses; any other kind (or none) gives build()'s exercise.
Exercise buildPractice(Random &random, int width, const Practice &practice);

// A box's caption as written ("Raggio:"), translated in the screen's context: the screen
// labels the box with it.
const char *captionSource(Box box);

// The captions of an exercise's boxes in the language on show, in Box order: the rows of a
// worksheet.
QStringList captions(const Exercise &exercise);

// The figure as the table, the exercise screen and the worksheet reach it.
extern const FigureModel model;

} // namespace circle
