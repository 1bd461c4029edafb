/*
 * The regular polygon screen: a FigureScreen on polygon::model with two read-only value labels,
 * number of sides and fixed number, above the four answer boxes. Each value label's caption is
 * hidden from accessibility, and showValue instead puts caption and value together in the value
 * label's accessible name. The constructor places the labels, the answers, placeholder units and
 * the check and reveal orders. present fills the two values from the exercise's extras, shows the
 * exercise and describes the drawing by the polygon's name and its vertex letters. Polygon names
 * are translated in this class's context.
 */
#include "frmpoligoni.h"

#include "core/random.h"
#include "polygon_drawing.h"
#include "polygon_exercise.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/screens.h"
#include "ui/surface.h"

#include <QLabel>

using polygon::Box;

namespace {

// A dark blue value on a white background, left and top aligned, left empty until present fills
// it.
QLabel *valueLabel(QWidget *parent, const QString &name, controls::Place place) {
    return controls::label(parent, name, QString(), place, design::sans(9.75),
                           Qt::AlignLeft | Qt::AlignTop, controls::darkBlue, Qt::white, true);
}

// A caption beside its value; a screen reader hears both as the value's name.
void caption(QWidget *parent, const QString &name, const QString &text, controls::Place place) {
    // The caption is hidden because showValue already puts its text in the value label's
    // accessible name, so it is not heard twice.
    accessibility::hide(controls::label(parent, name, text, place, design::sans(9.75, false, true),
                                        Qt::AlignRight | Qt::AlignTop));
}

void showValue(QLabel *value, const QString &caption, const QString &text) {
    value->setText(text);
    // A caption of "Numero lati:" with the text "7" is heard as "Numero lati: 7", and an empty
    // value is heard as the caption alone.
    value->setAccessibleName(text.isEmpty() ? caption : caption + u' ' + text);
}

} // namespace

QString FrmPoligoni::numberOfSides() {
    return tr("Numero lati:");
}

QString FrmPoligoni::fixedNumber() {
    return tr("Numero fisso:");
}

const char *FrmPoligoni::polygonSource(int lati) {
    return polygon::kindSource(lati);
}

QString FrmPoligoni::polygonName(int lati) {
    const char *source = polygonSource(lati);
    // tr() on the source looks it up in this class's context, the same context kindSource marks
    // its names in. Outside the range, the null source gives an empty name.
    return source ? tr(source) : QString();
}

namespace {

// clang-format off
const AnswerBox<Box> answerTable[] = {
    {.box = Box::Side,      .boxRect = {4920, 2400, 1095, 375}, .caption = "Label4", .captionText = captionSource(Box::Side),      .captionRect = {4920, 2160, 975, 255}, .unitRect = {6120, 2520, 495, 255}},
    {.box = Box::Apothem,   .boxRect = {4920, 3240, 1095, 375}, .caption = "Label5", .captionText = captionSource(Box::Apothem),   .captionRect = {4920, 3000, 975, 255}, .unitRect = {6120, 3360, 495, 255}},
    {.box = Box::Area,      .boxRect = {6720, 2400, 1095, 375}, .caption = "Label7", .captionText = captionSource(Box::Area),      .captionRect = {6720, 2160, 975, 255}, .unitRect = {7920, 2520, 615, 255}},
    {.box = Box::Perimeter, .boxRect = {6720, 3240, 1095, 375}, .caption = "Label6", .captionText = captionSource(Box::Perimeter), .captionRect = {6720, 3000, 975, 255}, .unitRect = {7920, 3360, 615, 255}},
};
// clang-format on

} // namespace

FrmPoligoni::FrmPoligoni()
    : FigureScreen(polygon::screenName, polygon::model,
                   ExerciseLayout{.title = "Label1",
                                  .titleHeight = 495,
                                  .frame = "Label13",
                                  .mainButton = QRect(5520, 4080, 2055, 495),
                                  .message = QRect(4920, 4680, 3615, 615),
                                  .backButton = "cmdfine"}) {
    caption(this, QStringLiteral("Label2"), numberOfSides(), {5280, 1200, 1335, 375});
    lblnum_ = valueLabel(this, QStringLiteral("lblnum"), {6720, 1080, 1095, 375});
    // Empty until the first exercise, so only the caption is heard.
    showValue(lblnum_, numberOfSides(), QString());
    caption(this, QStringLiteral("Label3"), fixedNumber(), {5280, 1680, 1335, 375});
    lblfisso_ = valueLabel(this, QStringLiteral("lblfisso"), {6720, 1560, 1095, 375});
    showValue(lblfisso_, fixedNumber(), QString());

    addAnswers(answerTable);
    // The unit labels show their design captions until the first exercise.
    const char *const designUnits[polygon::boxCount] = {"dam", "Km", "mm", "dam"};
    for (int b = 0; b < polygon::boxCount; ++b)
        setUnit(answer(Box(b)),
                unitText(QString::fromLatin1(designUnits[b]), b == polygon::boxCount - 1));
    using enum Box;
    setOrders({.check = {Perimeter, Area, Apothem, Side},
               .reveal = {Side, Apothem, Area, Perimeter},
               .area = Area});
    finishLayout();
}

void FrmPoligoni::present(const Exercise &e) {
    // assemble stores the number of sides as extras[0] and the fixed number as extras[1], and at()
    // needs both of them to be there.
    showValue(lblnum_, numberOfSides(), displayText(e.extras.at(0).value));
    showValue(lblfisso_, fixedNumber(), displayText(e.extras.at(1).value));
    showExercise(e);
    QString letters;
    // The first kindNumber letters are the vertex letters, and the apothem's "a" follows them, so
    // it is left out: 5 sides give "ABCDE" and "Pentagono ABCDE".
    for (int i = 0; i < e.kindNumber; ++i)
        letters += e.drawing.letters.at(i).text;
    const QString figure = tr("%1 %2").arg(polygonName(e.kindNumber), letters);
    describeDrawing(figure, tr("%1, apotema a").arg(figure));
}
