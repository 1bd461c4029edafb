#pragma once

#include <QLine>
#include <QPointF>
#include <QRect>

// Where the circle and its letters stand on the drawing surface, in twips.
namespace circle {

// The fixed drawing inside a surface `width` twips wide.
struct Drawing {
    int passo = 0;
    QRect cerchio;
    QLine lind;       // the diameter
    QPointF linrFrom; // the radius, before the surface rounds it
    QPointF linrTo;
    QPointF lbld; // top-left of the letter "d"
    QPointF lblr; // top-left of the letter "r"
};
// labelWidth and labelHeight are the letters' size (375 x 255). "d" is placed from the
// radius' end points as the surface holds them, in whole twips.
Drawing drawing(int width, int labelWidth, int labelHeight);

} // namespace circle
