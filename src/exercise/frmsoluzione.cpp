#include "frmsoluzione.h"

#include "rules/rulepages.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/screens.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int clientWidth = 7440;
constexpr int margin = 240;
constexpr int titleTop = 120, titleHeight = 375;
constexpr int firstRow = 615, rowPitch = 600;
constexpr int buttonHeight = 375;

int heightFor(qsizetype rows) {
    return firstRow + int(rows) * rowPitch + 120 + buttonHeight + margin;
}

// The title of a rules page, for the link's caption.
QString pageTitle(const QString &page) {
    for (const rules::Page &p : rules::pages())
        if (QLatin1String(p.name) == page) return rules::text(p.title);
    return {};
}

} // namespace

FrmSoluzione::FrmSoluzione(const QString &figure, const QList<Row> &rows, const QString &rulesPage,
                           QWidget *exercise)
    : Screen(QStringLiteral("frmsoluzione"), QSize(clientWidth, heightFor(rows.size())), true),
      rulesPage_(rulesPage), exercise_(exercise) {
    using controls::Place;
    setWindowTitle(tr("Come si fa?"));
    controls::label(this, QStringLiteral("lbltipo"), figure,
                    Place{margin, titleTop, clientWidth - 2 * margin, titleHeight},
                    design::sans(12, true), Qt::AlignHCenter | Qt::AlignTop, controls::darkBlue);
    for (int i = 0; i < rows.size(); ++i) {
        const int top = firstRow + i * rowPitch;
        controls::label(this, QStringLiteral("lblcosa(%1)").arg(i + 1), rows.at(i).what + u':',
                        Place{margin, top, clientWidth - 2 * margin, 255},
                        design::sans(9.75, false, true));
        QLabel *step =
            controls::label(this, QStringLiteral("lblpasso(%1)").arg(i + 1), rows.at(i).step,
                            Place{margin + 240, top + 255, clientWidth - 2 * margin - 240, 300},
                            design::sans(9.75, true), Qt::AlignLeft | Qt::AlignTop);
        step->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    const int buttons = heightFor(rows.size()) - margin - buttonHeight;
    const QString title = pageTitle(rulesPage);
    auto *link = controls::button(this, QStringLiteral("cmdregole"), tr("&Regole: %1").arg(title),
                                  Place{margin, buttons, 3495, buttonHeight}, QColor(255, 255, 192),
                                  design::sans(9.75));
    link->setToolTip(tr("Apre la pagina delle regole: %1").arg(title));
    connect(link, &QPushButton::clicked, this, [this] {
        // The rules page takes the exercise's place; this window goes with the exercise.
        const QString page = rulesPage_;
        QWidget *from = exercise_.data();
        close();
        screens::goTo(from, page);
    });
    auto *ok = controls::button(this, QStringLiteral("cmdok"), tr("&OK"),
                                Place{clientWidth - margin - 855, buttons, 855, buttonHeight},
                                controls::yellow, design::sans(9.75));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    setDefaultButton(ok);
    setCancelButton(ok);
    // Enter closes the list, as in the info box; the link waits for a deliberate press.
    setTabOrder(ok, link);
    ok->setFocus();
}

void FrmSoluzione::load() {
    Screen::load();
    if (!exercise_) return;
    // Beside the window of the exercise: right of it if the display has room, else left of
    // it, else against the display's right edge; level with its top.
    const QWidget *window = exercise_->window();
    const QScreen *display = window->screen();
    if (!display) return;
    const QRect room = display->availableGeometry();
    const QRect beside = window->frameGeometry();
    const QSize outer = frameGeometry().size();
    int x = beside.right() + 1;
    if (x + outer.width() > room.right() + 1) x = beside.left() - outer.width();
    if (x < room.left()) x = room.right() + 1 - outer.width();
    const int y = std::clamp(beside.top(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - outer.height()));
    move(x, y);
}
