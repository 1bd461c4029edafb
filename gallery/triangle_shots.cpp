/*
 * Takes one gallery shot of the triangle exercise screen per figure, each time swapping in a
 * scripted random source so the exercise that clickMain builds comes out the same on every run.
 */
#include "gallery.h"

#include "core/random.h"
#include "exercise/exercisescreen.h"

#include <memory>

namespace {

// One exercise built from fixed draws (kind, its measures, pattern, unit), so each of
// the six figures is shown once.
void figureShot(const QString &file, const QList<float> &draws) {
    gallery::shot(file, "frmtriangoli", [draws](Screen *s) {
        // Static so the object outlives the lambda while setProgramRandom holds its raw pointer;
        // the next shot's assignment destroys the previous one.
        static std::unique_ptr<ScriptedRandom> random;
        random = std::make_unique<ScriptedRandom>(draws);
        // Must come before clickMain, so the exercise it builds reads these draws in order.
        setProgramRandom(random.get());
        static_cast<ExerciseScreen *>(s)->clickMain();
    });
}

} // namespace

void gallery::triangleShots() {
    figureShot("triangoli-equilatero", {0.1f, 0.9f, 0.2f, 0.45f, 0.4111f, 0.9f, 0.35f});
    figureShot("triangoli-isoalto", {0.3f, 0.7f, 0.5667f, 0.5f, 0.2f, 0.5f, 0.3444f, 0.1f, 0.1f});
    figureShot("triangoli-isobasso", {0.3f, 0.7f, 0.1667f, 0.1f, 0.7f, 0.3444f, 0.3f, 0.5f});
    figureShot("triangoli-retalto",
               {0.6f, 0.5f, 0.2f, 0.2f, 0.1222f, 0.2f, 0.7f, 0.7889f, 0.5f, 0.65f});
    figureShot("triangoli-retbasso", {0.6f, 0.1f, 0.7f, 0.7889f, 0.7f, 0.1222f, 0.7f, 0.05f});
    figureShot("triangoli-scaleno", {0.9f, 0.7f, 0.3f, 0.7f, 0.01f, 0.7f, 0.2031f, 0.9f, 0.15f});
}
