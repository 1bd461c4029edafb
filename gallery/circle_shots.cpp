/*
 * Shows the circle exercise screen in the shared exercise states.
 */
#include "exercise_shots.h"

void gallery::circleShots() {
    exerciseStates("cerchio", "frmcerchio");
}
