#include "designscale.h"

#include "design.h"

#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>

namespace design {

namespace {

qreal current = 1.0;
constexpr const char *geometryKey = "fvDesignGeometry";
constexpr const char *fontKey = "fvDesignFont";
constexpr const char *lineKey = "fvDesignLine";

void applyTo(QWidget *w) {
    const QVariant g = w->property(geometryKey);
    if (g.isValid()) w->setGeometry(scaled(g.toRect()));
    const QVariant f = w->property(fontKey);
    if (f.isValid()) {
        QFont font = f.value<QFont>();
        font.setPixelSize(qMax(1, px(font.pixelSize())));
        w->setFont(font);
    }
    const QVariant l = w->property(lineKey);
    if (l.isValid())
        if (auto *frame = qobject_cast<QFrame *>(w)) frame->setLineWidth(px(l.toInt()));
}

} // namespace

const QPalette &palette() {
    static const QPalette made = [] {
        // Light colours written out, every role of every group: a style's standard palette
        // follows the desktop's dark or light appearance, so it cannot be the source.
        const QColor window(239, 239, 239);
        const QColor light = window.lighter(150);
        const QColor dark = window.darker(150);
        const QColor mid = window.darker(130);
        const QColor shadow = dark.darker(135);
        const QColor disabledText(190, 190, 190);
        QColor placeholder(Qt::black);
        placeholder.setAlpha(128);
        QPalette base(Qt::black, window, light, dark, mid, Qt::black, Qt::white);
        base.setColor(QPalette::Midlight, mid.lighter(110));
        base.setColor(QPalette::Button, window);
        base.setColor(QPalette::Shadow, shadow);
        base.setColor(QPalette::HighlightedText, Qt::white);
        base.setColor(QPalette::Highlight, QColor(48, 140, 198));
        base.setColor(QPalette::PlaceholderText, placeholder);
        base.setColor(QPalette::Link, Qt::blue);
        base.setColor(QPalette::LinkVisited, Qt::magenta);
        base.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
        base.setColor(QPalette::Disabled, QPalette::Text, disabledText);
        base.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
        base.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
        base.setColor(QPalette::Disabled, QPalette::Base, window);
        base.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
        base.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
        base.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
        base.setColor(QPalette::Window, background());
        base.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
        base.setColor(QPalette::ToolTipText, Qt::black);
        QPalette p;
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            const auto group = QPalette::ColorGroup(g);
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto role = QPalette::ColorRole(r);
                if (role == QPalette::NoRole) continue;
                p.setBrush(group, role, base.brush(group, role));
            }
        }
        return p;
    }();
    return made;
}

qreal scale() {
    return current;
}

void setScale(qreal scale, const QList<QWidget *> &roots) {
    current = scale;
    for (QWidget *root : roots)
        if (root) apply(root);
}

void apply(QWidget *root) {
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *w : all)
        applyTo(w);
}

qreal pixelRatio(const QPainter &painter) {
    const QPaintDevice *target =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
    return target->devicePixelRatioF();
}

int px(double designPx) {
    return qRound(designPx * current);
}

QRect scaled(const QRect &r) {
    // Edges are scaled, not sizes, so neighbours that touch at design size still touch.
    const int left = px(r.left()), top = px(r.top());
    return QRect(left, top, px(r.left() + r.width()) - left, px(r.top() + r.height()) - top);
}

void setGeometry(QWidget *widget, const QRect &designPx) {
    widget->setProperty(geometryKey, designPx);
    widget->setGeometry(scaled(designPx));
}

void move(QWidget *widget, const QPoint &designPx) {
    QRect r = geometry(widget);
    r.moveTopLeft(designPx);
    setGeometry(widget, r);
}

QRect geometry(const QWidget *widget) {
    const QVariant g = widget->property(geometryKey);
    return g.isValid() ? g.toRect() : widget->geometry();
}

void setFont(QWidget *widget, const QFont &designFont) {
    if (designFont.pixelSize() <= 0) {
        widget->setFont(designFont);
        return;
    }
    widget->setProperty(fontKey, designFont);
    QFont f = designFont;
    f.setPixelSize(qMax(1, px(designFont.pixelSize())));
    widget->setFont(f);
}

QFont font(const QWidget *widget) {
    const QVariant f = widget->property(fontKey);
    return f.isValid() ? f.value<QFont>() : widget->font();
}

void setLineWidth(QFrame *frame, int designWidth) {
    frame->setProperty(lineKey, designWidth);
    frame->setLineWidth(px(designWidth));
}

} // namespace design
