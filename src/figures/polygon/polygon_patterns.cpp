/*
 * Draws a pattern number after reseeding and maps it to the boxes an exercise gives and the blank
 * box that takes the focus.
 */
#include "polygon_patterns.h"

#include "core/random.h"

#include <cmath>

namespace polygon {

int drawPattern(Random &random) {
    random.reseed();
    return int(std::floor(7.0f * random.rnd() + 1.0f));
}

Pattern pattern(int p) {
    using enum Box;
    switch (p) {
    case 1:
        return {{Side}, Apothem};
    case 2:
        return {{Apothem}, Side};
    case 3:
        return {{Perimeter}, Side};
    case 4:
        return {{Area, Perimeter}, Side};
    case 5:
        return {{Apothem, Area}, Side};
    case 6:
        return {{Side, Area}, Apothem};
    // Pattern 7 and any number outside 1..6 give apothem and perimeter, with the side blank.
    default:
        return {{Apothem, Perimeter}, Side};
    }
}

} // namespace polygon
