/*
 * Builds the screens' widgets from design placements: each factory converts a Place to a pixel
 * rectangle through twips::rect, applies font and palette colours, and returns a child of the
 * given parent. Colours go in through paintFace, which sets one palette role in every colour
 * group, so any per-group setting must come after it, as button does for the disabled caption.
 * Buttons are FaceButtons that paint their own bevelled face from the Button colour, and
 * pictureButton builds on button by adding a square icon sized from the placed geometry.
 */
#include "controls.h"

#include "exercise/twips.h"
#include "picturearea.h"
#include "pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace controls {

namespace {

// Only converts a placement into a rectangle; the Place fields pass through unchanged.
QRect rectOf(Place p) {
    return twips::rect(p.left, p.top, p.width, p.height);
}

// QPalette::setColor with a role alone writes that role in all colour groups, so the colour holds
// whether the widget is active, inactive or disabled.
void paintFace(QWidget *w, QPalette::ColorRole role, QColor color) {
    QPalette pal = w->palette();
    pal.setColor(role, color);
    w->setPalette(pal);
}

// A button in the design's graphical style: a flat face of its own colour with a
// raised bevel, sunk while pressed. Painting it directly is also much cheaper than a
// widget style's gradients, which are cached per palette and so never reused as
// screens are built afresh at every visit.
class FaceButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const QRect r = rect();
        // A checked button stays drawn as pressed, like one held down.
        const bool down = isDown() || isChecked();
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        p.fillRect(r, palette().color(group, QPalette::Button));

        const QColor light(255, 255, 255), shadow(128, 128, 128), dark(0, 0, 0);
        auto bevel = [&](QRect b, QColor topLeft, QColor bottomRight) {
            p.setPen(topLeft);
            p.drawLine(b.topLeft(), b.topRight());
            p.drawLine(b.topLeft(), b.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(b.bottomLeft(), b.bottomRight());
            p.drawLine(b.topRight(), b.bottomRight());
        };
        // Pressed: a black outer ring and a grey inner top-left edge, with the inner bottom-right
        // edge in the face colour so it disappears. Raised: white top-left over black bottom-right
        // outside, then the face colour over grey inside.
        if (down) {
            bevel(r, dark, dark);
            bevel(r.adjusted(1, 1, -1, -1), shadow, palette().color(group, QPalette::Button));
        } else {
            bevel(r, light, dark);
            bevel(r.adjusted(1, 1, -1, -1), palette().color(group, QPalette::Button), shadow);
        }

        // The content moves one pixel down and right while pressed, as a real key would.
        const QRect content = r.adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
        // The icon keeps the size set by iconSize() and is centred on the content rectangle, so it
        // moves with the one-pixel press offset.
        if (!icon().isNull()) {
            QRect iconRect(QPoint(0, 0), iconSize());
            iconRect.moveCenter(content.center());
            icon().paint(&p, iconRect, Qt::AlignCenter,
                         isEnabled() ? QIcon::Normal : QIcon::Disabled);
        }
        if (!text().isEmpty()) {
            p.setPen(palette().color(group, QPalette::ButtonText));
            p.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
        }
        if (hasFocus()) {
            // The focus mark hugs the caption, or the picture, inside the face.
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // One pixel inside the 3-pixel inset, so the focus frame never touches the bevel.
            focus.rect = content.adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
};

} // namespace

void place(QWidget *widget, Place place, const QFont &font) {
    widget->setGeometry(rectOf(place));
    // A default-constructed QFont means "keep the inherited font"; only a font that differs from
    // it is applied.
    if (font != QFont()) widget->setFont(font);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, Place place,
              const QFont &font, Qt::Alignment alignment, QColor textColor, QColor background,
              bool border) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(rectOf(place));
    l->setFont(font);
    l->setAlignment(alignment);
    // Word wrap lets captions longer than the placed width break onto further lines instead of
    // being cut.
    l->setWordWrap(true);
    // An invalid QColor, such as QColor(), leaves the inherited colour in place.
    if (textColor.isValid()) paintFace(l, QPalette::WindowText, textColor);
    if (background.isValid()) {
        paintFace(l, QPalette::Window, background);
        // Without auto-fill the Window colour is never painted behind a label, so the background
        // would not show.
        l->setAutoFillBackground(true);
    }
    if (border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, Place place,
                    QColor face, const QFont &font) {
    auto *b = new FaceButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(rectOf(place));
    b->setFont(font);
    paintFace(b, QPalette::Button, face);
    // The caption is set black in every group first; the grey disabled caption below must come
    // after, or this call would overwrite it.
    paintFace(b, QPalette::ButtonText, Qt::black);
    // A disabled button keeps its face but shows its caption greyed.
    QPalette pal = b->palette();
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    b->setPalette(pal);
    // Keeps a focused button from turning into the default button, so Enter does not trigger
    // whichever button last had focus.
    b->setAutoDefault(false);
    return b;
}

QPushButton *pictureButton(QWidget *parent, const QString &name, const QString &picture,
                           const QString &toolTip, Place place, QColor face) {
    auto *b = button(parent, name, QString(), place, face, QFont());
    // The icon is a square 10 pixels smaller than the button's shorter side, read after button has
    // applied the geometry; a 57×57 button gets a 47×47 icon.
    const int side = qMin(b->width(), b->height()) - 10;
    b->setIcon(pictures::icon(picture, {QSize(side, side)}));
    b->setIconSize(QSize(side, side));
    b->setToolTip(toolTip);
    b->setAccessibleName(toolTip);
    return b;
}

QWidget *picture(QWidget *parent, const QString &name, const QString &picture, Place place,
                 bool border) {
    auto *area = new PictureArea(parent, name, picture, border);
    area->setGeometry(rectOf(place));
    return area;
}

QLineEdit *answerBox(QWidget *parent, const QString &name, Place place) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(rectOf(place));
    e->setFont(twips::sans(9.75));
    paintFace(e, QPalette::Text, darkBlue);
    // Created disabled; whoever uses the box must enable it before the pupil can type.
    e->setEnabled(false);
    return e;
}

QWidget *line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2, QColor color,
              int widthPx) {
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    // The end points may come in either order; taking min and max makes the rectangle run from the
    // smaller to the larger coordinate.
    const int left = twips::px(qMin(x1, x2)), top = twips::px(qMin(y1, y2));
    const int right = twips::px(qMax(x1, x2)), bottom = twips::px(qMax(y1, y2));
    // A line widthPx thick, centred on its design position.
    w->setGeometry(QRect(QPoint(left - widthPx / 2, top - widthPx / 2),
                         QPoint(right + (widthPx - 1) / 2, bottom + (widthPx - 1) / 2)));
    // QRect built from two points includes both corners. With widthPx 3 the rectangle spans from
    // one pixel before to one pixel after, 3 pixels across; with widthPx 2, from one before to
    // zero after, 2 pixels. A horizontal line thus gets height widthPx.
    paintFace(w, QPalette::Window, color);
    w->setAutoFillBackground(true);
    return w;
}

} // namespace controls
