// The one window: its screens as pages, the design at any scale, its own colours, the focus.
#include "contrast.h"
#include "guitest.h"
#include "ui/designscale.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>

using guitest::child;
using guitest::settle;

namespace {

// A desktop's palette as a dark or a high-contrast theme hands it to every program.
QPalette desktopPalette(QColor window, QColor text, QColor base, QColor button) {
    // The two-colour constructor takes the button colour and the window colour and derives the
    // remaining shades from the button colour. The loop then gives every role that carries text
    // the one text colour, so each theme is a single foreground over its backgrounds.
    QPalette p(button, window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::ToolTipText, QPalette::BrightText})
        p.setColor(role, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, base);
    p.setColor(QPalette::ToolTipBase, base);
    // The selection colour is the same yellow with black text in both themes, so only the
    // backgrounds and the foreground tell the two palettes apart.
    p.setColor(QPalette::Highlight, QColor(255, 255, 0));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The screen as a fresh visit shows it, with a given exercise on the exercise screens.
QImage render(const QString &name) {
    Screen *s = guitest::openScripted(name, {});
    // A screen that has a button named cmdcontrolla is grabbed after one press of it; a screen
    // without one is grabbed as it opens.
    if (auto *main = s->findChild<QAbstractButton *>(QStringLiteral("cmdcontrolla"))) main->click();
    // The worksheet page offers a new seed at random at every visit.
    if (auto *seed = s->findChild<QLineEdit *>(QStringLiteral("txtseme"))) seed->setText("7");
    // The grab is taken before closeAll, while the screen widget still exists.
    QImage image = s->grab().toImage();
    guitest::closeAll();
    return image;
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { guitest::setUp(); }
    // Runs after every test function and after every data row, so neither a desktop palette nor a
    // scaled window size carries over into the next row.
    void cleanup() {
        guitest::closeAll();
        QApplication::setPalette(design::palette());
        MainWindow::instance()->resize(MainWindow::designSize());
    }

    // One row per registered screen, named after the screen.
    void desktopPaletteChangesNothing_data() {
        QTest::addColumn<QString>("screen");
        for (const QString &name : screens::registeredNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void desktopPaletteChangesNothing() {
        QFETCH(QString, screen);
        render(screen); // the window's first activation settles the focus
        // The reference image is drawn under the application palette in force here, which after
        // any earlier row is design::palette() as cleanup restores it.
        const QImage light = render(screen);
        const QPalette dark = desktopPalette(QColor(53, 53, 53), QColor(220, 220, 220),
                                             QColor(35, 35, 35), QColor(60, 60, 60));
        const QPalette contrasted =
            desktopPalette(Qt::black, Qt::white, Qt::black, QColor(0, 0, 128));
        // Each foreign palette is set for the whole application before the screen is drawn again.
        // QImage equality compares every pixel, so any colour that leaks from the desktop into the
        // screen fails the row.
        for (const QPalette &desktop : {dark, contrasted}) {
            QApplication::setPalette(desktop);
            const QImage shown = render(screen);
            QCOMPARE(shown, light);
        }
    }

    void pagesShareOneWindowThatStaysPut() {
        Screen *start = screens::open("frminizio");
        MainWindow *window = MainWindow::instance();
        // The window is moved to a known spot and its geometry recorded, so every later check
        // compares against a place this test chose.
        window->move(40, 30);
        const QRect where = window->geometry();
        // Return on the start screen must lead to a screen that has cmdcerchio, because the loop's
        // first click looks for that button.
        QTest::keyClick(start, Qt::Key_Return);
        settle();
        for (const char *button :
             {"cmdcerchio", "cmdesci", "cmdregole", "cmdesci", "cmdtriangoli"}) {
            // The current screen is looked up again on every pass, because each click puts a
            // different screen in its place.
            Screen *current = screens::openScreens().constFirst();
            child<QAbstractButton>(current, button)->click();
            settle();
            QCOMPARE(screens::openScreens().size(), 1);
            QCOMPARE(screens::openScreens().constFirst()->window(), window);
            QCOMPARE(window->geometry(), where);
        }
        // The close box closes the screen on show and with it the run.
        window->close();
        settle();
        QVERIFY(screens::openScreens().isEmpty());
    }

    void everyScreenAtEveryScale_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<qreal>("scale");
        for (const QString &name : screens::registeredNames())
            for (qreal s : {1.0, 1.5, 2.0})
                QTest::addRow("%s@%g", qPrintable(name), s) << name << s;
    }
    void everyScreenAtEveryScale() {
        QFETCH(QString, screen);
        QFETCH(qreal, scale);
        MainWindow *window = MainWindow::instance();
        window->show();
        // The window is sized to the design size times the scale; design::scale() must then report
        // that same factor.
        window->resize(MainWindow::designSize() * scale);
        Screen *s = guitest::openScripted(screen, {});
        if (auto *main = s->findChild<QAbstractButton *>(QStringLiteral("cmdcontrolla")))
            main->click();
        QCOMPARE(design::scale(), scale);
        // Only page screens must fill the window; other screens skip the size check.
        if (s->isPage()) QCOMPARE(s->size(), MainWindow::designSize() * scale);
        for (QWidget *w : s->findChildren<QWidget *>()) {
            // The controls the design places; the parts inside a table or a chart follow them.
            if (!w->isVisibleTo(s) || !w->property("fvDesignGeometry").isValid()) continue;
            const QRect designed = design::geometry(w);
            // Position and size are scaled and rounded one at a time. For example, a design rect
            // (10, 21, 75, 23) at 1.5 gives (15, 32, 113, 35), because 31.5, 112.5 and 34.5 round
            // up.
            const QRect expected(qRound(designed.x() * scale), qRound(designed.y() * scale),
                                 qRound(designed.width() * scale),
                                 qRound(designed.height() * scale));
            const QRect actual = w->geometry();
            const QString what = w->objectName();
            // Rounding position and size one at a time can move the right or bottom edge by a
            // pixel compared with rounding the edge itself, so each edge may be off by one.
            QVERIFY2(qAbs(actual.left() - expected.left()) <= 1 &&
                         qAbs(actual.top() - expected.top()) <= 1 &&
                         qAbs(actual.right() - expected.right()) <= 1 &&
                         qAbs(actual.bottom() - expected.bottom()) <= 1,
                     qPrintable(what));
            // Nothing that fits the screen at design size stands out of it at any scale.
            QRect inDesign = designed;
            // Adds up the design positions of the parents between the widget and the screen, which
            // gives the widget's design rect in the screen's own coordinates.
            for (QWidget *p = w->parentWidget(); p && p != s; p = p->parentWidget())
                inDesign.translate(design::geometry(p).topLeft());
            const QRect inPage(w->mapTo(s, QPoint(0, 0)), actual.size());
            // The check applies only to widgets that lie inside the screen's design size. For
            // those, the scaled rect must lie inside the page, with a pixel of slack on every
            // side.
            if (QRect(QPoint(), design::geometry(s).size()).contains(inDesign))
                QVERIFY2(s->rect().adjusted(-1, -1, 1, 1).contains(inPage), qPrintable(what));
            // Fonts grow with the scale.
            const QVariant font = w->property("fvDesignFont");
            if (font.isValid())
                QCOMPARE(w->font().pixelSize(),
                         qMax(1, qRound(font.value<QFont>().pixelSize() * scale)));
        }
    }

    void windowFitsTheScreen_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("wanted");
        // Each row gives the free room on the screen, the client size asked for and the client
        // size fit must return. In the first row the room is 512 x 372; minus the frame that
        // leaves 504 x 336. The height limits the client, and 336 x 578 / 425 = 456.96 gives a
        // width of 456.
        QTest::addColumn<QSize>("client");
        // 1024 x 768 at 200 %, a 24 px panel at the top: 512 x 372 of free room.
        QTest::newRow("1024x768 at 200%")
            << QRect(0, 12, 512, 372) << QSize(578, 425) << QSize(456, 336);
        QTest::newRow("800x600 at 150%")
            << QRect(0, 0, 533, 400) << QSize(578, 425) << QSize(495, 364);
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1040) << QSize(578, 425) << QSize(578, 425);
        QTest::newRow("remembered large size")
            << QRect(0, 0, 1920, 1040) << QSize(1400, 1000) << QSize(1400, 1000);
        QTest::newRow("remembered, screen now smaller")
            << QRect(0, 0, 1280, 720) << QSize(1400, 1000) << QSize(930, 684);
    }
    void windowFitsTheScreen() {
        QFETCH(QRect, area);
        QFETCH(QSize, wanted);
        QFETCH(QSize, client);
        // A 4 px border at the sides and bottom and a 32 px title bar, so the room must be 8 px
        // wider and 36 px taller than the client.
        const QMargins frame(4, 32, 4, 4);
        const QRect placed = MainWindow::fit(area, frame, wanted);
        QCOMPARE(placed.size(), client);
        const QRect outer = placed.marginsAdded(frame);
        // Title bar and every button reachable, and the frame centred.
        QVERIFY(area.contains(outer));
        QVERIFY(qAbs(outer.center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(outer.center().y() - area.center().y()) <= 1);
    }

    // The button each screen must focus as soon as it opens.
    void focusIsDrawnFromTheStart_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("focused");
        QTest::newRow("start") << "frminizio"
                               << "cmdvai";
        QTest::newRow("menu") << "frmscelta"
                              << "cmdtriangoli";
        QTest::newRow("circle") << "frmcerchio"
                                << "cmdcontrolla";
        QTest::newRow("rules") << "frmregole"
                               << "cmdtriangoli";
    }
    void focusIsDrawnFromTheStart() {
        QFETCH(QString, screen);
        QFETCH(QString, focused);
        Screen *s = screens::open(screen);
        // Focus only lands in an active window, so the test waits up to a minute for activation
        // before reading the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(s->window(), 60000));
        auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        QVERIFY(button);
        QCOMPARE(button->objectName(), focused);
        QVERIFY(s->isAncestorOf(button));
        // The mark: a white ring and a black ring inside the face, one of them at least
        // 3:1 against the face, whatever its colour.
        const QImage image = button->grab().toImage();
        const QColor face = button->palette().color(QPalette::Button);
        // The middle row keeps the samples clear of rounded corners. Columns 4 and 5 are where the
        // white ring and then the black ring must lie.
        const int y = image.height() / 2;
        const QColor outer = image.pixelColor(4, y), inner = image.pixelColor(5, y);
        QCOMPARE(outer, QColor(Qt::white));
        QCOMPARE(inner, QColor(Qt::black));
        QVERIFY(qMax(contrast::ratio(outer, face), contrast::ratio(inner, face)) >= 3.0);
    }
};

QTEST_MAIN(TestWindow)
#include "test_window.moc"
