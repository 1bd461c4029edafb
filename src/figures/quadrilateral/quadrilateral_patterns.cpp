/*
 * Maps each quadrilateral kind to its slice of the 34 patterns, draws a pattern inside that slice
 * and turns a figure and a pattern into a Plan for mostra. drawCaso asks casoRange for the slice
 * and picks a number in it. emptied looks that number up in the table, and plan compares the
 * emptied boxes with the figure's shown boxes to get the given boxes and the focus. withoutUnit
 * stands apart and names, for each kind, the boxes whose unit label stays empty.
 */
#include "quadrilateral_patterns.h"

#include "core/random.h"

#include <cmath>

namespace quadrilateral {

namespace {

// The 34 patterns: the boxes each one empties. Patterns 15 and 16 are the same, so
// the parallelogram gives BC, CD and the area twice as often as its other patterns.
constexpr Boxes table[casoCount] = {
    Boxes({AB, BC, CD, DA, A, P}), // 1  square: side
    Boxes({AB, BC, CD, DA, H, A}), // 2  square: perimeter
    Boxes({AB, BC, CD, DA, H}),    // 3  square: area, perimeter
    Boxes({CD, DA, H, A, P}),      // 4  rectangle
    Boxes({AB, BC, H, A, P}),      // 5
    Boxes({AB, DA, H, A, P}),      // 6
    Boxes({BC, CD, H, A, P}),      // 7
    Boxes({BC, CD, DA, H, P}),     // 8
    Boxes({AB, BC, CD, H, P}),     // 9
    Boxes({AB, CD, DA, H, P}),     // 10
    Boxes({AB, BC, DA, H, A}),     // 11
    Boxes({AB, CD, DA, H, A}),     // 12
    Boxes({CD, DA, A, P}),         // 13 parallelogram
    Boxes({AB, BC, CD, P}),        // 14
    Boxes({AB, DA, H, P}),         // 15
    Boxes({AB, DA, H, P}),         // 16
    Boxes({AB, BC, CD, DA}),       // 17
    Boxes({BC, CD, DA, H}),        // 18
    Boxes({DA, H, A, P}),          // 19 rhombus
    Boxes({CD, DA, H, P}),         // 20
    Boxes({BC, DA, H, P}),         // 21
    Boxes({AB, DA, H, A}),         // 22
    Boxes({AB, CD, DA, H}),        // 23
    Boxes({AB, BC, DA, H}),        // 24
    Boxes({A, P}),                 // 25 isosceles or scalene trapezoid
    Boxes({AB, DA}),               // 26
    Boxes({CD, P}),                // 27
    Boxes({BC, A}),                // 28
    Boxes({DA, H}),                // 29
    Boxes({CD, A}),                // 30
    Boxes({H, A, P}),              // 31 right trapezoid
    Boxes({AB, BC, H}),            // 32
    Boxes({CD, H, P}),             // 33
    Boxes({AB, H, A}),             // 34
};

} // namespace

// Each slice is first .. first + count - 1. For example, Rettangolo gives 4 .. 12, and both
// trapezoid kinds share 25 .. 30.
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
    // This line is reached only for a value outside the enum, and it falls back to the square's
    // slice.
    return {1, 3};
}

int drawCaso(Random &random, Tipo tipo) {
    random.reseed();
    const CasoRange r = casoRange(tipo);
    // With the parallelogram's slice (first 13, count 6), an rnd of 0.5 gives floor(3.0) + 13 =
    // 16.
    return int(std::floor(r.count * double(random.rnd()))) + r.first;
}

Boxes emptied(int caso) {
    // Any number outside 1 .. 34, 0 included, empties every box.
    return caso >= 1 && caso <= casoCount ? table[caso - 1] : allBoxes;
}

Boxes withoutUnit(Tipo tipo) {
    switch (tipo) {
    case Quadrato:
        return Boxes({AB, BC, CD, DA});
    case Rettangolo:
        return Boxes({H});
    case Rombo:
        return Boxes({DA, H});
    case TrRettangolo:
        return Boxes({H});
    default:
        return {};
    }
}

Plan plan(const Figure &f, int caso) {
    Plan p;
    // The right trapezoid's height is dropped from the shown set, so it can never take the focus.
    p.shown = f.tipo == TrRettangolo ? f.shown - Boxes({H}) : f.shown;
    const Boxes empty = emptied(caso);
    // given is every box the pattern leaves filled, shown or not.
    p.given = allBoxes - empty;
    p.focus = P;
    // The focus goes to the first box in screen order that is both shown and emptied. For example,
    // pattern 31 empties H, A and P; on the right trapezoid H is hidden, so the focus lands on A.
    // If no box in the loop qualifies, the focus stays on P.
    for (Box b : {AB, BC, CD, DA, H, A}) {
        if (p.shown.contains(b) && empty.contains(b)) {
            p.focus = b;
            break;
        }
    }
    return p;
}

} // namespace quadrilateral
