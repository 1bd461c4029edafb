#include "gallery.h"

#include "figures/quadrilateral/frmquadrilateri.h"

#include <QLineEdit>

namespace {

using quadrilateral::Figure;
using Want = std::function<bool(const Figure &)>;

// Plays new exercises until the figure is the wanted one, then leaves it waiting for answers.
void until(Screen *s, const Want &want) {
    auto *q = static_cast<FrmQuadrilateri *>(s);
    q->clickMain();
    while (!want(q->figure())) {
        q->reveal();
        q->clickMain();
    }
}

Want tipo(quadrilateral::Tipo t) {
    return [t](const Figure &f) { return f.tipo == t; };
}

// One shot of a kind as it first shows.
void kind(const QString &name, const Want &want) {
    gallery::shot("quadrilateri-" + name, "frmquadrilateri", [want](Screen *s) { until(s, want); });
}

} // namespace

void gallery::quadShots() {
    kind("quadrato", tipo(quadrilateral::Quadrato));
    kind("retalto", [](const Figure &f) {
        return f.tipo == quadrilateral::Rettangolo &&
               f.ris[quadrilateral::AB] < f.ris[quadrilateral::BC];
    });
    kind("retbasso", [](const Figure &f) {
        return f.tipo == quadrilateral::Rettangolo &&
               f.ris[quadrilateral::AB] > f.ris[quadrilateral::BC];
    });
    kind("parallelogramma", tipo(quadrilateral::Parallelogramma));
    kind("rombo", tipo(quadrilateral::Rombo));
    kind("trisoscele", tipo(quadrilateral::TrIsoscele));
    kind("trrettangolo", tipo(quadrilateral::TrRettangolo));
    kind("trscaleno", tipo(quadrilateral::TrScaleno));
    // The rhombus keeps its two-line captions through a wrong check.
    shot("quadrilateri-rombo-errore", "frmquadrilateri", [](Screen *s) {
        until(s, tipo(quadrilateral::Rombo));
        auto *q = static_cast<FrmQuadrilateri *>(s);
        q->box(quadrilateral::A)->setText("1");
        q->clickMain();
    });
    // A reveal fills the right trapezoid's hidden height too, which stays hidden.
    shot("quadrilateri-trrettangolo-soluzione", "frmquadrilateri", [](Screen *s) {
        until(s, tipo(quadrilateral::TrRettangolo));
        static_cast<FrmQuadrilateri *>(s)->reveal();
    });
}
