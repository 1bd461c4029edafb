#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One event of an exercise as the history keeps it: a check (right or wrong), a reveal, or a
// hint asked after a wrong check (its boxes hold the one box the hint was for).
namespace history {

enum class Verdict { Right, Wrong, Reveal, Hint };

// One answer box as it stood at the event.
struct BoxEntry {
    QString box;      // "txtab"
    QString caption;  // the label above the box, as the pupil saw it ("Lato AB")
    bool given;       // filled by the program rather than left for the pupil
    QString expected; // the expected value's comparison text ("1661.06")
    QString typed;    // what the box held, exactly
    bool right;
};

struct Check {
    qint64 pupil = 0; // who played; 0 for the store's current pupil
    QDateTime at;     // when the program answered
    QString screen;   // "frmtriangoli"
    QString kind;     // "Triangolo rettangolo", as the screen's kind label shows it
    int pattern = 0;  // which boxes were given, in the screen's own numbering
    QString unit;     // "cm"
    qint64 exercise;  // the same for every event of one exercise
    int eventNo = 1;  // 1 for the first event of the exercise
    Verdict verdict = Verdict::Wrong;
    double seconds = 0;      // since the exercise appeared
    bool calculator = false; // made with the calculator on beside the exercise
    QList<BoxEntry> boxes;
    QString uid; // made on the PC when first kept: the same check wherever it goes
};

} // namespace history
