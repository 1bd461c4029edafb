#include "frmpoligoni.h"

#include "core/random.h"
#include "ui/surface.h"
#include "ui/design.h"
#include "polygon_drawing.h"
#include "polygon_model.h"
#include "polygon_steps.h"
#include "ui/accessibility.h"
#include "ui/controls.h"

#include <QLabel>

namespace {

constexpr int letterWidth = design::letterWidthTwips;
constexpr int letterHeight = design::letterHeightTwips;

// Vertex letters: "A" to "Z", then four symbols that no polygon reaches.
QString letter(int i) {
    static const QString extra = QStringLiteral("£$§ç");
    return i <= 26 ? QString(QChar(u'A' + i - 1)) : QString(extra.at(i - 27));
}

QLabel *valueLabel(QWidget *parent, const QString &name, controls::Place place) {
    return controls::label(parent, name, QString(), place, design::sans(9.75),
                           Qt::AlignLeft | Qt::AlignTop, controls::darkBlue, Qt::white, true);
}

// A caption beside its value; a screen reader hears both as the value's name.
void caption(QWidget *parent, const QString &name, const QString &text, controls::Place place) {
    accessibility::hide(controls::label(parent, name, text, place, design::sans(9.75, false, true),
                                        Qt::AlignRight | Qt::AlignTop));
}

void showValue(QLabel *value, const QString &caption, const QString &text) {
    value->setText(text);
    value->setAccessibleName(text.isEmpty() ? caption : caption + u' ' + text);
}

} // namespace

QString FrmPoligoni::numberOfSides() {
    return tr("Numero lati:");
}

QString FrmPoligoni::fixedNumber() {
    return tr("Numero fisso:");
}

FrmPoligoni::FrmPoligoni()
    : ExerciseScreen(QStringLiteral("frmpoligoni"),
                     ExerciseLayout{QStringLiteral("Label1"), 495, QStringLiteral("Label13"),
                                    QRect(5520, 4080, 2055, 495), QRect(4920, 4680, 3615, 615),
                                    QStringLiteral("cmdfine")}) {
    caption(this, QStringLiteral("Label2"), numberOfSides(), {5280, 1200, 1335, 375});
    lblnum_ = valueLabel(this, QStringLiteral("lblnum"), {6720, 1080, 1095, 375});
    showValue(lblnum_, numberOfSides(), QString());
    caption(this, QStringLiteral("Label3"), fixedNumber(), {5280, 1680, 1335, 375});
    lblfisso_ = valueLabel(this, QStringLiteral("lblfisso"), {6720, 1560, 1095, 375});
    showValue(lblfisso_, fixedNumber(), QString());

    // The unit labels show their design captions until the first exercise.
    setUnit(addAnswer(QStringLiteral("txtl"), QRect(4920, 2400, 1095, 375),
                      QStringLiteral("Label4"), QStringLiteral("Lato:"),
                      QRect(4920, 2160, 975, 255), QRect(6120, 2520, 495, 255)),
            QStringLiteral("dam"));
    setUnit(addAnswer(QStringLiteral("txtap"), QRect(4920, 3240, 1095, 375),
                      QStringLiteral("Label5"), QStringLiteral("Apotema:"),
                      QRect(4920, 3000, 975, 255), QRect(6120, 3360, 495, 255)),
            QStringLiteral("Km"));
    setUnit(addAnswer(QStringLiteral("txta"), QRect(6720, 2400, 1095, 375),
                      QStringLiteral("Label7"), QStringLiteral("Area:"),
                      QRect(6720, 2160, 975, 255), QRect(7920, 2520, 615, 255)),
            QStringLiteral("mm"));
    setUnit(addAnswer(QStringLiteral("txtp"), QRect(6720, 3240, 1095, 375),
                      QStringLiteral("Label6"), QStringLiteral("Perimetro:"),
                      QRect(6720, 3000, 975, 255), QRect(7920, 3360, 615, 255)),
            QStringLiteral("damq"));
    setOrders({"txtp", "txta", "txtap", "txtl"}, {"txtl", "txtap", "txta", "txtp"},
              QStringLiteral("txtl"), QStringLiteral("txta"));

    const QColor blue = design::bgr(0xFF0000);
    for (int i = 1; i <= polygons::lineSlots; ++i) {
        ln_.append(pct()->addLine(QStringLiteral("ln(%1)").arg(i), blue, 3, Qt::SolidLine));
        lbl_.append(pct()->addLabel(QStringLiteral("lbl(%1)").arg(i), letter(i), letterWidth,
                                    letterHeight, design::sans(9.75, true),
                                    Qt::AlignLeft | Qt::AlignTop));
    }
    linapo_ = pct()->addLine(QStringLiteral("linapo"), Qt::black, 1, Qt::DashLine);
    lblapo_ = pct()->addLabel(QStringLiteral("lblapo"), QStringLiteral("a"), letterWidth,
                              letterHeight, design::sans(9.75), Qt::AlignHCenter | Qt::AlignTop);
    finishLayout();
}

void FrmPoligoni::visualizza() {
    pct()->clear();
    const int width = pct()->innerWidthTwips();
    const int lati = polygons::drawSides(programRandom());

    // Everything of the previous polygon goes, so a smaller one shows nothing left over.
    linapo_->hide();
    lblapo_->hide();
    for (int i = 0; i < polygons::lineSlots; ++i) {
        lbl_[i]->hide();
        ln_[i]->hide();
    }

    const polygons::Drawing d = polygons::drawing(lati, width, letterWidth);
    for (int i = 0; i < lati; ++i) {
        const QLineF &side = d.sides.at(i);
        ln_[i]->setPoints(side.x1(), side.y1(), side.x2(), side.y2());
        ln_[i]->show();
    }
    for (int i = 0; i < lati; ++i) {
        pct()->placeLabel(lbl_[i], d.letters.at(i).x(), d.letters.at(i).y());
        lbl_[i]->show();
    }
    linapo_->setPoints(d.apothem.x1(), d.apothem.y1(), d.apothem.x2(), d.apothem.y2());
    linapo_->show();
    pct()->placeLabel(lblapo_, d.apothemLetter.x(), d.apothemLetter.y());
    lblapo_->show();
    QString letters;
    for (int i = 0; i < lati; ++i)
        letters += lbl_[i]->text();
    const QString figure = tr("%1 %2").arg(polygons::name(lati), letters);
    describeDrawing(figure, tr("%1, apotema a").arg(figure));

    crea(lati);
}

void FrmPoligoni::crea(int lati) {
    // Measured on the lines as the surface holds them, so the number shown is the
    // one this drawing gives.
    const SurfaceLine *side = ln_.first();
    const double fisso =
        polygons::measureFixed(side->p1(), side->p2(), linapo_->p1(), linapo_->p2());
    const polygons::Values v = polygons::draw(fisso, lati, programRandom());
    setExpected(QStringLiteral("txtl"), Measure::single(v.risl));
    setExpected(QStringLiteral("txtap"), Measure::twice(v.risap));
    setExpected(QStringLiteral("txta"), Measure::twice(v.risa));
    setExpected(QStringLiteral("txtp"), Measure::single(v.risp));
    lati_ = lati;
    fisso_ = fisso;
    showValue(lblnum_, numberOfSides(), QString::number(lati));
    showValue(lblfisso_, fixedNumber(), displayText(fisso, Precision::Double));
    mostra(lati);
}

QList<steps::Step> FrmPoligoni::workedSteps(const steps::Exercise &exercise) const {
    return polygons::workedSteps(exercise, lati_, fisso_);
}

void FrmPoligoni::mostra(int lati) {
    const int p = polygons::drawPattern(programRandom());
    setPattern(p);
    lbltipo()->setText(polygons::name(lati));
    const polygons::Pattern pattern = polygons::pattern(p);
    showGiven(pattern.given);
    focusBox(pattern.focus);
    setUnits(10);
}
