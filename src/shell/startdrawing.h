#pragma once

#include <QList>
#include <QPointF>

// The cascade of ten regular polygons on the start screen, from a triangle to a
// dodecagon. Pure geometry: the screen draws the lines, tests read the numbers.
namespace startdrawing {

struct Rgb {
    int red, green, blue;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

struct Polygon {
    int sides;
    QPointF centre;        // twips, from the surface's inner top-left corner
    QList<QPointF> points; // points 1..n of the table, stored from index 0
    Rgb colour;
};

// The ten polygons (k = 0..9) for a surface whose outer height is given in twips.
// Only the height matters: a taller surface gives larger polygons and larger steps.
QList<Polygon> polygons(int outerHeightTwips);

} // namespace startdrawing
