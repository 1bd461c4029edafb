#pragma once

#include "triangle_model.h"

#include <QPointF>

// Where the triangle, its height and its letters stand on the drawing surface.
namespace triangle {

// One fixed figure on the drawing surface, in twips from its top-left corner.
struct Drawing {
    float passo = 0;     // the grid step: a tenth of the surface's width
    QPointF a, b, c;     // the vertices (xa, ya) ... (xc, yc)
    QPointF letters[3];  // top-left corners of "A", "B", "C"
    bool height = false; // the dashed height from A down to the base; not on the right triangle
    QPointF heightFoot;  // (xa, yb)
    QPointF lblb;        // top-left of "b", under the middle of the base
    QPointF lblh;        // top-left of "h", beside the height at half its length
};

// The figure of a layout on a surface `width` twips wide; the letters are `letterWidth`
// wide. The figure never follows the measures: only the layout chooses it.
Drawing drawing(Layout layout, int width, int letterWidth);

} // namespace triangle
