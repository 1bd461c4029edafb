#pragma once

#include "core/figuremodel.h"

#include <QtGlobal>
#include <span>

// The exercise figures, one row each: what the menu, the history, the worksheet and the list
// of screens know of a figure. QtCore only, so the history and the model tests can read it.
namespace figures {

// The figures in the menu's order, which is also the order of the history's tables and of a
// worksheet's exercises; each names its row. A new figure goes at the end.
enum class Figure { Triangoli, Quadrilateri, Poligoni, Cerchio };
inline constexpr int figureCount = int(Figure::Cerchio) + 1; // the last one's + 1

struct Row {
    Figure figure;
    // The screen's name, which opens it and under which the history keeps its checks: never
    // change it, the history file holds it as text.
    const char *screen;
    // The screen's class, the translation context of its texts, its kinds among them.
    const char *screenClass;
    // The menu: the button's tool tip (in "FrmScelta"), its picture (the button is
    // "cmd<picture>") and its face colour as 0xRRGGBB.
    const char *menuTitle;
    const char *picture;
    quint32 face;
    // The figure as the history's tables and files name it (in "history"); the CSV import
    // reads it back untranslated.
    const char *historyName;
    // The worksheet: the command-line word (the page's check box is "chk<word>") and the
    // name shown to the teacher (in "worksheet").
    const char *word;
    const char *sheetTitle;
    // The figure's model: its kinds, its exercises (whole and for practice), their captions,
    // worked steps and rules page.
    const FigureModel *model;
    // The rules pages whose formulas work out an exercise of this figure, which a worksheet
    // prints under it: its kind's page, or the one its sums follow; for a polygon also the
    // page that says what its fixed number is.
    QList<const char *> (*formulasPages)(const Exercise &exercise);
};

std::span<const Row> rows();
const Row &row(Figure figure);
// The row of a screen, or nullptr for a screen that is not a figure's.
const Row *rowOfScreen(const QString &screen);

} // namespace figures
