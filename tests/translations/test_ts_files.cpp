// The translation files as a translator leaves them: every text of the program translated,
// nothing left over from texts that are gone, and the pieces the program fills in or the
// keyboard uses (%1, %n, the & of an access key) the same in the translation as in the
// Italian. Also that the files hold every text the sources have today.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context, source;
    QString type;        // "", "unfinished", "vanished", "obsolete"
    QStringList results; // the translation, or each plural form
    bool numerus = false;
};

QList<Message> readTs(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            m = Message{
                context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes"};
        } else if (name == u"source") {
            m.source = xml.readElementText();
        } else if (name == u"translation") {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            if (m.numerus) {
                while (xml.readNextStartElement())
                    m.results.append(xml.readElementText());
            } else {
                m.results = {xml.readElementText()};
            }
            messages.append(m);
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return messages;
}

// %1 .. %99 and %n, sorted: a translation may move them, never lose or add one.
QStringList placeholders(const QString &text) {
    static const QRegularExpression re(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// How many access keys a text marks: an & before a letter or digit, not "&&" and not an
// HTML entity such as "&nbsp;" or "&#9632;".
int accessKeys(const QString &text) {
    static const QRegularExpression entity(QStringLiteral("&(#\\d+|[a-zA-Z]+);"));
    int n = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        if (entity
                .match(text, i, QRegularExpression::NormalMatch,
                       QRegularExpression::AnchorAtOffsetMatchOption)
                .hasMatch())
            continue;
        if (text[i + 1].isLetterOrNumber()) ++n;
    }
    return n;
}

QString where(const Message &m) {
    return m.context + QStringLiteral(": \"") + m.source + u'"';
}

QString tsPath(const char *language) {
    return QStringLiteral(FORMIVIA_TS_DIR "/formivia_%1.ts").arg(QLatin1String(language));
}

} // namespace

class TestTsFiles : public QObject {
    Q_OBJECT

private slots:
    void placeholderHelpers() {
        QCOMPARE(placeholders(QStringLiteral("%2 di %1, %n volte, 100%")),
                 (QStringList{"%1", "%2", "%n"}));
        QCOMPARE(accessKeys(QStringLiteral("&Numero di esercizi:")), 1);
        QCOMPARE(accessKeys(QStringLiteral("Rock && roll")), 0);
        QCOMPARE(accessKeys(QStringLiteral("<span>&#9632;</span> a &nbsp; b")), 0);
    }

    void everyTextTranslated_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("pluralsOnly");
        QTest::newRow("English") << tsPath("en") << false;
        // Italian is the source: its file holds only the plural forms of the texts that count.
        QTest::newRow("Italian plural forms") << tsPath("it") << true;
    }

    void everyTextTranslated() {
        QFETCH(QString, path);
        QFETCH(bool, pluralsOnly);
        QString error;
        const QList<Message> messages = readTs(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const Message &m : messages) {
            if (!m.type.isEmpty()) faults.append(m.type + QStringLiteral(" ") + where(m));
            if (pluralsOnly && !m.numerus) faults.append(QStringLiteral("not plural ") + where(m));
            if (m.numerus && m.results.size() != 2)
                faults.append(QStringLiteral("plural forms: %1 ").arg(m.results.size()) + where(m));
            for (const QString &r : m.results) {
                if (r.trimmed().isEmpty()) {
                    faults.append(QStringLiteral("empty ") + where(m));
                    continue;
                }
                if (placeholders(r) != placeholders(m.source))
                    faults.append(QStringLiteral("placeholders %1 in ").arg(r) + where(m));
                if (accessKeys(r) != accessKeys(m.source))
                    faults.append(QStringLiteral("access keys in %1 for ").arg(r) + where(m));
                // Line breaks lay a text out in its box; a translation keeps them.
                if (r.count(u'\n') != m.source.count(u'\n'))
                    faults.append(QStringLiteral("line breaks in %1 for ").arg(r) + where(m));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // lupdate over today's sources finds no text the files lack and none they keep in vain.
    void filesHoldTheSourcesTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("Italian plural forms") << QStringLiteral("it");
    }

    void filesHoldTheSourcesTexts() {
        QFETCH(QString, language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString original = tsPath(language.toLatin1().constData());
        const QString copy = dir.filePath(QStringLiteral("copy.ts"));
        QVERIFY(QFile::copy(original, copy));
        QStringList args{QStringLiteral("-recursive"),
                         QStringLiteral(FORMIVIA_SRC_DIR),
                         QStringLiteral("-no-obsolete"),
                         QStringLiteral("-locations"),
                         QStringLiteral("none"),
                         QStringLiteral("-ts"),
                         copy};
        if (language == QLatin1String("it")) args.prepend(QStringLiteral("-pluralonly"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(FORMIVIA_LUPDATE), args);
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(lupdate.readAllStandardError() +
                                                    lupdate.readAllStandardOutput());
        // A text that lupdate cannot place (a tr() outside a class it knows) lands in the
        // wrong context, where the program never looks.
        QVERIFY2(!said.contains(QStringLiteral("lacks Q_OBJECT")), qPrintable(said));

        QString error;
        const QList<Message> before = readTs(original, &error);
        const QList<Message> after = readTs(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList was, is;
        for (const Message &m : before)
            was.append(where(m));
        for (const Message &m : after)
            is.append(where(m));
        QStringList missing, extra;
        for (const QString &w : is)
            if (!was.contains(w)) missing.append(w);
        for (const QString &w : was)
            if (!is.contains(w)) extra.append(w);
        QVERIFY2(
            missing.isEmpty(),
            qPrintable(QStringLiteral("texts of the sources missing from the file "
                                      "(cmake --build build --target update_translations):\n") +
                       missing.join(u'\n')));
        QVERIFY2(extra.isEmpty(),
                 qPrintable(QStringLiteral("texts no source has any more:\n") + extra.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestTsFiles)
#include "test_ts_files.moc"
