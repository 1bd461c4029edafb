#include "frmquadrilateri.h"

#include "ui/designscale.h"
#include "core/random.h"
#include "ui/surface.h"
#include "ui/design.h"
#include "quadrilateral_drawing.h"
#include "quadrilateral_patterns.h"
#include "quadrilateral_steps.h"

#include <QLabel>
#include <QLineEdit>

using namespace quad;

namespace {

constexpr int letterWidth = design::letterWidthTwips;
constexpr int letterHeight = design::letterHeightTwips;

// The one-line places of the two captions that the rhombus spreads over two lines.
const QRect lblbcOneLine(4920, 2400, 1455, 255);
const QRect lblcdOneLine(4920, 3240, 1695, 255);
const QRect lblbcTwoLines(4920, 2160, 1455, 495);
const QRect lblcdTwoLines(4920, 3000, 1695, 495);

QRect px(QRect tw) {
    return design::twipsRect(tw.x(), tw.y(), tw.width(), tw.height());
}

} // namespace

FrmQuadrilateri::FrmQuadrilateri()
    : ExerciseScreen(QStringLiteral("frmquadrilateri"),
                     ExerciseLayout{QStringLiteral("Label2"), 495, QStringLiteral("Label1"),
                                    QRect(6720, 4200, 1695, 495), QRect(4920, 4800, 3615, 615),
                                    QStringLiteral("cmdesci")}) {
    struct Design {
        const char *box, *caption, *text;
        QRect boxAt, captionAt, unitAt;
    };
    const Design design[boxCount] = {
        {"txtab",
         "lblab",
         "AB",
         {4920, 1800, 1095, 375},
         {4920, 1560, 1455, 255},
         {6120, 1920, 495, 255}},
        {"txtbc", "lblbc", "BC", {4920, 2640, 1095, 375}, lblbcOneLine, {6120, 2760, 495, 255}},
        {"txtcd", "lblcd", "CD", {4920, 3480, 1095, 375}, lblcdOneLine, {6120, 3600, 495, 255}},
        {"txtda",
         "lblda",
         "DA",
         {4920, 4320, 1095, 375},
         {4920, 4080, 1455, 255},
         {6120, 4440, 495, 255}},
        {"txth",
         "lblh",
         "Altezza",
         {6720, 1800, 1095, 375},
         {6720, 1560, 1095, 255},
         {7920, 1920, 495, 255}},
        {"txta",
         "lbla",
         "Area",
         {6720, 2640, 1095, 375},
         {6720, 2400, 1095, 255},
         {7920, 2760, 615, 255}},
        {"txtp",
         "lblp",
         "Perimetro",
         {6720, 3480, 1095, 375},
         {6720, 3240, 1095, 255},
         {7920, 3600, 495, 255}},
    };
    for (const Design &d : design)
        addAnswer(QString::fromLatin1(d.box), d.boxAt, QString::fromLatin1(d.caption),
                  QString::fromLatin1(d.text), d.captionAt, d.unitAt);
    setOrders({"txta", "txtp", "txth", "txtda", "txtcd", "txtbc", "txtab"},
              {"txtab", "txtbc", "txtcd", "txtda", "txth", "txta", "txtp"}, QStringLiteral("txtab"),
              QStringLiteral("txta"));

    const QColor blue = design::bgr(0xFF0000);
    const char *const sideNames[] = {"lnab", "lnbc", "lncd", "lnda"};
    for (int i = 0; i < 4; ++i)
        sides_[i] = pct()->addLine(QString::fromLatin1(sideNames[i]), blue, 3, Qt::SolidLine);
    linh_ = pct()->addLine(QStringLiteral("linh"), Qt::black, 1, Qt::DashLine);
    lind_ = pct()->addLine(QStringLiteral("lind"), Qt::black, 1, Qt::DashLine);
    const char *const vertexNames[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        vertexLetters_[i] = pct()->addLabel(QStringLiteral("lbl(%1)").arg(i + 1),
                                            QString::fromLatin1(vertexNames[i]), letterWidth,
                                            letterHeight, design::sans(9.75, true));
    for (int m = 0; m < markerCount; ++m)
        markers_[m] = pct()->addLabel(markerName(Marker(m)), markerText(Marker(m)), letterWidth,
                                      letterHeight, design::sans(9.75));
    finishLayout();
}

void FrmQuadrilateri::beforeBuild() {
    // The rhombus' two-line captions last until the next figure.
    setCaptionPlace(QStringLiteral("txtbc"), lblbcOneLine, Qt::AlignTop);
    setCaptionPlace(QStringLiteral("txtcd"), lblcdOneLine, Qt::AlignTop);
}

// A two-line caption stands on its box's top edge, so that a caption the font fits on
// one line does not float a line above its box; the box overlaps the label's last pixel,
// so the text keeps two pixels clear of it.
void FrmQuadrilateri::setCaptionPlace(const QString &box, QRect twipsRect, Qt::Alignment vertical) {
    QLabel *caption = answer(box).caption;
    design::setGeometry(caption, px(twipsRect));
    caption->setAlignment(Qt::AlignLeft | vertical);
    caption->setContentsMargins(0, 0, 0, vertical == Qt::AlignBottom ? 2 : 0);
}

void FrmQuadrilateri::place(QLabel *label, QPointF topLeft) {
    pct()->placeLabel(label, topLeft.x(), topLeft.y());
}

void FrmQuadrilateri::visualizza() {
    // A box that the next kind does not use expects 0.
    figure_ = Figure{};
    for (int b = 0; b < boxCount; ++b)
        setExpected(boxName(Box(b)), quad::expected(figure_, Box(b)));
    for (QLabel *l : vertexLetters_)
        l->hide();
    for (QLabel *l : markers_)
        l->hide();
    linh_->hide();
    lind_->hide();
    for (SurfaceLine *s : sides_)
        s->hide();
    pct()->clear();

    figure_ = drawFigure(programRandom());
    passo_ = double(float(pct()->innerWidthTwips()) / 10.0f);
    showFigure();
    mostra(figure_.tipo);

    const Drawing d = quad::layout(figure_, passo_, QSizeF(letterWidth, letterHeight));
    for (int i = 0; i < 4; ++i) {
        const QPointF from = d.vertex[i];
        const QPointF to = d.vertex[(i + 1) % 4];
        sides_[i]->setPoints(from.x(), from.y(), to.x(), to.y());
        sides_[i]->show();
        vertexLetters_[i]->show();
    }
}

// The kind's own part of the build: expected values, letters, markers, captions and boxes.
void FrmQuadrilateri::showFigure() {
    for (int b = 0; b < boxCount; ++b)
        setExpected(boxName(Box(b)), quad::expected(figure_, Box(b)));

    const Drawing d = quad::layout(figure_, passo_, QSizeF(letterWidth, letterHeight));
    for (int i = 0; i < 4; ++i)
        place(vertexLetters_[i], d.vertexLetter[i]);
    if (figure_.linh) {
        linh_->setPoints(d.linh.x1(), d.linh.y1(), d.linh.x2(), d.linh.y2());
        linh_->show();
    }
    if (figure_.lind) {
        lind_->setPoints(d.lind.x1(), d.lind.y1(), d.lind.x2(), d.lind.y2());
        lind_->show();
    }
    for (int m = 0; m < markerCount; ++m) {
        if ((figure_.markers >> m) & 1u) {
            place(markers_[m], d.marker[m]);
            markers_[m]->show();
        }
    }

    lbltipo()->setText(figure_.name);
    describeFigure();
    for (int b = 0; b < boxCount; ++b) {
        Answer &a = answer(boxName(Box(b)));
        a.caption->setText(figure_.captions[b]);
        const bool shown = contains(figure_.shown, Box(b));
        a.caption->setVisible(shown);
        a.box->setVisible(shown);
    }
    if (figure_.tipo == Rombo) {
        setCaptionPlace(QStringLiteral("txtbc"), lblbcTwoLines, Qt::AlignBottom);
        setCaptionPlace(QStringLiteral("txtcd"), lblcdTwoLines, Qt::AlignBottom);
    }
}

QList<steps::Step> FrmQuadrilateri::workedSteps(const steps::Exercise &exercise) const {
    return quad::workedSteps(exercise, figure_.tipo);
}

QString FrmQuadrilateri::rulesPage() const {
    switch (figure_.tipo) {
    case Quadrato:
        return QStringLiteral("frmregquadrati");
    case Rettangolo:
        return QStringLiteral("frmregrettangoli");
    case Parallelogramma:
        return QStringLiteral("frmregparallelogrammi");
    case Rombo:
        return QStringLiteral("frmregrombi");
    case TrIsoscele:
    case TrScaleno:
    case TrRettangolo:
        break;
    }
    return QStringLiteral("frmregtrapezi");
}

void FrmQuadrilateri::describeFigure() {
    const QString figure = tr("%1 ABCD").arg(figure_.name);
    const bool trapezoid = figure_.tipo >= TrIsoscele;
    const QString meaning[markerCount] = {
        tr("altezza h"), trapezoid ? tr("base minore b") : tr("base b"), tr("base maggiore B"),
        tr("diagonale minore d"), tr("diagonale maggiore D")};
    QStringList parts{figure};
    for (int m = 0; m < markerCount; ++m)
        if ((figure_.markers >> m) & 1u) parts.append(meaning[m]);
    describeDrawing(figure, parts.join(QStringLiteral(", ")));
}

void FrmQuadrilateri::mostra(Tipo tipo) {
    caso_ = drawCaso(programRandom(), tipo);
    setPattern(int(caso_));
    const Plan p = plan(figure_, caso_);
    QStringList given;
    for (int b = 0; b < boxCount; ++b)
        if (contains(p.given, Box(b))) given.append(boxName(Box(b)));
    showGiven(given);
    if (tipo == TrRettangolo) {
        // The right trapezoid's height is its side DA.
        Answer &h = answer(QStringLiteral("txth"));
        h.box->hide();
        h.caption->hide();
    }
    focusBox(boxName(p.focus));
    setUnits(10);
    const BoxSet noUnit = withoutUnit(tipo);
    for (int b = 0; b < boxCount; ++b)
        if (contains(noUnit, Box(b))) setUnit(answer(boxName(Box(b))), QString());
}
