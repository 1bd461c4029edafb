#include "scaledstyle.h"

#include "designscale.h"
#include "screen.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPaintDevice>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

// Fusion sizes its indicators, scroll bars and arrows by the resolution of the option's font
// metrics (96 dpi is its own size). Metrics taken at 96 x scale dpi grow all of them
// together, each drawn by Fusion itself at the larger size rather than stretched.
class DpiDevice : public QPaintDevice {
public:
    explicit DpiDevice(int dpi) : dpi_(dpi) {}
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int dpi_;
};

bool underScreen(const QWidget *w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const Screen *>(w)) return true;
    return false;
}

// The resolution to size a widget's own controls at: 0 when the style's own size stays
// (scale 1, a widget of no screen, a control whose size is the design's).
int grownDpi(const QWidget *w) {
    const int dpi = qRound(96 * design::scale());
    if (dpi == 96 || !w) return 0;
    const bool grows =
        qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) ||
        qobject_cast<const QScrollBar *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
        qobject_cast<const QComboBox *>(w);
    return grows && underScreen(w) ? dpi : 0;
}

bool scrollBarMetric(QStyle::PixelMetric m) {
    return m == QStyle::PM_ScrollBarExtent || m == QStyle::PM_ScrollBarSliderMin ||
           m == QStyle::PM_ScrollView_ScrollBarSpacing;
}

// A dialog that a screen opens (the print preview, a file dialog): its text is the desktop's,
// but the icons of its tools follow the scale, never under 16 px.
bool toolBarOfDialog(QStyle::PixelMetric m, const QWidget *w) {
    if (m != QStyle::PM_ToolBarIconSize || !w) return false;
    const QWidget *window = w->window();
    return qobject_cast<const QDialog *>(window) && !qobject_cast<const Screen *>(window);
}

// One of the tool buttons of Qt's own file dialog (back, up, new folder, list or details).
bool fileDialogTool(const QWidget *w) {
    return qobject_cast<const QToolButton *>(w) && w->window() != w &&
           qobject_cast<const QFileDialog *>(w->window());
}

// An icon drawn at `size` whatever sizes it comes in: the dialogs' own icons go up to 32 px,
// and at a large scale they would sit small in the middle of their grown buttons.
QIcon grownIcon(const QIcon &icon, QSize size, qreal dpr) {
    QIcon grown;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            QPixmap pixmap = icon.pixmap(size, dpr, mode, state)
                                 .scaled(size * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            pixmap.setDevicePixelRatio(dpr);
            grown.addPixmap(pixmap, mode, state);
        }
    return grown;
}

// Calls `call` with the option as Fusion should see it for `widget`: a copy whose font
// metrics carry the grown resolution, or the option itself.
template <typename F> auto grown(const QStyleOption *option, const QWidget *widget, F &&call) {
    const int dpi = grownDpi(widget);
    if (!dpi) return call(option);
    const DpiDevice device(dpi);
    const QFontMetrics metrics(widget->font(), &device);
    const auto with = [&](auto copy) {
        copy.fontMetrics = metrics;
        return call(&copy);
    };
    if (!option) {
        QStyleOption plain;
        plain.initFrom(widget);
        return with(plain);
    }
    // Only the kinds these controls draw with; any other keeps its own type untouched.
    if (auto *o = qstyleoption_cast<const QStyleOptionSlider *>(option)) return with(*o);
    if (auto *o = qstyleoption_cast<const QStyleOptionSpinBox *>(option)) return with(*o);
    if (auto *o = qstyleoption_cast<const QStyleOptionComboBox *>(option)) return with(*o);
    if (auto *o = qstyleoption_cast<const QStyleOptionButton *>(option)) return with(*o);
    if (option->type == QStyleOption::SO_Default) return with(*option);
    return call(option);
}

template <typename Complex, typename F>
auto grownComplex(const Complex *option, const QWidget *widget, F &&call) {
    // A made-up plain option would not be a complex control's: without one, Fusion's own.
    if (!option) return call(option);
    return grown(option, widget, [&](const QStyleOption *o) {
        return call(static_cast<const QStyleOptionComplex *>(o));
    });
}

} // namespace

ScaledStyle::ScaledStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ScaledStyle::polish(QWidget *widget) {
    QProxyStyle::polish(widget);
    // The file dialog holds its tool buttons to the height of its file name box: they grow
    // here to the icon size the print preview's tools have at this scale.
    if (qRound(96 * design::scale()) == 96 || !fileDialogTool(widget) ||
        widget->property("fv_grown").toBool())
        return;
    auto *tool = static_cast<QToolButton *>(widget);
    const int icon = pixelMetric(PM_ToolBarIconSize, nullptr, tool);
    const int margin = std::max(3, (tool->maximumHeight() - tool->iconSize().height()) / 2);
    if (tool->maximumHeight() < QWIDGETSIZE_MAX && tool->maximumHeight() < icon + 2 * margin)
        tool->setFixedSize(icon + 2 * margin, icon + 2 * margin);
    tool->setIconSize(QSize(icon, icon));
    tool->setProperty("fv_grown", true);
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const {
    const int dpi = qRound(96 * design::scale());
    if (dpi != 96 && widget) {
        if (toolBarOfDialog(metric, widget)) {
            const int base = QProxyStyle::pixelMetric(metric, option, widget);
            return qMax(qMin(base, 16), qRound(base * design::scale()));
        }
        // A scroll area lays out its scroll bars by the same extent they ask for.
        if (scrollBarMetric(metric) && qobject_cast<const QAbstractScrollArea *>(widget) &&
            underScreen(widget)) {
            const DpiDevice device(dpi);
            QStyleOption plain;
            plain.initFrom(widget);
            plain.fontMetrics = QFontMetrics(widget->font(), &device);
            return QProxyStyle::pixelMetric(metric, &plain, widget);
        }
    }
    return grown(option, widget, [&](const QStyleOption *o) {
        return QProxyStyle::pixelMetric(metric, o, widget);
    });
}

QSize ScaledStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                    const QSize &size, const QWidget *widget) const {
    return grown(option, widget, [&](const QStyleOption *o) {
        return QProxyStyle::sizeFromContents(type, o, size, widget);
    });
}

QRect ScaledStyle::subElementRect(SubElement element, const QStyleOption *option,
                                  const QWidget *widget) const {
    return grown(option, widget, [&](const QStyleOption *o) {
        return QProxyStyle::subElementRect(element, o, widget);
    });
}

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                  SubControl sub, const QWidget *widget) const {
    return grownComplex(option, widget, [&](const QStyleOptionComplex *o) {
        return QProxyStyle::subControlRect(control, o, sub, widget);
    });
}

QStyle::SubControl ScaledStyle::hitTestComplexControl(ComplexControl control,
                                                      const QStyleOptionComplex *option,
                                                      const QPoint &pos,
                                                      const QWidget *widget) const {
    return grownComplex(option, widget, [&](const QStyleOptionComplex *o) {
        return QProxyStyle::hitTestComplexControl(control, o, pos, widget);
    });
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const {
    grown(option, widget,
          [&](const QStyleOption *o) { QProxyStyle::drawPrimitive(element, o, painter, widget); });
}

void ScaledStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const {
    // A tool of a dialog's tool bar, or of a file dialog.
    const QWidget *bar = widget ? widget->parentWidget() : nullptr;
    if (element == CE_ToolButtonLabel && qRound(96 * design::scale()) != 96 && painter &&
        ((qobject_cast<const QToolBar *>(bar) && toolBarOfDialog(PM_ToolBarIconSize, bar)) ||
         fileDialogTool(widget))) {
        if (auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
            const QSize want = tool->iconSize;
            if (!tool->icon.isNull() && want.width() > tool->icon.actualSize(want).width()) {
                QStyleOptionToolButton copy(*tool);
                copy.icon = grownIcon(tool->icon, want, painter->device()->devicePixelRatioF());
                QProxyStyle::drawControl(element, &copy, painter, widget);
                return;
            }
        }
    }
    grown(option, widget,
          [&](const QStyleOption *o) { QProxyStyle::drawControl(element, o, painter, widget); });
}

void ScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const {
    grownComplex(option, widget, [&](const QStyleOptionComplex *o) {
        QProxyStyle::drawComplexControl(control, o, painter, widget);
    });
}

int ScaledStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                           QStyleHintReturn *returnData) const {
    // A dialog's buttons in the program's order, "OK" then "Annulla", on every desktop: a GNOME
    // or GTK desktop would put them the other way round.
    if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
