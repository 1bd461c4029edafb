// The regular polygon screen: its drawing, the fixed numbers measured on it, the values
// and the seven patterns, driven through the real window with scripted draws.
#include "exercise/exercisescreen.h"
#include "exercisevalue.h"
#include "figures/polygon/frmpoligoni.h"
#include "figures/polygon/polygon_drawing.h"
#include "figures/polygon/polygon_exercise.h"
#include "figures/polygon/polygon_model.h"
#include "figures/polygon/polygon_patterns.h"
#include "guitest.h"
#include "ui/design.h"
#include "ui/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using guitest::child;

namespace {

// Draws that pick a number of sides, a side length, a pattern and the unit "Km".
float sidesDraw(int lati) {
    // The draw is the middle of slice lati-5 of sixteen equal slices of [0,1), one slice per side
    // count from 5 to 20. For 7 sides it is 2.5/16 = 0.15625, well inside its slice.
    return (lati - 5 + 0.5f) / 16.0f;
}
float sideDraw(int side) {
    // Side lengths use the same scheme with 25 slices, one for each length from 5 to 29. A side of
    // 10 gives 5.5/25 = 0.22.
    return (side - 5 + 0.5f) / 25.0f;
}
float patternDraw(int p) {
    // Patterns are numbered from 1, so pattern p takes the middle of slice p-1 of seven. Pattern 1
    // gives 0.5/7 and pattern 7 gives 6.5/7.
    return (p - 0.5f) / 7.0f;
}
constexpr float kmDraw = 0.95f;

QList<float> exercise(int lati, int side = 10, int p = 1) {
    // One polygon takes four draws in this order. Lists for several polygons are concatenated, and
    // each later polygon uses the following four.
    return {sidesDraw(lati), sideDraw(side), patternDraw(p), kmDraw};
}

double length(QPoint a, QPoint b) {
    // Euclidean distance in the drawing's own coordinates, used to measure sides and apothems.
    return std::hypot(double(a.x() - b.x()), double(a.y() - b.y()));
}

const FigureDrawing &shownDrawing(QWidget *screen) {
    // Every helper fetches the drawing afresh, so after next() they all see the polygon now on
    // show.
    return child<Surface>(screen, "pct")->drawing();
}

// The vertex letters on show (bold; the apothem's "a" is plain).
QStringList visibleLetters(QWidget *screen) {
    QStringList shown;
    // Only bold letters are kept, so the result lists the vertex letters in drawing order and
    // leaves out the apothem's "a".
    for (const FigureDrawing::Letter &l : shownDrawing(screen).letters)
        if (l.bold) shown.append(l.text);
    return shown;
}

// The sides on show (the apothem is a dashed guide).
int visibleLines(QWidget *screen) {
    int n = 0;
    // Counts segments in Figure ink. The bool adds 0 or 1, so the Guide-ink apothem is not
    // counted.
    for (const FigureDrawing::Segment &s : shownDrawing(screen).segments)
        n += s.ink == FigureDrawing::Ink::Figure;
    return n;
}

// The side i (from 1) and the apothem, after the sides.
QLine side(QWidget *screen, int i) {
    // Sides are stored first, so side i is segment i-1. at() asserts on an index past the end.
    const FigureDrawing::Segment &s = shownDrawing(screen).segments.at(i - 1);
    return QLine(s.from, s.to);
}
const FigureDrawing::Segment &apothem(QWidget *screen) {
    const FigureDrawing &d = shownDrawing(screen);
    // Takes the segment right after the last side, which relies on every Figure segment coming
    // before the apothem.
    return d.segments.at(visibleLines(screen));
}
const FigureDrawing::Letter *letter(QWidget *screen, const QString &text) {
    // Returns the first letter whose text matches. The pointer goes into the shown drawing's list,
    // and nullptr means no such letter is on show.
    for (const FigureDrawing::Letter &l : shownDrawing(screen).letters)
        if (l.text == text) return &l;
    return nullptr;
}
QPoint heldAt(QPointF twips) {
    // Both coordinates go through design::twipsToPx and are then scaled by 15. Comparing two
    // results therefore compares the points at the precision of that conversion, not to the exact
    // twip.
    return QPoint(design::twipsToPx(twips.x()) * 15, design::twipsToPx(twips.y()) * 15);
}

QString lettersUpTo(int n) {
    QString s;
    // Appends n consecutive capitals from A, so 5 gives "ABCDE". Callers pass at most 20, which
    // ends at T.
    for (int i = 0; i < n; ++i)
        s += QChar(u'A' + i);
    return s;
}

} // namespace

// Each private slot is a test. A _data slot feeds rows to the slot of the same name, which runs
// once per row.
class TestPolygons : public QObject {
    Q_OBJECT
    ExerciseScreen *openWith(const QList<float> &draws) {
        // The screen takes its random draws from the given list, in order.
        auto *screen = guitest::openScripted<ExerciseScreen>("frmpoligoni", draws);
        screen->show();
        return screen;
    }
    static void next(ExerciseScreen *screen) {
        // These two clicks move on to the next polygon: first the reveal, then the check button.
        // The screen then draws from the next four draws.
        child<QPushButton>(screen, "cmd")->click(); // reveal: the main button reads "&Prossimo"
        child<QPushButton>(screen, "cmdcontrolla")->click();
    }
    static QString text(QWidget *screen, const char *name) {
        const QString n = QString::fromLatin1(name);
        // Entry boxes and labels share the lookup. A QLineEdit of that name wins; otherwise the
        // name must be a QLabel.
        if (auto *box = screen->findChild<QLineEdit *>(n)) return box->text();
        return child<QLabel>(screen, n)->text();
    }

private slots:
    void initTestCase() { guitest::setUp(); }
    // Runs after every test function and data row, so each one starts without the previous row's
    // windows.
    void cleanup() { guitest::closeAll(); }

    void designState() {
        // The menu's polygon button opens the screen.
        Screen *menu = screens::open("frmscelta");
        child<QPushButton>(menu, "cmdpoligoni")->click();
        // Runs any deleteLater requests posted by the click before the screen is looked up by
        // name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *screen = static_cast<ExerciseScreen *>(screens::find("frmpoligoni"));
        QVERIFY(screen);
        QVERIFY(screen->findChild<QPushButton *>("cmdfine"));
        // Before the first polygon the check button reads "&Inizia!". The other tests press it
        // once to draw the first polygon.
        QCOMPARE(child<QPushButton>(screen, "cmdcontrolla")->text(), QString("&Inizia!"));

        const QStringList units{"dam", "Km", "mm", "damq"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(child<QLabel>(screen, QString("lblum(%1)").arg(i + 1))->text(), units[i]);
        for (const char *n : {"lbltipo", "lblnum", "lblfisso"})
            QVERIFY(text(screen, n).isEmpty());
        QCOMPARE(text(screen, "Label2"), QString("Numero lati:"));
        QCOMPARE(text(screen, "Label3"), QString("Numero fisso:"));
        // The fixed-number label keeps its designed rectangle in twips. It has the same left edge
        // and size as the perimeter box.
        QCOMPARE(child<QLabel>(screen, "lblfisso")->geometry(),
                 design::twipsRect(6720, 1560, 1095, 375));
        QCOMPARE(child<QLabel>(screen, "Label6")->text(), QString("Perimetro:"));
        QCOMPARE(child<QLineEdit>(screen, "txtp")->geometry(),
                 design::twipsRect(6720, 3240, 1095, 375));
        QCOMPARE(child<QLabel>(screen, "Label1")->text(), QString("Calcola i dati mancanti"));

        // Nothing is drawn until the first polygon: no side, no apothem, no letter.
        QVERIFY(shownDrawing(screen).segments.isEmpty());
        QVERIFY(shownDrawing(screen).letters.isEmpty());
        // The vertices after Z.
        QCOMPARE(polygon::vertexLetter(26), QString("Z"));
        QCOMPARE(polygon::vertexLetter(27), QString("£"));
        QCOMPARE(polygon::vertexLetter(30), QString("ç"));
    }

    void fixedNumbers_data() {
        QTest::addColumn<int>("lati");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("s");
        QTest::addColumn<double>("a");
        QTest::addColumn<QString>("fisso");
        // s is the side length rounded to a whole number and a is the apothem, both in the
        // drawing's coordinates. The fixed number is apothem over side: for the pentagon, 1349 /
        // 1961 ≈ 0,688.
        QTest::newRow("5") << 5 << "Pentagono" << 1961 << 1349.0 << "0,688";
        QTest::newRow("6") << 6 << "Esagono" << 1667 << 1443.53 << "0,866";
        QTest::newRow("7") << 7 << "Ettagono" << 1447 << 1502.0 << "1,038";
        QTest::newRow("8") << 8 << "Ottagono" << 1276 << 1540.08 << "1,207";
        QTest::newRow("9") << 9 << "Ennagono" << 1141 << 1566.0 << "1,372";
        QTest::newRow("10") << 10 << "Decagono" << 1030 << 1585.61 << "1,539";
        QTest::newRow("11") << 11 << "Endecagono" << 939 << 1599.0 << "1,703";
        QTest::newRow("12") << 12 << "Dodecagono" << 864 << 1609.68 << "1,863";
        QTest::newRow("13") << 13 << "Tridecagono" << 798 << 1619.0 << "2,029";
        // Trailing zeros are dropped from the fixed number, so 14 sides shows "2,19" and 20 sides
        // shows "3,16".
        QTest::newRow("14") << 14 << "Tetradecagono" << 742 << 1624.62 << "2,19";
        QTest::newRow("15") << 15 << "Pentadecagono" << 694 << 1631.0 << "2,35";
        QTest::newRow("16") << 16 << "Esadecagono" << 650 << 1635.41 << "2,516";
        QTest::newRow("17") << 17 << "Ettadecagono" << 612 << 1639.0 << "2,678";
        QTest::newRow("18") << 18 << "Ottadecagono" << 578 << 1641.92 << "2,841";
        QTest::newRow("19") << 19 << "Ennadecagono" << 549 << 1644.0 << "2,995";
        QTest::newRow("20") << 20 << "Icosagono" << 521 << 1646.18 << "3,16";
    }
    void fixedNumbers() {
        QFETCH(int, lati);
        QFETCH(QString, name);
        QFETCH(int, s);
        QFETCH(double, a);
        QFETCH(QString, fisso);

        // Without a window: the drawing as the surface would hold it.
        const polygon::Drawing d = polygon::drawing(lati, 4335, 375);
        // heldLine turns the model's sides into the QLine form the surface holds, so these values
        // compare directly with what the screen shows.
        const QLine side = polygon::heldLine(d.sides.first());
        const QLine apo = polygon::heldLine(d.apothem);
        QCOMPARE(qRound(length(side.p1(), side.p2())), s);
        // The apothem is compared to two decimals. Odd side counts give whole numbers here, and
        // even ones give fractions such as 1443.53.
        QCOMPARE(std::round(length(apo.p1(), apo.p2()) * 100) / 100, a);
        QCOMPARE(displayText(polygon::fixedNumber(lati, 4335), Precision::Double), fisso);
        QCOMPARE(FrmPoligoni::polygonName(lati), name);

        // Through the screen: measured on ln(1) and linapo as the surface holds them.
        ExerciseScreen *screen = openWith(exercise(lati));
        child<QPushButton>(screen, "cmdcontrolla")->click();
        QCOMPARE(text(screen, "lbltipo"), name);
        QCOMPARE(text(screen, "lblnum"), QString::number(lati));
        QCOMPARE(text(screen, "lblfisso"), fisso);
        // The leading :: picks the file-level side() helper rather than the local QLine named
        // side.
        QCOMPARE(::side(screen, 1), side);
        QCOMPARE(visibleLines(screen), lati);
        QCOMPARE(shownDrawing(screen).segments.size(), lati + 1); // and the apothem
        QCOMPARE(QLine(apothem(screen).from, apothem(screen).to), apo);
        QCOMPARE(apothem(screen).ink, FigureDrawing::Ink::Guide);
        QCOMPARE(visibleLetters(screen).join(QString()), lettersUpTo(lati));
        // The apothem's "a" is looked up by its text, because it is not bold and visibleLetters
        // leaves it out.
        QVERIFY(letter(screen, "a"));
        // The outline is closed: each line starts where the one before it ends.
        for (int i = 1; i <= lati; ++i)
            QCOMPARE(::side(screen, i).p2(), ::side(screen, i % lati + 1).p1());
        // Odd polygons stand on a side and the apothem drops straight down; even ones
        // stand on a vertex and it slants down to the right.
        QCOMPARE(apo.p1(), QPoint(2168, 2168));
        // The apothem's start, checked just above, is the same in all sixteen rows; only its
        // direction depends on lati % 2.
        if (lati % 2)
            QVERIFY(apo.dx() == 0 && apo.dy() > 0);
        else
            QVERIFY(apo.dx() > 0 && apo.dy() > 0);
    }

    void pentagonAndHexagon() {
        // Two polygons are scripted. The first click draws the pentagon, and next() further down
        // draws the hexagon.
        ExerciseScreen *screen = openWith(exercise(5) + exercise(6));
        child<QPushButton>(screen, "cmdcontrolla")->click();
        // Vertex 1 is at the right, and the list runs clockwise on screen with y growing downward.
        // The last vertex is the top one at (2167, 500). Side i runs from vertex i to vertex i+1,
        // and the last side wraps back to vertex 1.
        const QList<QPoint> vertices{
            {3753, 1652}, {3148, 3517}, {1187, 3517}, {582, 1652}, {2167, 500}};
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(side(screen, i).p1(), vertices[i - 1]);
            QCOMPARE(side(screen, i).p2(), vertices[i % 5]);
        }
        QCOMPARE(apothem(screen).from, QPoint(2168, 2168));
        // The apothem ends on the bottom side's y of 3517. Its x of 2168 is the rounded midpoint
        // (3148 + 1187) / 2 = 2167.5.
        QCOMPARE(apothem(screen).to, QPoint(2168, 3517));
        QCOMPARE(apothem(screen).style, Qt::DashLine);
        QCOMPARE(shownDrawing(screen).segments[0].ink, FigureDrawing::Ink::Figure);
        // Sides are solid, in Figure ink, 3 pixels wide; the apothem is dashed.
        QCOMPARE(shownDrawing(screen).segments[0].widthPx, 3);
        const polygon::Drawing d = polygon::drawing(5, 4335, 375);
        // raggio is a float and is compared exactly with 1667.5.
        QCOMPARE(d.raggio, 1667.5f);
        // Left of the apothem's middle, to a tenth of a twip.
        QCOMPARE(QPointF(std::round(d.apothemLetter.x() * 10) / 10,
                         std::round(d.apothemLetter.y() * 10) / 10),
                 QPointF(1742.5, 2842.0));
        const FigureDrawing::Letter *lblapo = letter(screen, "a");
        QVERIFY(lblapo);
        // Compared through heldAt, so the letter only has to land where the surface would put the
        // model's point.
        QCOMPARE(heldAt(lblapo->topLeft), heldAt(QPointF(1742.5, 2842)));
        // "A" stands outside vertex 1, up and to the right of it.
        QCOMPARE(shownDrawing(screen).letters[0].text, QString("A"));
        const QPoint a = heldAt(shownDrawing(screen).letters[0].topLeft);
        // y grows downward, so y < 1652 means the letter is above the vertex.
        QVERIFY(a.x() > 3753 && a.y() < 1652);

        next(screen);
        QCOMPARE(apothem(screen).from, QPoint(2168, 2168));
        // The hexagon's apothem ends at the midpoint of side 2: (3612 + 2168) / 2 = 2890 and (3001
        // + 3835) / 2 = 3418.
        QCOMPARE(apothem(screen).to, QPoint(2890, 3418));
        QCOMPARE(side(screen, 2).p1(), QPoint(3612, 3001));
        QCOMPARE(side(screen, 2).p2(), QPoint(2168, 3835));
    }

    void values_data() {
        QTest::addColumn<int>("lati");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("apothem");
        QTest::addColumn<QString>("perimeter");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("fisso");
        // Expected texts follow from the fixed number: apothem = side × fisso, perimeter = side ×
        // lati, area = perimeter × apothem / 2. Here 10 × 0,688 = 6,88, and 50 × 6,88 / 2 = 172.
        QTest::newRow("pentagon 10") << 5 << 10 << "6,88"
                                     << "50"
                                     << "172"
                                     << "0,688";
        // 7 × 1,372 = 9,604 and 63 × 9,604 / 2 = 302,526, so apothem and area keep three decimals
        // here.
        QTest::newRow("nonagon 7") << 9 << 7 << "9,604"
                                   << "63"
                                   << "302,526"
                                   << "1,372";
        QTest::newRow("dodecagon 20") << 12 << 20 << "37,26"
                                      << "240"
                                      << "4471,2"
                                      << "1,863";
        // 29 × 3,16 = 91,64 and 580 × 91,64 / 2 = 26575,6, with no thousands separator.
        QTest::newRow("icosagon 29") << 20 << 29 << "91,64"
                                     << "580"
                                     << "26575,6"
                                     << "3,16";
        QTest::newRow("octadecagon 5") << 18 << 5 << "14,205"
                                       << "90"
                                       << "639,225"
                                       << "2,841";
    }
    void values() {
        QFETCH(int, lati);
        QFETCH(int, side);
        QFETCH(QString, apothem);
        QFETCH(QString, perimeter);
        QFETCH(QString, area);
        QFETCH(QString, fisso);
        ExerciseScreen *screen = openWith(exercise(lati, side));
        child<QPushButton>(screen, "cmdcontrolla")->click();
        QCOMPARE(text(screen, "lblnum"), QString::number(lati));
        QCOMPARE(text(screen, "lblfisso"), fisso);
        // The reveal writes every expected value as the pupil must type it.
        child<QPushButton>(screen, "cmd")->click();
        // Revealed values come back in the screen's own format: whole numbers without decimals,
        // and a comma as the decimal sign.
        QCOMPARE(text(screen, "txtl"), QString::number(side));
        QCOMPARE(text(screen, "txtap"), apothem);
        QCOMPARE(text(screen, "txtp"), perimeter);
        QCOMPARE(text(screen, "txta"), area);
        const auto *polygons = static_cast<FrmPoligoni *>(screen);
        // Side and perimeter are Single, while apothem and area are Double, matching the whole and
        // decimal texts above.
        QCOMPARE(polygons->expected(polygon::Box::Side).precision, Precision::Single);
        QCOMPARE(polygons->expected(polygon::Box::Apothem).precision, Precision::Double);
        QCOMPARE(polygons->expected(polygon::Box::Area).precision, Precision::Double);
        QCOMPARE(polygons->expected(polygon::Box::Perimeter).precision, Precision::Single);
    }

    void eachPolygonReplacesTheLast() {
        // Five polygons are scripted with side counts 5, 6, 5, 20 and then 6 again, the last with
        // side 29 instead of 8.
        const QList<float> draws =
            exercise(5, 8) + exercise(6, 8) + exercise(5, 8) + exercise(20, 8) + exercise(6, 29);
        ExerciseScreen *screen = openWith(draws);
        child<QPushButton>(screen, "cmdcontrolla")->click();
        QCOMPARE(visibleLines(screen), 5);
        next(screen);
        QCOMPARE(visibleLines(screen), 6);
        QCOMPARE(visibleLetters(screen).join(QString()), QString("ABCDEF"));
        QList<QLine> hexagon;
        for (int i = 1; i <= 6; ++i)
            hexagon.append(side(screen, i));
        next(screen);
        // Going from six sides to five leaves no sixth side and no letter F from the hexagon.
        QCOMPARE(visibleLines(screen), 5);
        QCOMPARE(visibleLetters(screen).join(QString()), QString("ABCDE"));
        next(screen);
        QCOMPARE(visibleLines(screen), 20);
        QCOMPARE(visibleLetters(screen).join(QString()), QString("ABCDEFGHIJKLMNOPQRST"));
        // A hexagon of another side length draws exactly the same lines.
        next(screen);
        QCOMPARE(text(screen, "lblnum"), QString("6"));
        QCOMPARE(visibleLines(screen), 6);
        // The drawing depends only on the side count, so a side length of 29 gives the same lines
        // as 8.
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(side(screen, i), hexagon[i - 1]);
    }

    void patterns_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("lati");
        QTest::addColumn<int>("side");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("focus");
        // given lists the boxes the pattern fills in. focus is the box that must hold the keyboard
        // focus after the polygon is drawn.
        QTest::newRow("1") << 1 << 7 << 13 << QStringList{"txtl"} << "txtap";
        QTest::newRow("2") << 2 << 9 << 7 << QStringList{"txtap"} << "txtl";
        QTest::newRow("3") << 3 << 11 << 23 << QStringList{"txtp"} << "txtl";
        QTest::newRow("4") << 4 << 13 << 17 << QStringList{"txta", "txtp"} << "txtl";
        QTest::newRow("5") << 5 << 16 << 9 << QStringList{"txtap", "txta"} << "txtl";
        QTest::newRow("6") << 6 << 19 << 27 << QStringList{"txtl", "txta"} << "txtap";
        QTest::newRow("7") << 7 << 12 << 11 << QStringList{"txtap", "txtp"} << "txtl";
    }
    void patterns() {
        QFETCH(int, p);
        QFETCH(int, lati);
        QFETCH(int, side);
        QFETCH(QStringList, given);
        QFETCH(QString, focus);
        ExerciseScreen *screen = openWith(exercise(lati, side, p));
        child<QPushButton>(screen, "cmdcontrolla")->click();
        // Each box is empty exactly when the pattern does not give it, so given boxes show a value
        // and all others start blank.
        for (int b = 0; b < screen->boxCount(); ++b)
            QCOMPARE(screen->boxAt(b)->text().isEmpty(),
                     !given.contains(screen->boxAt(b)->objectName()));
        QCOMPARE(screen->focusWidget()->objectName(), focus);
        QCOMPARE(text(screen, "lblum(1)"), QString("Km"));
        // The area unit is the length unit with "q" added.
        QCOMPARE(text(screen, "lblum(3)"), QString("Kmq"));
        QCOMPARE(text(screen, "lblum(4)"), QString("Km"));

        // Worked out as a pupil would, from what is on show only.
        const auto shown = [&](const char *name) { return readAnswer(text(screen, name)); };
        // readAnswer parses the comma texts. n and fisso are read from labels, so the pupil's
        // working uses the rounded fixed number on show.
        const double n = shown("lblnum");
        const double fisso = shown("lblfisso");
        // The side comes from the perimeter first, then from the apothem, and otherwise from the
        // side box itself. For pattern 3, 11 sides with perimeter 253 give 253 / 11 = 23.
        double l = shown("txtl");
        if (given.contains("txtp"))
            l = shown("txtp") / n;
        else if (given.contains("txtap"))
            l = shown("txtap") / fisso;
        else if (!given.contains("txtl")) // only the area and the perimeter: covered above
            QFAIL("no way to the side");
        const double ap = l * fisso;
        const double per = l * n;
        // The Italian locale writes a comma as the decimal sign. Leaving out group separators
        // stops 4471,2 from being written as 4.471,200000.
        QLocale it(QLocale::Italian, QLocale::Italy);
        it.setNumberOptions(QLocale::OmitGroupSeparator);
        // Only boxes the pattern left empty are written, with six decimals each, so given values
        // stay as the screen showed them.
        const auto fill = [&](const QString &name, double v) {
            if (!given.contains(name))
                child<QLineEdit>(screen, name)->setText(it.toString(v, 'f', 6));
        };
        fill("txtl", l);
        fill("txtap", ap);
        fill("txtp", per);
        // The area is perimeter times apothem over two, computed from the values just filled in.
        fill("txta", per * ap / 2);
        // This second press of the check button checks the answers. On success it shows "Esatto!"
        // and the button turns to "&Prossimo".
        child<QPushButton>(screen, "cmdcontrolla")->click();
        QCOMPARE(text(screen, "lblmess"), QString("Esatto!"));
        QCOMPARE(child<QPushButton>(screen, "cmdcontrolla")->text(), QString("&Prossimo"));
    }

    void drawsCoverTheRange() {
        // A fixed seed makes the 20000 draws the same on every run.
        SeededRandom r(7);
        QSet<int> sides, lengths, patterns;
        for (int i = 0; i < 20000; ++i) {
            const int lati = polygon::drawSides(r);
            QVERIFY(lati >= 5 && lati <= 20);
            sides.insert(lati);
            const polygon::Values v = polygon::draw(polygon::fixedNumber(lati, 4335), lati, r);
            // Side lengths must be whole numbers from 5 to 29. Comparing risl with its floor
            // catches any fractional part.
            QVERIFY(v.risl >= 5 && v.risl <= 29 && v.risl == std::floor(v.risl));
            lengths.insert(int(v.risl));
            patterns.insert(polygon::drawPattern(r));
        }
        // All 16 side counts (5 to 20) and all 25 lengths (5 to 29) must turn up.
        QCOMPARE(sides.size(), 16);
        QCOMPARE(lengths.size(), 25);
        QCOMPARE(patterns, QSet<int>({1, 2, 3, 4, 5, 6, 7}));

        // The largest draw stays inside every range.
        const float top = 1.0f - 1.0f / 16777216.0f;
        // top is the largest float below 1, that is 1 − 2^-24. The script feeds it to each of the
        // three draws and then 0 to each, one value per call.
        ScriptedRandom edge({top, top, top, 0, 0, 0});
        QCOMPARE(polygon::drawSides(edge), 20);
        QCOMPARE(polygon::draw(1.0, 5, edge).risl, 29.0f);
        QCOMPARE(polygon::drawPattern(edge), 7);
        QCOMPARE(polygon::drawSides(edge), 5);
        QCOMPARE(polygon::draw(1.0, 5, edge).risl, 5.0f);
        QCOMPARE(polygon::drawPattern(edge), 1);
        // Names exist only for 5 to 20 sides, so 4 and 21 both give an empty string.
        QVERIFY(FrmPoligoni::polygonName(4).isEmpty() && FrmPoligoni::polygonName(21).isEmpty());
    }

    // The shared helper receives the screen's name and the model's build function; the check
    // itself is done in exercisevalue.
    void screenShowsWhatBuildReturned() {
        // The screen's main button and the model's build(), from the same seed.
        exercisevalue::screenShowsBuild(QStringLiteral("frmpoligoni"), polygon::build);
    }
};

QTEST_MAIN(TestPolygons)
#include "test_polygons.moc"
