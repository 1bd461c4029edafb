#pragma once

#include "core/exercise.h"
#include "core/figuremodel.h"
#include "quadrilateral_model.h"

#include <QStringList>
#include <array>

class Random;
struct Practice;

namespace quadrilateral {

// The screen of these exercises, by name: it opens the screen, and the history keeps the
// screen's checks under it, so it never changes.
inline constexpr char screenName[] = "frmquadrilateri";

// The kind's name as written in the program, translated in the screen's context.
const char *kindSource(Tipo tipo);

// A quadrilateral exercise as the screen's main button builds it, on a surface `width`
// twips wide: the kind and its figure, the pattern and the unit. Its kindNumber is the Tipo;
// the boxes a kind does not use are not shown and expect 0. `figure`, if given, receives the
// figure the exercise was made from.
Exercise build(Random &random, int width, Figure *figure = nullptr);

// The kinds a quadrilateral exercise can be, as written.
QList<const char *> kindSources();

// The same for practice of one kind: only that kind, its patterns weighted by the pupil's
// misses; any other kind (or none) gives build()'s exercise.
Exercise buildPractice(Random &random, int width, const Practice &practice,
                       Figure *figure = nullptr);

// The captions of the seven boxes for a kind, in the language on show: the screen labels its
// boxes with them.
std::array<QString, boxCount> captions(Tipo tipo);
// The same for an exercise, in Box order: the rows of a worksheet.
QStringList captions(const Exercise &exercise);

// The figure as the table, the exercise screen and the worksheet reach it.
extern const FigureModel model;

} // namespace quadrilateral
