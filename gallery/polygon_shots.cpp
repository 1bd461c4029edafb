/*
 * Registers four polygon shots, each swapping in a scripted random source just before the exercise
 * starts, so its sides, side length and pattern come out the same on every run.
 */
#include "core/random.h"
#include "exercise/exercisescreen.h"
#include "gallery.h"

#include <memory>

namespace {

// Builds a polygon of `lati` sides with the given side length and pattern, unit "Km".
void polygon(Screen *s, int lati, int side, int p) {
    // Static so the source outlives this call while the program holds its pointer; each call frees
    // the previous one.
    static std::unique_ptr<ScriptedRandom> random;
    random = std::make_unique<ScriptedRandom>(QList<float>{
        (lati - 5 + 0.5f) / 16.0f, (side - 5 + 0.5f) / 25.0f, (p - 0.5f) / 7.0f, 0.95f});
    setProgramRandom(random.get());
    static_cast<ExerciseScreen *>(s)->clickMain();
}

} // namespace

void gallery::polygonShots() {
    shot("poligoni-5-lati", "frmpoligoni", [](Screen *s) { polygon(s, 5, 10, 1); });
    shot("poligoni-6-lati", "frmpoligoni", [](Screen *s) { polygon(s, 6, 12, 3); });
    shot("poligoni-12-lati", "frmpoligoni", [](Screen *s) { polygon(s, 12, 20, 5); });
    shot("poligoni-20-lati", "frmpoligoni", [](Screen *s) { polygon(s, 20, 29, 7); });
}
