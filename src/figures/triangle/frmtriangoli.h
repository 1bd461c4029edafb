#pragma once

#include "exercise/exercisescreen.h"
#include "triangle_drawing.h"
#include "triangle_model.h"

// The triangle exercise: three sides, the height, the area and the perimeter.
class FrmTriangoli : public FigureScreen<triangle::Box> {
    Q_OBJECT
public:
    FrmTriangoli();

    // The name shown for a kind of triangle.
    static QString kindName(triangle::Kind kind);
    // The name as written in the program, before translation.
    static const char *kindSource(triangle::Kind kind);

protected:
    void present(const Exercise &exercise) override;
};
