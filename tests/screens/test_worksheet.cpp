// Worksheets read back from their PDF: every given value, solved by the geometry a pupil
// uses, gives the answer key; the same seed gives the same sheet; no exercise is cut by a
// page edge and every figure is drawn.
#include "guitest.h"
#include "worksheet/sheet.h"
#include "worksheet/sheetlayout.h"
#include "worksheet/sheetwriter.h"
#include "worksheettest.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

using namespace worksheet;
using namespace worksheettest;

// Lets Options be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(worksheet::Options)

namespace {

// Converts a layout rect from dots into points. textIn is always given a rect in points when it
// looks up words read back from the PDF.
QRectF points(const QRectF &dots) {
    return QRectF(toPoints(dots.left()), toPoints(dots.top()), toPoints(dots.width()),
                  toPoints(dots.height()));
}

// ---- An independent solver: the formulas a pupil learns, by figure. ----

using Values = QHash<QString, double>;
// One relation: target is computed by value once every name in inputs is known.
struct Formula {
    QString target;
    QStringList inputs;
    std::function<double(const Values &)> value;
};

// The variable a caption on the sheet stands for.
QString variable(QString caption) {
    // Drops a parenthesised part and the blanks before it, so "Lato (cm)" becomes "Lato".
    caption.remove(QRegularExpression(QStringLiteral("\\s*\\(.*\\)")));
    static const QHash<QString, QString> names{{"Altezza", "h"},
                                               {"Area", "A"},
                                               {"Perimetro", "P"},
                                               {"Lato", "L"},
                                               {"Diagonale maggiore", "D"},
                                               {"Diagonale minore", "d"},
                                               {"Raggio", "r"},
                                               {"Diametro", "dm"},
                                               {"Circonferenza", "C"},
                                               {"Apotema", "ap"},
                                               {"Numero lati", "n"},
                                               {"Numero fisso", "f"}};
    // Captions missing from the table, such as side names like "AB", stand for themselves, and
    // that is how they match the side names in formulas().
    return names.value(caption, caption);
}

QList<Formula> formulas(const QString &kind, const QStringList &captions) {
    // Builds a Formula from a target, its inputs and its rule.
    auto f = [](QString t, QStringList in, std::function<double(const Values &)> v) {
        return Formula{std::move(t), std::move(in), std::move(v)};
    };
    QList<Formula> list;
    // Triangles: the perimeter as the sum of the three sides, any side from the perimeter and the
    // other two, and the area on base BC with height h.
    if (kind.startsWith(QLatin1String("Triangolo"))) {
        list = {f("P", {"AB", "BC", "CA"}, [](auto &v) { return v["AB"] + v["BC"] + v["CA"]; }),
                f("AB", {"P", "BC", "CA"}, [](auto &v) { return v["P"] - v["BC"] - v["CA"]; }),
                f("BC", {"P", "AB", "CA"}, [](auto &v) { return v["P"] - v["AB"] - v["CA"]; }),
                f("CA", {"P", "AB", "BC"}, [](auto &v) { return v["P"] - v["AB"] - v["BC"]; }),
                f("A", {"BC", "h"}, [](auto &v) { return v["BC"] * v["h"] / 2; }),
                f("h", {"A", "BC"}, [](auto &v) { return 2 * v["A"] / v["BC"]; }),
                f("BC", {"A", "h"}, [](auto &v) { return 2 * v["A"] / v["h"]; })};
    } else if (kind == QLatin1String("Quadrato") || kind == QLatin1String("Rombo")) {
        // Square and rhombus share the perimeter 4L. They differ in area: L squared for the
        // square, half the product of the diagonals for the rhombus.
        list = {f("P", {"L"}, [](auto &v) { return 4 * v["L"]; }),
                f("L", {"P"}, [](auto &v) { return v["P"] / 4; })};
        if (kind == QLatin1String("Quadrato"))
            list += {f("A", {"L"}, [](auto &v) { return v["L"] * v["L"]; }),
                     f("L", {"A"}, [](auto &v) { return std::sqrt(v["A"]); })};
        else
            list += {f("A", {"D", "d"}, [](auto &v) { return v["D"] * v["d"] / 2; }),
                     f("D", {"A", "d"}, [](auto &v) { return 2 * v["A"] / v["d"]; }),
                     f("d", {"A", "D"}, [](auto &v) { return 2 * v["A"] / v["D"]; })};
    } else if (kind == QLatin1String("Rettangolo") || kind == QLatin1String("Parallelogramma")) {
        // Opposite sides are equal; the area is base CD times the height (DA in a rectangle).
        const QString h = kind == QLatin1String("Rettangolo") ? "DA" : "h";
        // The AB/CD and BC/DA pairs copy each other. The area uses base CD with the height named
        // by h; the perimeter uses two adjacent sides.
        list = {f("AB", {"CD"}, [](auto &v) { return v["CD"]; }),
                f("CD", {"AB"}, [](auto &v) { return v["AB"]; }),
                f("BC", {"DA"}, [](auto &v) { return v["DA"]; }),
                f("DA", {"BC"}, [](auto &v) { return v["BC"]; }),
                f("A", {"CD", h}, [h](auto &v) { return v["CD"] * v[h]; }),
                f(h, {"A", "CD"}, [](auto &v) { return v["A"] / v["CD"]; }),
                f("CD", {"A", h}, [h](auto &v) { return v["A"] / v[h]; }),
                f("P", {"AB", "BC"}, [](auto &v) { return 2 * (v["AB"] + v["BC"]); }),
                f("BC", {"P", "AB"}, [](auto &v) { return v["P"] / 2 - v["AB"]; }),
                f("AB", {"P", "BC"}, [](auto &v) { return v["P"] / 2 - v["BC"]; })};
    } else if (kind.startsWith(QLatin1String("Trapezio"))) {
        // Trapezoid: one formula for the perimeter, then one per side that takes the perimeter
        // less the other three sides.
        const QStringList sides{"AB", "BC", "CD", "DA"};
        list.append(f("P", sides, [](auto &v) { return v["AB"] + v["BC"] + v["CD"] + v["DA"]; }));
        for (const QString &s : sides) {
            QStringList others = sides;
            others.removeOne(s);
            // others is captured by value, so each lambda keeps its own three sides after the loop
            // moves on.
            list.append(f(s, QStringList{"P"} + others, [others](auto &v) {
                return v["P"] - v[others[0]] - v[others[1]] - v[others[2]];
            }));
        }
        // In the right trapezoid the side DA is the height.
        const QString h = captions.contains(QStringLiteral("Altezza")) ? "h" : "DA";
        list += {f("A", {"AB", "CD", h}, [h](auto &v) { return (v["AB"] + v["CD"]) * v[h] / 2; }),
                 f(h, {"A", "AB", "CD"}, [](auto &v) { return 2 * v["A"] / (v["AB"] + v["CD"]); }),
                 f("AB", {"A", h, "CD"}, [h](auto &v) { return 2 * v["A"] / v[h] - v["CD"]; }),
                 f("CD", {"A", h, "AB"}, [h](auto &v) { return 2 * v["A"] / v[h] - v["AB"]; })};
    } else if (kind == QLatin1String("Circonferenza")) {
        // The circle uses 3.14 for pi. For example r = 5 gives dm = 10, C = 31.4 and A = 78.5.
        list = {f("dm", {"r"}, [](auto &v) { return 2 * v["r"]; }),
                f("r", {"dm"}, [](auto &v) { return v["dm"] / 2; }),
                f("C", {"dm"}, [](auto &v) { return 3.14 * v["dm"]; }),
                f("dm", {"C"}, [](auto &v) { return v["C"] / 3.14; }),
                f("A", {"r"}, [](auto &v) { return 3.14 * v["r"] * v["r"]; })};
    } else if (captions.contains(QStringLiteral("Numero lati"))) {
        // Regular polygons are recognised by a "Numero lati" caption rather than by kind. The
        // apothem is the fixed number f times the side, and the area is P times ap over two.
        list = {f("P", {"n", "L"}, [](auto &v) { return v["n"] * v["L"]; }),
                f("L", {"P", "n"}, [](auto &v) { return v["P"] / v["n"]; }),
                f("ap", {"f", "L"}, [](auto &v) { return v["f"] * v["L"]; }),
                f("L", {"ap", "f"}, [](auto &v) { return v["ap"] / v["f"]; }),
                f("A", {"P", "ap"}, [](auto &v) { return v["P"] * v["ap"] / 2; }),
                f("ap", {"A", "P"}, [](auto &v) { return 2 * v["A"] / v["P"]; }),
                f("P", {"A", "ap"}, [](auto &v) { return 2 * v["A"] / v["ap"]; })};
    }
    // An unknown kind gives an empty list. solve then returns the given values alone, and checkKey
    // reports the blank as one it cannot solve.
    return list;
}

// Works out every value it can from the given ones.
Values solve(const QString &kind, const QStringList &captions, Values known) {
    // Fixed point: each pass applies every formula whose target is still unknown and whose inputs
    // are all known, until a whole pass adds nothing. When two formulas could give a target, the
    // earlier one in list order wins. For a square given A = 49: pass one finds L = 7 from A, pass
    // two finds P = 28 from L, and pass three adds nothing. known is a copy, so the caller's map
    // stays as it was.
    const QList<Formula> list = formulas(kind, captions);
    for (bool progress = true; progress;) {
        progress = false;
        for (const Formula &f : list) {
            if (known.contains(f.target)) continue;
            if (std::all_of(f.inputs.begin(), f.inputs.end(),
                            [&](const QString &in) { return known.contains(in); })) {
                known.insert(f.target, f.value(known));
                progress = true;
            }
        }
    }
    return known;
}

// A number as the sheet writes it: at most four decimals, no trailing zeros, a comma.
QString written(double v) {
    // For example 78.5 becomes "78.5000", then "78.5", then "78,5"; 12 becomes "12.0000", then
    // "12.", then "12". A tiny negative such as -0.00001 comes out as "-0" and is written "0".
    QString t = QString::number(v, 'f', 4);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

double read(QString text) {
    // The inverse of written(); text that does not parse reads as 0.
    return text.replace(u',', u'.').toDouble();
}

QString writeSheet(const QTemporaryDir &dir, const Options &o, const QString &name) {
    const QString path = dir.filePath(name);
    // An error from the writer is only logged and the path is still returned. The caller then
    // finds no expected text in the file.
    const QString why = writePdf(build(o), path);
    if (!why.isEmpty()) qWarning("%s", qPrintable(why));
    return path;
}

// Defaults are an A4 page, one row and the usual, non-facilitated layout.
Options options(QList<Figure> figures, int count, quint64 seed,
                QPageSize::PageSizeId paper = QPageSize::A4, bool twoRows = false,
                bool facilitated = false) {
    Options o;
    o.twoRows = twoRows;
    o.facilitated = facilitated;
    o.figures = std::move(figures);
    o.count = count;
    o.seed = seed;
    o.paper = paper;
    return o;
}

const QList<Figure> all{Figure::Triangoli, Figure::Quadrilateri, Figure::Poligoni, Figure::Cerchio};

// Read only from the PDF, whose pages from `firstPage` on hold `sheet`: each card's kind,
// captions and given values, solved here, equal the key's values; the key names exactly the
// card's empty boxes, with their units.
void checkKey(const Sheet &sheet, const QList<Word> &found, int firstPage) {
    // The layout is computed again from the sheet to know where each card and key entry sits.
    // Every text is then read from the PDF at those rects, on page firstPage plus the layout's
    // page.
    const Layout layout = layOut(sheet);
    for (qsizetype i = 0; i < sheet.exercises.size(); ++i) {
        const CardPlace &card = layout.cards[i];
        const QString title = textIn(found, firstPage + card.page, points(card.title));
        // A card title reads "<number>. <kind>", and the number must be the card's place counting
        // from 1.
        const QRegularExpressionMatch t =
            QRegularExpression(QStringLiteral("^(\\d+)\\. (.+)$")).match(title);
        QVERIFY2(t.hasMatch(), qPrintable(title));
        QCOMPARE(t.captured(1).toInt(), i + 1);
        const QString kind = t.captured(2);

        QStringList captions, blanks;
        QHash<QString, QString> units;
        Values given;
        for (const RowPlace &row : card.rows) {
            const QString caption = textIn(found, firstPage + card.page, points(row.caption));
            const QString value = textIn(found, firstPage + card.page, points(row.value));
            captions.append(caption);
            units.insert(caption, textIn(found, firstPage + card.page, points(row.unit)));
            // A row without a printed value is a box for the pupil to fill. Printed values are
            // stored under their variable name so the solver can use them.
            if (value.isEmpty())
                blanks.append(caption);
            else
                given.insert(variable(caption), read(value));
        }
        QVERIFY2(!blanks.isEmpty(), qPrintable(title));
        const Values solved = solve(kind, captions, given);

        // The key entry reads "<kind>: <caption> = <value> <unit>; ...", with one answer for each
        // empty box in card order.
        const KeyPlace &key = layout.key[i];
        QCOMPARE(textIn(found, firstPage + key.page, points(key.number)),
                 QStringLiteral("%1.").arg(i + 1));
        const QString entry = textIn(found, firstPage + key.page, points(key.text));
        QVERIFY2(entry.startsWith(kind + QStringLiteral(": ")), qPrintable(entry));
        const QStringList answers = entry.mid(kind.size() + 2).split(QStringLiteral("; "));
        QCOMPARE(answers.size(), blanks.size());
        for (qsizetype a = 0; a < answers.size(); ++a) {
            const QString expected = blanks[a] + QStringLiteral(" = ");
            QVERIFY2(answers[a].startsWith(expected), qPrintable(entry));
            // QStringList::value gives an empty string for a missing part, so an answer without a
            // unit compares as empty against the card's unit text instead of failing on a bad
            // index.
            QStringList valueAndUnit = answers[a].mid(expected.size()).split(u' ');
            const QString v = blanks[a];
            QVERIFY2(solved.contains(variable(v)),
                     qPrintable(QStringLiteral("%1: cannot solve %2").arg(title, v)));
            // The solved value is formatted the way the sheet writes numbers, so the comparison is
            // on at most four decimals.
            QCOMPARE(valueAndUnit.value(0), written(solved[variable(v)]));
            QCOMPARE(valueAndUnit.value(1), units[v]);
        }
    }
}

// Why fila B's exercise `y` does not ask what fila A's `x` asks with other numbers; empty
// when it does: the same figure, kind, captions and empty boxes, a given value changed.
QString rowBFault(const worksheet::Exercise &x, const worksheet::Exercise &y) {
    // The checks run from the coarsest to the finest and the first difference is returned.
    if (x.figure != y.figure || x.kind != y.kind) return QStringLiteral("another kind");
    if (y.number != x.number) return QStringLiteral("another number");
    if (y.formulas != x.formulas) return QStringLiteral("other formulas");
    if (y.rows.size() != x.rows.size()) return QStringLiteral("other boxes");
    bool otherNumbers = false;
    for (qsizetype r = 0; r < x.rows.size(); ++r) {
        if (y.rows[r].caption != x.rows[r].caption || y.rows[r].blank != x.rows[r].blank)
            return QStringLiteral("box %1 differs").arg(x.rows[r].caption);
        // Only printed values count as changed numbers; the hidden values of empty boxes are not
        // compared.
        if (!x.rows[r].blank && y.rows[r].value != x.rows[r].value) otherNumbers = true;
    }
    // An empty result means fila B asks the same question with at least one other given number.
    return otherNumbers ? QString() : QStringLiteral("the same numbers");
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        guitest::setUp();
#ifdef Q_OS_WIN
        // The sheets are read back with poppler's pdftotext, which a Windows PC lacks; the
        // Windows program's sheets are compared on Linux instead (scripts/windows-test.sh).
        QSKIP("pdftotext is not at hand on Windows");
#endif
        // QVERIFY in initTestCase stops every test function of the class when the tool is missing.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "poppler-utils is needed (deps/debian-packages.txt)");
        QVERIFY(dir.isValid());
    }

    void keyMatchesGivenValues_data() {
        QTest::addColumn<Options>("options");
        // Seeds differ between rows, and one row uses seed 0 with a single exercise.
        QTest::newRow("every figure, A4") << options(all, 40, 7);
        QTest::newRow("triangles") << options({Figure::Triangoli}, 40, 11);
        QTest::newRow("quadrilaterals, Letter")
            << options({Figure::Quadrilateri}, 40, 12, QPageSize::Letter);
        QTest::newRow("quadrilaterals again") << options({Figure::Quadrilateri}, 40, 99);
        QTest::newRow("polygons") << options({Figure::Poligoni}, 40, 13);
        QTest::newRow("circle and triangles")
            << options({Figure::Cerchio, Figure::Triangoli}, 25, 14);
        QTest::newRow("one exercise") << options({Figure::Cerchio}, 1, 0);
        QTest::newRow("fila A and B, every figure") << options(all, 40, 15, QPageSize::A4, true);
        QTest::newRow("fila A and B, quadrilaterals")
            << options({Figure::Quadrilateri}, 40, 16, QPageSize::A4, true);
        QTest::newRow("facilitated, every figure")
            << options(all, 40, 17, QPageSize::A4, false, true);
        QTest::newRow("facilitated fila A and B, Letter")
            << options(all, 24, 18, QPageSize::Letter, true, true);
    }

    // Every sheet of the PDF (fila A, then fila B) read back: each key right.
    void keyMatchesGivenValues() {
        QFETCH(Options, options);
        const QList<Sheet> sheets = buildAll(options);
        // buildAll makes one sheet, or fila A and fila B when twoRows is set.
        QCOMPARE(sheets.size(), options.twoRows ? 2 : 1);
        const QString pdf = dir.filePath(QStringLiteral("key.pdf"));
        // writePdf returns an empty string when it succeeds and a message otherwise.
        QCOMPARE(writePdf(sheets, pdf), QString());
        const QList<Word> found = words(pdf);
        QVERIFY(!found.isEmpty());
        // The sheets follow one another in one PDF, so each sheet's pages start after all the
        // pages of the sheets before it.
        int firstPage = 0;
        for (const Sheet &sheet : sheets) {
            QCOMPARE(sheet.exercises.size(), options.count);
            checkKey(sheet, found, firstPage);
            // A failed QCOMPARE inside checkKey returns only from checkKey, so the test stops here
            // to report just the first failing sheet.
            if (QTest::currentTestFailed()) return;
            firstPage += layOut(sheet).pageCount;
        }
        // Pages count from 0, so the last word's page plus one must equal the total: no page is
        // missing or extra.
        QCOMPARE(found.last().page + 1, firstPage);
    }

    // Fila A is the sheet the same options make alone; fila B asks, position by position,
    // what A asks (figure, kind, captions, which boxes are empty, units left aside) with
    // other given numbers. Each is headed and footed with its row.
    void rowsAskTheSameWithOtherNumbers_data() {
        QTest::addColumn<Options>("options");
        QTest::newRow("every figure") << options(all, 40, 31, QPageSize::A4, true);
        QTest::newRow("polygons: a kind is a number of sides")
            << options({Figure::Poligoni}, 40, 32, QPageSize::A4, true);
        QTest::newRow("circle: one kind, few patterns")
            << options({Figure::Cerchio}, 40, 0, QPageSize::A4, true);
        QTest::newRow("facilitated") << options(all, 12, 33, QPageSize::A4, true, true);
    }
    void rowsAskTheSameWithOtherNumbers() {
        QFETCH(Options, options);
        const QList<Sheet> sheets = buildAll(options);
        QCOMPARE(sheets.size(), 2);
        const Sheet &a = sheets[0], &b = sheets[1];
        QCOMPARE(a.row, QStringLiteral("A"));
        QCOMPARE(b.row, QStringLiteral("B"));
        // The same options without the second row give the sheet fila A must equal, kind by kind
        // and value by value.
        Options alone = options;
        alone.twoRows = false;
        const Sheet usual = build(alone);
        QCOMPARE(a.exercises.size(), options.count);
        QCOMPARE(b.exercises.size(), options.count);
        for (qsizetype i = 0; i < a.exercises.size(); ++i) {
            const worksheet::Exercise &x = a.exercises[i], &y = b.exercises[i];
            const QString at =
                QStringLiteral("exercise %1: %2 / %3").arg(i + 1).arg(x.kind, y.kind);
            QCOMPARE(x.kind, usual.exercises[i].kind);
            QCOMPARE(x.rows.size(), usual.exercises[i].rows.size());
            for (qsizetype r = 0; r < x.rows.size(); ++r)
                QCOMPARE(x.rows[r].value, usual.exercises[i].rows[r].value);
            const QString fault = rowBFault(x, y);
            QVERIFY2(fault.isEmpty(), qPrintable(at + QStringLiteral(": ") + fault));
        }

        const QString pdf = dir.filePath(QStringLiteral("rows.pdf"));
        QCOMPARE(writePdf(sheets, pdf), QString());
        const int pagesA = layOut(a).pageCount, pagesB = layOut(b).pageCount;
        const QList<Word> found = words(pdf);
        QCOMPARE(found.last().page + 1, pagesA + pagesB);
        const Layout la = layOut(a);
        const QRectF header = points(la.header);
        QVERIFY(textIn(found, 0, header).contains(QStringLiteral("Fila A")));
        QVERIFY(textIn(found, pagesA, header).contains(QStringLiteral("Fila B")));
        // Fila A's answer pages start at the layout's first key page and carry their own heading.
        QVERIFY(textIn(found, la.firstKeyPage, header)
                    .startsWith(QStringLiteral("Soluzioni della fila A")));
        // The footer band is 5 mm tall and begins 13 mm above the bottom edge of the page.
        const QRectF footer = points(QRectF(0, la.page.height() - mm(13), la.page.width(), mm(5)));
        for (int p = 0; p < pagesA + pagesB; ++p) {
            const bool inA = p < pagesA;
            // p counts across the whole PDF, and fila B numbers its pages from 1 again. For
            // example, with pagesA = 3, p = 4 is "pagina 2" of fila B.
            QCOMPARE(textIn(found, p, footer),
                     QStringLiteral("Formivia! · fila %1 · seme %2 · pagina %3 di %4")
                         .arg(inA ? "A" : "B")
                         .arg(options.seed)
                         .arg(inA ? p + 1 : p - pagesA + 1)
                         .arg(inA ? pagesA : pagesB));
        }
    }

    // Over many seeds every kind and pattern the figures draw finds its fila B: no exercise
    // falls back to another pattern or to the same numbers.
    void everyExerciseFindsItsRowB() {
        QSet<QString> kinds;
        // 150 seeds of 40 exercises each: 6000 pairs of fila A and fila B exercises.
        for (quint64 seed = 0; seed < 150; ++seed) {
            const QList<Sheet> sheets = buildAll(options(all, 40, seed, QPageSize::A4, true));
            for (qsizetype i = 0; i < sheets[0].exercises.size(); ++i) {
                const worksheet::Exercise &x = sheets[0].exercises[i];
                kinds.insert(x.kind);
                const QString fault = rowBFault(x, sheets[1].exercises[i]);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, exercise %2 (%3): %4")
                                                         .arg(seed)
                                                         .arg(i + 1)
                                                         .arg(x.kind, fault)));
            }
        }
        // Four triangles, seven quadrilaterals, sixteen polygons, the circle.
        QCOMPARE(kinds.size(), 4 + 7 + 16 + 1);
    }

    // The facilitated sheet holds the usual sheet's exercises, fewer to a page, in larger
    // text, each with the formulas of its kind's rules page printed under it.
    void facilitatedSheetPrintsTheFormulas() {
        const Options usualOptions = options(all, 40, 41);
        Options o = usualOptions;
        o.facilitated = true;
        // Same seed and figures, so the two sheets must draw the same exercises in the same order.
        const Sheet usual = build(usualOptions), easy = build(o);
        QCOMPARE(easy.exercises.size(), usual.exercises.size());
        for (qsizetype i = 0; i < easy.exercises.size(); ++i) {
            QCOMPARE(easy.exercises[i].kind, usual.exercises[i].kind);
            QCOMPARE(easy.exercises[i].rows.size(), usual.exercises[i].rows.size());
            for (qsizetype r = 0; r < easy.exercises[i].rows.size(); ++r)
                QCOMPARE(easy.exercises[i].rows[r].value, usual.exercises[i].rows[r].value);
        }
        // The largest number of cards any single page holds.
        const auto mostOnAPage = [](const Layout &l) {
            QHash<int, int> perPage;
            for (const CardPlace &c : l.cards)
                ++perPage[c.page];
            return *std::max_element(perPage.cbegin(), perPage.cend());
        };
        const Layout ul = layOut(usual), el = layOut(easy);
        qInfo("exercises on a page: usual %d, facilitated %d", mostOnAPage(ul), mostOnAPage(el));
        QVERIFY(mostOnAPage(el) < mostOnAPage(ul));
        // Integer arithmetic: a 12 px usual caption needs at least 18 px.
        QVERIFY(captionFont(true).pixelSize() >= captionFont().pixelSize() * 3 / 2);
        QVERIFY(!captionFont(true).italic());

        // A formula each kind cannot do without, as its rules page writes it.
        const QList<std::pair<QString, QStringList>> needs{
            {"Triangolo equilatero", {"P = l x 3"}},
            {"Triangolo isoscele", {"P = ( l x 2 ) + b"}},
            {"Triangolo rettangolo", {"A = ( b x h ) : 2"}},
            {"Triangolo scaleno", {"A = ( b x h ) : 2"}},
            {"Quadrato", {"A = l x l"}},
            {"Rettangolo", {"A = b x h"}},
            {"Parallelogramma", {"A = b x h"}},
            {"Rombo", {"A = ( D x d ) : 2"}},
            {"Trapezio", {"A = [ ( B + b ) x h ] : 2"}},
            {"Circonferenza", {"C = d x 3,14"}},
            // Every polygon (pentagono, esagono, ...), and how its fixed number is had.
            {"gono",
             {"A = ( P x a ) : 2", "Il numero fisso è il risultato della divisione (rapporto) "
                                   "tra la misura dell'apotema e quella di ogni lato"}},
        };
        const QString pdf = dir.filePath(QStringLiteral("facilitated.pdf"));
        QCOMPARE(writePdf(easy, pdf), QString());
        const QList<Word> found = words(pdf);
        QSet<QString> kindsSeen;
        for (qsizetype i = 0; i < easy.exercises.size(); ++i) {
            const worksheet::Exercise &e = easy.exercises[i];
            const CardPlace &c = el.cards[i];
            QVERIFY(!c.formulas.isEmpty());
            QVERIFY(c.card.contains(c.formulas));
            // The formulas sit below both the drawing and the last row's value box.
            QVERIFY(c.formulas.top() > c.drawing.bottom() &&
                    c.formulas.top() > c.rows.last().value.bottom());
            const QString printed = textIn(found, c.page, points(c.formulas));
            // formulaText is simplified because text read back from a PDF loses line breaks and
            // runs of spaces.
            QCOMPARE(printed, formulaText(e).simplified());
            // A kind matches an entry by prefix ("Trapezio rettangolo") or by suffix ("Pentagono"
            // ends in "gono"). The first matching entry is used.
            const auto need = std::find_if(needs.begin(), needs.end(), [&e](const auto &n) {
                return e.kind.startsWith(n.first) || e.kind.endsWith(n.first);
            });
            QVERIFY2(need != needs.end(), qPrintable(e.kind));
            for (const QString &formula : need->second)
                QVERIFY2(printed.contains(formula), qPrintable(e.kind + ": " + printed));
            kindsSeen.insert(need->first);
        }
        // At least 8 of the 11 entries must be met among the 40 exercises.
        QVERIFY2(kindsSeen.size() >= 8, qPrintable(QStringList(kindsSeen.values()).join(", ")));
    }

    void sameSeedSameSheet_data() {
        QTest::addColumn<Options>("first");
        QTest::addColumn<Options>("second");
        QTest::addColumn<bool>("same");
        // The text must be equal for equal options and differ for another seed. The second row
        // expects the order and repeats in the figure list to make no difference.
        QTest::newRow("same seed") << options(all, 40, 7) << options(all, 40, 7) << true;
        QTest::newRow("figures in another order")
            << options({Figure::Cerchio, Figure::Triangoli}, 12, 7)
            << options({Figure::Triangoli, Figure::Cerchio, Figure::Cerchio}, 12, 7) << true;
        QTest::newRow("another seed") << options(all, 40, 7) << options(all, 40, 8) << false;
        QTest::newRow("seeds 0 and 1")
            << options({Figure::Poligoni}, 5, 0) << options({Figure::Poligoni}, 5, 1) << false;
    }

    void sameSeedSameSheet() {
        QFETCH(Options, first);
        QFETCH(Options, second);
        QFETCH(bool, same);
        const auto text = [](const QString &pdf) {
            // A failed run gives empty text, which then fails the "Soluzioni" check instead of
            // passing a comparison of two empty strings.
            return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or("");
        };
        const QByteArray a = text(writeSheet(dir, first, QStringLiteral("a.pdf")));
        const QByteArray b = text(writeSheet(dir, second, QStringLiteral("b.pdf")));
        QVERIFY(a.contains("Soluzioni"));
        QCOMPARE(a == b, same);
    }

    void pagesHoldWholeExercisesAndTheirDrawings_data() {
        QTest::addColumn<Options>("options");
        QTest::newRow("A4") << options(all, 40, 21);
        QTest::newRow("Letter") << options(all, 40, 22, QPageSize::Letter);
        QTest::newRow("quadrilaterals, the tallest cards")
            << options({Figure::Quadrilateri}, 40, 23);
        QTest::newRow("facilitated, A4") << options(all, 40, 24, QPageSize::A4, false, true);
        QTest::newRow("facilitated, Letter")
            << options(all, 40, 25, QPageSize::Letter, false, true);
    }

    // Rendered as a printer would: every card stands inside its page's margins with its
    // figure drawn (ink inside the frame) and lettered (its letters are text inside the
    // frame); the margins above and below the cards are blank but for the footer.
    void pagesHoldWholeExercisesAndTheirDrawings() {
        QFETCH(Options, options);
        const Sheet sheet = build(options);
        const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
        QCOMPARE(writePdf(sheet, pdf), QString());
        const Layout layout = layOut(sheet);
        const QList<Word> found = words(pdf);

        // Pages are rasterised in grey at 50 dpi; the file list is sorted by name so that its
        // order is the page order.
        const int dpi = 50;
        const QTemporaryDir pageDir;
        QVERIFY(run(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                     QStringLiteral("-png"), pdf, pageDir.filePath(QStringLiteral("page"))}));
        QList<QImage> pages;
        for (const QString &file : QDir(pageDir.path()).entryList(QDir::Files, QDir::Name))
            pages.append(QImage(pageDir.filePath(file)).convertToFormat(QImage::Format_Grayscale8));
        QCOMPARE(pages.size(), layout.pageCount);
        // Layout dots to pixels at 50 dpi; toAlignedRect then grows each rect to whole pixels that
        // cover it.
        const double scale = dpi / dotsPerInch;
        auto pixels = [&](const QRectF &dots) {
            return QRectF(dots.topLeft() * scale, dots.size() * scale).toAlignedRect();
        };
        auto inkIn = [](const QImage &image, const QRect &r) {
            int ink = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (image.pixelColor(x, y).value() < 160) ++ink;
            return ink;
        };

        const QRectF paper(QPointF(0, 0), layout.page);
        // Cards must lie between the top of the header and 18 mm above the bottom edge.
        const double top = layout.header.top(), bottom = layout.page.height() - mm(18);
        for (qsizetype i = 0; i < layout.cards.size(); ++i) {
            const CardPlace &c = layout.cards[i];
            QVERIFY(paper.contains(c.card));
            QVERIFY2(c.card.top() >= top && c.card.bottom() <= bottom,
                     qPrintable(QStringLiteral("card %1").arg(i + 1)));
            // The figure: ink inside its frame, the frame itself left out.
            const QRect inside = pixels(c.drawing.adjusted(mm(1.5), mm(1.5), -mm(1.5), -mm(1.5)));
            const int ink = inkIn(pages[c.page], inside);
            QVERIFY2(ink > inside.width() * inside.height() / 100,
                     qPrintable(QStringLiteral("card %1: %2 dark pixels").arg(i + 1).arg(ink)));
            const QString letters = textIn(found, c.page, points(c.drawing));
            const bool circle = sheet.exercises[i].figure == Figure::Cerchio;
            // A circle card is lettered with "d"; every other figure with a vertex named "A".
            const QString expected = circle ? QStringLiteral("d") : QStringLiteral("A");
            QVERIFY2(letters.split(u' ').contains(expected),
                     qPrintable(QStringLiteral("card %1: %2").arg(i + 1).arg(letters)));
        }
        // Nothing but the footer in the bottom margin, nothing in the top one.
        for (int p = 0; p < pages.size(); ++p) {
            const QImage &image = pages[p];
            // Above the header, less a 1 mm gap, the page must be blank.
            QCOMPARE(inkIn(image, pixels(QRectF(0, 0, layout.page.width(), top - mm(1)))), 0);
            const QRectF footer(0, layout.page.height() - mm(13), layout.page.width(), mm(5));
            // The band runs from 0.5 mm below the card area to 0.5 mm above the footer. With the
            // footer 13 mm and the card area 18 mm above the bottom edge, it is 4 mm tall.
            const QRectF band(0, bottom + mm(0.5), layout.page.width(),
                              footer.top() - bottom - mm(1));
            QCOMPARE(inkIn(image, pixels(band)), 0);
            QVERIFY(textIn(found, p, points(footer))
                        .endsWith(QStringLiteral("pagina %1 di %2").arg(p + 1).arg(pages.size())));
        }
    }

private:
    // One temporary directory serves every test function and row. Files with the same name are
    // written over from row to row.
    QTemporaryDir dir;
};

QTEST_MAIN(TestWorksheet)
#include "test_worksheet.moc"
