#pragma once

#include "core/boxes.h"
#include "core/numbers.h"

#include <QPointF>
#include <QString>
#include <array>

class Random;

// The five quadrilaterals: their draws, their expected values and how they are laid out.
// Every measure is drawn and every result computed in double precision, so each
// expected value prints as its exact decimal result (a square of side 8.1 has area 65.61).
namespace quadrilateral {

// The seven answer boxes, in their on-screen order: the four sides, the height, the area
// and the perimeter. The boxes index the values of a figure, hence a plain enum.
enum Box : int { AB, BC, CD, DA, H, A, P };
inline constexpr int boxCount = 7;
using Boxes = BoxSet<Box>;
inline constexpr Boxes allBoxes = Boxes::first(boxCount);

// The object name of a box's control ("txtab"): the history and the steps know the box by it.
QString boxName(Box b);
// The box's short name in the pattern tables ("AB", "h").
QString shortName(Box b);

// The kind code handed to mostra.
enum Tipo : int {
    Quadrato = 1,
    Rettangolo = 2,
    Parallelogramma = 3,
    Rombo = 4,
    TrIsoscele = 5,
    TrScaleno = 6,
    TrRettangolo = 7,
};

// The letters that mark a height, a base or a diagonal inside the drawing.
enum Marker : int { Alt, Base, BaseMag, DiagMin, DiagMag };
inline constexpr int markerCount = 5;

// One figure as its kind procedure leaves it, before mostra.
struct Figure {
    Tipo tipo = Quadrato;
    std::array<double, boxCount> ris{};
    Boxes shown;                 // boxes shown together with their captions
    std::array<QPointF, 4> grid; // A, B, C, D in multiples of passo
    bool linh = false;           // the dashed height, or the rhombus' major diagonal
    bool lind = false;           // the rhombus' minor diagonal
    unsigned markers = 0;        // one bit per Marker shown
};

// The expected value of a box: the perimeter is held in single precision, like
// every perimeter of the program; its values have few enough digits to stay exact.
Measure expected(const Figure &f, Box b);

// The kind procedures. Each reseeds, draws its measures and lays out its figure.
Figure quadrato(Random &random);
Figure rettangolo(Random &random);
Figure parallelogramma(Random &random);
Figure rombo(Random &random);
Figure trapezio(Random &random);

// The two fixed rectangle pictures: tall when AB < BC, wide otherwise.
std::array<QPointF, 4> retalto();
std::array<QPointF, 4> retbasso();

// The kind drawn by visualizza: floor(5 rnd) + 1, then its procedure.
Figure drawFigure(Random &random);

} // namespace quadrilateral
