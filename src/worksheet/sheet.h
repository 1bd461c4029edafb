#pragma once

#include "core/exercise.h"
#include "figures/table/figure_table.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

// A worksheet: exercises built by the figures' models, as the screens build them, for paper.
namespace worksheet {

// The figures a sheet can hold, in the menu's order; a sheet groups its exercises so.
using figures::Figure;
using figures::figureCount;
inline constexpr int minExercises = 1;
inline constexpr int maxExercises = 40;
// Seeds a teacher can type back: whole numbers 0 .. maxSeed.
inline constexpr quint64 maxSeed = 999999999;

// The command-line word ("triangoli") and the name shown to the teacher ("Triangoli").
QString figureWord(Figure f);
QString figureTitle(Figure f);
std::optional<Figure> figureFromWord(const QString &word);
// The chosen figures as the sheet lists them: "Triangoli, Cerchio".
QString figureList(const QList<Figure> &figures);

struct Options {
    QList<Figure> figures; // any order and repeats; the sheet uses each once, in menu order
    int count = 10;        // 1 .. 40
    quint64 seed = 1;      // the same figures, count and seed make the same sheet
    QPageSize::PageSizeId paper = QPageSize::A4;
    // Two versions for neighbours' desks: fila A is the sheet these options make alone; fila
    // B has the same kinds asking for the same boxes, in the same order, with other numbers.
    bool twoRows = false;
    // Larger text, one exercise to a row and the rules' formulas under each exercise; the
    // same exercises as the usual sheet of these options.
    bool facilitated = false;
};

// The figures of a sheet as it uses them: each once, in the menu's order.
QList<Figure> sheetFigures(const QList<Figure> &chosen);

// A seed for a new sheet, short enough to copy by hand.
quint64 newSeed();

// One value of an exercise: a given one shows its value, a blank one an empty box.
struct Row {
    QString caption; // "Raggio", "BC (base)"
    QString value;   // display text with a decimal comma, blank rows included (for the key)
    QString unit;    // "cm", "cmq"; empty for plain numbers such as the number of sides
    bool blank = false;
};

struct Exercise {
    int number = 0; // from 1
    Figure figure = Figure::Triangoli;
    QString kind;    // the screen's name for it: "Triangolo isoscele", "Esagono"
    QList<Row> rows; // in the screen's order
    FigureDrawing drawing;
    // The formulas of the kind's rules page, a line per column of its formula frame;
    // a facilitated sheet prints them under the exercise.
    QStringList formulas;
};

struct Sheet {
    Options options;
    QString row; // "A" or "B" when the options ask for two rows; empty otherwise
    QList<Figure> figures;
    QList<Exercise> exercises;
};

// Builds every exercise with the sheet's seed as the only random source: the one sheet, or
// fila A (the same sheet) and then fila B, drawn after it from the same source.
QList<Sheet> buildAll(const Options &options);
// The first sheet of buildAll: the only one, or fila A.
Sheet build(const Options &options);

} // namespace worksheet
