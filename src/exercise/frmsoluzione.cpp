/*
 * A non-modal window that shows the figure's name, then for each blank value what is found and the
 * step that finds it, then a link to the rules page and an OK button. Its height grows with the
 * number of rows. Both when loaded and when resized, it places itself beside the exercise window
 * or over it, clear of the answer boxes. The static place() does that search, and the calculator
 * and the formulas window also call it with their own sizes and box lists.
 */
#include "frmsoluzione.h"

#include "rules/rulepages.h"
#include "ui/controls.h"
#include "ui/design.h"
#include "ui/screens.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace {

constexpr int clientWidth = 7440;
constexpr int margin = 240;
constexpr int titleTop = 120, titleHeight = 375;
constexpr int firstRow = 615, rowPitch = 600;
constexpr int buttonHeight = 375;

int heightFor(qsizetype rows) {
    // Rows stack from firstRow, followed by 120 of space, the button row and the bottom margin:
    // three rows give 615 + 1800 + 120 + 375 + 240 = 3150.
    return firstRow + int(rows) * rowPitch + 120 + buttonHeight + margin;
}

// The title of a rules page, for the link's caption.
QString pageTitle(const QString &page) {
    // A linear search by page name; an unknown name gives an empty title, and the link's caption
    // then holds only its prefix.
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
        // Each row is a caption 255 high with the step below it, indented by 240. Together they
        // take 555 of the 600 pitch, leaving a gap before the next row.
        controls::label(this, QStringLiteral("lblcosa(%1)").arg(i + 1), rows.at(i).what + u':',
                        Place{margin, top, clientWidth - 2 * margin, 255},
                        design::sans(9.75, false, true));
        QLabel *step =
            controls::label(this, QStringLiteral("lblpasso(%1)").arg(i + 1), rows.at(i).step,
                            Place{margin + 240, top + 255, clientWidth - 2 * margin - 240, 300},
                            design::sans(9.75, true), Qt::AlignLeft | Qt::AlignTop);
        // The step text can be selected with the mouse but not edited.
        step->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    // The buttons sit 120 below the last row: with three rows the rows end at 2415 and the buttons
    // start at 2535.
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
    placeBesideExercise();
}

void FrmSoluzione::resizeEvent(QResizeEvent *event) {
    Screen::resizeEvent(event);
    if (isVisible()) placeBesideExercise();
}

void FrmSoluzione::placeBesideExercise() {
    // Nothing is moved once the exercise is gone or its window is on no screen.
    if (!exercise_) return;
    const QWidget *window = exercise_->window();
    const QScreen *display = window->screen();
    if (!display) return;
    QList<QRect> boxes;
    // Every visible line edit under the exercise counts as a box. It is taken in global
    // coordinates to match the windows' frame geometry.
    for (const QLineEdit *box : exercise_->findChildren<QLineEdit *>())
        if (box->isVisible()) boxes.append(QRect(box->mapToGlobal(QPoint()), box->size()));
    move(place(display->availableGeometry(), window->frameGeometry(), frameGeometry().size(),
               boxes));
}

QPoint FrmSoluzione::place(const QRect &room, const QRect &window, const QSize &outer,
                           const QList<QRect> &boxes) {
    QRect answers; // where the boxes are, with their captions between them
    for (const QRect &b : boxes)
        answers |= b;
    const auto clear = [&](const QRect &r, bool ofArea) {
        // A spot counts only if it lies wholly on the display. With ofArea it must avoid the
        // bounding rectangle of all the boxes; without it, only each box itself.
        if (!room.contains(r)) return false;
        if (ofArea) return !r.intersects(answers);
        return std::none_of(boxes.begin(), boxes.end(),
                            [&](const QRect &b) { return r.intersects(b); });
    };
    // Level with the exercise's top, on the display.
    const int top = std::clamp(window.top(), room.top(),
                               std::max(room.top(), room.bottom() + 1 - outer.height()));
    // Beside the exercise's window, right then left, when the display has room.
    for (const int x : {window.right() + 1, window.left() - outer.width()})
        if (clear(QRect(QPoint(x, top), outer), false)) return {x, top};
    // Over it, as near the boxes as it can stand: clear of the whole area of the answers
    // (the drawing, usually), else clear of every box.
    QList<int> xs{room.left(),
                  window.left(),
                  window.right() + 1 - outer.width(),
                  room.right() + 1 - outer.width(),
                  answers.left() - outer.width(),
                  answers.right() + 1};
    // The candidate edges are those of the display, the exercise window, the answers' area and
    // each box, on both sides, so the window can sit flush against any of them.
    QList<int> ys{top,
                  room.top(),
                  window.bottom() + 1 - outer.height(),
                  room.bottom() + 1 - outer.height(),
                  answers.top() - outer.height(),
                  answers.bottom() + 1};
    for (const QRect &b : boxes) {
        xs << b.left() - outer.width() << b.right() + 1;
        ys << b.top() - outer.height() << b.bottom() + 1;
    }
    // The stricter test runs first: a spot clear of the whole answer area, then one that only
    // avoids each box. Within a pass, the candidate whose centre is nearest the answers' centre
    // wins, and on ties the earlier one stays.
    for (const bool ofArea : {true, false}) {
        std::optional<QPoint> best;
        qint64 nearest = 0;
        for (const int x : std::as_const(xs))
            for (const int y : std::as_const(ys)) {
                const QRect r(QPoint(x, y), outer);
                if (!clear(r, ofArea)) continue;
                const QPoint d = r.center() - answers.center();
                // The squared distance is kept in 64 bits, so squaring large pixel offsets cannot
                // overflow an int.
                const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
                if (!best || distance < nearest) {
                    best = r.topLeft();
                    nearest = distance;
                }
            }
        if (best) return *best;
    }
    // Nowhere clear (a small display, a long list): on the display, over as little of the
    // boxes as it can.
    std::optional<QPoint> best;
    qint64 least = 0;
    for (const int x : std::as_const(xs))
        for (const int y : std::as_const(ys)) {
            const QRect r(QPoint(x, y), outer);
            // Only spots wholly on the display count. The covered area adds up the overlap with
            // each box, so a spot over two boxes counts both.
            if (!room.contains(r)) continue;
            qint64 covered = 0;
            for (const QRect &b : boxes) {
                const QRect c = r.intersected(b);
                covered += qint64(c.width()) * c.height();
            }
            if (!best || covered < least) {
                best = r.topLeft();
                least = covered;
            }
        }
    // If no candidate fits on the display at all, the window goes to the display's right edge at
    // the chosen top.
    return best.value_or(QPoint(room.right() + 1 - outer.width(), top));
}
