#pragma once

#include "exercise/exercisescreen.h"
#include "quadrilateral_model.h"
#include "quadrilateral_steps.h"

#include <array>

// The quadrilateral exercise: square, rectangle, parallelogram, rhombus and three
// trapezoids, seven answer boxes of which each kind shows its own.
class FrmQuadrilateri : public FigureScreen<quadrilateral::Box> {
    Q_OBJECT
public:
    FrmQuadrilateri();

    // The figure and pattern on show, for tests and the gallery.
    const quadrilateral::Figure &figure() const { return figure_; }
    int caso() const { return caso_; }

    // The name shown for a kind of quadrilateral.
    static QString kindName(quadrilateral::Tipo tipo);
    // The name as written in the program, before translation.
    static const char *kindSource(quadrilateral::Tipo tipo);

protected:
    // The screen keeps the figure an exercise was made from: its markers name the drawing.
    Exercise nextExercise() override;
    void present(const Exercise &exercise) override;
    void beforeBuild() override;
    // The trapezoid's sum of the bases, the one value its steps find that no box shows.
    QString valueName(steps::ValueId id) const override {
        return id == quadrilateral::basesSum ? tr("Somma delle basi") : QString();
    }

private:
    // Names the figure on show for screen readers, with the letters that mark it.
    void describeFigure();
    void setCaptionPlace(quadrilateral::Box box, QRect twipsRect, Qt::Alignment vertical);

    quadrilateral::Figure figure_;
    int caso_ = 0;
};
