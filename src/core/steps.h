#pragma once

#include "exercise.h"
#include "numbers.h"

#include <QList>
#include <QMap>
#include <QString>

#include <limits>
#include <type_traits>

// Worked solutions: the chain of steps from the given values of an exercise to every
// blank one, each a formula of the rules pages with the exercise's own numbers in it.
namespace steps {

// A value in a chain of steps: an answer box, by its place in the figure's `Box` enum
// (0 and up, the on-screen order), or a value found on the way that no box shows, which
// Solver::addValue numbers below zero; the two can never be confused.
using ValueId = int;
inline constexpr ValueId noValue = std::numeric_limits<int>::min(); // no value at all
inline constexpr bool isBox(ValueId id) {
    return id >= 0;
}

// A value that a step's formula names: its symbol there ("D", "( B + b )") and its id.
struct Operand {
    QString symbol;
    ValueId id = noValue;
};

// One step: "A = ( D x d ) : 2 = ( 30 x 16 ) : 2 = 240 dmq".
struct Step {
    ValueId id = noValue; // the value it finds
    QString symbol;       // that value's name in the formula: "A"
    QString formula;      // "( D x d ) : 2"; a bare symbol when the value equals another one
    QList<Operand> uses;
    QString numbers; // the formula with the values written in: "( 30 x 16 ) : 2"
    QString result;  // the display text of the value found: "240"
    QString unit;    // "dmq"

    // The whole step as the pupil reads it; a bare symbol skips the repeated number
    // ("CD = AB = 12 dm").
    QString text() const;
    // The step without its result: the formula alone ("A = ( D x d ) : 2"), and with the
    // numbers written in ("A = ( D x d ) : 2 = ( 30 x 16 ) : 2").
    QString formulaText() const;
    QString numbersText() const;
};

// What the steps start from: the exercise on screen, its boxes by index.
struct Exercise {
    QList<Measure> values; // per box: its expected value
    QList<int> given;      // the boxes that show their value, in on-screen order
    QList<int> blank;      // the boxes the pupil has to fill, in on-screen order
    QString unit;          // the exercise's unit, "dm"
    int areaBox = -1;      // its values take the unit with "q"
};

// The steps' view of an exercise that a figure built: only its shown boxes take part.
Exercise fromExercise(const ::Exercise &exercise, int areaBox);

// A figure's enum of boxes. A concept, not a requires clause: clang-format 14 and 19 place
// a requires clause differently.
template <typename T>
concept Enumeration = std::is_enum_v<T>;

// Works out the chain for one exercise. A figure names its values with symbols, adds the
// values it finds on the way, and lists its rules in the order a pupil prefers them; the
// solver then takes, again and again, the first rule whose value is still unknown and whose
// values are all known, until every blank box is found, and keeps only the steps that lead
// to a blank box. A rule finds a blank box or a value on the way, never a box the exercise
// leaves out.
class Solver {
public:
    explicit Solver(Exercise exercise);

    // `symbol` stands for the value `id` in the formulas that follow; a figure passes its
    // `Box` enum.
    void name(const QString &symbol, ValueId id);
    template <Enumeration Box> void name(const QString &symbol, Box box) {
        name(symbol, ValueId(box));
    }
    // A value found on the way that no box shows (a length); its id, for name().
    ValueId addValue(Measure value);
    // A way to find the value named `target`: the formula marks each value it uses with
    // braces, "( {D} x {d} ) : 2"; the braces are not shown.
    void rule(const QString &target, const QString &formula);

    QList<Step> solve() const;

private:
    struct Rule {
        QString target;
        QString formula;
    };
    bool findable(ValueId id) const;
    Measure valueOf(ValueId id) const;

    Exercise exercise_;
    QList<Measure> onTheWay_;    // id -1, -2, ...
    QMap<QString, ValueId> ids_; // symbol -> id
    QList<Rule> rules_;
};

// A hint for a pupil whose last check found the boxes `wrong` wrong: the first step of
// `chain` that the pupil still lacks, and the wrong box it leads to. A step the pupil lacks
// finds a wrong box, or a value on the way to a wrong box; steps that find right boxes are
// skipped, so a hint uses only values that are given or already right. Invalid (box -1)
// when the chain finds no wrong box.
struct Hint {
    Step step;
    int box = -1;
    bool valid() const { return box >= 0; }
};
Hint hintFor(const QList<Step> &chain, const QList<int> &wrong);

// The text of a number as the screen writes it, for the fixed numbers of a formula.
QString numberText(double value);

} // namespace steps
