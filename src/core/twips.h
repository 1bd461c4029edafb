#pragma once

#include <cmath>

namespace twips {

// A drawing surface holds line end points in whole twips: a fractional
// coordinate is rounded when it is set, a half going to the even number.
// Model code that measures a drawing rounds through this same function.
inline int whole(double v) {
    return int(std::nearbyint(v));
}

} // namespace twips
