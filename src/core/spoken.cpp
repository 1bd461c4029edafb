/*
 * Spells numbers and measures out in Italian or English words. number checks that the text is a
 * plain decimal with a comma or dot, spells the whole part with the language's thousand-group
 * speller (built on the 0..999 speller), then appends the decimals; measure adds the unit's spoken
 * name, singular only for a bare "1". Text that is not such a number comes back unchanged.
 */
#include "spoken.h"

#include <QStringList>

namespace spoken {

namespace {

using language::Language;

const char *const italianUnits[] = {"zero",     "uno",    "due",         "tre",      "quattro",
                                    "cinque",   "sei",    "sette",       "otto",     "nove",
                                    "dieci",    "undici", "dodici",      "tredici",  "quattordici",
                                    "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
// Indexed by the tens digit; the two empty entries keep 20..99 at rest / 10, while 0..19 come from
// the units table.
const char *const italianTens[] = {"",          "",         "venti",    "trenta",  "quaranta",
                                   "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
const char *const englishUnits[] = {"zero",    "one",     "two",       "three",    "four",
                                    "five",    "six",     "seven",     "eight",    "nine",
                                    "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char *const englishTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                   "fifty", "sixty", "seventy", "eighty", "ninety"};

QString latin(const char *s) {
    return QString::fromLatin1(s);
}

// 0..999 in Italian, written as one word ("trecentoventuno").
QString italianHundreds(int n) {
    QString out;
    const int h = n / 100, rest = n % 100;
    // One hundred is a bare "cento"; 300 gives "tre" + "cento". n must lie in 0..999, as the units
    // table holds only 0..19.
    if (h > 0) out = (h == 1 ? QString() : latin(italianUnits[h])) + QStringLiteral("cento");
    if (rest == 0) return out.isEmpty() ? latin(italianUnits[0]) : out;
    QString tail;
    if (rest < 20) {
        // A three after a hundred takes its accent (103 gives "centotré"); a three alone stays
        // "tre".
        tail = rest == 3 && h > 0 ? QStringLiteral("tré") : latin(italianUnits[rest]);
    } else {
        tail = latin(italianTens[rest / 10]);
        const int u = rest % 10;
        // "ventuno", "trentotto": the tens lose their vowel before uno and otto.
        if (u == 1 || u == 8) tail.chop(1);
        if (u > 0) tail += latin(italianUnits[u]);
        // "ventitré": a three that ends a number takes its accent.
        if (u == 3) tail = tail.chopped(1) + QStringLiteral("é");
    }
    // "centottanta": cento before otto and ottanta loses its o as well.
    if (!out.isEmpty() && (rest / 10 == 8 || rest == 8)) out.chop(1);
    // 381: out "trecento", tail "ottanta" chopped to "ottant" + "uno", then out loses its o,
    // giving "trecentottantuno".
    return out + tail;
}

// n is split into groups of three digits; billions are spelled recursively, since they may exceed
// 999 within the fifteen digits number() allows.
QString italianWhole(qint64 n) {
    if (n < 1000) return italianHundreds(int(n));
    QStringList parts;
    const qint64 billions = n / 1000000000, millions = n / 1000000 % 1000,
                 thousands = n / 1000 % 1000, rest = n % 1000;
    if (billions > 0)
        parts << (billions == 1 ? QStringLiteral("un miliardo")
                                : italianWhole(billions) + QStringLiteral(" miliardi"));
    if (millions > 0)
        parts << (millions == 1 ? QStringLiteral("un milione")
                                : italianHundreds(int(millions)) + QStringLiteral(" milioni"));
    if (thousands > 0) {
        // Inside a word the accent goes ("ventitremila") and uno loses its o ("ventunmila").
        QString t = italianHundreds(int(thousands));
        if (t.endsWith(u'é')) t = t.chopped(1) + u'e';
        if (t.endsWith(QStringLiteral("uno"))) t.chop(1);
        // Exactly one thousand is "mille", never a count followed by "mila".
        parts << (thousands == 1 ? QStringLiteral("mille") : t + QStringLiteral("mila"));
    }
    if (rest > 0) parts << italianHundreds(int(rest));
    // Thousands and what follows them are one word ("duemilatrecento"); millions stand apart.
    QString out;
    for (const QString &p : std::as_const(parts)) {
        // 2001300 gives the parts "due milioni", "mille", "trecento"; a space follows only a
        // millions or billions word, so the result is "due milioni milletrecento".
        const bool apart = out.isEmpty() || out.endsWith(QStringLiteral("oni")) ||
                           out.endsWith(QStringLiteral("one")) ||
                           out.endsWith(QStringLiteral("rdi")) ||
                           out.endsWith(QStringLiteral("rdo"));
        out += (apart && !out.isEmpty() ? QStringLiteral(" ") : QString()) + p;
    }
    return out;
}

QString englishHundreds(int n) {
    QStringList parts;
    const int h = n / 100, rest = n % 100;
    if (h > 0) parts << latin(englishUnits[h]) + QStringLiteral(" hundred");
    // The tail is written for a nonzero rest, and for n = 0, which gives "zero"; "and" joins it to
    // the hundreds, so 207 is "two hundred and seven".
    if (rest > 0 || h == 0) {
        QString tail;
        if (rest < 20) {
            tail = latin(englishUnits[rest]);
        } else {
            tail = latin(englishTens[rest / 10]);
            if (rest % 10 > 0) tail += u'-' + latin(englishUnits[rest % 10]);
        }
        if (h > 0) parts << QStringLiteral("and");
        parts << tail;
    }
    return parts.join(u' ');
}

QString englishWhole(qint64 n) {
    if (n < 1000) return englishHundreds(int(n));
    QStringList parts;
    const struct {
        qint64 size;
        const char *name;
    } groups[] = {{1000000000, "billion"}, {1000000, "million"}, {1000, "thousand"}};
    for (const auto &g : groups) {
        const qint64 count = n / g.size % 1000;
        // Billions are tested on n and spelled from n / 1e9 as a whole, so counts past 999 billion
        // are kept; smaller groups use their own three digits and are skipped when zero: 1207
        // gives "one thousand two hundred and seven".
        if (g.size == 1000000000 ? n >= g.size : count > 0)
            parts << (g.size == 1000000000 ? englishWhole(n / g.size)
                                           : englishHundreds(int(count))) +
                         u' ' + latin(g.name);
    }
    if (n % 1000 > 0) parts << englishHundreds(int(n % 1000));
    return parts.join(u' ');
}

// Each character is an ASCII digit by the time this runs, because number() checks its parts with
// allDigits first.
QString digitsOneByOne(const QString &digits, Language l) {
    QStringList words;
    for (QChar c : digits)
        words << latin((l == Language::Italian ? italianUnits : englishUnits)[c.digitValue()]);
    return words.join(u' ');
}

bool allDigits(const QString &s) {
    // Fifteen digits stay below 10^15, within qint64 for toLongLong; empty text fails, so "-",
    // ",5" and "3," stay as typed.
    if (s.isEmpty() || s.size() > 15) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

QString number(const QString &text, Language l) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(u'-')) {
        negative = true;
        t = t.mid(1);
    }
    // A dot and a comma both mean the decimal point, so "1.207" is read with whole part 1 and
    // decimals 207, not as a number with a thousands separator.
    t.replace(u'.', u',');
    const QString whole = t.section(u',', 0, 0);
    const QString fraction = t.count(u',') == 1 ? t.section(u',', 1) : QString();
    // More than one separator, or any non-digit in either part, returns the text unchanged.
    if (!allDigits(whole) || t.count(u',') > 1 || (t.contains(u',') && !allDigits(fraction)))
        return text;
    const bool italian = l == Language::Italian;
    QString out = italian ? italianWhole(whole.toLongLong()) : englishWhole(whole.toLongLong());
    if (!fraction.isEmpty()) {
        if (italian) {
            // "virgola zero cinque": the zeros that lead the decimals are said, then the rest
            // as a number, as a teacher reads 0,05 and 1,207.
            qsizetype zeros = 0;
            // The last decimal digit is never counted as a leading zero, so "00" gives "zero
            // zero", and 0,05 gives "zero virgola zero cinque".
            while (zeros < fraction.size() - 1 && fraction[zeros] == u'0')
                ++zeros;
            QStringList words{QStringLiteral("virgola")};
            if (zeros > 0) words << digitsOneByOne(fraction.left(zeros), l);
            words << italianWhole(fraction.mid(zeros).toLongLong());
            out += u' ' + words.join(u' ');
        } else {
            // English says each decimal digit: "one point two zero seven".
            out += QStringLiteral(" point ") + digitsOneByOne(fraction, l);
        }
    }
    // The sign goes before the whole spoken number; "-0" becomes "meno zero".
    if (negative) out = (italian ? QStringLiteral("meno ") : QStringLiteral("minus ")) + out;
    return out;
}

QString measure(const QString &text, const QString &unit, bool square, Language l) {
    const bool italian = l == Language::Italian;
    const struct {
        const char *code, *itOne, *itMany, *enOne, *enMany;
    } units[] = {
        {"mm", "millimetro", "millimetri", "millimetre", "millimetres"},
        {"cm", "centimetro", "centimetri", "centimetre", "centimetres"},
        {"dm", "decimetro", "decimetri", "decimetre", "decimetres"},
        {"m", "metro", "metri", "metre", "metres"},
        {"dam", "decametro", "decametri", "decametre", "decametres"},
        {"hm", "ettometro", "ettometri", "hectometre", "hectometres"},
        {"km", "chilometro", "chilometri", "kilometre", "kilometres"},
    };
    const QString said = number(text, l);
    // Lowercased so that the "Km" drawUnit gives matches the "km" row.
    const QString code = unit.toLower();
    for (const auto &u : units) {
        if (code != QLatin1String(u.code)) continue;
        // Only a text that trims to exactly "1" is singular; "1,0" or "01" take the plural and the
        // spoken number.
        const bool one = text.trimmed() == u'1';
        QString name = latin(italian ? (one ? u.itOne : u.itMany) : (one ? u.enOne : u.enMany));
        if (square)
            name = italian
                       ? name + (one ? QStringLiteral(" quadrato") : QStringLiteral(" quadrati"))
                       : QStringLiteral("square ") + name;
        // The article replaces the number: "un metro quadrato", "one square metre".
        if (one) return (italian ? QStringLiteral("un ") : QStringLiteral("one ")) + name;
        return said + u' ' + name;
    }
    // A unit missing from the table is appended, as written, after the spoken number.
    return unit.isEmpty() ? said : said + u' ' + unit;
}

} // namespace spoken
