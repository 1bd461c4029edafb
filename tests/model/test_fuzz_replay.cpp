// Replays every input of the fuzzer's kept corpus through the same entry function.
#include "numbers_entry.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestFuzzReplay : public QObject {
    Q_OBJECT
private slots:
    void corpus_data() {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(FORMIVIA_FUZZ_CORPUS));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        // An empty or absent corpus folder fails here rather than passing with no data rows; each
        // file becomes one row, tagged with its name, in name order.
        QVERIFY2(!files.isEmpty(), "the fuzz corpus is missing");
        for (const QString &f : files)
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    }
    void corpus() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file's bytes go in whole, as the fuzzer would give them; any non-empty string
        // returned counts as a failure and is shown as its message.
        const QString broke =
            fuzzNumbers(reinterpret_cast<const std::uint8_t *>(bytes.constData()), bytes.size());
        QVERIFY2(broke.isEmpty(), qPrintable(broke));
    }
};

QTEST_APPLESS_MAIN(TestFuzzReplay)
#include "test_fuzz_replay.moc"
