#include "rulepages.h"

// The buttons that move between the pages, with their captions and targets.
namespace rules {

const std::vector<NavButton> &sectionButtons() {
    static const std::vector<NavButton> row{
        {"cmdtri", "Triangoli", 240, 1815, "frmregequilatero"},
        {"cmdquad", "Quadrilateri", 2040, 1815, "frmregquadrati"},
        {"cmdpol", "Poligoni regolari", 3840, 1815, "frmregpol"},
        {"cmdcer", "Cerchi", 5640, 1815, "frmregcer"},
    };
    return row;
}

const std::vector<NavButton> &subRowButtons(SubRow row) {
    static const std::vector<NavButton> none;
    static const std::vector<NavButton> triangles{
        {"cmdequilatero", "Equilatero", 240, 1815, "frmregequilatero"},
        {"cmdisoscele", "Isoscele", 2040, 1815, "frmregisoscele"},
        {"cmdscaleno", "Scaleno", 3840, 1815, "frmregscaleno"},
        {"cmdangoli", "In base agli angoli", 5640, 1815, "frmregangoli"},
    };
    static const std::vector<NavButton> quadrilaterals{
        {"cmdquadrati", "Quadrati", 240, 1455, "frmregquadrati"},
        {"cmdrettangoli", "Rettangoli", 1680, 1455, "frmregrettangoli"},
        {"cmdparall", "Parallelogrammi", 3120, 1455, "frmregparallelogrammi"},
        {"cmdtrapezi", "Trapezi", 4560, 1455, "frmregtrapezi"},
        {"cmdrombi", "Rombi", 6000, 1455, "frmregrombi"},
    };
    static const std::vector<NavButton> polygons{
        {"cmdnomi", "I nomi dei poligoni", 240, 2415, "frmregnomi"},
        {"cmdapotema", "Cos'è l'apotema", 2640, 2415, "frmregapotema"},
        {"cmdfissi", "I numeri fissi", 5040, 2415, "frmregfissi"},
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
