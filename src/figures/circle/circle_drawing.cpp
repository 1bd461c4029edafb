#include "circle_drawing.h"

#include "core/twips.h"

#include <cmath>

namespace circle {

Drawing drawing(int width, int labelWidth, int labelHeight) {
    Drawing d;
    d.passo = int(std::nearbyint(width / 10.0)); // a half goes to the even number
    const int passo = d.passo;
    d.cerchio = QRect(passo, passo, 8 * passo, 8 * passo);
    d.lind = QLine(passo, 5 * passo, 9 * passo, 5 * passo);
    d.linrFrom = QPointF(5 * passo, 5 * passo);
    d.linrTo = QPointF(5 * passo + 4 * passo * std::cos(3.14 / 4),
                       5 * passo + 4 * passo * std::sin(3.14 / 4));
    // "d" stands over the right half, placed from the radius' ends as the surface holds them.
    const double heldX1 = twips::whole(d.linrFrom.x());
    const double heldX2 = twips::whole(d.linrTo.x());
    d.lbld = QPointF((heldX1 + heldX2) / 2, 5.0 * passo - labelHeight - 50);
    d.lblr = QPointF(6.5 * passo - labelWidth, 6.5 * passo);
    return d;
}

} // namespace circle
