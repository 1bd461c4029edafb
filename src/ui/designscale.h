#pragma once

#include "core/tools.h"

#include <QColor>
#include <QList>
#include <QRect>

class QFont;
class QString;
class QFrame;
class QPainter;
class QPalette;
class QWidget;

// The whole design is drawn at one scale: 1 at its own size, more when the window grows
// (a whiteboard, a 4K screen). Each widget of a screen keeps its design geometry, font and
// frame width; the scale turns them into pixels, so vectors and text are always drawn at
// the size they are shown, never stretched. At scale 1 every pixel is where the design puts it.
namespace design {

qreal scale();
// Changes the scale and lays out again every widget under each root (the roots themselves
// are placed by their owner).
void setScale(qreal scale, const QList<QWidget *> &roots);
// Lays out the descendants of `root` at the current scale.
void apply(QWidget *root);

// The design's own colours for every role, all of them set, so that no desktop palette
// (dark, high-contrast) reaches a screen: the screens look the same on every desktop.
const QPalette &palette();

// Design pixels (at scale 1) to pixels at the current scale.
int px(double designPx);
QRect scaled(const QRect &designPx);

// The pixel ratio of what a painter really paints on: a widget's painter may be
// redirected to a high-DPI window or to a 2x rendering of the widget.
qreal pixelRatio(const QPainter &painter);

// Places a widget at a rectangle in design pixels and keeps it for later scales.
void setGeometry(QWidget *widget, const QRect &designPx);
// Moves a widget, keeping its design size.
void move(QWidget *widget, const QPoint &designPx);
// The design rectangle of a widget (its geometry when it has none).
QRect geometry(const QWidget *widget);
// A font whose pixel size is given at design size.
void setFont(QWidget *widget, const QFont &designFont);

// The pupil's choice of text (core/tools.h: the face and the larger size), for the screens
// built from now on; the design's own faces by default.
void setReading(const tools::Tools &tools);
const tools::Tools &readingTools();
// A design font as shown: the pupil's face and size, at the current scale.
QFont shown(const QFont &designFont);
// The readable faces' sizes against the design's, chosen so that every text still fits its
// box (test_text_fit holds them to it), and the plain face's spacing.
constexpr double plainSize = 1.0, plainLetterSpacing = 106, plainWordSpacing = 0.25;
constexpr double dyslexicSize = 0.8, largeSize = 1.15;
// The font a widget has at design size (its font when it has none).
QFont font(const QWidget *widget);
// A frame's line width at design size.
void setLineWidth(QFrame *frame, int designWidth);

} // namespace design
