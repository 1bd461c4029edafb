#include "figure_table.h"

#include "figures/circle/circle_exercise.h"
#include "figures/polygon/polygon_exercise.h"
#include "figures/quadrilateral/quadrilateral_exercise.h"
#include "figures/triangle/triangle_exercise.h"

#include <QCoreApplication>

namespace figures {

namespace {

const char *trianglePage(const Exercise &e) {
    switch (triangle::Kind(e.kindNumber)) {
    case triangle::Kind::Equilatero:
        return "frmregequilatero";
    case triangle::Kind::Isoscele:
        return "frmregisoscele";
    case triangle::Kind::Rettangolo: // its own page shows the angle, no formulas: the sides
    case triangle::Kind::Scaleno:    // and the area go as in any scalene triangle
        break;
    }
    return "frmregscaleno";
}

const char *quadrilateralPage(const Exercise &e) {
    switch (quadrilateral::Tipo(e.kindNumber)) {
    case quadrilateral::Quadrato:
        return "frmregquadrati";
    case quadrilateral::Rettangolo:
        return "frmregrettangoli";
    case quadrilateral::Parallelogramma:
        return "frmregparallelogrammi";
    case quadrilateral::Rombo:
        return "frmregrombi";
    case quadrilateral::TrIsoscele:
    case quadrilateral::TrScaleno:
    case quadrilateral::TrRettangolo:
        break;
    }
    return "frmregtrapezi";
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
     .build = triangle::build,
     .captions = triangle::captions,
     .kinds = triangle::kindSources,
     .buildPractice = triangle::buildPractice,
     .formulasPages = [](const Exercise &e) { return QList<const char *>{trianglePage(e)}; }},
    {.figure = Figure::Quadrilateri,
     .screen = quadrilateral::screenName,
     .screenClass = "FrmQuadrilateri",
     .menuTitle = QT_TRANSLATE_NOOP("FrmScelta", "Quadrilateri"),
     .picture = "quadrilateri",
     .face = 0x0000FF,
     .historyName = QT_TRANSLATE_NOOP("history", "Quadrilateri"),
     .word = "quadrilateri",
     .sheetTitle = QT_TRANSLATE_NOOP("worksheet", "Quadrilateri"),
     .build = [](Random &random, int width) { return quadrilateral::build(random, width); },
     .captions = quadrilateral::captions,
     .kinds = quadrilateral::kindSources,
     .buildPractice =
         [](Random &random, int width, const Practice &practice) {
             return quadrilateral::buildPractice(random, width, practice);
         },
     .formulasPages = [](const Exercise &e) { return QList<const char *>{quadrilateralPage(e)}; }},
    {.figure = Figure::Poligoni,
     .screen = polygon::screenName,
     .screenClass = "FrmPoligoni",
     .menuTitle = QT_TRANSLATE_NOOP("FrmScelta", "Poligoni regolari"),
     .picture = "poligoni",
     .face = 0xFF0000,
     .historyName = QT_TRANSLATE_NOOP("history", "Poligoni regolari"),
     .word = "poligoni",
     .sheetTitle = QT_TRANSLATE_NOOP("worksheet", "Poligoni regolari"),
     .build = polygon::build,
     .captions = polygon::captions,
     .kinds = polygon::kindSources,
     .buildPractice = polygon::buildPractice,
     .formulasPages =
         [](const Exercise &) {
             return QList<const char *>{"frmregpol", "frmregfissi"};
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
     .build = circle::build,
     .captions = circle::captions,
     .kinds = circle::kindSources,
     .buildPractice = circle::buildPractice,
     .formulasPages = [](const Exercise &) { return QList<const char *>{"frmregcer"}; }},
};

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
    return table[int(figure)];
}

const Row *rowOfScreen(const QString &screen) {
    for (const Row &r : table)
        if (screen == QLatin1String(r.screen)) return &r;
    return nullptr;
}

} // namespace figures
