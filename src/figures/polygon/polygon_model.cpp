/*
 * Computes a regular polygon exercise's values from a drawn side and the fixed number measured on
 * the drawing, and maps each answer box to its control name and expected measure. drawSides and
 * draw each take one rnd; fromSide then derives apothem, perimeter and area in that order.
 */
#include "polygon_model.h"

#include "core/random.h"

#include <cmath>

namespace polygon {

QString boxName(Box b) {
    static const char *const names[boxCount] = {"txtl", "txtap", "txta", "txtp"};
    return QString::fromLatin1(names[int(b)]);
}

int drawSides(Random &random) {
    // With rnd below 1 the floor gives 0..15, so the sides run from fewestSides to mostSides,
    // 5..20.
    return int(std::floor(16.0f * random.rnd())) + fewestSides;
}

Values fromSide(double fisso, int lati, int side) {
    Values v;
    v.risl = float(side);
    v.risap = fisso * double(v.risl);
    v.risp = float(lati) * v.risl;
    v.risa = v.risap * double(v.risp / 2.0f); // half a whole perimeter is exact in a float
    return v;
}

Values draw(double fisso, int lati, Random &random) {
    return fromSide(fisso, lati, int(std::floor(25.0f * random.rnd() + 5.0f)));
}

Measure expected(const Values &v, Box b) {
    switch (b) {
    case Box::Side:
        return Measure::singlePrecision(v.risl);
    case Box::Apothem:
        return Measure::doublePrecision(v.risap);
    case Box::Area:
        return Measure::doublePrecision(v.risa);
    case Box::Perimeter:
        break;
    }
    return Measure::singlePrecision(v.risp);
}

} // namespace polygon
