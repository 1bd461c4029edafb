#include "quadrilateral_patterns.h"

#include "core/random.h"

#include <cmath>

namespace quad {

namespace {

// The 34 patterns: the boxes each one empties. Patterns 15 and 16 are the same, so
// the parallelogram gives BC, CD and the area twice as often as its other patterns.
constexpr BoxSet table[casoCount] = {
    boxes({AB, BC, CD, DA, A, P}), // 1  square: side
    boxes({AB, BC, CD, DA, H, A}), // 2  square: perimeter
    boxes({AB, BC, CD, DA, H}),    // 3  square: area, perimeter
    boxes({CD, DA, H, A, P}),      // 4  rectangle
    boxes({AB, BC, H, A, P}),      // 5
    boxes({AB, DA, H, A, P}),      // 6
    boxes({BC, CD, H, A, P}),      // 7
    boxes({BC, CD, DA, H, P}),     // 8
    boxes({AB, BC, CD, H, P}),     // 9
    boxes({AB, CD, DA, H, P}),     // 10
    boxes({AB, BC, DA, H, A}),     // 11
    boxes({AB, CD, DA, H, A}),     // 12
    boxes({CD, DA, A, P}),         // 13 parallelogram
    boxes({AB, BC, CD, P}),        // 14
    boxes({AB, DA, H, P}),         // 15
    boxes({AB, DA, H, P}),         // 16
    boxes({AB, BC, CD, DA}),       // 17
    boxes({BC, CD, DA, H}),        // 18
    boxes({DA, H, A, P}),          // 19 rhombus
    boxes({CD, DA, H, P}),         // 20
    boxes({BC, DA, H, P}),         // 21
    boxes({AB, DA, H, A}),         // 22
    boxes({AB, CD, DA, H}),        // 23
    boxes({AB, BC, DA, H}),        // 24
    boxes({A, P}),                 // 25 isosceles or scalene trapezoid
    boxes({AB, DA}),               // 26
    boxes({CD, P}),                // 27
    boxes({BC, A}),                // 28
    boxes({DA, H}),                // 29
    boxes({CD, A}),                // 30
    boxes({H, A, P}),              // 31 right trapezoid
    boxes({AB, BC, H}),            // 32
    boxes({CD, H, P}),             // 33
    boxes({AB, H, A}),             // 34
};

} // namespace

CasoRange casoRange(Tipo tipo) {
    switch (tipo) {
    case Quadrato:
        return {1, 3};
    case Rettangolo:
        return {4, 9};
    case Parallelogramma:
        return {13, 6};
    case Rombo:
        return {19, 6};
    case TrIsoscele:
    case TrScaleno:
        return {25, 6};
    case TrRettangolo:
        return {31, 4};
    }
    return {1, 3};
}

int drawCaso(Random &random, Tipo tipo) {
    random.reseed();
    const CasoRange r = casoRange(tipo);
    return int(std::floor(r.count * double(random.rnd()))) + r.first;
}

BoxSet emptied(int caso) {
    return caso >= 1 && caso <= casoCount ? table[caso - 1] : allBoxes;
}

BoxSet withoutUnit(Tipo tipo) {
    switch (tipo) {
    case Quadrato:
        return boxes({AB, BC, CD, DA});
    case Rettangolo:
        return boxes({H});
    case Rombo:
        return boxes({DA, H});
    case TrRettangolo:
        return boxes({H});
    default:
        return 0;
    }
}

Plan plan(const Figure &f, int caso) {
    Plan p;
    p.shown = f.tipo == TrRettangolo ? f.shown & ~boxes({H}) : f.shown;
    const BoxSet empty = emptied(caso);
    p.given = allBoxes & ~empty;
    p.focus = P;
    for (Box b : {AB, BC, CD, DA, H, A}) {
        if (contains(p.shown, b) && contains(empty, b)) {
            p.focus = b;
            break;
        }
    }
    return p;
}

} // namespace quad
