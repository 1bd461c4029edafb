// The circle's values, patterns and drawing.
#include "exercisevalue.h"
#include "figures/circle/circle_drawing.h"
#include "figures/circle/circle_exercise.h"
#include "figures/circle/circle_model.h"
#include "figures/circle/circle_patterns.h"
#include "figures/circle/frmcerchio.h"
#include "guitest.h"
#include "ui/design.h"
#include "ui/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using guitest::child;

// Tests circle::fromRadius, circle::draw and drawPattern, circle::drawing, and the circle screen
// built on them, with pi taken as 3.14 throughout.
class TestCircle : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test; cleanup closes every screen after each test, so each test opens a
    // fresh one.
    void initTestCase() { guitest::setUp(); }
    void cleanup() { guitest::closeAll(); }

    // Expected texts per radius with pi = 3.14: radius 23 gives diameter 46, area 3.14 × 529 =
    // 1661.06 and circumference 2 × 3.14 × 23 = 144.44.
    void values_data() {
        QTest::addColumn<int>("radius");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("circumference");
        QTest::newRow("10") << 10 << "20"
                            << "314"
                            << "62.8";
        QTest::newRow("23") << 23 << "46"
                            << "1661.06"
                            << "144.44";
        QTest::newRow("44") << 44 << "88"
                            << "6079.04"
                            << "276.32";
    }
    void values() {
        QFETCH(int, radius);
        const circle::Values v = circle::fromRadius(radius);
        QFETCH(QString, diameter);
        QFETCH(QString, area);
        QFETCH(QString, circumference);
        QCOMPARE(comparisonText(v.risd, Precision::Single), diameter);
        QCOMPARE(comparisonText(v.risa, Precision::Double), area);
        QCOMPARE(comparisonText(v.risc, Precision::Double), circumference);
    }

    void drawsCoverTheRange() {
        // Every radius 10..44 and every pattern 1..6 come, nothing outside.
        SeededRandom r(11);
        QSet<int> radii, patterns;
        // Each round draws the values and then a pattern from the same generator, so the sequence
        // depends on that order as well as on seed 11.
        for (int i = 0; i < 20000; ++i) {
            const circle::Values v = circle::draw(r);
            // The radius must be a whole number inside 10..44.
            QVERIFY(v.risr >= 10 && v.risr <= 44 && v.risr == std::floor(v.risr));
            radii.insert(int(v.risr));
            patterns.insert(circle::drawPattern(r));
        }
        // 35 is every whole radius from 10 to 44 inclusive, so all of them came up.
        QCOMPARE(radii.size(), 35);
        QCOMPARE(patterns, QSet<int>({1, 2, 3, 4, 5, 6}));
    }

    void patterns_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("focus");
        // In every row, the focus is on the first blank box in the order r, d, a, c.
        QTest::newRow("1") << 1 << QStringList{"txtr"} << "txtd";
        QTest::newRow("2") << 2 << QStringList{"txtd"} << "txtr";
        QTest::newRow("3") << 3 << QStringList{"txtc"} << "txtr";
        QTest::newRow("4") << 4 << QStringList{"txta", "txtc"} << "txtr";
        QTest::newRow("5") << 5 << QStringList{"txtd", "txta"} << "txtr";
        QTest::newRow("6") << 6 << QStringList{"txtr", "txta"} << "txtd";
    }
    void patterns() {
        QFETCH(int, p);
        QFETCH(QStringList, given);
        QFETCH(QString, focus);
        // Through the screen: radius 44, the pattern, unit "Km" (0.9 with k = 7).
        ScriptedRandom r({0.99f, (p - 0.5f) / 6.0f, 0.9f});
        setProgramRandom(&r);
        auto *screen = static_cast<ExerciseScreen *>(screens::open("frmcerchio"));
        child<QPushButton>(screen, "cmdcontrolla")->click();
        const QStringList all{"txtr", "txtd", "txta", "txtc"};
        for (const QString &name : all)
            QCOMPARE(child<QLineEdit>(screen, name)->text().isEmpty(), !given.contains(name));
        QCOMPARE(screen->focusWidget()->objectName(), focus);
        QCOMPARE(child<QLabel>(screen, "lblum(3)")->text(), QString("Kmq"));
        QCOMPARE(child<QLabel>(screen, "lblum(4)")->text(), QString("Km"));
        // The blanks, worked out from what is shown with pi = 3.14, are judged right.
        const double shown[] = {readAnswer(child<QLineEdit>(screen, "txtr")->text()),
                                readAnswer(child<QLineEdit>(screen, "txtd")->text()),
                                readAnswer(child<QLineEdit>(screen, "txta")->text()),
                                readAnswer(child<QLineEdit>(screen, "txtc")->text())};
        // The radius comes from the first given box in the order d, c, a. For example, pattern 4
        // (a and c) uses 276.32 / 3.14 / 2 = 44 rather than a square root.
        double radius = shown[0];
        if (given.contains("txtd"))
            radius = shown[1] / 2;
        else if (given.contains("txtc"))
            radius = shown[3] / 3.14 / 2;
        else if (!given.contains("txtr"))
            radius = std::sqrt(shown[2] / 3.14);
        // Snapping to nine decimals drops the residue that the division or square root leaves
        // before the other values are built from it.
        radius = std::round(radius * 1e9) / 1e9;
        // The Italian locale writes a decimal comma as the screen does ("144,44"). Without the
        // group separator, 6079.04 stays "6079,04" instead of "6.079,04".
        QLocale it(QLocale::Italian, QLocale::Italy);
        it.setNumberOptions(QLocale::OmitGroupSeparator);
        auto fill = [&](const QString &name, double v) {
            // Given boxes keep the text the screen put there.
            if (!given.contains(name))
                child<QLineEdit>(screen, name)->setText(it.toString(v, 'f', 2));
        };
        fill("txtr", radius);
        fill("txtd", 2 * radius);
        fill("txta", 3.14 * radius * radius);
        fill("txtc", 3.14 * 2 * radius);
        child<QPushButton>(screen, "cmdcontrolla")->click();
        QCOMPARE(child<QLabel>(screen, "lblmess")->text(), QString("Esatto!"));
    }

    void drawing() {
        // The expected values are consistent with a step of 434: the circle's box starts one step
        // in and is 8 steps wide (3472), and the diameter line crosses at 434 + 4 × 434 = 2170.
        const circle::Drawing pic = circle::drawing(4335, 375, 255);
        QCOMPARE(pic.passo, 434);
        QCOMPARE(pic.cerchio, QRect(434, 434, 3472, 3472));
        QCOMPARE(pic.lind, QLine(434, 2170, 3906, 2170));
        QCOMPARE(pic.lbld, QPointF(2784, 1865));
        QCOMPARE(pic.lblr, QPointF(2446, 2821));

        // The surface holds the radius' end in whole twips, as drawn on the screen.
        auto *screen = static_cast<ExerciseScreen *>(screens::open("frmcerchio"));
        auto *surface = child<Surface>(screen, "pct");
        // Before the first exercise, nothing is drawn.
        QVERIFY(surface->drawing().ellipses.isEmpty());
        child<QPushButton>(screen, "cmdcontrolla")->click();
        const FigureDrawing &shown = surface->drawing();
        // The solid diameter comes first and the dotted radius second. The radius starts at the
        // circle's centre (2170, 2170).
        QCOMPARE(shown.segments.size(), 2);
        const FigureDrawing::Segment &linr = shown.segments[1];
        QCOMPARE(linr.style, Qt::DotLine);
        QCOMPARE(linr.from, QPoint(2170, 2170));
        QCOMPARE(linr.to, QPoint(3398, 3397));
        QCOMPARE(shown.segments[0].to, QPoint(3906, 2170));
        QCOMPARE(shown.ellipses.size(), 1);
        QCOMPARE(shown.ellipses[0].box, QRect(434, 434, 3472, 3472));
        // This matches the width passed to circle::drawing above, so the screen's drawing uses the
        // same step.
        QCOMPARE(surface->innerWidthTwips(), 4335);
        QCOMPARE(shown.letters[0].text, QString("d"));
        // Both sides go through design::twipsToPx, so letter positions that land on the same pixel
        // count as equal.
        QCOMPARE(QPoint(design::twipsToPx(shown.letters[0].topLeft.x()) * 15,
                        design::twipsToPx(shown.letters[0].topLeft.y()) * 15),
                 QPoint(design::twipsToPx(2784) * 15, design::twipsToPx(1865) * 15));
        QCOMPARE(child<QLabel>(screen, "lbltipo")->text(), QString("Circonferenza"));
    }

    void screenShowsWhatBuildReturned() {
        // The screen's main button and the model's build(), from the same seed.
        exercisevalue::screenShowsBuild(QStringLiteral("frmcerchio"), circle::build);
    }
};

QTEST_MAIN(TestCircle)
#include "test_circle.moc"
