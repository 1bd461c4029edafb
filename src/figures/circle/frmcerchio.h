#pragma once

#include "circle_model.h"
#include "exercise/exercisescreen.h"

class QLabel;
class SurfaceLine;
class SurfaceShape;

// The circle exercise: radius, diameter, area and circumference.
class FrmCerchio : public FigureScreen<circle::Box> {
    Q_OBJECT
public:
    FrmCerchio();

    void crea();
    void mostra();
    void immagine();

protected:
    void buildFirst() override;
    void buildNext() override { crea(); }
    QList<steps::Step> workedSteps(const steps::Exercise &exercise) const override;
    QString rulesPage() const override { return QStringLiteral("frmregcer"); }

private:
    SurfaceShape *cerchio_;
    SurfaceLine *lind_;
    SurfaceLine *linr_;
    QLabel *lbld_;
    QLabel *lblr_;
};
