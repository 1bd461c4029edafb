// What the exercise screens give a screen reader: the verdict spoken at once, the unit
// with its box, the drawing as one named image, and nothing decorative or ambiguous.
#include "exercise/exercisescreen.h"
#include "guitest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

using guitest::child;

namespace {

// Radius 23 (0.38), pattern 3: only the circumference given (0.4), unit "cm" (0.2).
const QList<float> radius23Pattern3{0.38f, 0.4f, 0.2f};

const char *const exerciseScreens[] = {"frmcerchio", "frmpoligoni", "frmtriangoli",
                                       "frmquadrilateri"};

QAccessibleInterface *accessible(QObject *o) {
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    // Every object a reader meets on the screen has a name, and no two of a role share one.
    static void exposesNamedObjectsOnly(Screen *screen, const char *name) {
        QAccessibleInterface *iface = accessible(screen);
        QSet<QString> seen;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *c = iface->child(i);
            auto *w = qobject_cast<QWidget *>(c->object());
            const QString what = QString::fromLatin1(name) + ' ' + w->objectName();
            // The kind is told by the drawing's name, each unit by its box.
            QVERIFY2(w->objectName() != "lbltipo", qPrintable(what));
            if (!w->isVisible()) continue;
            const QString label = c->text(QAccessible::Name);
            QVERIFY2(!label.isEmpty(), qPrintable(what));
            const QString key = QString::number(c->role()) + ' ' + label;
            QVERIFY2(!seen.contains(key), qPrintable(what + ": " + key));
            seen.insert(key);
        }
        QVERIFY2(seen.size() >= 10, name); // boxes, captions, buttons, drawing, message
    }

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() { guitest::closeAll(); }

    void verdictIsAnnouncedWithTheCount() {
        // The event that reaches the bus is checked end to end (tests/e2e); here, what it
        // carries: a notification that shows, named with the spoken verdict.
        auto *screen = guitest::openScripted<ExerciseScreen>("frmcerchio", radius23Pattern3);
        auto *main = child<QPushButton>(screen, "cmdcontrolla");
        auto *lblmess = child<QLabel>(screen, "lblmess");
        auto box = [&](const char *n) { return child<QLineEdit>(screen, n); };
        main->click();
        QVERIFY(lblmess->isHidden()); // nothing to say yet
        QCOMPARE(accessible(lblmess)->role(), QAccessible::Notification);

        struct Step {
            const char *box, *typed, *shown, *spoken;
        };
        const Step steps[] = {
            {"txtd", "", "Attenzione...", "Attenzione... 3 risposte da rivedere"},
            {"txtr", "23", "Attenzione...", "Attenzione... 2 risposte da rivedere"},
            {"txtd", "46", "Attenzione...", "Attenzione... 1 risposta da rivedere"},
            {"txta", "1661,06", "Esatto!", "Esatto!"},
        };
        for (const Step &step : steps) {
            box(step.box)->setText(step.typed);
            main->click();
            // The label shows the design's words; the count is only spoken.
            QCOMPARE(lblmess->text(), QString(step.shown));
            QCOMPARE(accessible(lblmess)->text(QAccessible::Name), QString(step.spoken));
            QVERIFY(lblmess->isVisible());
        }

        // The tick empties and hides it: nothing unnamed is left showing.
        QSignalSpy tick(child<QTimer>(screen, "time"), &QTimer::timeout);
        QVERIFY(tick.wait(60000)); // late is load; never is a fault
        QVERIFY(lblmess->isHidden());
        QVERIFY(lblmess->text().isEmpty());
        QVERIFY(accessible(lblmess)->text(QAccessible::Name).isEmpty());
    }

    void everyScreenNamesItsDrawingAndUnits() {
        for (const char *name : exerciseScreens) {
            auto *screen = static_cast<ExerciseScreen *>(screens::open(name));
            QWidget *pct = child<QWidget>(screen, "pct");
            QAccessibleInterface *drawing = accessible(pct);
            QCOMPARE(drawing->role(), QAccessible::Graphic);
            // Before the first exercise: what the caption says is drawn, or a plain name.
            const QString caption = child<QLabel>(screen, "lbltipo")->text();
            QCOMPARE(drawing->text(QAccessible::Name),
                     caption.isEmpty() ? QString("Disegno") : caption);
            // Many exercises, so every kind of figure and every unit pattern comes up.
            for (int n = 0; n < 40; ++n) {
                child<QPushButton>(screen, "cmdcontrolla")->click();
                const QString kind = child<QLabel>(screen, "lbltipo")->text();
                const QString figure = drawing->text(QAccessible::Name);
                QVERIFY2(!kind.isEmpty() && figure.startsWith(kind), qPrintable(figure));
                // What is drawn: the figure, then the marks on it (a square has none).
                const QString drawn = drawing->text(QAccessible::Description);
                QVERIFY2(drawn == figure || drawn.startsWith(figure + ", "), qPrintable(drawn));
                QCOMPARE(drawing->childCount(), 0); // the letters are part of the drawing
                for (int i = 1; i <= screen->boxCount(); ++i) {
                    const QString unit = child<QLabel>(screen, QString("lblum(%1)").arg(i))->text();
                    QLineEdit *box = screen->boxAt(i - 1);
                    QCOMPARE(accessible(box)->text(QAccessible::Description), unit);
                }
                if (screen->state() == ExerciseScreen::State::Controlla)
                    child<QPushButton>(screen, "cmd")->click(); // on to "&Prossimo"
            }
            guitest::closeAll();
        }
    }

    void screensExposeNoDecorationNorDuplicates() {
        // Many exercises with a wrong check each (a message on show), so every kind of
        // quadrilateral, with its own captions and hidden boxes, comes up.
        for (const char *name : exerciseScreens) {
            auto *screen = static_cast<ExerciseScreen *>(screens::open(name));
            auto *main = child<QPushButton>(screen, "cmdcontrolla");
            for (int n = 0; n < 30; ++n) {
                main->click(); // a new exercise
                main->click(); // a wrong check
                exposesNamedObjectsOnly(screen, name);
                if (QTest::currentTestFailed()) return;
                child<QPushButton>(screen, "cmd")->click(); // on to "&Prossimo"
            }
            guitest::closeAll();
        }
    }

    void menuHidesItsFrameAndNamesTheCats() {
        Screen *menu = screens::open("frmscelta");
        QAccessibleInterface *iface = accessible(menu);
        int pictures = 0;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *c = iface->child(i);
            QVERIFY(!c->object()->objectName().startsWith("Line"));
            QVERIFY2(!c->text(QAccessible::Name).isEmpty(), qPrintable(c->object()->objectName()));
            if (c->role() == QAccessible::Graphic) ++pictures;
        }
        QCOMPARE(pictures, 1);
        QCOMPARE(accessible(child<QWidget>(menu, "Picture1"))->text(QAccessible::Name),
                 QString("Tre gatti che cantano a braccetto"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
