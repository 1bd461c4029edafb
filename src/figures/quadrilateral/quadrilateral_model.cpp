/*
 * Draws the random figures of the quadrilateral exercises. Each kind's procedure reseeds, draws
 * measures until its conditions hold, then fills the seven results in Box order along with the
 * grid corners, the shown boxes, the guide lines and the markers. drawFigure picks one of five
 * procedures, and trapezio picks one of three trapezoids internally. Every value comes from rnd
 * calls made in a fixed order through whole and measure, so changing the number or order of draws
 * changes every figure that follows.
 */
#include "quadrilateral_model.h"

#include "core/random.h"

#include <cmath>
#include <utility>

namespace quadrilateral {

namespace {

// floor(45 rnd + 5): a whole number 5..49, worked out in double so it never reaches 50.
double whole(Random &random) {
    return std::floor(45.0 * double(random.rnd()) + 5.0);
}

// The chance 1/2 is drawn as floor(2 rnd) + 1 > 1, the chance 2/3 as floor(3 rnd) + 1 > 1.
bool chance(Random &random, int k) {
    return std::floor(k * double(random.rnd())) + 1 > 1;
}

// A random measure: a whole number 5..49 plus, with chance (k - 1) / k, round(rnd, n),
// which may reach 1. Summed in units of the last decimal, so the result is the double
// nearest to its decimal value.
double measure(Random &random, int decimals, int k) {
    const double scale = std::pow(10.0, decimals);
    const double w = whole(random);
    // With chance 1/k the measure is whole. Otherwise, for example, w 12, one decimal and rnd 0.37
    // give fraction 4 and (120 + 4) / 10 = 12.4; rnd near 1 gives fraction 10 and 13.
    if (!chance(random, k)) return w;
    const double fraction = std::nearbyint(double(random.rnd()) * scale); // a half goes to even
    return (w * scale + fraction) / scale;
}

std::array<QPointF, 4> grid(QPointF a, QPointF b, QPointF c, QPointF d) {
    return {a, b, c, d};
}

constexpr unsigned bit(Marker m) {
    return 1u << m;
}

// Each side must be strictly shorter than the sum of the other three, the condition for four
// lengths to close into a quadrilateral.
bool sidesClose(double ab, double bc, double cd, double da) {
    return ab < bc + cd + da && bc < ab + cd + da && cd < ab + bc + da && da < ab + bc + cd;
}

struct Trapezoid {
    double ab = 0, bc = 0, cd = 0, da = 0, h = 0;
};

Trapezoid trisoscele(Random &random) {
    Trapezoid t;
    do {
        t.ab = whole(random);
        t.bc = whole(random);
        t.cd = whole(random);
    } while (!(t.cd > t.ab && t.bc != t.ab && t.cd != t.bc));
    t.da = t.bc;
    // k is how far each leg reaches past the minor base; for example ab 10, cd 20 and bc 13 give k
    // 5 and h = sqrt(169 − 25) = 12.0. std::abs keeps the root real when bc is shorter than k.
    const double k = (t.cd - t.ab) / 2;
    t.h = roundHalfEven(std::sqrt(std::abs(t.bc * t.bc - k * k)), 1);
    return t;
}

Trapezoid trrettangolo(Random &random) {
    Trapezoid t;
    do {
        t.ab = whole(random);
        t.bc = whole(random);
        t.cd = whole(random);
        t.da = measure(random, 1, 2);
    } while (!(t.cd > t.ab && t.bc != t.ab && t.cd != t.bc && t.da < t.bc && t.da != t.ab &&
               t.da != t.cd));
    t.h = t.da;
    return t;
}

Trapezoid trscaleno(Random &random) {
    Trapezoid t;
    do {
        t.ab = whole(random);
        t.bc = whole(random);
        t.cd = whole(random);
        t.da = whole(random);
        t.h = measure(random, 1, 2);
    } while (!(t.cd > t.ab && t.bc > t.da && t.da > t.h && t.ab != t.bc && t.ab != t.da &&
               t.bc != t.cd && t.cd != t.da));
    return t;
}

} // namespace

QString boxName(Box b) {
    static const char *const names[] = {"txtab", "txtbc", "txtcd", "txtda", "txth", "txta", "txtp"};
    // Indexing by b relies on Box's values running 0..6 in the order of these names.
    return QString::fromLatin1(names[b]);
}

QString shortName(Box b) {
    static const char *const names[] = {"AB", "BC", "CD", "DA", "h", "A", "P"};
    return QString::fromLatin1(names[b]);
}

Measure expected(const Figure &f, Box b) {
    // Only the perimeter is expected in single precision; every other box is expected in double.
    return b == P ? Measure::singlePrecision(f.ris[P]) : Measure::doublePrecision(f.ris[b]);
}

Figure quadrato(Random &random) {
    random.reseed();
    const double s = measure(random, 1, 2);
    Figure f;
    f.tipo = Quadrato;
    f.ris[H] = s;
    f.ris[A] = s * s;
    f.ris[P] = 4 * s;
    f.grid = grid({2, 2}, {8, 2}, {8, 8}, {2, 8});
    f.shown = Boxes({H, A, P}); // the side is asked in the height's box
    return f;
}

std::array<QPointF, 4> retalto() {
    return grid({3, 1}, {7, 1}, {7, 9}, {3, 9});
}
std::array<QPointF, 4> retbasso() {
    return grid({1, 4}, {9, 4}, {9, 8}, {1, 8});
}

Figure rettangolo(Random &random) {
    random.reseed();
    double ab = 0, bc = 0;
    do {
        ab = measure(random, 1, 2);
        // n is 0 or 1, so BC is drawn with no decimals or one, and gets a fraction with chance
        // 2/3; the loop repeats until BC differs from AB.
        const int n = int(std::floor(2 * double(random.rnd())));
        bc = measure(random, n, 3);
    } while (bc == ab);
    Figure f;
    f.tipo = Rettangolo;
    f.ris[AB] = ab;
    f.ris[BC] = bc;
    f.ris[CD] = ab;
    f.ris[DA] = bc;
    f.ris[A] = bc * ab;
    f.ris[P] = 2 * bc + 2 * ab;
    // A tall grid when AB is shorter than BC, a wide one otherwise.
    f.grid = ab < bc ? retalto() : retbasso();
    f.shown = allBoxes - Boxes({H}); // the side DA is the height
    f.markers = bit(Alt) | bit(Base);
    return f;
}

Figure parallelogramma(Random &random) {
    random.reseed();
    double ab = 0, bc = 0, h = 0;
    do {
        ab = measure(random, 1, 2);
        // n is 1 or 2, so BC may carry one or two decimals.
        const int n = int(std::floor(2 * double(random.rnd()))) + 1;
        bc = measure(random, n, 2);
        h = measure(random, 1, 2);
    } while (!(ab > bc && bc > h));
    Figure f;
    f.tipo = Parallelogramma;
    // The results follow Box order, AB, BC, CD, DA, H, A, P; for example ab 20, bc 12.5 and h 10
    // give area 200 and perimeter 65.
    f.ris = {ab, bc, ab, bc, h, h * ab, 2 * bc + 2 * ab};
    f.grid = grid({2, 4}, {9, 4}, {8, 8}, {1, 8});
    f.shown = allBoxes;
    f.linh = true;
    f.markers = bit(Alt) | bit(Base);
    return f;
}

Figure rombo(Random &random) {
    random.reseed();
    // Both diagonals are whole numbers 5..49; the swap puts the larger one in major.
    double major = std::floor(double(random.rnd()) * 45) + 5;
    double minor = std::floor(double(random.rnd()) * 45) + 5;
    if (major < minor) std::swap(major, minor);
    const int n = int(std::floor(3 * double(random.rnd())));
    // The side is the hypotenuse of the half diagonals, rounded to n = 0..2 decimals; for example
    // diagonals 16 and 12 give sqrt(36 + 64) = 10.
    const double side =
        roundHalfEven(std::sqrt((minor / 2) * (minor / 2) + (major / 2) * (major / 2)), n);
    Figure f;
    f.tipo = Rombo;
    f.ris[AB] = side;
    f.ris[BC] = major;
    f.ris[CD] = minor;
    f.ris[A] = (minor * major) / 2;
    f.ris[P] = 4 * side;
    f.grid = grid({5, 1}, {7, 5}, {5, 9}, {3, 5});
    f.shown = Boxes({AB, BC, CD, A, P});
    f.linh = true;
    f.lind = true;
    f.markers = bit(DiagMin) | bit(DiagMag);
    return f;
}

Figure trapezio(Random &random) {
    random.reseed();
    // v chooses the trapezoid: 1 isosceles, 2 right, 3 scalene. The loop redraws the same kind
    // until its sides close.
    const int v = int(std::floor(3 * double(random.rnd()) + 1));
    Trapezoid t;
    do {
        t = v == 1 ? trisoscele(random) : v == 2 ? trrettangolo(random) : trscaleno(random);
    } while (!sidesClose(t.ab, t.bc, t.cd, t.da));

    Figure f;
    // Area is h times the sum of the bases, halved; the perimeter adds all four sides.
    f.ris = {t.ab, t.bc, t.cd, t.da, t.h, (t.h * (t.cd + t.ab)) / 2, t.ab + t.bc + t.da + t.cd};
    if (v == 1) {
        f.tipo = TrIsoscele;
        f.grid = grid({3, 3}, {7, 3}, {9, 8}, {1, 8});
    } else if (v == 2) {
        f.tipo = TrRettangolo;
        f.grid = grid({1, 3}, {7, 3}, {9, 8}, {1, 8});
    } else {
        f.tipo = TrScaleno;
        f.grid = grid({2, 3}, {6, 3}, {9, 8}, {1, 8});
    }
    f.shown = allBoxes; // mostra hides the right trapezoid's height
    f.linh = v != 2;    // the right trapezoid's height is its side DA
    f.markers = bit(Alt) | bit(Base) | bit(BaseMag);
    return f;
}

Figure drawFigure(Random &random) {
    // Cases 1..5; 4 gives a trapezoid, whose own draw picks one of three kinds, so each trapezoid
    // kind comes up about one time in fifteen.
    switch (int(std::floor(5 * double(random.rnd()))) + 1) {
    case 1:
        return quadrato(random);
    case 2:
        return rettangolo(random);
    case 3:
        return parallelogramma(random);
    case 4:
        return trapezio(random);
    default:
        return rombo(random);
    }
}

} // namespace quadrilateral
