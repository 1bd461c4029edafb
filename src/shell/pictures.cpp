/*
 * Turns picture names into resource paths and renders the SVGs into pixmaps and icons.
 */
#include "pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pictures {

QString path(const QString &name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QPixmap pixmap(const QString &name, QSize logicalSize, qreal devicePixelRatio) {
    // The backing pixmap has logical size times the ratio in real pixels, with a transparent
    // background.
    QPixmap pm(logicalSize * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QSvgRenderer renderer(path(name));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Aspect ratio is kept, so a non-square picture is centred inside the size.
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pm;
}

QIcon icon(const QString &name, QSize logicalSize) {
    QIcon result;
    // Pixmaps at ratio 1 and 2 let the icon stay sharp on normal and double-density displays.
    result.addPixmap(pixmap(name, logicalSize, 1.0));
    result.addPixmap(pixmap(name, logicalSize, 2.0));
    return result;
}

} // namespace pictures
