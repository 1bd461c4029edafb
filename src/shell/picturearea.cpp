/*
 * Draws one named SVG picture over the frame's contents area, with an optional plain box border;
 * the renderer is loaded once when the area is built.
 */
#include "picturearea.h"

#include "pictures.h"

#include <QPainter>

PictureArea::PictureArea(QWidget *parent, const QString &name, const QString &picture, bool border)
    : QFrame(parent), picture_(picture), renderer_(pictures::path(picture)) {
    setObjectName(name);
    if (border) setFrameStyle(QFrame::Box | QFrame::Plain);
}

void PictureArea::paintEvent(QPaintEvent *event) {
    // The frame is painted first, and the picture goes inside contentsRect so the border stays
    // visible.
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&p, QRectF(contentsRect()));
}
