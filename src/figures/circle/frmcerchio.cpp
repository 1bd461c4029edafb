/*
 * The circle exercise screen: a FigureScreen wired to circle::model, with a fixed table of answer
 * boxes placed in twips. The constructor shows the kind, adds the answers, sets the check and
 * reveal orders and then finishes the layout. present shows each exercise and gives its drawing a
 * short and a longer description.
 */
#include "frmcerchio.h"

#include "circle_exercise.h"
#include "core/random.h"
#include "ui/screens.h"
#include "ui/surface.h"

using circle::Box;

namespace {

// clang-format off
const AnswerBox<Box> answerTable[] = {
    {.box = Box::Radius,        .boxRect = {4920, 1800, 1095, 375}, .caption = "Label3", .captionText = captionSource(Box::Radius),        .captionRect = {4920, 1560, 1095, 255}, .unitRect = {6120, 1920, 495, 255}},
    {.box = Box::Diameter,      .boxRect = {4920, 2640, 1095, 375}, .caption = "Label4", .captionText = captionSource(Box::Diameter),      .captionRect = {4920, 2400, 1095, 255}, .unitRect = {6120, 2760, 495, 255}},
    {.box = Box::Area,          .boxRect = {6720, 1800, 1095, 375}, .caption = "Label5", .captionText = captionSource(Box::Area),          .captionRect = {6720, 1560, 1095, 255}, .unitRect = {7920, 1920, 615, 255}},
    {.box = Box::Circumference, .boxRect = {6720, 2640, 1095, 375}, .caption = "Label6", .captionText = captionSource(Box::Circumference), .captionRect = {6720, 2400, 1575, 255}, .unitRect = {7920, 2760, 615, 255}},
};
// clang-format on

} // namespace

FrmCerchio::FrmCerchio()
    : FigureScreen(circle::screenName, circle::model,
                   ExerciseLayout{.title = "Label2",
                                  .titleHeight = 495,
                                  .frame = "Label1",
                                  .mainButton = QRect(5520, 3480, 2055, 495),
                                  .message = QRect(5040, 4200, 3375, 615),
                                  .backButton = "cmdesci"}) {
    showKind(QT_TR_NOOP("Circonferenza"));
    // The captions come from captionSource, so the screen's labels use the same texts as the
    // worksheet's rows.
    addAnswers(answerTable);
    using enum Box;
    // Answers are checked from Circumference back to Radius and revealed in the opposite order.
    setOrders({.check = {Circumference, Area, Diameter, Radius},
               .reveal = {Radius, Diameter, Area, Circumference},
               .area = Area});
    // Called last, once the answers and the orders are set.
    finishLayout();
}

void FrmCerchio::present(const Exercise &exercise) {
    showExercise(exercise);
    // Both texts are translated in this class's context, and the short one matches the kind's own
    // text.
    describeDrawing(tr("Circonferenza"), tr("Circonferenza, diametro d, raggio r"));
}
