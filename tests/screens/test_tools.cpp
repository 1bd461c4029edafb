// A pupil's tools through the real window: two pupils on one PC, one with every tool and one
// without; each sees only their own. The page read aloud as the voice is given it (and once
// by espeak-ng into a WAV file), the calculator's result judged as if typed and kept in the
// history, the formulas beside the exercise.
#include "core/language.h"
#include "core/numbers.h"
#include "exercise/exercisescreen.h"
#include "guitest.h"
#include "history/store.h"
#include "progress/frmprogressi.h"
#include "ui/speech.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <functional>
#include <memory>

using guitest::child;

namespace {

// Keeps what it is asked to say, as a voice would be given it.
class RecordingVoice : public speech::Engine {
public:
    bool voice = true;
    QStringList said;
    QList<double> rates;
    QList<QLocale> locales;
    bool hasVoice(const QLocale &) override { return voice; }
    void say(const QString &text, const QLocale &locale, double rate) override {
        said.append(text);
        locales.append(locale);
        rates.append(rate);
    }
    void stop() override {}
};

// Runs `act` on the next modal window as soon as it shows (the real dialog, in its own
// event loop).
void onDialog(std::function<void(QWidget *)> act) {
    QTimer::singleShot(0, [act] {
        if (QWidget *w = QApplication::activeModalWidget())
            act(w);
        else
            onDialog(act);
    });
}

QPushButton *dialogButton(QWidget *dialog, const QString &text) {
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text().remove(u'&') == text) return b;
    qFatal("no button %s", qPrintable(text));
}

const char *const toolButtons[] = {"cmdleggi", "cmdcalcolatrice", "cmdformule"};

} // namespace

class TestTools : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<history::Store> store_;
    RecordingVoice voice_;
    qint64 anna_ = 0, bruno_ = 0;

    // "Chi sei?" from the start screen, the pupil's button, then the circle from the menu.
    ExerciseScreen *playAs(const QString &name) {
        guitest::closeAll();
        child<QPushButton>(screens::open("frminizio"), "cmdvai")->click();
        Screen *who = screens::find("frmchisei");
        if (!who) qFatal("no Chi sei?");
        for (QPushButton *b : who->findChildren<QPushButton *>())
            if (b->accessibleName() == name) b->click();
        Screen *menu = screens::find("frmscelta");
        if (!menu) qFatal("no menu after choosing %s", qPrintable(name));
        child<QPushButton>(menu, "cmdcerchio")->click();
        auto *circle = static_cast<ExerciseScreen *>(screens::find("frmcerchio"));
        if (!circle) qFatal("no circle screen");
        // The keys reach the window the pupil is at (a calculator closed last left none).
        circle->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(circle->window())) qFatal("the window is not active");
        return circle;
    }

    // The first box the pupil fills, the keyboard in it.
    static QLineEdit *firstBlank(ExerciseScreen *e, int *index) {
        for (int i = 0; i < e->boxCount(); ++i) {
            QLineEdit *b = e->boxAt(i);
            if (b->isVisible() && b->isEnabled() && b->text().isEmpty()) {
                *index = i;
                return b;
            }
        }
        qFatal("no blank box");
    }

private slots:
    void initTestCase() {
        guitest::setUp();
        guitest::showWindowAt(MainWindow::designSize());
        speech::setEngine(&voice_);
    }

    void init() {
        store_ = std::make_unique<history::Store>(dir_.filePath(QTest::currentTestFunction()));
        history::setActive(store_.get());
        QString error;
        bruno_ = store_->currentPupil();
        QVERIFY(store_->renamePupil(bruno_, "Bruno", &error));
        anna_ = store_->addPupil("Anna", &error);
        tools::Tools all;
        all.readAloud = all.slow = all.calculator = all.formulas = true;
        all.face = tools::Face::Dyslexic;
        QVERIFY(store_->setTools(anna_, all, &error));
        voice_.voice = true;
        voice_.said.clear();
        voice_.rates.clear();
        voice_.locales.clear();
    }

    void cleanup() {
        guitest::closeAll();
        language::install(language::Language::Italian);
        history::setActive(nullptr);
        store_.reset();
    }

    // The teacher gives Bruno the calculator and the plain face through "Alunni" ->
    // "Strumenti..." on the progress page; "Annulla" changes nothing.
    void teacherChoosesTools() {
        Screen *page = screens::open("frmprogressi");
        auto *who = child<QComboBox>(page, "cmbalunno");
        const int i = who->findText("Bruno");
        who->setCurrentIndex(i);
        emit who->activated(i);
        auto strumenti = [page] {
            QAction *a =
                child<QPushButton>(page, "cmdalunni")->menu()->findChild<QAction *>("strumenti");
            QVERIFY(a && a->isEnabled());
            a->trigger();
        };
        onDialog([](QWidget *d) {
            child<QCheckBox>(d, "chkcalcolatrice")->setChecked(true);
            dialogButton(d, "Annulla")->click();
        });
        strumenti();
        QVERIFY(store_->tools(bruno_).isDefault());
        onDialog([](QWidget *d) {
            QVERIFY(!child<QCheckBox>(d, "chklento")->isEnabled()); // only with reading aloud
            child<QCheckBox>(d, "chkcalcolatrice")->click();
            auto *face = child<QComboBox>(d, "cmbcarattere");
            face->setCurrentIndex(face->findText("Semplice e spaziato"));
            dialogButton(d, "OK")->click();
        });
        strumenti();
        tools::Tools expected;
        expected.calculator = true;
        expected.face = tools::Face::Plain;
        QCOMPARE(store_->tools(bruno_), expected);
        QCOMPARE(child<QLabel>(page, "lblstato")->text(),
                 QString("Gli strumenti di Bruno sono cambiati."));
        // Anna's stay hers.
        QVERIFY(store_->tools(anna_).formulas);
        ExerciseScreen *circle = playAs("Bruno");
        QVERIFY(circle->findChild<QPushButton *>("cmdcalcolatrice"));
        QVERIFY(!circle->findChild<QPushButton *>("cmdformule"));
        QCOMPARE(child<QLabel>(circle, "lbltipo")->font().family(), QString("Liberation Sans"));
    }

    // Anna's screens have her tools and her face; Bruno's, played next on the same PC, are
    // the program as it always was.
    void eachPupilHisOwnTools() {
        ExerciseScreen *circle = playAs("Anna");
        for (const char *name : toolButtons) {
            auto *b = circle->findChild<QPushButton *>(name);
            QVERIFY2(b && b->isVisible(), name);
        }
        QCOMPARE(child<QLabel>(circle, "lbltipo")->font().family(), QString("OpenDyslexic"));
        circle = playAs("Bruno");
        for (const char *name : toolButtons)
            QVERIFY2(!circle->findChild<QPushButton *>(name), name);
        QCOMPARE(child<QLabel>(circle, "lbltipo")->font().family(), QString("MS Sans Serif"));
        // Keys of tools he does not have do nothing.
        QTest::keyClick(circle, Qt::Key_F2);
        QTest::keyClick(circle, Qt::Key_F3);
        QTest::keyClick(circle, Qt::Key_F4);
        QVERIFY(voice_.said.isEmpty());
        QVERIFY(!circle->calculator() && !circle->formulasWindow());
        // Without a voice for the language, "Leggi" does not show; the rest is there.
        voice_.voice = false;
        circle = playAs("Anna");
        QVERIFY(!circle->findChild<QPushButton *>("cmdleggi"));
        QVERIFY(circle->findChild<QPushButton *>("cmdcalcolatrice"));
    }

    // F2 and the button read the page: the kind, each measure in words with its unit, the
    // empty boxes, the verdict; slowly for Anna; in English when the program is.
    void readsThePageAloud() {
        ExerciseScreen *circle = playAs("Anna");
        circle->clickMain();
        int index = 0;
        QLineEdit *box = firstBlank(circle, &index);
        QTest::keyClicks(box, "32,5");
        QTest::keyClick(box, Qt::Key_F2);
        QCOMPARE(voice_.said.size(), 1);
        const QString page = voice_.said.last();
        QVERIFY2(page.startsWith(child<QLabel>(circle, "lbltipo")->text() + "."), qPrintable(page));
        QVERIFY2(page.contains("trentadue virgola cinque "), qPrintable(page));
        QVERIFY2(page.contains("casella vuota"), qPrintable(page));
        QVERIFY(voice_.rates.last() < 0);
        QCOMPARE(voice_.locales.last().language(), QLocale::Italian);
        circle->clickMain(); // a wrong check
        child<QPushButton>(circle, "cmdleggi")->click();
        QVERIFY2(voice_.said.last().endsWith("Attenzione..."), qPrintable(voice_.said.last()));

        language::install(language::Language::English);
        circle = playAs("Anna");
        circle->clickMain();
        box = firstBlank(circle, &index);
        QTest::keyClicks(box, "32.5");
        QTest::keyClick(box, Qt::Key_F2);
        QVERIFY2(voice_.said.last().contains("thirty-two point five "),
                 qPrintable(voice_.said.last()));
        QCOMPARE(voice_.locales.last().language(), QLocale::English);
    }

    // The calculator's result goes into the box the pupil was in with F9 and is judged as if
    // typed; the history keeps that check as made with the calculator, and the progress page
    // and the class view show it apart, for Anna only.
    void calculatorResultJudgedAsTyped() {
        ExerciseScreen *circle = playAs("Anna");
        circle->clickMain();
        int index = 0;
        QLineEdit *box = firstBlank(circle, &index);
        box->setFocus();
        QTest::keyClick(circle, Qt::Key_F3);
        FrmCalcolatrice *calc = circle->calculator();
        QVERIFY(calc && calc->isVisible());
        // The expected value, times 2 and halved again (exact in binary), typed on the keys.
        const QString expected = displayText(circle->expectedAt(index));
        QTest::keyClicks(calc, expected + "*2/2");
        QTest::keyClick(calc, Qt::Key_Return);
        QCOMPARE(calc->result(), expected);
        QTest::keyClick(calc, Qt::Key_F9);
        QCOMPARE(box->text(), expected);
        for (int i = 0; i < circle->boxCount(); ++i)
            if (circle->boxAt(i)->isVisible() && circle->boxAt(i)->text().isEmpty())
                circle->boxAt(i)->setText(displayText(circle->expectedAt(i)));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(child<QLabel>(circle, "lblmess")->text(), QString("Esatto!"));
        // The touch keys: 1 , 5 + 1 = gives 2,5 with the Italian comma.
        for (const char *key : {"cmdtasto(13)", "cmdtasto(18)", "cmdtasto(10)", "cmdtasto(12)",
                                "cmdtasto(13)", "cmdtasto(16)"})
            child<QPushButton>(calc, key)->click();
        QCOMPARE(calc->result(), QString("2,5"));
        child<QPushButton>(calc, "cmdtasto(1)")->click(); // C
        QTest::keyClicks(calc, "1/0");
        QTest::keyClick(calc, Qt::Key_Return);
        QCOMPARE(calc->result(), QString()); // nothing to put anywhere
        // The tools' keys work from the calculator too: F3 closes it.
        QTest::keyClick(calc, Qt::Key_F3);
        QTRY_VERIFY(!circle->calculator());
        // The next exercise without the calculator: a check of its own kind.
        circle->clickMain();
        circle->clickMain();
        const auto kinds = store_->kinds(anna_);
        QCOMPARE(kinds.size(), 1);
        QCOMPARE(kinds.first().checks, 2);
        QCOMPARE(kinds.first().withCalculator, 1);

        guitest::closeAll();
        Screen *page = screens::open("frmprogressi");
        auto *table = child<QTableWidget>(page, "tabfigure");
        auto showPupil = [page](const QString &name) {
            auto *who = child<QComboBox>(page, "cmbalunno");
            const int i = who->findText(name);
            who->setCurrentIndex(i);
            emit who->activated(i);
        };
        showPupil("Anna");
        // The kind's row: the calculator in place of its indent, the count in its tip.
        QCOMPARE(table->item(1, 0)->text(), QString("Circonferenza"));
        QVERIFY(!table->item(1, 0)->icon().isNull());
        QCOMPARE(table->item(1, 0)->toolTip(), QString("1 controllo con la calcolatrice"));
        QVERIFY(table->item(0, 0)->icon().isNull()); // the figure's row sums every kind
        showPupil("Tutta la classe");
        auto *classTable = child<QTableView>(page, "tabclasse");
        QVERIFY(classTable->isVisible());
        const int classLast = classTable->model()->columnCount() - 1;
        QVERIFY(!classTable->isColumnHidden(classLast));
        QCOMPARE(classTable->model()->headerData(classLast, Qt::Horizontal).toString(),
                 QString("Con la\ncalcola-\ntrice"));
        showPupil("Bruno");
        for (int r = 0; r < table->rowCount(); ++r)
            QVERIFY(table->item(r, 0)->icon().isNull());
    }

    // The calculator writes numbers with the language's separator.
    void calculatorSpeaksTheLanguage() {
        language::install(language::Language::English);
        ExerciseScreen *circle = playAs("Anna");
        QTest::keyClick(circle, Qt::Key_F3);
        QTest::keyClicks(circle->calculator(), "1,5+1");
        QTest::keyClick(circle->calculator(), Qt::Key_Return);
        QCOMPARE(circle->calculator()->result(), QString("2.5"));
    }

    // F4 opens the figure's rules page beside the exercise, without its navigation; Esc
    // closes it, and leaving the exercise takes it away.
    void formulasBesideTheExercise() {
        ExerciseScreen *circle = playAs("Anna");
        QTest::keyClick(circle, Qt::Key_F4);
        Screen *rules = circle->formulasWindow();
        QVERIFY(rules);
        QVERIFY(rules->isVisible());
        QVERIFY(rules->isWindow());
        QCOMPARE(child<QLabel>(rules, "Label2")->text(), QString("Cerchi"));
        QVERIFY(!rules->findChild<QPushButton *>("cmdtri"));
        QCOMPARE(screens::find("frmcerchio"), circle); // the exercise is still there
        // The keyboard stays at the exercise; a click on the page gives it the keys.
        QVERIFY(circle->window()->isActiveWindow());
        rules->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rules));
        QTest::keyClick(rules, Qt::Key_Escape);
        QTRY_VERIFY(!circle->formulasWindow());
        child<QPushButton>(circle, "cmdformule")->click();
        QVERIFY(circle->formulasWindow());
        QPointer<Screen> open = circle->formulasWindow();
        screens::goTo(circle, "frmscelta");
        QTRY_VERIFY(!open);
    }

    // The text the voice reads, spoken by espeak-ng into a WAV file: a sound, not silence.
    void espeakReadsThePage() {
        const QString espeak = QStandardPaths::findExecutable("espeak-ng");
        QVERIFY2(!espeak.isEmpty(), "espeak-ng is missing: ./test.sh installs it");
        ExerciseScreen *circle = playAs("Anna");
        circle->clickMain();
        const QString wav = dir_.filePath("pagina.wav");
        QProcess p;
        p.start(espeak, {"-v", "it", "-w", wav, circle->spokenPage()});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        QFile f(wav);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE");
        const qsizetype data = bytes.indexOf("data");
        QVERIFY(data > 0);
        int loudest = 0;
        qint64 samples = 0;
        for (qsizetype i = data + 8; i + 1 < bytes.size(); i += 2, ++samples)
            loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(bytes.data() + i))));
        QVERIFY2(samples > 22050, qPrintable(QString::number(samples))); // over a second
        QVERIFY2(loudest > 3000, qPrintable(QString::number(loudest)));
    }
};

QTEST_MAIN(TestTools)
#include "test_tools.moc"
