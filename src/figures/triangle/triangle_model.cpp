#include "triangle_model.h"

#include "core/random.h"

#include <cmath>

namespace triangle {

namespace {

// Sides are built in whole hundredths, so every side is the nearest double to its decimal value.
int hundredths(double v) {
    return int(std::lround(v * 100.0));
}
double fromHundredths(int h) {
    return h / 100.0;
}

// With chance 1/2: floor(2 rnd) + 1 = 1.
bool chance(Random &r) {
    return r.rnd() < 0.5f;
}

// floor(k rnd), in single precision.
int upTo(Random &r, float k) {
    return int(std::floor(k * r.rnd()));
}

// round(rnd, n) of a fresh draw, in hundredths.
int fraction(Random &r, int decimals) {
    return hundredths(roundHalfEven(double(r.rnd()), decimals));
}

// round(v, n) where the value v is drawn before its number of decimals n = floor(k rnd).
int fractionValueFirst(Random &r, float k) {
    const float value = r.rnd();
    const int decimals = upTo(r, k);
    return hundredths(roundHalfEven(double(value), decimals));
}

// floor(45 rnd + 5) plus a fraction: a side from 5 to 50.
double side(Random &r, int fractionHundredths) {
    const int whole = int(std::floor(45.0f * r.rnd() + 5.0f));
    return fromHundredths(whole * 100 + fractionHundredths);
}

} // namespace

QString boxName(Box b) {
    static const char *const names[boxCount] = {"txtab", "txtbc", "txtca", "txth", "txta", "txtp"};
    return QString::fromLatin1(names[int(b)]);
}

Measure Triangle::risab() const {
    return kind == Kind::Rettangolo ? Measure::doublePrecision(ab) : Measure::singlePrecision(ab);
}

Measure Triangle::risbc() const {
    // The area's base: held in double precision where the area once lost digits.
    return kind == Kind::Rettangolo || kind == Kind::Scaleno ? Measure::doublePrecision(bc)
                                                             : Measure::singlePrecision(bc);
}

Measure Triangle::risca() const {
    return kind == Kind::Equilatero || kind == Kind::Isoscele ? Measure::singlePrecision(ca)
                                                              : Measure::doublePrecision(ca);
}

Measure Triangle::rish() const {
    return Measure::doublePrecision(h);
}

Measure Triangle::risp() const {
    return kind == Kind::Equilatero || kind == Kind::Isoscele ? Measure::singlePrecision(perimeter)
                                                              : Measure::doublePrecision(perimeter);
}

Measure expected(const Triangle &t, Box b) {
    switch (b) {
    case Box::AB:
        return t.risab();
    case Box::BC:
        return t.risbc();
    case Box::CA:
        return t.risca();
    case Box::Height:
        return t.rish();
    case Box::Area:
        return t.risa();
    case Box::Perimeter:
        break;
    }
    return t.risp();
}

Kind drawKind(Random &random) {
    return Kind(int(std::floor(4.0f * random.rnd() + 1.0f)));
}

bool inequalityHolds(double ab, double bc, double ca) {
    return ab + bc > ca && ab + ca > bc && ca + bc > ab;
}

Triangle equilatero(Random &r) {
    Triangle t;
    t.kind = Kind::Equilatero;
    int frazione = 0;
    t.decimali = upTo(r, 3);
    if (chance(r)) frazione = fraction(r, t.decimali);
    t.ab = t.bc = t.ca = side(r, frazione);
    if (t.decimali > 1) t.decimali -= 1;
    t.h = roundHalfEven(std::sqrt(t.ab * t.ab - (t.ab / 2) * (t.ab / 2)), t.decimali);
    return t;
}

Triangle isoscele(Random &r) {
    Triangle t;
    t.kind = Kind::Isoscele;
    // When a later attempt's chance fails, AB takes the fraction BC had in the attempt before.
    int frazione = 0;
    do {
        if (chance(r)) frazione = fractionValueFirst(r, 3);
        t.ab = side(r, frazione);
        t.decimali = upTo(r, 3);
        frazione = 0;
        if (chance(r)) frazione = fraction(r, t.decimali);
        t.bc = side(r, frazione);
        t.ca = t.ab;
    } while (!inequalityHolds(t.ab, t.bc, t.ca));
    if (t.decimali > 1) t.decimali -= 1;
    t.h = roundHalfEven(std::sqrt(t.ab * t.ab - (t.bc / 2) * (t.bc / 2)), t.decimali);
    return t;
}

Triangle rettangolo(Random &r) {
    r.reseed();
    Triangle t;
    t.kind = Kind::Rettangolo;
    int frazione = 0;
    do {
        t.decimali = upTo(r, 3);
        if (chance(r)) frazione = fraction(r, t.decimali);
        t.bc = side(r, frazione);
        frazione = 0;
        if (t.decimali > 1) t.decimali -= 1;
        if (chance(r)) frazione = fraction(r, t.decimali);
        t.ca = side(r, frazione);
        t.ab = roundHalfEven(std::sqrt(t.ca * t.ca + t.bc * t.bc), 2);
        t.h = t.ca;
    } while (!inequalityHolds(t.ab, t.bc, t.ca));
    return t;
}

Triangle scaleno(Random &r) {
    r.reseed();
    Triangle t;
    t.kind = Kind::Scaleno;
    int frazione = 0;
    bool scalene = false;
    do {
        if (chance(r)) frazione = fractionValueFirst(r, 2);
        t.h = fromHundredths(int(std::floor(25.0f * r.rnd() + 5.0f)) * 100 + frazione);

        frazione = 0;
        if (chance(r)) frazione = fractionValueFirst(r, 3);
        const float hf = float(t.h);
        t.ab = fromHundredths(int(std::floor((45.0f - hf) * r.rnd() + hf + 1.0f)) * 100 + frazione);

        frazione = 0;
        if (chance(r)) frazione = fractionValueFirst(r, 3);
        const float abf = float(t.ab);
        t.bc =
            fromHundredths(int(std::floor((45.0f - abf) * r.rnd() + abf + 1.0f)) * 100 + frazione);

        // From B to the foot of the height, then from the foot to C, in hundredths.
        const int fromB = hundredths(roundHalfEven(std::sqrt(t.ab * t.ab - t.h * t.h), 2));
        const double toC = fromHundredths(hundredths(t.bc) - fromB);
        t.ca = roundHalfEven(std::sqrt(t.h * t.h + toC * toC), 2);

        // Two equal sides would make an isosceles triangle under the scalene name: draw again.
        scalene = t.ab < t.bc && t.ca != t.ab && t.ca != t.bc;
    } while (!inequalityHolds(t.ab, t.bc, t.ca) || !scalene);
    return t;
}

void finish(Triangle &t) {
    t.area = roundHalfEven(t.bc * t.h / 2, 4);
    t.perimeter = roundHalfEven((t.ab + t.bc) + t.ca, 2);
}

Triangle generate(Random &random) {
    Triangle t;
    switch (drawKind(random)) {
    case Kind::Equilatero:
        t = equilatero(random);
        break;
    case Kind::Isoscele:
        t = isoscele(random);
        break;
    case Kind::Rettangolo:
        t = rettangolo(random);
        break;
    case Kind::Scaleno:
        t = scaleno(random);
        break;
    }
    finish(t);
    return t;
}

Layout layoutOf(const Triangle &t) {
    switch (t.kind) {
    case Kind::Equilatero:
        return Layout::Equilatero;
    case Kind::Isoscele:
        return t.ab > t.bc ? Layout::Isoalto : Layout::Isobasso;
    case Kind::Rettangolo:
        return t.ca > t.bc ? Layout::Retalto : Layout::Retbasso;
    case Kind::Scaleno:
        return Layout::Scaleno;
    }
    return Layout::Equilatero;
}

} // namespace triangle
