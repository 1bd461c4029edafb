#include "picturearea.h"

#include "pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Renderings shared by every picture area. Screens are built anew at every visit, and
// parsing and drawing a picture again each time made moving between screens slow; a
// rendering is made once per picture, size and pixel ratio, so it stays sharp at any scale.
QPixmap rendering(const QString &picture, QSize size, qreal ratio) {
    static QHash<QString, QPixmap> made;
    const QString key =
        QStringLiteral("%1@%2x%3*%4").arg(picture).arg(size.width()).arg(size.height()).arg(ratio);
    if (const auto found = made.constFind(key); found != made.cend()) return *found;
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QSvgRenderer renderer(pictures::path(picture));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    made.insert(key, pm);
    return pm;
}

bool readable(const QString &picture) {
    static QHash<QString, bool> known;
    if (const auto found = known.constFind(picture); found != known.cend()) return *found;
    const bool valid = QSvgRenderer(pictures::path(picture)).isValid();
    known.insert(picture, valid);
    return valid;
}

} // namespace

PictureArea::PictureArea(QWidget *parent, const QString &name, const QString &picture, bool border)
    : QFrame(parent), picture_(picture) {
    setObjectName(name);
    if (border) setFrameStyle(QFrame::Box | QFrame::Plain);
}

bool PictureArea::isValid() const {
    return readable(picture_);
}

void PictureArea::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    if (area.isEmpty() || !isValid()) return;
    QPainter p(this);
    p.drawPixmap(area.topLeft(), rendering(picture_, area.size(), devicePixelRatioF()));
}
