// The hint before the reveal, through the real exercise screens: what it gives is redone
// here from the boxes' own values, it is recorded in the history, and no counter moves.
#include "exercise/exercisescreen.h"
#include "figures/circle/frmcerchio.h"
#include "figures/quadrilateral/quadrilateral_model.h"
#include "formula.h"
#include "guitest.h"
#include "history/store.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>

using formula::Evaluator;
using formula::Fraction;
using formula::readNumber;
using guitest::child;

namespace {

// Radius 23 (0.38), pattern 3: only the circumference given (0.4), unit "cm" (0.2).
const QList<float> radius23Pattern3{0.38f, 0.4f, 0.2f};

QPushButton *hintButton(ExerciseScreen *e) {
    return child<QPushButton>(e, "cmdsugg");
}
QLabel *hintLabel(ExerciseScreen *e) {
    return child<QLabel>(e, "lblsugg");
}
QLabel *message(ExerciseScreen *e) {
    return child<QLabel>(e, "lblmess");
}
bool offered(ExerciseScreen *e) {
    return !hintButton(e)->isHidden() && hintButton(e)->isEnabled();
}

// The history's rows, each as its columns joined by "|".
QStringList rows(const QString &file, const QString &sql) {
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "read");
        db.setDatabaseName(file);
        if (!db.open()) return {QStringLiteral("cannot open")};
        QSqlQuery q(db);
        if (!q.exec(sql)) return {QStringLiteral("cannot read")};
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols.append(q.value(i).toString());
            out.append(cols.join(u'|'));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read"));
    return out;
}

} // namespace

class TestHints : public QObject {
    Q_OBJECT
    SeededRandom draws_{7};

private slots:
    void initTestCase() { guitest::setUp(); }
    void cleanup() {
        history::setActive(nullptr);
        guitest::closeAll();
    }

    // Exercise after exercise, some blank boxes answered right and the others left empty:
    // the first press gives a formula without numbers, the second the same formula with
    // them. Redone here: the numbers are the given or right boxes' values in the places of
    // the formula's names, they give the value of the box the hint is for, and the formula
    // is the first step of the worked solution that the pupil still lacks.
    void hintIsTheFirstMissingStep_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("exercises");
        QTest::newRow("circle") << "frmcerchio" << 60;
        QTest::newRow("polygon") << "frmpoligoni" << 60;
        QTest::newRow("triangle") << "frmtriangoli" << 120;
        QTest::newRow("quadrilateral") << "frmquadrilateri" << 200;
    }

    void hintIsTheFirstMissingStep() {
        QFETCH(QString, screen);
        QFETCH(int, exercises);
        QTemporaryDir dir;
        history::Store store(dir.path());
        history::setActive(&store);
        draws_ = SeededRandom(7);
        SeededRandom answers(11);
        setProgramRandom(&draws_);
        auto *e = static_cast<ExerciseScreen *>(screens::open(screen));
        QVERIFY(e);
        QVERIFY(hintButton(e)->isHidden()); // nothing to hint at before an exercise
        int onTheWay = 0, hints = 0, wrongChecks = 0, reveals = 0;
        for (int n = 0; n < exercises; ++n) {
            e->clickMain();
            QVERIFY(hintButton(e)->isHidden()); // before a wrong check
            const steps::Exercise shown = e->exerciseOnShow();
            // Some blank boxes answered right, at least one left empty.
            QList<int> wrong, known = shown.given;
            for (int b : shown.blank) {
                if (b != shown.blank.first() && answers.rnd() < 0.5f) {
                    e->boxAt(b)->setText(displayText(e->expectedAt(b)));
                    known.append(b);
                } else {
                    wrong.append(b);
                }
            }
            e->clickMain();
            ++wrongChecks;
            QCOMPARE(e->state(), ExerciseScreen::State::Controlla);
            QVERIFY(offered(e));
            const qint16 right = strutture::esatte, missed = strutture::errate;

            hintButton(e)->click();
            const QString first = hintLabel(e)->text();
            QVERIFY(!hintLabel(e)->isHidden());
            QVERIFY(message(e)->isHidden()); // the hint takes the verdict's place
            const int box = e->hintBox();
            QVERIFY2(wrong.contains(box), qPrintable(QString::number(box)));
            QCOMPARE(e->focusWidget(), e->boxAt(box));
            QVERIFY(offered(e));
            hintButton(e)->click();
            const QString second = hintLabel(e)->text();
            QVERIFY(!hintButton(e)->isEnabled()); // nothing more to give
            hints += 2;
            QCOMPARE(strutture::esatte, right);
            QCOMPARE(strutture::errate, missed);

            // "S = F", then "S = F = N".
            const QString context = first + QStringLiteral(" / ") + second;
            QVERIFY2(second.startsWith(first + QStringLiteral(" = ")), qPrintable(context));
            const QString numbers = second.mid(first.size() + 3);
            const qsizetype at = first.indexOf(QStringLiteral(" = "));
            QVERIFY2(at > 0, qPrintable(context));
            const QString symbol = first.left(at);
            const QStringList formulaWords = first.mid(at + 3).split(u' ');
            // Every number of N is a value the pupil has, or a number the formula itself
            // writes (4 sides, 3,14); the formula writes no value of a box.
            QStringList knownTexts;
            for (int b : std::as_const(known))
                knownTexts.append(displayText(e->expectedAt(b)));
            int values = 0;
            for (const QString &w : numbers.split(u' ')) {
                if (!readNumber(w) || formulaWords.contains(w)) continue;
                QVERIFY2(knownTexts.contains(w), qPrintable(context + QStringLiteral(": ") + w));
                ++values;
            }
            QVERIFY2(values > 0, qPrintable(context));
            // N gives the value the hint finds: its box's, or on a trapezoid the sum of the
            // bases AB and CD on the way to one of them.
            const std::optional<Fraction> value = Evaluator(numbers).value();
            QVERIFY2(value, qPrintable(context));
            std::optional<Fraction> wanted = readNumber(displayText(e->expectedAt(box)));
            if (symbol == QStringLiteral("( B + b )")) {
                wanted = *readNumber(displayText(e->expectedAt(quadrilateral::AB))) +
                         *readNumber(displayText(e->expectedAt(quadrilateral::CD)));
                ++onTheWay;
            }
            QVERIFY2(wanted && *value == *wanted, qPrintable(context));

            // The first step of the worked solution the pupil lacks: no wrong box is found
            // before it, it uses only given or right boxes, and a value on the way is used
            // by the step of the box the hint is for.
            const QList<steps::Step> chain = e->solution();
            qsizetype k = 0;
            while (k < chain.size() && chain[k].formulaText() != first) {
                QVERIFY2(!wrong.contains(chain[k].id), qPrintable(context));
                ++k;
            }
            QVERIFY2(k < chain.size(), qPrintable(context));
            for (const steps::Operand &o : chain[k].uses)
                QVERIFY2(known.contains(o.id),
                         qPrintable(context + QStringLiteral(": ") + QString::number(o.id)));
            if (chain[k].id != box) {
                bool used = false;
                for (const steps::Step &s : chain)
                    if (s.id == box)
                        for (const steps::Operand &o : s.uses)
                            used = used || o.id == chain[k].id;
                QVERIFY2(used, qPrintable(context));
            }

            // Then the exercise ends one way or the other; the hint goes with it.
            if (n % 2) {
                e->reveal();
                ++reveals;
            } else {
                for (int b : shown.blank)
                    e->boxAt(b)->setText(displayText(e->expectedAt(b)));
                e->clickMain();
            }
            QCOMPARE(e->state(), ExerciseScreen::State::Prossimo);
            QVERIFY(hintButton(e)->isHidden());
            QVERIFY(hintLabel(e)->isHidden());
        }
        if (screen == QLatin1String("frmquadrilateri")) QVERIFY(onTheWay > 0);

        // The history holds each press as a hint for its one box, after the wrong check,
        // and the totals count checks and reveals only.
        QCOMPARE(rows(store.path(), "SELECT count(*) FROM checks WHERE verdict = 'hint'"),
                 QStringList{QString::number(hints)});
        QCOMPARE(rows(store.path(), "SELECT c.id FROM checks c JOIN boxes b ON b.check_id = c.id "
                                    "WHERE c.verdict = 'hint' GROUP BY c.id HAVING count(*) <> 1 "
                                    "OR min(c.event_no) < 2 OR max(b.given) <> 0"),
                 QStringList());
        int checks = 0, revealed = 0;
        for (const history::KindTotals &t : store.kinds()) {
            checks += t.checks;
            revealed += t.reveals;
        }
        QCOMPARE(checks, wrongChecks + (exercises + 1) / 2);
        QCOMPARE(revealed, reveals);
    }

    // On the circle with radius 23 and only the circumference given: the diameter comes
    // first; once it is right, the hint moves on to the radius; typing alone never moves it.
    void hintFollowsTheChecks() {
        QTemporaryDir dir;
        history::Store store(dir.path());
        history::setActive(&store);
        auto *e = guitest::openScripted<FrmCerchio>("frmcerchio", radius23Pattern3);
        e->clickMain();
        e->clickMain(); // all blank
        QCOMPARE(message(e)->text(), QString("Attenzione..."));
        hintButton(e)->click();
        QCOMPARE(hintLabel(e)->text(), QString("d = C : 3,14"));
        QCOMPARE(hintLabel(e)->accessibleName(),
                 QString("Suggerimento per Diametro: d = C : 3,14"));
        // The right diameter typed but not checked: the hint stays where it was.
        e->box(circle::Box::Diameter)->setText("46");
        hintButton(e)->click();
        QCOMPARE(hintLabel(e)->text(), QString("d = C : 3,14 = 144,44 : 3,14"));
        QCOMPARE(e->hintBox(), int(circle::Box::Diameter));

        // A check: its verdict takes the place, then the next box's hint is offered afresh.
        e->clickMain();
        QVERIFY(hintLabel(e)->isHidden());
        QVERIFY(!message(e)->isHidden());
        QVERIFY(offered(e));
        hintButton(e)->click();
        QCOMPARE(hintLabel(e)->text(), QString("r = d : 2"));
        QVERIFY(message(e)->isHidden());

        // A wrong check that leaves the same box wrong keeps the hint given so far: after
        // the verdict it shows again, and the next press adds the numbers.
        e->clickMain();
        QVERIFY(hintLabel(e)->isHidden());
        QMetaObject::invokeMethod(child<QTimer>(e, "time"), "timeout");
        QVERIFY(message(e)->isHidden());
        QVERIFY(!hintLabel(e)->isHidden());
        QCOMPARE(hintLabel(e)->text(), QString("r = d : 2"));
        hintButton(e)->click();
        QCOMPARE(hintLabel(e)->text(), QString("r = d : 2 = 46 : 2"));
        QCOMPARE(strutture::errate, qint16(3));
        QCOMPARE(strutture::esatte, qint16(0));

        // The reveal is as it always was: wrong boxes in red with their values.
        e->reveal();
        QCOMPARE(e->box(circle::Box::Radius)->text(), QString("23"));
        QCOMPARE(e->box(circle::Box::Area)->text(), QString("1661,06"));
        QVERIFY(hintButton(e)->isHidden());
        QVERIFY(hintLabel(e)->isHidden());
        QVERIFY(!child<QPushButton>(e, "cmdcome")->isHidden());
        QCOMPARE(strutture::errate, qint16(3));

        QCOMPARE(rows(store.path(), "SELECT c.event_no, c.verdict, b.box, b.typed FROM checks c "
                                    "LEFT JOIN boxes b ON b.check_id = c.id AND c.verdict = "
                                    "'hint' ORDER BY c.id"),
                 QStringList({"1|wrong||", "2|hint|txtd|", "3|hint|txtd|46", "4|wrong||",
                              "5|hint|txtr|", "6|wrong||", "7|hint|txtr|", "8|reveal||"}));
    }

    // The level beside the kind moves with each event as the history reads it: from the
    // checks already there, through right first checks, a wrong check with its hint and the
    // right check after them (which does not count), and reveals.
    void levelFollowsEveryEvent() {
        QTemporaryDir dir;
        history::Store store(dir.path());
        history::setActive(&store);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
        for (int i = 0; i < 8; ++i) {
            history::Check c;
            c.at = before.addSecs(i);
            c.screen = QStringLiteral("frmcerchio");
            c.kind = QStringLiteral("Circonferenza");
            c.pattern = 3;
            c.unit = QStringLiteral("cm");
            c.exercise = i + 1;
            c.verdict = history::Verdict::Right;
            QVERIFY(store.record(c) > 0);
        }
        auto *e = guitest::openScripted<FrmCerchio>("frmcerchio", radius23Pattern3);
        auto *level = child<QLabel>(e, "lbllivello");
        const auto answerAll = [e] {
            for (int i = 0; i < e->boxCount(); ++i)
                e->boxAt(i)->setText(displayText(e->expectedAt(i)));
        };
        QStringList seen;
        const auto note = [&] {
            const QString read =
                QStringLiteral("Livello: %1")
                    .arg(history::levelName(store.level(0, QStringLiteral("frmcerchio"),
                                                        QStringLiteral("Circonferenza"))));
            QCOMPARE(level->text(), read);
            seen.append(level->text().mid(9));
        };
        e->clickMain();
        note();
        for (int i = 0; i < 2; ++i) {
            answerAll();
            e->clickMain(); // right at once
            note();
            e->clickMain(); // the next exercise
        }
        e->clickMain(); // all blank: wrong
        note();
        hintButton(e)->click();
        note();
        answerAll();
        e->clickMain(); // right, after the wrong check
        note();
        for (int i = 0; i < 2; ++i) {
            e->clickMain(); // the next exercise
            e->reveal();
            note();
        }
        QCOMPARE(seen, QStringList({"Bravo", "Bravo", "Esperto", "Esperto", "Bravo", "Bravo",
                                    "Bravo", "In corso"}));
    }

    // A given box the pupil spoilt is wrong, but no formula finds a given value: the button
    // shows, and gives nothing.
    void noHintForASpoiltGivenBox() {
        auto *e = guitest::openScripted<FrmCerchio>("frmcerchio", radius23Pattern3);
        e->clickMain();
        e->box(circle::Box::Radius)->setText("23");
        e->box(circle::Box::Diameter)->setText("46");
        e->box(circle::Box::Area)->setText("1661,06");
        e->box(circle::Box::Circumference)->setText("144");
        e->clickMain();
        QCOMPARE(e->state(), ExerciseScreen::State::Controlla);
        QVERIFY(!hintButton(e)->isHidden());
        QVERIFY(!hintButton(e)->isEnabled());
        e->giveHint();
        QVERIFY(hintLabel(e)->isHidden());
        QVERIFY(e->hintText().isEmpty());
    }
};

QTEST_MAIN(TestHints)
#include "test_hints.moc"
