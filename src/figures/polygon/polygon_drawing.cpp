#include "polygon_drawing.h"

#include "core/numbers.h"
#include "core/twips.h"

#include <cmath>

namespace polygon {

Drawing drawing(int lati, int width, int apothemLetterWidth) {
    Drawing d;
    d.lati = lati;
    d.raggio = float(width - 1000) / 2.0f;
    const double raggio = d.raggio;
    // The design's own value of two pi: the measured fixed numbers depend on it.
    const double angolo = 6.28318 / lati;

    for (int i = 1; i <= lati; ++i) {
        const double x = 500 + (raggio + raggio * std::sin(i * angolo));
        const double y = 500 + (raggio - raggio * std::cos(i * angolo));
        d.vertici.append(QPointF(x, y));
    }
    const auto vertex = [&d](int i) { return d.vertici.at(i - 1); };
    // ln(i) joins vertex i to vertex i + 1, and ln(lati) closes the outline at vertex 1.
    for (int i = 1; i < lati; ++i)
        d.sides.append(QLineF(vertex(i), vertex(i + 1)));
    d.sides.append(QLineF(vertex(lati), vertex(1)));

    // Each letter stands 300 twips further out than its vertex, its corner 100 up and left.
    for (int i = 1; i <= lati; ++i) {
        const float left = float(400 + (raggio + (raggio + 300) * std::sin(i * angolo)));
        const float top = float(400 + (raggio - (raggio + 300) * std::cos(i * angolo)));
        d.letters.append(QPointF(left, top));
    }

    const double centre = width / 2.0;
    // Odd polygons stand on a side, even ones on a vertex: the apothem goes to the
    // bottom side, or to the side right of the bottom vertex.
    const int k = lati % 2 == 0 ? lati / 2 - 1 : lati / 2;
    const QPointF middle = (vertex(k) + vertex(k + 1)) / 2.0;
    d.apothem = QLineF(QPointF(centre, centre), middle);
    d.apothemLetter =
        QPointF((centre + middle.x()) / 2 - apothemLetterWidth - 50, (centre + middle.y()) / 2);
    return d;
}

QLine heldLine(const QLineF &line) {
    return QLine(twips::whole(line.x1()), twips::whole(line.y1()), twips::whole(line.x2()),
                 twips::whole(line.y2()));
}

double measureFixed(QPoint sideFrom, QPoint sideTo, QPoint apoFrom, QPoint apoTo) {
    const auto length = [](QPoint a, QPoint b) {
        const double dx = a.x() - b.x();
        const double dy = a.y() - b.y();
        return std::sqrt(dx * dx + dy * dy);
    };
    const double s = std::nearbyint(length(sideFrom, sideTo));
    const double a = length(apoFrom, apoTo);
    return roundHalfEven(a / s, 3);
}

double fixedNumber(int lati, int width) {
    const Drawing d = drawing(lati, width, 0);
    const QLine side = heldLine(d.sides.first());
    const QLine apo = heldLine(d.apothem);
    return measureFixed(side.p1(), side.p2(), apo.p1(), apo.p2());
}

} // namespace polygon
