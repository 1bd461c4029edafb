#pragma once

#include "core/exercise.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QStaticText>

class QPainter;

class Surface;

// A circle (or disc) shape object on a drawing surface; geometry in twips.
class SurfaceShape : public QObject {
    Q_OBJECT
public:
    SurfaceShape(Surface *surface, const QString &name);

    void setGeometry(int left, int top, int width, int height);
    QRect geometry() const { return geometry_; }
    void setOutline(QColor color, int widthPx);
    void setFill(QColor color);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    QColor outlineColor() const { return outline_; }
    int outlineWidthPx() const { return outlineWidth_; }
    QColor fillColor() const { return fill_; }

private:
    friend class Surface;
    Surface *surface_;
    QRect geometry_;
    QColor outline_ = Qt::black;
    int outlineWidth_ = 1;
    QColor fill_; // invalid: not filled
    bool visible_ = false;
};

// The drawing surface `pct`: a background, an optional persistent backing image
// that free-hand lines are drawn into, then the shape objects, then a figure's drawing
// with its letters on top. Coordinates are twips from the inner top-left corner.
class Surface : public QFrame {
    Q_OBJECT
public:
    // Outer size in twips, border included when `sunkenBorder` is set.
    Surface(QWidget *parent, const QString &name, QColor background, bool sunkenBorder = false);

    int innerWidthTwips() const;
    int innerHeightTwips() const;
    int outerHeightTwips() const;

    SurfaceShape *addShape(const QString &name);

    // The figure on show, painted in the screen's colours: the figure blue, its guides
    // black, the letters in the surface's text colour, at the design's scale.
    void setDrawing(const FigureDrawing &drawing);
    const FigureDrawing &drawing() const { return drawing_; }

    // Draws a line into the backing image; it stays until clear() (lines 2 px wide by default).
    // Drawing a line that is already there changes nothing, as with opaque paint.
    void drawLine(QPointF from, QPointF to, QColor color, int widthPx = 2);
    // Wipes what was drawn into the backing image and the figure; shapes stay as they are.
    void clear();
    // What was drawn, at the surface's own pixel ratio.
    const QImage &backing() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class SurfaceShape;
    // The drawn lines are kept as well as their pixels, so the backing image can be
    // made again sharp at another pixel ratio or size.
    struct Stroke {
        QPointF from, to;
        QColor color;
        int widthPx;
        bool operator==(const Stroke &) const = default;
    };
    static void paintStroke(QPainter &painter, const Stroke &stroke);
    // Each letter in its own box, as a label of that size and font would show it.
    void paintLetters(QPainter &painter) const;
    void renderBacking(qreal devicePixelRatio) const;
    int designFrameWidth() const;
    QList<Stroke> strokes_;
    mutable qreal backingScale_ = 0;
    mutable QImage backing_;
    mutable bool stale_ = true;
    FigureDrawing drawing_;
    // The letters' glyphs, laid out once per letter and font instead of at every paint.
    struct LaidOut {
        QString text;
        QFont font;
        QStaticText glyphs;
    };
    mutable QList<LaidOut> laidOut_;
};

// A figure's drawing onto any painter, in design pixels from a surface's inner corner, as
// vectors and text that a printer keeps sharp at any size: a worksheet's page, a print
// preview. Paper carries no colour, so every line and letter takes `ink`; each letter grows
// by `letterScale` about the point its alignment holds (on a figure a few centimetres wide a
// pupil needs them larger than on a screen).
void paintDrawing(QPainter &painter, const FigureDrawing &drawing, QColor ink, double letterScale);
