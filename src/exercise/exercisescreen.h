#pragma once

#include "numbers.h"
#include "shell/screen.h"

#include <QList>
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
    State state() const { return state_; }

    // The three handlers of the cycle, also reachable through the buttons.
    void clickMain();
    void reveal();
    void goBack();

    // The answer boxes by name; the expected value of each.
    QLineEdit *box(const QString &name) const;
    Measure expected(const QString &name) const;
    QStringList boxNames() const;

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

    // Helpers for a screen's mostra.
    void setExpected(const QString &name, Measure value);
    // Writes the display text of each given box's expected value and empties every other box.
    void showGiven(const QStringList &given);
    // Draws one unit (k = 7 or 10), writes it beside every box and "q" after the area's.
    void setUnits(int k);
    void focusBox(const QString &name);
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

private:
    void check();
    void setState(State state);
    bool isWrong(const Answer &a) const;

    QList<Answer> answers_;
    QStringList checkOrder_, revealOrder_;
    QString gate_, areaBox_;
    State state_ = State::Inizia;
    Surface *pct_;
    QLabel *lbltipo_;
    QLabel *lblmess_;
    QPushButton *cmdcontrolla_;
    QPushButton *cmd_;
    QPushButton *back_;
    QTimer *time_;
};
