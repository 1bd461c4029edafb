#include "frmpoligoni.h"

#include "core/random.h"
#include "polygon_drawing.h"
#include "polygon_patterns.h"
#include "polygon_steps.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/surface.h"

#include <QLabel>

using polygon::Box;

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

const char *FrmPoligoni::polygonSource(int lati) {
    static const char *const names[] = {
        QT_TR_NOOP("Pentagono"),     QT_TR_NOOP("Esagono"),       QT_TR_NOOP("Ettagono"),
        QT_TR_NOOP("Ottagono"),      QT_TR_NOOP("Ennagono"),      QT_TR_NOOP("Decagono"),
        QT_TR_NOOP("Endecagono"),    QT_TR_NOOP("Dodecagono"),    QT_TR_NOOP("Tridecagono"),
        QT_TR_NOOP("Tetradecagono"), QT_TR_NOOP("Pentadecagono"), QT_TR_NOOP("Esadecagono"),
        QT_TR_NOOP("Ettadecagono"),  QT_TR_NOOP("Ottadecagono"),  QT_TR_NOOP("Ennadecagono"),
        QT_TR_NOOP("Icosagono")};
    if (lati < polygon::fewestSides || lati > polygon::mostSides) return nullptr;
    return names[lati - polygon::fewestSides];
}

QString FrmPoligoni::polygonName(int lati) {
    const char *source = polygonSource(lati);
    return source ? tr(source) : QString();
}

FrmPoligoni::FrmPoligoni()
    : FigureScreen(QStringLiteral("frmpoligoni"),
                   ExerciseLayout{.title = "Label1",
                                  .titleHeight = 495,
                                  .frame = "Label13",
                                  .mainButton = QRect(5520, 4080, 2055, 495),
                                  .message = QRect(4920, 4680, 3615, 615),
                                  .backButton = "cmdfine"}) {
    caption(this, QStringLiteral("Label2"), numberOfSides(), {5280, 1200, 1335, 375});
    lblnum_ = valueLabel(this, QStringLiteral("lblnum"), {6720, 1080, 1095, 375});
    showValue(lblnum_, numberOfSides(), QString());
    caption(this, QStringLiteral("Label3"), fixedNumber(), {5280, 1680, 1335, 375});
    lblfisso_ = valueLabel(this, QStringLiteral("lblfisso"), {6720, 1560, 1095, 375});
    showValue(lblfisso_, fixedNumber(), QString());

    // clang-format off
    static const AnswerBox<Box> answers[] = {
        {.box = Box::Side,      .boxRect = {4920, 2400, 1095, 375}, .caption = "Label4", .captionText = QT_TR_NOOP("Lato:"),      .captionRect = {4920, 2160, 975, 255}, .unitRect = {6120, 2520, 495, 255}},
        {.box = Box::Apothem,   .boxRect = {4920, 3240, 1095, 375}, .caption = "Label5", .captionText = QT_TR_NOOP("Apotema:"),   .captionRect = {4920, 3000, 975, 255}, .unitRect = {6120, 3360, 495, 255}},
        {.box = Box::Area,      .boxRect = {6720, 2400, 1095, 375}, .caption = "Label7", .captionText = QT_TR_NOOP("Area:"),      .captionRect = {6720, 2160, 975, 255}, .unitRect = {7920, 2520, 615, 255}},
        {.box = Box::Perimeter, .boxRect = {6720, 3240, 1095, 375}, .caption = "Label6", .captionText = QT_TR_NOOP("Perimetro:"), .captionRect = {6720, 3000, 975, 255}, .unitRect = {7920, 3360, 615, 255}},
    };
    // clang-format on
    addAnswers(answers);
    // The unit labels show their design captions until the first exercise.
    const char *const designUnits[polygon::boxCount] = {"dam", "Km", "mm", "dam"};
    for (int b = 0; b < polygon::boxCount; ++b)
        setUnit(answer(Box(b)),
                unitText(QString::fromLatin1(designUnits[b]), b == polygon::boxCount - 1));
    using enum Box;
    setOrders({.check = {Perimeter, Area, Apothem, Side},
               .reveal = {Side, Apothem, Area, Perimeter},
               .gate = Side,
               .area = Area});

    const QColor blue = design::bgr(0xFF0000);
    for (int i = 1; i <= polygon::lineSlots; ++i) {
        ln_.append(pct()->addLine(QStringLiteral("ln(%1)").arg(i), blue, 3, Qt::SolidLine));
        lbl_.append(pct()->addLabel(QStringLiteral("lbl(%1)").arg(i), letter(i), letterWidth,
                                    letterHeight, design::sans(9.75, true),
                                    Qt::AlignLeft | Qt::AlignTop));
    }
    linapo_ = pct()->addLine(QStringLiteral("linapo"), Qt::black, 1, Qt::DashLine);
    lblapo_ = pct()->addLabel(QStringLiteral("lblapo"), tr("a"), letterWidth, letterHeight,
                              design::sans(9.75), Qt::AlignHCenter | Qt::AlignTop);
    finishLayout();
}

void FrmPoligoni::visualizza() {
    pct()->clear();
    const int width = pct()->innerWidthTwips();
    const int lati = polygon::drawSides(programRandom());

    // Everything of the previous polygon goes, so a smaller one shows nothing left over.
    linapo_->hide();
    lblapo_->hide();
    for (int i = 0; i < polygon::lineSlots; ++i) {
        lbl_[i]->hide();
        ln_[i]->hide();
    }

    const polygon::Drawing d = polygon::drawing(lati, width, letterWidth);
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
    const QString figure = tr("%1 %2").arg(polygonName(lati), letters);
    describeDrawing(figure, tr("%1, apotema a").arg(figure));

    crea(lati);
}

void FrmPoligoni::crea(int lati) {
    // Measured on the lines as the surface holds them, so the number shown is the
    // one this drawing gives.
    const SurfaceLine *side = ln_.first();
    const double fisso =
        polygon::measureFixed(side->p1(), side->p2(), linapo_->p1(), linapo_->p2());
    const polygon::Values v = polygon::draw(fisso, lati, programRandom());
    for (Box b : {Box::Side, Box::Apothem, Box::Area, Box::Perimeter})
        setExpected(b, polygon::expected(v, b));
    lati_ = lati;
    fisso_ = fisso;
    showValue(lblnum_, numberOfSides(), QString::number(lati));
    showValue(lblfisso_, fixedNumber(), displayText(fisso, Precision::Double));
    mostra(lati);
}

QList<steps::Step> FrmPoligoni::workedSteps(const steps::Exercise &exercise) const {
    return polygon::workedSteps(exercise, lati_, fisso_);
}

void FrmPoligoni::mostra(int lati) {
    const int p = polygon::drawPattern(programRandom());
    setPattern(p);
    showKind(polygonSource(lati));
    showPattern(polygon::pattern(p));
    setUnits(10);
}
