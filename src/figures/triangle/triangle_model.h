#pragma once

#include "core/numbers.h"

#include <QString>

class Random;

// The triangle's values and their draws.
namespace triangle {

// The answer boxes, in their on-screen order.
enum class Box { AB, BC, CA, Height, Area, Perimeter };
inline constexpr int boxCount = 6;
// The object name of a box's control ("txtbc"): the history and the steps know the box by it.
QString boxName(Box b);

// The four kinds, numbered as visualizza draws them.
enum class Kind { Equilatero = 1, Isoscele = 2, Rettangolo = 3, Scaleno = 4 };

// The six fixed figures: one per kind, a tall and a flat one for the isosceles and the right.
enum class Layout { Equilatero, Isoalto, Isobasso, Retalto, Retbasso, Scaleno };

// One exercise. Every measure is held in double precision as the nearest double to its
// decimal value, from its generation on, so the area and the perimeter are exactly what
// follows from the measures as shown. The precision of each expected value (which decides
// how it is written and compared) is that of the kind's own computation.
struct Triangle {
    Kind kind = Kind::Equilatero;
    double ab = 0, bc = 0, ca = 0; // the sides; BC is the base
    double h = 0;                  // the height on BC
    double area = 0;
    double perimeter = 0;
    int decimali = 0; // decimals of the height (0 or 1)

    Measure risab() const;
    Measure risbc() const;
    Measure risca() const;
    Measure rish() const;
    Measure risa() const { return Measure::doublePrecision(area); }
    Measure risp() const;
};

// floor(4 rnd + 1): each kind with chance 1/4.
Kind drawKind(Random &random);

// The kind procedures: the sides and the height, drawn in the order the screen has always
// drawn them. rettangolo and scaleno reseed on entry; equilatero and isoscele do not.
Triangle equilatero(Random &random);
Triangle isoscele(Random &random);
Triangle rettangolo(Random &random);
Triangle scaleno(Random &random);

// The expected value of a box: risab() for AB, and so on.
Measure expected(const Triangle &t, Box b);

// area = round(BC h / 2, 4), perimeter = round(AB + BC + CA, 2).
void finish(Triangle &t);

// A whole exercise as visualizza builds it: the kind, its procedure, area and perimeter.
Triangle generate(Random &random);

// The figure of a kind: tall or flat by the measures, equal values taking the flat one.
Layout layoutOf(const Triangle &t);

// The three-way strict triangle inequality, each sum added in the order written.
bool inequalityHolds(double ab, double bc, double ca);

} // namespace triangle
