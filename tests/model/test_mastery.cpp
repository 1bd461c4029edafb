// The level of a kind, as a table of histories: the rule alone, then the same histories
// written to a history file and read back through the store, which must pick the events
// the rule counts (the latest, of that pupil and that kind, without the right checks that
// follow a wrong one). Then the patterns a pupil misses, which practice draws more often.
#include "history/mastery.h"
#include "history/store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using history::Level;
using history::Outcome;
using history::Verdict;

Q_DECLARE_METATYPE(history::Level)

namespace {

// A history, oldest first: exercises apart by spaces, the events of one exercise joined by
// '-'. R right, W wrong, H hint, V reveal.
QList<QList<Verdict>> exercisesOf(const QString &history) {
    QList<QList<Verdict>> exercises;
    for (const QString &word : history.split(u' ', Qt::SkipEmptyParts)) {
        QList<Verdict> events;
        for (const QString &e : word.split(u'-')) {
            const QChar c = e.at(0);
            events.append(c == u'R'   ? Verdict::Right
                          : c == u'W' ? Verdict::Wrong
                          : c == u'H' ? Verdict::Hint
                                      : Verdict::Reveal);
        }
        exercises.append(events);
    }
    return exercises;
}

// "R" repeated n times, as exercises.
QString rights(int n) {
    QStringList words;
    for (int i = 0; i < n; ++i)
        words.append(QStringLiteral("R"));
    return words.join(u' ');
}

// The rule's input for a history, newest first, as the rule's comment defines it.
QList<Outcome> outcomesOf(const QString &history) {
    QList<Outcome> oldestFirst;
    for (const QList<Verdict> &exercise : exercisesOf(history)) {
        for (int i = 0; i < exercise.size(); ++i) {
            switch (exercise[i]) {
            case Verdict::Right:
                if (i == 0) oldestFirst.append(Outcome::RightFirst);
                break;
            case Verdict::Wrong:
            case Verdict::Reveal:
                oldestFirst.append(Outcome::Miss);
                break;
            case Verdict::Hint:
                oldestFirst.append(Outcome::Hint);
                break;
            }
        }
    }
    return QList<Outcome>(oldestFirst.crbegin(), oldestFirst.crend());
}

const QDateTime start(QDate(2026, 5, 4), QTime(9, 0));

// Writes a history's events for one pupil and kind, a minute apart from `at` on.
void play(history::Store &store, qint64 pupil, const QString &kind, const QString &history,
          qint64 *exercise, QDateTime *at, int pattern = 1) {
    for (const QList<Verdict> &events : exercisesOf(history)) {
        ++*exercise;
        for (int i = 0; i < events.size(); ++i) {
            history::Check c;
            c.pupil = pupil;
            c.at = *at = at->addSecs(60);
            c.screen = QStringLiteral("frmquadrilateri");
            c.kind = kind;
            c.pattern = pattern;
            c.unit = QStringLiteral("cm");
            c.exercise = *exercise;
            c.eventNo = i + 1;
            c.verdict = events[i];
            QVERIFY(store.record(c) > 0);
        }
    }
}

} // namespace

class TestMastery : public QObject {
    Q_OBJECT

private slots:
    void levels_data() {
        QTest::addColumn<QString>("history");
        QTest::addColumn<Level>("level");
        QTest::newRow("nothing yet") << "" << Level::DaIniziare;
        QTest::newRow("two right") << "R R" << Level::DaIniziare;
        QTest::newRow("three right") << "R R R" << Level::InCorso;
        QTest::newRow("only misses") << "W-R W-R W-V" << Level::InCorso;
        QTest::newRow("four right, one wrong") << "R R R R W-R" << Level::InCorso;
        QTest::newRow("five right") << rights(5) << Level::Bravo;
        QTest::newRow("five right, three misses") << "R R W-R W-R R W-R R R" << Level::Bravo;
        QTest::newRow("five right, four misses") << "R R R R R W-V W-V" << Level::InCorso;
        QTest::newRow("nine right") << rights(9) << Level::Bravo;
        QTest::newRow("ten right") << rights(10) << Level::Esperto;
        QTest::newRow("ten, one wrong") << "W-R " + rights(9) << Level::Esperto;
        QTest::newRow("a reveal is a miss") << "V V " + rights(8) << Level::Bravo;
        QTest::newRow("a hint is half a miss") << "W-H-R " + rights(8) << Level::Bravo;
        QTest::newRow("two hints, one miss") << "W-H-H-R " + rights(7) << Level::Bravo;
        // The oldest of eleven events falls out: a hint and nine right.
        QTest::newRow("a miss forgotten") << "W-H-R " + rights(9) << Level::Esperto;
        QTest::newRow("down after recent misses") << rights(20) + " W-V W-V" << Level::InCorso;
        QTest::newRow("down to in corso")
            << rights(20) + " W-R W-R W-R W-R W-R W-R W-R W-R W-R W-R" << Level::InCorso;
        QTest::newRow("up again") << "W-V W-V W-V W-V " + rights(10) << Level::Esperto;
        QTest::newRow("right after corrections") << "W-R W-R W-R W-R W-R" << Level::InCorso;
    }

    void levels() {
        QFETCH(QString, history);
        QFETCH(Level, level);
        QCOMPARE(history::levelOf(outcomesOf(history)), level);

        QTemporaryDir tmp;
        history::Store store(tmp.path());
        QVERIFY(store.open());
        QString error;
        const qint64 other = store.addPupil(QStringLiteral("Bea"), &error);
        QVERIFY(other > 0);
        qint64 exercise = 0;
        QDateTime at = start;
        // Another kind and another pupil, interleaved in time, must not change it.
        play(store, 0, QStringLiteral("Rombo"), QStringLiteral("W-V W-V W-V"), &exercise, &at);
        play(store, 0, QStringLiteral("Trapezio scaleno"), history, &exercise, &at);
        play(store, other, QStringLiteral("Trapezio scaleno"), QStringLiteral("V V V V"), &exercise,
             &at);
        play(store, 0, QStringLiteral("Rombo"), rights(10), &exercise, &at);
        QCOMPARE(
            store.level(0, QStringLiteral("frmquadrilateri"), QStringLiteral("Trapezio scaleno")),
            level);
        QCOMPARE(store.level(store.currentPupil(), QStringLiteral("frmquadrilateri"),
                             QStringLiteral("Trapezio scaleno")),
                 level);
    }

    void levelsHaveNames() {
        QCOMPARE(history::levelName(Level::DaIniziare), QString("Da iniziare"));
        QCOMPARE(history::levelName(Level::InCorso), QString("In corso"));
        QCOMPARE(history::levelName(Level::Bravo), QString("Bravo"));
        QCOMPARE(history::levelName(Level::Esperto), QString("Esperto"));
    }

    // Wrong checks and reveals per pattern, of the latest events only; hints and right
    // checks are no misses.
    void missedPatterns() {
        QTemporaryDir tmp;
        history::Store store(tmp.path());
        QVERIFY(store.open());
        qint64 exercise = 0;
        QDateTime at = start;
        const QString kind = QStringLiteral("Trapezio scaleno");
        // Long ago: pattern 9 missed, then enough events of other patterns to push it out.
        play(store, 0, kind, QStringLiteral("W-V W-V"), &exercise, &at, 9);
        play(store, 0, kind, rights(history::Store::recentEvents - 6), &exercise, &at, 25);
        play(store, 0, kind, QStringLiteral("W-H-R"), &exercise, &at, 27);
        play(store, 0, kind, QStringLiteral("W-W-V"), &exercise, &at, 28);
        play(store, 0, QStringLiteral("Rombo"), QStringLiteral("W-V W-V"), &exercise, &at, 27);
        const QHash<int, int> misses =
            store.missedPatterns(0, QStringLiteral("frmquadrilateri"), kind);
        QCOMPARE(misses, (QHash<int, int>{{27, 1}, {28, 3}}));
        QVERIFY(store.missedPatterns(0, QStringLiteral("frmtriangoli"), kind).isEmpty());
    }

    // Without a file there is nothing to read: the lowest level, no misses.
    void withoutAFile() {
        QTemporaryDir tmp;
        QFile plain(QDir(tmp.path()).filePath(QStringLiteral("file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // A folder that cannot be made: its parent is a file.
        history::Store store(QDir(plain.fileName()).filePath(QStringLiteral("storia")));
        QCOMPARE(store.level(0, QStringLiteral("frmcerchio"), QStringLiteral("Circonferenza")),
                 Level::DaIniziare);
        QVERIFY(
            store.missedPatterns(0, QStringLiteral("frmcerchio"), QStringLiteral("Circonferenza"))
                .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMastery)
#include "test_mastery.moc"
