#pragma once

#include <QString>
#include <QStringList>

class Random;

namespace polygons {

// The name shown for a polygon of `lati` sides (5 to 20); empty otherwise.
QString name(int lati);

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

// mostra's pattern: which boxes are given, and the blank box that takes the focus.
struct Pattern {
    QStringList given;
    QString focus;
};
// p = floor(7 rnd + 1), after a reseed.
int drawPattern(Random &random);
Pattern pattern(int p);

} // namespace polygons
