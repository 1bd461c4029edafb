#include "frmtriangoli.h"

#include "core/random.h"
#include "triangle_drawing.h"
#include "triangle_patterns.h"
#include "triangle_steps.h"
#include "ui/design.h"
#include "ui/surface.h"

#include <QLabel>

using triangle::Box;
using triangle::Kind;

namespace {
constexpr int letterWidth = design::letterWidthTwips;
constexpr int letterHeight = design::letterHeightTwips;
} // namespace

const char *FrmTriangoli::kindSource(Kind kind) {
    switch (kind) {
    case Kind::Equilatero:
        return QT_TR_NOOP("Triangolo equilatero");
    case Kind::Isoscele:
        return QT_TR_NOOP("Triangolo isoscele");
    case Kind::Rettangolo:
        return QT_TR_NOOP("Triangolo rettangolo");
    case Kind::Scaleno:
        break;
    }
    return QT_TR_NOOP("Triangolo scaleno");
}

QString FrmTriangoli::kindName(Kind kind) {
    return tr(kindSource(kind));
}

FrmTriangoli::FrmTriangoli()
    : FigureScreen(QStringLiteral("frmtriangoli"),
                   ExerciseLayout{.title = "Label2",
                                  .titleHeight = 855,
                                  .frame = "Label1",
                                  .mainButton = QRect(5520, 4080, 2055, 495),
                                  .message = QRect(4920, 4680, 3615, 615),
                                  .backButton = "cmdesci"}) {
    // clang-format off
    static const AnswerBox<Box> answers[] = {
        {.box = Box::AB,        .boxRect = {4920, 1560, 1095, 420}, .caption = "Label4", .captionText = QT_TR_NOOP("AB"),         .captionRect = {4920, 1320, 1095, 255}, .unitRect = {6120, 1680, 495, 255}},
        {.box = Box::BC,        .boxRect = {4920, 2400, 1095, 375}, .caption = "Label5", .captionText = QT_TR_NOOP("BC (base)"),  .captionRect = {4920, 2160, 1095, 255}, .unitRect = {6120, 2520, 495, 255}},
        {.box = Box::CA,        .boxRect = {4920, 3240, 1095, 375}, .caption = "Label6", .captionText = QT_TR_NOOP("CA"),         .captionRect = {4920, 3000, 1095, 255}, .unitRect = {6120, 3360, 495, 255}},
        {.box = Box::Height,    .boxRect = {6720, 1560, 1095, 375}, .caption = "Label7", .captionText = QT_TR_NOOP("Altezza:"),   .captionRect = {6720, 1320, 1095, 255}, .unitRect = {7920, 1680, 615, 255}},
        {.box = Box::Area,      .boxRect = {6720, 2400, 1095, 375}, .caption = "Label8", .captionText = QT_TR_NOOP("Area:"),      .captionRect = {6720, 2160, 1095, 255}, .unitRect = {7920, 2520, 615, 255}},
        {.box = Box::Perimeter, .boxRect = {6720, 3240, 1095, 375}, .caption = "Label9", .captionText = QT_TR_NOOP("Perimetro:"), .captionRect = {6720, 3000, 1095, 255}, .unitRect = {7920, 3360, 615, 255}},
    };
    // clang-format on
    addAnswers(answers);
    using enum Box;
    // Checked from the area back to AB, so the focus ends on the first wrong box on screen.
    setOrders({.check = {Area, Perimeter, Height, CA, BC, AB},
               .reveal = {AB, BC, CA, Height, Area, Perimeter},
               .gate = AB,
               .area = Area});

    const QColor blue = design::bgr(0xFF0000);
    lnab_ = pct()->addLine(QStringLiteral("lnab"), blue, 3, Qt::SolidLine);
    lnbc_ = pct()->addLine(QStringLiteral("lnbc"), blue, 3, Qt::SolidLine);
    lnca_ = pct()->addLine(QStringLiteral("lnca"), blue, 3, Qt::SolidLine);
    linh_ = pct()->addLine(QStringLiteral("linh"), Qt::black, 1, Qt::DashLine);
    const char *const letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
        lbl_[i] =
            pct()->addLabel(QStringLiteral("lbl(%1)").arg(i + 1), QString::fromLatin1(letters[i]),
                            letterWidth, letterHeight, design::sans(9.75, true));
    lblb_ = pct()->addLabel(QStringLiteral("lblb"), tr("b"), letterWidth, letterHeight,
                            design::sans(9.75));
    lblh_ = pct()->addLabel(QStringLiteral("lblh"), tr("h"), letterWidth, letterHeight,
                            design::sans(9.75));
    finishLayout();
}

void FrmTriangoli::visualizza() {
    clearUnits();
    for (QLabel *l : lbl_)
        l->hide();
    linh_->hide();
    lblh_->hide();
    lblb_->hide();
    lnab_->hide();
    lnbc_->hide();
    lnca_->hide();
    pct()->clear();

    const triangle::Triangle t = triangle::generate(programRandom());
    kind_ = t.kind;
    showKind(kindSource(t.kind));
    const QString figure = tr("%1 ABC").arg(kindName(t.kind));
    describeDrawing(figure, tr("%1, base b, altezza h").arg(figure));
    layOut(triangle::layoutOf(t));
    for (int b = 0; b < triangle::boxCount; ++b)
        setExpected(Box(b), triangle::expected(t, Box(b)));
    mostra();
    finalLayout();
}

QList<steps::Step> FrmTriangoli::workedSteps(const steps::Exercise &exercise) const {
    return triangle::workedSteps(exercise, kind_);
}

QString FrmTriangoli::rulesPage() const {
    switch (kind_) {
    case triangle::Kind::Equilatero:
        return QStringLiteral("frmregequilatero");
    case triangle::Kind::Isoscele:
        return QStringLiteral("frmregisoscele");
    case triangle::Kind::Rettangolo:
        // The page that shows the right angle; its sides add up as on the scalene page.
        return QStringLiteral("frmregangoli");
    case triangle::Kind::Scaleno:
        break;
    }
    return QStringLiteral("frmregscaleno");
}

void FrmTriangoli::mostra() {
    const int number = triangle::drawPattern(programRandom());
    setPattern(number);
    showPattern(triangle::pattern(number));
    setUnits(10);
}

void FrmTriangoli::layOut(triangle::Layout layout) {
    drawing_ = triangle::drawing(layout, pct()->innerWidthTwips(), letterWidth);
    const triangle::Drawing &f = drawing_;
    for (int i = 0; i < 3; ++i)
        pct()->placeLabel(lbl_[i], f.letters[i].x(), f.letters[i].y());
    if (f.height) {
        linh_->setPoints(f.a.x(), f.a.y(), f.heightFoot.x(), f.heightFoot.y());
        linh_->show();
    }
}

void FrmTriangoli::finalLayout() {
    const triangle::Drawing &f = drawing_;
    lnab_->setPoints(f.a.x(), f.a.y(), f.b.x(), f.b.y());
    lnbc_->setPoints(f.b.x(), f.b.y(), f.c.x(), f.c.y());
    lnca_->setPoints(f.c.x(), f.c.y(), f.a.x(), f.a.y());
    pct()->placeLabel(lblb_, f.lblb.x(), f.lblb.y());
    pct()->placeLabel(lblh_, f.lblh.x(), f.lblh.y());
    lnab_->show();
    lnbc_->show();
    lnca_->show();
    for (QLabel *l : lbl_)
        l->show();
    lblh_->show();
    lblb_->show();
}
