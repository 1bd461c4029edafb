#include "startdrawing.h"

#include <algorithm>
#include <cmath>

namespace startdrawing {

QList<Polygon> polygons(int outerHeightTwips) {
    // The unit and the angle step are single precision, the points double.
    const float h = float(outerHeightTwips) / 15.0f;
    const double radius = 3.7 * h;
    QList<Polygon> result;
    for (int k = 0; k <= 9; ++k) {
        Polygon polygon;
        polygon.sides = k + 3;
        const float step = float(6.28318 / polygon.sides);
        const double shiftX = 3.5 * h * k, shiftY = k * (4.0 * h / 3.0);
        polygon.centre = QPointF(radius + shiftX, radius + shiftY);
        // Point n sits at the top of the circle; the points run clockwise.
        for (int i = 1; i <= polygon.sides; ++i) {
            const double angle = double(step) * i;
            polygon.points.append(QPointF(radius * std::sin(angle) + radius + shiftX,
                                          radius - radius * std::cos(angle) + shiftY));
        }
        // Blue fades to orange; red would pass 255 from the seventh polygon on.
        polygon.colour =
            Rgb{std::min(50 * k, 255), std::min(20 * k, 255), std::min(255 - 28 * k, 255)};
        result.append(polygon);
    }
    return result;
}

} // namespace startdrawing
