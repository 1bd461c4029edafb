#pragma once

#include "core/numbers.h"

#include <QString>

class Random;

// The circle's values and their draw; pi is 3.14 throughout, as the pupils learn it.
namespace circle {

// The answer boxes, in their on-screen order.
enum class Box { Radius, Diameter, Area, Circumference };
inline constexpr int boxCount = 4;
// The object name of a box's control ("txtr"): the history and the steps know the box by it.
QString boxName(Box b);

// One circle exercise.
struct Values {
    float risr = 0;  // radius, a whole number 10..44
    float risd = 0;  // diameter
    double risa = 0; // area
    double risc = 0; // circumference
};

// Values for a given whole radius.
Values fromRadius(int radius);

// crea's draws: reseed, then radius = floor(35 rnd) + 10.
Values draw(Random &random);

// The expected value of a box: radius and diameter in single precision, area and
// circumference in double.
Measure expected(const Values &v, Box b);

} // namespace circle
