// Which language the program speaks: the desktop's first language that it has, or what
// --lang says; and that installing a language really puts the program's texts, with their
// plural forms, and Qt's own into it.
#include "core/language.h"

#include <QCoreApplication>
#include <QTest>
#include <vector>

using language::Language;
// Registering Language with the meta-type system is what lets it serve as a column type for
// QTest::addColumn and QFETCH below.
Q_DECLARE_METATYPE(Language)

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Each row lists the desktop's languages in preference order; the first one the program has
    // wins, and Italian is the answer when none matches.
    void fromDesktop_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("expected");
        QTest::newRow("C locale") << QStringList{"C"} << Language::Italian;
        QTest::newRow("nothing") << QStringList() << Language::Italian;
        QTest::newRow("British") << QStringList{"en-GB", "en-Latn-GB"} << Language::English;
        QTest::newRow("Italian") << QStringList{"it-IT", "it-Latn-IT", "it"} << Language::Italian;
        // German comes first but is not available, so the first available entry, "en", decides
        // even though "it" also appears later.
        QTest::newRow("German, then English")
            << QStringList{"de", "de-DE", "en", "en-US", "it"} << Language::English;
        QTest::newRow("German, then Italian")
            << QStringList{"de-DE", "it", "en"} << Language::Italian;
        // Tags written with an underscore, as in "en_US", are matched the same way as the
        // hyphenated form.
        QTest::newRow("underscore form") << QStringList{"fr_FR", "en_US"} << Language::English;
        QTest::newRow("none that we have") << QStringList{"fr", "es-ES"} << Language::Italian;
    }

    void fromDesktop() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, expected);
        QCOMPARE(language::fromDesktop(uiLanguages), expected);
    }

    void fromArguments_data() {
        QTest::addColumn<QStringList>("args");
        // An expected value of -1 means the Request carries no language at all, leaving the choice
        // to fromDesktop.
        QTest::addColumn<int>("expected"); // -1: the desktop decides
        QTest::addColumn<QString>("problem");
        const int it = int(Language::Italian), en = int(Language::English);
        QTest::newRow("none") << QStringList{"--seme", "3"} << -1 << QString();
        QTest::newRow("en") << QStringList{"--lang", "en"} << en << QString();
        QTest::newRow("= form, capitals") << QStringList{"--lang=IT"} << it << QString();
        // Both values are valid, yet repeating the option is itself a problem, and then no
        // language is returned.
        QTest::newRow("repeated") << QStringList{"--lang", "it", "--lang=en"} << -1
                                  << "formivia: l'opzione '--lang' è ripetuta "
                                     "(formivia --help elenca le opzioni)";
        QTest::newRow("unknown") << QStringList{"--lang", "de"} << -1
                                 << "formivia: --lang vuole it o en, non 'de' "
                                    "(formivia --help elenca le opzioni)";
        QTest::newRow("empty") << QStringList{"--lang="} << -1
                               << "formivia: --lang vuole it o en, non '' "
                                  "(formivia --help elenca le opzioni)";
        QTest::newRow("missing") << QStringList{"--output", "x.pdf", "--lang"} << -1
                                 << "formivia: manca il valore dopo '--lang' "
                                    "(formivia --help elenca le opzioni)";
        // Only the exact option name counts: "--language" is neither taken as --lang nor reported
        // as a problem.
        QTest::newRow("another option") << QStringList{"--language", "en"} << -1 << QString();
    }

    void fromArguments() {
        QFETCH(QStringList, args);
        QFETCH(int, expected);
        QFETCH(QString, problem);
        // The program name goes first, as argv[0]. Every QByteArray is stored before any pointer
        // is taken, so no later push_back can move the bytes that argv points at.
        std::vector<QByteArray> bytes{"formivia"};
        for (const QString &a : args)
            bytes.push_back(a.toLocal8Bit());
        std::vector<const char *> argv;
        for (const QByteArray &b : bytes)
            argv.push_back(b.constData());
        const language::Request r = language::fromArguments(int(argv.size()), argv.data());
        QCOMPARE(r.problem, problem);
        QCOMPARE(r.language.has_value(), expected >= 0);
        if (expected >= 0) QCOMPARE(int(*r.language), expected);
    }

    void installSwitchesTheTexts() {
        // Only %n is filled in, by translate with n, and it also selects the plural form; %1 and
        // %2 stay literal, which is why the checks expect "%1" in the result.
        const char *count = "Ultimi %1 giorni: %n controlli, %2 % esatti";
        const auto say = [&](int n) {
            return QCoreApplication::translate("progress::ProgressChart", count, nullptr, n);
        };
        language::install(Language::English);
        QCOMPARE(language::current(), Language::English);
        QCOMPARE(QCoreApplication::translate("FrmScelta", "Scegli!"), QStringLiteral("Choose!"));
        // With n = 1 the English singular "check" is chosen, and with n = 2 the plural "checks".
        QVERIFY2(say(1).startsWith("Last %1 days: 1 check,"), qPrintable(say(1)));
        QVERIFY2(say(2).startsWith("Last %1 days: 2 checks,"), qPrintable(say(2)));
        QCOMPARE(language::wordsLocale().language(), QLocale::English);

        language::install(Language::Italian);
        QCOMPARE(language::current(), Language::Italian);
        QCOMPARE(QCoreApplication::translate("FrmScelta", "Scegli!"), QStringLiteral("Scegli!"));
        QVERIFY2(say(1).startsWith("Ultimi %1 giorni: 1 controllo,"), qPrintable(say(1)));
        // Zero takes the Italian plural, "controlli", not the singular used for 1.
        QVERIFY2(say(0).startsWith("Ultimi %1 giorni: 0 controlli,"), qPrintable(say(0)));
        QCOMPARE(language::wordsLocale().language(), QLocale::Italian);
        // Qt's own buttons in Italian too (Debian's qt6-translations-l10n; compiled in on
        // Windows).
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sì"));
    }
};

// Translation needs only a QCoreApplication, so no widgets or display are created.
QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
