#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QStringList>

class Random;

namespace circle {

// One circle exercise; pi is 3.14 throughout, as the pupils learn it.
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

// mostra's pattern: which boxes are given, and the box that takes the focus.
struct Pattern {
    QStringList given;
    QString focus;
};
// p = floor(6 rnd + 1), after a reseed.
int drawPattern(Random &random);
Pattern pattern(int p);

// The fixed picture, in twips inside a surface `width` twips wide.
struct Picture {
    int passo = 0;
    QRect cerchio;
    QLine lind;       // the diameter
    QPointF linrFrom; // the radius, before the surface rounds it
    QPointF linrTo;
    QPointF lbld; // top-left of the letter "d"
    QPointF lblr; // top-left of the letter "r"
};
// labelWidth and labelHeight are the letters' size (375 x 255). "d" is placed from the
// radius' end points as the surface holds them, in whole twips.
Picture picture(int width, int labelWidth, int labelHeight);

} // namespace circle
