#pragma once

#include "core/boxes.h"
#include "core/exercise.h"
#include "core/figuremodel.h"
#include "core/numbers.h"
#include "core/practice.h"
#include "core/steps.h"
#include "core/tools.h"
#include "frmcalcolatrice.h"
#include "frmsoluzione.h"
#include "history/check.h"
#include "history/mastery.h"
#include "ui/screen.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <span>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class Surface;

// Where the controls that differ between the four exercise screens stand, in twips.
struct ExerciseLayout {
    const char *title;      // the title label's object name
    int titleHeight;        // in twips
    const char *frame;      // the frame label around the drawing
    QRect mainButton;       // left, top, width, height
    QRect message;          // the message label
    const char *backButton; // the button that leaves the screen
};

// One answer box of a screen: the box, its caption label above it and its unit label beside
// it. `captionText` is marked with QT_TR_NOOP in the screen's own class, which translates it.
template <typename Box> struct AnswerBox {
    Box box;
    QRect boxRect;
    const char *caption; // the caption label's object name
    const char *captionText;
    QRect captionRect;
    QRect unitRect;
};

// The orders a screen walks its boxes in.
template <typename Box> struct BoxOrders {
    // The check empties every wrong box and focuses it, so the focus ends on the last wrong
    // box of this order.
    QList<Box> check;
    QList<Box> reveal;
    Box area; // its unit takes a "q"
};

// The cycle the four exercise screens share: start, check, reveal, next, the
// message timer and the scoring. The figure's model builds each exercise, works out its
// steps and names its rules page; a concrete screen adds its answer boxes, its orders and
// what it shows of an exercise beside the boxes; it never re-implements the cycle.
class ExerciseScreen : public Screen {
    Q_OBJECT
public:
    enum class State { Inizia, Controlla, Prossimo };
    // The list of steps goes with the screen.
    ~ExerciseScreen() override;
    State state() const { return state_; }

    // The handlers of the cycle, also reachable through the buttons.
    void clickMain();
    void reveal();
    // "Suggerimento", offered after a wrong check until the exercise is solved or revealed:
    // the first press shows the formula that finds the first box still wrong, the second the
    // same formula with the numbers in. Each press is recorded; no counter moves.
    void giveHint();
    // The hint on show (the formula line), empty when none is; the index of the box it is
    // for, or -1.
    QString hintText() const;
    int hintBox() const { return hintShown_ > 0 ? hint_.box : -1; }

    // The answer boxes by index (the on-screen order), for code that does not know the
    // figure: how many there are, the box and its expected value.
    int boxCount() const { return int(answers_.size()); }
    QLineEdit *boxAt(int index) const { return answers_.at(index).box; }
    Measure expectedAt(int index) const { return answers_.at(index).expected; }

    // The exercise on show: every box's value, the given and the blank boxes, the unit.
    const steps::Exercise &exerciseOnShow() const { return onShow_; }
    // How its blank values are found, and the rules page of its kind.
    QList<steps::Step> solution() const { return model_.workedSteps(built_); }
    QString rulesPage() const { return QString::fromLatin1(model_.rulesPage(built_)); }
    // "Come si fa?": opens the list of steps beside the screen, or raises it if open.
    void showSolution();
    // The open list of steps, or nullptr.
    FrmSoluzione *solutionWindow() const { return solution_; }

    // Practice of one kind, as the history keeps it ("Trapezio scaleno"): from the next
    // exercise on the screen draws only that kind, its patterns weighted by the pupil's
    // misses, and says so. An empty kind, or one this screen does not draw, is free
    // practice again.
    void practise(const QString &kind) override;
    QString practiceKind() const { return practice_.kind; }

    // The pupil's tools (exercisetools.cpp), as they were when the screen opened.
    const tools::Tools &pupilTools() const { return tools_; }
    // "Leggi" (F2): the page in words, as the voice reads it.
    QString spokenPage() const;
    void readPage();
    // The calculator beside the exercise (F3 opens and closes it); nullptr when closed.
    void toggleCalculator();
    FrmCalcolatrice *calculator() const { return calculator_; }
    // Puts a calculator's result into the box the pupil was in, as if typed (F9).
    void putCalculatorResult(const QString &result);
    // The figure's rules page beside the exercise (F4); nullptr when closed.
    void showFormulas();
    Screen *formulasWindow() const { return formulas_; }

protected:
    ExerciseScreen(const QString &name, const FigureModel &model, const ExerciseLayout &layout);

    // An answer box with its caption label and its unit label `lblum(n)`, numbered in the
    // order they are added (the on-screen order, which is also the tab order).
    struct Answer {
        QLineEdit *box;
        QLabel *caption;
        QLabel *unit;
        Measure expected;
        bool inExercise; // part of the exercise on show (a square has no height box)
        bool revealed;   // wrong at the reveal, now showing its expected value
    };
    // Called once, after the screen's own controls exist: buttons on top, tab order set.
    void finishLayout();

    // At "&Inizia!" and "&Prossimo": the model's next exercise, free or of the kind
    // practised, on a surface as wide as the screen's.
    virtual Exercise nextExercise();
    // Shows it: showExercise(), and whatever the screen shows of it beside the boxes.
    virtual void present(const Exercise &exercise) { showExercise(exercise); }
    // Runs before every build; the check never calls it.
    virtual void beforeBuild() {}

    // The practice in force: its misses read when it starts, then counted as they are recorded.
    const Practice &practice() const { return practice_; }
    // The name of a value that a worked step finds on the way and no box shows.
    virtual QString valueName(steps::ValueId) const { return QString(); }

    // Shows an exercise that the figure's model built: the kind, every box's expected value,
    // which boxes are part of it and which are given, the focus, the units and the drawing.
    void showExercise(const Exercise &exercise);
    // Writes a unit beside one box; a screen reader hears it with the box.
    void setUnit(Answer &a, const QString &unit);
    // Names the figure on the drawing surface and says what is drawn, for screen readers.
    void describeDrawing(const QString &figure, const QString &details);

    const QList<Answer> &answers() const { return answers_; }

    Surface *pct() const { return pct_; }
    // Shows the kind of figure on show. `source` is the kind's Italian text, marked with
    // QT_TR_NOOP in the screen's own class: the label shows it translated, the history keeps
    // it as written so totals do not split by language.
    void showKind(const char *source);
    QLabel *lbltipo() const { return lbltipo_; }
    QLabel *lblmess() const { return lblmess_; }
    QPushButton *cmdcontrolla() const { return cmdcontrolla_; }
    QTimer *timer() const { return time_; }

    void hideEvent(QHideEvent *event) override;

    // The untyped side of FigureScreen: a box is its place in the on-screen order.
    struct AnswerDesign {
        QString name;
        QRect boxRect;
        QString caption;
        QString captionText;
        QRect captionRect;
        QRect unitRect;
    };
    Answer &addAnswer(const AnswerDesign &design);
    void setOrders(const QList<int> &check, const QList<int> &reveal, int area);
    Answer &answerAt(int index) { return answers_[index]; }
    const Answer &answerAt(int index) const { return answers_.at(index); }
    // Writes the display text of each given box's expected value and empties every other box.
    void showGiven(const QList<bool> &given);
    void focusAt(int index);

private:
    void check();
    void setState(State state);
    bool isWrong(const Answer &a) const;
    // Every box as it stands, by index, judged once: what the check or the reveal acts on is
    // what the history keeps.
    QList<history::BoxEntry> judged() const;
    // The entries of the boxes that are part of the exercise.
    QList<history::BoxEntry> inExercise(const QList<history::BoxEntry> &all) const;
    void build();
    // Each red box carries its own step, for the mouse and for a screen reader.
    void explainRevealed();
    // A new exercise is on show: its checks and reveal are counted from here.
    void startExercise();
    // One box as it stands, for the history.
    history::BoxEntry boxEntry(int index) const;
    // After a check: what a hint would give now, and whether the button offers it.
    void prepareHint(const QList<int> &wrong);
    void clearHint();
    // A box's caption without its colon, or the name of a value no box shows.
    QString captionOf(steps::ValueId id) const;
    // Keeps an event in the history; once kept, it moves the level of its kind and, while
    // practising that kind, its pattern's misses.
    void record(history::Verdict verdict, const QList<history::BoxEntry> &boxes);
    bool exerciseExists() const;
    bool isGiven(int index) const { return given_.value(index); }
    // The pupil's level for the kind on show, beside it; hidden without a history.
    void showLevel();
    // The buttons and keys of the pupil's tools, at the head of the answers' column.
    void setUpTools();
    // The windows beside the exercise go with it.
    void closeBeside();

    QList<Answer> answers_;
    const FigureModel &model_;
    QList<int> checkOrder_, revealOrder_;
    int area_ = 0;
    QList<bool> given_; // per box
    Exercise built_;    // the exercise on show, as the model built it
    steps::Exercise onShow_;
    QString unit_;
    int pattern_ = 0;
    bool started_ = false; // an exercise exists: the boxes are open for answers
    qint64 exercise_ = 0;
    int events_ = 0;
    QElapsedTimer shown_;
    State state_ = State::Inizia;
    Surface *pct_;
    QLabel *lbltipo_;
    QString kind_;
    QLabel *lblmess_;
    QPushButton *cmdcontrolla_;
    QPushButton *cmd_;
    QPushButton *back_;
    QPushButton *cmdcome_;
    QPushButton *cmdsugg_;
    QLabel *lblsugg_;
    steps::Hint hint_;  // for the boxes wrong at the last check
    int hintShown_ = 0; // presses given for hint_: 0, 1 (the formula), 2 (with its numbers)
    QTimer *time_;
    QPointer<FrmSoluzione> solution_;
    Practice practice_;
    // Per kind shown here, the pupil's counting events, newest first: read from the history
    // the first time the kind shows, then kept up by record().
    QHash<QString, QList<history::Outcome>> outcomes_;
    tools::Tools tools_;
    QPointer<FrmCalcolatrice> calculator_;
    QPointer<Screen> formulas_;
    QPointer<QLineEdit> lastBox_; // the answer box the pupil was last in
    bool calculatorUsed_ = false; // in this exercise, for the history
    QLabel *lbllivello_;
    QLabel *lblallenamento_;
    QPushButton *cmdlibero_;
};

// An exercise screen whose answer boxes are the figure's own enum `Box`, declared in on-screen
// order, with `boxName(Box)` giving each box's object name.
template <typename Box> class FigureScreen : public ExerciseScreen {
public:
    using Boxes = BoxSet<Box>;
    QLineEdit *box(Box b) const { return answerAt(int(b)).box; }
    Measure expected(Box b) const { return answerAt(int(b)).expected; }

protected:
    using ExerciseScreen::ExerciseScreen;

    // Adds the screen's answer boxes, in the enum's order; each caption is translated in the
    // context of the screen's own class.
    void addAnswers(std::span<const AnswerBox<Box>> table) {
        for (const AnswerBox<Box> &a : table) {
            Q_ASSERT(int(a.box) == answers().size());
            addAnswer({boxName(a.box), a.boxRect, QString::fromLatin1(a.caption),
                       metaObject()->tr(a.captionText, nullptr), a.captionRect, a.unitRect});
        }
    }
    void setOrders(const BoxOrders<Box> &orders) {
        ExerciseScreen::setOrders(indices(orders.check), indices(orders.reveal), int(orders.area));
    }

    Answer &answer(Box b) { return answerAt(int(b)); }

private:
    static QList<int> indices(const QList<Box> &boxes) {
        QList<int> list;
        for (Box b : boxes)
            list.append(int(b));
        return list;
    }
};
