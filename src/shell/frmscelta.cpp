#include "frmscelta.h"

#include "core/strutture.h"
#include "figures/table/figure_table.h"
#include "frmchisei.h"
#include "history/store.h"
#include "pupilbutton.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/screens.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

FrmScelta::FrmScelta() : Screen(screens::name::menu) {
    using controls::Place;
    controls::label(this, QStringLiteral("Label1"), tr("Scegli!"), Place{240, 240, 8175, 615},
                    design::comic(18), Qt::AlignCenter, QColor(), controls::yellow, true);
    controls::label(this, QStringLiteral("Label2"), tr("Risposte esatte"),
                    Place{2640, 960, 975, 495}, design::sans(9.75, true), Qt::AlignCenter);
    lbles_ = controls::label(this, QStringLiteral("lbles"), QStringLiteral("0"),
                             Place{2760, 1440, 735, 375}, design::sans(12, true), Qt::AlignCenter,
                             QColor(0, 0, 255), Qt::white, true);
    // A screen reader reads the number as the label's name and its caption as description.
    lbles_->setAccessibleDescription(tr("Risposte esatte"));
    controls::label(this, QStringLiteral("Label3"), tr("Risposte errate"),
                    Place{5040, 960, 975, 495}, design::sans(9.75, true), Qt::AlignCenter);
    lbler_ = controls::label(this, QStringLiteral("lbler"), QStringLiteral("0"),
                             Place{5160, 1440, 735, 375}, design::sans(12, true), Qt::AlignCenter,
                             QColor(255, 0, 0), Qt::white, true);
    lbler_->setAccessibleDescription(tr("Risposte errate"));
    // The score board leads to the pupil's progress: a click anywhere on it, or the
    // button between the two counters, which the keyboard and screen readers reach.
    for (const char *name : {"Label2", "lbles", "Label3", "lbler"}) {
        auto *part = findChild<QLabel *>(QString::fromLatin1(name));
        part->installEventFilter(this);
        part->setCursor(Qt::PointingHandCursor);
        part->setToolTip(tr("I miei progressi"));
    }

    // The figures' exercises down the left side, in the table's order, which is the tab order.
    int top = 1320;
    for (const figures::Row &f : figures::rows()) {
        const QString picture = QString::fromLatin1(f.picture);
        auto *b =
            controls::pictureButton(this, QStringLiteral("cmd") + picture, picture, tr(f.menuTitle),
                                    Place{240, top, 855, 855}, QColor(QRgb(f.face)));
        top += 1320;
        const QString target = QString::fromLatin1(f.screen);
        connect(b, &QPushButton::clicked, this, [this, target] { screens::goTo(this, target); });
    }

    // Worksheets to print, in the free corner left of the score board: before the score
    // board's button in the tab order, as it stands left of it.
    auto *stampa = controls::pictureButton(
        this, QStringLiteral("cmdstampa"), QStringLiteral("stampa"),
        tr("Stampa una scheda di esercizi"), Place{1440, 960, 855, 855}, controls::yellow);
    connect(stampa, &QPushButton::clicked, this,
            [this] { screens::goTo(this, screens::name::worksheet); });

    auto *progressi = controls::pictureButton(this, QStringLiteral("cmdprogressi"),
                                              QStringLiteral("progressi"), tr("I miei progressi"),
                                              Place{3870, 960, 855, 855}, controls::yellow);
    connect(progressi, &QPushButton::clicked, this, &FrmScelta::openProgress);
    auto *zero = controls::pictureButton(this, QStringLiteral("cmdzero"), QStringLiteral("zero"),
                                         tr("Azzera le risposte"), Place{7560, 1320, 855, 855},
                                         controls::yellow);
    connect(zero, &QPushButton::clicked, this, [this] {
        strutture::reset();
        activate();
    });
    auto *regole =
        controls::pictureButton(this, QStringLiteral("cmdregole"), QStringLiteral("regole"),
                                tr("Regole"), Place{7560, 2640, 855, 855}, controls::yellow);
    connect(regole, &QPushButton::clicked, this,
            [this] { screens::goTo(this, screens::name::rules); });
    auto *info = controls::pictureButton(this, QStringLiteral("cmdinfo"), QStringLiteral("info"),
                                         tr("Info"), Place{7560, 3960, 855, 855}, controls::yellow);
    connect(info, &QPushButton::clicked, this, [] { screens::open(screens::name::info); });
    auto *esci = controls::pictureButton(this, QStringLiteral("cmdesci"), QStringLiteral("esci"),
                                         tr("Esci"), Place{7560, 5280, 855, 855}, controls::yellow);
    connect(esci, &QPushButton::clicked, this, [] { screens::endProgram(); });
    setCancelButton(esci);

    // The bevelled double frame: the outer rectangle raised, the inner one sunken.
    const QColor white(255, 255, 255), grey(128, 128, 128);
    struct Side {
        int x1, y1, x2, y2;
        QColor color;
    };
    const Side sides[] = {
        {1440, 2040, 7200, 2040, white}, {1440, 2040, 1440, 6120, white},
        {1440, 6120, 7200, 6120, grey},  {7200, 2040, 7200, 6120, grey},
        {1680, 2280, 6960, 2280, grey},  {1680, 2280, 1680, 5880, grey},
        {1680, 5880, 6960, 5880, white}, {6960, 2280, 6960, 5880, white},
    };
    int i = 1;
    for (const Side &s : sides)
        controls::line(this, QStringLiteral("Line%1").arg(i++), s.x1, s.y1, s.x2, s.y2, s.color, 2);

    controls::picture(this, QStringLiteral("Picture1"), QStringLiteral("gatti"),
                      Place{1920, 2520, 4815, 3135})
        ->setAccessibleName(tr("Tre gatti che cantano a braccetto"));

    // With several pupils, who is playing sits at the right end of the title band, which is
    // empty there: nothing of the menu moves. A click changes pupil. One pupil: nothing.
    history::Store *store = history::active();
    // On a class server, a quiet line under the frame while checks wait on this PC for it;
    // they go by themselves when it answers, so there is nothing to do but know.
    if (store && store->onServer()) {
        lblattesa_ = controls::label(this, QStringLiteral("lblattesa"), QString(),
                                     Place{1440, 6150, 5760, 195}, design::sans(8.25),
                                     Qt::AlignCenter, controls::darkBlue);
        lblattesa_->hide();
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &FrmScelta::showWaiting);
        timer->start(2000);
        showWaiting();
    }
    if (store && store->asksWhoPlays()) {
        const history::Pupil who = store->pupil(store->currentPupil());
        auto *b = pupilbutton::make(this, QStringLiteral("cmdalunno"), who,
                                    Place{6360, 300, 1995, 495}, 9.75);
        b->setAccessibleName(tr("Cambia alunno"));
        b->setAccessibleDescription(tr("Ora gioca %1").arg(who.name));
        b->setToolTip(tr("Gioca %1: clicca per cambiare alunno").arg(who.name));
        connect(b, &QPushButton::clicked, this, [this] {
            FrmChiSei::setReturnTo(screens::name::menu);
            screens::goTo(this, screens::name::whoAreYou);
        });
    }
}

void FrmScelta::showWaiting() {
    history::Store *store = history::active();
    const int waiting = store ? store->waiting() : 0;
    if (waiting > 0)
        lblattesa_->setText(
            tr("Controlli che aspettano il server della classe: %1. Partono da soli.")
                .arg(waiting));
    lblattesa_->setVisible(waiting > 0);
}

void FrmScelta::openProgress() {
    screens::goTo(this, screens::name::progress);
}

bool FrmScelta::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openProgress();
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void FrmScelta::activate() {
    lbles_->setText(QString::number(strutture::esatte));
    lbler_->setText(QString::number(strutture::errate));
}
