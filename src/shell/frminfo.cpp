/*
 * Builds the small info window: a framed icon and title over a blue rule, then right-aligned
 * captions with their values beside them, and an OK button that closes the window and also acts as
 * its cancel button. Every widget is placed once in the constructor, so nothing here changes
 * afterwards.
 */
#include "frminfo.h"

#include "ui/controls.h"
#include "ui/design.h"
#include "ui/screens.h"

#include <QLabel>
#include <QPushButton>

FrmInfo::FrmInfo() : Screen(screens::name::info, QSize(6030, 3270), true) {
    using controls::Place;
    setWindowTitle(tr("Informazioni"));
    const QFont text = design::sans(9.75);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

    // The empty bordered label is only a frame; the icon placed next lies inside it, 120 units in
    // from its top-left corner.
    controls::label(this, QStringLiteral("Label1"), QString(), Place{720, 360, 735, 735}, text,
                    Qt::AlignCenter, QColor(), QColor(), true);
    controls::picture(this, QStringLiteral("Image1"), QStringLiteral("icon"),
                      Place{840, 480, 480, 480});
    controls::label(this, QStringLiteral("Label10"), QStringLiteral("Formivia!"),
                    Place{1680, 360, 3375, 615}, design::comic(21.75), Qt::AlignCenter);
    controls::line(this, QStringLiteral("Line1"), 1680, 1080, 5040, 1080, QColor(0, 0, 255), 3);
    // Each caption's box ends at 1575 (600 + 975, 960 + 615, 840 + 735), and right alignment
    // pushes the text against that edge, just before the values at 1680.
    controls::label(this, QStringLiteral("Label4"), tr("versione: "), Place{600, 1320, 975, 255},
                    text, right);
    controls::label(this, QStringLiteral("Label5"), QStringLiteral("1.0"),
                    Place{1680, 1320, 375, 255}, text);
    controls::label(this, QStringLiteral("Label8"), tr("data: "), Place{960, 1680, 615, 255}, text,
                    right);
    controls::label(this, QStringLiteral("Label9"), tr("agosto 2005"), Place{1680, 1680, 1695, 255},
                    text);
    controls::label(this, QStringLiteral("Label2"), tr("autori: "), Place{840, 2040, 735, 255},
                    text, right);
    // The CR-LF breaks the authors onto two lines, which the 495-high box leaves room for.
    controls::label(this, QStringLiteral("Label6"),
                    tr("gli sviluppatori") + QStringLiteral("\r\n") + tr("di Formivia"),
                    Place{1680, 2040, 1455, 495}, text);
    // The program has no mailbox of its own, and the contact line says so plainly.
    controls::label(this, QStringLiteral("Label3"), tr("e-mail: "), Place{600, 2640, 975, 255},
                    text, right);
    controls::label(this, QStringLiteral("Label7"), tr("nessun indirizzo"),
                    Place{1680, 2640, 2055, 255}, text);

    auto *ok = controls::button(this, QStringLiteral("cmdok"), tr("&OK"),
                                Place{5040, 2760, 855, 375}, controls::yellow, text);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // As the cancel button too, OK is the one Esc acts on.
    setCancelButton(ok);
}
