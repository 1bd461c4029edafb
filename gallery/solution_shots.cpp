// "Come si fa?" for one exercise of every kind, with the window it opens.
#include "gallery.h"

#include "exercise/exercisescreen.h"

#include <QLabel>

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

void kind(const QString &file, const QString &screen, const QString &figure = {}) {
    gallery::windowShot("soluzione-" + file, screen,
                        [figure](Screen *s) { return steps(s, figure); });
}

} // namespace

void gallery::solutionShots() {
    kind("cerchio", "frmcerchio");
    kind("poligono", "frmpoligoni");
    kind("equilatero", "frmtriangoli", "Triangolo equilatero");
    kind("isoscele", "frmtriangoli", "Triangolo isoscele");
    kind("rettangolo", "frmtriangoli", "Triangolo rettangolo");
    kind("scaleno", "frmtriangoli", "Triangolo scaleno");
    kind("quadrato", "frmquadrilateri", "Quadrato");
    kind("rettangolo-quad", "frmquadrilateri", "Rettangolo");
    kind("parallelogramma", "frmquadrilateri", "Parallelogramma");
    kind("rombo", "frmquadrilateri", "Rombo");
    kind("trisoscele", "frmquadrilateri", "Trapezio isoscele");
    kind("trrettangolo", "frmquadrilateri", "Trapezio rettangolo");
    kind("trscaleno", "frmquadrilateri", "Trapezio scaleno");
    // The exercise itself after the reveal, with its button.
    gallery::shot("soluzione-esercizio", "frmquadrilateri", [](Screen *screen) {
        auto *s = static_cast<ExerciseScreen *>(screen);
        s->clickMain();
        s->reveal();
    });
}
