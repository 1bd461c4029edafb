/*
 * Builds the triangle exercise screen on FigureScreen. The constructor registers the six answer
 * boxes with their fixed rectangles, sets the order in which boxes are checked and revealed, and
 * then completes the layout. present shows an exercise and describes its drawing with the kind's
 * translated name. Kind names come from triangle::kindSource and are translated here, in this
 * class's own context.
 */
#include "frmtriangoli.h"

#include "core/random.h"
#include "triangle_exercise.h"
#include "ui/screens.h"
#include "ui/surface.h"

using triangle::Box;
using triangle::Kind;

const char *FrmTriangoli::kindSource(Kind kind) {
    return triangle::kindSource(kind);
}

QString FrmTriangoli::kindName(Kind kind) {
    // tr looks the text up in the FrmTriangoli context, the same context in which kindSource marks
    // its strings, so the translation is found.
    return tr(kindSource(kind));
}

namespace {

// clang-format off
const AnswerBox<Box> answerTable[] = {
    {.box = Box::AB,        .boxRect = {4920, 1560, 1095, 420}, .caption = "Label4", .captionText = captionSource(Box::AB),        .captionRect = {4920, 1320, 1095, 255}, .unitRect = {6120, 1680, 495, 255}},
    {.box = Box::BC,        .boxRect = {4920, 2400, 1095, 375}, .caption = "Label5", .captionText = captionSource(Box::BC),        .captionRect = {4920, 2160, 1095, 255}, .unitRect = {6120, 2520, 495, 255}},
    {.box = Box::CA,        .boxRect = {4920, 3240, 1095, 375}, .caption = "Label6", .captionText = captionSource(Box::CA),        .captionRect = {4920, 3000, 1095, 255}, .unitRect = {6120, 3360, 495, 255}},
    {.box = Box::Height,    .boxRect = {6720, 1560, 1095, 375}, .caption = "Label7", .captionText = captionSource(Box::Height),    .captionRect = {6720, 1320, 1095, 255}, .unitRect = {7920, 1680, 615, 255}},
    {.box = Box::Area,      .boxRect = {6720, 2400, 1095, 375}, .caption = "Label8", .captionText = captionSource(Box::Area),      .captionRect = {6720, 2160, 1095, 255}, .unitRect = {7920, 2520, 615, 255}},
    {.box = Box::Perimeter, .boxRect = {6720, 3240, 1095, 375}, .caption = "Label9", .captionText = captionSource(Box::Perimeter), .captionRect = {6720, 3000, 1095, 255}, .unitRect = {7920, 3360, 615, 255}},
};
// clang-format on

} // namespace

FrmTriangoli::FrmTriangoli()
    : FigureScreen(triangle::screenName, triangle::model,
                   ExerciseLayout{.title = "Label2",
                                  .titleHeight = 855,
                                  .frame = "Label1",
                                  .mainButton = QRect(5520, 4080, 2055, 495),
                                  .message = QRect(4920, 4680, 3615, 615),
                                  .backButton = "cmdesci"}) {
    // The boxes go in two columns of three: the sides on the left, and the height, the area and
    // the perimeter on the right. Each caption sits just above its box and each unit label to its
    // right.
    addAnswers(answerTable);
    using enum Box;
    // Checked from the area back to AB, so the focus ends on the first wrong box on screen.
    setOrders({.check = {Area, Perimeter, Height, CA, BC, AB},
               .reveal = {AB, BC, CA, Height, Area, Perimeter},
               .area = Area});
    finishLayout();
}

void FrmTriangoli::present(const Exercise &exercise) {
    showExercise(exercise);
    // For example, an isosceles exercise gives "Triangolo isoscele ABC", and the description
    // appends ", base b, altezza h" to it.
    const QString figure = tr("%1 ABC").arg(kindName(Kind(exercise.kindNumber)));
    describeDrawing(figure, tr("%1, base b, altezza h").arg(figure));
}
