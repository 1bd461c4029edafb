/*
 * Paints a drawing surface: a filled, optionally bordered widget whose free-hand strokes are
 * rasterised into a cached backing image, with circle shapes, a figure's vector drawing and its
 * letters painted over that image at each paint event. Positions are kept in twips and turned into
 * pixels through the design scale, so one surface can be shown at any scale or pixel ratio and its
 * backing remade sharp. Shapes are child objects that ask the surface to repaint when they change.
 * Strokes are kept as a list, so the backing can be rebuilt from it. paintDrawing paints the same
 * drawing for paper, in design pixels and a single ink.
 */
#include "surface.h"

#include "core/twips.h"
#include "design.h"
#include "designscale.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <QStyle>

// The surface is the QObject parent, so a shape lives as long as its surface, and paintEvent finds
// it among the surface's children.
SurfaceShape::SurfaceShape(Surface *surface, const QString &name)
    : QObject(surface), surface_(surface) {
    setObjectName(name);
}

void SurfaceShape::setGeometry(int left, int top, int width, int height) {
    geometry_ = QRect(left, top, width, height);
    // A shape has no widget of its own, so each setter asks the surface to repaint.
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
    // An unchanged visibility returns before update(), so a repeated show() or hide() costs no
    // repaint.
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
    // The palette's Window colour fills the frame before QFrame paints its border.
    setAutoFillBackground(true);
    if (sunkenBorder) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Two design pixels, the same width that designFrameWidth takes off each side.
        design::setLineWidth(this, 2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

// The figures are laid out at design size, whatever the scale they are shown at.
int Surface::designFrameWidth() const {
    // With a border, a 300-pixel-wide surface has 296 design pixels inside, and the inner sizes
    // give that width times twipsPerPixel.
    return frameStyle() == QFrame::NoFrame ? 0 : 2;
}
int Surface::innerWidthTwips() const {
    return (design::geometry(this).width() - 2 * designFrameWidth()) * design::twipsPerPixel;
}
int Surface::innerHeightTwips() const {
    return (design::geometry(this).height() - 2 * designFrameWidth()) * design::twipsPerPixel;
}
int Surface::outerHeightTwips() const {
    return design::geometry(this).height() * design::twipsPerPixel;
}

SurfaceShape *Surface::addShape(const QString &name) {
    return new SurfaceShape(this, name);
}

namespace {

constexpr double perPx = design::twipsPerPixel;

QPen linePen(QColor color, int widthPx, Qt::PenStyle style) {
    // Widths come in pixels and are turned into twips, because the painter counts in twips.
    QPen pen(color, widthPx * perPx, style, Qt::FlatCap);
    // The dash pattern counts in pen widths: a one-pixel dotted line gets one on and two off, and
    // any other dashed style gets five on and three off. Dashed lines wider than one pixel keep
    // Qt's pattern, and every dashed line keeps flat caps.
    if (style != Qt::SolidLine && widthPx == 1) {
        // Dashes of a one-pixel line look better a little longer than Qt's default.
        pen.setDashPattern(style == Qt::DotLine ? QList<qreal>{1, 2} : QList<qreal>{5, 3});
    } else if (style == Qt::SolidLine) {
        pen.setCapStyle(Qt::RoundCap);
    }
    return pen;
}

// A drawing's ellipses and segments, onto a painter that counts in twips.
void paintLines(QPainter &p, const FigureDrawing &drawing, QColor figure, QColor guide) {
    // Only Figure ink takes the figure colour; every other ink is painted as a guide.
    auto ink = [&](FigureDrawing::Ink i) {
        return i == FigureDrawing::Ink::Figure ? figure : guide;
    };
    // Ellipses are outlines only, so a brush left on the painter must not fill them.
    p.setBrush(Qt::NoBrush);
    for (const FigureDrawing::Ellipse &e : drawing.ellipses) {
        // w is the pen width in twips; a 2-pixel pen moves each edge of the box in by one pixel's
        // worth of twips.
        const double w = e.widthPx * perPx;
        p.setPen(QPen(ink(e.ink), w));
        // An outline stays inside the shape's box, as the design draws it.
        p.drawEllipse(QRectF(e.box).adjusted(w / 2, w / 2, -w / 2, -w / 2));
    }
    for (const FigureDrawing::Segment &s : drawing.segments) {
        p.setPen(linePen(ink(s.ink), s.widthPx, s.style));
        p.drawLine(s.from, s.to);
    }
}

} // namespace

void Surface::setDrawing(const FigureDrawing &drawing) {
    drawing_ = drawing;
    update();
}

void Surface::paintStroke(QPainter &painter, const Stroke &stroke) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale turns twips into pixels at the design's scale, so one stroke list serves every
    // scale; save and restore keep the scale and the pen off the caller's painter.
    painter.scale(design::scale() / perPx, design::scale() / perPx);
    painter.setPen(
        QPen(stroke.color, stroke.widthPx * perPx, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(stroke.from, stroke.to);
    painter.restore();
}

void Surface::renderBacking(qreal devicePixelRatio) const {
    // The image is sized in device pixels: a 200×100 inner area at ratio 2 makes a 400×200 image.
    const QSize size = contentsRect().size() * devicePixelRatio;
    // The backing is kept while no stroke changed and the size, ratio and scale are those it was
    // made at.
    if (!stale_ && backing_.size() == size && backing_.devicePixelRatio() == devicePixelRatio &&
        backingScale_ == design::scale())
        return;
    backingScale_ = design::scale();
    // This is cleared before the lookup, so a cache hit counts as up to date just as a fresh
    // render does.
    stale_ = false;

    // Backings shared by the surfaces of every visit: a screen is built anew each time, and
    // filling the same lines again at full screen on a 4K display cost most of a page change.
    // The few latest are kept (a shown one shares its pixels with its entry).
    struct Made {
        QByteArray key;
        QImage image;
    };
    // The list is static, so it is shared by every Surface: at most three entries, the latest used
    // first.
    static QList<Made> made;
    // The key holds all that decides the pixels: size, ratio, scale and each stroke in order, so
    // surfaces with the same strokes at the same size share one image.
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << size << devicePixelRatio << backingScale_;
        for (const Stroke &s : strokes_)
            out << s.from << s.to << s.color.rgba() << s.widthPx;
    }
    for (qsizetype i = 0; i < made.size(); ++i) {
        if (made[i].key != key) continue;
        // A hit moves to the front, so the entry dropped is the least recently used one.
        made.move(i, 0);
        backing_ = made.first().image;
        return;
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // The image starts transparent, so the background and border painted by QFrame show between
    // the strokes.
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (const Stroke &stroke : strokes_)
        paintStroke(p, stroke);
    p.end();
    // backing_ and the entry share pixels through Qt's implicit sharing; painting into backing_
    // later detaches it, so an entry keeps the image its key describes.
    backing_ = image;
    made.prepend({key, image});
    if (made.size() > 3) made.removeLast();
}

const QImage &Surface::backing() const {
    // With no backing yet, the widget's own ratio is used; otherwise the backing keeps the ratio
    // it was last made at.
    renderBacking(backing_.isNull() ? devicePixelRatioF() : backing_.devicePixelRatio());
    return backing_;
}

void Surface::drawLine(QPointF from, QPointF to, QColor color, int widthPx) {
    const Stroke stroke{from, to, color, widthPx};
    // Antialiased edges would darken if a line were blended over itself, so a line
    // drawn again replaces the earlier one and comes to the top, as opaque paint would.
    const qsizetype earlier = strokes_.indexOf(stroke);
    // The same stroke already on top changes nothing, not even a repaint.
    if (earlier >= 0 && earlier == strokes_.size() - 1) return; // already on top
    if (earlier >= 0) {
        // Pixels already blended cannot be lifted out, so the backing is marked stale and remade
        // from the list.
        strokes_.removeAt(earlier);
        stale_ = true;
    }
    strokes_.append(stroke);
    // Otherwise the new stroke goes straight onto the valid backing; with no backing yet, the next
    // paint builds one from the list.
    if (!stale_ && !backing_.isNull()) {
        QPainter p(&backing_);
        paintStroke(p, stroke);
    }
    update();
}

void Surface::clear() {
    strokes_.clear();
    // Shapes are children and not part of this state, so they survive.
    drawing_ = {};
    stale_ = true;
    update();
}

void Surface::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    // A new size needs a backing of another pixel size.
    stale_ = true;
}

void Surface::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event); // background and border
    QPainter p(this);
    p.save();
    const QRect inner = contentsRect();
    p.setClipRect(inner);
    p.translate(inner.topLeft());
    // With no strokes, no backing is made or drawn.
    if (!strokes_.isEmpty()) {
        // At the pixel ratio of what is really painted on (a high-DPI window, or a 2x
        // rendering of the widget), so the lines stay sharp.
        renderBacking(design::pixelRatio(p));
        p.drawImage(QPointF(0, 0), backing_);
    }

    p.setRenderHint(QPainter::Antialiasing);
    p.scale(design::scale() / perPx, design::scale() / perPx);
    // Shapes paint in child order, over the strokes and under the figure; hidden ones are skipped.
    for (const QObject *child : children()) {
        if (const auto *shape = qobject_cast<const SurfaceShape *>(child)) {
            if (!shape->visible_) continue;
            // A filled shape is a disc with no pen, so its outline settings are ignored and w is
            // zero, which means no inset.
            const double w = shape->fill_.isValid() ? 0 : shape->outlineWidth_ * perPx;
            p.setPen(shape->fill_.isValid() ? QPen(Qt::NoPen) : QPen(shape->outline_, w));
            p.setBrush(shape->fill_.isValid() ? QBrush(shape->fill_) : QBrush(Qt::NoBrush));
            // An outline stays inside the shape's box, as the design draws it.
            p.drawEllipse(QRectF(shape->geometry_).adjusted(w / 2, w / 2, -w / 2, -w / 2));
        }
    }
    paintLines(p, drawing_, design::bgr(0xFF0000), Qt::black);
    // The transform is restored before the letters, which are placed in widget pixels rather than
    // in twips.
    p.restore();
    paintLetters(p);
}

void Surface::paintLetters(QPainter &p) const {
    // The glyph cache follows the letter list by index, so a letter is laid out again only when
    // its text or resolved font changes.
    laidOut_.resize(drawing_.letters.size());
    // Letter positions count from inside the border, in design pixels.
    const QPoint origin(designFrameWidth(), designFrameWidth());
    const QSize box(design::twipsToPx(letterWidthTwips), design::twipsToPx(letterHeightTwips));
    const QColor ink = palette().color(foregroundRole());
    for (qsizetype i = 0; i < drawing_.letters.size(); ++i) {
        const FigureDrawing::Letter &l = drawing_.letters.at(i);
        QFont f = design::sans(9.75, l.bold);
        // The font's pixel size is scaled to the screen, never below one pixel, and resolved
        // against the widget's font for whatever it leaves unset.
        f.setPixelSize(qMax(1, design::px(f.pixelSize())));
        f = f.resolve(font());
        LaidOut &laid = laidOut_[i];
        if (laid.text != l.text || laid.font != f) {
            laid.glyphs.setText(l.text);
            laid.glyphs.setTextFormat(Qt::PlainText);
            laid.glyphs.prepare(QTransform(), f);
            laid.text = l.text;
            laid.font = f;
        }
        // Where a label of the letter's box would stand, its text placed as it places it.
        const QPoint at(design::twipsToPx(l.topLeft.x()), design::twipsToPx(l.topLeft.y()));
        const QRect r = design::scaled(QRect(origin + at, box));
        const QSizeF size = laid.glyphs.size();
        // visualAlignment swaps left and right in a right-to-left layout.
        const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), l.alignment);
        // In a box 60 wide with text 45 wide, right alignment gives x = 15 and centring gives 7.5,
        // rounded to 8.
        const qreal x = a & Qt::AlignRight     ? r.width() - size.width()
                        : a & Qt::AlignHCenter ? qRound((r.width() - size.width()) / 2)
                                               : 0;
        const qreal y = a & Qt::AlignBottom    ? r.height() - size.height()
                        : a & Qt::AlignVCenter ? qRound((r.height() - size.height()) / 2)
                                               : 0;
        p.save();
        p.translate(r.topLeft());
        // Text longer than the box is cut at its edge.
        p.setClipRect(QRect(QPoint(0, 0), r.size()));
        p.setFont(f);
        p.setPen(ink);
        p.drawStaticText(QPointF(x, y), laid.glyphs);
        p.restore();
    }
}

void paintDrawing(QPainter &p, const FigureDrawing &drawing, QColor ink, double letterScale) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // This scale lands twips on design pixels; the caller's transform decides the size on paper.
    p.scale(1 / perPx, 1 / perPx);
    paintLines(p, drawing, ink, ink);
    p.restore();
    p.save();
    p.setPen(ink);
    const QRect box = design::twipsRect(0, 0, letterWidthTwips, letterHeightTwips);
    // The box grows by letterScale: a 40-pixel-wide box at 1.5 becomes 60 wide.
    const QSize grown = box.size() * letterScale;
    for (const FigureDrawing::Letter &l : drawing.letters) {
        QFont f = design::sans(9.75, l.bold);
        f.setPixelSize(qRound(f.pixelSize() * letterScale));
        p.setFont(f);
        const QPoint at(design::twipsToPx(l.topLeft.x()), design::twipsToPx(l.topLeft.y()));
        const Qt::Alignment a = l.alignment;
        // A centred letter shifts by half the growth, so with 40 growing to 60, dx is −10. A
        // right-aligned one shifts by all of it, −20, keeping its right edge. A left-aligned one
        // stays at 0.
        const int dx = a & Qt::AlignHCenter ? (box.width() - grown.width()) / 2
                       : a & Qt::AlignRight ? box.width() - grown.width()
                                            : 0;
        const int dy = a & Qt::AlignVCenter  ? (box.height() - grown.height()) / 2
                       : a & Qt::AlignBottom ? box.height() - grown.height()
                                             : 0;
        // drawText applies the same alignment inside the grown box.
        p.drawText(QRectF(QRect(at + QPoint(dx, dy), grown)), int(a), l.text);
    }
    p.restore();
}
