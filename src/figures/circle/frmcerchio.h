#pragma once

#include "circle_model.h"
#include "exercise/exercisescreen.h"

// The circle exercise: radius, diameter, area and circumference.
class FrmCerchio : public FigureScreen<circle::Box> {
    Q_OBJECT
public:
    FrmCerchio();

protected:
    void present(const Exercise &exercise) override;
};
