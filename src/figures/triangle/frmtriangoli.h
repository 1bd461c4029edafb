#pragma once

#include "exercise/exercisescreen.h"
#include "triangle_drawing.h"
#include "triangle_model.h"

class QLabel;
class SurfaceLine;

// The triangle exercise: three sides, the height, the area and the perimeter.
class FrmTriangoli : public FigureScreen<triangle::Box> {
    Q_OBJECT
public:
    FrmTriangoli();

    void visualizza();
    void mostra();

    // The name shown for a kind of triangle.
    static QString kindName(triangle::Kind kind);
    // The name as written in the program, before translation.
    static const char *kindSource(triangle::Kind kind);

protected:
    void buildNext() override { visualizza(); }
    QList<steps::Step> workedSteps(const steps::Exercise &exercise) const override;
    QString rulesPage() const override;

private:
    // Places the vertex letters and, but for the right triangle, the dashed height.
    void layOut(triangle::Layout layout);
    // Places the sides and the markers "b" and "h", then shows the figure.
    void finalLayout();

    triangle::Drawing drawing_; // xa ... yc and the markers of the figure on show
    triangle::Kind kind_ = triangle::Kind::Equilatero;
    SurfaceLine *lnab_;
    SurfaceLine *lnbc_;
    SurfaceLine *lnca_;
    SurfaceLine *linh_;
    QLabel *lbl_[3];
    QLabel *lblb_;
    QLabel *lblh_;
};
