#include "frminizio.h"

#include "frmchisei.h"
#include "history/store.h"
#include "startdrawing.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/designscale.h"
#include "ui/screens.h"
#include "ui/surface.h"

#include <QLabel>
#include <QPushButton>

FrmInizio::FrmInizio() : Screen(screens::name::start) {
    using controls::Place;
    controls::label(this, QStringLiteral("lbltitolo"), QStringLiteral("Formivia!"),
                    Place{240, 240, 8175, 735}, design::comic(24), Qt::AlignCenter,
                    QColor(0, 0, 192), QColor(255, 128, 0), true);

    pct_ = new Surface(this, QStringLiteral("pct"), QColor(255, 224, 192), true);
    design::setGeometry(pct_, design::twipsRect(240, 1080, 8175, 3975));
    pct_->setAccessibleName(tr("Poligoni regolari colorati a cascata, dal triangolo al "
                               "dodecagono, tra dischi colorati"));

    auto *vai =
        controls::pictureButton(this, QStringLiteral("cmdvai"), QStringLiteral("vai"),
                                tr("Inizia!"), Place{6480, 5280, 855, 855}, controls::yellow);
    auto *esci = controls::pictureButton(this, QStringLiteral("cmdesci"), QStringLiteral("esci"),
                                         tr("Esci"), Place{7560, 5280, 855, 855}, controls::yellow);
    setDefaultButton(vai);
    setCancelButton(esci);
    connect(vai, &QPushButton::clicked, this, [this] {
        // Several pupils on this PC, or a class on a server: each says who they are first.
        // One pupil of this PC goes straight on.
        history::Store *store = history::active();
        if (store && store->asksWhoPlays()) {
            FrmChiSei::setReturnTo(screens::name::start);
            screens::goTo(this, screens::name::whoAreYou);
        } else {
            screens::goTo(this, screens::name::menu);
        }
    });
    connect(esci, &QPushButton::clicked, this, [] { screens::endProgram(); });

    // The authors line along the bottom edge, small and quiet.
    controls::label(this, QStringLiteral("Image1"), tr("autori: gli sviluppatori di Formivia"),
                    Place{120, 6120, 3300, 165}, design::comic(7.5),
                    Qt::AlignLeft | Qt::AlignVCenter, QColor(128, 64, 0));
    addDiscs();
    vai->setFocus();
}

void FrmInizio::addDiscs() {
    struct Disc {
        const char *name;
        int left, top, diameter;
        QColor fill;
    };
    // Two clusters in the corners that the cascade leaves empty: bottom left, top right.
    const Disc discs[] = {
        {"Shape1", 120, 3240, 495, QColor(128, 255, 255)},
        {"Shape2", 360, 2520, 495, QColor(128, 255, 128)},
        {"Shape3", 960, 3000, 255, QColor(0, 0, 255)},
        {"Shape4", 1440, 2760, 255, QColor(255, 192, 255)},
        {"Shape7(2)", 1320, 3360, 255, QColor(255, 0, 0)},
        {"Shape8(2)", 1920, 3120, 495, QColor(255, 255, 0)},
        {"Shape7(1)", 5760, 120, 255, QColor(255, 0, 0)},
        {"Shape8(0)", 6120, 480, 495, QColor(255, 192, 192)},
        {"Shape6", 6840, 480, 255, QColor(0, 255, 255)},
        {"Shape7(0)", 7080, 960, 255, QColor(255, 128, 0)},
        {"Shape5", 7320, 240, 495, QColor(128, 128, 255)},
        {"Shape8(1)", 7440, 1320, 495, QColor(0, 255, 0)},
    };
    for (const Disc &d : discs) {
        SurfaceShape *shape = pct_->addShape(QString::fromLatin1(d.name));
        shape->setGeometry(d.left, d.top, d.diameter, d.diameter);
        shape->setFill(d.fill);
        shape->show();
    }
}

void FrmInizio::disegno() {
    for (const startdrawing::Polygon &polygon : startdrawing::polygons(pct_->outerHeightTwips())) {
        const QColor colour(polygon.colour.red, polygon.colour.green, polygon.colour.blue);
        // From point 1 round to point n, then back to point 1.
        const QList<QPointF> &points = polygon.points;
        for (qsizetype i = 1; i < points.size(); ++i)
            pct_->drawLine(points[i - 1], points[i], colour);
        pct_->drawLine(points.last(), points.first(), colour);
    }
}

void FrmInizio::activate() {
    // Each activation draws the cascade again; it lands on the same lines, so nothing changes.
    disegno();
}
