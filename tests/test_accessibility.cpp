// What the exercise screens give a screen reader: the verdict spoken at once, the unit
// with its box, the drawing as one named image, and nothing decorative or ambiguous.
#include "exercise/exercisescreen.h"
#include "guitest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using guitest::child;

namespace {

// Radius 23 (0.38), pattern 3: only the circumference given (0.4), unit "cm" (0.2).
const QList<float> radius23Pattern3{0.38f, 0.4f, 0.2f};

const char *const exerciseScreens[] = {"frmcerchio", "frmpoligoni", "frmtriangoli",
                                       "frmquadrilateri"};

// The notifications a reader would be sent: the name and role of each label shown.
struct Shown {
    QString name;
    QAccessible::Role role;
};
QList<Shown> &shownLog() {
    static QList<Shown> log;
    return log;
}
void recordShows(QAccessibleEvent *event) {
    if (event->type() != QAccessible::ObjectShow) return;
    if (auto *label = qobject_cast<QLabel *>(event->object())) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        shownLog().append({iface->text(QAccessible::Name), iface->role()});
    }
}

QAccessibleInterface *accessible(QObject *o) {
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        guitest::closeAll();
    }

    void verdictIsAnnouncedWithTheCount() {
        auto *screen = guitest::openScripted<ExerciseScreen>("frmcerchio", radius23Pattern3);
        auto *main = child<QPushButton>(screen, "cmdcontrolla");
        auto *lblmess = child<QLabel>(screen, "lblmess");
        auto box = [&](const char *n) { return child<QLineEdit>(screen, n); };
        main->click();
        QVERIFY(lblmess->isHidden()); // nothing to say yet
        shownLog().clear();
        QAccessible::installUpdateHandler(recordShows);

        box("txtr")->setText("23"); // right; diameter and area blank
        main->click();
        box("txtd")->setText("46");
        main->click();
        box("txta")->setText("1661,06");
        main->click();

        // The label shows the design's words; the count is only spoken.
        QCOMPARE(lblmess->text(), QString("Esatto!"));
        const QStringList expected{"Attenzione... 2 risposte da rivedere",
                                   "Attenzione... 1 risposta da rivedere", "Esatto!"};
        QCOMPARE(shownLog().size(), expected.size()); // each verdict shows once, no more
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(shownLog().at(i).name, expected.at(i));
            QCOMPARE(shownLog().at(i).role, QAccessible::Notification);
        }

        // The tick empties and hides it: nothing unnamed is left showing.
        QTRY_VERIFY_WITH_TIMEOUT(lblmess->isHidden(), 3500);
        QVERIFY(lblmess->text().isEmpty());
        QVERIFY(accessible(lblmess)->text(QAccessible::Name).isEmpty());
    }

    void wrongVerdictShowsAttenzione() {
        auto *screen = guitest::openScripted<ExerciseScreen>("frmcerchio", radius23Pattern3);
        auto *main = child<QPushButton>(screen, "cmdcontrolla");
        main->click();
        main->click(); // three blank boxes
        auto *lblmess = child<QLabel>(screen, "lblmess");
        QCOMPARE(lblmess->text(), QString("Attenzione..."));
        QVERIFY(lblmess->isVisible());
        QCOMPARE(accessible(lblmess)->text(QAccessible::Name),
                 QString("Attenzione... 3 risposte da rivedere"));
    }

    void everyScreenNamesItsDrawingAndUnits() {
        for (const char *name : exerciseScreens) {
            auto *screen = static_cast<ExerciseScreen *>(screens::open(name));
            QWidget *pct = child<QWidget>(screen, "pct");
            QAccessibleInterface *drawing = accessible(pct);
            QCOMPARE(drawing->role(), QAccessible::Graphic);
            QCOMPARE(drawing->text(QAccessible::Name), QString("Disegno"));
            // Many exercises, so every kind of figure and every unit pattern comes up.
            for (int n = 0; n < 40; ++n) {
                child<QPushButton>(screen, "cmdcontrolla")->click();
                const QString kind = child<QLabel>(screen, "lbltipo")->text();
                const QString figure = drawing->text(QAccessible::Name);
                QVERIFY2(figure.startsWith(kind) && figure.size() > kind.size(),
                         qPrintable(figure));
                QVERIFY2(drawing->text(QAccessible::Description).startsWith(figure + ", "),
                         qPrintable(drawing->text(QAccessible::Description)));
                QCOMPARE(drawing->childCount(), 0); // the letters are part of the drawing
                for (int i = 1; i <= screen->boxNames().size(); ++i) {
                    const QString unit = child<QLabel>(screen, QString("lblum(%1)").arg(i))->text();
                    QLineEdit *box = screen->box(screen->boxNames().at(i - 1));
                    QCOMPARE(accessible(box)->text(QAccessible::Description), unit);
                }
                if (screen->state() == ExerciseScreen::State::Controlla)
                    child<QPushButton>(screen, "cmd")->click(); // on to "&Prossimo"
            }
            guitest::closeAll();
        }
    }

    void screensExposeNoDecorationNorDuplicates() {
        for (const char *name : exerciseScreens) {
            Screen *screen = screens::open(name);
            child<QPushButton>(screen, "cmdcontrolla")->click();
            child<QPushButton>(screen, "cmdcontrolla")->click(); // a wrong check: a message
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
