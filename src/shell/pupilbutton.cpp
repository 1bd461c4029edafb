#include "pupilbutton.h"

#include "ui/design.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace pupilbutton {

namespace {

// Names are shown whole, so that "Maria Francesca" and "Maria Franca" are two buttons: on
// two lines when one is too short, in smaller letters (down to two thirds, three lines then)
// when even two are; only a name that fits nowhere ends in "..." (the tool tip and a screen
// reader still say it whole). Measured at the design's size; the window's scale keeps it so.
QFont fitted(QFont font, QString &shown, const controls::Place &box) {
    const QRect room(0, 0, box.width / 15 - 2, box.height / 15);
    const int largest = font.pixelSize(), smallest = qMax(1, largest * 2 / 3);
    for (int px = largest; px >= smallest; --px) {
        font.setPixelSize(px);
        const QFontMetrics fm(font);
        const QRect needed = fm.boundingRect(room, Qt::TextWordWrap, shown);
        if (needed.width() <= room.width() && needed.height() <= room.height()) return font;
    }
    shown = QFontMetrics(font).elidedText(shown, Qt::ElideRight, room.width());
    return font;
}

} // namespace

QString pictureOf(const history::Pupil &pupil) {
    return QStringLiteral("alunno-") + pupil.picture;
}

QPushButton *make(QWidget *parent, const QString &name, const history::Pupil &pupil,
                  controls::Place place, double points) {
    auto *b = controls::button(parent, name, QString(), place, controls::yellow, QFont());
    b->setAccessibleName(pupil.name);
    b->setToolTip(pupil.name);
    // Picture and name are drawn by children that let every click through to the button.
    const int inset = 60, side = place.height - 2 * inset;
    QWidget *picture = controls::picture(b, name + QStringLiteral("_figura"), pictureOf(pupil),
                                         controls::Place{inset + 15, inset, side, side});
    const controls::Place text{2 * inset + side + 30, inset, place.width - 3 * inset - side - 45,
                               side};
    QString shown = pupil.name;
    const QFont font = fitted(design::sans(points, true), shown, text);
    QLabel *label = controls::label(b, name + QStringLiteral("_nome"), shown, text, font,
                                    Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(pupil.name);
    for (QWidget *w : {picture, static_cast<QWidget *>(label)}) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setFocusPolicy(Qt::NoFocus);
    }
    picture->setAccessibleName(QString());
    return b;
}

} // namespace pupilbutton
