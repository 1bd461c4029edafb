/*
 * Weighted pattern draws: each pattern's weight grows with its recent misses.
 */
#include "practice.h"

#include "random.h"

#include <algorithm>
#include <cmath>

int patternWeight(int misses) {
    return 1 + std::clamp(misses, 0, 3);
}

int drawWeighted(Random &random, int first, int count, const QHash<int, int> &misses) {
    random.reseed();
    int total = 0;
    for (int p = first; p < first + count; ++p)
        total += patternWeight(misses.value(p));
    // Weights 1, 4, 1 with rnd 0.4 give pick 2, which first drops below zero at the middle
    // pattern.
    int pick = int(std::floor(double(total) * double(random.rnd())));
    for (int p = first; p < first + count; ++p) {
        pick -= patternWeight(misses.value(p));
        if (pick < 0) return p;
    }
    return first + count - 1;
}
