#pragma once

#include "circle_model.h"
#include "exercise/exercisescreen.h"

// The circle exercise: radius, diameter, area and circumference.
class FrmCerchio : public FigureScreen<circle::Box> {
    Q_OBJECT
public:
    FrmCerchio();

protected:
    void buildNext() override;
    QList<const char *> kinds() const override;
    QList<steps::Step> workedSteps(const steps::Exercise &exercise) const override;
    QString rulesPage() const override { return QStringLiteral("frmregcer"); }
};
