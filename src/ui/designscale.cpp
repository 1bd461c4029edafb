/*
 * Keeps one global scale factor and the chosen reading tools, and turns design sizes into shown
 * sizes. setGeometry, setFont and setLineWidth store the design value in a widget property and
 * apply its scaled form, so setScale and apply can later recompute every stored value from the
 * design value rather than from the current pixels. shown maps a design font onto the reading face
 * and the large size; fitted then shrinks a font one pixel at a time until a text fits its box.
 * palette builds one fixed light palette.
 */
#include "designscale.h"

#include "design.h"
#include "fit.h"

#include "core/tools.h"

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace design {

namespace {

// The scale in force: 1.0 means design pixels equal logical pixels.
qreal current = 1.0;
// Widgets that lack these properties are left alone when the scale changes.
constexpr const char *geometryKey = "fvDesignGeometry";
constexpr const char *fontKey = "fvDesignFont";
constexpr const char *lineKey = "fvDesignLine";

tools::Tools reading;

QFont shownIn(const QWidget *w, const QFont &designFont);

// Each value is recomputed from the stored design value, so repeated rescaling adds no rounding
// error.
void applyTo(QWidget *w) {
    const QVariant g = w->property(geometryKey);
    if (g.isValid()) w->setGeometry(scaled(g.toRect()));
    const QVariant f = w->property(fontKey);
    if (f.isValid()) w->setFont(shownIn(w, f.value<QFont>()));
    const QVariant l = w->property(lineKey);
    if (l.isValid())
        if (auto *frame = qobject_cast<QFrame *>(w)) frame->setLineWidth(px(l.toInt()));
}

} // namespace

const QPalette &palette() {
    // Built once, on the first call, and shared afterwards.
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
        // Window is then set to the screens' orange; the grey above only serves to derive light,
        // dark and mid.
        base.setColor(QPalette::Window, background());
        base.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
        base.setColor(QPalette::ToolTipText, Qt::black);
        // Every role of every group is copied brush by brush into a fresh palette, so each one
        // counts as explicitly set.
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

// Only widgets under the given roots are rescaled now, and null roots are skipped; other widgets
// keep their old pixel sizes until apply runs on them.
void setScale(qreal scale, const QList<QWidget *> &roots) {
    current = scale;
    for (QWidget *root : roots)
        if (root) apply(root);
}

void apply(QWidget *root) {
    // findChildren is recursive but leaves out the root itself, so the root's own geometry is not
    // rescaled.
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
    // For example, 7 design pixels at scale 1.5 give 10.5, which rounds to 11.
    return qRound(designPx * current);
}

QRect scaled(const QRect &r) {
    // Edges are scaled, not sizes, so neighbours that touch at design size still touch.
    const int left = px(r.left()), top = px(r.top());
    // Example at scale 1.5: left 1, width 1 gives left 2 and right edge px(2) = 3, so width 1; a
    // neighbour at design left 2 also starts at 3 and touches it.
    return QRect(left, top, px(r.left() + r.width()) - left, px(r.top() + r.height()) - top);
}

void setGeometry(QWidget *widget, const QRect &designPx) {
    widget->setProperty(geometryKey, designPx);
    widget->setGeometry(scaled(designPx));
}

void move(QWidget *widget, const QPoint &designPx) {
    // The design size is kept and only the top-left corner changes.
    QRect r = geometry(widget);
    r.moveTopLeft(designPx);
    setGeometry(widget, r);
}

QRect geometry(const QWidget *widget) {
    const QVariant g = widget->property(geometryKey);
    // A widget never placed through setGeometry has its current pixel geometry taken as its design
    // geometry.
    return g.isValid() ? g.toRect() : widget->geometry();
}

void setReading(const tools::Tools &tools) {
    reading = tools;
}

const tools::Tools &readingTools() {
    return reading;
}

// The size is multiplied by the face's factor, then by the large factor, then by the scale, and it
// never falls below 1 pixel.
QFont shown(const QFont &designFont) {
    QFont f = designFont;
    double size = designFont.pixelSize();
    switch (reading.face) {
    case tools::Face::Design:
        break;
    case tools::Face::Plain:
        // One plain upright sans for every text, the letters and words set apart a little.
        f.setFamilies({QStringLiteral("Liberation Sans")});
        f.setItalic(false);
        f.setLetterSpacing(QFont::PercentageSpacing, plainLetterSpacing);
        size *= plainSize;
        break;
    case tools::Face::Dyslexic:
        f.setFamilies({QStringLiteral("OpenDyslexic")});
        f.setItalic(false);
        // Its letters are wide and tall: the same texts take the same room as the design's.
        size *= dyslexicSize;
        break;
    }
    if (reading.large) size *= largeSize;
    f.setPixelSize(qMax(1, px(size)));
    // The plain face's word spacing comes from the unscaled size and is then scaled through px.
    if (reading.face == tools::Face::Plain) f.setWordSpacing(px(size * plainWordSpacing));
    return f;
}

namespace {

// The progress tables keep the design's face and size: their columns share the page's width
// among a name and seven numbers, with no room for a wider or larger text.
QFont shownIn(const QWidget *w, const QFont &designFont) {
    // Item views keep their design face and are only scaled.
    if (!qobject_cast<const QAbstractItemView *>(w)) return shown(designFont);
    QFont f = designFont;
    f.setPixelSize(std::max(1, px(designFont.pixelSize())));
    return f;
}

} // namespace

bool fitting() {
    // True whenever any reading tool departs from the design; controls checks this when it builds
    // a widget.
    return reading.face != tools::Face::Design || reading.large;
}

namespace {

bool fits(const QFont &f, const QSize &box, const QString &text, int flags, bool rich) {
    // Rich text is measured by laying it out in a document; with word wrap, the document's ideal
    // width is what must fit.
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(f);
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (flags & Qt::TextWordWrap) doc.setTextWidth(box.width());
        const double width = (flags & Qt::TextWordWrap) ? doc.idealWidth() : doc.size().width();
        return width <= box.width() && doc.size().height() <= box.height();
    }
    const QFontMetrics fm(f);
    // The measuring box is very tall, so the height is not cut off; the height is checked against
    // the box afterwards.
    const QSize need =
        fm.boundingRect(QRect(0, 0, box.width(), 100000), flags | Qt::TextExpandTabs, text).size();
    int word = 0;
    // Wrapping cannot break a word, so with word wrap the widest single word must fit the box
    // width too.
    if (flags & Qt::TextWordWrap)
        for (const QString &w :
             text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            word = std::max(word, fm.horizontalAdvance(w));
    return need.width() <= box.width() && need.height() <= box.height() && word <= box.width();
}

} // namespace

QFont fitted(const QFont &font, const QSize &box, const QString &text, int flags, bool rich) {
    QFont f = font;
    // A font sized in points, or text that is blank, comes back unchanged.
    if (font.pixelSize() <= 0 || text.trimmed().isEmpty()) return f;
    const int floor = std::max(1, int(std::lround(font.pixelSize() * minimumShare)));
    // The loop stops at the floor even when the text still does not fit, so the result can
    // overflow.
    while (f.pixelSize() > floor && !fits(f, box, text, flags, rich)) {
        f.setPixelSize(f.pixelSize() - 1);
        // The wider spaces of the plain face shrink with the letters.
        f.setWordSpacing(font.wordSpacing() * f.pixelSize() / font.pixelSize());
    }
    return f;
}

void setFont(QWidget *widget, const QFont &designFont) {
    // A point-sized font is not recorded, so later rescaling leaves it as it is.
    if (designFont.pixelSize() <= 0) {
        widget->setFont(designFont);
        return;
    }
    widget->setProperty(fontKey, designFont);
    widget->setFont(shownIn(widget, designFont));
}

QFont font(const QWidget *widget) {
    const QVariant f = widget->property(fontKey);
    // Returns the stored design font, or else the widget's current font.
    return f.isValid() ? f.value<QFont>() : widget->font();
}

void setLineWidth(QFrame *frame, int designWidth) {
    // Stored in design pixels, so that applyTo can scale it again later.
    frame->setProperty(lineKey, designWidth);
    frame->setLineWidth(px(designWidth));
}

} // namespace design
