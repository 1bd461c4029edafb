// The quadrilaterals' model: kinds, patterns and layout, without a window.
#include "core/random.h"
#include "figures/quadrilateral/quadrilateral_drawing.h"
#include "figures/quadrilateral/quadrilateral_model.h"
#include "figures/quadrilateral/quadrilateral_patterns.h"

#include <QTest>
#include <cmath>
#include <map>

using namespace quadrilateral;

// Lets Tipo be a column type of the data tables, as addColumn<Tipo> and QFETCH need.
Q_DECLARE_METATYPE(quadrilateral::Tipo)

namespace {

// The draw that makes floor(45 rnd + 5) give `n`.
float wholeDraw(int n) {
    // The half puts the draw in the middle of the interval that floors to n, clear of float
    // rounding. For n = 8 the draw is 3.5/45, and 45 × 3.5/45 + 5 = 8.5 floors to 8.
    return (n - 5 + 0.5f) / 45.0f;
}

// Each space-separated name is matched against every box's short name; an unknown name adds
// nothing.
Boxes parseBoxes(const QString &text) {
    Boxes set;
    for (const QString &name : text.split(u' ', Qt::SkipEmptyParts))
        for (int b = 0; b < boxCount; ++b)
            if (shortName(Box(b)) == name) set = set | Boxes{Box(b)};
    return set;
}

// A decimal in ten-thousandths, read from a comparison text; -1 when it has more decimals.
qint64 tenThousandths(const QString &text) {
    // "65.61" becomes "65" + "6100", that is 656100, and "36" becomes 360000. More than four
    // decimals gives -1, which no exact result matches.
    const qsizetype point = text.indexOf(u'.');
    const QString decimals = point < 0 ? QString() : text.mid(point + 1);
    if (decimals.size() > 4) return -1;
    const QString digits = (point < 0 ? text : text.left(point)) + decimals.leftJustified(4, u'0');
    return digits.toLongLong();
}

// The inverse of tenThousandths: 656100 is 65 with rest 6100, padded to four digits and stripped
// of trailing zeros to "65.61". A rest of 5 becomes ".0005".
QString decimalText(qint64 tenThousandths) {
    QString s = QString::number(tenThousandths / 10000);
    const qint64 rest = tenThousandths % 10000;
    if (rest) {
        QString frac = QString::number(rest).rightJustified(4, u'0');
        while (frac.endsWith(u'0'))
            frac.chop(1);
        s += u'.' + frac;
    }
    return s;
}

// Counts the digits after the point of the comparison text; a whole value has no point and gives
// 0.
int decimalsOf(double v) {
    return int(comparisonText(v, Precision::Double).section(u'.', 1).size());
}

// The blank values of a figure worked out from the given ones, as the pupil reads them
// from the boxes, with the kind's own formulas. Hidden boxes are not asked.
std::map<Box, double> solve(const Figure &f, Boxes given, Boxes shown) {
    // Given values start from their display text read back, so they carry the rounding the pupil
    // sees rather than the figure's exact values. has() must be asked before a box is read,
    // because v[] on an absent box inserts a zero that has() then reports as known.
    std::map<Box, double> v;
    for (int b = 0; b < boxCount; ++b)
        if (given.contains(Box(b)) && shown.contains(Box(b)))
            v[Box(b)] = readAnswer(displayText(expected(f, Box(b))));
    auto has = [&](Box b) { return v.count(b) > 0; };
    // Four rounds let a value found late in one pass feed a formula earlier in the next. Rectangle
    // caso 11 gives CD and P: round one sets AB from CD and BC = P/2 − AB, but H comes from BC
    // only in round two, which then fills A.
    for (int round = 0; round < 4; ++round) {
        switch (f.tipo) {
        case Quadrato:
            // The side is h, taken from P/4 or from the square root of A.
            if (!has(H)) v[H] = has(P) ? v[P] / 4 : std::sqrt(v[A]);
            v[A] = v[H] * v[H];
            v[P] = 4 * v[H];
            break;
        case Rettangolo:
        case Parallelogramma:
            if (!has(AB) && has(CD)) v[AB] = v[CD];
            if (!has(BC) && has(DA)) v[BC] = v[DA];
            // The rectangle's height is its side BC.
            if (f.tipo == Rettangolo && !has(H) && has(BC)) v[H] = v[BC];
            if (f.tipo == Rettangolo && !has(BC) && has(H)) v[BC] = v[H];
            // Area is base AB times height; half the perimeter is AB plus BC.
            if (!has(AB) && has(A) && has(H)) v[AB] = v[A] / v[H];
            if (!has(H) && has(A) && has(AB)) v[H] = v[A] / v[AB];
            if (!has(AB) && has(P) && has(BC)) v[AB] = v[P] / 2 - v[BC];
            if (!has(BC) && has(P) && has(AB)) v[BC] = v[P] / 2 - v[AB];
            // Once AB, BC and h are known, opposite sides are equal and A and P follow.
            if (has(AB) && has(BC) && has(H)) {
                v[CD] = v[AB];
                v[DA] = v[BC];
                v[A] = v[H] * v[AB];
                v[P] = 2 * (v[AB] + v[BC]);
            }
            break;
        case Rombo:
            // For the rhombus BC and CD are the diagonals and AB the side: A = BC·CD/2 and P =
            // 4·AB. Here the side only comes from P.
            if (!has(AB)) v[AB] = v[P] / 4;
            if (!has(BC) && has(CD)) v[BC] = 2 * v[A] / v[CD];
            if (!has(CD) && has(BC)) v[CD] = 2 * v[A] / v[BC];
            v[A] = v[BC] * v[CD] / 2;
            v[P] = 4 * v[AB];
            break;
        default: { // trapezoids: the area formula and the sum of the sides
            // The right trapezoid's height is its side DA.
            if (f.tipo == TrRettangolo && has(DA)) v[H] = v[DA];
            if (has(A)) {
                // Area = h(AB + CD)/2, solved for whichever of h, AB and CD is missing.
                if (!has(H) && has(AB) && has(CD)) v[H] = 2 * v[A] / (v[AB] + v[CD]);
                if (!has(AB) && has(H) && has(CD)) v[AB] = 2 * v[A] / v[H] - v[CD];
                if (!has(CD) && has(H) && has(AB)) v[CD] = 2 * v[A] / v[H] - v[AB];
            }
            // With one side missing and P known, that side is P less the other three. Scalene caso
            // 26 gives BC, CD, h, A and P: AB = 2A/h − CD, then DA = P − AB − BC − CD.
            int missing = 0;
            for (Box b : {AB, BC, CD, DA})
                missing += has(b) ? 0 : 1;
            if (missing == 1 && has(P)) {
                double rest = v[P];
                Box which = AB;
                for (Box b : {AB, BC, CD, DA})
                    has(b) ? void(rest -= v[b]) : void(which = b);
                v[which] = rest;
            }
            if (missing == 0) v[P] = v[AB] + v[BC] + v[CD] + v[DA];
            if (has(H) && has(AB) && has(CD)) v[A] = v[H] * (v[AB] + v[CD]) / 2;
        }
        }
    }
    return v;
}

// What a pupil types for a worked-out value: its decimals, with a comma.
QString typed(double v) {
    // Rounding to nine decimals drops binary noise, so 65.6100000000001 prints as 65.610000000.
    // Trailing zeros and a bare point are then cut, and the point becomes a comma: "65,61".
    QString s = QString::number(std::round(v * 1e9) / 1e9, 'f', 9);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s.replace(u'.', u',');
}

} // namespace

class TestQuadrilaterals : public QObject {
    Q_OBJECT
private slots:
    void patternTable_data();
    void patternTable();
    void properties();
    void examples_data();
    void examples();
    void layout_data();
    void layout();
};

// One row per caso: the boxes left empty, and the boxes that are both given and shown. Casi 15 and
// 16 have the same boxes, and the trapezoid kinds alternate over 25 to 30.
void TestQuadrilaterals::patternTable_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("givenOnShow");
    struct Row {
        int caso;
        Tipo tipo;
        const char *emptied, *given;
    };
    const Row rows[] = {
        {1, Quadrato, "AB BC CD DA A P", "h"},
        {2, Quadrato, "AB BC CD DA h A", "P"},
        {3, Quadrato, "AB BC CD DA h", "A P"},
        {4, Rettangolo, "CD DA h A P", "AB BC"},
        {5, Rettangolo, "AB BC h A P", "CD DA"},
        {6, Rettangolo, "AB DA h A P", "BC CD"},
        {7, Rettangolo, "BC CD h A P", "AB DA"},
        {8, Rettangolo, "BC CD DA h P", "AB A"},
        {9, Rettangolo, "AB BC CD h P", "DA A"},
        {10, Rettangolo, "AB CD DA h P", "BC A"},
        {11, Rettangolo, "AB BC DA h A", "CD P"},
        {12, Rettangolo, "AB CD DA h A", "BC P"},
        {13, Parallelogramma, "CD DA A P", "AB BC h"},
        {14, Parallelogramma, "AB BC CD P", "DA h A"},
        {15, Parallelogramma, "AB DA h P", "BC CD A"},
        {16, Parallelogramma, "AB DA h P", "BC CD A"},
        {17, Parallelogramma, "AB BC CD DA", "h A P"},
        {18, Parallelogramma, "BC CD DA h", "AB A P"},
        {19, Rombo, "DA h A P", "AB BC CD"},
        {20, Rombo, "CD DA h P", "AB BC A"},
        {21, Rombo, "BC DA h P", "AB CD A"},
        {22, Rombo, "AB DA h A", "BC CD P"},
        {23, Rombo, "AB CD DA h", "BC A P"},
        {24, Rombo, "AB BC DA h", "CD A P"},
        {25, TrIsoscele, "A P", "AB BC CD DA h"},
        {26, TrScaleno, "AB DA", "BC CD h A P"},
        {27, TrIsoscele, "CD P", "AB BC DA h A"},
        {28, TrScaleno, "BC A", "AB CD DA h P"},
        {29, TrIsoscele, "DA h", "AB BC CD A P"},
        {30, TrScaleno, "CD A", "AB BC DA h P"},
        {31, TrRettangolo, "h A P", "AB BC CD DA"},
        {32, TrRettangolo, "AB BC h", "CD DA A P"},
        {33, TrRettangolo, "CD h P", "AB BC DA A"},
        {34, TrRettangolo, "AB h A", "BC CD DA P"},
    };
    for (const Row &r : rows)
        QTest::addRow("%d", r.caso)
            << r.caso << r.tipo << QString::fromLatin1(r.emptied) << QString::fromLatin1(r.given);
}

void TestQuadrilaterals::patternTable() {
    QFETCH(int, caso);
    QFETCH(Tipo, tipo);
    QFETCH(QString, emptied);
    QFETCH(QString, givenOnShow);
    QCOMPARE(quadrilateral::emptied(caso), parseBoxes(emptied));
    const CasoRange range = casoRange(tipo);
    QVERIFY(caso >= range.first && caso < range.first + range.count);

    // A figure of the row's kind, drawn from a seeded source, shows exactly the Given column.
    SeededRandom random{quint64(caso)};
    Figure f;
    do
        f = drawFigure(random);
    while (f.tipo != tipo);
    const Plan p = plan(f, caso);
    QCOMPARE(p.given & p.shown, parseBoxes(givenOnShow));
    // Nothing hidden is ever given: a hidden box is empty, as its unit label.
    QVERIFY((p.given - p.shown).isEmpty());
    // The boxes without a unit label depend only on the kind, and must be exactly the ones this
    // caso's plan hides.
    QCOMPARE(withoutUnit(tipo), allBoxes - p.shown);
}

void TestQuadrilaterals::properties() {
    // 100000 figures from a fixed seed. Each is checked against its kind's ranges, then its area
    // and perimeter against exact decimal sums, then its blank boxes are solved as a pupil would.
    SeededRandom random(20260501);
    const int total = 100000;
    std::map<int, int> kinds, patterns;
    for (int i = 0; i < total; ++i) {
        const Figure f = drawFigure(random);
        const auto &r = f.ris;
        ++kinds[f.tipo];
        switch (f.tipo) {
        case Quadrato:
            QVERIFY(r[H] >= 5 && r[H] <= 50 && decimalsOf(r[H]) <= 1);
            break;
        case Rettangolo:
            QVERIFY2(r[AB] != r[BC], "a rectangle is never a square");
            QVERIFY(decimalsOf(r[AB]) <= 1 && decimalsOf(r[BC]) <= 1);
            // retalto when AB < BC, the rectangle taller than wide, and retbasso otherwise.
            QCOMPARE(f.grid, r[AB] < r[BC] ? retalto() : retbasso());
            QVERIFY(r[CD] == r[AB] && r[DA] == r[BC]);
            break;
        case Parallelogramma:
            // Parallelogram: the base is longer than the slanted side, which is longer than the
            // height.
            QVERIFY(r[AB] > r[BC] && r[BC] > r[H]);
            QVERIFY(decimalsOf(r[AB]) <= 1 && decimalsOf(r[BC]) <= 2 && decimalsOf(r[H]) <= 1);
            QVERIFY(r[CD] == r[AB] && r[DA] == r[BC]);
            break;
        case Rombo:
            // The rhombus diagonals BC ≥ CD lie between 5 and 49, so their product over 2 is whole
            // or ends in .5. DA and h are not used and stay 0.
            QVERIFY(r[BC] >= r[CD] && r[CD] >= 5 && r[BC] <= 49);
            QCOMPARE(std::fmod(r[A] * 2, 1.0), 0.0); // whole or ending in .5
            QVERIFY(decimalsOf(r[AB]) <= 2 && r[DA] == 0 && r[H] == 0);
            break;
        default: {
            // Trapezoids: AB is the shorter base, each side is shorter than the other three
            // together so the figure closes, and AB, BC and CD are whole.
            QVERIFY(r[AB] < r[CD]);
            const double sum = r[AB] + r[BC] + r[CD] + r[DA];
            for (Box b : {AB, BC, CD, DA})
                QVERIFY(r[b] < sum - r[b]);
            for (Box b : {AB, BC, CD})
                QCOMPARE(r[b], std::floor(r[b]));
            if (f.tipo == TrIsoscele) {
                // k is half the difference of the bases. For bases 10 and 20 with legs 13, k = 5
                // and h = √(169 − 25) = 12.
                const double k = (r[CD] - r[AB]) / 2;
                QVERIFY(r[DA] == r[BC] && r[BC] != r[AB] && r[BC] != r[CD]);
                QVERIFY2(r[BC] > k, "the height comes from a real right triangle");
                QCOMPARE(r[H], std::round(std::sqrt(r[BC] * r[BC] - k * k) * 10) / 10);
                QVERIFY(r[H] >= 2.2);
            } else {
                // Scalene and right trapezoids have four different sides and DA shorter than BC.
                // The right one's height is DA; the scalene one's is shorter than a whole DA.
                const QSet<double> sides{r[AB], r[BC], r[CD], r[DA]};
                QCOMPARE(sides.size(), 4);
                QVERIFY(r[DA] < r[BC]);
                if (f.tipo == TrRettangolo)
                    QCOMPARE(r[H], r[DA]);
                else
                    QVERIFY(r[H] < r[DA] && r[DA] == std::floor(r[DA]));
            }
        }
        }

        // Every expected value prints as its exact decimal result.
        auto dec = [&](Box b) { return tenThousandths(comparisonText(r[b], Precision::Double)); };
        // dec gives each value in ten-thousandths as an integer, so area and perimeter are worked
        // out without float error. A square of 8.1 is 81000, with area 81000² / 10000 = 656100,
        // "65.61", and perimeter 324000, "32.4"; halved areas divide by 20000.
        qint64 area = 0, perimeter = 0;
        switch (f.tipo) {
        case Quadrato:
            area = dec(H) * dec(H) / 10000;
            perimeter = 4 * dec(H);
            break;
        case Rettangolo:
            area = dec(AB) * dec(BC) / 10000;
            perimeter = 2 * (dec(AB) + dec(BC));
            break;
        case Parallelogramma:
            area = dec(H) * dec(AB) / 10000;
            perimeter = 2 * (dec(AB) + dec(BC));
            break;
        case Rombo:
            area = dec(BC) * dec(CD) / 20000;
            perimeter = 4 * dec(AB);
            break;
        default:
            area = dec(H) * (dec(AB) + dec(CD)) / 20000;
            perimeter = dec(AB) + dec(BC) + dec(CD) + dec(DA);
        }
        QCOMPARE(comparisonText(r[A], Precision::Double), decimalText(area));
        // The perimeter's expected measure is single precision, and its text on that precision
        // must still be the exact sum.
        const Measure p = expected(f, P);
        QCOMPARE(p.precision, Precision::Single);
        QCOMPARE(comparisonText(p.value, p.precision), decimalText(perimeter));

        // The blank values, worked out from the given ones as shown, are judged right.
        const int caso = drawCaso(random, f.tipo);
        ++patterns[caso];
        const Plan plan = quadrilateral::plan(f, caso);
        const std::map<Box, double> solved = solve(f, plan.given, plan.shown);
        for (int b = 0; b < boxCount; ++b) {
            if (!plan.shown.contains(Box(b)) || plan.given.contains(Box(b))) continue;
            QVERIFY2(
                solved.count(Box(b)),
                qPrintable(QString("caso %1 leaves %2 unsolved").arg(caso).arg(shortName(Box(b)))));
            const QString answer = typed(solved.at(Box(b)));
            QVERIFY2(
                isRight(answer, expected(f, Box(b))),
                qPrintable(QString("caso %1, %2: typed %3, expected %4")
                               .arg(caso)
                               .arg(shortName(Box(b)), answer, displayText(expected(f, Box(b))))));
        }
    }
    // Each kind a fifth of the time, each trapezoid a fifteenth; every pattern comes.
    for (int t : {1, 2, 3, 4}) // 4 is the rhombus
        QVERIFY2(std::abs(kinds[t] - total / 5) < total / 100, qPrintable(QString::number(t)));
    for (int t : {5, 6, 7})
        QVERIFY(std::abs(kinds[t] - total / 15) < total / 100);
    // Every caso was drawn at least once.
    QCOMPARE(int(patterns.size()), casoCount);
    // Casi 15 and 16, which empty the same boxes, together come about twice as often as caso 13.
    QVERIFY(std::abs(patterns[15] + patterns[16] - 2 * patterns[13]) < total / 100);
}

// Each row scripts, in order, every draw drawFigure takes; the values are the seven boxes'
// comparison texts.
void TestQuadrilaterals::examples_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<Tipo>("tipo");
    QTest::addColumn<QString>("values"); // AB BC CD DA h A P as compared
    const float no = 0.1f, yes = 0.9f;   // the chance draws
    // Kinds: floor(5 rnd) + 1; 0.1 square, 0.3 rectangle, 0.5 parallelogram, 0.7 trapezoid,
    // 0.9 rhombus.
    QTest::newRow("square 8.1") << QList<float>{0.1f, wholeDraw(8), yes, 0.1f} << Quadrato
                                << "0 0 0 0 8.1 65.61 32.4";
    QTest::newRow("rectangle 5.1 x 12.9")
        << QList<float>{0.3f, wholeDraw(5), yes, 0.1f, 0.9f, wholeDraw(12), yes, 0.9f} << Rettangolo
        << "5.1 12.9 5.1 12.9 0 65.79 36";
    QTest::newRow("rectangle 5.1 x 32.1")
        << QList<float>{0.3f, wholeDraw(5), yes, 0.1f, 0.9f, wholeDraw(32), yes, 0.1f} << Rettangolo
        << "5.1 32.1 5.1 32.1 0 163.71 74.4";
    // Sides of 20 and 20 would make a square, so the draws go on until 30 comes.
    QTest::newRow("rectangle redrawn while square")
        << QList<float>{0.3f, wholeDraw(20), no, 0.1f, wholeDraw(20), no, wholeDraw(20), no,
                        0.1f, wholeDraw(30), no}
        << Rettangolo << "20 30 20 30 0 600 100";
    QTest::newRow("parallelogram")
        << QList<float>{0.5f,  wholeDraw(30), no,  0.9f, wholeDraw(20), yes,
                        0.26f, wholeDraw(10), yes, 0.5f}
        << Parallelogramma << "30 20.26 30 20.26 10.5 315 100.52";
    QTest::newRow("rhombus 30 16")
        << QList<float>{0.9f, wholeDraw(16), wholeDraw(30), 0.9f} << Rombo << "17 30 16 0 0 240 68";
    // Half-diagonals 20 and 5 give a side of √425 ≈ 20.6155. The last draw, (n + 0.5)/3, picks 0,
    // 1 or 2 decimals: 21, 20.6 or 20.62, so P is 84, 82.4 or 82.48.
    for (int n : {0, 1, 2}) {
        const char *sides[] = {"21 40 10 0 0 200 84", "20.6 40 10 0 0 200 82.4",
                               "20.62 40 10 0 0 200 82.48"};
        QTest::addRow("rhombus 40 10, %d decimals", n)
            << QList<float>{0.9f, wholeDraw(40), wholeDraw(10), (n + 0.5f) / 3} << Rombo
            << sides[n];
    }
    // Bases 10 and 20 with legs 13: h = 12, A = 12·30/2 = 180, P = 56.
    QTest::newRow("isosceles 10 20 13")
        << QList<float>{0.7f, 0.1f, wholeDraw(10), wholeDraw(13), wholeDraw(20)} << TrIsoscele
        << "10 13 20 13 12 180 56";
    // 10, 30, 20 is no trapezoid (CD < AB) and 5, 6, 40 cannot close: both are drawn again.
    QTest::newRow("isosceles redrawn")
        << QList<float>{0.7f,          0.1f,          wholeDraw(30), wholeDraw(13),
                        wholeDraw(20), wholeDraw(5),  wholeDraw(6),  wholeDraw(40),
                        wholeDraw(10), wholeDraw(13), wholeDraw(20)}
        << TrIsoscele << "10 13 20 13 12 180 56";
    // h equals DA = 20, so A = 20·(10 + 40)/2 = 500 and P = 100.
    QTest::newRow("right 10 30 40 20")
        << QList<float>{0.7f, 0.5f, wholeDraw(10), wholeDraw(30), wholeDraw(40), wholeDraw(20), no}
        << TrRettangolo << "10 30 40 20 20 500 100";
    // 12 17 17 15 gives equal BC and CD, so the four sides are drawn again. With h 5.2 the result
    // is A = 5.2·29/2 = 75.4 and P = 64.
    QTest::newRow("scalene 12 17 17 ... then 12 20 17 15")
        << QList<float>{0.7f,          0.9f,          wholeDraw(12), wholeDraw(17),
                        wholeDraw(17), wholeDraw(15), wholeDraw(5),  yes,
                        0.2f,          wholeDraw(12), wholeDraw(20), wholeDraw(17),
                        wholeDraw(15), wholeDraw(5),  yes,           0.2f}
        << TrScaleno << "12 20 17 15 5.2 75.4 64";
}

void TestQuadrilaterals::examples() {
    QFETCH(QList<float>, draws);
    QFETCH(Tipo, tipo);
    QFETCH(QString, values);
    ScriptedRandom random(draws);
    const Figure f = drawFigure(random);
    QCOMPARE(f.tipo, tipo);
    // Every scripted draw was used, so each row pins both the number and the order of draws.
    QCOMPARE(random.remaining(), 0);
    QStringList got;
    for (int b = 0; b < boxCount; ++b) {
        const Measure m = expected(f, Box(b));
        got.append(comparisonText(m.value, m.precision));
    }
    QCOMPARE(got.join(u' '), values);
}

// Coordinates are multiples of 433.5, the unit passed to drawing. The square's letter A sits at
// 867 − 375 − 50 = 442 across and 867 − 255 − 50 = 562 down, so the letter box is 375 by 255, and
// B, C and D sit 50 past their corners.
void TestQuadrilaterals::layout_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QList<QPointF>>("points"); // vertices A..D, then the letters "A".."D"
    QTest::addColumn<QLineF>("linh");
    QTest::addColumn<QList<QPointF>>("markers"); // by Marker: h, b, B, d, D
    const float no = 0.1f;
    const QPointF none;
    // Corner placement: A up-left, B up-right, C down-right, D down-left, 50 twips clear.
    QTest::newRow("square") << QList<float>{0.1f, 0.5f, no}
                            << QList<QPointF>{{867, 867}, {3468, 867}, {3468, 3468}, {867, 3468},
                                              {442, 562}, {3518, 562}, {3518, 3518}, {442, 3518}}
                            << QLineF(867, 867, 867, 3468)
                            << QList<QPointF>{none, none, none, none, none};
    // The h marker sits 50 right of the height line, at its middle (433.5 + 3901.5)/2 = 2167.5;
    // the b marker sits 50 below the middle of the base.
    QTest::newRow("tall rectangle")
        << QList<float>{0.3f, wholeDraw(5), no, 0.1f, wholeDraw(9), no}
        << QList<QPointF>{{1300.5, 433.5}, {3034.5, 433.5}, {3034.5, 3901.5}, {1300.5, 3901.5},
                          {875.5, 128.5},  {3084.5, 128.5}, {3084.5, 3951.5}, {875.5, 3951.5}}
        << QLineF(1300.5, 433.5, 1300.5, 3901.5)
        << QList<QPointF>{{1350.5, 2167.5}, {2167.5, 3951.5}, none, none, none};
    QTest::newRow("parallelogram")
        << QList<float>{0.5f, wholeDraw(30), no, 0.9f, wholeDraw(20), no, wholeDraw(10), no}
        << QList<QPointF>{{867, 1734}, {3901.5, 1734}, {3468, 3468}, {433.5, 3468},
                          {442, 1429}, {3951.5, 1429}, {3518, 3518}, {8.5, 3518}}
        << QLineF(867, 1734, 867, 3468)
        << QList<QPointF>{{917, 2601}, {1950.75, 3518}, none, none, none};
    QTest::newRow("rhombus") << QList<float>{0.9f, wholeDraw(30), wholeDraw(16), 0.5f}
                             << QList<QPointF>{{2167.5, 433.5},  {3034.5, 2167.5}, {2167.5, 3901.5},
                                               {1300.5, 2167.5}, {1980, 51},       {3222, 2040},
                                               {1980, 4029},     {738, 2040}}
                             << QLineF(2167.5, 433.5, 2167.5, 3901.5)
                             << QList<QPointF>{none, none, none, {1734, 2217.5}, {2217.5, 1300.5}};
    QTest::newRow("scalene trapezoid")
        << QList<float>{0.7f,          0.9f,          wholeDraw(12), wholeDraw(20),
                        wholeDraw(17), wholeDraw(15), wholeDraw(5),  no}
        << QList<QPointF>{{867, 1300.5}, {2601, 1300.5}, {3901.5, 3468}, {433.5, 3468},
                          {442, 995.5},  {2651, 995.5},  {3951.5, 3518}, {8.5, 3518}}
        << QLineF(867, 1300.5, 867, 3468)
        << QList<QPointF>{{917, 2384.25}, {1734, 995.5}, {1734, 3518}, none, none};
}

void TestQuadrilaterals::layout() {
    QFETCH(QList<float>, draws);
    QFETCH(QList<QPointF>, points);
    QFETCH(QLineF, linh);
    QFETCH(QList<QPointF>, markers);
    ScriptedRandom random(draws);
    const Figure f = drawFigure(random);
    // The unit is 433.5 and the letter size is 375 by 255, as the table's coordinates assume.
    const Drawing d = quadrilateral::drawing(f, 433.5, QSizeF(375, 255));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(d.vertex[i], points[i]);
        QCOMPARE(d.vertexLetter[i], points[4 + i]);
    }
    QCOMPARE(d.linh, linh);
    // Bit m of f.markers says whether marker m is drawn; a marker that is not drawn must be an
    // empty point in the table.
    for (int m = 0; m < markerCount; ++m)
        if ((f.markers >> m) & 1u)
            QCOMPARE(d.marker[m], markers[m]);
        else
            QCOMPARE(markers[m], QPointF());
}

QTEST_APPLESS_MAIN(TestQuadrilaterals)
#include "test_quadrilaterals.moc"
