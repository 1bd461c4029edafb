#include "quadrilateral_exercise.h"

#include "core/numbers.h"
#include "core/twips.h"
#include "quadrilateral_drawing.h"
#include "quadrilateral_patterns.h"

#include <QCoreApplication>

namespace quadrilateral {

namespace {

QPoint held(QPointF p) {
    return QPoint(twips::whole(p.x()), twips::whole(p.y()));
}

FigureDrawing figure(const Figure &f, double passo) {
    using Ink = FigureDrawing::Ink;
    const Drawing d = drawing(f, passo, QSizeF(letterWidthTwips, letterHeightTwips));
    FigureDrawing fd;
    for (int i = 0; i < 4; ++i)
        fd.segments.append(
            {held(d.vertex[i]), held(d.vertex[(i + 1) % 4]), Ink::Figure, 3, Qt::SolidLine});
    if (f.linh)
        fd.segments.append({held(d.linh.p1()), held(d.linh.p2()), Ink::Guide, 1, Qt::DashLine});
    if (f.lind)
        fd.segments.append({held(d.lind.p1()), held(d.lind.p2()), Ink::Guide, 1, Qt::DashLine});
    const char *const vertices[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        fd.letters.append({QString::fromLatin1(vertices[i]), d.vertexLetter[i], true});
    static const char *const markers[markerCount] = {
        QT_TRANSLATE_NOOP("FrmQuadrilateri", "h"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "b"),
        QT_TRANSLATE_NOOP("FrmQuadrilateri", "B"), QT_TRANSLATE_NOOP("FrmQuadrilateri", "d"),
        QT_TRANSLATE_NOOP("FrmQuadrilateri", "D")};
    for (int m = 0; m < markerCount; ++m)
        if ((f.markers >> m) & 1u)
            fd.letters.append(
                {QCoreApplication::translate("FrmQuadrilateri", markers[m]), d.marker[m]});
    return fd;
}

} // namespace

const char *kindSource(Tipo tipo) {
    switch (tipo) {
    case Quadrato:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Quadrato");
    case Rettangolo:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Rettangolo");
    case Parallelogramma:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Parallelogramma");
    case Rombo:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Rombo");
    case TrIsoscele:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Trapezio isoscele");
    case TrScaleno:
        return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Trapezio scaleno");
    case TrRettangolo:
        break;
    }
    return QT_TRANSLATE_NOOP("FrmQuadrilateri", "Trapezio rettangolo");
}

Exercise build(Random &random, int width, Figure *made) {
    const Figure f = drawFigure(random);
    if (made) *made = f;
    const double passo = double(float(width) / 10.0f);
    Exercise e;
    e.kind = kindSource(f.tipo);
    e.kindNumber = int(f.tipo);
    for (int b = 0; b < boxCount; ++b)
        e.expected.append(expected(f, Box(b)));
    e.pattern = drawCaso(random, f.tipo);
    const Plan p = plan(f, e.pattern);
    for (int b = 0; b < boxCount; ++b) {
        e.shown.append(p.shown.contains(Box(b)));
        e.given.append(p.given.contains(Box(b)));
    }
    e.focus = int(p.focus);
    e.unit = drawUnit(random, 10);
    const Boxes noUnit = withoutUnit(f.tipo);
    for (int b = 0; b < boxCount; ++b)
        e.units.append(noUnit.contains(Box(b)) ? QString() : unitText(e.unit, Box(b) == A));
    e.drawing = figure(f, passo);
    return e;
}

} // namespace quadrilateral
