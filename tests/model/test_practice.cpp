// Practice of one kind: over many seeds every figure of the figure table draws in practice
// only the kind asked for and still reaches every pattern the free draws give that kind; missed
// patterns come more often; a kind the figure does not draw leaves the free draws as they are.
#include "core/practice.h"
#include "core/random.h"
#include "figures/quadrilateral/quadrilateral_exercise.h"
#include "figures/table/figure_table.h"

#include <QMap>
#include <QSet>
#include <QTest>

namespace {

const int width = surfaceWidthTwips;

// The patterns each kind of a figure comes with in free draws.
QMap<QString, QSet<int>> freePatterns(const figures::Row &f) {
    QMap<QString, QSet<int>> patterns;
    for (int seed = 1; seed <= 3000; ++seed) {
        SeededRandom random(seed);
        const Exercise e = f.model->build(random, width);
        patterns[QString::fromUtf8(e.kind)].insert(e.pattern);
    }
    return patterns;
}

bool same(const Exercise &a, const Exercise &b) {
    return QByteArray(a.kind) == QByteArray(b.kind) && a.kindNumber == b.kindNumber &&
           a.pattern == b.pattern && a.expected == b.expected && a.shown == b.shown &&
           a.given == b.given && a.focus == b.focus && a.unit == b.unit && a.units == b.units &&
           a.extras == b.extras && a.drawing == b.drawing;
}

} // namespace

class TestPractice : public QObject {
    Q_OBJECT

private slots:
    void weights() {
        QCOMPARE(patternWeight(0), 1);
        QCOMPARE(patternWeight(1), 2);
        QCOMPARE(patternWeight(3), 4);
        QCOMPARE(patternWeight(40), 4);
        // Weights 1, 4, 1 over patterns 7..9: the draw's interval [0, 6) split 1 | 4 | 1.
        const QHash<int, int> misses{{8, 5}};
        const struct {
            float draw;
            int pattern;
        } cases[] = {{0.0f, 7}, {0.16f, 7}, {0.17f, 8}, {0.83f, 8}, {0.84f, 9}, {0.999f, 9}};
        for (const auto &c : cases) {
            ScriptedRandom random({c.draw});
            QCOMPARE(drawWeighted(random, 7, 3, misses), c.pattern);
        }
    }

    // Every kind of every figure, over many seeds: only that kind, every one of its
    // patterns, and measures that are an exercise's (given boxes, a focus on a blank box).
    void onlyTheKindAndEveryPattern() {
        for (const figures::Row &f : figures::rows()) {
            const QList<const char *> kinds = f.model->kinds();
            QVERIFY2(!kinds.isEmpty(), f.screen);
            const QMap<QString, QSet<int>> free = freePatterns(f);
            QCOMPARE(QSet<QString>(free.keyBegin(), free.keyEnd()).size(), kinds.size());
            for (const char *kind : kinds) {
                const QString wanted = QString::fromUtf8(kind);
                const QSet<int> patterns = free.value(wanted);
                QVERIFY2(!patterns.isEmpty(), qPrintable(wanted));
                QSet<int> seen;
                for (int seed = 1; seed <= 300; ++seed) {
                    SeededRandom random(seed);
                    const Exercise e = f.model->buildPractice(random, width, Practice{wanted, {}});
                    QCOMPARE(QString::fromUtf8(e.kind), wanted);
                    QVERIFY2(
                        patterns.contains(e.pattern),
                        qPrintable(QStringLiteral("%1 pattern %2").arg(wanted).arg(e.pattern)));
                    QVERIFY(!e.given.value(e.focus));
                    QVERIFY(e.shown.value(e.focus));
                    seen.insert(e.pattern);
                }
                QVERIFY2(seen == patterns, qPrintable(QStringLiteral("%1: %2 of %3 patterns")
                                                          .arg(wanted)
                                                          .arg(seen.size())
                                                          .arg(patterns.size())));
            }
        }
    }

    // The pattern missed most comes about four times as often as one never missed.
    void missedPatternsComeMoreOften() {
        const QString kind = QStringLiteral("Trapezio scaleno");
        const QHash<int, int> misses{{27, 6}, {29, 1}};
        QHash<int, int> drawn;
        const int draws = 3000;
        for (int seed = 1; seed <= draws; ++seed) {
            SeededRandom random(seed);
            ++drawn[quadrilateral::buildPractice(random, width, Practice{kind, misses}).pattern];
        }
        // Weights 1, 1, 4, 1, 2, 1 over patterns 25..30: 10 in all.
        QVERIFY2(drawn.value(27) > draws * 4 / 10 * 8 / 10, qPrintable(QString::number(drawn[27])));
        QVERIFY2(drawn.value(29) > drawn.value(25) * 3 / 2, qPrintable(QString::number(drawn[29])));
        QVERIFY(drawn.value(25) > draws / 10 * 7 / 10);
        QVERIFY(drawn.value(30) > draws / 10 * 7 / 10);
    }

    // No practice, or a kind the figure does not draw: the free exercise, draw for draw.
    void otherKindsLeaveTheFreeDraws() {
        for (const figures::Row &f : figures::rows()) {
            for (const QString &kind :
                 {QString(), QStringLiteral("Stella"), QString::fromUtf8(f.screen)}) {
                for (int seed = 1; seed <= 20; ++seed) {
                    SeededRandom a(seed), b(seed);
                    QVERIFY(same(f.model->buildPractice(a, width, Practice{kind, {{1, 3}}}),
                                 f.model->build(b, width)));
                    QCOMPARE(a.rnd(), b.rnd());
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPractice)
#include "test_practice.moc"
