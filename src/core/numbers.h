#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

class Random;

// How many significant digits an expected value holds; it decides how the
// value is written when it is compared or shown.
enum class Precision { Single, Double };

// An expected value together with its precision. A single-precision value is
// stored as the float it would be held in, so it carries that float's rounding.
struct Measure {
    double value = 0;
    Precision precision = Precision::Single;

    static Measure singlePrecision(double v) { return {double(float(v)), Precision::Single}; }
    static Measure doublePrecision(double v) { return {v, Precision::Double}; }
    bool operator==(const Measure &) const = default;
};

// Reads a typed answer: commas and the locale's own decimal separator count as
// points, digits of any script count as theirs, blanks are ignored anywhere, then
// a leading number (sign, digits, one point, E/D exponent, or &H / &O whole
// numbers) is taken and the rest ignored. No digit gives 0. A number beyond the
// range of a double gives an infinity, which no expected value can match.
double readAnswer(QStringView text, const QLocale &locale = QLocale());

// The text answers are compared on: N significant digits (7 single, 15 double),
// plain decimal notation, "." separator, no trailing zeros.
QString comparisonText(double value, Precision precision);

// The text written into boxes and labels: as the comparison text, with the
// locale's decimal separator.
QString displayText(double value, Precision precision, const QLocale &locale = QLocale());
inline QString displayText(const Measure &m) {
    return displayText(m.value, m.precision);
}

// A typed text is right when its comparison text equals the expected one.
bool isRight(QStringView typed, const Measure &expected, const QLocale &locale = QLocale());

// round(x, n): x to n decimals, a half going to the even digit.
double roundHalfEven(double x, int decimals);
inline float roundHalfEven(float x, int decimals) {
    return float(roundHalfEven(double(x), decimals));
}

// The unit of one exercise: u = floor(k * rnd + 1) picks "mm" .. "hm", and
// every u above 6 gives "Km".
QString drawUnit(Random &random, int k);

// A unit as readers of the program's language write it, `square` for an area: "dmq" and
// "Km" in Italian, "dm²" and "km" in English. `unit` is one drawUnit gives.
QString unitText(const QString &unit, bool square);
