// The triangle's kinds, figures and questions: the model with scripted and seeded
// draws, then the real screen.
#include "boxnames.h"
#include "exercisevalue.h"
#include "figures/triangle/frmtriangoli.h"
#include "figures/triangle/triangle_drawing.h"
#include "figures/triangle/triangle_exercise.h"
#include "figures/triangle/triangle_model.h"
#include "figures/triangle/triangle_patterns.h"
#include "guitest.h"
#include "ui/design.h"
#include "ui/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

using guitest::child;
using namespace triangle;

// Registers the two enums with Qt's meta-type system. QTest::addColumn<Kind> and QFETCH(Layout,
// ...) store row data in QVariant, so the data-driven tests below would not build without it.
Q_DECLARE_METATYPE(triangle::Kind)
Q_DECLARE_METATYPE(triangle::Layout)

namespace {

// The six answer boxes in the order AB, BC, CA, h, area, perimeter. This is the same order
// measures() returns and every expected list uses, so index i means the same quantity everywhere.
const QStringList boxes{"txtab", "txtbc", "txtca", "txth", "txta", "txtp"};

// Gives the measure's text at its own precision. kinds compares it with dot-decimal strings, and
// scaled parses it on '.', so the two must agree on the separator.
QString text(const Measure &m) {
    return comparisonText(m.value, m.precision);
}

// Same order as boxes, so properties can pair m[b] with typed[b] and the first four entries feed
// the where() message.
std::array<Measure, 6> measures(const Triangle &t) {
    return {t.risab(), t.risbc(), t.risca(), t.rish(), t.risa(), t.risp()};
}

// The value a box shows, exactly, in units of 10^-decimals; -1 if it has more decimals.
qint64 scaled(const QString &shown, int decimals) {
    // Example: "8.7" with decimals 2 splits into "8" and "7", pads to "870" and returns 870; "10"
    // with no point gives "1000"; "8.725" with decimals 2 gives -1.
    const qsizetype point = shown.indexOf(u'.');
    const QString whole = point < 0 ? shown : shown.left(point);
    QString fraction = point < 0 ? QString() : shown.mid(point + 1);
    // The -1 makes the ab > 0 and h >= 0 style checks in properties fail when a measure shows more
    // decimals than allowed.
    if (fraction.size() > decimals) return -1;
    fraction += QString(decimals - fraction.size(), u'0');
    return (whole + fraction).toLongLong();
}

// The decimal text of value x 10^-decimals, as a pupil would type it.
QString decimalText(qint64 value, int decimals) {
    // Padding to decimals + 1 digits keeps at least one whole digit. For example, 5 with decimals
    // 2 becomes "005", which is whole "0" and fraction "05", giving "0.05".
    QString digits = QString::number(value).rightJustified(decimals + 1, u'0');
    QString whole = digits.left(digits.size() - decimals);
    QString fraction = digits.right(decimals);
    // Trailing zeros go, so the text matches what a pupil types: 435000 at 4 decimals is "43" plus
    // "5000", and comes out as "43.5".
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

// Pearson's statistic, the sum of (observed − expected)² / expected, with each expected count
// being the total n times its share. Example: counts {30, 70} with shares {0.5, 0.5} gives
// expected 50 each and chi 400/50 × 2 = 16. Every share must be non-zero and shares must be at
// least as long as counts.
double chiSquare(const QList<int> &counts, const QList<double> &shares) {
    int n = 0;
    for (int c : counts)
        n += c;
    double chi = 0;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const double expected = n * shares[i];
        chi += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    return chi;
}

// Draws that build one exercise of each layout through visualizza (kind first).
const QList<float> equilateral10{0.1f, 0.1f, 0.7f, 0.1222f};
// After its leading kind draw, this is exactly the draw list of the "scalene" row in kinds_data.
// That is why screenLayouts expects the same 13, 20, 19,21, 12, 120 and 52,21 on the screen.
const QList<float> scalene12{0.9f, 0.7f, 0.3f, 0.7f, 0.01f, 0.7f, 0.2031f};

// The draws of mostra: the pattern, then the unit.
QList<float> then(QList<float> draws, int caso, float unit) {
    // Appends the middle of the caso-th fifth of [0, 1): caso 1 gives 0.1, caso 3 gives 0.5 and
    // caso 5 gives 0.9. The list is taken by value, so the shared draw constants above stay
    // untouched.
    draws << (caso - 0.5f) / 5.0f << unit;
    return draws;
}

} // namespace

// kinds, properties, shares, figures, figureExamples and layoutChoice drive the model directly.
// The remaining tests open frmtriangoli through guitest, some with scripted draws.
class TestTriangles : public QObject {
    Q_OBJECT
    ExerciseScreen *start(const QList<float> &draws) {
        // Opens the screen on a script and presses the main button once. screenLayouts then
        // expects every scripted draw, including the pattern and unit appended by then(), to have
        // been taken.
        auto *screen = guitest::openScripted<ExerciseScreen>("frmtriangoli", draws);
        child<QPushButton>(screen, "cmdcontrolla")->click();
        return screen;
    }

private slots:
    void initTestCase() { guitest::setUp(); }
    // Closing every window after each test lets the next one open its screens fresh, which
    // menuOpensAndBack relies on when it checks which screens screens::find still sees.
    void cleanup() { guitest::closeAll(); }

    // Each row names the generator, the exact draws it should consume, and the six texts it must
    // produce.
    void kinds_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QStringList>("expected"); // AB, BC, CA, h, area, perimeter
        // decimali 0, no fraction, side 10: the height rounds to 9.
        QTest::newRow("equilateral 10, 0 decimals")
            << Kind::Equilatero << QList<float>{0.1f, 0.7f, 0.1222f}
            << QStringList{"10", "10", "10", "9", "45", "30"};
        QTest::newRow("equilateral 10, 1 decimal")
            << Kind::Equilatero << QList<float>{0.5f, 0.7f, 0.1222f}
            << QStringList{"10", "10", "10", "8.7", "43.5", "30"};
        // Only the first draw differs from the row above, yet the expected texts are identical, so
        // the higher setting must end at the same one-decimal height 8.7 and area 43.5.
        QTest::newRow("equilateral 10, 2 decimals lowered to 1")
            << Kind::Equilatero << QList<float>{0.9f, 0.7f, 0.1222f}
            << QStringList{"10", "10", "10", "8.7", "43.5", "30"};
        // A fraction with no decimals adds 1: 0.6 rounds to 1.
        QTest::newRow("equilateral 49 + 1")
            << Kind::Equilatero << QList<float>{0.1f, 0.2f, 0.6f, 0.99f}
            << QStringList{"50", "50", "50", "43", "1075", "150"};
        // The perimeter is 3 × 23.45 = 70.35. The area is 23.45 × 20.3 / 2 = 476.035 / 2 =
        // 238.0175, which needs all four decimals.
        QTest::newRow("equilateral 23.45")
            << Kind::Equilatero << QList<float>{0.9f, 0.2f, 0.45f, 0.4111f}
            << QStringList{"23.45", "23.45", "23.45", "20.3", "238.0175", "70.35"};
        // AB 9.51 from r 0.51 with 2 decimals; BC 19; sqrt(0.1901) rounds to 0.
        QTest::newRow("flat isosceles")
            << Kind::Isoscele << QList<float>{0.2f, 0.51f, 0.9f, 0.1f, 0.1f, 0.7f, 0.3222f}
            << QStringList{"9.51", "19", "9.51", "0", "0", "38.02"};
        // AB 9, BC 19.5 is thrown away; the next AB takes BC's fraction 0.5.
        QTest::newRow("isosceles drawn again")
            << Kind::Isoscele << QList<float>{0.7f, 0.1f,    0.5f, 0.2f, 0.5f,   0.3222f,
                                              0.7f, 0.1222f, 0.1f, 0.7f, 0.1667f}
            << QStringList{"10.5", "12", "10.5", "9", "54", "33"};
        // The area is the exact h x BC / 2 of the measures as shown.
        QTest::newRow("right CA 32.7 BC 36.2")
            << Kind::Rettangolo << QList<float>{0.5f, 0.2f, 0.2f, 0.7f, 0.2f, 0.7f, 0.6111f}
            << QStringList{"48.78", "36.2", "32.7", "32.7", "591.87", "117.68"};
        // The area is 49.99 × 49.9 / 2 = 2494.501 / 2 = 1247.2505, and the perimeter is 70.63 +
        // 49.99 + 49.9 = 170.52.
        QTest::newRow("right area over 1000")
            << Kind::Rettangolo << QList<float>{0.9f, 0.2f, 0.99f, 0.99f, 0.2f, 0.9f, 0.99f}
            << QStringList{"70.63", "49.99", "49.9", "49.9", "1247.2505", "170.52"};
        // h 12, AB 13, BC 20: the foot is 5 from B and 15 from C.
        QTest::newRow("scalene") << Kind::Scaleno
                                 << QList<float>{0.7f, 0.3f, 0.7f, 0.01f, 0.7f, 0.2031f}
                                 << QStringList{"13", "20", "19.21", "12", "120", "52.21"};
        // h 5 + 0.5; AB 42 + 0.37; BC 45 + 1 = 46; the foot 3.99 from C.
        QTest::newRow("scalene with fractions")
            << Kind::Scaleno << QList<float>{0.2f, 0.5f, 0.9f, 0.01f, 0.2f, 0.37f,
                                             0.9f, 0.9f, 0.2f, 0.6f,  0.1f, 0.99f}
            << QStringList{"42.37", "46", "6.79", "5.5", "126.5", "95.16"};
    }
    void kinds() {
        QFETCH(Kind, kind);
        QFETCH(QList<float>, draws);
        QFETCH(QStringList, expected);
        // Hands out the row's draws in order; remaining() reports how many are left unused.
        ScriptedRandom r(draws);
        Triangle t;
        // There is no default branch, so a Kind outside these four would leave t
        // default-constructed.
        switch (kind) {
        case Kind::Equilatero:
            t = equilatero(r);
            break;
        case Kind::Isoscele:
            t = isoscele(r);
            break;
        case Kind::Rettangolo:
            t = rettangolo(r);
            break;
        case Kind::Scaleno:
            t = scaleno(r);
            break;
        }
        // finish runs before the remaining() check, so any draws it takes are counted against the
        // row too.
        finish(t);
        QCOMPARE(r.remaining(), 0); // every draw used, no more
        QStringList got;
        for (const Measure &m : measures(t))
            got << text(m);
        // Comparing whole lists makes a failure show all six texts at once.
        QCOMPARE(got, expected);
    }

    void properties() {
        // Over many exercises: the ranges, the kinds' own rules, the exact area and
        // perimeter, and every pattern's blanks worked out from what is shown.
        SeededRandom r(5);
        // A fixed seed makes the 100000 exercises the same on every run, so a failure names a
        // reproducible exercise index.
        for (int i = 0; i < 100000; ++i) {
            const Triangle t = generate(r);
            const auto m = measures(t);
            // Each measure becomes an exact integer: sides and perimeter in hundredths, h in
            // tenths, area in ten-thousandths. A text with too many decimals yields -1.
            const qint64 ab = scaled(text(m[0]), 2), bc = scaled(text(m[1]), 2),
                         ca = scaled(text(m[2]), 2), h = scaled(text(m[3]), 1);
            const qint64 area = scaled(text(m[4]), 4), p = scaled(text(m[5]), 2);
            // Written out only when a check fails.
            auto where = [&] {
                // Only evaluated inside CHECK's failure branch, to say which exercise and sides
                // broke.
                return QStringLiteral("exercise %1: %2 %3 %4 h %5")
                    .arg(i)
                    .arg(text(m[0]), text(m[1]), text(m[2]), text(m[3]));
            };
// QFAIL returns from the test function, so the first failed check ends properties. The
// do/while(false) wrapper lets CHECK(...) stand as one statement after an if.
#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!(cond)) QFAIL(qPrintable(where() + QStringLiteral(": " #cond)));                      \
    } while (false)
            // The drawn sides lie in 5..50; the right AB and the scalene CA are worked out.
            auto drawn = [](qint64 side) { return side >= 500 && side <= 5000; };
            // 500..5000 hundredths is 5..50. The right triangle's AB and the scalene's CA are
            // exempt because they come from the other measures.
            CHECK(drawn(bc) && (t.kind == Kind::Rettangolo || drawn(ab)) &&
                  (t.kind == Kind::Scaleno || drawn(ca)));
            // Requiring > 0 also rejects the -1 that scaled returns for a side with too many
            // decimals.
            CHECK(ab > 0 && ca > 0);              // at most 2 decimals
            CHECK(h >= 0 && area >= 0 && p >= 0); // at most 1, 4 and 2 decimals
            // This is exact in hundredths; for example, 23.45 three times is 2345 × 3 = 7035,
            // which is 70.35.
            QCOMPARE(p, ab + bc + ca);
            // bc (hundredths) × h (tenths) is in thousandths of the squared unit. Halving it and
            // moving to ten-thousandths multiplies by 10/2 = 5. Example: 2345 × 203 × 5 = 2380175,
            // which is 238.0175.
            QCOMPARE(area, bc * h * 5);
            switch (t.kind) {
            case Kind::Equilatero:
                CHECK(ab == bc && bc == ca);
                break;
            case Kind::Isoscele:
                // A base below twice the leg keeps the isosceles a real triangle; in the "flat
                // isosceles" row 19 < 19.02 just holds.
                CHECK(ab == ca && bc < 2 * ab);
                break;
            case Kind::Rettangolo:
                // h in tenths times 10 equals CA in hundredths, so the right triangle's height is
                // CA itself. The identical texts then require CA to be printed with h's single
                // decimal.
                CHECK(h * 10 == ca && text(m[2]) == text(m[3])); // CA: 1 decimal
                break;
            case Kind::Scaleno:
                // h in tenths must lie in 50..300, which is 5..30. AB must exceed h (h × 10 puts h
                // in hundredths), and BC must exceed AB.
                CHECK(h >= 50 && h <= 300 && ab > h * 10 && bc > ab);
                CHECK(ca != ab && ca != bc);
                break;
            }

            // For each of the five patterns, the blanks are rebuilt from the given boxes only, as
            // a pupil would, and every box's text must then be accepted by isRight.
            for (int caso = 1; caso <= 5; ++caso) {
                const QStringList given = boxNames(pattern(caso).given);
                auto isGiven = [&](const char *name) { return given.contains(name); };
                qint64 ab2 = ab, ca2 = ca, h1 = h, area4 = area, p2 = p;
                // ca2 and ab2 both start from the shown values, so a pattern blanking one side
                // recovers it from the perimeter: for example, CA = p − AB − BC.
                if (!isGiven("txtca")) ca2 = p - ab - bc;
                if (!isGiven("txtab")) ab2 = p - bc - ca;
                if (!isGiven("txth")) {
                    // h can only be recovered at one decimal if the area divides exactly: area
                    // 450000 with bc 1000 gives 450000 / 5000 = 90, which is 9.0.
                    CHECK(area % (5 * bc) == 0);
                    h1 = area / (5 * bc);
                }
                // The area and perimeter are rebuilt from the possibly recovered h1, ab2 and ca2,
                // so a pattern that blanks two linked boxes is worked in the same chain.
                if (!isGiven("txta")) area4 = bc * h1 * 5;
                if (!isGiven("txtp")) p2 = ab2 + bc + ca2;
                const QStringList typed{decimalText(ab2, 2),   decimalText(bc, 2),
                                        decimalText(ca2, 2),   decimalText(h1, 1),
                                        decimalText(area4, 4), decimalText(p2, 2)};
                // Each typed text is judged against its own measure, including the given boxes,
                // whose rebuilt value must equal what was shown.
                for (int b = 0; b < 6; ++b)
                    CHECK(isRight(typed[b], m[b]));
            }
        }
#undef CHECK
    }

    void shares() {
        // The draws of whole exercises, as the screen makes them: kind, pattern, unit.
        SeededRandom r(2024);
        // Counts are indexed by int(kind) − 1 and drawPattern(r) − 1, so kinds must be numbered
        // 1..4 and patterns 1..5. Each unit must be one of the seven names, or indexOf returns -1.
        QList<int> kinds(4), patterns(5), units(7);
        const QStringList names{"mm", "cm", "dm", "m", "dam", "hm", "Km"};
        for (int i = 0; i < 100000; ++i) {
            kinds[int(generate(r).kind) - 1]++;
            patterns[drawPattern(r) - 1]++;
            units[names.indexOf(drawUnit(r, 10))]++;
        }
        // Critical values at 0.1%: 3, 4 and 6 degrees of freedom.
        QVERIFY(chiSquare(kinds, {0.25, 0.25, 0.25, 0.25}) < 16.27);
        QVERIFY(chiSquare(patterns, {0.2, 0.2, 0.2, 0.2, 0.2}) < 18.47);
        // The shares expect the first six names at 0.1 each and Km at 0.4; together they sum to 1,
        // so the expected counts add up to n.
        QVERIFY(chiSquare(units, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.4}) < 22.46);
    }

    void figures_data() {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QPointF>("c");
        QTest::addColumn<bool>("height");
        // s = 4√3·p is the height of an equilateral triangle with side 8p (8p × √3/2). B and C sit
        // at 9p = 3901.5 and p = 433.5 on the base y 9p, and A sits at 5p = 2167.5 at height 9p −
        // s.
        const double p = 433.5, s = 4 * std::sqrt(3.0) * p;
        QTest::newRow("equilatero") << Layout::Equilatero << QPointF(2167.5, 9 * p - s)
                                    << QPointF(3901.5, 3901.5) << QPointF(433.5, 3901.5) << true;
        QTest::newRow("isoalto") << Layout::Isoalto << QPointF(5 * p, 9 * p - s)
                                 << QPointF(8 * p, 9 * p) << QPointF(2 * p, 9 * p) << true;
        QTest::newRow("isobasso") << Layout::Isobasso << QPointF(5 * p, 5 * p)
                                  << QPointF(9 * p, 9 * p) << QPointF(p, 9 * p) << true;
        QTest::newRow("retalto") << Layout::Retalto << QPointF(2 * p, 9 * p - s)
                                 << QPointF(8 * p, 9 * p) << QPointF(2 * p, 9 * p) << false;
        QTest::newRow("retbasso") << Layout::Retbasso << QPointF(p, 5 * p) << QPointF(9 * p, 9 * p)
                                  << QPointF(p, 9 * p) << false;
        // 3034.5 is 7p and 1300.5 is 3p, the same A that screenLayouts expects for its scalene
        // row.
        QTest::newRow("scaleno") << Layout::Scaleno << QPointF(3034.5, 1300.5)
                                 << QPointF(3901.5, 3901.5) << QPointF(433.5, 3901.5) << true;
    }
    void figures() {
        QFETCH(Layout, layout);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QPointF, c);
        QFETCH(bool, height);
        // All layouts use the same size arguments, so every expected coordinate above is a
        // multiple of passo 433.5 or derived from s.
        const Drawing f = drawing(layout, 4335, 375);
        QCOMPARE(f.passo, 433.5f);
        QCOMPARE(f.a, a);
        QCOMPARE(f.b, b);
        QCOMPARE(f.c, c);
        QCOMPARE(f.height, height);
        // The foot lies straight below A on B's y, and it is set even where height is false.
        QCOMPARE(f.heightFoot, QPointF(a.x(), b.y()));
        // The letters follow the vertices by one rule in every layout.
        QVERIFY(std::abs(f.letters[0].x() - (a.x() - 187.5)) < 1e-3);
        QVERIFY(std::abs(f.letters[0].y() - (a.y() - 400)) < 1e-3);
        // The base line is at 9p = 3901.5, so 3951.5 puts letters B and C and the base label 50
        // below it.
        QCOMPARE(f.letters[1], QPointF(b.x() + 50, 3951.5));
        QCOMPARE(f.letters[2], QPointF(c.x() - 425, 3951.5));
        QCOMPARE(f.lblb, QPointF((b.x() + c.x()) / 2, 3951.5));
        // The "h" label sits 50 right of A's x, halfway between A and the base.
        QCOMPARE(f.lblh, QPointF(a.x() + 50, (a.y() + b.y()) / 2));
    }

    // Two-decimal prints pin the irrational values. a.y = 3901.5 − 4√3 × 433.5 ≈ 898.12.
    // letters[0] is (2167.5 − 187.5, 898.12 − 400) = (1980, 498.12). lblh.y is (898.12 + 3901.5) /
    // 2 ≈ 2399.81. For the scalene, lblh.y is (1300.5 + 3901.5) / 2 = 2601.
    void figureExamples() {
        const Drawing e = drawing(Layout::Equilatero, 4335, 375);
        QCOMPARE(QString::number(e.a.y(), 'f', 2), QString("898.12"));
        QCOMPARE(e.letters[0].x(), 1980.0);
        QCOMPARE(QString::number(e.letters[0].y(), 'f', 2), QString("498.12"));
        QCOMPARE(e.letters[1], QPointF(3951.5, 3951.5));
        QCOMPARE(e.letters[2], QPointF(8.5, 3951.5));
        QCOMPARE(e.lblb, QPointF(2167.5, 3951.5));
        QCOMPARE(e.lblh.x(), 2217.5);
        QCOMPARE(QString::number(e.lblh.y(), 'f', 2), QString("2399.81"));
        const Drawing s = drawing(Layout::Scaleno, 4335, 375);
        QCOMPARE(s.heightFoot, QPointF(3034.5, 3901.5));
        QCOMPARE(s.lblh, QPointF(3084.5, 2601));
    }

    // Per these rows, an isosceles with legs longer than the base is Isoalto and otherwise
    // Isobasso. A right triangle with CA longer than BC is Retalto and otherwise Retbasso, so ties
    // fall to the flat layouts.
    void layoutChoice_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("ab");
        QTest::addColumn<double>("bc");
        QTest::addColumn<double>("ca");
        QTest::addColumn<Layout>("layout");
        QTest::newRow("isosceles tall")
            << Kind::Isoscele << 30.0 << 20.0 << 30.0 << Layout::Isoalto;
        QTest::newRow("isosceles flat")
            << Kind::Isoscele << 12.0 << 20.0 << 12.0 << Layout::Isobasso;
        QTest::newRow("isosceles equal")
            << Kind::Isoscele << 20.0 << 20.0 << 20.0 << Layout::Isobasso;
        QTest::newRow("right tall") << Kind::Rettangolo << 41.23 << 10.0 << 40.0 << Layout::Retalto;
        QTest::newRow("right flat")
            << Kind::Rettangolo << 41.23 << 40.0 << 10.0 << Layout::Retbasso;
        QTest::newRow("right equal")
            << Kind::Rettangolo << 14.14 << 10.0 << 10.0 << Layout::Retbasso;
        QTest::newRow("equilateral") << Kind::Equilatero << 9.0 << 9.0 << 9.0 << Layout::Equilatero;
        QTest::newRow("scalene") << Kind::Scaleno << 13.0 << 20.0 << 19.21 << Layout::Scaleno;
    }
    // Only the kind and the three sides are set; every other field of Triangle stays
    // default-constructed.
    void layoutChoice() {
        QFETCH(Kind, kind);
        QFETCH(double, ab);
        QFETCH(double, bc);
        QFETCH(double, ca);
        QFETCH(Layout, layout);
        Triangle t;
        t.kind = kind;
        t.ab = ab;
        t.bc = bc;
        t.ca = ca;
        QCOMPARE(layoutOf(t), layout);
    }

    void screenLayouts_data() {
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QPointF>>("abc"); // the vertices A, B, C in twips
        QTest::addColumn<QStringList>("shown");  // AB, BC, CA, h, area, perimeter
        // top is the equilateral apex height 9p − 4√3p, which the two tall layouts reuse for A.
        const double p = 433.5, top = 9 * p - 4 * std::sqrt(3.0) * p;
        QTest::newRow("equilatero") << then(equilateral10, 5, 0.35f) << "Triangolo equilatero"
                                    << QList<QPointF>{{5 * p, top}, {9 * p, 9 * p}, {p, 9 * p}}
                                    << QStringList{"10", "10", "10", "9", "45", "30"};
        // The rows spread patterns 1 to 5 over the layouts, so each row leaves different boxes
        // blank for the fill-in step below.
        QTest::newRow("isoalto") << then({0.3f, 0.7f, 0.5667f, 0.1f, 0.7f, 0.3444f}, 1, 0.35f)
                                 << "Triangolo isoscele"
                                 << QList<QPointF>{{5 * p, top}, {8 * p, 9 * p}, {2 * p, 9 * p}}
                                 << QStringList{"30", "20", "30", "28", "280", "80"};
        QTest::newRow("isobasso") << then({0.3f, 0.7f, 0.1667f, 0.1f, 0.7f, 0.3444f}, 2, 0.35f)
                                  << "Triangolo isoscele"
                                  << QList<QPointF>{{5 * p, 5 * p}, {9 * p, 9 * p}, {p, 9 * p}}
                                  << QStringList{"12", "20", "12", "7", "70", "44"};
        // retbasso's draws swap this row's 0.1222f and 0.7889f, which exchanges BC 10 and CA 40
        // while AB 41,23, the area 200 and the perimeter stay the same.
        QTest::newRow("retalto") << then({0.6f, 0.1f, 0.7f, 0.1222f, 0.7f, 0.7889f}, 3, 0.35f)
                                 << "Triangolo rettangolo"
                                 << QList<QPointF>{{2 * p, top}, {8 * p, 9 * p}, {2 * p, 9 * p}}
                                 << QStringList{"41,23", "10", "40", "40", "200", "91,23"};
        QTest::newRow("retbasso") << then({0.6f, 0.1f, 0.7f, 0.7889f, 0.7f, 0.1222f}, 4, 0.35f)
                                  << "Triangolo rettangolo"
                                  << QList<QPointF>{{p, 5 * p}, {9 * p, 9 * p}, {p, 9 * p}}
                                  << QStringList{"41,23", "40", "10", "10", "200", "91,23"};
        QTest::newRow("scaleno") << then(scalene12, 5, 0.35f) << "Triangolo scaleno"
                                 << QList<QPointF>{{7 * p, 3 * p}, {9 * p, 9 * p}, {p, 9 * p}}
                                 << QStringList{"13", "20", "19,21", "12", "120", "52,21"};
    }
    void screenLayouts() {
        QFETCH(QList<float>, draws);
        QFETCH(QString, name);
        QFETCH(QList<QPointF>, abc);
        QFETCH(QStringList, shown);
        ExerciseScreen *screen = start(draws);
        // The screen must consume exactly the scripted draws, including the pattern and unit that
        // then() appended.
        QCOMPARE(guitest::script()->remaining(), 0);
        QCOMPARE(child<QLabel>(screen, "lbltipo")->text(), name);

        // The lines hold their end points in whole twips, a half going to the even number.
        auto held = [](QPointF v) {
            // std::nearbyint in the default rounding mode sends halves to the even integer: 433.5
            // becomes 434, while 1300.5 becomes 1300 and 3034.5 becomes 3034.
            return QPoint(int(std::nearbyint(v.x())), int(std::nearbyint(v.y())));
        };
        const QPointF a = abc[0], b = abc[1], c = abc[2];
        // The sides AB, BC, CA, then the height.
        const FigureDrawing &drawn = child<Surface>(screen, "pct")->drawing();
        QCOMPARE(drawn.segments[0].from, held(a));
        QCOMPARE(drawn.segments[0].to, held(b));
        QCOMPARE(drawn.segments[1].to, held(c));
        QCOMPARE(drawn.segments[2].to, held(a));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(drawn.segments[i].widthPx, 3);
            QCOMPARE(drawn.segments[i].ink, FigureDrawing::Ink::Figure);
        }
        // The dashed height from A down to the base, never in the right triangle.
        const bool right = name == "Triangolo rettangolo";
        // Three segments for a right triangle, four otherwise, matching the height flag that
        // figures expects false for Retalto and Retbasso.
        QCOMPARE(drawn.segments.size(), right ? 3 : 4);
        if (!right) {
            QCOMPARE(drawn.segments[3].from, held(a));
            QCOMPARE(drawn.segments[3].to, held({a.x(), b.y()}));
            QCOMPARE(drawn.segments[3].style, Qt::DashLine);
        }
        // Letters and markers, to the pixel: "h" stands right of the height or of CA.
        QCOMPARE(drawn.letters.size(), 5);
        auto at = [&](int i) {
            const QPointF p = drawn.letters[i].topLeft;
            // Both the drawn and the expected points pass through design::twipsToPx before scaling
            // by 15, so they are rounded the same way whatever that conversion does.
            return QPointF(design::twipsToPx(p.x()) * 15, design::twipsToPx(p.y()) * 15);
        };
        auto px = [](double x, double y) {
            return QPointF(design::twipsToPx(x) * 15, design::twipsToPx(y) * 15);
        };
        // These are the same offsets that figures checks on Drawing, so the screen places letters
        // by that rule.
        QCOMPARE(at(0), px(a.x() - 187.5, a.y() - 400));
        QCOMPARE(at(1), px(b.x() + 50, 3951.5));
        QCOMPARE(at(2), px(c.x() - 425, 3951.5));
        QCOMPARE(at(3), px((b.x() + c.x()) / 2, 3951.5));
        QCOMPARE(at(4), px(a.x() + 50, (a.y() + b.y()) / 2));
        QStringList texts;
        for (const FigureDrawing::Letter &l : drawn.letters)
            texts.append(l.text);
        // Five labels in a fixed order: the three vertices, then "b" for the base and "h",
        // including in the right triangle.
        QCOMPARE(texts, QStringList({"A", "B", "C", "b", "h"}));

        // The blanks, filled with the values that follow from the given ones, are right.
        for (int i = 0; i < 6; ++i) {
            // Blank boxes receive the expected text, while given boxes must already show it, so
            // one pass both checks the display and answers the exercise.
            QLineEdit *box = child<QLineEdit>(screen, boxes[i]);
            if (box->text().isEmpty())
                box->setText(shown[i]);
            else
                QCOMPARE(box->text(), shown[i]);
        }
        // With unit draw 0.35f the lengths read "m" and the area, box 5, reads "mq".
        QCOMPARE(child<QLabel>(screen, "lblum(1)")->text(), QString("m"));
        QCOMPARE(child<QLabel>(screen, "lblum(5)")->text(), QString("mq"));
        child<QPushButton>(screen, "cmdcontrolla")->click();
        QCOMPARE(child<QLabel>(screen, "lblmess")->text(), QString("Esatto!"));
        // After the one correct check, the count of right answers reads 1.
        QCOMPARE(strutture::esatte, qint16(1));
    }

    // In every row the focus is the blank that comes first in boxes order.
    void patterns_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("blank");
        QTest::addColumn<QString>("focus");
        QTest::newRow("1") << 1 << QStringList{"txtca", "txta"} << "txtca";
        QTest::newRow("2") << 2 << QStringList{"txtab", "txta"} << "txtab";
        QTest::newRow("3") << 3 << QStringList{"txtab", "txth"} << "txtab";
        QTest::newRow("4") << 4 << QStringList{"txth", "txtp"} << "txth";
        QTest::newRow("5") << 5 << QStringList{"txta", "txtp"} << "txta";
    }
    void patterns() {
        QFETCH(int, caso);
        QFETCH(QStringList, blank);
        QFETCH(QString, focus);
        // Equilateral side 10 with height 8.7: unit "Km" (0.65 gives 7).
        ExerciseScreen *screen = start(then({0.1f, 0.5f, 0.7f, 0.1222f}, caso, 0.65f));
        // These are the texts of kinds' "equilateral 10, 1 decimal" row (same three draws after
        // the kind), shown with the Italian comma.
        const QStringList values{"10", "10", "10", "8,7", "43,5", "30"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(child<QLineEdit>(screen, boxes[i])->text(),
                     blank.contains(boxes[i]) ? QString() : values[i]);
        QCOMPARE(screen->focusWidget()->objectName(), focus);
        // Every unit label carries the drawn unit; only label 5, next to the area, adds the square
        // suffix.
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(child<QLabel>(screen, QStringLiteral("lblum(%1)").arg(i))->text(),
                     QString(i == 5 ? "Kmq" : "Km"));
    }

    // After pattern 1 only CA and the area are blank, so the other typed entries overwrite given
    // boxes and are judged too. Where both area and perimeter are wrong, focus goes to txtp even
    // though txta comes first in boxes.
    void wrongCheck_data() {
        QTest::addColumn<QStringList>("typed"); // box=text, after pattern 1 of side 10
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<QString>("focus");
        QTest::newRow("both blanks") << QStringList{} << QStringList{"txtca", "txta"} << "txtca";
        QTest::newRow("area left") << QStringList{"txtca=10"} << QStringList{"txta"} << "txta";
        QTest::newRow("perimeter before area")
            << QStringList{"txtca=10", "txtp=31"} << QStringList{"txtp", "txta"} << "txtp";
        QTest::newRow("h before perimeter")
            << QStringList{"txtca=10", "txta=45", "txth=9,1", "txtp=3"}
            << QStringList{"txth", "txtp"} << "txth";
        QTest::newRow("AB first") << QStringList{"txtab=1", "txtca=10", "txta=45", "txtbc=12"}
                                  << QStringList{"txtab", "txtbc"} << "txtab";
    }
    void wrongCheck() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, wrong);
        QFETCH(QString, focus);
        // After its kind draw, equilateral10 is the draw list of kinds' "equilateral 10, 0
        // decimals" row, hence the values 10, 10, 10, 9, 45, 30 below.
        ExerciseScreen *screen = start(then(equilateral10, 1, 0.35f));
        for (const QString &t : typed)
            child<QLineEdit>(screen, t.section(u'=', 0, 0))->setText(t.section(u'=', 1));
        // Return on the screen triggers the same check as the main button.
        QTest::keyClick(screen, Qt::Key_Return);
        QCOMPARE(child<QLabel>(screen, "lblmess")->text(), QString("Attenzione..."));
        QCOMPARE(strutture::errate, qint16(1));
        // Only the wrong boxes are emptied; right ones keep their text.
        for (const QString &name : boxes)
            QCOMPARE(child<QLineEdit>(screen, name)->text().isEmpty(), wrong.contains(name));
        QCOMPARE(screen->focusWidget()->objectName(), focus);

        // The reveal fills the emptied boxes with their values in red.
        child<QPushButton>(screen, "cmd")->click();
        const QStringList values{"10", "10", "10", "9", "45", "30"};
        for (int i = 0; i < 6; ++i) {
            QLineEdit *box = child<QLineEdit>(screen, boxes[i]);
            QCOMPARE(box->text(), values[i]);
            // Red marks exactly the boxes that had been emptied as wrong; the others keep their
            // normal text colour.
            QCOMPARE(box->palette().color(QPalette::Text) == QColor(255, 0, 0),
                     wrong.contains(boxes[i]));
        }
        // After the reveal the main button offers the next exercise; the '&' sets its keyboard
        // mnemonic.
        QCOMPARE(child<QPushButton>(screen, "cmdcontrolla")->text(), QString("&Prossimo"));
    }

    void exactAreaThroughWindow() {
        // A right triangle whose area once lost its fourth decimal: revealed and accepted exactly.
        ExerciseScreen *screen =
            start(then({0.6f, 0.9f, 0.2f, 0.99f, 0.99f, 0.2f, 0.9f, 0.99f}, 5, 0.35f));
        QCOMPARE(child<QLineEdit>(screen, "txtbc")->text(), QString("49,99"));
        QCOMPARE(child<QLineEdit>(screen, "txth")->text(), QString("49,9"));
        child<QLineEdit>(screen, "txta")->setText("1247,2505");
        child<QLineEdit>(screen, "txtp")->setText("170,5");
        child<QPushButton>(screen, "cmdcontrolla")->click();
        // Wrong boxes are emptied on a check, so the area still holding its four-decimal text
        // proves it was accepted.
        QVERIFY(child<QLineEdit>(screen, "txta")->text() == "1247,2505");
        child<QPushButton>(screen, "cmd")->click();
        // Only the wrong perimeter was emptied, so the reveal writes the full 170,52.
        QCOMPARE(child<QLineEdit>(screen, "txtp")->text(), QString("170,52"));
    }

    void menuOpensAndBack() {
        Screen *menu = screens::open("frmscelta");
        child<QPushButton>(menu, "cmdtriangoli")->click();
        // Screens replaced on a switch are deleted later; flushing DeferredDelete makes
        // screens::find stop seeing the old menu before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screen *tri = screens::find("frmtriangoli");
        QVERIFY(tri);
        QCOMPARE(tri->objectName(), QString("frmtriangoli"));
        QVERIFY(!screens::find("frmscelta"));
        // Escape on the exercise returns to the menu, which again needs the deferred deletions
        // flushed.
        QTest::keyClick(tri, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screens::find("frmscelta"));
        QVERIFY(!screens::find("frmtriangoli"));
    }

    void screenShowsWhatBuildReturned() {
        // The screen's main button and the model's build(), from the same seed.
        exercisevalue::screenShowsBuild(QStringLiteral("frmtriangoli"), triangle::build);
    }
};

// Generates main; with the widgets module linked it creates a QApplication, which the screen tests
// need.
QTEST_MAIN(TestTriangles)
#include "test_triangles.moc"
