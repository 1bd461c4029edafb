/*
 * Computes a circle's four values from a whole radius with pi as 3.14, and hands each box its
 * expected Measure at the precision that box uses.
 */
#include "circle_model.h"

#include "core/random.h"

#include <cmath>

namespace circle {

QString boxName(Box b) {
    static const char *const names[boxCount] = {"txtr", "txtd", "txta", "txtc"};
    return QString::fromLatin1(names[int(b)]);
}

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
    // A draw of rnd = 0.5 gives floor(17.5) + 10 = 27, so the diameter is 54, the area 3.14 x 729
    // = 2289.06 and the circumference 3.14 x 54 = 169.56.
    return fromRadius(int(std::floor(35.0f * random.rnd())) + 10);
}

Measure expected(const Values &v, Box b) {
    switch (b) {
    case Box::Radius:
        return Measure::singlePrecision(v.risr);
    case Box::Diameter:
        return Measure::singlePrecision(v.risd);
    case Box::Area:
        return Measure::doublePrecision(v.risa);
    case Box::Circumference:
        break;
    }
    // Circumference leaves the switch, so every path returns a value.
    return Measure::doublePrecision(v.risc);
}

} // namespace circle
