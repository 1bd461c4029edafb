#include "controls.h"

#include "fit.h"

#include "accessibility.h"
#include "design.h"
#include "designscale.h"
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

QRect rectOf(Place p) {
    return design::twipsRect(p.left, p.top, p.width, p.height);
}

// Label borders and bevels are one design pixel wide, and grow with the scale.
int thin() {
    return qMax(1, design::px(1));
}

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
    // Built while a pupil's face or size is in force: the caption fits its face.
    const bool fit_ = design::fitting();

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const QRect r = rect();
        const bool down = isDown() || isChecked();
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        p.fillRect(r, palette().color(group, QPalette::Button));

        const QColor light(255, 255, 255), shadow(128, 128, 128), dark(0, 0, 0);
        const int t = thin();
        // One bevel ring t pixels wide: top and left in one colour, bottom and right in another.
        auto bevel = [&](QRect b, QColor topLeft, QColor bottomRight) {
            p.fillRect(QRect(b.left(), b.top(), b.width(), t), topLeft);
            p.fillRect(QRect(b.left(), b.top(), t, b.height()), topLeft);
            p.fillRect(QRect(b.left(), b.bottom() - t + 1, b.width(), t), bottomRight);
            p.fillRect(QRect(b.right() - t + 1, b.top(), t, b.height()), bottomRight);
        };
        if (down) {
            bevel(r, dark, dark);
            bevel(r.adjusted(t, t, -t, -t), shadow, palette().color(group, QPalette::Button));
        } else {
            bevel(r, light, dark);
            bevel(r.adjusted(t, t, -t, -t), palette().color(group, QPalette::Button), shadow);
        }

        // The content moves one pixel down and right while pressed, as a real key would.
        const QRect content =
            r.adjusted(3 * t, 3 * t, -3 * t, -3 * t).translated(down ? t : 0, down ? t : 0);
        if (!icon().isNull()) {
            QRect iconRect(QPoint(0, 0), iconSize());
            iconRect.moveCenter(content.center());
            icon().paint(&p, iconRect, Qt::AlignCenter,
                         isEnabled() ? QIcon::Normal : QIcon::Disabled);
        }
        if (!text().isEmpty()) {
            const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
            if (fit_) p.setFont(design::fitted(font(), content.size(), text(), flags, false));
            p.setPen(palette().color(group, QPalette::ButtonText));
            p.drawText(content, flags, text());
        }
        if (hasFocus()) {
            // The focus mark hugs the caption, or the picture, inside the face: a black ring
            // inside a white one, so one of them stands out at least 3:1 on every face colour.
            const QRect mark = content.adjusted(t, t, -t, -t);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::white, t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.drawRect(QRectF(mark).adjusted(t / 2.0, t / 2.0, -t / 2.0, -t / 2.0));
            p.setPen(QPen(Qt::black, t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.drawRect(QRectF(mark).adjusted(t * 1.5, t * 1.5, -t * 1.5, -t * 1.5));
        }
    }

    void resizeEvent(QResizeEvent *event) override {
        QPushButton::resizeEvent(event);
        // A picture fills the face at every scale, drawn from its vectors at that size.
        if (!icon().isNull()) {
            const int side = qMin(width(), height()) - 10 * thin();
            setIconSize(QSize(side, side));
        }
    }
};

// A label built while a pupil's face or size is in force: its text is drawn no larger than
// its designed box holds (design::fitted), whatever text it is given later.
class FitLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override {
        const int m = margin();
        const QRect box = contentsRect().adjusted(m, m, -m, -m);
        const QString shown = text();
        const bool rich = textFormat() == Qt::RichText ||
                          (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown));
        const QFont want = design::fitted(design::shown(design::font(this)), box.size(), shown,
                                          wordWrap() ? Qt::TextWordWrap : 0, rich);
        // A new size lays the label out again and paints it once more.
        if (want != font()) {
            setFont(want);
            return;
        }
        QLabel::paintEvent(event);
    }
};

} // namespace

void place(QWidget *widget, Place place, const QFont &font) {
    design::setGeometry(widget, rectOf(place));
    if (font != QFont()) design::setFont(widget, font);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, Place place,
              const QFont &font, Qt::Alignment alignment, QColor textColor, QColor background,
              bool border) {
    auto *l = design::fitting() ? new FitLabel(text, parent) : new QLabel(text, parent);
    l->setObjectName(name);
    design::setGeometry(l, rectOf(place));
    design::setFont(l, font);
    l->setAlignment(alignment);
    l->setWordWrap(true);
    if (textColor.isValid()) paintFace(l, QPalette::WindowText, textColor);
    if (background.isValid()) {
        paintFace(l, QPalette::Window, background);
        l->setAutoFillBackground(true);
    }
    if (border) {
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        design::setLineWidth(l, 1);
    }
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, Place place,
                    QColor face, const QFont &font) {
    auto *b = new FaceButton(caption, parent);
    b->setObjectName(name);
    design::setGeometry(b, rectOf(place));
    design::setFont(b, font);
    paintFace(b, QPalette::Button, face);
    paintFace(b, QPalette::ButtonText, Qt::black);
    // A disabled button keeps its face but shows its caption greyed.
    QPalette pal = b->palette();
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    b->setPalette(pal);
    b->setAutoDefault(false);
    return b;
}

QPushButton *pictureButton(QWidget *parent, const QString &name, const QString &picture,
                           const QString &toolTip, Place place, QColor face) {
    auto *b = button(parent, name, QString(), place, face, QFont());
    const int side = qMin(b->width(), b->height()) - 10 * thin();
    b->setIcon(pictures::icon(picture, {QSize(side, side)}));
    b->setIconSize(QSize(side, side));
    b->setToolTip(toolTip);
    b->setAccessibleName(toolTip);
    return b;
}

QWidget *picture(QWidget *parent, const QString &name, const QString &picture, Place place,
                 bool border) {
    auto *area = new PictureArea(parent, name, picture, border);
    design::setGeometry(area, rectOf(place));
    if (border) design::setLineWidth(area, 1);
    return area;
}

QLineEdit *answerBox(QWidget *parent, const QString &name, Place place) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    design::setGeometry(e, rectOf(place));
    design::setFont(e, design::sans(9.75));
    paintFace(e, QPalette::Text, darkBlue);
    e->setEnabled(false);
    return e;
}

QWidget *line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2, QColor color,
              int widthPx) {
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    const int left = design::twipsToPx(qMin(x1, x2)), top = design::twipsToPx(qMin(y1, y2));
    const int right = design::twipsToPx(qMax(x1, x2)), bottom = design::twipsToPx(qMax(y1, y2));
    // A line widthPx thick, centred on its design position.
    design::setGeometry(w, QRect(QPoint(left - widthPx / 2, top - widthPx / 2),
                                 QPoint(right + (widthPx - 1) / 2, bottom + (widthPx - 1) / 2)));
    paintFace(w, QPalette::Window, color);
    w->setAutoFillBackground(true);
    accessibility::hide(w); // a line of the design tells a reader nothing
    return w;
}

} // namespace controls
