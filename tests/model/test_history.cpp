// The history file: what it keeps, what survives a kill, what a bad file does, the
// migration from the first version, the spreadsheet export.
#include "history/store.h"
#include "tmpfs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

using history::Check;
using history::Status;
using history::Store;
using history::Verdict;

namespace {

const QDateTime noon(QDate(2026, 12, 10), QTime(12, 0));

Check makeCheck(const QString &screen, const QString &kind, Verdict verdict, qint64 exercise,
                int eventNo, const QDateTime &at, int boxes = 4) {
    Check c;
    c.at = at;
    c.screen = screen;
    c.kind = kind;
    c.pattern = int(exercise % 6) + 1;
    c.unit = QStringLiteral("cm");
    c.exercise = exercise;
    c.eventNo = eventNo;
    c.verdict = verdict;
    c.seconds = 12.5 + eventNo;
    for (int b = 0; b < boxes; ++b) {
        const bool given = b < 2;
        const bool right = given || verdict == Verdict::Right || b % 2 == 0;
        c.boxes.append({QStringLiteral("txt%1").arg(b), QStringLiteral("Lato %1:").arg(b), given,
                        QStringLiteral("%1.5").arg(b + 10),
                        right ? QStringLiteral("%1,5").arg(b + 10) : QString(), right});
    }
    return c;
}

QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A history file holding `checks` checks, closed again.
void makeHistory(const QString &folder, int checks) {
    Store store(folder);
    for (int i = 0; i < checks; ++i)
        QVERIFY(store.record(makeCheck("frmcerchio", "Circonferenza", Verdict::Right, i, 1, noon)) >
                0);
}

// A plain connection to a history file, for what a test reads or does behind the store.
class Raw {
public:
    explicit Raw(const QString &path) : name_(QStringLiteral("raw-%1").arg(++count())) {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        d.setDatabaseName(path);
        d.open();
    }
    ~Raw() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlQuery query(const QString &sql) {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        if (!q.exec(sql)) qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return q;
    }
    QVariant value(const QString &sql) {
        QSqlQuery q = query(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    // Every row of a query, each as its columns joined by "|".
    QStringList rows(const QString &sql) {
        QSqlQuery q = query(sql);
        QStringList out;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols.append(q.value(i).toString());
            out.append(cols.join(u'|'));
        }
        return out;
    }

private:
    static int &count() {
        static int n = 0;
        return n;
    }
    QString name_;
};

// Fills the file system of `path` until a write fails.
void fillDisk(const QString &path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (f.write(block) == block.size() && f.flush()) {
    }
}

// Splits one line of the export into its fields (semicolons, double quotes).
QStringList csvFields(const QString &line) {
    QStringList fields;
    QString field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
        } else if (c == u';') {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

// The child of the kill test: records checks until it is killed, and prints each row id
// once the store has committed it.
int recordUntilKilled(const QString &folder, int count) {
    Store store(folder);
    for (int i = 0; count < 0 || i < count; ++i) {
        const qint64 id = store.record(makeCheck(
            "frmtriangoli", "Triangolo rettangolo", i % 3 ? Verdict::Wrong : Verdict::Right,
            QCoreApplication::applicationPid() * 100000 + i / 3 * 3, i % 3 + 1,
            QDateTime::currentDateTime(), 6));
        if (id < 0) return 2;
        if (id > 0) {
            char line[32];
            const int n = std::snprintf(line, sizeof line, "%lld\n", static_cast<long long>(id));
            // Flushed at once: a line is printed only once its row is committed.
            if (std::fwrite(line, 1, std::size_t(n), stdout) != std::size_t(n) ||
                std::fflush(stdout) != 0)
                return 3;
        }
    }
    return 0;
}

QList<qint64> printedIds(QProcess &p) {
    QList<qint64> ids;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n'))
        if (!line.isEmpty()) ids.append(line.toLongLong());
    return ids;
}

enum BadFile { DamagedBytes, TextFile, EmptyFile, NewerVersion, ReadOnlyFolder, FullDisk, Locked };

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void totalsFollowTheChecks();
    void killedWhileRecording();
    void twoCopiesBothRecord();
    void badFiles_data();
    void badFiles();
    void migrationKeepsEveryRow_data();
    void migrationKeepsEveryRow();
    void pupilsKeptApart();
    void pupilNames_data();
    void pupilNames();
    void importTwiceAddsOnce();
    void toolsTravelWithThePupil();
    void damagedImportChangesNothing_data();
    void damagedImportChangesNothing();
    void csvExport();
    void exportFailureLeavesNoFile();
    void clearEmptiesButKeepsTheFile();
};

// Checks over several days and kinds: the totals per kind, per day and the kinds to review
// agree with the checks as recorded.
void TestHistory::totalsFollowTheChecks() {
    QTemporaryDir tmp;
    Store store(tmp.path());
    const QDate today(2026, 12, 20);
    struct Plan {
        const char *screen, *kind;
        int daysAgo;
        QList<Verdict> events;
    };
    const QList<Plan> plans = {
        {"frmtriangoli", "Triangolo rettangolo", 0, {Verdict::Right}},
        // Hints are no checks: the totals read as without them.
        {"frmtriangoli",
         "Triangolo rettangolo",
         0,
         {Verdict::Wrong, Verdict::Hint, Verdict::Hint, Verdict::Right}},
        {"frmtriangoli", "Triangolo scaleno", 1, {Verdict::Wrong, Verdict::Wrong, Verdict::Reveal}},
        {"frmtriangoli", "Triangolo scaleno", 40, {Verdict::Right}}, // outside the 30 days
        {"frmcerchio", "Circonferenza", 29, {Verdict::Reveal}},
        {"frmcerchio", "Circonferenza", 3, {Verdict::Wrong, Verdict::Right}},
        {"frmpoligoni", "Esagono", 3, {Verdict::Right}},
    };
    qint64 exercise = 0;
    for (const Plan &p : plans) {
        ++exercise;
        int n = 0;
        for (Verdict v : p.events) {
            ++n;
            const QDateTime at(today.addDays(-p.daysAgo), QTime(9, n));
            QVERIFY(store.record(makeCheck(p.screen, p.kind, v, exercise, n, at)) > 0);
        }
    }
    QCOMPARE(store.status(), Status::Ok);

    QStringList kinds;
    for (const history::KindTotals &k : store.kinds())
        kinds.append(QStringLiteral("%1 %2: %3 ex, %4 first, %5 later, %6/%7 right, %8 rev")
                         .arg(k.screen, k.kind)
                         .arg(k.exercises)
                         .arg(k.rightFirst)
                         .arg(k.rightLater)
                         .arg(k.right)
                         .arg(k.checks)
                         .arg(k.reveals));
    QCOMPARE(kinds,
             QStringList({
                 "frmcerchio Circonferenza: 2 ex, 0 first, 1 later, 1/2 right, 1 rev",
                 "frmpoligoni Esagono: 1 ex, 1 first, 0 later, 1/1 right, 0 rev",
                 "frmtriangoli Triangolo rettangolo: 2 ex, 1 first, 1 later, 2/3 right, 0 rev",
                 "frmtriangoli Triangolo scaleno: 2 ex, 1 first, 0 later, 1/3 right, 1 rev",
             }));
    QCOMPARE(store.kinds().at(3).last, QDateTime(today.addDays(-1), QTime(9, 3)));

    const QList<history::DayTotals> days = store.recent(30, today, 0, 0).days;
    QCOMPARE(days.size(), 30);
    QCOMPARE(days.first().day, today.addDays(-29));
    QCOMPARE(days.last().day, today);
    QMap<int, QString> nonEmpty;
    for (int i = 0; i < days.size(); ++i)
        if (days[i].checks || days[i].right)
            nonEmpty.insert(29 - i, QStringLiteral("%1/%2").arg(days[i].right).arg(days[i].checks));
    // Reveals are no checks: 29 days ago holds only a reveal.
    QCOMPARE(nonEmpty, (QMap<int, QString>{{0, "2/3"}, {1, "0/2"}, {3, "2/3"}}));

    QStringList review;
    for (const history::ReviewItem &r : store.recent(30, today, 0, 3).review)
        review.append(
            QStringLiteral("%1 %2/%3+%4").arg(r.kind).arg(r.right).arg(r.checks).arg(r.reveals));
    // Esagono, always right, needs no review; the scaleno 40 days ago does not count.
    QCOMPARE(review, QStringList({"Triangolo scaleno 0/2+1", "Circonferenza 1/2+1",
                                  "Triangolo rettangolo 2/3+0"}));
}

// A child records checks and is killed with SIGKILL at random moments, from its start-up
// (creating the file) to the middle of a transaction: every check it reported is in the
// file, each whole with its boxes, and the file is sound.
void TestHistory::killedWhileRecording() {
    QTemporaryDir tmp;
    const int rounds = qEnvironmentVariableIntValue("FORMIVIA_KILL_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("FORMIVIA_KILL_ROUNDS")
                           : 300;
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    QList<qint64> reported;
    int killedWhileRunning = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--record", tmp.path()});
        QVERIFY(child.waitForStarted());
        // Half the kills come at any moment after the start, half while checks are flowing
        // (after the first reported one, however long a busy machine takes to get there).
        if (round % 2) QVERIFY(child.waitForReadyRead(60000));
        QThread::usleep(random.bounded(20000));
        if (child.state() == QProcess::Running) ++killedWhileRunning;
        child.kill(); // SIGKILL; on Windows, TerminateProcess
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        reported += printedIds(child);
    }
    QVERIFY2(killedWhileRunning == rounds, "the child ended on its own");
    QVERIFY(reported.size() >= rounds / 2); // half the kills hit a child busy recording

    Raw raw(QDir(tmp.path()).filePath("storia.sqlite"));
    QCOMPARE(raw.value("PRAGMA integrity_check").toString(), QString("ok"));
    QSet<qint64> stored;
    QSqlQuery q = raw.query("SELECT id FROM checks");
    while (q.next())
        stored.insert(q.value(0).toLongLong());
    for (qint64 id : std::as_const(reported))
        QVERIFY2(stored.contains(id), qPrintable(QStringLiteral("check %1 lost").arg(id)));
    // No half check: every row has its six boxes, and the totals count every row.
    QCOMPARE(raw.value("SELECT count(*) FROM checks WHERE (SELECT count(*) FROM boxes "
                       "WHERE check_id = checks.id) <> 6")
                 .toInt(),
             0);
    QCOMPARE(raw.value("SELECT sum(checks + reveals) FROM kind_totals").toInt(), stored.size());
    QCOMPARE(raw.value("SELECT sum(checks) FROM day_totals").toInt(), stored.size());
}

// Two copies of the program recording at the same time both keep every check.
void TestHistory::twoCopiesBothRecord() {
    QTemporaryDir tmp;
    QProcess a, b;
    for (QProcess *p : {&a, &b})
        p->start(QCoreApplication::applicationFilePath(), {"--record", tmp.path(), "200"});
    QList<qint64> ids;
    for (QProcess *p : {&a, &b}) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
        const QList<qint64> mine = printedIds(*p);
        QCOMPARE(mine.size(), 200);
        ids += mine;
    }
    Raw raw(QDir(tmp.path()).filePath("storia.sqlite"));
    QCOMPARE(raw.value("SELECT count(*) FROM checks").toInt(), 400);
    QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), 400);
}

void TestHistory::badFiles_data() {
    QTest::addColumn<int>("bad");
    QTest::addColumn<Status>("status");
    // What happens to the check: kept in a fresh file, waiting in memory, or not kept.
    QTest::addColumn<QString>("check");
    QTest::newRow("damaged bytes") << int(DamagedBytes) << Status::SetAside << "fresh";
    QTest::newRow("text file") << int(TextFile) << Status::SetAside << "fresh";
    QTest::newRow("empty file") << int(EmptyFile) << Status::SetAside << "fresh";
    QTest::newRow("newer version") << int(NewerVersion) << Status::Newer << "lost";
    QTest::newRow("read-only folder") << int(ReadOnlyFolder) << Status::ReadOnly << "waits";
    QTest::newRow("full disk") << int(FullDisk) << Status::DiskFull << "waits";
    QTest::newRow("locked") << int(Locked) << Status::Locked << "waits";
}

// The program keeps playing, says what happened, and the file it found is still there,
// byte for byte (set aside under a new name, or left where it was).
void TestHistory::badFiles() {
    QFETCH(int, bad);
    QFETCH(Status, status);
    QFETCH(QString, check);
    QTemporaryDir tmp;
    const QString folder = QDir(tmp.path()).filePath("dati");
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("storia.sqlite");
    std::unique_ptr<Tmpfs> fs;
    if (bad == ReadOnlyFolder || bad == FullDisk) {
        fs = std::make_unique<Tmpfs>(folder, 256);
        if (!fs->mounted())
            QSKIP(qPrintable("a small tmpfs is needed (run as root): " + fs->error()));
    }
    std::unique_ptr<Raw> locker;
    switch (BadFile(bad)) {
    case DamagedBytes: {
        makeHistory(folder, 20);
        QByteArray bytes = readFile(path);
        bytes.replace(100, 300, QByteArray(300, '\x5a')); // the schema's page
        writeFile(path, bytes);
        break;
    }
    case TextFile:
        writeFile(path, "Questa è la lista della spesa, non una storia.\n");
        break;
    case EmptyFile:
        writeFile(path, QByteArray());
        break;
    case NewerVersion:
        makeHistory(folder, 5);
        Raw(path).query("PRAGMA user_version = 99");
        break;
    case ReadOnlyFolder:
        makeHistory(folder, 5);
        QVERIFY(fs->setReadOnly(true));
        break;
    case FullDisk:
        makeHistory(folder, 5);
        fillDisk(QDir(folder).filePath("riempitivo"));
        break;
    case Locked:
        makeHistory(folder, 5);
        locker = std::make_unique<Raw>(path);
        locker->query("PRAGMA locking_mode = EXCLUSIVE");
        locker->query("BEGIN EXCLUSIVE");
        break;
    }
    const QByteArray original = readFile(path);
    QVERIFY(original != "<missing>");

    Store store(folder);
    const qint64 id =
        store.record(makeCheck("frmcerchio", "Circonferenza", Verdict::Wrong, 77, 1, noon));
    QCOMPARE(store.status(), status);
    QVERIFY(!store.message().isEmpty());
    qInfo("%s", qPrintable(store.message()));
    if (status == Status::SetAside) {
        QVERIFY(store.message().contains(QFileInfo(store.setAsidePath()).fileName()));
        QCOMPARE(readFile(store.setAsidePath()), original);
    } else {
        QCOMPARE(readFile(path), original);
    }

    if (check == "fresh") {
        QVERIFY(id > 0);
        QCOMPARE(store.kinds().size(), 1);
        QCOMPARE(store.kinds().first().checks, 1);
    } else if (check == "lost") {
        QCOMPARE(id, qint64(-1));
        QCOMPARE(store.pending(), 0);
        QVERIFY(store.kinds().isEmpty());
    } else {
        QCOMPARE(id, qint64(0));
        QCOMPARE(store.pending(), 1);
        if (bad != Locked) {
            // Meanwhile what the file holds is read from it as it is, and exported.
            const QList<history::KindTotals> held = store.kinds();
            QCOMPARE(held.size(), 1);
            QCOMPARE(held.first().checks, 5);
            QCOMPARE(store.recent(1, noon.date(), 0, 0).days.first().checks, 5);
            // ...pupil by pupil too: the names come from the file, and so does each one's part.
            const QList<history::Pupil> pupils = store.pupils();
            QCOMPARE(pupils.size(), 1);
            QCOMPARE(store.kinds(pupils.first().id).first().checks, 5);
            QCOMPARE(store.recent(1, noon.date(), pupils.first().id, 0).days.first().checks, 5);
            QVERIFY(store.kinds(pupils.first().id + 1).isEmpty());
            QCOMPARE(store.classTable().size(), 1);
            const QString csv = QDir(tmp.path()).filePath("storia.csv");
            QString error;
            QVERIFY2(store.exportCsv(csv, &error), qPrintable(error));
            QVERIFY2(Store::exportCsvFrom(store.path(), csv, &error, {}), qPrintable(error));
            const QStringList lines = QString::fromUtf8(readFile(csv)).split("\r\n");
            QVERIFY2(lines.value(1).startsWith('"' + pupils.first().name + "\";"),
                     qPrintable(lines.value(1)));
            QCOMPARE(readFile(path), original);
            QCOMPARE(store.status(), status);
        }
        // Once the cause is gone the waiting check is written, after the five already there.
        if (bad == ReadOnlyFolder) QVERIFY(fs->setReadOnly(false));
        if (bad == FullDisk) QVERIFY(QFile::remove(QDir(folder).filePath("riempitivo")));
        locker.reset();
        QVERIFY(store.flush());
        QCOMPARE(store.status(), Status::Ok);
        QVERIFY(store.message().isEmpty());
        QCOMPARE(store.kinds().first().checks, 6);
    }
}

// A file of an earlier version, built from its fixture, opened by this program: every row
// is kept as it was (a file without pupils gives its rows to the first pupil, "Alunno 1"),
// the totals kept per pupil agree with the rows, and a hint recorded after the upgrade
// leaves them alone.
void TestHistory::migrationKeepsEveryRow_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("pupils");
    QTest::addColumn<int>("exercises"); // the first pupil's
    QTest::newRow("first version") << "history-v1.sql" << 1 << 13 << 65 << 1 << 9;
    QTest::newRow("second version") << "history-v2.sql" << 2 << 15 << 69 << 1 << 10;
    QTest::newRow("third version") << "history-v3.sql" << 3 << 19 << 77 << 2 << 11;
    QTest::newRow("fourth version") << "history-v4.sql" << 4 << 26 << 88 << 2 << 12;
}

void TestHistory::migrationKeepsEveryRow() {
    QFETCH(QString, fixture);
    QFETCH(int, version);
    QFETCH(int, checks);
    QFETCH(int, boxes);
    QFETCH(int, pupils);
    QFETCH(int, exercises);
    QTemporaryDir tmp;
    const QString path = QDir(tmp.path()).filePath("storia.sqlite");
    const QString oldColumns = QStringLiteral("id, at_ms, local_time, screen, kind, pattern, unit, "
                                              "exercise, event_no, verdict, seconds") +
                               (version >= 3 ? QStringLiteral(", pupil") : QString());
    QStringList pupilRows;
    QStringList checkRows, boxRows;
    {
        Raw raw(path);
        QString sql = QString::fromUtf8(readFile(QStringLiteral(FORMIVIA_FIXTURES "/") + fixture));
        QStringList lines = sql.split(u'\n');
        lines.removeIf([](const QString &l) { return l.startsWith(QLatin1String("--")); });
        // A trigger's body holds statements of its own: it runs up to its END.
        QString pending;
        for (const QString &part : lines.join(u'\n').split(QStringLiteral(";\n"))) {
            pending += pending.isEmpty() ? part : QStringLiteral(";\n") + part;
            if (pending.trimmed().startsWith(QLatin1String("CREATE TRIGGER")) &&
                !pending.trimmed().endsWith(QLatin1String("END")))
                continue;
            if (!pending.trimmed().isEmpty()) QVERIFY(raw.query(pending).isActive());
            pending.clear();
        }
        QCOMPARE(raw.value("PRAGMA user_version").toInt(), version);
        checkRows = raw.rows("SELECT " + oldColumns + " FROM checks ORDER BY id");
        boxRows = raw.rows("SELECT * FROM boxes ORDER BY check_id, position");
        if (version >= 3)
            pupilRows = raw.rows("SELECT id, name, folded, picture FROM pupils ORDER BY id");
    }
    QCOMPARE(checkRows.size(), checks);
    QCOMPARE(boxRows.size(), boxes);

    {
        Store store(tmp.path());
        QVERIFY(store.open());
        QCOMPARE(store.status(), Status::Ok);
        const QList<history::Pupil> all = store.pupils();
        QCOMPARE(all.size(), pupils);
        QCOMPARE(all.first().name, QString("Alunno 1"));
        QCOMPARE(store.currentPupil(), all.first().id);
        int found = 0, reveals = 0;
        for (const history::KindTotals &k : store.kinds(all.first().id)) {
            found += k.exercises;
            reveals += k.reveals;
        }
        QCOMPARE(found, exercises);
        QVERIFY(reveals > 0);
        // The next events go to the same pupil and the same totals: a wrong check, a hint
        // (which the totals leave out) and a right check.
        QVERIFY(store.record(
                    makeCheck("frmcerchio", "Circonferenza", Verdict::Wrong, 77, 1, noon)) > 0);
        Check hint = makeCheck("frmcerchio", "Circonferenza", Verdict::Hint, 77, 2, noon, 0);
        hint.boxes.append({"txtr", "Raggio:", false, "23", "", false});
        QVERIFY(store.record(hint) > 0);
        QVERIFY(store.record(
                    makeCheck("frmcerchio", "Circonferenza", Verdict::Right, 77, 3, noon)) > 0);
    }
    Raw raw(path);
    QCOMPARE(raw.value("PRAGMA user_version").toInt(), Store::schemaVersion());
    QCOMPARE(raw.rows("SELECT " + oldColumns + " FROM checks ORDER BY id").mid(0, checks),
             checkRows);
    QCOMPARE(raw.value("SELECT count(*) FROM checks").toInt(), checks + 3);
    // Rows made before the pupils' tools: no tools, no check with the calculator.
    QCOMPARE(raw.value("SELECT count(*) FROM pupils WHERE tools <> ''").toInt(), 0);
    QCOMPARE(raw.value("SELECT count(*) FROM checks WHERE calculator <> 0").toInt(), 0);
    if (version < 3) QCOMPARE(raw.value("SELECT count(*) FROM checks WHERE pupil <> 1").toInt(), 0);
    if (version >= 3)
        QCOMPARE(raw.rows("SELECT id, name, folded, picture FROM pupils ORDER BY id"), pupilRows);
    // Every pupil got an identity of its own, known as its own.
    QCOMPARE(raw.value("SELECT count(DISTINCT identity) FROM pupils WHERE length(identity) = 32 "
                       "AND identity NOT GLOB '*[^0-9a-f]*'")
                 .toInt(),
             pupils);
    QCOMPARE(raw.value("SELECT count(*) FROM identities i JOIN pupils p ON p.id = i.pupil AND "
                       "p.identity = i.identity")
                 .toInt(),
             pupils);
    QCOMPARE(raw.rows("SELECT * FROM boxes ORDER BY check_id, position").mid(0, boxes), boxRows);
    QCOMPARE(raw.rows("SELECT verdict, box FROM checks JOIN boxes ON check_id = id "
                      "WHERE verdict = 'hint' AND exercise = 77"),
             QStringList{"hint|txtr"});
    // The index the pupils' pages read by survives the copy of the table.
    QCOMPARE(raw.value("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                       "name = 'checks_pupil' AND tbl_name = 'checks'")
                 .toInt(),
             1);
    // So does the one the levels read by, whatever version the file came from.
    QCOMPARE(raw.value("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                       "name = 'checks_kind' AND tbl_name = 'checks'")
                 .toInt(),
             1);
    QCOMPARE(raw.rows("SELECT pupil, screen, kind, exercises, right_first, right_later, checks, "
                      "checks_right, reveals, last_ms FROM kind_totals ORDER BY 1, 2, 3"),
             raw.rows("SELECT pupil, screen, kind, sum(event_no = 1), sum(verdict = 'right' AND "
                      "event_no = 1), sum(verdict = 'right' AND event_no > 1), "
                      "sum(verdict <> 'reveal'), sum(verdict = 'right'), "
                      "sum(verdict = 'reveal'), max(at_ms) FROM checks WHERE verdict <> 'hint' "
                      "GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"));
    QCOMPARE(raw.value("SELECT sum(checks + reveals) FROM day_totals").toInt(),
             raw.value("SELECT count(*) FROM checks WHERE verdict <> 'hint'").toInt());
    // Version 7's sums of the class's days went with their triggers.
    QCOMPARE(raw.value("SELECT count(*) FROM sqlite_master WHERE name LIKE 'class_days%'").toInt(),
             0);
}

// The export opens in an Italian spreadsheet as one line per check: UTF-8 with its mark,
// semicolons, quoted fields, decimal commas; what the pupil typed comes through as typed.
void TestHistory::csvExport() {
    QTemporaryDir tmp;
    Store store(QDir(tmp.path()).filePath("dati"));
    Check wrong = makeCheck("frmtriangoli", "Triangolo rettangolo", Verdict::Wrong, 5, 1,
                            QDateTime(QDate(2026, 3, 7), QTime(8, 5, 9)), 3);
    wrong.unit = QStringLiteral("dm");
    wrong.seconds = 42.25;
    wrong.boxes[2].typed = QStringLiteral("1661,1 \"circa\"; forse");
    wrong.boxes[2].expected = QStringLiteral("1661.06");
    wrong.boxes[2].caption = QStringLiteral("Area:");
    wrong.boxes[2].right = false;
    QVERIFY(store.record(wrong) > 0);
    QVERIFY(store.record(makeCheck("frmtriangoli", "Triangolo rettangolo", Verdict::Right, 5, 2,
                                   QDateTime(QDate(2026, 3, 7), QTime(8, 6)), 3)) > 0);
    QVERIFY(store.record(makeCheck("frmcerchio", "Circonferenza", Verdict::Reveal, 9, 1,
                                   QDateTime(QDate(2026, 3, 8), QTime(17, 0)), 4)) > 0);

    const QString file = QDir(tmp.path()).filePath("storia.csv");
    writeFile(file, "un file vecchio che l'esportazione sostituisce");
    QString error;
    QVERIFY2(store.exportCsv(file, &error), qPrintable(error));
    const QByteArray bytes = readFile(file);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"pupil\";\"date\";\"time\";"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5); // header, three checks, the empty rest after the last line end
    QVERIFY(lines.last().isEmpty());
    const QStringList header = csvFields(lines[0]);
    QCOMPARE(header.size(), 22);
    QCOMPARE(header[6], QString("unit"));
    QList<QStringList> rows;
    for (int i = 1; i <= 3; ++i) {
        rows.append(csvFields(lines[i]));
        QCOMPARE(rows.last().size(), header.size());
        QCOMPARE(rows.last().takeFirst(), QString("Alunno 1"));
    }
    QCOMPARE(rows[0].mid(0, 10),
             QStringList({"07/03/2026", "08:05:09", "Triangoli", "Triangolo rettangolo", "6", "dm",
                          "1", "1", "Sbagliato", "42,3"}));
    QCOMPARE(rows[0][10], QString("Lato 0 = 10,5; Lato 1 = 11,5"));
    QCOMPARE(rows[0][11], QString("Area = 1661,06"));
    QCOMPARE(rows[0][12], QString("Area = 1661,1 \"circa\"; forse"));
    QCOMPARE(rows[0][13], QString("Area"));
    QCOMPARE(rows[1].mid(6, 3), QStringList({"1", "2", "Esatto"}));
    QCOMPARE(rows[1][13], QString());
    QCOMPARE(rows[2].mid(2, 2), QStringList({"Cerchio", "Circonferenza"}));
    QCOMPARE(rows[2].mid(6, 3), QStringList({"2", "1", "Risposte mostrate"}));
    // The codes an import reads.
    QCOMPARE(rows[0].mid(15, 3), QStringList({"frmtriangoli", "Triangolo rettangolo", "wrong"}));
    QCOMPARE(rows[2].mid(15, 3), QStringList({"frmcerchio", "Circonferenza", "reveal"}));
    QCOMPARE(rows[0][14].length(), 32);
    // No calculator, no tools.
    QCOMPARE(rows[0].mid(19), QStringList({"0", ""}));
}

// A file that cannot be written leaves nothing behind, not even half a file.
void TestHistory::exportFailureLeavesNoFile() {
    QTemporaryDir tmp;
    Store store(tmp.path());
    QVERIFY(store.record(makeCheck("frmcerchio", "Circonferenza", Verdict::Right, 1, 1, noon)) > 0);
    const QString file = QDir(tmp.path()).filePath("manca/storia.csv");
    QString error;
    QVERIFY(!store.exportCsv(file, &error));
    QVERIFY(error.contains(file));
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).filter(".csv").size(),
             0);
}

void TestHistory::clearEmptiesButKeepsTheFile() {
    QTemporaryDir tmp;
    Store store(tmp.path());
    for (int i = 0; i < 3; ++i)
        QVERIFY(store.record(makeCheck("frmpoligoni", "Esagono", Verdict::Wrong, i, 1, noon)) > 0);
    QString error;
    QVERIFY(store.clear(&error));
    QVERIFY(store.kinds().isEmpty());
    QCOMPARE(store.recent(30, noon.date(), 0, 0).days.last().checks, 0);
    QVERIFY(QFileInfo::exists(store.path()));
    QVERIFY(store.record(makeCheck("frmpoligoni", "Esagono", Verdict::Right, 9, 1, noon)) > 0);
    QCOMPARE(store.kinds().first().checks, 1);
    QCOMPARE(store.kinds().first().rightFirst, 1);
}

// Two pupils on one PC: each check goes to the pupil playing at that moment, and every
// total, the class table, a clearing and a deletion keep them apart.
void TestHistory::pupilsKeptApart() {
    QTemporaryDir tmp;
    Store store(tmp.path());
    const qint64 first = store.currentPupil();
    QVERIFY(first > 0);
    QString error;
    const qint64 second = store.addPupil(QStringLiteral("Giulia"), &error);
    QVERIFY2(second > 0, qPrintable(error));
    QVERIFY(store.record(makeCheck("frmcerchio", "Circonferenza", Verdict::Right, 1, 1, noon)) > 0);
    store.setCurrentPupil(second);
    for (int i = 0; i < 3; ++i)
        QVERIFY(store.record(makeCheck("frmpoligoni", "Esagono", Verdict::Wrong, 10 + i, 1, noon)) >
                0);
    QCOMPARE(store.kinds(first).size(), 1);
    QCOMPARE(store.kinds(first).first().kind, QString("Circonferenza"));
    QCOMPARE(store.kinds(second).size(), 1);
    QCOMPARE(store.kinds(second).first().checks, 3);
    QCOMPARE(store.kinds().size(), 2); // the class
    QCOMPARE(store.recent(1, noon.date(), first, 0).days.first().checks, 1);
    QCOMPARE(store.recent(1, noon.date(), 0, 0).days.first().checks, 4);
    QVERIFY(store.recent(30, noon.date(), first, 3).review.isEmpty());
    QCOMPARE(store.recent(30, noon.date(), second, 3).review.size(), 1);
    QStringList table;
    for (const history::ClassRow &r : store.classTable())
        table.append(
            QStringLiteral("%1 %2 %3/%4").arg(r.name, r.screen).arg(r.rightFirst).arg(r.checks));
    table.sort();
    QCOMPARE(table, QStringList({"Alunno 1 frmcerchio 1/1", "Giulia frmpoligoni 0/3"}));

    QVERIFY(store.clear(&error, first));
    QVERIFY(store.kinds(first).isEmpty());
    QCOMPARE(store.kinds(second).first().checks, 3);
    // The class's days lose the cleared pupil's rows, and the kind only that pupil practised.
    QCOMPARE(store.recent(1, noon.date(), 0, 0).days.first().checks, 3);
    QCOMPARE(store.recent(30, noon.date(), 0, 3).review.size(), 1);
    store.setCurrentPupil(first);
    QVERIFY(store.record(makeCheck("frmcerchio", "Circonferenza", Verdict::Right, 2, 1, noon)) > 0);
    QVERIFY(store.removePupil(second, &error));
    QCOMPARE(store.pupils().size(), 1);
    QCOMPARE(store.currentPupil(), first);
    QCOMPARE(store.kinds().size(), 1);
    QCOMPARE(store.recent(1, noon.date(), 0, 0).days.first().checks, 1); // the rest was Giulia's
    QCOMPARE(Raw(store.path()).value("SELECT count(*) FROM boxes").toInt(), 4);
    // The last pupil stays.
    QVERIFY(!store.removePupil(first, &error));
    QVERIFY(!error.isEmpty());
}

// Names are trimmed, 1 to 30 characters as seen (an emoji or an accented letter counts
// once), any script, and never the same as another pupil's whatever the case.
void TestHistory::pupilNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces only") << "   " << false;
    QTest::newRow("one letter") << "L" << true;
    QTest::newRow("30 letters, spaced around") << "  " + QString(30, u'a') + " " << true;
    QTest::newRow("31 letters") << QString(31, u'a') << false;
    QTest::newRow("30 emoji") << QString::fromUtf8("\xF0\x9F\xA6\x8A").repeated(30) << true;
    QTest::newRow("31 emoji") << QString::fromUtf8("\xF0\x9F\xA6\x8A").repeated(31) << false;
    QTest::newRow("30 accented, decomposed") << QString::fromUtf8("e\xCC\x81").repeated(30) << true;
    QTest::newRow("right to left") << QString::fromUtf8("\xD9\x84\xD9\x8A\xD9\x84\xD9\x89") << true;
    QTest::newRow("same name") << "Marco" << false;
    QTest::newRow("same name, other case") << "mARCO" << false;
    QTest::newRow("same name, spaced") << " Marco " << false;
    QTest::newRow("same as the first pupil") << "ALUNNO 1" << false;
    QTest::newRow("composed like another") << QString::fromUtf8("Nicolo\xCC\x80") << false;
}

void TestHistory::pupilNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QTemporaryDir tmp;
    Store store(tmp.path());
    QString error;
    QVERIFY(store.addPupil(QStringLiteral("Marco"), &error) > 0);
    QVERIFY(store.addPupil(QString::fromUtf8("Nicol\xC3\xB2"), &error) > 0);
    const qint64 id = store.addPupil(name, &error);
    QCOMPARE(id > 0, accepted);
    QCOMPARE(error.isEmpty(), accepted);
    QCOMPARE(store.pupils().size(), accepted ? 4 : 3);
    if (accepted) {
        QCOMPARE(store.pupil(id).name, name.trimmed());
        // Renaming to its own name in other letters is no duplicate; to another's is.
        QVERIFY2(store.renamePupil(id, name.toUpper(), &error), qPrintable(error));
        QVERIFY(!store.renamePupil(id, QStringLiteral("marco"), &error));
        QCOMPARE(store.pupil(id).name, name.toUpper().trimmed());
    } else if (name.trimmed().toCaseFolded() != QLatin1String("alunno 1")) {
        QVERIFY(!store.renamePupil(store.currentPupil(), name, &error));
        QCOMPARE(store.pupil(store.currentPupil()).name, QString("Alunno 1"));
    }
}

namespace {

// Two PCs' histories: the teacher's with one pupil, a pupil's PC with two.
void fillOtherPc(Store &store) {
    QString error;
    const qint64 anna = store.addPupil(QStringLiteral("Anna"), &error);
    store.setCurrentPupil(anna);
    Check odd = makeCheck("frmtriangoli", "Triangolo rettangolo", Verdict::Wrong, 3, 1,
                          noon.addSecs(60), 3);
    odd.boxes[2].typed = QStringLiteral("1661,1 \"circa\"; forse");
    store.record(odd);
    Check hint =
        makeCheck("frmtriangoli", "Triangolo rettangolo", Verdict::Hint, 3, 2, noon.addSecs(75), 0);
    hint.boxes.append({"txtca", "Lato CA:", false, "5", "", false});
    store.record(hint);
    store.record(makeCheck("frmtriangoli", "Triangolo rettangolo", Verdict::Reveal, 3, 3,
                           noon.addSecs(90), 3));
    store.setCurrentPupil(store.addPupil(QString::fromUtf8("Lu\xF0\x9F\xA6\x8A"), &error));
    store.record(makeCheck("frmcerchio", "Circonferenza", Verdict::Right, 4, 1, noon, 0));
    // Alunno 1 on both PCs: two children, since each PC made its own.
    store.setCurrentPupil(1);
    store.record(makeCheck("frmpoligoni", "Esagono", Verdict::Right, 5, 1, noon.addDays(-1)));
}

QStringList everyRow(const QString &path) {
    Raw raw(path);
    return raw.rows("SELECT p.name, c.local_time, c.screen, c.kind, c.pattern, c.unit, "
                    "c.event_no, c.verdict, c.seconds, group_concat(b.box || '=' || b.given || "
                    "'=' || b.expected || '=' || b.typed || '=' || b.is_right, '|') FROM checks c "
                    "JOIN pupils p ON p.id = c.pupil LEFT JOIN boxes b ON b.check_id = c.id "
                    "GROUP BY c.id ORDER BY 1, 2, 7") +
           raw.rows("SELECT * FROM kind_totals ORDER BY 1, 2, 3") +
           raw.rows("SELECT * FROM day_totals ORDER BY 1, 2, 3, 4") +
           raw.rows("SELECT name FROM pupils ORDER BY 1");
}

} // namespace

// The teacher imports a PC's export: its pupils are matched by identity, its rows join the
// history with their totals; the same file again, or the teacher's own export, add nothing.
void TestHistory::importTwiceAddsOnce() {
    QTemporaryDir tmp;
    Store other(QDir(tmp.path()).filePath("altro"));
    fillOtherPc(other);
    const QString file = QDir(tmp.path()).filePath("altro.csv");
    QString error;
    QVERIFY2(other.exportCsv(file, &error), qPrintable(error));
    QVERIFY(readFile(file).contains("\"Suggerimento\";\"14,5\";\"\";\"Lato CA = 5\";\"Lato CA = \";"
                                    "\"Lato CA\""));

    Store teacher(QDir(tmp.path()).filePath("classe"));
    teacher.record(makeCheck("frmpoligoni", "Esagono", Verdict::Right, 5, 1, noon.addDays(-1)));
    int added = -1;
    QVERIFY2(teacher.importCsv(file, &added, &error), qPrintable(error));
    QCOMPARE(added, 5);
    const QStringList once = everyRow(teacher.path());
    QVERIFY2(teacher.importCsv(file, &added, &error), qPrintable(error));
    QCOMPARE(added, 0);
    QCOMPARE(everyRow(teacher.path()), once);
    const QString own = QDir(tmp.path()).filePath("propria.csv");
    QVERIFY(teacher.exportCsv(own, &error));
    QVERIFY2(teacher.importCsv(own, &added, &error), qPrintable(error));
    QCOMPARE(added, 0);
    QCOMPARE(everyRow(teacher.path()), once);
    // The merged history holds what the other PC held, pupil by pupil; its Alunno 1 is
    // another child than the teacher's, named apart.
    QCOMPARE(teacher.pupils().size(), 4);
    QStringList mine, theirs;
    for (const history::ClassRow &r : teacher.classTable())
        if (r.name != QLatin1String("Alunno 1"))
            mine.append(QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(r.name == QLatin1String("Alunno 1 (2)")
                                     ? QStringLiteral("Alunno 1")
                                     : r.name,
                                 r.screen)
                            .arg(r.exercises)
                            .arg(r.rightFirst)
                            .arg(r.checks));
    for (const history::ClassRow &r : other.classTable())
        theirs.append(QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(r.name, r.screen)
                          .arg(r.exercises)
                          .arg(r.rightFirst)
                          .arg(r.checks));
    mine.sort();
    theirs.sort();
    QCOMPARE(mine, theirs);
    // Exported again, the merged rows read as the other PC's did, the odd answer included.
    const QString again = QDir(tmp.path()).filePath("classe.csv");
    QVERIFY(teacher.exportCsv(again, &error));
    // The teacher's own Alunno 1 aside, the other one under its own name.
    auto body = [](const QString &path, bool teachers) {
        QStringList lines = QString::fromUtf8(readFile(path)).split(QStringLiteral("\r\n"));
        if (teachers)
            lines.removeIf([](const QString &l) { return l.startsWith("\"Alunno 1\";"); });
        for (QString &l : lines) {
            l.replace(QRegularExpression(QStringLiteral("^((\"[^\"]*\";){7})\"[0-9]+\"")),
                      QStringLiteral("\\1"));
            l.replace(QStringLiteral("\"Alunno 1 (2)\";"), QStringLiteral("\"Alunno 1\";"));
        }
        lines.sort();
        return lines;
    };
    QCOMPARE(body(again, true), body(file, false));
}

// A pupil's tools are kept with the pupil and travel with the export; a check made with the
// calculator stays one; a file written before the tools still imports, without them.
void TestHistory::toolsTravelWithThePupil() {
    QTemporaryDir tmp;
    QString error;
    tools::Tools anna;
    anna.readAloud = anna.slow = anna.calculator = true;
    anna.face = tools::Face::Dyslexic;
    qint64 annaId = 0;
    {
        Store other(QDir(tmp.path()).filePath("altro"));
        annaId = other.addPupil(QStringLiteral("Anna"), &error);
        QVERIFY(other.setTools(annaId, anna, &error));
        other.setCurrentPupil(annaId);
        Check withCalculator = makeCheck("frmcerchio", "Circonferenza", Verdict::Right, 1, 1, noon);
        withCalculator.calculator = true;
        QVERIFY(other.record(withCalculator) > 0);
        QVERIFY(other.record(makeCheck("frmcerchio", "Circonferenza", Verdict::Wrong, 2, 1,
                                       noon.addSecs(60))) > 0);
        other.setCurrentPupil(1);
        QVERIFY(other.record(makeCheck("frmpoligoni", "Esagono", Verdict::Right, 3, 1, noon)) > 0);
    }
    Store other(QDir(tmp.path()).filePath("altro"));
    // Kept in the file, for Anna alone.
    QCOMPARE(other.tools(annaId), anna);
    QVERIFY(other.tools(1).isDefault());
    const QString file = QDir(tmp.path()).filePath("altro.csv");
    QVERIFY2(other.exportCsv(file, &error), qPrintable(error));
    const QStringList lines = QString::fromUtf8(readFile(file)).split(QStringLiteral("\r\n"));
    QVERIFY(lines[0].endsWith(QStringLiteral("\"boxes_code\";\"calculator_code\";\"tools_code\"")));
    QVERIFY(lines[1].startsWith(QStringLiteral("\"Anna\";")));
    QVERIFY(lines[1].endsWith(QStringLiteral(";\"1\";\"read,slow,calculator,face:dyslexic\"")));
    QVERIFY(lines[2].endsWith(QStringLiteral(";\"0\";\"read,slow,calculator,face:dyslexic\"")));
    QVERIFY(lines[3].startsWith(QStringLiteral("\"Alunno 1\";")));
    QVERIFY(lines[3].endsWith(QStringLiteral(";\"0\";\"\"")));

    // The same file without its last two columns, as an export made before the tools.
    QStringList oldLines;
    for (const QString &l : lines)
        oldLines.append(l.isEmpty() ? l : l.section(u';', 0, -3));
    const QString old = QDir(tmp.path()).filePath("vecchio.csv");
    writeFile(old, oldLines.join(QStringLiteral("\r\n")).toUtf8());

    auto calculatorChecks = [](const Store &store) {
        return Raw(store.path()).value("SELECT count(*) FROM checks WHERE calculator = 1").toInt();
    };
    int added = -1;
    {
        Store teacher(QDir(tmp.path()).filePath("vecchia"));
        QVERIFY2(teacher.importCsv(old, &added, &error), qPrintable(error));
        QCOMPARE(added, 3);
        for (const history::Pupil &p : teacher.pupils())
            QVERIFY2(p.tools.isDefault(), qPrintable(p.name));
        QCOMPARE(calculatorChecks(teacher), 0);
    }
    Store teacher(QDir(tmp.path()).filePath("classe"));
    QVERIFY2(teacher.importCsv(file, &added, &error), qPrintable(error));
    QCOMPARE(added, 3);
    QCOMPARE(calculatorChecks(teacher), 1);
    qint64 hers = 0;
    for (const history::Pupil &p : teacher.pupils())
        if (p.name == QLatin1String("Anna")) hers = p.id;
    QVERIFY(hers > 0);
    QCOMPARE(teacher.tools(hers), anna);
    // The teacher's own choice here is not undone by the other PC's file.
    tools::Tools mine;
    mine.formulas = true;
    QVERIFY(teacher.setTools(hers, mine, &error));
    QVERIFY2(teacher.importCsv(file, &added, &error), qPrintable(error));
    QCOMPARE(added, 0);
    QCOMPARE(teacher.tools(hers), mine);
}

// A damaged or foreign file is refused whole, with one sentence naming it, and the history
// stays exactly as it was.
void TestHistory::damagedImportChangesNothing_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("other header") << QByteArray("\"pupil\"") << QByteArray("\"Nome\"");
    QTest::newRow("a field missing") << QByteArray(";\"Circonferenza\"") << QByteArray();
    QTest::newRow("broken quote") << QByteArray("\"Esagono\"") << QByteArray("\"Esa\"gono\"");
    QTest::newRow("bad date") << QByteArray("/12/2026") << QByteArray("/13/2026");
    QTest::newRow("unknown figure") << QByteArray("\"frmcerchio\"") << QByteArray("\"frmellisse\"");
    QTest::newRow("unknown verdict") << QByteArray("\"right\"") << QByteArray("\"forse\"");
    QTest::newRow("no identity") << QByteArray("\";\"frmcerchio\"")
                                 << QByteArray("x\";\"frmcerchio\"");
    QTest::newRow("box without its fields")
        << QByteArray(",1\";\"0\";\"\"\r\n") << QByteArray("\";\"0\";\"\"\r\n");
    QTest::newRow("calculator neither on nor off")
        << QByteArray("\"0\";\"\"\r\n") << QByteArray("\"2\";\"\"\r\n");
    QTest::newRow("tools of no program") << QByteArray(";\"\"\r\n") << QByteArray(";\"=1+1\"\r\n");
    // Rows no PC could have written.
    QTest::newRow("dated 2099") << QByteArray("/12/2026") << QByteArray("/12/2099");
    QTest::newRow("dated 1900") << QByteArray("/12/2026") << QByteArray("/12/1900");
    QTest::newRow("negative schema")
        << QByteArray("\";\"6\";\"cm\"") << QByteArray("\";\"-6\";\"cm\"");
    QTest::newRow("after the file was written") << QByteArray() << QByteArray("old");
    QTest::newRow("name too long")
        << QByteArray("\"Anna\"") << QByteArray("\"Anna Maria Francesca Lucrezia Bianchi\"");
    QTest::newRow("not UTF-8") << QByteArray("Lu\xF0\x9F\xA6\x8A") << QByteArray("Lu\xF0\x9F");
    QTest::newRow("cut short") << QByteArray() << QByteArray();
    QTest::newRow("a different spreadsheet") << QByteArray() << QByteArray("x");
}

void TestHistory::damagedImportChangesNothing() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QTemporaryDir tmp;
    Store other(QDir(tmp.path()).filePath("altro"));
    fillOtherPc(other);
    const QString file = QDir(tmp.path()).filePath("rovinato.csv");
    QString error;
    QVERIFY(other.exportCsv(file, &error));
    QByteArray bytes = readFile(file);
    if (QByteArray(QTest::currentDataTag()) == "cut short") {
        bytes.chop(40);
    } else if (to == "old") {
        // Written days before the checks it holds (its time kept when it was copied).
        writeFile(file, bytes);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(noon.addDays(-3), QFileDevice::FileModificationTime));
    } else if (from.isEmpty()) {
        bytes = "Nome;Cognome;Classe\r\nAnna;Rossi;3B\r\n";
    } else {
        QVERIFY(bytes.contains(from));
        // The last occurrence: a row after good rows, so a half import would show.
        const qsizetype at = bytes.lastIndexOf(from);
        bytes.replace(at, from.size(), to);
    }
    if (to != "old") writeFile(file, bytes);

    Store teacher(QDir(tmp.path()).filePath("classe"));
    teacher.record(makeCheck("frmpoligoni", "Esagono", Verdict::Right, 5, 1, noon));
    const QStringList before = everyRow(teacher.path());
    int added = -1;
    QVERIFY(!teacher.importCsv(file, &added, &error));
    QCOMPARE(added, 0);
    QVERIFY(error.contains("rovinato.csv"));
    QCOMPARE(error.count(u'.'), 2); // the file's own dot and the sentence's end
    QCOMPARE(everyRow(teacher.path()), before);
}

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--record") == 0)
        return recordUntilKilled(QString::fromLocal8Bit(argv[2]),
                                 argc > 3 ? std::atoi(argv[3]) : -1);
    TestHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_history.moc"
