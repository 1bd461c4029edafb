#include "numbers_entry.h"

#include "core/numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstring>

namespace {

const QLocale &italian() {
    static const QLocale locale(QLocale::Italian, QLocale::Italy);
    return locale;
}

QString describe(double v) {
    return QString::number(v, 'g', 17);
}

// Properties of the texts of one value at one precision.
QString checkValue(double v, Precision p) {
    const int digitsAllowed = p == Precision::Single ? 7 : 15;
    const double held = p == Precision::Single ? double(float(v)) : v;
    const QString c = comparisonText(v, p);
    const QString where = QStringLiteral(" (value %1, %2)")
                              .arg(describe(v), p == Precision::Single ? "single" : "double");

    if (!std::isfinite(held)) {
        const QString want = std::isnan(held) ? QStringLiteral("nan")
                             : held > 0       ? QStringLiteral("+inf")
                                              : QStringLiteral("-inf");
        if (c != want) return "comparison text of a non-finite value: " + c + where;
        if (isRight(c, Measure{v, p})) return "a non-finite value judged right" + where;
        return {};
    }

    // Plain decimal notation, no exponent, no trailing zeros, no negative zero.
    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    if (!plain.match(c).hasMatch() || c == QLatin1String("-0"))
        return "comparison text not plain: " + c + where;
    QString significant = c;
    significant.remove(u'-').remove(u'.');
    while (significant.startsWith(u'0'))
        significant.remove(0, 1);
    while (significant.endsWith(u'0'))
        significant.chop(1);
    if (significant.size() > digitsAllowed) return "too many significant digits: " + c + where;

    QString shown = c;
    shown.replace(u'.', u',');
    if (displayText(v, p, italian()) != shown)
        return "Italian display text " + displayText(v, p, italian()) + " differs from " + shown +
               where;
    if (displayText(v, p, QLocale::c()) != c)
        return "C display text differs from the comparison text" + where;
    // A pupil who types back the value the program shows is right. The one exception is
    // a value so near the largest double that its rounded text lies past it: that text
    // reads as out of range. No exercise comes anywhere near such sizes.
    if (!std::isfinite(readAnswer(shown))) {
        if (std::fabs(held) < 1.7976931348623e308)
            return "the shown text " + shown + " reads as out of range" + where;
        return {};
    }
    if (!isRight(shown, Measure{v, p}))
        return "the shown text " + shown + " is judged wrong" + where;
    return {};
}

QString checkText(const QString &typed) {
    const double v = readAnswer(typed);
    if (std::isnan(v)) return QStringLiteral("reading gave NaN");
    if (std::isfinite(v) && !isRight(typed, Measure::doublePrecision(v)))
        return "a typed text is wrong against its own reading: " + describe(v);
    for (const Precision p : {Precision::Single, Precision::Double})
        if (QString broke = checkValue(v, p); !broke.isEmpty()) return broke;
    return {};
}

} // namespace

QString fuzzNumbers(const std::uint8_t *data, std::size_t size) {
    // The bytes are read three ways: as UTF-8 text, as UTF-16 text and as a raw double.
    const char *chars = reinterpret_cast<const char *>(data);
    if (QString broke = checkText(QString::fromUtf8(chars, qsizetype(size))); !broke.isEmpty())
        return broke;
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * 2);
    if (QString broke = checkText(utf16); !broke.isEmpty()) return broke;
    if (size >= sizeof(double)) {
        double v;
        std::memcpy(&v, data, sizeof v);
        for (const Precision p : {Precision::Single, Precision::Double})
            if (QString broke = checkValue(v, p); !broke.isEmpty()) return broke;
    }
    return {};
}
