#include "polygon_model.h"

#include "core/random.h"

#include <cmath>

namespace polygons {

QString name(int lati) {
    static const char *const names[] = {
        "Pentagono",    "Esagono",       "Ettagono",      "Ottagono",
        "Ennagono",     "Decagono",      "Endecagono",    "Dodecagono",
        "Tridecagono",  "Tetradecagono", "Pentadecagono", "Esadecagono",
        "Ettadecagono", "Ottadecagono",  "Ennadecagono",  "Icosagono"};
    if (lati < 5 || lati > 20) return QString();
    return QString::fromLatin1(names[lati - 5]);
}

Values fromSide(double fisso, int lati, int side) {
    Values v;
    v.risl = float(side);
    v.risap = fisso * double(v.risl);
    v.risp = float(lati) * v.risl;
    v.risa = v.risap * double(v.risp / 2.0f); // half a whole perimeter is exact in a float
    return v;
}

Values draw(double fisso, int lati, Random &random) {
    return fromSide(fisso, lati, int(std::floor(25.0f * random.rnd() + 5.0f)));
}

int drawPattern(Random &random) {
    random.reseed();
    return int(std::floor(7.0f * random.rnd() + 1.0f));
}

Pattern pattern(int p) {
    switch (p) {
    case 1:
        return {{"txtl"}, "txtap"};
    case 2:
        return {{"txtap"}, "txtl"};
    case 3:
        return {{"txtp"}, "txtl"};
    case 4:
        return {{"txta", "txtp"}, "txtl"};
    case 5:
        return {{"txtap", "txta"}, "txtl"};
    case 6:
        return {{"txtl", "txta"}, "txtap"};
    default:
        return {{"txtap", "txtp"}, "txtl"};
    }
}

} // namespace polygons
