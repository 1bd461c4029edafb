#include "quadrilateral_drawing.h"

namespace quadrilateral {

Drawing drawing(const Figure &f, double passo, QSizeF letter) {
    Drawing d;
    for (int i = 0; i < 4; ++i)
        d.vertex[i] = f.grid[i] * passo;
    const auto [xa, ya] = std::pair(d.vertex[0].x(), d.vertex[0].y());
    const auto [xb, yb] = std::pair(d.vertex[1].x(), d.vertex[1].y());
    const auto [xc, yc] = std::pair(d.vertex[2].x(), d.vertex[2].y());
    const auto [xd, yd] = std::pair(d.vertex[3].x(), d.vertex[3].y());
    const double w = letter.width();
    const double h = letter.height();

    if (f.tipo == Rombo) {
        // Around the points: above A, right of B, below C, left of D.
        d.vertexLetter = {QPointF(xa - w / 2, ya - 3 * h / 2), QPointF(xb + w / 2, yb - h / 2),
                          QPointF(xc - w / 2, yc + h / 2), QPointF(xd - 3 * w / 2, yd - h / 2)};
        d.linh = QLineF(xa, ya, xc, yc);
        d.lind = QLineF(xd, yd, xb, yb);
        d.marker[DiagMag] = QPointF(xa + 50, (ya + yd) / 2);
        d.marker[DiagMin] = QPointF((xd + xa) / 2, yd + 50);
        return d;
    }

    // Off the corners, 50 twips clear of them.
    d.vertexLetter = {QPointF(xa - w - 50, ya - h - 50), QPointF(xb + 50, yb - h - 50),
                      QPointF(xc + 50, yc + 50), QPointF(xd - w - 50, yd + 50)};
    d.linh = QLineF(xa, ya, xa, yd); // straight down from A to the base
    d.marker[Alt] = QPointF(xa + 50, (ya + yd) / 2);
    switch (f.tipo) {
    case Rettangolo:
        d.marker[Base] = QPointF((xc + xd) / 2, yc + 50);
        break;
    case Parallelogramma:
        d.marker[Base] = QPointF((xc + xd) / 2, yd + 50);
        break;
    case TrIsoscele:
    case TrScaleno:
    case TrRettangolo:
        // "b" above AB and "B" under CD share the left edge at AB's midpoint.
        d.marker[Base] = QPointF((xa + xb) / 2, ya - h - 50);
        d.marker[BaseMag] = QPointF((xa + xb) / 2, yd + 50);
        break;
    default:
        break;
    }
    return d;
}

} // namespace quadrilateral
