// The quadrilateral screen driven through its real widgets.
#include "exercisevalue.h"
#include "figures/quadrilateral/frmquadrilateri.h"
#include "figures/quadrilateral/quadrilateral_exercise.h"
#include "figures/quadrilateral/quadrilateral_patterns.h"
#include "guitest.h"
#include "ui/design.h"
#include "ui/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using guitest::child;
using namespace quadrilateral;

namespace {

// Drives the quadrilateral exercise screen through its real widgets, feeding it scripted random
// draws so each test knows exactly which figure and pattern appears. Draw lists are built from a
// kind draw, the figure's whole-number sizes (via wholeDraw) and the pattern picked by then().
// Each test opens a scripted screen, clicks the main button to deal a figure, then reads boxes,
// labels and the Surface's FigureDrawing by object name. cleanup() closes every screen and clears
// `screen`, so each test starts from a fresh window. wholeDraw(n) returns the middle of slice n-5
// of 45 equal slices of [0, 1); for example, 27 gives 22.5 / 45 = 0.5.
float wholeDraw(int n) {
    return (n - 5 + 0.5f) / 45.0f;
}
const float no = 0.1f;

// Kind draws: 0.1 square, 0.3 rectangle, 0.5 parallelogram, 0.7 trapezoid, 0.9 rhombus.
const QList<float> squareSide27{0.1f, wholeDraw(27), no};
// Reading the trapezoid test below, AB = 10, BC = 30, CD = 40 and DA = 20, with DA as the height.
// That gives area (10 + 40) * 20 / 2 = 500 and perimeter 100.
const QList<float> rightTrapezoid{0.7f,          0.5f, wholeDraw(10), wholeDraw(30), wholeDraw(40),
                                  wholeDraw(20), no};
// Diagonals 30 and 16, so the side is sqrt(15² + 8²) = 17, the area 30 * 16 / 2 = 240 and the
// perimeter 4 * 17 = 68.
const QList<float> rhombus30x16{0.9f, wholeDraw(30), wholeDraw(16), 0.9f};
const QList<float> parallelogram{0.5f, wholeDraw(30), no, 0.9f, wholeDraw(20),
                                 no,   wholeDraw(10), no};

// The draw that picks pattern `caso` for a kind, and the unit "m".
QList<float> then(QList<float> draws, Tipo tipo, int caso) {
    // Each kind owns r.count consecutive pattern numbers starting at r.first. The draw is the
    // middle of caso's slice among them, so a caso outside the kind's range would give a draw
    // outside [0, 1).
    const CasoRange r = casoRange(tipo);
    // The pattern draw must come after the figure's own draws, followed by the unit draw, because
    // the screen consumes draws in that order.
    return draws << (caso - r.first + 0.5f) / r.count << 0.35f;
}

// Expected geometries are written in the design's twips and converted exactly as the screen
// converts its own, so the comparisons hold at any scale.
QRect twipsRect(int l, int t, int w, int h) {
    return design::twipsRect(l, t, w, h);
}

// The drawing on show. A vertex letter is bold, a marker ("h", "B" of the greater base) plain.
const FigureDrawing &shownDrawing(QWidget *screen) {
    // The figure is drawn by the Surface named "pct"; its FigureDrawing lists segments and letters
    // without any pixels to inspect.
    return child<Surface>(screen, "pct")->drawing();
}
// Boldness separates a vertex letter from a marker with the same text, such as the bold vertex "B"
// and the plain greater-base marker "B".
bool hasLetter(QWidget *screen, const QString &text, bool bold) {
    for (const FigureDrawing::Letter &l : shownDrawing(screen).letters)
        if (l.text == text && l.bold == bold) return true;
    return false;
}
// The dashed lines: a diagonal joins two vertices, a height does not.
int guides(QWidget *screen, bool diagonals) {
    const FigureDrawing &d = shownDrawing(screen);
    // The first four segments are the sides AB, BC, CD, DA, so their start points are the
    // vertices. qMin keeps an empty or short drawing from being read past its end.
    auto vertex = [&](QPoint p) {
        for (qsizetype i = 0; i < qMin<qsizetype>(4, d.segments.size()); ++i)
            if (d.segments[i].from == p) return true;
        return false;
    };
    int n = 0;
    // A guide counts as a diagonal when both of its ends are vertices. With diagonals false, only
    // guides with at least one end off a vertex are counted, such as a height.
    for (const FigureDrawing::Segment &s : d.segments)
        n += s.ink == FigureDrawing::Ink::Guide && (vertex(s.from) && vertex(s.to)) == diagonals;
    return n;
}

} // namespace

class TestQuadrilateralsScreen : public QObject {
    Q_OBJECT
    FrmQuadrilateri *screen = nullptr;

    // Widgets are found by object name on the current screen, so these helpers only work after
    // open() or an assignment to `screen`.
    QLineEdit *box(const QString &name) { return child<QLineEdit>(screen, name); }
    QLabel *label(const QString &name) { return child<QLabel>(screen, name); }
    QPushButton *mainButton() { return child<QPushButton>(screen, "cmdcontrolla"); }
    void open(const QList<float> &draws) {
        // The screen consumes `draws` in order as its random source; guitest::script() reports how
        // many remain unread.
        screen = guitest::openScripted<FrmQuadrilateri>("frmquadrilateri", draws);
    }

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() {
        // Clearing the pointer keeps a later test from reaching a closed screen.
        guitest::closeAll();
        screen = nullptr;
    }

    void menuOpensIt() {
        Screen *menu = screens::open("frmscelta");
        child<QPushButton>(menu, "cmdquadrilateri")->click();
        // The menu removes itself with a deferred delete; flushing those events lets the find
        // below see it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screens::find("frmquadrilateri"));
        QVERIFY(!screens::find("frmscelta"));
    }

    void designState() {
        // No draws are needed, since nothing is dealt before the main button is pressed.
        open({});
        QCOMPARE(mainButton()->text(), QString("&Inizia!"));
        QCOMPARE(mainButton()->geometry(), twipsRect(6720, 4200, 1695, 495));
        QVERIFY(label("lbltipo")->text().isEmpty());
        const char *captions[] = {"AB", "BC", "CD", "DA", "Altezza", "Area", "Perimetro"};
        // Before the first figure, every answer box is disabled and every unit label is empty.
        for (int b = 0; b < boxCount; ++b) {
            QVERIFY(!box(boxName(Box(b)))->isEnabled());
            QVERIFY(label(QString("lblum(%1)").arg(b + 1))->text().isEmpty());
        }
        int b = 0;
        // Captions are matched in order: AB, BC, CD, DA, then height, area and perimeter.
        for (const char *name : {"lblab", "lblbc", "lblcd", "lblda", "lblh", "lbla", "lblp"})
            QCOMPARE(label(name)->text(), QString(captions[b++]));
        QCOMPARE(box("txtda")->geometry(), twipsRect(4920, 4320, 1095, 375));
        QCOMPARE(label("lblcd")->geometry(), twipsRect(4920, 3240, 1695, 255));
        QCOMPARE(label("lblum(6)")->geometry(), twipsRect(7920, 2760, 615, 255));
        // Nothing is drawn before the first figure: no line, no letter.
        QVERIFY(shownDrawing(screen).segments.isEmpty());
        QVERIFY(shownDrawing(screen).letters.isEmpty());
    }

    // Where the focus lands, which boxes hide and which unit labels stay empty.
    void focus_data() {
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("square, side given") << then(squareSide27, Quadrato, 1) << "txta"
                                            << "txtab txtbc txtcd txtda";
        QTest::newRow("square, perimeter given") << then(squareSide27, Quadrato, 2) << "txth"
                                                 << "txtab txtbc txtcd txtda";
        QTest::newRow("right trapezoid 31") << then(rightTrapezoid, TrRettangolo, 31) << "txta"
                                            << "txth";
        QTest::newRow("right trapezoid 33") << then(rightTrapezoid, TrRettangolo, 33) << "txtcd"
                                            << "txth";
        QTest::newRow("rhombus 22") << then(rhombus30x16, Rombo, 22) << "txtab"
                                    << "txtda txth";
        QTest::newRow("parallelogram 18") << then(parallelogram, Parallelogramma, 18) << "txtbc"
                                          << "";
        QTest::newRow("parallelogram 13") << then(parallelogram, Parallelogramma, 13) << "txtcd"
                                          << "";
    }
    void focus() {
        QFETCH(QList<float>, draws);
        QFETCH(QString, focus);
        QFETCH(QString, hidden);
        open(draws);
        mainButton()->click();
        // A single click must read every scripted draw, so no draw is left over for the next
        // figure.
        QCOMPARE(guitest::script()->remaining(), 0);
        QCOMPARE(screen->focusWidget()->objectName(), focus);
        const QStringList hiddenBoxes = hidden.split(u' ', Qt::SkipEmptyParts);
        for (int b = 0; b < boxCount; ++b) {
            const QString name = boxName(Box(b));
            const bool shown = !hiddenBoxes.contains(name);
            QCOMPARE(!box(name)->isHidden(), shown);
            const QString unit = label(QString("lblum(%1)").arg(b + 1))->text();
            // Only the area box (A) is in square metres; a hidden box also loses its unit.
            QCOMPARE(unit, shown ? QString(b == A ? "mq" : "m") : QString());
            if (!shown) QVERIFY(box(name)->text().isEmpty());
        }
    }

    // Every kind's name and captions, as the screen writes them from the kind alone.
    void kindTexts_data() {
        QTest::addColumn<Tipo>("tipo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("captions");
        const QString h = "Altezza", a = "Area", p = "Perimetro";
        QTest::newRow("square") << Quadrato << "Quadrato"
                                << QStringList{"AB", "BC", "CD", "DA", "Lato", a, p};
        QTest::newRow("rectangle") << Rettangolo << "Rettangolo"
                                   << QStringList{"AB", "BC", "CD (base)", "DA (altezza)", h, a, p};
        QTest::newRow("parallelogram") << Parallelogramma << "Parallelogramma"
                                       << QStringList{"AB", "BC", "CD (base)", "DA", h, a, p};
        QTest::newRow("rhombus")
            << Rombo << "Rombo"
            << QStringList{"Lato", "Diagonale maggiore", "Diagonale minore", "DA", h, a, p};
        QTest::newRow("isosceles trapezoid")
            << TrIsoscele << "Trapezio isoscele"
            << QStringList{"AB (base min)", "BC", "CD (base mag)", "DA", h, a, p};
        QTest::newRow("scalene trapezoid")
            << TrScaleno << "Trapezio scaleno"
            << QStringList{"AB (base min)", "BC", "CD (base mag)", "DA", h, a, p};
        QTest::newRow("right trapezoid")
            << TrRettangolo << "Trapezio rettangolo"
            << QStringList{"AB (base min)", "BC", "CD (base mag)", "DA (altezza)", h, a, p};
    }
    void kindTexts() {
        QFETCH(Tipo, tipo);
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        // Both calls are static, so no screen is opened; the captions depend on the kind alone.
        QCOMPARE(FrmQuadrilateri::kindName(tipo), name);
        const auto texts = quadrilateral::captions(tipo);
        QCOMPARE(QStringList(texts.begin(), texts.end()), captions);
    }

    void rightTrapezoidHiddenHeight() {
        open(then(rightTrapezoid, TrRettangolo, 31));
        mainButton()->click();
        QCOMPARE(label("lbltipo")->text(), QString("Trapezio rettangolo"));
        QCOMPARE(label("lblda")->text(), QString("DA (altezza)"));
        // DA is already the height, so the separate height caption, box and dashed line are all
        // left out.
        QVERIFY(label("lblh")->isHidden());
        QCOMPARE(guides(screen, false), 0); // no dashed height
        QVERIFY(hasLetter(screen, "h", false) && hasLetter(screen, "B", false));
        // The hidden height box stays empty and the answer is still right.
        box("txta")->setText("500");
        box("txtp")->setText("100");
        QTest::keyClick(screen, Qt::Key_Return);
        QCOMPARE(label("lblmess")->text(), QString("Esatto!"));
        QVERIFY(box("txth")->text().isEmpty());
        // The reveal takes the hidden box too; it gets its value and stays hidden.
        child<QPushButton>(screen, "cmd")->click();
        // The reveal fills the hidden box with DA's 20. Right answers stay dark blue and revealed
        // values turn red.
        QCOMPARE(box("txth")->text(), QString("20"));
        QVERIFY(box("txth")->isHidden());
        QCOMPARE(box("txta")->palette().color(QPalette::Text), QColor(0, 0, 192));
        QCOMPARE(box("txth")->palette().color(QPalette::Text), QColor(255, 0, 0));
    }

    void rhombusCaptionsLastUntilTheNextFigure() {
        // The square's draws follow the rhombus's, so the second main-button click deals the
        // square.
        open(then(rhombus30x16, Rombo, 19) + then(squareSide27, Quadrato, 1));
        mainButton()->click();
        // AB shows the side, 17, computed from the diagonals 30 and 16 given in BC and CD.
        QCOMPARE(box("txtab")->text(), QString("17"));
        QCOMPARE(box("txtbc")->text(), QString("30"));
        QCOMPARE(box("txtcd")->text(), QString("16"));
        QCOMPARE(label("lblbc")->text(), QString("Diagonale maggiore"));
        QCOMPARE(label("lblcd")->text(), QString("Diagonale minore"));
        const QRect bcTwoLines = twipsRect(4920, 2160, 1455, 495);
        const QRect cdTwoLines = twipsRect(4920, 3000, 1695, 495);
        QCOMPARE(label("lblbc")->geometry(), bcTwoLines);
        QCOMPARE(label("lblcd")->geometry(), cdTwoLines);
        QCOMPARE(guides(screen, true), 2); // both diagonals, dashed
        QVERIFY(hasLetter(screen, "D", false) && hasLetter(screen, "d", false));

        // A wrong check keeps them; the focus goes to the first wrong box, AB .. DA, h, P, A.
        box("txta")->setText("241");
        box("txtp")->setText("67");
        mainButton()->click();
        QCOMPARE(label("lblmess")->text(), QString("Attenzione..."));
        QCOMPARE(screen->focusWidget(), box("txtp"));
        QCOMPARE(label("lblbc")->geometry(), bcTwoLines);
        QCOMPARE(label("lblcd")->geometry(), cdTwoLines);
        child<QPushButton>(screen, "cmd")->click();
        QCOMPARE(box("txta")->text(), QString("240"));
        QCOMPARE(box("txtp")->text(), QString("68"));

        // The next figure gets the one-line layout back.
        mainButton()->click();
        QCOMPARE(label("lbltipo")->text(), QString("Quadrato"));
        QCOMPARE(label("lblbc")->geometry(), twipsRect(4920, 2400, 1455, 255));
        QCOMPARE(label("lblcd")->geometry(), twipsRect(4920, 3240, 1695, 255));
        QCOMPARE(guides(screen, true), 0);
        QVERIFY(!hasLetter(screen, "D", false));
        QCOMPARE(box("txta")->palette().color(QPalette::Text), QColor(0, 0, 192));
    }

    void drawing() {
        open(then(parallelogram, Parallelogramma, 13));
        mainButton()->click();
        // Half twips are held as whole twips, a half going to the even number.
        // AB, BC, CD, DA, then the dashed height.
        const FigureDrawing &d = shownDrawing(screen);
        QCOMPARE(d.segments.size(), 5);
        auto line = [&](int i) { return QLine(d.segments[i].from, d.segments[i].to); };
        // Coordinates are whole twips. The vertical dashed line drops from A straight to the line
        // through CD.
        QCOMPARE(line(0), QLine(867, 1734, 3902, 1734));
        QCOMPARE(line(1), QLine(3902, 1734, 3468, 3468));
        QCOMPARE(line(2), QLine(3468, 3468, 434, 3468));
        QCOMPARE(line(3), QLine(434, 3468, 867, 1734));
        QCOMPARE(line(4), QLine(867, 1734, 867, 3468));
        QCOMPARE(d.segments[0].ink, FigureDrawing::Ink::Figure);
        QCOMPARE(d.segments[0].widthPx, 3);
        QCOMPARE(d.segments[4].style, Qt::DashLine);
        // A, B, C, D (bold), then the markers "h" and "b" (plain, written here with a ').
        QCOMPARE(d.letters.size(), 6);
        // Letter positions may hold fractions of a twip. Both sides pass through twipsToPx, so
        // they are compared at the precision the screen paints, not in raw twips.
        auto at = [&](int i) {
            const QPointF p = d.letters[i].topLeft;
            return QPoint(design::twipsToPx(p.x()) * 15, design::twipsToPx(p.y()) * 15);
        };
        auto held = [](double x, double y) {
            return QPoint(design::twipsToPx(x) * 15, design::twipsToPx(y) * 15);
        };
        QCOMPARE(at(0), held(442, 1429));
        QCOMPARE(at(1), held(3951.5, 1429));
        QCOMPARE(at(4), held(917, 2601));
        QCOMPARE(at(5), held(1950.75, 3518));
        QStringList texts;
        for (const FigureDrawing::Letter &l : d.letters)
            texts.append(l.text + (l.bold ? "" : "'"));
        // Each plain marker gets a ' appended here, so boldness becomes part of the compared text.
        QCOMPARE(texts, QStringList({"A", "B", "C", "D", "h'", "b'"}));
    }

    // Every pattern through the window: the given boxes show their values, the blank ones
    // are empty, and typing the expected values into the blanks is judged right.
    void everyPattern() {
        // A fixed seed makes the sequence of figures, and so the order of patterns, the same on
        // every run.
        SeededRandom seeded(77);
        setProgramRandom(&seeded);
        screen = static_cast<FrmQuadrilateri *>(screens::open("frmquadrilateri"));
        mainButton()->click();
        for (int caso = 1; caso <= casoCount; ++caso) {
            // Revealing and dealing repeat until the seeded sequence yields this pattern, so the
            // loop ends only once it does.
            while (screen->caso() != caso) {
                child<QPushButton>(screen, "cmd")->click();
                mainButton()->click();
            }
            const Figure &f = screen->figure();
            const Plan p = plan(f, caso);
            const QString row = QString("caso %1").arg(caso);
            for (int b = 0; b < boxCount; ++b) {
                QLineEdit *e = box(boxName(Box(b)));
                const bool shown = p.shown.contains(Box(b));
                QVERIFY2(e->isHidden() == !shown, qPrintable(row));
                QVERIFY2(label(QString("lblum(%1)").arg(b + 1))->text().isEmpty() == !shown,
                         qPrintable(row));
                // Given boxes must show the model's expected value exactly as displayText formats
                // it.
                if (p.given.contains(Box(b)))
                    QCOMPARE(e->text(), displayText(expected(f, Box(b))));
                else
                    QVERIFY2(e->text().isEmpty(), qPrintable(row));
                // Only visible blank boxes are filled, so the check judges exactly the answers the
                // pupil would be asked for.
                if (shown && !p.given.contains(Box(b)))
                    e->setText(displayText(expected(f, Box(b))));
            }
            QCOMPARE(screen->focusWidget(), box(boxName(p.focus)));
            mainButton()->click();
            QVERIFY2(label("lblmess")->text() == "Esatto!", qPrintable(row));
        }
    }

    void screenShowsWhatBuildReturned() {
        // The screen's main button and the model's build(), from the same seed.
        exercisevalue::screenShowsBuild(QStringLiteral("frmquadrilateri"), [](Random &r, int w) {
            // The helper builds a figure from the same seed and width and compares it with what
            // the screen shows.
            return quadrilateral::build(r, w);
        });
    }
};

// Creates the application object, then runs every private slot in order.
QTEST_MAIN(TestQuadrilateralsScreen)
#include "test_quadrilaterals_screen.moc"
