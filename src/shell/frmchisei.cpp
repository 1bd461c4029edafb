/*
 * Shows one big button per pupil of the active history store in a vertically scrolling grid of
 * three columns, plus "Aggiungi" to add a pupil and a back button. fill rebuilds the buttons from
 * the store, sets the tab order and remembers which button should take focus; activate then gives
 * it focus and scrolls to it. Choosing a pupil makes them the store's current pupil and opens the
 * menu, while back returns to the screen stored by setReturnTo, shared by all instances.
 */
#include "frmchisei.h"

#include "history/store.h"
#include "pupilbutton.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/designscale.h"
#include "ui/namedialog.h"
#include "ui/screens.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using controls::Place;

// Three big buttons a row; more than five rows scroll.
const int columns = 3, cellWidth = 2520, cellHeight = 735, gap = 120;
// The scroll area's design rectangle; fill also uses its width to size the grid.
const Place areaPlace{240, 1080, 8175, 4080};

// A function-local static, so the target starts as the start screen and each setReturnTo changes
// it for every FrmChiSei.
QString &returnTo() {
    static QString screen = screens::name::start;
    return screen;
}

} // namespace

void FrmChiSei::setReturnTo(const QString &screen) {
    returnTo() = screen;
}

FrmChiSei::FrmChiSei() : Screen(screens::name::whoAreYou) {
    controls::label(this, QStringLiteral("Label1"), tr("Chi sei?"), Place{240, 240, 8175, 615},
                    design::comic(18), Qt::AlignCenter, QColor(), controls::yellow, true);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("alunni"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(tr("Alunni"));
    controls::place(scroll, areaPlace);
    QPalette pal = scroll->palette();
    pal.setColor(QPalette::Window, design::background());
    scroll->setPalette(pal);
    // area_ keeps the scroll area as a plain QWidget, which is why fill and activate cast it back.
    area_ = scroll;
    grid_ = new QWidget;
    grid_->setObjectName(QStringLiteral("griglia"));
    grid_->setAutoFillBackground(true);
    grid_->setPalette(pal);
    scroll->setWidget(grid_);

    aggiungi_ =
        controls::button(this, QStringLiteral("cmdaggiungi"), tr("&Aggiungi"),
                         Place{240, 5640, 1815, 495}, controls::yellow, design::sans(9.75, true));
    aggiungi_->setToolTip(tr("Aggiungi un alunno"));
    connect(aggiungi_, &QPushButton::clicked, this, &FrmChiSei::add);
    back_ = controls::pictureButton(this, QStringLiteral("cmdesci"), QStringLiteral("indietro"),
                                    tr("Torna indietro"), Place{7560, 5280, 855, 855},
                                    controls::yellow);
    connect(back_, &QPushButton::clicked, this, [this] { screens::goTo(this, returnTo()); });
    setCancelButton(back_);
    // Fills once at construction; add calls fill again after a pupil is added.
    fill();
}

void FrmChiSei::fill() {
    // The list is placed at the top of the area below; the scroll bar starts there with it,
    // or the two would disagree and the next button scrolled to would stay out of sight.
    static_cast<QScrollArea *>(area_)->verticalScrollBar()->setValue(0);
    // Only direct-child buttons of the grid are the pupil buttons, so they are deleted and rebuilt
    // from scratch on each fill.
    for (QPushButton *b : grid_->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        delete b;
    history::Store *store = history::active();
    // With no active store the list is empty and current is 0, so no buttons appear.
    const QList<history::Pupil> pupils = store ? store->pupils() : QList<history::Pupil>();
    const qint64 current = store ? store->currentPupil() : 0;
    QWidget *previous = nullptr, *focus = nullptr;
    for (qsizetype i = 0; i < pupils.size(); ++i) {
        const history::Pupil &p = pupils[i];
        // Pupil 5 (index 4) goes to row 1, column 1, at design position 2640 by 855.
        const int row = int(i) / columns, column = int(i) % columns;
        QPushButton *b = pupilbutton::make(
            grid_, QStringLiteral("cmdalunno(%1)").arg(i + 1), p,
            Place{column * (cellWidth + gap), row * (cellHeight + gap), cellWidth, cellHeight}, 12);
        b->setAccessibleDescription(tr("Gioca come %1").arg(p.name));
        const qint64 id = p.id;
        connect(b, &QPushButton::clicked, this, [this, id] { choose(id); });
        b->show();
        if (previous) setTabOrder(previous, b);
        previous = b;
        // The first button is the fallback; the current pupil's button replaces it wherever it
        // appears in the list.
        if (p.id == current || !focus) focus = b;
        b->setProperty("pupil", p.id);
    }
    // Rounds up: 4 pupils need 2 rows.
    const int rows = (int(pupils.size()) + columns - 1) / columns;
    // Height is rows times row pitch minus the trailing gap, divided by 15: 2 rows give 1590, so
    // 106; zero pupils give 0. Width is 8175 / 15 - 20 = 525.
    design::setGeometry(grid_, QRect(0, 0, areaPlace.width / 15 - 20,
                                     std::max(rows * (cellHeight + gap) - gap, 0) / 15));
    // Adding stops at Store::maxPupils and is impossible with no store.
    aggiungi_->setEnabled(store && pupils.size() < history::Store::maxPupils);
    // With no pupil buttons the default tab order of the screen is left as it is.
    if (previous) {
        setTabOrder(previous, aggiungi_);
        setTabOrder(aggiungi_, back_);
    }
    focus_ = focus;
}

void FrmChiSei::activate() {
    // The pupil who played last is the likeliest to play again on this PC.
    if (focus_) {
        focus_->setFocus();
        static_cast<QScrollArea *>(area_)->ensureWidgetVisible(focus_);
    }
}

void FrmChiSei::choose(qint64 pupil) {
    // Without a store the choice is not recorded but the menu still opens.
    if (history::Store *store = history::active()) store->setCurrentPupil(pupil);
    screens::goTo(this, screens::name::menu);
}

void FrmChiSei::add() {
    history::Store *store = history::active();
    if (!store) return;
    QString error;
    const QString name = namedialog::ask(
        window(), tr("Aggiungi un alunno"), tr("Come ti chiami?"), QString(),
        [store](const QString &n) {
            if (store->pupils().size() >= history::Store::maxPupils)
                return tr("Ci sono già %1 alunni: è il massimo.").arg(history::Store::maxPupils);
            return store->nameProblem(n);
        });
    // A null name means the dialog was dismissed; nothing changes.
    if (name.isNull()) return;
    // A result of 0 from addPupil means no pupil was added, and the grid stays as it was.
    if (store->addPupil(name, &error) == 0) return;
    fill();
    // The new pupil's button is found by matching its accessible name to the entered name, so
    // focus lands on it.
    for (QPushButton *b : grid_->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        if (b->accessibleName() == name) focus_ = b;
    activate();
}
