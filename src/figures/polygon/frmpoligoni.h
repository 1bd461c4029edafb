#pragma once

#include "exercise/exercisescreen.h"
#include "polygon_model.h"

#include <QList>

class QLabel;

// The regular polygon exercise: side, apothem, area and perimeter of a polygon
// of 5 to 20 sides, with the fixed number measured on its drawing.
class FrmPoligoni : public FigureScreen<polygon::Box> {
    Q_OBJECT
public:
    FrmPoligoni();

    // The name shown for a polygon of `lati` sides (5 to 20); empty otherwise.
    static QString polygonName(int lati);
    // The name as written in the program, before translation; nullptr outside 5..20 sides.
    static const char *polygonSource(int lati);

protected:
    void present(const Exercise &exercise) override;

private:
    // The captions of the two value labels.
    static QString numberOfSides();
    static QString fixedNumber();

    QLabel *lblnum_;
    QLabel *lblfisso_;
};
