/*
 * Draws a circle pattern number and maps it to the boxes given and the blank box that takes the
 * focus.
 */
#include "circle_patterns.h"

#include "core/random.h"

#include <cmath>

namespace circle {

int drawPattern(Random &random) {
    random.reseed();
    // Below 1, rnd gives 1..6.
    return int(std::floor(6.0f * random.rnd() + 1.0f));
}

Pattern pattern(int p) {
    using enum Box;
    switch (p) {
    case 1:
        return {{Radius}, Diameter};
    case 2:
        return {{Diameter}, Radius};
    case 3:
        return {{Circumference}, Radius};
    case 4:
        return {{Area, Circumference}, Radius};
    case 5:
        return {{Diameter, Area}, Radius};
    // Any other number falls here and acts as pattern 6.
    default:
        return {{Radius, Area}, Diameter};
    }
}

} // namespace circle
