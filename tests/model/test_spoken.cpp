// Numbers and measures as a voice reads them, in both languages: the words a pupil hears
// for what the boxes hold.
#include "core/spoken.h"

#include <QTest>

using language::Language;

// Data-driven test: Qt Test calls words once for each row that words_data adds, and compares
// spoken::measure's sentence with the expected one.
class TestSpoken : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the language as an int, the number as the pupil typed it, the unit, whether
    // the unit is squared, and the sentence expected from the voice.
    void words_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("square");
        QTest::addColumn<QString>("said");
        // The language is kept as a plain int column. words turns it back into a Language with
        // Language(lang).
        const int it = int(Language::Italian), en = int(Language::English);
        // Italian rows expect the decimals read as one number ("cinque", "ventotto",
        // "duecentosette") unless they start with a zero ("zero sei"). The English row with
        // "1,207" expects digit by digit ("two zero seven").
        QTest::newRow("it area") << it << "32,5"
                                 << "cm" << true << "trentadue virgola cinque centimetri quadrati";
        // A value of 1 expects the singular "un metro" and "quadrato". Other values take the
        // plural unit words.
        QTest::newRow("it one metre") << it << "1"
                                      << "m" << false << "un metro";
        QTest::newRow("it one square metre") << it << "1"
                                             << "m" << true << "un metro quadrato";
        QTest::newRow("it 21 and 28") << it << "21,28"
                                      << "dam" << false << "ventuno virgola ventotto decametri";
        QTest::newRow("it 183") << it << "183"
                                << "hm" << false << "centottantatré ettometri";
        QTest::newRow("it 108") << it << "108"
                                << "Km" << false << "centotto chilometri";
        QTest::newRow("it 103") << it << "103"
                                << "mm" << false << "centotré millimetri";
        QTest::newRow("it thousands")
            << it << "2301,06"
            << "mm" << true << "duemilatrecentouno virgola zero sei millimetri quadrati";
        // An empty unit expects the number alone, with no unit word after it.
        QTest::newRow("it 21 thousand") << it << "21000"
                                        << "" << false << "ventunmila";
        QTest::newRow("it 23 thousand") << it << "23450"
                                        << "" << false << "ventitremilaquattrocentocinquanta";
        QTest::newRow("it one thousand") << it << "1000"
                                         << "" << false << "mille";
        QTest::newRow("it millions") << it << "2500000"
                                     << "" << false << "due milioni cinquecentomila";
        QTest::newRow("it fixed number") << it << "1,207"
                                         << "" << false << "uno virgola duecentosette";
        // The decimal sign is accepted either way. A point typed in Italian is still said as
        // "virgola", and a comma in English is said as "point".
        QTest::newRow("it point typed") << it << "0.05"
                                        << "" << false << "zero virgola zero cinque";
        QTest::newRow("it negative") << it << "-4"
                                     << "" << false << "meno quattro";
        // Text that is not a number is expected back unchanged, followed by the unit's word.
        QTest::newRow("it no number") << it << "boh"
                                      << "cm" << false << "boh centimetri";
        QTest::newRow("en area") << en << "32.5"
                                 << "cm" << true << "thirty-two point five square centimetres";
        QTest::newRow("en comma typed") << en << "1,207"
                                        << "" << false << "one point two zero seven";
        QTest::newRow("en hundreds") << en << "183"
                                     << "hm" << false << "one hundred and eighty-three hectometres";
        QTest::newRow("en one") << en << "1"
                                << "km" << false << "one kilometre";
        QTest::newRow("en thousands") << en << "2301"
                                      << "" << false << "two thousand three hundred and one";
    }

    void words() {
        QFETCH(int, lang);
        QFETCH(QString, text);
        QFETCH(QString, unit);
        QFETCH(bool, square);
        QFETCH(QString, said);
        // spoken::measure gets the typed text, the unit and the square flag together, and returns
        // the whole sentence compared here.
        QCOMPARE(spoken::measure(text, unit, square, Language(lang)), said);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestSpoken)
#include "test_spoken.moc"
