/*
 * Holds the tables of navigation buttons that the rules pages draw. Each table is a function-local
 * static built on first call and returned by reference, so it lives until the program ends. An
 * entry gives the button's object name, its caption marked for translation in the "rules" context,
 * its x and width in twips, and the screen it leads to. sectionButtons is the bottom row shared by
 * every page; subRowButtons picks the row above it by SubRow.
 */
#include "rulepages.h"

#include <QCoreApplication>

// The buttons that move between the pages, with their captions (translated when a page is
// built) and targets.
namespace rules {

const std::vector<NavButton> &sectionButtons() {
    // Four buttons 1815 twips wide set 1800 apart from x 240, so neighbours overlap by 15 twips;
    // the row ends at 5640 + 1815 = 7455.
    static const std::vector<NavButton> row{
        {"cmdtri", QT_TRANSLATE_NOOP("rules", "Triangoli"), 240, 1815, "frmregequilatero"},
        {"cmdquad", QT_TRANSLATE_NOOP("rules", "Quadrilateri"), 2040, 1815, "frmregquadrati"},
        {"cmdpol", QT_TRANSLATE_NOOP("rules", "Poligoni regolari"), 3840, 1815, "frmregpol"},
        {"cmdcer", QT_TRANSLATE_NOOP("rules", "Cerchi"), 5640, 1815, "frmregcer"},
    };
    return row;
}

const std::vector<NavButton> &subRowButtons(SubRow row) {
    // The empty row returned for SubRow::None and for any value the switch does not list; the
    // caller then adds no sub-row buttons.
    static const std::vector<NavButton> none;
    static const std::vector<NavButton> triangles{
        {"cmdequilatero", QT_TRANSLATE_NOOP("rules", "Equilatero"), 240, 1815, "frmregequilatero"},
        {"cmdisoscele", QT_TRANSLATE_NOOP("rules", "Isoscele"), 2040, 1815, "frmregisoscele"},
        {"cmdscaleno", QT_TRANSLATE_NOOP("rules", "Scaleno"), 3840, 1815, "frmregscaleno"},
        {"cmdangoli", QT_TRANSLATE_NOOP("rules", "In base agli angoli"), 5640, 1815,
         "frmregangoli"},
    };
    // Five narrower buttons, 1455 wide and 1440 apart, so the quadrilateral row also reaches 6000
    // + 1455 = 7455.
    static const std::vector<NavButton> quadrilaterals{
        {"cmdquadrati", QT_TRANSLATE_NOOP("rules", "Quadrati"), 240, 1455, "frmregquadrati"},
        {"cmdrettangoli", QT_TRANSLATE_NOOP("rules", "Rettangoli"), 1680, 1455, "frmregrettangoli"},
        {"cmdparall", QT_TRANSLATE_NOOP("rules", "Parallelogrammi"), 3120, 1455,
         "frmregparallelogrammi"},
        {"cmdtrapezi", QT_TRANSLATE_NOOP("rules", "Trapezi"), 4560, 1455, "frmregtrapezi"},
        {"cmdrombi", QT_TRANSLATE_NOOP("rules", "Rombi"), 6000, 1455, "frmregrombi"},
    };
    // Three buttons 2415 wide and 2400 apart: 5040 + 2415 = 7455, the same right end as the other
    // rows.
    static const std::vector<NavButton> polygons{
        {"cmdnomi", QT_TRANSLATE_NOOP("rules", "I nomi dei poligoni"), 240, 2415, "frmregnomi"},
        {"cmdapotema", QT_TRANSLATE_NOOP("rules", "Cos'è l'apotema"), 2640, 2415, "frmregapotema"},
        {"cmdfissi", QT_TRANSLATE_NOOP("rules", "I numeri fissi"), 5040, 2415, "frmregfissi"},
    };
    switch (row) {
    case SubRow::Triangles:
        return triangles;
    case SubRow::Quadrilaterals:
        return quadrilaterals;
    case SubRow::Polygons:
        return polygons;
    case SubRow::None:
        break;
    }
    return none;
}

} // namespace rules
