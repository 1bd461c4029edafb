#include "circle_model.h"

#include "core/random.h"
#include "core/twips.h"

#include <cmath>

namespace circle {

Values fromRadius(int radius) {
    Values v;
    v.risr = float(radius);
    v.risd = 2.0f * v.risr;
    v.risa = 3.14 * double(v.risr * v.risr); // the square is a whole number, exact in a float
    v.risc = 3.14 * double(v.risd);
    return v;
}

Values draw(Random &random) {
    random.reseed();
    return fromRadius(int(std::floor(35.0f * random.rnd())) + 10);
}

int drawPattern(Random &random) {
    random.reseed();
    return int(std::floor(6.0f * random.rnd() + 1.0f));
}

Pattern pattern(int p) {
    switch (p) {
    case 1:
        return {{"txtr"}, "txtd"};
    case 2:
        return {{"txtd"}, "txtr"};
    case 3:
        return {{"txtc"}, "txtr"};
    case 4:
        return {{"txta", "txtc"}, "txtr"};
    case 5:
        return {{"txtd", "txta"}, "txtr"};
    default:
        return {{"txtr", "txta"}, "txtd"};
    }
}

Picture picture(int width, int labelWidth, int labelHeight) {
    Picture pic;
    pic.passo = int(std::nearbyint(width / 10.0)); // a half goes to the even number
    const int passo = pic.passo;
    pic.cerchio = QRect(passo, passo, 8 * passo, 8 * passo);
    pic.lind = QLine(passo, 5 * passo, 9 * passo, 5 * passo);
    pic.linrFrom = QPointF(5 * passo, 5 * passo);
    pic.linrTo = QPointF(5 * passo + 4 * passo * std::cos(3.14 / 4),
                         5 * passo + 4 * passo * std::sin(3.14 / 4));
    // "d" stands over the right half, placed from the radius' ends as the surface holds them.
    const double heldX1 = twips::whole(pic.linrFrom.x());
    const double heldX2 = twips::whole(pic.linrTo.x());
    pic.lbld = QPointF((heldX1 + heldX2) / 2, 5.0 * passo - labelHeight - 50);
    pic.lblr = QPointF(6.5 * passo - labelWidth, 6.5 * passo);
    return pic;
}

} // namespace circle
