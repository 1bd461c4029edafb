#include "frminizio.h"

#include "controls.h"
#include "exercise/surface.h"
#include "exercise/twips.h"
#include "screens.h"

#include <QLabel>
#include <QPushButton>

FrmInizio::FrmInizio() : Screen(QStringLiteral("frminizio")) {
    using controls::Place;
    controls::label(this, QStringLiteral("lbltitolo"), QStringLiteral("Formivia!"),
                    Place{240, 240, 8175, 735}, twips::comic(24), Qt::AlignCenter,
                    QColor(0, 0, 192), QColor(255, 128, 0), true);

    pct_ = new Surface(this, QStringLiteral("pct"), QColor(255, 224, 192), true);
    pct_->setGeometry(twips::rect(240, 1080, 8175, 3975));

    auto *vai = controls::pictureButton(this, QStringLiteral("cmdvai"), QStringLiteral("vai"),
                                        QStringLiteral("Inizia!"), Place{6480, 5280, 855, 855},
                                        controls::yellow);
    auto *esci = controls::pictureButton(this, QStringLiteral("cmdesci"), QStringLiteral("esci"),
                                         QStringLiteral("Esci"), Place{7560, 5280, 855, 855},
                                         controls::yellow);
    setDefaultButton(vai);
    setCancelButton(esci);
    connect(vai, &QPushButton::clicked, this,
            [this] { screens::goTo(this, QStringLiteral("frmscelta")); });
    connect(esci, &QPushButton::clicked, this, [] { screens::endProgram(); });

    controls::label(this, QStringLiteral("Image1"), QString(), Place{120, 6120, 3300, 165},
                    twips::sans(6));
    vai->setFocus();
}

void FrmInizio::activate() {
    // The cascade of polygons is drawn here; its drawing comes with the start-screen artwork.
}
