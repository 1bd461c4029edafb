/*
 * Holds the constant table of figure rows and the lookups over it. row() indexes the array by the
 * Figure value, so the rows must sit in Figure's order, and a compile-time check enforces that.
 * rowOfScreen finds a row by its screen name instead. Each row's formulasPages lists the rules
 * pages that a worksheet prints under an exercise; only the triangle's list depends on the
 * exercise's kind.
 */
#include "figure_table.h"

#include "figures/circle/circle_exercise.h"
#include "figures/polygon/polygon_exercise.h"
#include "figures/quadrilateral/quadrilateral_exercise.h"
#include "figures/triangle/triangle_exercise.h"

#include <QCoreApplication>

namespace figures {

namespace {

// The right triangle's own page shows its angle and no formulas: its sides and its area add
// up as in any scalene triangle.
QList<const char *> triangleFormulas(const Exercise &e) {
    // The right triangle's model page would be frmregangoli, which shows no formulas, so the
    // scalene page is printed in its place. Every other kind uses its model's page.
    if (triangle::Kind(e.kindNumber) == triangle::Kind::Rettangolo) return {"frmregscaleno"};
    return {triangle::model.rulesPage(e)};
}

// One row per figure, in the order of Figure. The figure's name stands once per context
// (the menu's, the history's, the worksheet's), so each place keeps its own translation.
constexpr Row table[] = {
    {.figure = Figure::Triangoli,
     .screen = triangle::screenName,
     .screenClass = "FrmTriangoli",
     .menuTitle = QT_TRANSLATE_NOOP("FrmScelta", "Triangoli"),
     .picture = "triangoli",
     .face = 0x00FF00,
     .historyName = QT_TRANSLATE_NOOP("history", "Triangoli"),
     .word = "triangoli",
     .sheetTitle = QT_TRANSLATE_NOOP("worksheet", "Triangoli"),
     .model = &triangle::model,
     .formulasPages = triangleFormulas},
    {.figure = Figure::Quadrilateri,
     .screen = quadrilateral::screenName,
     .screenClass = "FrmQuadrilateri",
     .menuTitle = QT_TRANSLATE_NOOP("FrmScelta", "Quadrilateri"),
     .picture = "quadrilateri",
     .face = 0x0000FF,
     .historyName = QT_TRANSLATE_NOOP("history", "Quadrilateri"),
     .word = "quadrilateri",
     .sheetTitle = QT_TRANSLATE_NOOP("worksheet", "Quadrilateri"),
     .model = &quadrilateral::model,
     .formulasPages =
         [](const Exercise &e) { return QList<const char *>{quadrilateral::model.rulesPage(e)}; }},
    {.figure = Figure::Poligoni,
     .screen = polygon::screenName,
     .screenClass = "FrmPoligoni",
     .menuTitle = QT_TRANSLATE_NOOP("FrmScelta", "Poligoni regolari"),
     .picture = "poligoni",
     .face = 0xFF0000,
     .historyName = QT_TRANSLATE_NOOP("history", "Poligoni regolari"),
     .word = "poligoni",
     .sheetTitle = QT_TRANSLATE_NOOP("worksheet", "Poligoni regolari"),
     .model = &polygon::model,
     .formulasPages =
         [](const Exercise &e) {
             // Polygons print two pages: the kind's own page first, then frmregfissi.
             return QList<const char *>{polygon::model.rulesPage(e), "frmregfissi"};
         }},
    {.figure = Figure::Cerchio,
     .screen = circle::screenName,
     .screenClass = "FrmCerchio",
     .menuTitle = QT_TRANSLATE_NOOP("FrmScelta", "Cerchio"),
     .picture = "cerchio",
     .face = 0x00FFFF,
     .historyName = QT_TRANSLATE_NOOP("history", "Cerchio"),
     .word = "cerchio",
     .sheetTitle = QT_TRANSLATE_NOOP("worksheet", "Cerchio"),
     .model = &circle::model,
     .formulasPages =
         [](const Exercise &e) { return QList<const char *>{circle::model.rulesPage(e)}; }},
};

// Compares each row's figure with its position, then checks that the count equals figureCount. A
// missing, extra or reordered row stops the build.
constexpr bool inFigureOrder() {
    int i = 0;
    for (const Row &r : table)
        if (r.figure != Figure(i++)) return false;
    return i == figureCount;
}
static_assert(inFigureOrder(), "one row per figure, in the order of Figure");

} // namespace

std::span<const Row> rows() {
    return table;
}

const Row &row(Figure figure) {
    // Direct indexing is valid because inFigureOrder guarantees that row i holds Figure(i). The
    // precondition is that figure is one of the enum's values.
    return table[int(figure)];
}

const Row *rowOfScreen(const QString &screen) {
    // This is a linear, exact and case-sensitive match against the Latin-1 screen name. The first
    // row that matches wins.
    for (const Row &r : table)
        if (screen == QLatin1String(r.screen)) return &r;
    return nullptr;
}

} // namespace figures
