#pragma once

#include "core/exercise.h"
#include "core/steps.h"

#include <QList>
#include <QStringList>

class Random;
struct Practice;

// What the program asks of a figure's model, as plain functions: the figure table, the
// exercise screen's cycle and the worksheet reach every figure the same way through it.
// QtCore only, so the model tests need no window.
struct FigureModel {
    // The kinds the figure draws, as written (its screen's context translates them).
    QList<const char *> (*kinds)();
    // One whole exercise on a surface `width` twips wide; and one of the kind `practice`
    // names, its patterns weighted by the pupil's misses.
    Exercise (*build)(Random &random, int width);
    Exercise (*buildPractice)(Random &random, int width, const Practice &practice);
    // The captions of an exercise's boxes in the language on show, in box order.
    QStringList (*captions)(const Exercise &exercise);
    // How an exercise's blank boxes are found, and the rules page of its kind.
    QList<steps::Step> (*workedSteps)(const Exercise &exercise);
    const char *(*rulesPage)(const Exercise &exercise);
};
