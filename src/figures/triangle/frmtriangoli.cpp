#include "frmtriangoli.h"

#include "core/random.h"
#include "ui/surface.h"
#include "ui/design.h"
#include "triangle_drawing.h"
#include "triangle_patterns.h"
#include "triangle_steps.h"

#include <QLabel>

namespace {
constexpr int letterWidth = design::letterWidthTwips;
constexpr int letterHeight = design::letterHeightTwips;
} // namespace

FrmTriangoli::FrmTriangoli()
    : ExerciseScreen(QStringLiteral("frmtriangoli"),
                     ExerciseLayout{QStringLiteral("Label2"), 855, QStringLiteral("Label1"),
                                    QRect(5520, 4080, 2055, 495), QRect(4920, 4680, 3615, 615),
                                    QStringLiteral("cmdesci")}) {
    addAnswer(QStringLiteral("txtab"), QRect(4920, 1560, 1095, 420), QStringLiteral("Label4"),
              QStringLiteral("AB"), QRect(4920, 1320, 1095, 255), QRect(6120, 1680, 495, 255));
    addAnswer(QStringLiteral("txtbc"), QRect(4920, 2400, 1095, 375), QStringLiteral("Label5"),
              QStringLiteral("BC (base)"), QRect(4920, 2160, 1095, 255),
              QRect(6120, 2520, 495, 255));
    addAnswer(QStringLiteral("txtca"), QRect(4920, 3240, 1095, 375), QStringLiteral("Label6"),
              QStringLiteral("CA"), QRect(4920, 3000, 1095, 255), QRect(6120, 3360, 495, 255));
    addAnswer(QStringLiteral("txth"), QRect(6720, 1560, 1095, 375), QStringLiteral("Label7"),
              QStringLiteral("Altezza:"), QRect(6720, 1320, 1095, 255),
              QRect(7920, 1680, 615, 255));
    addAnswer(QStringLiteral("txta"), QRect(6720, 2400, 1095, 375), QStringLiteral("Label8"),
              QStringLiteral("Area:"), QRect(6720, 2160, 1095, 255), QRect(7920, 2520, 615, 255));
    addAnswer(QStringLiteral("txtp"), QRect(6720, 3240, 1095, 375), QStringLiteral("Label9"),
              QStringLiteral("Perimetro:"), QRect(6720, 3000, 1095, 255),
              QRect(7920, 3360, 615, 255));
    // Checked from the area back to AB, so the focus ends on the first wrong box on screen.
    setOrders({"txta", "txtp", "txth", "txtca", "txtbc", "txtab"},
              {"txtab", "txtbc", "txtca", "txth", "txta", "txtp"}, QStringLiteral("txtab"),
              QStringLiteral("txta"));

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
    lblb_ = pct()->addLabel(QStringLiteral("lblb"), QStringLiteral("b"), letterWidth, letterHeight,
                            design::sans(9.75));
    lblh_ = pct()->addLabel(QStringLiteral("lblh"), QStringLiteral("h"), letterWidth, letterHeight,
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

    const triangles::Triangle t = triangles::generate(programRandom());
    kind_ = t.kind;
    lbltipo()->setText(triangles::kindName(t.kind));
    const QString figure = tr("%1 ABC").arg(triangles::kindName(t.kind));
    describeDrawing(figure, tr("%1, base b, altezza h").arg(figure));
    layOut(triangles::layoutOf(t));
    setExpected(QStringLiteral("txtab"), t.risab());
    setExpected(QStringLiteral("txtbc"), t.risbc());
    setExpected(QStringLiteral("txtca"), t.risca());
    setExpected(QStringLiteral("txth"), t.rish());
    setExpected(QStringLiteral("txta"), t.risa());
    setExpected(QStringLiteral("txtp"), t.risp());
    mostra();
    finalLayout();
}

QList<steps::Step> FrmTriangoli::workedSteps(const steps::Exercise &exercise) const {
    return triangles::workedSteps(exercise, kind_);
}

QString FrmTriangoli::rulesPage() const {
    switch (kind_) {
    case triangles::Kind::Equilatero:
        return QStringLiteral("frmregequilatero");
    case triangles::Kind::Isoscele:
        return QStringLiteral("frmregisoscele");
    case triangles::Kind::Rettangolo:
        // The page that shows the right angle; its sides add up as on the scalene page.
        return QStringLiteral("frmregangoli");
    case triangles::Kind::Scaleno:
        break;
    }
    return QStringLiteral("frmregscaleno");
}

void FrmTriangoli::mostra() {
    const int number = triangles::drawPattern(programRandom());
    setPattern(number);
    const triangles::Pattern p = triangles::pattern(number);
    showGiven(p.given);
    focusBox(p.focus);
    setUnits(10);
}

void FrmTriangoli::layOut(triangles::Layout layout) {
    figure_ = triangles::figure(layout, pct()->innerWidthTwips(), letterWidth);
    const triangles::Figure &f = figure_;
    for (int i = 0; i < 3; ++i)
        pct()->placeLabel(lbl_[i], f.letters[i].x(), f.letters[i].y());
    if (f.height) {
        linh_->setPoints(f.a.x(), f.a.y(), f.heightFoot.x(), f.heightFoot.y());
        linh_->show();
    }
}

void FrmTriangoli::finalLayout() {
    const triangles::Figure &f = figure_;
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
