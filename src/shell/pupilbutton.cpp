#include "pupilbutton.h"

#include "ui/design.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace pupilbutton {

QString pictureOf(const history::Pupil &pupil) {
    return QStringLiteral("alunno-") + pupil.picture;
}

QPushButton *make(QWidget *parent, const QString &name, const history::Pupil &pupil,
                  controls::Place place, double points) {
    auto *b = controls::button(parent, name, QString(), place, controls::yellow, QFont());
    b->setAccessibleName(pupil.name);
    // Picture and name are drawn by children that let every click through to the button.
    const int inset = 60, side = place.height - 2 * inset;
    QWidget *picture = controls::picture(b, name + QStringLiteral("_figura"), pictureOf(pupil),
                                         controls::Place{inset + 15, inset, side, side});
    const controls::Place text{2 * inset + side + 30, inset, place.width - 3 * inset - side - 45,
                               side};
    const QFont font = design::sans(points, true);
    // A long name ends in "..." at the design's size; the window's scale keeps it so.
    const QString shown =
        QFontMetrics(font).elidedText(pupil.name, Qt::ElideRight, text.width / 15 - 2);
    QLabel *label = controls::label(b, name + QStringLiteral("_nome"), shown, text, font,
                                    Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(false);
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
