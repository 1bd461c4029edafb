#include "numbers.h"

#include "language.h"
#include "random.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace {

// The C library's number functions follow the desktop's locale, which Qt adopts at
// start-up: on an Italian desktop plain strtod would stop at the point. Numbers
// here are always read with the C locale's point.
double readC(const std::string &number) {
#ifdef _WIN32
    static const _locale_t c = _create_locale(LC_ALL, "C");
    return _strtod_l(number.c_str(), nullptr, c);
#else
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.c_str(), nullptr, c);
#endif
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

int digitValue(QChar c, int base) {
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c.unicode() - u'A' + 10;
    return d < base ? d : -1;
}

// A whole number in base 16 or 8; overflow past a double's range gives infinity.
double readWhole(const QString &s, qsizetype i, int base) {
    double v = 0;
    for (; i < s.size(); ++i) {
        const int d = digitValue(s[i], base);
        if (d < 0) break;
        v = v * base + d;
    }
    return v;
}

} // namespace

double readAnswer(QStringView text, const QLocale &locale) {
    // Drop the blanks, turn commas and the locale's own separator ("٫" in Arabic) into
    // points and any script's digits into ASCII ones first: the rest is plain scanning.
    const QString localPoint = locale.decimalPoint();
    QString s;
    s.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isBlank(c)) continue;
        if (!localPoint.isEmpty() && text.sliced(i).startsWith(localPoint)) {
            s.append(u'.');
            i += localPoint.size() - 1;
        } else if (c == u',') {
            s.append(u'.');
        } else if (c.category() == QChar::Number_DecimalDigit && c.unicode() > 0x7F) {
            s.append(QChar(u'0' + c.digitValue()));
        } else {
            s.append(c);
        }
    }

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar k = s[1].toUpper();
        if (k == u'H') return readWhole(s, 2, 16);
        if (k == u'O') return readWhole(s, 2, 8);
        return 0;
    }

    // Collect the part that fits, then let strtod turn it into a correctly rounded double.
    std::string number;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) number += char(s[i++].unicode());
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            number += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exponent += char(s[j++].unicode());
        bool expDigits = false;
        for (; j < s.size() && s[j] >= u'0' && s[j] <= u'9'; ++j) {
            exponent += char(s[j].unicode());
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    // strtod saturates to +-HUGE_VAL past the range and to 0 below it.
    return readC(number);
}

namespace {

// Plain decimal text of value rounded to `significant` digits, with `point` as separator.
QString plainText(double value, int significant, QChar point) {
    if (!std::isfinite(value))
        return value > 0   ? QStringLiteral("+inf")
               : value < 0 ? QStringLiteral("-inf")
                           : QStringLiteral("nan");
    if (value == 0) return QStringLiteral("0");

    // to_chars ignores the locale, unlike printf.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, value,
                                       std::chars_format::scientific, significant - 1);
    *written.ptr = '\0';
    // buf looks like "-1.234560e+03": split into sign, digits and exponent.
    const char *p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string whole, fraction;
    if (exponent >= 0) {
        const auto wholeLen = std::size_t(exponent) + 1;
        if (digits.size() <= wholeLen) {
            whole = digits + std::string(wholeLen - digits.size(), '0');
        } else {
            whole = digits.substr(0, wholeLen);
            fraction = digits.substr(wholeLen);
        }
    } else {
        whole = "0";
        fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    QString out = QString::fromLatin1(whole);
    if (!fraction.empty()) out += point + QString::fromLatin1(fraction);
    if (negative) out.prepend(u'-');
    return out;
}

int significantDigits(Precision p) {
    return p == Precision::Single ? 7 : 15;
}

double held(double value, Precision p) {
    return p == Precision::Single ? double(float(value)) : value;
}

} // namespace

QString comparisonText(double value, Precision precision) {
    return plainText(held(value, precision), significantDigits(precision), u'.');
}

QString displayText(double value, Precision precision, const QLocale &locale) {
    const QString sep = locale.decimalPoint();
    return plainText(held(value, precision), significantDigits(precision),
                     sep.isEmpty() ? QChar(u'.') : sep.front());
}

bool isRight(QStringView typed, const Measure &expected, const QLocale &locale) {
    const double v = readAnswer(typed, locale);
    if (!std::isfinite(v)) return false;
    return comparisonText(v, Precision::Double) ==
           comparisonText(expected.value, expected.precision);
}

double roundHalfEven(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(x * scale) / scale;
}

QString drawUnit(Random &random, int k) {
    static const char *const units[] = {"mm", "cm", "dm", "m", "dam", "hm"};
    const int u = int(std::floor(float(k) * random.rnd() + 1.0f));
    return u >= 1 && u <= 6 ? QString::fromLatin1(units[u - 1]) : QStringLiteral("Km");
}

QString unitText(const QString &unit, bool square) {
    if (language::current() == language::Language::Italian) return square ? unit + u'q' : unit;
    const QString english = unit.toLower();
    return square ? english + QChar(0x00B2) : english;
}
