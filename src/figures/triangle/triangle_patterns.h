#pragma once

#include <QString>
#include <QStringList>

class Random;

namespace triangles {

// Which boxes mostra fills with given values, and the blank box that takes the focus.
struct Pattern {
    QStringList given;
    QString focus;
};

// caso = floor(5 rnd + 1), after a reseed: each of the five patterns with chance 1/5.
int drawPattern(Random &random);
Pattern pattern(int caso);

} // namespace triangles
