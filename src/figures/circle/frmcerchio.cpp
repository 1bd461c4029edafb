#include "frmcerchio.h"

#include "circle_steps.h"
#include "core/random.h"
#include "ui/surface.h"
#include "ui/design.h"

#include <QLabel>

FrmCerchio::FrmCerchio()
    : ExerciseScreen(QStringLiteral("frmcerchio"),
                     ExerciseLayout{QStringLiteral("Label2"), 495, QStringLiteral("Label1"),
                                    QRect(5520, 3480, 2055, 495), QRect(5040, 4200, 3375, 615),
                                    QStringLiteral("cmdesci")}) {
    lbltipo()->setText(QStringLiteral("Circonferenza"));
    addAnswer(QStringLiteral("txtr"), QRect(4920, 1800, 1095, 375), QStringLiteral("Label3"),
              QStringLiteral("Raggio:"), QRect(4920, 1560, 1095, 255), QRect(6120, 1920, 495, 255));
    addAnswer(QStringLiteral("txtd"), QRect(4920, 2640, 1095, 375), QStringLiteral("Label4"),
              QStringLiteral("Diametro:"), QRect(4920, 2400, 1095, 255),
              QRect(6120, 2760, 495, 255));
    addAnswer(QStringLiteral("txta"), QRect(6720, 1800, 1095, 375), QStringLiteral("Label5"),
              QStringLiteral("Area:"), QRect(6720, 1560, 1095, 255), QRect(7920, 1920, 615, 255));
    addAnswer(QStringLiteral("txtc"), QRect(6720, 2640, 1095, 375), QStringLiteral("Label6"),
              QStringLiteral("Circonferenza:"), QRect(6720, 2400, 1575, 255),
              QRect(7920, 2760, 615, 255));
    setOrders({"txtc", "txta", "txtd", "txtr"}, {"txtr", "txtd", "txta", "txtc"},
              QStringLiteral("txtr"), QStringLiteral("txta"));

    cerchio_ = pct()->addShape(QStringLiteral("cerchio"));
    cerchio_->setOutline(design::bgr(0xFF0000), 3);
    lind_ = pct()->addLine(QStringLiteral("lind"), Qt::black, 1, Qt::DashLine);
    linr_ = pct()->addLine(QStringLiteral("linr"), Qt::black, 1, Qt::DotLine);
    lbld_ =
        pct()->addLabel(QStringLiteral("lbld"), QStringLiteral("d"), 375, 255, design::sans(9.75));
    lblr_ =
        pct()->addLabel(QStringLiteral("lblr"), QStringLiteral("r"), 375, 255, design::sans(9.75));
    finishLayout();
}

void FrmCerchio::buildFirst() {
    crea();
    immagine();
}

void FrmCerchio::crea() {
    const circle::Values v = circle::draw(programRandom());
    setExpected(QStringLiteral("txtr"), Measure::single(v.risr));
    setExpected(QStringLiteral("txtd"), Measure::single(v.risd));
    setExpected(QStringLiteral("txta"), Measure::twice(v.risa));
    setExpected(QStringLiteral("txtc"), Measure::twice(v.risc));
    mostra();
}

void FrmCerchio::mostra() {
    const int number = circle::drawPattern(programRandom());
    setPattern(number);
    const circle::Pattern p = circle::pattern(number);
    showGiven(p.given);
    focusBox(p.focus);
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

    const circle::Picture pic = circle::picture(pct()->innerWidthTwips(), 375, 255);
    const QRect c = pic.cerchio;
    cerchio_->setGeometry(c.x(), c.y(), c.width(), c.height());
    cerchio_->show();
    lind_->setPoints(pic.lind.x1(), pic.lind.y1(), pic.lind.x2(), pic.lind.y2());
    linr_->setPoints(pic.linrFrom.x(), pic.linrFrom.y(), pic.linrTo.x(), pic.linrTo.y());
    pct()->placeLabel(lbld_, pic.lbld.x(), pic.lbld.y());
    pct()->placeLabel(lblr_, pic.lblr.x(), pic.lblr.y());
    lbld_->show();
    lblr_->show();
    lind_->show();
    linr_->show();
    describeDrawing(tr("Circonferenza"), tr("Circonferenza, diametro d, raggio r"));
}
