#pragma once

#include "frmsoluzione.h"
#include "history/check.h"
#include "core/numbers.h"
#include "ui/screen.h"
#include "core/steps.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class Surface;

// Where the controls that differ between the four exercise screens stand.
struct ExerciseLayout {
    QString titleName; // "Label2", or "Label1" on the polygon screen
    int titleHeight;   // twips
    QString frameName; // the frame label around the drawing
    QRect mainButton;  // left, top, width, height in twips
    QRect message;     // the message label, in twips
    QString backName;  // "cmdesci", or "cmdfine" on the polygon screen
};

// The cycle the four exercise screens share: start, check, reveal, next, the
// message timer and the scoring. A concrete screen adds its answer boxes, its
// orders and its build of an exercise; it never re-implements the cycle.
class ExerciseScreen : public Screen {
    Q_OBJECT
public:
    enum class State { Inizia, Controlla, Prossimo };
    // The list of steps goes with the screen.
    ~ExerciseScreen() override;
    State state() const { return state_; }

    // The three handlers of the cycle, also reachable through the buttons.
    void clickMain();
    void reveal();
    void goBack();

    // The answer boxes by name; the expected value of each.
    QLineEdit *box(const QString &name) const;
    Measure expected(const QString &name) const;
    QStringList boxNames() const;

    // The exercise on show: every box's value, the given and the blank boxes, the unit.
    steps::Exercise exerciseOnShow() const;
    // How its blank values are found.
    QList<steps::Step> solution() const { return workedSteps(exerciseOnShow()); }
    // "Come si fa?": opens the list of steps beside the screen, or raises it if open.
    void showSolution();
    // The open list of steps, or nullptr.
    FrmSoluzione *solutionWindow() const { return solution_; }

protected:
    ExerciseScreen(const QString &name, const ExerciseLayout &layout);

    // An answer box with its caption label above it and its unit label `lblum(n)` beside it,
    // numbered in the order they are added (the on-screen order, which is also the tab order).
    struct Answer {
        QLineEdit *box;
        QLabel *caption;
        QLabel *unit;
        Measure expected;
    };
    Answer &addAnswer(const QString &boxName, QRect boxTwips, const QString &captionName,
                      const QString &captionText, QRect captionTwips, QRect unitTwips);
    // The check order, the reveal order and the box whose enabled state tells that an
    // exercise exists; the area's box gets the "q" after its unit.
    void setOrders(const QStringList &check, const QStringList &revealOrder, const QString &gate,
                   const QString &areaBox);
    // Called once, after the screen's own controls exist: buttons on top, tab order set.
    void finishLayout();

    // The build of an exercise: first at "&Inizia!", next at "&Prossimo".
    virtual void buildFirst() { buildNext(); }
    virtual void buildNext() = 0;
    // Runs before every build (both forms); the check never calls it.
    virtual void beforeBuild() {}

    // The steps of the figure on show, worked out by the figure's model, and the rules
    // page of that figure.
    virtual QList<steps::Step> workedSteps(const steps::Exercise &exercise) const = 0;
    virtual QString rulesPage() const = 0;

    // Helpers for a screen's mostra.
    void setExpected(const QString &name, Measure value);
    // Writes the display text of each given box's expected value and empties every other box.
    void showGiven(const QStringList &given);
    // Draws one unit (k = 7 or 10), writes it beside every box and "q" after the area's.
    void setUnits(int k);
    void focusBox(const QString &name);
    // Which boxes this exercise gives, in the screen's own numbering; the history keeps it.
    void setPattern(int pattern) { pattern_ = pattern; }
    // Empties every unit label (some builds start so).
    void clearUnits();
    // Writes a unit beside one box; a screen reader hears it with the box.
    void setUnit(Answer &a, const QString &unit);
    // Names the figure on the drawing surface and says what is drawn, for screen readers.
    void describeDrawing(const QString &figure, const QString &details);

    Answer &answer(const QString &name);
    const QList<Answer> &answers() const { return answers_; }

    Surface *pct() const { return pct_; }
    QLabel *lbltipo() const { return lbltipo_; }
    QLabel *lblmess() const { return lblmess_; }
    QPushButton *cmdcontrolla() const { return cmdcontrolla_; }
    QTimer *timer() const { return time_; }

    void hideEvent(QHideEvent *event) override;

private:
    void check();
    void setState(State state);
    bool isWrong(const Answer &a) const;
    void build(bool first);
    // Each red box carries its own step, for the mouse and for a screen reader.
    void explainRevealed();
    // A new exercise is on show: its checks and reveal are counted from here.
    void startExercise();
    // The shown boxes as they stand, for the history (before a check empties any).
    QList<history::BoxEntry> boxEntries() const;
    void record(history::Verdict verdict, const QList<history::BoxEntry> &boxes);

    QList<Answer> answers_;
    QStringList checkOrder_, revealOrder_;
    QString gate_, areaBox_;
    QStringList given_;
    QString unit_;
    int pattern_ = 0;
    qint64 exercise_ = 0;
    int events_ = 0;
    QElapsedTimer shown_;
    State state_ = State::Inizia;
    Surface *pct_;
    QLabel *lbltipo_;
    QLabel *lblmess_;
    QPushButton *cmdcontrolla_;
    QPushButton *cmd_;
    QPushButton *back_;
    QPushButton *cmdcome_;
    QTimer *time_;
    QPointer<FrmSoluzione> solution_;
};
