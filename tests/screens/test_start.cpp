// The start screen's cascade of polygons and its discs; the program's pictures.
#include "guitest.h"
#include "ui/picturearea.h"

#include "shell/frminizio.h"
#include "shell/startdrawing.h"
#include "ui/pictures.h"
#include "ui/surface.h"

#include <QDir>
#include <QLabel>
#include <QSvgRenderer>

using guitest::child;

namespace {

// The middle of the first triangle's base, in pixels of the surface's inner area:
// points 1 and 2 lie at y = R + R/2 = 1470.75 twips, around x = R = 980.5 twips.
const QPoint triangleBase(65, 98);

// The image is dpr times the widget's size in device pixels, and setting its device pixel ratio
// lets render work in logical coordinates; the white fill means any area the widget leaves
// unpainted reads as white.
QImage rendered(QWidget *w, qreal dpr) {
    QImage image(w->size() * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    w->render(&image);
    return image;
}

} // namespace

class TestStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() { guitest::closeAll(); }

    // Ten rows, k from 0 to 9, with sides = k + 3; each centre moves 927.5 twips right and about
    // 353.3 down from the previous one, and the colour gains 50 red, held at 255 from the nonagon
    // on, and 20 green, while it loses 28 blue per step.
    void polygonTable_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("sides");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("triangle") << 0 << 3 << QPointF(980.5, 980.5) << QColor(0, 0, 255);
        QTest::newRow("square") << 1 << 4 << QPointF(1908, 1333.8) << QColor(50, 20, 227);
        QTest::newRow("pentagon") << 2 << 5 << QPointF(2835.5, 1687.2) << QColor(100, 40, 199);
        QTest::newRow("hexagon") << 3 << 6 << QPointF(3763, 2040.5) << QColor(150, 60, 171);
        QTest::newRow("heptagon") << 4 << 7 << QPointF(4690.5, 2393.8) << QColor(200, 80, 143);
        QTest::newRow("octagon") << 5 << 8 << QPointF(5618, 2747.2) << QColor(250, 100, 115);
        QTest::newRow("nonagon, red held at 255")
            << 6 << 9 << QPointF(6545.5, 3100.5) << QColor(255, 120, 87);
        QTest::newRow("decagon") << 7 << 10 << QPointF(7473, 3453.8) << QColor(255, 140, 59);
        QTest::newRow("hendecagon") << 8 << 11 << QPointF(8400.5, 3807.2) << QColor(255, 160, 31);
        QTest::newRow("dodecagon") << 9 << 12 << QPointF(9328, 4160.5) << QColor(255, 180, 3);
    }

    void polygonTable() {
        QFETCH(int, k);
        QFETCH(int, sides);
        QFETCH(QPointF, centre);
        QFETCH(QColor, colour);
        // 3975 is the surface's outer height in twips (see drawingAgainChangesNothing); the radius
        // 980.5 equals 3.7 × 265, where 265 = 3975 / 15.
        const QList<startdrawing::Polygon> all = startdrawing::polygons(3975);
        QCOMPARE(all.size(), 10);
        const startdrawing::Polygon &p = all[k];
        QCOMPARE(p.sides, sides);
        QCOMPARE(p.points.size(), sides);
        // The expected centres have one decimal, hence the 0.05 tolerance.
        QVERIFY(qAbs(p.centre.x() - centre.x()) < 0.05);
        QVERIFY(qAbs(p.centre.y() - centre.y()) < 0.05);
        QCOMPARE(QColor(p.colour.red, p.colour.green, p.colour.blue), colour);
        // A regular polygon on its circle of radius 3.7 h, the last point at the top,
        // the points running clockwise (x grows from the top point on).
        for (const QPointF &pt : p.points)
            QVERIFY(qAbs(QLineF(pt, p.centre).length() - 980.5) < 0.01);
        QVERIFY(qAbs(p.points.last().x() - p.centre.x()) < 0.01);
        QVERIFY(qAbs(p.points.last().y() - (p.centre.y() - 980.5)) < 0.01);
        // The last point lies straight above the centre, and the first point has a larger x, which
        // makes the order clockwise on a y-down surface.
        QVERIFY(p.points.first().x() > p.points.last().x());
    }

    void firstTriangleTouchesTheTopAndHeightSetsTheScale() {
        const startdrawing::Polygon triangle = startdrawing::polygons(3975).first();
        // For a triangle points[2] is the last point, the top one, and it must lie at y = 0, the
        // surface's top edge; no point may lie above it.
        QVERIFY(qAbs(triangle.points[2].y()) < 0.01);
        for (const QPointF &pt : triangle.points)
            QVERIFY(pt.y() > -0.01);

        // Twice the height: everything twice as large, the colours the same.
        const auto tall = startdrawing::polygons(2 * 3975);
        const auto design = startdrawing::polygons(3975);
        for (int k = 0; k < 10; ++k) {
            QVERIFY(qAbs(tall[k].centre.x() - 2 * design[k].centre.x()) < 0.05);
            QVERIFY(qAbs(tall[k].centre.y() - 2 * design[k].centre.y()) < 0.05);
            QCOMPARE(tall[k].colour, design[k].colour);
        }
    }

    void drawingAgainChangesNothing() {
        auto *start = qobject_cast<FrmInizio *>(screens::open("frminizio"));
        // qobject_cast yields null if the screen is not a FrmInizio; this check stops the test
        // before pct() is called on a null pointer.
        QVERIFY(start);
        Surface *pct = start->pct();
        QCOMPARE(pct->outerHeightTwips(), 3975);
        const QImage once = pct->backing();
        // The pixel on the first triangle's base must carry that triangle's colour from the table.
        QCOMPARE(once.pixelColor(triangleBase), QColor(0, 0, 255));
        start->disegno();
        start->activate();
        // Drawing again and activating the screen must reproduce the backing image pixel for
        // pixel.
        QCOMPARE(pct->backing(), once);
    }

    void repeatedLineComesToTheTop() {
        // A line drawn again lies over the lines drawn since, as opaque paint would.
        Surface surface(nullptr, "pct", Qt::white);
        surface.resize(40, 40);
        const QPointF across1(0, 307), across2(600, 307), down1(300, 0), down2(300, 600);
        surface.drawLine(across1, across2, Qt::red);
        surface.drawLine(down1, down2, Qt::blue);
        QCOMPARE(surface.backing().pixelColor(20, 20), QColor(Qt::blue));
        // Redrawing the red line puts it back on top at the crossing.
        surface.drawLine(across1, across2, Qt::red);
        QCOMPARE(surface.backing().pixelColor(20, 20), QColor(Qt::red));
        const QImage twice = surface.backing();
        // A third identical draw must leave the image unchanged.
        surface.drawLine(across1, across2, Qt::red);
        QCOMPARE(surface.backing(), twice);
        surface.clear();
        // After clear the backing is transparent (alpha 0), not the white passed to the
        // constructor.
        QCOMPARE(surface.backing().pixelColor(20, 20).alpha(), 0);
    }

    void picturesSurviveHideAndShowAtBothRatios() {
        auto *start = qobject_cast<FrmInizio *>(screens::open("frminizio"));
        Surface *pct = start->pct();
        QCOMPARE(pct->findChildren<SurfaceShape *>().size(), 12);
        // The line is drawn before the hide and show, so the check below shows that drawn lines
        // also survive them.
        pct->drawLine(QPointF(0, 3487), QPointF(2600, 3487), Qt::black); // under Shape1..
        start->hide();
        QCoreApplication::processEvents();
        start->show();
        start->activateWindow();
        QCoreApplication::processEvents();

        // inner is the origin of pct's content area in the start screen's coordinates; the points
        // below are offsets from it.
        const QPoint inner = pct->geometry().topLeft() + pct->contentsRect().topLeft();
        struct Disc {
            const char *name;
            QColor fill;
        };
        const Disc discs[] = {{"Shape1", QColor(128, 255, 255)},
                              {"Shape7(2)", QColor(255, 0, 0)},
                              {"Shape8(1)", QColor(0, 255, 0)},
                              {"Shape5", QColor(128, 128, 255)}};
        for (const qreal dpr : {1.0, 2.0}) {
            const QImage image = rendered(start, dpr);
            // Logical points are multiplied by dpr to reach the device pixel in the rendered
            // image.
            QCOMPARE(image.pixelColor((inner + triangleBase) * dpr), QColor(0, 0, 255));
            // The line ends 1 px below its middle; at 2x it is drawn afresh, not enlarged
            // from 1x, so the next device row is clean background.
            if (dpr == 2.0)
                QCOMPARE(image.pixelColor((inner + triangleBase) * dpr + QPoint(0, 3)),
                         QColor(255, 224, 192));
            for (const Disc &d : discs) {
                const SurfaceShape *shape = child<SurfaceShape>(pct, d.name);
                QVERIFY(shape->isVisible());
                // The shape's geometry is treated as twips and converted to pixels before the
                // inner offset is added.
                const QPoint centre = inner + twipsToPx(shape->geometry().center());
                // The disc lies over the drawn line through Shape1's middle.
                QCOMPARE(image.pixelColor(centre * dpr), d.fill);
            }
        }
    }

    void everyPictureLoads() {
        // The pictures are read from the Qt resource directory :/pictures, which must at least
        // hold gatti.svg.
        const QStringList files = QDir(":/pictures").entryList({"*.svg"});
        QVERIFY(files.contains("gatti.svg"));
        for (const QString &file : files) {
            QSvgRenderer renderer(":/pictures/" + file);
            QVERIFY2(renderer.isValid(), qPrintable(file));
            // Each file must parse and declare a non-empty view box.
            QVERIFY2(!renderer.viewBoxF().isEmpty(), qPrintable(file));
        }
    }

    void menuCartoonAndTexts() {
        Screen *menu = screens::open("frmscelta");
        auto *cartoon = child<PictureArea>(menu, "Picture1");
        QCOMPARE(cartoon->picture(), QString("gatti"));
        QCOMPARE(cartoon->geometry(), QRect(128, 168, 321, 209));
        Screen *start = screens::open("frminizio");
        QVERIFY(!child<QLabel>(start, "Image1")->text().isEmpty());
        Screen *info = screens::open("frminfo");
        QVERIFY(!child<QLabel>(info, "Label6")->text().isEmpty());
        QVERIFY(!child<QLabel>(info, "Label7")->text().contains('@'));
    }

private:
    // Integer division by 15 truncates toward zero: 3487 twips give 232 px.
    static QPoint twipsToPx(QPoint twips) { return QPoint(twips.x() / 15, twips.y() / 15); }
};

// QTEST_MAIN builds main for TestStart; the moc include serves the Q_OBJECT class declared in this
// file.
QTEST_MAIN(TestStart)
#include "test_start.moc"
