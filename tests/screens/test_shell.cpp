// The screen operations, the start screen, the menu with its score board, the info box.
#include "guitest.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

using guitest::child;
using guitest::openNames;
using guitest::settle;

// Qt Test runs each private slot as a test case in declaration order; initTestCase runs once
// before them all, and cleanup runs after every test, so each test starts with no screen open and
// may leave screens behind.
class TestShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() { guitest::closeAll(); }

    void startScreenIsCentredAndAlone() {
        // screens::open returns the shown Screen; the open list must then hold this name and
        // nothing else.
        Screen *start = screens::open("frminizio");
        QCOMPARE(openNames(), QStringList{"frminizio"});
        // The screen is a page filling the program's one window, which opens centred.
        MainWindow *window = MainWindow::instance();
        QCOMPARE(start->window(), window);
        // The page sits at the window's origin with the design size, so it covers the whole client
        // area.
        QCOMPARE(start->geometry(), QRect(QPoint(0, 0), QSize(578, 425)));
        const QRect area = window->screen()->availableGeometry();
        // A 1 px tolerance on each axis absorbs rounding when a size is odd, and the check is
        // retried for up to 60000 ms because the window may reach its final place only after it is
        // shown.
        QTRY_VERIFY_WITH_TIMEOUT(
            qAbs(window->frameGeometry().center().x() - area.center().x()) <= 1 &&
                qAbs(window->frameGeometry().center().y() - area.center().y()) <= 1,
            60000);
        QCOMPARE(window->windowTitle(), QString("Formivia!"));
        QCOMPARE(child<QLabel>(start, "lbltitolo")->text(), QString("Formivia!"));
    }

    void enterOpensTheMenuEscEnds() {
        Screen *start = screens::open("frminizio");
        QTest::keyClick(start, Qt::Key_Return);
        // The key's effect is only checked after guitest::settle, so a change of screen that has
        // not yet happened cannot fail the next comparison.
        settle();
        QCOMPARE(openNames(), QStringList{"frmscelta"});
        Screen *menu = screens::find("frmscelta");
        // Both counters start at zero on a first visit.
        QCOMPARE(child<QLabel>(menu, "lbles")->text(), QString("0"));
        QCOMPARE(child<QLabel>(menu, "lbler")->text(), QString("0"));
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(guitest::ended());
        QVERIFY(screens::openScreens().isEmpty());

        // ended() returns an assignable flag; it is reset here, otherwise the second check would
        // pass only because of the first Esc.
        guitest::ended() = false;
        QTest::keyClick(screens::open("frminizio"), Qt::Key_Escape);
        QVERIFY(guitest::ended());
    }

    void menuShowsCountersAfterRoundTrip() {
        Screen *menu = screens::open("frmscelta");
        child<QPushButton>(menu, "cmdcerchio")->click();
        settle();
        QCOMPARE(openNames(), QStringList{"frmcerchio"});
        // The counters are set directly rather than by playing, so the menu's labels must show
        // exactly 2 and 1 when it comes back.
        strutture::esatte = 2;
        strutture::errate = 1;
        child<QPushButton>(screens::find("frmcerchio"), "cmdesci")->click();
        settle();
        // The menu was closed while the exercise was open (the open list held only frmcerchio), so
        // it is looked up again rather than reusing the old pointer.
        menu = screens::find("frmscelta");
        QVERIFY(menu);
        QCOMPARE(child<QLabel>(menu, "lbles")->text(), QString("2"));
        QCOMPARE(child<QLabel>(menu, "lbler")->text(), QString("1"));
        // Esc on an exercise screen is its back button.
        child<QPushButton>(menu, "cmdcerchio")->click();
        QTest::keyClick(screens::find("frmcerchio"), Qt::Key_Escape);
        settle();
        QCOMPARE(openNames(), QStringList{"frmscelta"});

        // The reset button must clear both labels and both counters; their sum being 0 proves each
        // reached zero.
        child<QPushButton>(screens::find("frmscelta"), "cmdzero")->click();
        QCOMPARE(child<QLabel>(screens::find("frmscelta"), "lbles")->text(), QString("0"));
        QCOMPARE(child<QLabel>(screens::find("frmscelta"), "lbler")->text(), QString("0"));
        QCOMPARE(strutture::esatte + strutture::errate, 0);
    }

    void menuButtons() {
        Screen *menu = screens::open("frmscelta");
        // tips and names are parallel lists of eight: index i pairs button names[i] with its
        // tooltip, which must also be its accessible name.
        const QStringList tips{"Triangoli",
                               "Quadrilateri",
                               "Poligoni regolari",
                               "Cerchio",
                               "Azzera le risposte",
                               "Regole",
                               "Info",
                               "Esci"};
        const QStringList names{"cmdtriangoli", "cmdquadrilateri", "cmdpoligoni", "cmdcerchio",
                                "cmdzero",      "cmdregole",       "cmdinfo",     "cmdesci"};
        for (int i = 0; i < names.size(); ++i) {
            auto *b = child<QPushButton>(menu, names[i]);
            QCOMPARE(b->toolTip(), tips[i]);
            QCOMPARE(b->accessibleName(), tips[i]);
            QCOMPARE(b->size(), QSize(57, 57));
            QVERIFY(!b->icon().isNull());
        }
    }

    // Tab walks the buttons as they are seen: the exercises' column, the top row from the
    // left (the printer, then the score board's button), the services' column.
    void menuTabOrderFollowsTheLayout() {
        Screen *menu = screens::open("frmscelta");
        settle();
        auto *first = child<QPushButton>(menu, "cmdtriangoli");
        // Focus is set and then awaited for up to 60000 ms, because it only lands once the window
        // is active.
        first->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), first, 60000);
        QStringList met{first->objectName()};
        // Nine Tab presses from the first button give ten names, which takes in cmdstampa and
        // cmdprogressi, two buttons menuButtons does not check.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            met << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(met, (QStringList{"cmdtriangoli", "cmdquadrilateri", "cmdpoligoni", "cmdcerchio",
                                   "cmdstampa", "cmdprogressi", "cmdzero", "cmdregole", "cmdinfo",
                                   "cmdesci"}));
    }

    void infoBoxIsOneInstanceAndClosesAlone() {
        Screen *menu = screens::open("frmscelta");
        child<QPushButton>(menu, "cmdinfo")->click();
        // A second click must not open a second box: the list still holds one frminfo.
        child<QPushButton>(menu, "cmdinfo")->click();
        QCOMPARE(openNames(), (QStringList{"frminfo", "frmscelta"}));
        Screen *info = screens::find("frminfo");
        QCOMPARE(info->windowTitle(), QString("Informazioni"));
        QCOMPARE(info->size(), QSize(402, 218));
        QCOMPARE(child<QLabel>(info, "Label9")->text(), QString("agosto 2005"));
        child<QPushButton>(info, "cmdok")->click();
        settle();
        QCOMPARE(openNames(), QStringList{"frmscelta"});

        child<QPushButton>(menu, "cmdinfo")->click();
        // Esc on the box closes only the box; unlike Esc on the menu, it does not end the program.
        QTest::keyClick(screens::find("frminfo"), Qt::Key_Escape);
        settle();
        QCOMPARE(openNames(), QStringList{"frmscelta"});
        QVERIFY(!guitest::ended());

        // The menu's exit closes the box too.
        child<QPushButton>(menu, "cmdinfo")->click();
        child<QPushButton>(menu, "cmdesci")->click();
        QVERIFY(guitest::ended());
        QVERIFY(screens::openScreens().isEmpty());
    }

    void closeBoxEndsOnlyWithTheLastWindow() {
        // Qt ends the run when the last window closes; nothing of ours keeps it going.
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        Screen *menu = screens::open("frmscelta");
        child<QPushButton>(menu, "cmdinfo")->click();
        // Closing the menu while the box is open leaves the box as the only window, so the run
        // goes on until that one closes too.
        menu->close();
        settle();
        QCOMPARE(openNames(), QStringList{"frminfo"});
        screens::find("frminfo")->close();
        settle();
        QVERIFY(screens::openScreens().isEmpty());
    }

    void goToOpensBeforeItCloses() {
        Screen *menu = screens::open("frmscelta");
        // When the old screen gets its close, the target is already showing.
        menu->installEventFilter(this);
        child<QPushButton>(menu, "cmdcerchio")->click();
        QVERIFY(closedWhileTargetShown);
    }

private:
    // Set by eventFilter; every Close the menu receives overwrites it, so the last close decides
    // the value.
    bool closedWhileTargetShown = false;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Close) {
            Screen *target = screens::find("frmcerchio");
            closedWhileTargetShown =
                target && target->isVisible() && watched->objectName() == "frmscelta";
        }
        // Returning false lets the Close go on to the menu, so the screen still closes normally.
        return false;
    }
};

// QTEST_MAIN supplies main, which builds the application and runs the TestShell slots; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestShell)
#include "test_shell.moc"
