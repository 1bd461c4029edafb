// The exercise cycle, driven through the real circle screen with scripted draws.
#include "figures/circle/frmcerchio.h"
#include "guitest.h"
#include "ui/design.h"
#include "ui/designscale.h"
#include "ui/surface.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

using guitest::child;

namespace {

// Radius 23 (0.38), pattern 3: only the circumference given (0.4), unit "cm" (0.2).
const QList<float> radius23Pattern3{0.38f, 0.4f, 0.2f};

QColor textColor(QLineEdit *box) {
    return box->palette().color(QPalette::Text);
}

} // namespace

class TestCycle : public QObject {
    Q_OBJECT
    ExerciseScreen *screen = nullptr;

    QLineEdit *box(const char *name) { return child<QLineEdit>(screen, QString::fromLatin1(name)); }
    QPushButton *mainButton() { return child<QPushButton>(screen, "cmdcontrolla"); }
    QString message() { return child<QLabel>(screen, "lblmess")->text(); }
    void start(const QList<float> &draws) {
        screen = guitest::openScripted<ExerciseScreen>("frmcerchio", draws);
    }

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() {
        guitest::closeAll();
        screen = nullptr;
    }

    void designState() {
        start(radius23Pattern3);
        QCOMPARE(mainButton()->text(), QString("&Inizia!"));
        for (const char *n : {"txtr", "txtd", "txta", "txtc"}) {
            QVERIFY(!box(n)->isEnabled());
            QVERIFY(box(n)->text().isEmpty());
        }
        QVERIFY(message().isEmpty());
        QVERIFY(!child<QTimer>(screen, "time")->isActive());
    }

    void startBuildsAnExercise() {
        start(radius23Pattern3);
        QTest::keyClick(screen, Qt::Key_Return);
        QCOMPARE(mainButton()->text(), QString("&Controlla"));
        QCOMPARE(box("txtc")->text(), QString("144,44"));
        QVERIFY(box("txtr")->text().isEmpty());
        QVERIFY(box("txtd")->isEnabled());
        QCOMPARE(screen->focusWidget(), box("txtr"));
        QCOMPARE(child<QLabel>(screen, "lblum(3)")->text(), QString("cmq"));
        QCOMPARE(child<QLabel>(screen, "lblum(1)")->text(), QString("cm"));
    }

    void wrongCheckEmptiesWrongBoxes() {
        start(radius23Pattern3);
        mainButton()->click();
        box("txtr")->setText("23");   // right
        box("txtd")->setText("45");   // wrong
        box("txta")->setText("1661"); // wrong
        mainButton()->click();
        QCOMPARE(box("txtr")->text(), QString("23"));
        QCOMPARE(box("txtc")->text(), QString("144,44"));
        QVERIFY(box("txtd")->text().isEmpty());
        QVERIFY(box("txta")->text().isEmpty());
        // The focus ends on the last wrong box of the check order c, a, d, r.
        QCOMPARE(screen->focusWidget(), box("txtd"));
        QCOMPARE(message(), QString("Attenzione..."));
        QCOMPARE(mainButton()->text(), QString("&Controlla"));
        QCOMPARE(strutture::errate, qint16(1));
        QCOMPARE(strutture::esatte, qint16(0));
    }

    void threeWrongThenRight() {
        start(radius23Pattern3);
        mainButton()->click();
        for (int i = 0; i < 3; ++i)
            mainButton()->click();
        box("txtr")->setText("23");
        box("txtd")->setText(" 46 ");
        // Typed, then Enter from inside the box: the box passes it on to the default button.
        QTest::keyClicks(box("txta"), "1661.06");
        QTest::keyClick(box("txta"), Qt::Key_Return);
        QCOMPARE(strutture::errate, qint16(3));
        QCOMPARE(strutture::esatte, qint16(1));
        QCOMPARE(message(), QString("Esatto!"));
        QCOMPARE(mainButton()->text(), QString("&Prossimo"));
        // Enter again builds the next exercise and scores nothing.
        QTest::keyClick(screen, Qt::Key_Return);
        QCOMPARE(mainButton()->text(), QString("&Controlla"));
        QCOMPARE(strutture::errate, qint16(3));
        QCOMPARE(strutture::esatte, qint16(1));
    }

    void revealAfterWrongCheck() {
        start(radius23Pattern3);
        mainButton()->click();
        box("txtr")->setText("23");
        mainButton()->click();
        child<QPushButton>(screen, "cmd")->click();
        QCOMPARE(box("txtr")->text(), QString("23"));
        QCOMPARE(textColor(box("txtr")), QColor(0, 0, 192));
        QCOMPARE(box("txtd")->text(), QString("46"));
        QCOMPARE(box("txta")->text(), QString("1661,06"));
        QCOMPARE(textColor(box("txtd")), QColor(255, 0, 0));
        QCOMPARE(textColor(box("txtc")), QColor(0, 0, 192));
        QCOMPARE(mainButton()->text(), QString("&Prossimo"));
        QCOMPARE(screen->focusWidget(), mainButton());
        QCOMPARE(strutture::errate, qint16(1));
        QCOMPARE(strutture::esatte, qint16(0));
        // The next exercise puts the colours back.
        mainButton()->click();
        QCOMPARE(textColor(box("txtd")), QColor(0, 0, 192));
    }

    void revealOnRightBoxesTurnsNothingRed() {
        start(radius23Pattern3);
        mainButton()->click();
        box("txtr")->setText("23");
        box("txtd")->setText("46");
        box("txta")->setText("1661,06");
        child<QPushButton>(screen, "cmd")->click();
        for (const char *n : {"txtr", "txtd", "txta", "txtc"})
            QCOMPARE(textColor(box(n)), QColor(0, 0, 192));
        QCOMPARE(mainButton()->text(), QString("&Prossimo"));
        QCOMPARE(strutture::esatte + strutture::errate, 0);
    }

    void revealBeforeFirstExercise() {
        start(radius23Pattern3);
        child<QPushButton>(screen, "cmd")->click();
        QCOMPARE(mainButton()->text(), QString("&Prossimo"));
        QVERIFY(box("txtr")->text().isEmpty());
        // The next click starts the exercise as "&Inizia!" does: boxes on, focus in a blank box.
        mainButton()->click();
        QCOMPARE(mainButton()->text(), QString("&Controlla"));
        QVERIFY(box("txtr")->isEnabled());
        QCOMPARE(screen->focusWidget(), box("txtr"));
        QCOMPARE(box("txtc")->text(), QString("144,44"));
        QVERIFY(!child<Surface>(screen, "pct")->drawing().ellipses.isEmpty()); // the picture too
    }

    void messageTimer() {
        start(radius23Pattern3);
        auto *timer = child<QTimer>(screen, "time");
        QCOMPARE(timer->interval(), 3000);
        mainButton()->click();
        mainButton()->click();
        QVERIFY(timer->isActive());
        QTest::qWait(600);
        QElapsedTimer sinceCheck;
        sinceCheck.start();
        mainButton()->click();
        // Every check restarts the period, so each message gets its full three seconds: what
        // is left of it now plus what has passed since the check is the whole period (a busy
        // machine only makes the second term larger).
        QVERIFY(timer->remainingTime() + sinceCheck.elapsed() >= 3000);
        QCOMPARE(message(), QString("Attenzione..."));
        QSignalSpy ticks(timer, &QTimer::timeout);
        QVERIFY(ticks.wait(60000)); // late is load; never is a fault
        QVERIFY(message().isEmpty());
        QVERIFY(timer->isActive()); // it keeps ticking until the screen closes
    }

    void messageLastsThreeSeconds() {
        // From the check to the emptied label, over a few dozen checks in a running event
        // loop: never short, and then gone. How late it goes is the machine's load, not the
        // program's: the program asks for a precise 3000 ms (a coarse timer may fire 5 %
        // early or late), and bench/run.sh measures the lateness on a quiet machine.
        start(radius23Pattern3);
        mainButton()->click();
        auto *timer = child<QTimer>(screen, "time");
        QCOMPARE(timer->interval(), 3000);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QElapsedTimer clock;
        QEventLoop loop;
        QTimer guard; // a tick that never comes ends the wait
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        QList<qint64> shown;
        // Connected after the screen's own handler, so the label is already empty here.
        connect(timer, &QTimer::timeout, &loop, [&] {
            if (message().isEmpty()) shown.append(clock.elapsed());
            loop.quit();
        });
        for (int i = 0; i < 24; ++i) {
            clock.start();
            mainButton()->click(); // the blank boxes make it wrong
            QCOMPARE(message(), QString("Attenzione..."));
            guard.start(60000);
            loop.exec();
            guard.stop();
            QCOMPARE(shown.size(), i + 1);
        }
        std::sort(shown.begin(), shown.end());
        qInfo() << "on show (ms): min" << shown.first() << "median" << shown.at(shown.size() / 2)
                << "max" << shown.last();
        QVERIFY2(shown.first() >= 3000, qPrintable(QString::number(shown.first())));
    }

    void counterStopsAtTop() {
        start(radius23Pattern3);
        strutture::errate = 32766;
        mainButton()->click();
        mainButton()->click();
        mainButton()->click();
        QCOMPARE(strutture::errate, qint16(32767));
        strutture::esatte = 32767;
        box("txtr")->setText("23");
        box("txtd")->setText("46");
        box("txta")->setText("1661,06");
        mainButton()->click();
        QCOMPARE(strutture::esatte, qint16(32767));
    }

    void typedNonsenseIsJustWrong() {
        start(radius23Pattern3);
        mainButton()->click();
        const QString inputs[] = {"1e999",
                                  QString(400, u'9'),
                                  "&H" + QString(30, u'F'),
                                  QString(100000, u'x'),
                                  "\x01\x02",
                                  "∞",
                                  "-"};
        for (const QString &s : inputs) {
            box("txtr")->setText(s);
            mainButton()->click();
            QCOMPARE(message(), QString("Attenzione..."));
        }
        QCOMPARE(strutture::errate, qint16(std::size(inputs)));
    }

    void reopeningShowsDesignState() {
        start(radius23Pattern3);
        mainButton()->click();
        box("txtr")->setText("5");
        mainButton()->click();
        child<QPushButton>(screen, "cmdesci")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screens::find("frmscelta"));
        QVERIFY(!screens::find("frmcerchio"));
        screen = static_cast<ExerciseScreen *>(screens::open("frmcerchio"));
        QCOMPARE(mainButton()->text(), QString("&Inizia!"));
        QVERIFY(!box("txtr")->isEnabled());
        QVERIFY(box("txtc")->text().isEmpty());
        QVERIFY(message().isEmpty());
        QVERIFY(child<QLabel>(screen, "lblum(1)")->text().isEmpty());
        QVERIFY(!child<QTimer>(screen, "time")->isActive());
    }

    void newFigureShowsNoWidget() {
        // The letters are painted with the lines: a new figure shows and hides no widget,
        // which would ask the display where the pointer is (a round trip on X11).
        start(radius23Pattern3);
        mainButton()->click();
        auto *pct = child<Surface>(screen, "pct");
        QCOMPARE(pct->drawing().letters.size(), 2);
        QVERIFY(pct->findChildren<QWidget *>().isEmpty());
    }

    void surfacePaintsItsDrawingAtEveryScale() {
        // The figure blue, its letters in the text colour, all placed in design pixels: at
        // twice the scale everything lands twice as far from the corner.
        QWidget window;
        window.setPalette(design::palette());
        auto *surface = new Surface(&window, "pct", Qt::white);
        design::setGeometry(surface, QRect(0, 0, 200, 200));
        FigureDrawing d;
        d.segments.append(
            {QPoint(150, 750), QPoint(1500, 750), FigureDrawing::Ink::Figure, 3, Qt::SolidLine});
        d.letters.append({QString("M"), QPointF(1500, 1500), true});
        surface->setDrawing(d);
        QCOMPARE(surface->drawing(), d);
        const auto designScale = qScopeGuard([] { design::setScale(1, {}); });
        for (const qreal scale : {1.0, 2.0}) {
            design::setScale(scale, {&window});
            const QImage image = surface->grab().toImage();
            QCOMPARE(image.size(), QSize(200, 200) * scale);
            QCOMPARE(image.pixelColor(QPoint(50, 50) * scale), QColor(0, 0, 255));
            // Some pixel of the letter's box, 25 x 17 design pixels at (100, 100), is dark.
            const QRect box = design::scaled(QRect(100, 100, 25, 17));
            int dark = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128;
            QVERIFY(dark > 0);
            // Nothing of the letter outside its box, and nothing left of the line there.
            QCOMPARE(image.pixelColor(box.topLeft() - QPoint(2, 2)), QColor(Qt::white));
        }
        surface->clear();
        QCOMPARE(surface->drawing(), FigureDrawing());
    }
};

QTEST_MAIN(TestCycle)
#include "test_cycle.moc"
