#pragma once

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QPointF>

// Where a polygon, its apothem and its letters stand on the drawing surface, in twips.
namespace polygon {

// The drawing of a polygon on a square surface `width` twips wide. It depends
// only on the number of sides and the width, never on the exercise's side length.
// Coordinates are in twips as computed, before the surface holds them in whole twips.
struct Drawing {
    int lati = 0;
    float raggio = 0;       // circumradius
    QList<QPointF> vertici; // vertex i is vertici[i - 1]; the last one is at the top
    QList<QLineF> sides;    // ln(i) is sides[i - 1]
    QList<QPointF> letters; // top-left corner of lbl(i) is letters[i - 1]
    QLineF apothem;         // linapo: from the centre to the middle of one side
    QPointF apothemLetter;  // top-left corner of lblapo
};
// apothemLetterWidth is the width of lblapo in twips (375 on the screen).
Drawing drawing(int lati, int width, int apothemLetterWidth);

// The fixed number measured on end points as the surface holds them: the side
// rounded to a whole number of twips, the apothem not, their ratio to three decimals.
double measureFixed(QPoint sideFrom, QPoint sideTo, QPoint apoFrom, QPoint apoTo);
// The same measurement on `drawing(lati, width)` after the surface's rounding.
double fixedNumber(int lati, int width);

// The side line and the apothem as the surface holds them.
QLine heldLine(const QLineF &line);

} // namespace polygon
