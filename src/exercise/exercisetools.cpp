// A pupil's tools on the exercise screens: "Leggi" reads the page aloud, the calculator and
// the figure's formulas stand beside the exercise. A pupil without tools sees none of it.
#include "core/language.h"
#include "core/spoken.h"
#include "exercisescreen.h"
#include "rules/rulepages.h"
#include "ui/controls.h"
#include "ui/speech.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace {

// The tools' buttons stand in a row at the top right, beside the title, right-aligned.
constexpr int toolSide = 450, toolGap = 15, toolTop = 150, toolRight = 8445;

} // namespace

void ExerciseScreen::setUpTools() {
    struct Tool {
        bool on;
        const char *name, *picture;
        QString tip;
        QKeySequence key;
        void (ExerciseScreen::*act)();
    };
    const Tool all[] = {
        {tools_.readAloud && speech::available(), "cmdleggi", "leggi",
         tr("Leggi la pagina ad alta voce (F2)"), QKeySequence(Qt::Key_F2),
         &ExerciseScreen::readPage},
        {tools_.calculator, "cmdcalcolatrice", "calcolatrice", tr("Calcolatrice (F3)"),
         QKeySequence(Qt::Key_F3), &ExerciseScreen::toggleCalculator},
        {tools_.formulas, "cmdformule", "formule", tr("Le formule di questa figura (F4)"),
         QKeySequence(Qt::Key_F4), &ExerciseScreen::showFormulas},
    };
    int count = 0;
    for (const Tool &t : all)
        count += t.on ? 1 : 0;
    int x = toolRight - count * toolSide - (count - 1) * toolGap;
    QWidget *previous = back_;
    for (const Tool &t : all) {
        if (!t.on) continue;
        QPushButton *b = controls::pictureButton(
            this, QString::fromLatin1(t.name), QString::fromLatin1(t.picture), t.tip,
            controls::Place{x, toolTop, toolSide, toolSide}, controls::yellow);
        x += toolSide + toolGap;
        connect(b, &QPushButton::clicked, this, t.act);
        auto *key = new QShortcut(t.key, this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, t.act);
        setTabOrder(previous, b);
        previous = b;
    }
    if (tools_.calculator) {
        auto *put = new QShortcut(QKeySequence(Qt::Key_F9), this);
        put->setContext(Qt::WidgetWithChildrenShortcut);
        connect(put, &QShortcut::activated, this, [this] {
            if (calculator_) putCalculatorResult(calculator_->result());
        });
        // The box the pupil was last in is where a result goes, even from the calculator.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            for (const Answer &a : std::as_const(answers_))
                if (a.box == now) lastBox_ = a.box;
        });
    }
}

QString ExerciseScreen::spokenPage() const {
    const language::Language l = language::current();
    QStringList parts;
    if (!started_) {
        parts << tr("Calcola i dati mancanti.") << tr("Premi Inizia per cominciare.");
        return parts.join(u' ');
    }
    parts << lbltipo_->text() + u'.';
    for (int i = 0; i < answers_.size(); ++i) {
        const Answer &a = answers_.at(i);
        if (!a.inExercise || a.box->isHidden()) continue;
        const QString what = captionOf(i);
        const QString text = a.box->text().trimmed();
        if (text.isEmpty()) {
            parts << tr("%1: casella vuota.").arg(what);
            continue;
        }
        // A box without a unit beside it (the polygon's number of sides) is a bare number.
        const QString said = a.unit->text().isEmpty() ? spoken::number(text, l)
                                                      : spoken::measure(text, unit_, i == area_, l);
        parts << tr("%1: %2.").arg(what, said);
    }
    if (!lblmess_->text().isEmpty()) parts << lblmess_->text();
    if (hintShown_ > 0) parts << tr("Suggerimento: %1").arg(hintText());
    return parts.join(u' ');
}

void ExerciseScreen::readPage() {
    if (!tools_.readAloud) return;
    speech::read(spokenPage(), tools_.slow);
}

void ExerciseScreen::toggleCalculator() {
    if (!tools_.calculator) return;
    if (calculator_) {
        calculator_->close();
        return;
    }
    calculator_ = new FrmCalcolatrice(this);
    connect(calculator_, &FrmCalcolatrice::put, this, &ExerciseScreen::putCalculatorResult);
    connect(calculator_, &FrmCalcolatrice::toolKey, this, [this](int key) {
        if (key == Qt::Key_F2) readPage();
        if (key == Qt::Key_F3) toggleCalculator();
        if (key == Qt::Key_F4) showFormulas();
    });
    calculator_->load();
    calculator_->show();
    calculator_->recentreForFrame();
    calculator_->load(); // beside the exercise once its frame is known
    calculator_->activateWindow();
    // The exercise on show is made with the calculator at hand.
    calculatorUsed_ = true;
}

void ExerciseScreen::putCalculatorResult(const QString &result) {
    // The box the keyboard is in on this screen, else the one it was in last.
    QLineEdit *box = lastBox_;
    for (const Answer &a : std::as_const(answers_))
        if (a.box == focusWidget()) box = a.box;
    if (result.isEmpty() || !box || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
        return;
    for (int i = 0; i < answers_.size(); ++i)
        if (answers_.at(i).box == box && (isGiven(i) || !answers_.at(i).inExercise)) return;
    box->setText(result);
    // The pupil goes on at the exercise, in the box just filled.
    window()->activateWindow();
    box->setFocus();
}

void ExerciseScreen::showFormulas() {
    if (!tools_.formulas) return;
    if (formulas_) {
        formulas_->raise();
        formulas_->activateWindow();
        return;
    }
    formulas_ = rules::besidePage(rulesPage());
    if (!formulas_) return;
    formulas_->load();
    formulas_->show();
    // Beside the window when the display has room, else clear of the answer boxes.
    QList<QRect> boxes;
    for (const Answer &a : std::as_const(answers_))
        if (a.box->isVisible()) boxes.append(QRect(a.box->mapToGlobal(QPoint()), a.box->size()));
    if (const QScreen *display = window()->screen())
        formulas_->move(FrmSoluzione::place(display->availableGeometry(), window()->frameGeometry(),
                                            formulas_->frameGeometry().size(), boxes));
}

void ExerciseScreen::closeBeside() {
    if (solution_) solution_->close();
    if (calculator_) calculator_->close();
    if (formulas_) formulas_->close();
    if (tools_.readAloud) speech::stop();
}
