#include "controls.h"

#include "exercise/twips.h"
#include "picturearea.h"
#include "pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace controls {

namespace {

QRect rectOf(Place p) {
    return twips::rect(p.left, p.top, p.width, p.height);
}

void paintFace(QWidget *w, QPalette::ColorRole role, QColor color) {
    QPalette pal = w->palette();
    pal.setColor(role, color);
    w->setPalette(pal);
}

} // namespace

QLabel *label(QWidget *parent, const QString &name, const QString &text, Place place,
              const QFont &font, Qt::Alignment alignment, QColor textColor, QColor background,
              bool border) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(rectOf(place));
    l->setFont(font);
    l->setAlignment(alignment);
    l->setWordWrap(true);
    if (textColor.isValid()) paintFace(l, QPalette::WindowText, textColor);
    if (background.isValid()) {
        paintFace(l, QPalette::Window, background);
        l->setAutoFillBackground(true);
    }
    if (border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, Place place,
                    QColor face, const QFont &font) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(rectOf(place));
    b->setFont(font);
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
    e->setEnabled(false);
    return e;
}

QWidget *line(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2, QColor color,
              int widthPx) {
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    const int left = twips::px(qMin(x1, x2)), top = twips::px(qMin(y1, y2));
    const int right = twips::px(qMax(x1, x2)), bottom = twips::px(qMax(y1, y2));
    // A line widthPx thick, centred on its design position.
    w->setGeometry(QRect(QPoint(left - widthPx / 2, top - widthPx / 2),
                         QPoint(right + (widthPx - 1) / 2, bottom + (widthPx - 1) / 2)));
    paintFace(w, QPalette::Window, color);
    w->setAutoFillBackground(true);
    return w;
}

} // namespace controls
