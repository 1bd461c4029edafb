// Practice of one kind: over many seeds every figure's practice draws only the kind asked
// for and still reaches every pattern of it; missed patterns come more often; a kind the
// figure does not draw leaves the free draws as they are.
#include "core/practice.h"
#include "core/random.h"
#include "figures/circle/circle_exercise.h"
#include "figures/polygon/polygon_exercise.h"
#include "figures/quadrilateral/quadrilateral_exercise.h"
#include "figures/quadrilateral/quadrilateral_patterns.h"
#include "figures/triangle/triangle_exercise.h"

#include <QSet>
#include <QTest>
#include <functional>

namespace {

using Build = std::function<Exercise(Random &, int, const Practice &)>;
using FreeBuild = std::function<Exercise(Random &, int)>;

struct Figure {
    const char *name;
    QList<const char *> kinds;
    Build practice;
    FreeBuild free;
    // The patterns a kind draws from, first and count.
    std::function<std::pair<int, int>(const QString &kind)> patterns;
};

QList<Figure> figures() {
    return {
        {"triangle", triangle::kindSources(), triangle::buildPractice, triangle::build,
         [](const QString &) {
             return std::pair{1, 5};
         }},
        {"quadrilateral", quadrilateral::kindSources(),
         [](Random &r, int w, const Practice &p) { return quadrilateral::buildPractice(r, w, p); },
         [](Random &r, int w) { return quadrilateral::build(r, w); },
         [](const QString &kind) {
             for (int t = quadrilateral::Quadrato; t <= quadrilateral::TrRettangolo; ++t)
                 if (kind == QLatin1String(quadrilateral::kindSource(quadrilateral::Tipo(t)))) {
                     const auto r = quadrilateral::casoRange(quadrilateral::Tipo(t));
                     return std::pair{r.first, r.count};
                 }
             return std::pair{0, 0};
         }},
        {"polygon", polygon::kindSources(), polygon::buildPractice, polygon::build,
         [](const QString &) {
             return std::pair{1, 7};
         }},
        {"circle", circle::kindSources(), circle::buildPractice, circle::build,
         [](const QString &) {
             return std::pair{1, 6};
         }},
    };
}

const int width = surfaceWidthTwips;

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
        for (const Figure &f : figures()) {
            QVERIFY2(!f.kinds.isEmpty(), f.name);
            for (const char *kind : f.kinds) {
                const QString wanted = QString::fromUtf8(kind);
                const auto [first, count] = f.patterns(wanted);
                QVERIFY2(count > 0, qPrintable(wanted));
                QSet<int> seen;
                for (int seed = 1; seed <= 300; ++seed) {
                    SeededRandom random(seed);
                    const Exercise e = f.practice(random, width, Practice{wanted, {}});
                    QCOMPARE(QString::fromUtf8(e.kind), wanted);
                    QVERIFY2(
                        e.pattern >= first && e.pattern < first + count,
                        qPrintable(QStringLiteral("%1 pattern %2").arg(wanted).arg(e.pattern)));
                    QVERIFY(!e.given.value(e.focus));
                    QVERIFY(e.shown.value(e.focus));
                    seen.insert(e.pattern);
                }
                QVERIFY2(seen.size() == count, qPrintable(QStringLiteral("%1: %2 of %3 patterns")
                                                              .arg(wanted)
                                                              .arg(seen.size())
                                                              .arg(count)));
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
        for (const Figure &f : figures()) {
            for (const QString &kind :
                 {QString(), QStringLiteral("Stella"), QString::fromUtf8(f.name)}) {
                for (int seed = 1; seed <= 20; ++seed) {
                    SeededRandom a(seed), b(seed);
                    QVERIFY(same(f.practice(a, width, Practice{kind, {{1, 3}}}), f.free(b, width)));
                    QCOMPARE(a.rnd(), b.rnd());
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPractice)
#include "test_practice.moc"
