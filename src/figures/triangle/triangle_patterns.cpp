#include "triangle_patterns.h"

#include "core/random.h"

#include <cmath>

namespace triangle {

int drawPattern(Random &random) {
    random.reseed();
    return int(std::floor(5.0f * random.rnd() + 1.0f));
}

Pattern pattern(int caso) {
    // BC is given in every pattern and exactly two boxes are left blank.
    using enum Box;
    switch (caso) {
    case 1:
        return {{AB, BC, Height, Perimeter}, CA};
    case 2:
        return {{BC, CA, Height, Perimeter}, AB};
    case 3:
        return {{BC, CA, Area, Perimeter}, AB};
    case 4:
        return {{AB, BC, CA, Area}, Height};
    default:
        return {{AB, BC, CA, Height}, Area};
    }
}

} // namespace triangle
