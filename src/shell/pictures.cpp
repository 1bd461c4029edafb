#include "pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace pictures {

QString path(const QString &name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QPixmap pixmap(const QString &name, QSize logicalSize, qreal devicePixelRatio) {
    QPixmap pm(logicalSize * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QSvgRenderer renderer(path(name));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pm;
}

QIcon icon(const QString &name, QSize logicalSize) {
    // Made once per picture and size: screens are built again at every visit, and a
    // fresh rendering each time costs time and fills Qt's pixmap cache with copies.
    static QHash<QString, QIcon> made;
    const QString key =
        QStringLiteral("%1@%2x%3").arg(name).arg(logicalSize.width()).arg(logicalSize.height());
    if (const auto found = made.constFind(key); found != made.cend()) return *found;
    QIcon result;
    result.addPixmap(pixmap(name, logicalSize, 1.0));
    result.addPixmap(pixmap(name, logicalSize, 2.0));
    made.insert(key, result);
    return result;
}

} // namespace pictures
