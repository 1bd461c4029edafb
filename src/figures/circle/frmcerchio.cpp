#include "frmcerchio.h"

#include "circle_drawing.h"
#include "circle_patterns.h"
#include "circle_steps.h"
#include "core/random.h"
#include "ui/design.h"
#include "ui/surface.h"

#include <QLabel>

using circle::Box;

FrmCerchio::FrmCerchio()
    : FigureScreen(QStringLiteral("frmcerchio"),
                   ExerciseLayout{.title = "Label2",
                                  .titleHeight = 495,
                                  .frame = "Label1",
                                  .mainButton = QRect(5520, 3480, 2055, 495),
                                  .message = QRect(5040, 4200, 3375, 615),
                                  .backButton = "cmdesci"}) {
    showKind(QT_TR_NOOP("Circonferenza"));
    // clang-format off
    static const AnswerBox<Box> answers[] = {
        {.box = Box::Radius,        .boxRect = {4920, 1800, 1095, 375}, .caption = "Label3", .captionText = QT_TR_NOOP("Raggio:"),        .captionRect = {4920, 1560, 1095, 255}, .unitRect = {6120, 1920, 495, 255}},
        {.box = Box::Diameter,      .boxRect = {4920, 2640, 1095, 375}, .caption = "Label4", .captionText = QT_TR_NOOP("Diametro:"),      .captionRect = {4920, 2400, 1095, 255}, .unitRect = {6120, 2760, 495, 255}},
        {.box = Box::Area,          .boxRect = {6720, 1800, 1095, 375}, .caption = "Label5", .captionText = QT_TR_NOOP("Area:"),          .captionRect = {6720, 1560, 1095, 255}, .unitRect = {7920, 1920, 615, 255}},
        {.box = Box::Circumference, .boxRect = {6720, 2640, 1095, 375}, .caption = "Label6", .captionText = QT_TR_NOOP("Circonferenza:"), .captionRect = {6720, 2400, 1575, 255}, .unitRect = {7920, 2760, 615, 255}},
    };
    // clang-format on
    addAnswers(answers);
    using enum Box;
    setOrders({.check = {Circumference, Area, Diameter, Radius},
               .reveal = {Radius, Diameter, Area, Circumference},
               .gate = Radius,
               .area = Area});

    cerchio_ = pct()->addShape(QStringLiteral("cerchio"));
    cerchio_->setOutline(design::bgr(0xFF0000), 3);
    lind_ = pct()->addLine(QStringLiteral("lind"), Qt::black, 1, Qt::DashLine);
    linr_ = pct()->addLine(QStringLiteral("linr"), Qt::black, 1, Qt::DotLine);
    lbld_ = pct()->addLabel(QStringLiteral("lbld"), tr("d"), design::letterWidthTwips,
                            design::letterHeightTwips, design::sans(9.75));
    lblr_ = pct()->addLabel(QStringLiteral("lblr"), tr("r"), design::letterWidthTwips,
                            design::letterHeightTwips, design::sans(9.75));
    finishLayout();
}

void FrmCerchio::buildFirst() {
    crea();
    immagine();
}

void FrmCerchio::crea() {
    const circle::Values v = circle::draw(programRandom());
    for (Box b : {Box::Radius, Box::Diameter, Box::Area, Box::Circumference})
        setExpected(b, circle::expected(v, b));
    mostra();
}

void FrmCerchio::mostra() {
    const int number = circle::drawPattern(programRandom());
    setPattern(number);
    showPattern(circle::pattern(number));
    setUnits(7);
}

QList<steps::Step> FrmCerchio::workedSteps(const steps::Exercise &exercise) const {
    return circle::workedSteps(exercise);
}

void FrmCerchio::immagine() {
    lind_->hide();
    linr_->hide();
    lbld_->hide();
    lblr_->hide();
    cerchio_->hide();
    pct()->clear();

    const circle::Drawing d = circle::drawing(pct()->innerWidthTwips(), design::letterWidthTwips,
                                              design::letterHeightTwips);
    const QRect c = d.cerchio;
    cerchio_->setGeometry(c.x(), c.y(), c.width(), c.height());
    cerchio_->show();
    lind_->setPoints(d.lind.x1(), d.lind.y1(), d.lind.x2(), d.lind.y2());
    linr_->setPoints(d.linrFrom.x(), d.linrFrom.y(), d.linrTo.x(), d.linrTo.y());
    pct()->placeLabel(lbld_, d.lbld.x(), d.lbld.y());
    pct()->placeLabel(lblr_, d.lblr.x(), d.lblr.y());
    lbld_->show();
    lblr_->show();
    lind_->show();
    linr_->show();
    describeDrawing(tr("Circonferenza"), tr("Circonferenza, diametro d, raggio r"));
}
