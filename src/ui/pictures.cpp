#include "pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace pictures {

QString path(const QString &name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

namespace {

QPixmap render(QSvgRenderer &renderer, QSize logicalSize, qreal devicePixelRatio) {
    QPixmap pm(logicalSize * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pm;
}

// Renders a picture only at the sizes and pixel ratios actually painted; a screen
// usually needs one of them, so building a screen renders nothing it does not show.
class SvgIconEngine : public QIconEngine {
public:
    SvgIconEngine(QString name, QList<QSize> sizes)
        : name_(std::move(name)), sizes_(std::move(sizes)) {}

    QIconEngine *clone() const override { return new SvgIconEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QString key = QStringLiteral("%1x%2@%3/%4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale)
                                .arg(int(mode));
        if (const auto found = made_.constFind(key); found != made_.cend()) return *found;
        if (!renderer_)
            renderer_ = std::make_shared<QSvgRenderer>(path(name_)); // parsed once, at first use
        QPixmap pm = render(*renderer_, size, scale);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &option);
        }
        made_.insert(key, pm);
        return pm;
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

private:
    QString name_;
    QList<QSize> sizes_;
    QHash<QString, QPixmap> made_;
    std::shared_ptr<QSvgRenderer> renderer_;
};

} // namespace

QIcon icon(const QString &name, const QList<QSize> &sizes) {
    // One icon per picture for the whole run: screens are built again at every visit,
    // and the renderings it has made serve every later visit.
    static QHash<QString, QIcon> made;
    if (const auto found = made.constFind(name); found != made.cend()) return *found;
    const QIcon result(new SvgIconEngine(name, sizes));
    made.insert(name, result);
    return result;
}

} // namespace pictures
