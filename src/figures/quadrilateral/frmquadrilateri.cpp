/*
 * The quadrilateral exercise screen. The constructor lays out seven answer boxes in twips and sets
 * their check and reveal orders. Each new exercise passes through nextExercise, which builds it
 * (as practice when practice is active) and keeps the figure it was made from, then through
 * present, which relabels the captions for the figure's kind, moves the rhombus' two long captions
 * to two-line places, shows the exercise and describes the drawing for screen readers. beforeBuild
 * returns those captions to one line before every build, so a rhombus layout never carries over to
 * the next figure.
 */
#include "frmquadrilateri.h"

#include "core/random.h"
#include "quadrilateral_exercise.h"
#include "ui/design.h"
#include "ui/designscale.h"
#include "ui/screens.h"
#include "ui/surface.h"

#include <QLabel>
#include <QLineEdit>

using namespace quadrilateral;

namespace {

// The one-line places of the two captions that the rhombus spreads over two lines.
const QRect lblbcOneLine(4920, 2400, 1455, 255);
const QRect lblcdOneLine(4920, 3240, 1695, 255);
// Each two-line place starts 240 twips higher and is 495 tall, so its bottom edge stays where the
// one-line place ends: 2160 + 495 = 2400 + 255 = 2655, just below BC's box top at 2640.
const QRect lblbcTwoLines(4920, 2160, 1455, 495);
const QRect lblcdTwoLines(4920, 3000, 1695, 495);

// Converts a rectangle given in twips to pixels through the design scale.
QRect px(QRect tw) {
    return design::twipsRect(tw.x(), tw.y(), tw.width(), tw.height());
}

} // namespace

const char *FrmQuadrilateri::kindSource(Tipo tipo) {
    return quadrilateral::kindSource(tipo);
}

// kindSource's strings are marked in the FrmQuadrilateri context, which is this class's tr
// context, so tr finds their translations.
QString FrmQuadrilateri::kindName(Tipo tipo) {
    return tr(kindSource(tipo));
}

FrmQuadrilateri::FrmQuadrilateri()
    : FigureScreen(quadrilateral::screenName, quadrilateral::model,
                   ExerciseLayout{.title = "Label2",
                                  .titleHeight = 495,
                                  .frame = "Label1",
                                  .mainButton = QRect(6720, 4200, 1695, 495),
                                  .message = QRect(4920, 4800, 3615, 615),
                                  .backButton = "cmdesci"}) {
    // clang-format off
    static const AnswerBox<Box> answers[] = {
        {.box = AB, .boxRect = {4920, 1800, 1095, 375}, .caption = "lblab", .captionText = QT_TR_NOOP("AB"),        .captionRect = {4920, 1560, 1455, 255}, .unitRect = {6120, 1920, 495, 255}},
        {.box = BC, .boxRect = {4920, 2640, 1095, 375}, .caption = "lblbc", .captionText = QT_TR_NOOP("BC"),        .captionRect = lblbcOneLine,            .unitRect = {6120, 2760, 495, 255}},
        {.box = CD, .boxRect = {4920, 3480, 1095, 375}, .caption = "lblcd", .captionText = QT_TR_NOOP("CD"),        .captionRect = lblcdOneLine,            .unitRect = {6120, 3600, 495, 255}},
        {.box = DA, .boxRect = {4920, 4320, 1095, 375}, .caption = "lblda", .captionText = QT_TR_NOOP("DA"),        .captionRect = {4920, 4080, 1455, 255}, .unitRect = {6120, 4440, 495, 255}},
        {.box = H,  .boxRect = {6720, 1800, 1095, 375}, .caption = "lblh",  .captionText = QT_TR_NOOP("Altezza"),   .captionRect = {6720, 1560, 1095, 255}, .unitRect = {7920, 1920, 495, 255}},
        {.box = A,  .boxRect = {6720, 2640, 1095, 375}, .caption = "lbla",  .captionText = QT_TR_NOOP("Area"),      .captionRect = {6720, 2400, 1095, 255}, .unitRect = {7920, 2760, 615, 255}},
        {.box = P,  .boxRect = {6720, 3480, 1095, 375}, .caption = "lblp",  .captionText = QT_TR_NOOP("Perimetro"), .captionRect = {6720, 3240, 1095, 255}, .unitRect = {7920, 3600, 495, 255}},
    };
    // clang-format on
    addAnswers(answers);
    // Checking runs from area and perimeter back to AB, while revealing runs from AB through to
    // the perimeter.
    setOrders({.check = {A, P, H, DA, CD, BC, AB}, .reveal = {AB, BC, CD, DA, H, A, P}, .area = A});
    finishLayout();
}

void FrmQuadrilateri::beforeBuild() {
    // The rhombus' two-line captions last until the next figure.
    setCaptionPlace(BC, lblbcOneLine, Qt::AlignTop);
    // Both captions are reset on every build, not only after a rhombus, so any kind starts from
    // the one-line places and top alignment.
    setCaptionPlace(CD, lblcdOneLine, Qt::AlignTop);
}

// A two-line caption stands on its box's top edge, so that a caption the font fits on
// one line does not float a line above its box; the box overlaps the label's last pixel,
// so the text keeps two pixels clear of it.
void FrmQuadrilateri::setCaptionPlace(Box box, QRect twipsRect, Qt::Alignment vertical) {
    QLabel *caption = answer(box).caption;
    design::setGeometry(caption, px(twipsRect));
    caption->setAlignment(Qt::AlignLeft | vertical);
    caption->setContentsMargins(0, 0, 0, vertical == Qt::AlignBottom ? 2 : 0);
}

Exercise FrmQuadrilateri::nextExercise() {
    // The surface's inner width in twips sets the drawing's grid step.
    const int width = pct()->innerWidthTwips();
    return practice().active()
               ? quadrilateral::buildPractice(programRandom(), width, practice(), &figure_)
               : quadrilateral::build(programRandom(), width, &figure_);
}

void FrmQuadrilateri::present(const Exercise &e) {
    // The pattern is kept so that caso() can report it.
    caso_ = e.pattern;
    const std::array<QString, quadrilateral::boxCount> texts =
        quadrilateral::captions(figure_.tipo);
    for (int b = 0; b < quadrilateral::boxCount; ++b)
        answer(Box(b)).caption->setText(texts[b]);
    // Only the rhombus uses the long captions "Diagonale maggiore" and "Diagonale minore", so only
    // it moves them to two lines; beforeBuild undoes this.
    if (figure_.tipo == Rombo) {
        setCaptionPlace(BC, lblbcTwoLines, Qt::AlignBottom);
        setCaptionPlace(CD, lblcdTwoLines, Qt::AlignBottom);
    }
    showExercise(e);
    describeFigure();
}

void FrmQuadrilateri::describeFigure() {
    const QString figure = tr("%1 ABCD").arg(kindName(figure_.tipo));
    // The three trapezoids come from TrIsoscele onward, so this comparison picks them; for them
    // the short base reads "base minore b", for other kinds "base b".
    const bool trapezoid = figure_.tipo >= TrIsoscele;
    const QString meaning[markerCount] = {
        tr("altezza h"), trapezoid ? tr("base minore b") : tr("base b"), tr("base maggiore B"),
        tr("diagonale minore d"), tr("diagonale maggiore D")};
    QStringList parts{figure};
    for (int m = 0; m < markerCount; ++m)
        if ((figure_.markers >> m) & 1u) parts.append(meaning[m]);
    describeDrawing(figure, parts.join(QStringLiteral(", ")));
}
