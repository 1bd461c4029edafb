/*
 * Checks the number rules of the exercises against tables of cases. readAnswer turns typed text
 * into a value, and isRight judges typed text against a Measure of single or double precision.
 * comparisonText and displayText write a value with a point or with a locale's separator. The
 * round trip ties them together: a value's display text, read back, must be judged right under
 * Italian, the C locale and every locale Qt lists. Unit draws, half-even rounding and the random
 * sources are checked with scripted draws, fixed seeds and clock reseeds, while desktopLocale
 * switches the C library's locale for the whole process and puts "C" back before comparing
 * anything.
 */
#include "core/numbers.h"
#include "core/random.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cmath>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void outOfRange_data();
    void outOfRange();
    void judging_data();
    void judging();
    void texts_data();
    void texts();
    void units();
    void roundHalfEvenTies();
    void randomRange();
    void desktopLocale();
    void everyLocaleReadsItsOwnDisplay();
    void otherScripts_data();
    void otherScripts();
};

// Comma and point are both decimal separators and blanks inside are skipped. Reading stops at the
// first character that cannot continue the number, so "12,5,0" reads 12.5, and text with no number
// reads 0.
void TestNumbers::reading_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "12,5" << 12.5;
    QTest::newRow("point") << "12.5" << 12.5;
    QTest::newRow("trailing zero") << "12,50" << 12.5;
    QTest::newRow("unit after") << "12,5 cm" << 12.5;
    QTest::newRow("blank inside") << "1 2,5" << 12.5;
    QTest::newRow("second comma stops") << "12,5,0" << 12.5;
    QTest::newRow("thousands blank") << "1 661,06" << 1661.06;
    // The point is taken as the decimal separator, so the comma after 1.661 ends the number: no
    // thousands separator is read.
    QTest::newRow("thousands point") << "1.661,06" << 1.661;
    QTest::newRow("mixed stops") << "1.2,5" << 1.2;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("sign") << "-3,5" << -3.5;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("tab and line feed") << "\t4\n2" << 42.0;
    QTest::newRow("leading point") << ",25" << 0.25;
    QTest::newRow("exponent E") << "1,5E2" << 150.0;
    // d is an exponent letter like E: 25 × 10^-1 = 2.5, and an exponent with no digits leaves 3.
    QTest::newRow("exponent d") << "25d-1" << 2.5;
    QTest::newRow("exponent without digits") << "3e" << 3.0;
    // &H and &O mark hexadecimal and octal: 1F is 31, ff is 255, octal 17 is 15.
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex lower") << "&hff" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    // 8 is no octal digit, so only the 7 is read.
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
}

void TestNumbers::reading() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    QCOMPARE(readAnswer(typed), value);
}

// Each row lies outside what a double holds. 1e999 and 400 nines overflow, and 300 hex digits are
// 16^300, past 1e308. 30 hex digits are 2^120, beyond any 64-bit integer, and 1e-999 underflows.
void TestNumbers::outOfRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("huge exponent") << "1e999";
    QTest::newRow("400 digits") << QString(400, u'9');
    QTest::newRow("negative huge") << "-1D400";
    QTest::newRow("30 hex F") << QStringLiteral("&H") + QString(30, u'F');
    QTest::newRow("300 hex F") << QStringLiteral("&H") + QString(300, u'F');
    QTest::newRow("tiny") << "1e-999";
}

// Passes when isRight returns false for every measure and the call itself returns.
void TestNumbers::outOfRange() {
    QFETCH(QString, typed);
    // Whatever the size, a typed number is judged, never fatal, and matches no measure.
    for (const Measure &m : {Measure::singlePrecision(12.5), Measure::doublePrecision(1661.06),
                             Measure::singlePrecision(0)}) {
        if (m.value == 0 && typed == "1e-999")
            continue; // underflows to 0, which is a fair reading of such a number
        QVERIFY(!isRight(typed, m));
    }
}

// Each row gives the typed text, the expected value, whether the measure is single precision, and
// whether the answer must be judged right.
void TestNumbers::judging_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("right");
    for (const char *ok : {"12,5", "12.5", "12,50", "12,5 cm", "1 2,5", "12,5,0"})
        QTest::addRow("12.5 accepts %s", ok) << QString::fromUtf8(ok) << 12.5 << true << true;
    // "1.2,5" reads 1.2 and "12" lacks the decimal, so these near spellings of 12.5 are wrong.
    for (const char *no : {"12,49", "12", "13", "1.2,5"})
        QTest::addRow("12.5 rejects %s", no) << QString::fromUtf8(no) << 12.5 << true << false;
    // 3.14 × 529 is 1661.06 in decimals. Both a shorter answer and one 0.001 off are wrong, so the
    // typed number must match the comparison digits rather than fall within a loose tolerance.
    QTest::newRow("area exact") << "1661,06" << 3.14 * 529 << false << true;
    QTest::newRow("area short") << "1661,1" << 3.14 * 529 << false << false;
    QTest::newRow("area long") << "1661,059" << 3.14 * 529 << false << false;
    // readAnswer gives 0 for text with no number, which matches an expected 0.
    QTest::newRow("no number is 0") << "abc" << 0.0 << false << true;
    // A single value is compared on 7 digits: the float 0.1 reads back as 0.1.
    QTest::newRow("single 0.1") << "0,1" << 0.1 << true << true;
    // On 7 significant digits 1.23456789 is 1.234568, so that text is right and the full nine
    // digits are wrong.
    QTest::newRow("single too many digits") << "1,23456789" << 1.23456789 << true << false;
    QTest::newRow("single rounded text") << "1,234568" << 1.23456789 << true << true;
    // In double 0.1 + 0.2 is 0.30000000000000004, which on 15 digits is 0.3.
    QTest::newRow("double sum") << "0,3" << 0.1 + 0.2 << false << true;
}

void TestNumbers::judging() {
    QFETCH(QString, typed);
    QFETCH(double, expected);
    QFETCH(bool, single);
    QFETCH(bool, right);
    const Measure m =
        single ? Measure::singlePrecision(expected) : Measure::doublePrecision(expected);
    QCOMPARE(isRight(typed, m), right);
}

// comparisonText uses a point and no exponent, with up to 7 significant digits for single
// precision and 15 for double; displayText uses the locale's separator. 9.9999999 on 7 digits is
// 10.00000, written 10, and -0.0 is written 0.
void TestNumbers::texts_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("display");
    QTest::newRow("whole") << 23.0 << true << "23"
                           << "23";
    QTest::newRow("area") << 3.14 * 529 << false << "1661.06"
                          << "1661,06";
    QTest::newRow("below one") << 0.688 << false << "0.688"
                               << "0,688";
    QTest::newRow("fixed number") << 2.19 << false << "2.19"
                                  << "2,19";
    QTest::newRow("zero") << 0.0 << true << "0"
                          << "0";
    QTest::newRow("negative zero") << -0.0 << false << "0"
                                   << "0";
    QTest::newRow("large, no exponent") << 1.5e20 << false << "150000000000000000000"
                                        << "150000000000000000000";
    QTest::newRow("small, no exponent") << 1.25e-9 << false << "0.00000000125"
                                        << "0,00000000125";
    QTest::newRow("single 7 digits") << 591.87012 << true << "591.8701"
                                     << "591,8701";
    QTest::newRow("double 15 digits") << 1.0 / 3 << false << "0.333333333333333"
                                      << "0,333333333333333";
    QTest::newRow("rounds up a digit") << 9.9999999 << true << "10"
                                       << "10";
    QTest::newRow("negative") << -2.5 << false << "-2.5"
                              << "-2,5";
}

void TestNumbers::texts() {
    QFETCH(double, value);
    QFETCH(bool, single);
    QFETCH(QString, comparison);
    QFETCH(QString, display);
    const Precision p = single ? Precision::Single : Precision::Double;
    QCOMPARE(comparisonText(value, p), comparison);
    QCOMPARE(displayText(value, p, QLocale(QLocale::Italian, QLocale::Italy)), display);
    // Reading the display text back always gives a right answer.
    QVERIFY(isRight(display, Measure{single ? double(float(value)) : value, p}));
    // Under the C locale the display text is the comparison text, point and all.
    QCOMPARE(displayText(value, p, QLocale::c()), comparison);
}

void TestNumbers::units() {
    // u = floor(k rnd + 1): 1..6 name a unit, anything above is "Km".
    const struct {
        int k;
        float draw;
        const char *unit;
    } cases[] = {{7, 0.0f, "mm"},   {7, 0.15f, "cm"},  {7, 0.3f, "dm"},  {7, 0.43f, "m"},
                 {7, 0.58f, "dam"}, {7, 0.72f, "hm"},  {7, 0.99f, "Km"}, {10, 0.55f, "hm"},
                 {10, 0.6f, "Km"},  {10, 0.999f, "Km"}};
    // Each case scripts one draw. With k = 7 and draw 0.43, floor(3.01 + 1) = 4 gives "m"; with k
    // = 10 and draw 0.6, the result 7 is past the six names and gives "Km".
    for (const auto &c : cases) {
        ScriptedRandom r({c.draw});
        QCOMPARE(drawUnit(r, c.k), QString::fromLatin1(c.unit));
    }
    // Over many draws with k = 10, "Km" takes about 4 in 10.
    SeededRandom r(7);
    int km = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i)
        km += drawUnit(r, 10) == "Km";
    // With k = 10 the unit is "Km" whenever rnd ≥ 0.6, so its share is 0.4; the tolerance is 1000
    // of 100000 draws.
    QVERIFY2(std::abs(km - 0.4 * n) < 0.01 * n, qPrintable(QString::number(km)));
}

// Ties go to the even digit: 0.5 → 0, 1.5 → 2, 2.5 → 2. 0.125 and 0.375 are exact in binary, so
// they are true ties at two decimals and give 0.12 and 0.38.
void TestNumbers::roundHalfEvenTies() {
    QCOMPARE(roundHalfEven(0.5, 0), 0.0);
    QCOMPARE(roundHalfEven(1.5, 0), 2.0);
    QCOMPARE(roundHalfEven(2.5, 0), 2.0);
    QCOMPARE(roundHalfEven(0.125, 2), 0.12);
    QCOMPARE(roundHalfEven(0.375, 2), 0.38);
    // Not a tie: a float rounded to one decimal and compared as a float.
    QCOMPARE(roundHalfEven(0.43589f, 1), 0.4f);
}

// 200000 draws from seed 3 must all lie in [0, 1) and come within 0.001 of both ends.
void TestNumbers::randomRange() {
    SeededRandom r(3);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float x = r.rnd();
        QVERIFY(x >= 0.0f && x < 1.0f);
        lo = qMin(lo, x);
        hi = qMax(hi, x);
    }
    QVERIFY(lo < 0.001f && hi > 0.999f);
    // Two clock reseeds in a row never replay a sequence.
    ClockRandom a;
    a.reseed();
    QList<float> first, second;
    for (int i = 0; i < 4; ++i)
        first.append(a.rnd());
    a.reseed();
    for (int i = 0; i < 4; ++i)
        second.append(a.rnd());
    QVERIFY(first != second);
}

namespace {

// Makes the C library's locale an Italian one, as Qt does at start-up on an Italian
// desktop. Where none is installed, one is built from the locale sources in a scratch folder.
bool useItalianCLocale(QTemporaryDir &scratch) {
    // POSIX names, then Windows' (its C runtime knows the language by name).
    for (const char *name : {"it_IT.UTF-8", "it_IT.utf8", "Italian_Italy.1252", "it-IT"})
        if (std::setlocale(LC_ALL, name)) return true;
    // With no Italian locale installed, localedef compiles one into the scratch folder; a non-zero
    // exit gives up.
    if (QProcess::execute(QStringLiteral("localedef"),
                          {"-i", "it_IT", "-f", "UTF-8", scratch.filePath("it_IT.UTF-8")}) != 0)
        return false;
    // LOCPATH makes glibc look for locales in the scratch folder; setlocale returns null if the
    // name is still not found.
    qputenv("LOCPATH", scratch.path().toLocal8Bit());
    return std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr;
}

} // namespace

// The three results are taken while the Italian locale is on, then the locale and LOCPATH are put
// back before any QCOMPARE. A failing QCOMPARE returns from the slot, which would otherwise leave
// a comma locale for the later tests.
void TestNumbers::desktopLocale() {
    QTemporaryDir scratch;
    QVERIFY2(useItalianCLocale(scratch), "no Italian locale (Debian package: locales)");
    // Shows the switch took hold: the C library now writes a comma.
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QString(","));
    const double read = readAnswer(u"12,5");
    const QString text = comparisonText(3.14 * 529, Precision::Double);
    const bool right = isRight(u"1661,06", Measure::doublePrecision(3.14 * 529));
    std::setlocale(LC_ALL, "C");
    qunsetenv("LOCPATH");
    // Answers are read and written the same whatever the desktop's language.
    QCOMPARE(read, 12.5);
    QCOMPARE(text, QString("1661.06"));
    QVERIFY(right);
}

void TestNumbers::everyLocaleReadsItsOwnDisplay() {
    // A box holding the display text of its value is always right, whatever separator
    // the locale writes: values of both precisions, whole, small, large and negative.
    const QList<Measure> values{
        Measure::singlePrecision(12.5),      Measure::singlePrecision(0.7),
        Measure::singlePrecision(1661.06),   Measure::doublePrecision(3.14 * 529),
        Measure::doublePrecision(0.000123),  Measure::doublePrecision(123456789.125),
        Measure::singlePrecision(-4.25),     Measure::doublePrecision(17),
        Measure::doublePrecision(2.0 / 3.0), Measure::singlePrecision(65.61)};
    // Every locale Qt knows; requiring more than 100 keeps the loop from passing over a nearly
    // empty list.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 100);
    QStringList wrong;
    for (const QLocale &locale : locales)
        for (const Measure &m : values) {
            const QString shown = displayText(m.value, m.precision, locale);
            if (!isRight(shown, m, locale))
                wrong << QStringLiteral("%1: %2").arg(locale.name(), shown);
        }
    // Every failure is gathered, one entry per locale and value, and only the first ten are
    // printed.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(u", ")));
}

void TestNumbers::otherScripts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("Arabic separator") << "ar_EG" << QString::fromUtf8("12\u066B5") << 12.5;
    QTest::newRow("Arabic-Indic digits")
        << "ar_EG" << QString::fromUtf8("\u0661\u0662\u066B\u0665") << 12.5;
    QTest::newRow("Persian digits")
        << "fa_IR" << QString::fromUtf8("\u06F1\u06F2\u066B\u06F5") << 12.5;
    QTest::newRow("comma still reads") << "ar_EG"
                                       << "12,5" << 12.5;
    QTest::newRow("point still reads") << "fa_IR"
                                       << "12.5" << 12.5;
    // Under it_IT the Arabic separator is no separator, so reading stops after 12.
    QTest::newRow("Arabic separator in Italy") << "it_IT" << QString::fromUtf8("12\u066B5") << 12.0;
}

void TestNumbers::otherScripts() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QCOMPARE(readAnswer(typed, QLocale(locale)), value);
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
