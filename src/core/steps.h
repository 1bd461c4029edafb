#pragma once

#include "numbers.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Worked solutions: the chain of steps from the given values of an exercise to every
// blank one, each a formula of the rules pages with the exercise's own numbers in it.
namespace steps {

// A value that a step's formula names: its symbol there ("D", "( B + b )") and the value's
// id, an answer box ("txtbc") or a value found on the way ("B+b").
struct Operand {
    QString symbol;
    QString id;
};

// One step: "A = ( D x d ) : 2 = ( 30 x 16 ) : 2 = 240 dmq".
struct Step {
    QString id;      // the value it finds
    QString symbol;  // that value's name in the formula: "A"
    QString formula; // "( D x d ) : 2"; a bare symbol when the value equals another one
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

// What the steps start from: the exercise on screen.
struct Exercise {
    QMap<QString, Measure> values;            // every answer box's expected value
    QStringList given;                        // the boxes that show their value
    QStringList blank;                        // the boxes the pupil has to fill
    QString unit;                             // the exercise's unit, "dm"
    QString areaBox = QStringLiteral("txta"); // its values take the unit with "q"
};

// Works out the chain for one exercise. A figure names its values with symbols, adds the
// values it finds on the way, and lists its rules in the order a pupil prefers them; the
// solver then takes, again and again, the first rule whose value is still unknown and whose
// values are all known, until every blank box is found, and keeps only the steps that lead
// to a blank box.
class Solver {
public:
    explicit Solver(Exercise exercise);

    // `symbol` stands for the value `id` in the formulas that follow.
    void name(const QString &symbol, const QString &id);
    // A value found on the way that no box shows (a length).
    void addValue(const QString &id, Measure value);
    // A way to find the value named `target`: the formula marks each value it uses with
    // braces, "( {D} x {d} ) : 2"; the braces are not shown.
    void rule(const QString &target, const QString &formula);

    QList<Step> solve() const;

private:
    struct Rule {
        QString target;
        QString formula;
    };
    Exercise exercise_;
    QMap<QString, QString> ids_; // symbol -> id
    QList<Rule> rules_;
};

// A hint for a pupil whose last check found the boxes `wrong` wrong: the first step of
// `chain` that the pupil still lacks, and the wrong box it leads to. A step the pupil lacks
// finds a wrong box, or a value that no box shows (`boxes` lists the boxes) on the way to a
// wrong box; steps that find right boxes are skipped, so a hint uses only values that are
// given or already right. Invalid (empty `box`) when the chain finds no wrong box.
struct Hint {
    Step step;
    QString box;
    bool valid() const { return !box.isEmpty(); }
};
Hint hintFor(const QList<Step> &chain, const QStringList &wrong, const QStringList &boxes);

// The text of a number as the screen writes it, for the fixed numbers of a formula.
QString numberText(double value);

} // namespace steps
