#pragma once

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
// The font a widget has at design size (its font when it has none).
QFont font(const QWidget *widget);
// A frame's line width at design size.
void setLineWidth(QFrame *frame, int designWidth);

} // namespace design
