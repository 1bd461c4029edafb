#pragma once

#include <QHash>
#include <QString>

class Random;

// Practice of one kind: the figure's screen draws only that kind, and among its patterns
// the ones the pupil missed most, more often.
struct Practice {
    QString kind;           // as the history keeps it ("Trapezio scaleno"); empty: every kind
    QHash<int, int> misses; // per pattern, the pupil's recent misses
    bool active() const { return !kind.isEmpty(); }
};

// A pattern's weight: 1, one more per recent miss, at most 4, so a missed pattern comes
// back often and the others still come.
int patternWeight(int misses);

// One of the patterns first .. first + count - 1, each with chance proportional to its
// weight, after a reseed (as every pattern draw of the program).
int drawWeighted(Random &random, int first, int count, const QHash<int, int> &misses);
