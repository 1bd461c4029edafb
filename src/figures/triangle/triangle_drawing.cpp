#include "triangle_drawing.h"

#include <cmath>

namespace triangle {

Drawing drawing(Layout layout, int width, int letterWidth) {
    Drawing f;
    f.passo = float(width) / 10.0f;
    const double p = f.passo;
    const double w = width;
    // The height of an equilateral triangle of side 8p.
    const double s = std::sqrt((8 * p) * (8 * p) - (4 * p) * (4 * p));
    const double base = 9 * p; // BC always lies on this line, B on the right

    switch (layout) {
    case Layout::Equilatero:
        f.a = {5 * p, (w - p) - s};
        f.b = {9 * p, base};
        f.c = {p, base};
        break;
    case Layout::Isoalto:
        f.a = {5 * p, (w - p) - s};
        f.b = {8 * p, base};
        f.c = {2 * p, base};
        break;
    case Layout::Isobasso:
        f.a = {5 * p, (w - p) - 4 * p};
        f.b = {9 * p, base};
        f.c = {p, base};
        break;
    case Layout::Retalto:
        f.a = {2 * p, (w - p) - s};
        f.b = {8 * p, base};
        f.c = {2 * p, base};
        break;
    case Layout::Retbasso:
        f.a = {p, (w - p) - 4 * p};
        f.b = {9 * p, base};
        f.c = {p, base};
        break;
    case Layout::Scaleno:
        f.a = {7 * p, 3 * p};
        f.b = {9 * p, base};
        f.c = {p, base};
        break;
    }

    // The letters are placed in single precision.
    const float half = float(letterWidth) / 2.0f;
    f.letters[0] = {float(f.a.x()) - half, float(f.a.y() - 400)};
    f.letters[1] = {float(f.b.x() + 50), float(base + 50)};
    f.letters[2] = {float(f.c.x() - letterWidth - 50), float(base + 50)};

    // In the right triangle the leg CA is the height.
    f.height = layout != Layout::Retalto && layout != Layout::Retbasso;
    f.heightFoot = {f.a.x(), f.b.y()};
    f.lblb = {(f.b.x() + f.c.x()) / 2, f.b.y() + 50};
    f.lblh = {f.a.x() + 50, (f.a.y() + f.b.y()) / 2};
    return f;
}

} // namespace triangle
