#pragma once

#include "quadrilateral_model.h"

#include <QLineF>
#include <QSizeF>

// Where a figure stands on the drawing surface, in twips from its top left corner.
namespace quadrilateral {

struct Drawing {
    std::array<QPointF, 4> vertex;           // A, B, C, D
    std::array<QPointF, 4> vertexLetter;     // top-left corners of "A", "B", "C", "D"
    QLineF linh;                             // the height, or the rhombus' major diagonal AC
    QLineF lind;                             // the rhombus' minor diagonal DB
    std::array<QPointF, markerCount> marker; // top-left corners of the marker letters
};

// `passo` is the grid step (a tenth of the surface's width); `letter` the size of every
// letter label. Vertex letters stand off the corners; the rhombus sets its own around
// its points.
Drawing drawing(const Figure &f, double passo, QSizeF letter);

} // namespace quadrilateral
