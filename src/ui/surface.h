#pragma once

#include "core/exercise.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPoint>

class QPainter;

class Surface;

// A line object on a drawing surface. Its end points are held in whole twips:
// a fractional coordinate is rounded when it is set and reads back so.
class SurfaceLine : public QObject {
    Q_OBJECT
public:
    SurfaceLine(Surface *surface, const QString &name, QColor color, int widthPx,
                Qt::PenStyle style);

    void setPoints(double x1, double y1, double x2, double y2);
    QPoint p1() const { return p1_; }
    QPoint p2() const { return p2_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    QColor color() const { return color_; }
    // A worksheet prints the figure in black ink.
    void setColor(QColor color);
    int widthPx() const { return width_; }
    Qt::PenStyle style() const { return style_; }

private:
    Surface *surface_;
    QPoint p1_, p2_;
    QColor color_;
    int width_;
    Qt::PenStyle style_;
    bool visible_ = false;
};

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
// that free-hand lines are drawn into, then the shape and line objects, then the
// labels placed on it. Coordinates are twips from the inner top-left corner.
class Surface : public QFrame {
    Q_OBJECT
public:
    // Outer size in twips, border included when `sunkenBorder` is set.
    Surface(QWidget *parent, const QString &name, QColor background, bool sunkenBorder = false);

    int innerWidthTwips() const;
    int innerHeightTwips() const;
    int outerHeightTwips() const;

    SurfaceLine *addLine(const QString &name, QColor color, int widthPx, Qt::PenStyle style);
    SurfaceShape *addShape(const QString &name);
    // A label of the given size in twips, hidden until placed and shown.
    QLabel *addLabel(const QString &name, const QString &text, int widthTwips, int heightTwips,
                     const QFont &font, Qt::Alignment alignment = Qt::AlignCenter);
    // Places a label's top-left corner at (left, top) twips inside the surface.
    void placeLabel(QLabel *label, double left, double top);
    QPointF labelPosTwips(const QLabel *label) const;

    // Draws a line into the backing image; it stays until clear() (lines 2 px wide by default).
    // Drawing a line that is already there changes nothing, as with opaque paint.
    void drawLine(QPointF from, QPointF to, QColor color, int widthPx = 2);
    // Wipes what was drawn into the backing image; objects and labels stay as they are.
    void clear();

    // While a redraw runs, labels hidden and shown again are left as they were: showing a
    // widget asks the display where the pointer is (a round trip on X11), and a redraw
    // hides every label first. Hides still wanted at the end take effect then.
    void beginRedraw();
    void endRedraw();
    bool isRedrawing() const { return redrawing_; }
    // What was drawn, at the surface's own pixel ratio.
    const QImage &backing() const;

    // The figure alone, drawn lines, shapes, line objects and the letters on show, in the
    // surface's design pixels from its inner corner, onto any painter: a worksheet's page,
    // a print preview. As vectors and text, which a printer keeps sharp at any size.
    void paintFigure(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class SurfaceLine;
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
    // Shapes and line objects, from the inner top-left corner, at the given design scale.
    void paintObjects(QPainter &painter, qreal scale) const;
    void renderBacking(qreal devicePixelRatio) const;
    int designFrameWidth() const;
    QList<Stroke> strokes_;
    mutable qreal backingScale_ = 0;
    mutable QImage backing_;
    mutable bool stale_ = true;
    bool redrawing_ = false;
};

// A figure's drawing onto any painter, in design pixels from a surface's inner corner, as
// vectors and text that a printer keeps sharp at any size: a worksheet's page, a print
// preview. Paper carries no colour, so every line and letter takes `ink`; each letter grows
// by `letterScale` about the point its alignment holds (on a figure a few centimetres wide a
// pupil needs them larger than on a screen).
void paintDrawing(QPainter &painter, const FigureDrawing &drawing, QColor ink, double letterScale);
