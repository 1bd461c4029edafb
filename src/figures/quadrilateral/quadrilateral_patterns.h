#pragma once

#include "quadrilateral_model.h"

class Random;

// mostra's choices: which boxes a pattern empties, where the focus goes and which
// unit labels stay empty.
namespace quadrilateral {

inline constexpr int casoCount = 34;

// The range of patterns a kind draws from: first .. first + count - 1.
struct CasoRange {
    int first;
    int count;
};
CasoRange casoRange(Tipo tipo);

// caso = floor(count rnd) + first, after a reseed.
int drawCaso(Random &random, Tipo tipo);

// The boxes pattern `caso` (1..34) empties, hidden ones included.
Boxes emptied(int caso);

// The boxes whose unit label mostra empties, as the kind hides them.
Boxes withoutUnit(Tipo tipo);

// What mostra does for one figure and one pattern.
struct Plan {
    Boxes shown; // after the right trapezoid's height is hidden
    Boxes given; // boxes that show their value
    Box focus;   // the first shown, empty box among AB .. A, else P
};
Plan plan(const Figure &f, int caso);

} // namespace quadrilateral
