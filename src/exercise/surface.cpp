/*
 * A framed drawing area whose coordinates are in twips, at 15 per pixel. Lines and ellipses are
 * QObject children of the Surface; their setters store values and ask the Surface to repaint.
 * paintEvent first draws a backing image that drawLine strokes into and clear() empties, then
 * every visible shape, then every visible line. Labels are child widgets placed relative to the
 * area inside the border.
 */
#include "surface.h"

#include "twips.h"
#include "wholetwips.h"

#include <QPainter>
#include <QPen>

SurfaceLine::SurfaceLine(Surface *surface, const QString &name, QColor color, int widthPx,
                         Qt::PenStyle style)
    : QObject(surface), surface_(surface), color_(color), width_(widthPx), style_(style) {
    setObjectName(name);
}

void SurfaceLine::setPoints(double x1, double y1, double x2, double y2)
{
    // The end points are kept as integer twips, and the Surface is asked to repaint, since the
    // line has no widget of its own.
    p1_ = QPoint(twips::whole(x1), twips::whole(y1));
    p2_ = QPoint(twips::whole(x2), twips::whole(y2));
    surface_->update();
}

void SurfaceLine::setVisible(bool visible) {
    // An unchanged visibility causes no repaint.
    if (visible_ == visible) return;
    visible_ = visible;
    surface_->update();
}

SurfaceShape::SurfaceShape(Surface *surface, const QString &name)
    : QObject(surface), surface_(surface) {
    setObjectName(name);
}

void SurfaceShape::setGeometry(int left, int top, int width, int height) {
    geometry_ = QRect(left, top, width, height);
    surface_->update();
}

void SurfaceShape::setOutline(QColor color, int widthPx) {
    outline_ = color;
    outlineWidth_ = widthPx;
    surface_->update();
}

void SurfaceShape::setFill(QColor color) {
    fill_ = color;
    surface_->update();
}

void SurfaceShape::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    surface_->update();
}

Surface::Surface(QWidget *parent, const QString &name, QColor background, bool sunkenBorder)
    : QFrame(parent) {
    setObjectName(name);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
    if (sunkenBorder) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

int Surface::innerWidthTwips() const {
    // Measured inside the border: a contents area 400 pixels wide is 6000 twips.
    return contentsRect().width() * 15;
}
int Surface::innerHeightTwips() const {
    return contentsRect().height() * 15;
}
int Surface::outerHeightTwips() const {
    // Includes the border, unlike the inner sizes above.
    return height() * 15;
}

SurfaceLine *Surface::addLine(const QString &name, QColor color, int widthPx, Qt::PenStyle style) {
    return new SurfaceLine(this, name, color, widthPx, style);
}

SurfaceShape *Surface::addShape(const QString &name) {
    return new SurfaceShape(this, name);
}

QLabel *Surface::addLabel(const QString &name, const QString &text, int widthTwips, int heightTwips,
                          const QFont &font, Qt::Alignment alignment) {
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(alignment);
    // Labels start hidden with a see-through background, so the drawing shows behind them once
    // they are shown.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->resize(twips::px(widthTwips), twips::px(heightTwips));
    label->hide();
    return label;
}

void Surface::placeLabel(QLabel *label, double left, double top) {
    // Positions are in twips from the inner corner of the border, not from the frame's own corner;
    // labelPosTwips converts back.
    const QPoint origin = contentsRect().topLeft();
    label->move(origin + QPoint(twips::px(left), twips::px(top)));
}

QPointF Surface::labelPosTwips(const QLabel *label) const {
    const QPoint p = label->pos() - contentsRect().topLeft();
    return QPointF(p.x() * 15.0, p.y() * 15.0);
}

void Surface::ensureBacking() {
    const qreal dpr = devicePixelRatioF();
    // Sized in device pixels: a 200 by 100 area at ratio 2 gives a 400 by 200 image, which is
    // drawn back at 200 by 100.
    const QSize size = contentsRect().size() * dpr;
    // The image is kept while its size matches. On a change, the old strokes are stretched into
    // the new image rather than cropped.
    if (!backing_.isNull() && backing_.size() == size) return;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    if (!backing_.isNull()) {
        QPainter p(&image);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(contentsRect().size())), backing_);
    }
    backing_ = image;
}

void Surface::drawLine(QPointF from, QPointF to, QColor color, int widthPx) {
    ensureBacking();
    QPainter p(&backing_);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter works in twips, so a pen of widthPx × 15 twips is widthPx pixels wide after the
    // scale.
    p.scale(1.0 / 15.0, 1.0 / 15.0);
    p.setPen(QPen(color, widthPx * 15.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    update();
}

void Surface::clear() {
    // Only the strokes made by drawLine are removed; lines, shapes and labels stay.
    if (!backing_.isNull()) backing_.fill(Qt::transparent);
    update();
}

void Surface::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    // The image is rebuilt only if one already exists; otherwise drawLine creates it on first use.
    if (!backing_.isNull()) ensureBacking();
}

void Surface::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event); // background and border
    QPainter p(this);
    const QRect inner = contentsRect();
    p.setClipRect(inner);
    // Everything below is relative to the inside of the border and clipped to it, so nothing is
    // painted over the frame.
    p.translate(inner.topLeft());
    if (!backing_.isNull()) p.drawImage(QPointF(0, 0), backing_);

    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0 / 15.0, 1.0 / 15.0);
    // Shapes are painted in a pass before lines, so every line lies on top of every shape,
    // whatever order they were added in.
    for (const QObject *child : children()) {
        if (const auto *shape = qobject_cast<const SurfaceShape *>(child)) {
            if (!shape->visible_) continue;
            // A filled shape gets no outline. An outlined one is inset by half its pen width: a
            // 300-twip box with a 2-pixel (30-twip) outline is drawn from 15 to 285, so the stroke
            // ends exactly at its edges.
            const double w = shape->fill_.isValid() ? 0 : shape->outlineWidth_ * 15.0;
            p.setPen(shape->fill_.isValid() ? QPen(Qt::NoPen) : QPen(shape->outline_, w));
            p.setBrush(shape->fill_.isValid() ? QBrush(shape->fill_) : QBrush(Qt::NoBrush));
            // An outline stays inside the shape's box, as the design draws it.
            p.drawEllipse(QRectF(shape->geometry_).adjusted(w / 2, w / 2, -w / 2, -w / 2));
        }
    }
    for (const QObject *child : children()) {
        if (const auto *line = qobject_cast<const SurfaceLine *>(child)) {
            if (!line->isVisible()) continue;
            QPen pen(line->color(), line->widthPx() * 15.0, line->style(), Qt::FlatCap);
            // Qt measures a dash pattern in pen widths, so a dotted one-pixel line is one pixel on
            // and two off. Solid lines get round caps; dashed ones keep flat ends.
            if (line->style() != Qt::SolidLine && line->widthPx() == 1) {
                // Dashes of a one-pixel line look better a little longer than Qt's default.
                pen.setDashPattern(line->style() == Qt::DotLine ? QList<qreal>{1, 2}
                                                                : QList<qreal>{5, 3});
            } else if (line->style() == Qt::SolidLine) {
                pen.setCapStyle(Qt::RoundCap);
            }
            p.setPen(pen);
            p.drawLine(line->p1(), line->p2());
        }
    }
}
