#pragma once

#include "core/numbers.h"

#include <QString>

class Random;

// The regular polygon's values and their draws.
namespace polygon {

// The answer boxes, in their on-screen order.
enum class Box { Side, Apothem, Area, Perimeter };
inline constexpr int boxCount = 4;
// The object name of a box's control ("txtl"): the history and the steps know the box by it.
QString boxName(Box b);

inline constexpr int fewestSides = 5;
inline constexpr int mostSides = 20;

// visualizza's draw of the number of sides: floor(16 rnd) + 5.
int drawSides(Random &random);

// One exercise's values, from the fixed number measured on the drawing.
struct Values {
    float risl = 0;   // side, a whole number 5..29
    double risap = 0; // apothem
    float risp = 0;   // perimeter
    double risa = 0;  // area
};
Values fromSide(double fisso, int lati, int side);
// crea's draw of the side: floor(25 rnd + 5).
Values draw(double fisso, int lati, Random &random);

// The expected value of a box: side and perimeter in single precision, apothem and area
// in double.
Measure expected(const Values &v, Box b);

} // namespace polygon
