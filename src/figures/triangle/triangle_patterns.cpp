#include "triangle_patterns.h"

#include "core/random.h"

#include <cmath>

namespace triangles {

int drawPattern(Random &random) {
    random.reseed();
    return int(std::floor(5.0f * random.rnd() + 1.0f));
}

Pattern pattern(int caso) {
    // BC is given in every pattern and exactly two boxes are left blank.
    switch (caso) {
    case 1:
        return {{"txtab", "txtbc", "txth", "txtp"}, "txtca"};
    case 2:
        return {{"txtbc", "txtca", "txth", "txtp"}, "txtab"};
    case 3:
        return {{"txtbc", "txtca", "txta", "txtp"}, "txtab"};
    case 4:
        return {{"txtab", "txtbc", "txtca", "txta"}, "txth"};
    default:
        return {{"txtab", "txtbc", "txtca", "txth"}, "txta"};
    }
}

} // namespace triangles
