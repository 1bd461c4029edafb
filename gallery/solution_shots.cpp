// "Come si fa?" for one exercise of every kind, with the window it opens.
#include "gallery.h"

#include "exercise/exercisescreen.h"
#include "figures/quadrilateral/frmquadrilateri.h"
#include "figures/triangle/frmtriangoli.h"

#include <QLabel>
#include <functional>

namespace {

// Plays exercises, revealing each, until the figure is the one named (any for an empty
// name); then opens its steps and returns their window.
QWidget *steps(Screen *screen, const QString &figure) {
    auto *s = static_cast<ExerciseScreen *>(screen);
    s->clickMain();
    s->reveal();
    // A figure that never shows stops the search.
    for (int round = 0;
         !figure.isEmpty() && round < 2000 && s->findChild<QLabel *>("lbltipo")->text() != figure;
         ++round) {
        s->clickMain();
        s->reveal();
    }
    s->showSolution();
    return s->solutionWindow();
}

// The figure is named when the shot is taken, in the language of that moment.
void kind(const QString &file, const QString &screen, std::function<QString()> figure = {}) {
    gallery::windowShot("soluzione-" + file, screen,
                        [figure](Screen *s) { return steps(s, figure ? figure() : QString()); });
}

std::function<QString()> triangleKind(triangle::Kind k) {
    return [k] { return FrmTriangoli::kindName(k); };
}

std::function<QString()> quadrilateralKind(quadrilateral::Tipo t) {
    return [t] { return FrmQuadrilateri::kindName(t); };
}

} // namespace

void gallery::solutionShots() {
    using triangle::Kind;
    kind("cerchio", "frmcerchio");
    kind("poligono", "frmpoligoni");
    kind("equilatero", "frmtriangoli", triangleKind(Kind::Equilatero));
    kind("isoscele", "frmtriangoli", triangleKind(Kind::Isoscele));
    kind("rettangolo", "frmtriangoli", triangleKind(Kind::Rettangolo));
    kind("scaleno", "frmtriangoli", triangleKind(Kind::Scaleno));
    kind("quadrato", "frmquadrilateri", quadrilateralKind(quadrilateral::Quadrato));
    kind("rettangolo-quad", "frmquadrilateri", quadrilateralKind(quadrilateral::Rettangolo));
    kind("parallelogramma", "frmquadrilateri", quadrilateralKind(quadrilateral::Parallelogramma));
    kind("rombo", "frmquadrilateri", quadrilateralKind(quadrilateral::Rombo));
    kind("trisoscele", "frmquadrilateri", quadrilateralKind(quadrilateral::TrIsoscele));
    kind("trrettangolo", "frmquadrilateri", quadrilateralKind(quadrilateral::TrRettangolo));
    kind("trscaleno", "frmquadrilateri", quadrilateralKind(quadrilateral::TrScaleno));
    // The exercise itself after the reveal, with its button.
    gallery::shot("soluzione-esercizio", "frmquadrilateri", [](Screen *screen) {
        auto *s = static_cast<ExerciseScreen *>(screen);
        s->clickMain();
        s->reveal();
    });
}
