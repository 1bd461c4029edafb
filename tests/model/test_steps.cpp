// The worked steps of every kind and pattern: each step's numbers give its result, each
// step uses only what is given or found before it, and every blank box is reached with the
// value the program expects.
#include "core/boxes.h"
#include "core/language.h"
#include "core/random.h"
#include "figures/circle/circle_model.h"
#include "figures/circle/circle_patterns.h"
#include "figures/circle/circle_steps.h"
#include "figures/polygon/polygon_drawing.h"
#include "figures/polygon/polygon_model.h"
#include "figures/polygon/polygon_patterns.h"
#include "figures/polygon/polygon_steps.h"
#include "figures/quadrilateral/quadrilateral_patterns.h"
#include "figures/quadrilateral/quadrilateral_steps.h"
#include "figures/triangle/triangle_model.h"
#include "figures/triangle/triangle_patterns.h"
#include "figures/triangle/triangle_steps.h"
#include "formula.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <numeric>
#include <optional>

using formula::Evaluator;
using formula::readNumber;
using steps::Step;

namespace {

// The formula with each symbol that the step uses written as that value's text, symbols of
// several words first, each matched on whole words.
QString substitute(const Step &step, const QMap<steps::ValueId, QString> &texts) {
    // The operands are copied so they can be sorted longest symbol text first. "( B + b )" is then
    // replaced whole before a shorter symbol such as "b" could take one of its words.
    QList<steps::Operand> uses = step.uses;
    std::sort(uses.begin(), uses.end(),
              [](const auto &a, const auto &b) { return a.symbol.size() > b.symbol.size(); });
    // Matching works on words split at single spaces, so symbols and operators in a formula must
    // be separated by spaces.
    QStringList words = step.formula.split(u' ');
    for (const steps::Operand &o : uses) {
        const QStringList symbol = o.symbol.split(u' ');
        // A window as wide as the symbol's word count slides over the words. The bound is checked
        // again on each turn, because a replacement shortens the list.
        for (qsizetype i = 0; i + symbol.size() <= words.size(); ++i) {
            if (words.mid(i, symbol.size()) != symbol) continue;
            // The marker put in front of the value text keeps that word from ever equalling a
            // later symbol's word.
            words.replace(i, QChar(0x1F) + texts.value(o.id)); // no symbol matches it again
            // The first matched word now holds the value, and the rest of the symbol's words are
            // dropped. In "( B + b ) - b" the bracketed sum becomes the single word "30".
            words.remove(i + 1, symbol.size() - 1);
        }
    }
    // The markers come out only after all symbols are done. The result is compared word for word
    // with the step's numbers text.
    return words.join(u' ').remove(QChar(0x1F));
}

// Walks a chain as a pupil would and reports the first fault, or an empty text.
QString fault(const steps::Exercise &e, const QList<Step> &chain) {
    // Values enter this map only when given or found, so a step that uses a later value fails the
    // check below.
    QMap<steps::ValueId, QString> known; // id -> text as written
    // The given boxes start out known, with their expected values in displayed form.
    for (int id : e.given)
        known.insert(id, displayText(e.values.value(id)));
    // Each step is checked in chain order, and the first failed check returns. Every message ends
    // with the step's written text.
    for (const Step &s : chain) {
        const QString where = QStringLiteral(" in \"%1\"").arg(s.text());
        // Finding a given box, or a value already found, is reported, so each value is found at
        // most once.
        if (known.contains(s.id)) return QStringLiteral("found again") + where;
        for (const steps::Operand &o : s.uses)
            if (!known.contains(o.id)) return QStringLiteral("uses %1 unknown").arg(o.id) + where;
        // Every step must use at least one known value. A step with no operands is reported.
        if (s.uses.isEmpty()) return QStringLiteral("uses nothing") + where;
        // The numbers must be exactly the formula with the known texts put in. A step cannot show
        // numbers other than the values found so far.
        if (substitute(s, known) != s.numbers)
            return QStringLiteral("numbers are not the formula's values") + where;
        // The numbers text is evaluated on its own and compared with the written result read back
        // as a number. Either one failing to parse is reported.
        const auto value = Evaluator(s.numbers).value();
        const auto result = readNumber(s.result);
        if (!value || !result) return QStringLiteral("cannot be evaluated") + where;
        if (!(*value == *result)) return QStringLiteral("numbers do not give the result") + where;
        // Only steps that find a box are compared with that box's expected text. Values on the way
        // are checked only through their evaluation.
        if (steps::isBox(s.id) && s.result != displayText(e.values.value(s.id)))
            return QStringLiteral("result is not the expected value") + where;
        // The area box's step carries the unit with 'q' appended, so "dm" becomes "dmq". Every
        // other step has the plain unit.
        const QString unit = s.id == e.areaBox ? e.unit + u'q' : e.unit;
        if (s.unit != unit) return QStringLiteral("wrong unit") + where;
        // The written form must begin "symbol = formula" and end " = result unit", for example "r
        // = d : 2 = 46 : 2 = 23 cm".
        if (!s.text().endsWith(QStringLiteral(" = %1 %2").arg(s.result, unit)) ||
            !s.text().startsWith(s.symbol + QStringLiteral(" = ") + s.formula))
            return QStringLiteral("badly written") + where;
        // The result text, not a recomputed value, is what later steps substitute. This matches
        // what the pupil reads.
        known.insert(s.id, s.result);
    }
    // After the walk, every blank box must have been found and must end at its expected displayed
    // value.
    for (int b : e.blank) {
        if (!known.contains(b)) return QStringLiteral("blank %1 never reached").arg(b);
        if (known.value(b) != displayText(e.values.value(b)))
            return QStringLiteral("blank %1 ends at %2").arg(b).arg(known.value(b));
    }
    // An empty text means the chain had no fault.
    return {};
}

// An exercise of one figure: every box's value in the order of its `Box` enum, the boxes
// given, every other box blank, and the area's box.
template <typename Box>
steps::Exercise exercise(const QList<Measure> &values, BoxSet<Box> given, Box area,
                         const QString &unit = QStringLiteral("dm")) {
    // Values are indexed by box number, so the list must follow the figure's Box enum order.
    steps::Exercise e;
    e.values = values;
    // Every box index goes into either given or blank. Unlike quadExercise, no box is left out.
    for (int b = 0; b < values.size(); ++b)
        (given.contains(Box(b)) ? e.given : e.blank).append(b);
    e.unit = unit;
    e.areaBox = int(area);
    return e;
}

// Each figure's values in the order of its `Box` enum.
QList<Measure> circleValues(const circle::Values &v) {
    // risr and risd are made single precision and risa and risc double. The order must match
    // circle::Box for exercise to index them correctly.
    return {Measure::singlePrecision(v.risr), Measure::singlePrecision(v.risd),
            Measure::doublePrecision(v.risa), Measure::doublePrecision(v.risc)};
}

QList<Measure> polygonValues(const polygon::Values &v) {
    // The order must match polygon::Box: risl, risap, risa, risp.
    return {Measure::singlePrecision(v.risl), Measure::doublePrecision(v.risap),
            Measure::doublePrecision(v.risa), Measure::singlePrecision(v.risp)};
}

QList<Measure> triangleValues(const triangle::Triangle &t) {
    // The triangle's accessors already return Measures, listed in triangle::Box order.
    return {t.risab(), t.risbc(), t.risca(), t.rish(), t.risa(), t.risp()};
}

// A quadrilateral as mostra leaves it for one pattern: only the shown boxes take part.
steps::Exercise quadExercise(const quadrilateral::Figure &f, int caso, const QString &unit = "dm") {
    // The plan for this caso decides which boxes are shown and which of those are given.
    const quadrilateral::Plan plan = quadrilateral::plan(f, caso);
    steps::Exercise e;
    // Every box's expected value is appended, even for boxes not shown, so indexes stay equal to
    // Box numbers. A box that is not shown is neither given nor blank.
    for (int b = 0; b < quadrilateral::boxCount; ++b) {
        const auto box = quadrilateral::Box(b);
        e.values.append(quadrilateral::expected(f, box));
        if (!plan.shown.contains(box)) continue;
        (plan.given.contains(box) ? e.given : e.blank).append(b);
    }
    e.unit = unit;
    e.areaBox = quadrilateral::A;
    return e;
}

// The written text of each step, for word-for-word comparison with expected lines.
QStringList texts(const QList<Step> &chain) {
    QStringList out;
    for (const Step &s : chain)
        out.append(s.text());
    return out;
}

} // namespace

// Checks the worked-step chains of all four figures: fixed written forms, units per language,
// exhaustive or random chain walks, hints and hidden boxes.
class TestSteps : public QObject {
    Q_OBJECT
private slots:
    // Set before every test, so numbers are written in the Italian locale that the decimal commas
    // in the expected texts assume.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // The evaluator the other tests rely on, on its own.
    void evaluator_data() {
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("result"); // empty: cannot be evaluated
        // "x" and ":" bind tighter than "+" and "-": 2 + 12 - 2 = 12.
        QTest::newRow("precedence") << "2 + 3 x 4 - 6 : 3"
                                    << "12";
        // Operators of equal rank go left to right: (30 - 10) - 5 = 15.
        QTest::newRow("left to right") << "30 - 10 - 5"
                                       << "15";
        // Square brackets group like parentheses: 30 x 12 = 360, and 360 : 2 = 180.
        QTest::newRow("groups") << "[ ( 20 + 10 ) x 12 ] : 2"
                                << "180";
        // Decimal commas are read as numbers: 144,44 : 3,14 is exactly 46.
        QTest::newRow("comma") << "144,44 : 3,14"
                               << "46";
        QTest::newRow("pi") << "23 x 23 x 3,14"
                            << "1661,06";
        // The root takes the group after it: √ 144 = 12.
        QTest::newRow("root") << "√ ( 9 x 16 )"
                              << "12";
        // The last four rows must fail: an inexact root, a point instead of a comma, an unclosed
        // bracket and a division by zero.
        QTest::newRow("inexact root") << "√ 2"
                                      << "";
        QTest::newRow("point") << "2.5 x 2"
                               << "";
        QTest::newRow("unclosed") << "( 2 + 3"
                                  << "";
        QTest::newRow("by zero") << "5 : 0"
                                 << "";
    }
    void evaluator() {
        QFETCH(QString, numbers);
        QFETCH(QString, result);
        const auto v = Evaluator(numbers).value();
        if (result.isEmpty()) {
            // A failure may show either as no value at all or as a value whose ok flag is false.
            QVERIFY(!v || !v->ok);
        } else {
            QVERIFY(v && v->ok);
            QVERIFY(*v == *readNumber(result));
        }
    }

    // The written form of a few exercises, word for word.
    void writtenForm_data() {
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QStringList>("expected");

        quadrilateral::Figure rhombus;
        rhombus.tipo = quadrilateral::Rombo;
        // In the rhombus steps below, 17 serves as the side, 30 and 16 as diagonals, 240 as area
        // and 68 as perimeter: 30 x 16 : 2 = 240 and 17 x 4 = 68.
        rhombus.ris = {17, 30, 16, 0, 0, 240, 68};
        rhombus.shown =
            quadrilateral::Boxes({quadrilateral::AB, quadrilateral::BC, quadrilateral::CD,
                                  quadrilateral::A, quadrilateral::P});
        QTest::newRow("rhombus 19")
            << texts(quadrilateral::workedSteps(quadExercise(rhombus, 19), quadrilateral::Rombo))
            << QStringList{"A = ( D x d ) : 2 = ( 30 x 16 ) : 2 = 240 dmq",
                           "P = l x 4 = 17 x 4 = 68 dm"};
        // Caso 22 finds the side from the perimeter first (68 : 4 = 17) and then the area.
        QTest::newRow("rhombus 22")
            << texts(quadrilateral::workedSteps(quadExercise(rhombus, 22), quadrilateral::Rombo))
            << QStringList{"l = P : 4 = 68 : 4 = 17 dm",
                           "A = ( D x d ) : 2 = ( 30 x 16 ) : 2 = 240 dmq"};

        quadrilateral::Figure trapezoid;
        trapezoid.tipo = quadrilateral::TrIsoscele;
        // The values agree: (20 + 10) x 12 : 2 = 180 and 10 + 13 + 20 + 13 = 56.
        trapezoid.ris = {10, 13, 20, 13, 12, 180, 56};
        trapezoid.shown = quadrilateral::allBoxes;
        // Caso 27 finds the bracketed sum "( B + b )" as a value of its own, then uses it as one
        // symbol to find B.
        QTest::newRow("isosceles trapezoid 27")
            << texts(quadrilateral::workedSteps(quadExercise(trapezoid, 27, "cm"),
                                                quadrilateral::TrIsoscele))
            << QStringList{"( B + b ) = ( A x 2 ) : h = ( 180 x 2 ) : 12 = 30 cm",
                           "B = ( B + b ) - b = 30 - 10 = 20 cm",
                           "P = AB + BC + CD + DA = 10 + 13 + 20 + 13 = 56 cm"};
        // Caso 29 copies an equal side without arithmetic ("DA = BC = 13 cm") before the height.
        QTest::newRow("isosceles trapezoid 29")
            << texts(quadrilateral::workedSteps(quadExercise(trapezoid, 29, "cm"),
                                                quadrilateral::TrIsoscele))
            << QStringList{"DA = BC = 13 cm",
                           "h = ( A x 2 ) : ( B + b ) = ( 180 x 2 ) : ( 20 + 10 ) = 12 cm"};

        quadrilateral::Figure rectangle;
        rectangle.tipo = quadrilateral::Rettangolo;
        // The height box is left out. 12,5 and 8 agree with P = 41 and A = 100: (41 : 2) - 12,5 =
        // 8 and 12,5 x 8 = 100.
        rectangle.ris = {12.5, 8, 12.5, 8, 0, 100, 41};
        rectangle.shown = quadrilateral::allBoxes - quadrilateral::Boxes({quadrilateral::H});
        QTest::newRow("rectangle 11")
            << texts(quadrilateral::workedSteps(quadExercise(rectangle, 11, "m"),
                                                quadrilateral::Rettangolo))
            << QStringList{"AB = CD = 12,5 m", "h = ( P : 2 ) - b = ( 41 : 2 ) - 12,5 = 8 m",
                           "BC = DA = 8 m", "A = b x h = 12,5 x 8 = 100 mq"};

        // Radius 23 gives diameter 46, circumference 46 x 3,14 = 144,44 and area 23 x 23 x 3,14 =
        // 1661,06.
        const circle::Values c = circle::fromRadius(23);
        QTest::newRow("circle 3") << texts(circle::workedSteps(
                                         exercise(circleValues(c), {circle::Box::Circumference},
                                                  circle::Box::Area, "cm")))
                                  << QStringList{"d = C : 3,14 = 144,44 : 3,14 = 46 cm",
                                                 "r = d : 2 = 46 : 2 = 23 cm",
                                                 "A = r x r x 3,14 = 23 x 23 x 3,14 = 1661,06 cmq"};
        // With area and circumference both given, the radius comes straight from them: 3322,12 :
        // 144,44 = 23.
        QTest::newRow("circle 4")
            << texts(circle::workedSteps(exercise(circleValues(c),
                                                  {circle::Box::Area, circle::Box::Circumference},
                                                  circle::Box::Area, "cm")))
            << QStringList{"r = ( A x 2 ) : C = ( 1661,06 x 2 ) : 144,44 = 23 cm",
                           "d = r x 2 = 23 x 2 = 46 cm"};

        // The pentagon steps below use side 10, perimeter 50, apothem 10 x 0,688 = 6,88 and area
        // 50 x 6,88 : 2 = 172.
        const polygon::Values p = polygon::fromSide(0.688, 5, 10);
        QTest::newRow("pentagon 1")
            << texts(polygon::workedSteps(
                   exercise(polygonValues(p), {polygon::Box::Side}, polygon::Box::Area, "m"), 5,
                   0.688))
            << QStringList{"P = l x 5 = 10 x 5 = 50 m", "a = l x 0,688 = 10 x 0,688 = 6,88 m",
                           "A = ( P x a ) : 2 = ( 50 x 6,88 ) : 2 = 172 mq"};
        QTest::newRow("pentagon 5")
            << texts(polygon::workedSteps(exercise(polygonValues(p),
                                                   {polygon::Box::Apothem, polygon::Box::Area},
                                                   polygon::Box::Area, "m"),
                                          5, 0.688))
            << QStringList{"P = ( A x 2 ) : a = ( 172 x 2 ) : 6,88 = 50 m",
                           "l = P : 5 = 50 : 5 = 10 m"};

        triangle::Triangle iso;
        iso.kind = triangle::Kind::Isoscele;
        iso.ab = iso.ca = 13;
        iso.bc = 10;
        iso.h = 12;
        // finish is called after the sides and height are set. The expected steps rely on area 60
        // and perimeter 36 (13 + 13 + 10).
        triangle::finish(iso);
        QTest::newRow("isosceles 3")
            << texts(triangle::workedSteps(exercise(triangleValues(iso),
                                                    {triangle::Box::BC, triangle::Box::CA,
                                                     triangle::Box::Area, triangle::Box::Perimeter},
                                                    triangle::Box::Area),
                                           triangle::Kind::Isoscele))
            << QStringList{"AB = ( P - b ) : 2 = ( 36 - 10 ) : 2 = 13 dm",
                           "h = ( A x 2 ) : b = ( 60 x 2 ) : 10 = 12 dm"};
    }
    void writtenForm() {
        QFETCH(QStringList, chain);
        QFETCH(QStringList, expected);
        QCOMPARE(chain, expected);
    }

    // Units as readers of the sheet's language write them, in the steps as in the boxes:
    // Italian keeps "dmq" and "Km", English writes "dm²" and "km".
    void unitsInTheLanguageOfTheSheet() {
        // The unit is typed as "Km" to show that Italian keeps the capital while English lowers
        // it.
        const steps::Exercise e = exercise(circleValues(circle::fromRadius(23)),
                                           {circle::Box::Circumference}, circle::Box::Area, "Km");
        QStringList italian, english;
        // English is installed first and Italian last, so Italian is left installed for the
        // unitText checks below.
        for (const auto l : {language::Language::English, language::Language::Italian}) {
            language::install(l);
            (l == language::Language::Italian ? italian : english) = texts(circle::workedSteps(e));
        }
        QCOMPARE(italian.last(), "A = r x r x 3,14 = 23 x 23 x 3,14 = 1661,06 Kmq");
        QVERIFY2(english.last().endsWith(" = 1661,06 km²"), qPrintable(english.last()));
        QVERIFY2(english.first().endsWith(" = 46 km"), qPrintable(english.first()));
        const QStringList units{"mm", "cm", "dm", "m", "dam", "hm", "Km"};
        const QStringList squareIt{"mmq", "cmq", "dmq", "mq", "damq", "hmq", "Kmq"};
        const QStringList squareEn{"mm²", "cm²", "dm²", "m²", "dam²", "hm²", "km²"};
        // Each turn reads one unit in Italian, switches to English, then restores Italian, so
        // every turn begins in Italian.
        for (qsizetype i = 0; i < units.size(); ++i) {
            QCOMPARE(unitText(units[i], false), units[i]);
            QCOMPARE(unitText(units[i], true), squareIt[i]);
            language::install(language::Language::English);
            QCOMPARE(unitText(units[i], false), units[i].toLower());
            QCOMPARE(unitText(units[i], true), squareEn[i]);
            language::install(language::Language::Italian);
        }
    }

    void circleChains() {
        // Every radius from 10 to 44 is tried with each of the 6 circle patterns. A failure names
        // the radius, the pattern and the fault.
        for (int r = 10; r <= 44; ++r) {
            const QList<Measure> values = circleValues(circle::fromRadius(r));
            for (int p = 1; p <= 6; ++p) {
                const steps::Exercise e =
                    exercise(values, circle::pattern(p).given, circle::Box::Area);
                const QString f = fault(e, circle::workedSteps(e));
                QVERIFY2(f.isEmpty(),
                         qPrintable(QStringLiteral("r %1 p %2: %3").arg(r).arg(p).arg(f)));
            }
        }
    }

    void polygonChains() {
        for (int lati = polygon::fewestSides; lati <= polygon::mostSides; ++lati) {
            // fisso is computed once per side count and passed both to fromSide and to
            // workedSteps, so the values and the steps use the same number.
            const double fisso = polygon::fixedNumber(lati, 4335);
            for (int side = 5; side <= 29; ++side) {
                const QList<Measure> values = polygonValues(polygon::fromSide(fisso, lati, side));
                for (int p = 1; p <= 7; ++p) {
                    const steps::Exercise e =
                        exercise(values, polygon::pattern(p).given, polygon::Box::Area, "Km");
                    const QString f = fault(e, polygon::workedSteps(e, lati, fisso));
                    QVERIFY2(f.isEmpty(), qPrintable(QStringLiteral("%1 sides, side %2, p %3: %4")
                                                         .arg(lati)
                                                         .arg(side)
                                                         .arg(p)
                                                         .arg(f)));
                }
            }
        }
    }

    void triangleChains() {
        // A fixed seed is used. The kinds drawn are collected so the last check can show that
        // every kind was covered.
        SeededRandom random(7);
        QSet<int> kinds;
        for (int i = 0; i < 4000; ++i) {
            const triangle::Triangle t = triangle::generate(random);
            kinds.insert(int(t.kind));
            for (int caso = 1; caso <= 5; ++caso) {
                const steps::Exercise e = exercise(triangleValues(t), triangle::pattern(caso).given,
                                                   triangle::Box::Area, "mm");
                const QString f = fault(e, triangle::workedSteps(e, t.kind));
                QVERIFY2(
                    f.isEmpty(),
                    qPrintable(
                        QStringLiteral("kind %1, caso %2: %3").arg(int(t.kind)).arg(caso).arg(f)));
            }
        }
        // All 4 triangle kinds must appear among the 4000 draws, or some kind's chains went
        // untested.
        QCOMPARE(kinds.size(), 4);
    }

    void quadrilateralChains() {
        SeededRandom random(5);
        QSet<int> casi, tipi;
        // Every caso of a drawn figure's type is tried, from range.first for range.count casos.
        for (int i = 0; i < 6000; ++i) {
            const quadrilateral::Figure fig = quadrilateral::drawFigure(random);
            tipi.insert(fig.tipo);
            const quadrilateral::CasoRange range = quadrilateral::casoRange(fig.tipo);
            for (int caso = range.first; caso < range.first + range.count; ++caso) {
                casi.insert(caso);
                const steps::Exercise e = quadExercise(fig, caso);
                // Each pattern must leave at least one blank box, or its chain would prove
                // nothing.
                QVERIFY(!e.blank.isEmpty());
                const QString f = fault(e, quadrilateral::workedSteps(e, fig.tipo));
                QVERIFY2(f.isEmpty(), qPrintable(QStringLiteral("kind %1, caso %2: %3")
                                                     .arg(int(fig.tipo))
                                                     .arg(caso)
                                                     .arg(f)));
            }
        }
        // All 7 types must be drawn, and every caso across them must have been tried.
        QCOMPARE(tipi.size(), 7);
        QCOMPARE(casi.size(), quadrilateral::casoCount);
    }

    // The hint after a check, on a trapezoid whose area, height, base CD and oblique sides
    // are given: the base AB needs the sum of the bases first, the perimeter needs AB. A
    // value on the way is hinted only while a wrong box still needs it through it.
    void hintAfterACheck_data() {
        using namespace quadrilateral;
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("box"); // -1: none
        QTest::newRow("both wrong") << QList<int>{AB, P} << "( B + b ) = ( A x 2 ) : h" << int(AB);
        QTest::newRow("base wrong") << QList<int>{AB} << "( B + b ) = ( A x 2 ) : h" << int(AB);
        QTest::newRow("perimeter wrong, base right")
            << QList<int>{P} << "P = AB + BC + CD + DA" << int(P);
        QTest::newRow("only a spoilt given box") << QList<int>{BC} << "" << -1;
        QTest::newRow("nothing wrong") << QList<int>() << "" << -1;
    }

    void hintAfterACheck() {
        using namespace quadrilateral;
        QFETCH(QList<int>, wrong);
        QFETCH(QString, formula);
        QFETCH(int, box);
        auto single = [](double v) { return Measure::singlePrecision(float(v)); };
        // AB, BC, CD, DA, h, A, P.
        const steps::Exercise e = exercise({single(8), single(6), single(14), single(7), single(5),
                                            Measure::doublePrecision(55), single(35)},
                                           {BC, CD, DA, H, A}, A);
        const QList<Step> chain = workedSteps(e, TrScaleno);
        // The chain must be correct before any hint is taken from it.
        QCOMPARE(fault(e, chain), QString());
        // hintFor gets the chain and the wrong boxes. With AB wrong the sum step is hinted, even
        // if P is also wrong. A wrong given box, or no wrong box, gives no valid hint and box -1.
        const steps::Hint hint = steps::hintFor(chain, wrong);
        QCOMPARE(hint.box, box);
        // An invalid hint is compared as an empty formula.
        QCOMPARE(hint.valid() ? hint.step.formulaText() : QString(), formula);
        if (hint.valid())
            QCOMPARE(hint.step.numbersText(), hint.step.formulaText() + " = " + hint.step.numbers);
    }

    // The steps see only the boxes an exercise shows: a box left out (a square's height) is
    // neither given nor blank, and no rule finds it, even when a rule names it.
    void boxesLeftOutTakeNoPart() {
        ::Exercise shown;
        // Four boxes hold 3, 6, 9 and 27. Box 1 is hidden, box 0 is given, and boxes 2 and 3 are
        // blank.
        shown.expected = {Measure::singlePrecision(3), Measure::singlePrecision(6),
                          Measure::singlePrecision(9), Measure::doublePrecision(27)};
        shown.shown = {true, false, true, true};
        shown.given = {true, false, false, false};
        shown.unit = QStringLiteral("cm");
        // The second argument becomes the area box, as the areaBox check below shows.
        const steps::Exercise e = steps::fromExercise(shown, 3);
        QCOMPARE(e.values, shown.expected);
        QCOMPARE(e.given, QList<int>{0});
        QCOMPARE(e.blank, (QList<int>{2, 3}));
        QCOMPARE(e.unit, QStringLiteral("cm"));
        QCOMPARE(e.areaBox, 3);

        // Box 2 is reachable only through the box left out; box 3 straight from box 0.
        steps::Solver solver(e);
        solver.name(QStringLiteral("a"), 0);
        solver.name(QStringLiteral("b"), 1);
        solver.name(QStringLiteral("c"), 2);
        solver.name(QStringLiteral("A"), 3);
        // addValue adds a value that is not a box, here 6, the same as hidden box 1 but reachable
        // on its own.
        const steps::ValueId twice = solver.addValue(Measure::singlePrecision(6));
        QVERIFY(!steps::isBox(twice));
        solver.name(QStringLiteral("t"), twice);
        // Rules name values in braces. "b" would reach hidden box 1 and "c" needs "b", so neither
        // rule yields a step.
        solver.rule(QStringLiteral("b"), QStringLiteral("{a} x 2"));
        solver.rule(QStringLiteral("c"), QStringLiteral("{b} + {a}"));
        solver.rule(QStringLiteral("t"), QStringLiteral("{a} x 2"));
        solver.rule(QStringLiteral("A"), QStringLiteral("{t} x {a} + {a} x {a}"));
        // Only t and A are found: 6 x 3 + 3 x 3 = 27, written with "cmq" because box 3 is the area
        // box.
        const QList<Step> chain = solver.solve();
        QCOMPARE(texts(chain), (QStringList{"t = a x 2 = 3 x 2 = 6 cm",
                                            "A = t x a + a x a = 6 x 3 + 3 x 3 = 27 cmq"}));
        QCOMPARE(chain.first().id, twice);
        QCOMPARE(chain.last().id, 3);
        // Box 2 stays unreached, so the walk reports it.
        QVERIFY(fault(e, chain).contains(QStringLiteral("blank 2 never reached")));
    }

    // A chain that cannot reach a blank says so: the test's walk catches it.
    void unreachableBlankIsCaught() {
        // With no box given, no rule can start, so the chain is empty and fault's final check of
        // blanks reports it.
        const steps::Exercise e =
            exercise(circleValues(circle::fromRadius(10)), {}, circle::Box::Area);
        QVERIFY(circle::workedSteps(e).isEmpty());
        QVERIFY(fault(e, {}).contains(QStringLiteral("never reached")));
    }
};

// QTEST_GUILESS_MAIN builds a main with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestSteps)
#include "test_steps.moc"
