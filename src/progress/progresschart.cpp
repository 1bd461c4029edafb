/*
 * Draws the last days as a bar chart of checks with a line for each day's share right. setDays
 * stores the days, sets the accessible description and asks for a repaint. paintEvent calls
 * layout() on every paint to get the plot rectangle, the axis steps and the label rectangles for
 * the current size and font, then paints from that result. Nothing is cached, so a resize or a
 * font change (which also calls update) is enough to place everything again.
 */
#include "progresschart.h"

#include "ui/design.h"
#include "ui/designscale.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace progress {

namespace {

const QColor barYellow(255, 255, 0);
const QColor darkBlue(0, 0, 192);
const QColor gridGrey(200, 200, 200);

// The day labels show every `stride`-th day counted back from today: every day, every other
// day, and from there whole weeks.
const int strides[] = {1, 2, 3, 7, 14, 28};

// Only a is widened, by gap on its left and right, so two labels count as touching when they
// overlap vertically and are less than gap apart horizontally.
bool touches(const QRectF &a, const QRectF &b, qreal gap) {
    return a.adjusted(-gap, 0, gap, 0).intersects(b);
}

} // namespace

// Tries the steps 1, 2, 5, 10, 20, 50 and so on in increasing order and returns the first whose
// step count, rounded up, fits in maxSteps. top is that count times the step, so it is never below
// most. Example: most 37 and maxSteps 5 need 37, 19, 8 and then 4 steps, giving {10, 40}. Inputs
// below 1 are raised to 1, so most 0 gives {1, 1}.
AxisSteps roundSteps(int most, int maxSteps) {
    most = qMax(most, 1);
    maxSteps = qMax(maxSteps, 1);
    for (qint64 power = 1;; power *= 10) {
        for (const int m : {1, 2, 5}) {
            const qint64 step = m * power;
            const qint64 steps = (most + step - 1) / step;
            if (steps <= maxSteps) return {int(step), int(steps * step)};
        }
    }
}

ProgressChart::ProgressChart(QWidget *parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle with the background before anything else, so Qt need
    // not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Gives the widget the "no checks" accessible description before any days arrive.
    setDays({});
}

void ProgressChart::setDays(const QList<history::DayTotals> &days) {
    days_ = days;
    int checks = 0, right = 0;
    for (const history::DayTotals &d : days) {
        checks += d.checks;
        right += d.right;
    }
    const int n = int(days.size());
    // The percentage is only computed when there are checks, so it never divides by zero. Example:
    // two days with 8 and 2 checks and 6 right in all give 10 checks and 60 %.
    setAccessibleDescription(
        checks > 0 ? tr("Ultimi %1 giorni: %n controlli, %2 % esatti", nullptr, checks)
                         .arg(n)
                         .arg(qRound(100.0 * right / checks))
                   : tr("Ultimi %1 giorni: nessun controllo").arg(n));
    update();
}

// Every length follows from the font height h: gap is half an average character and tick a quarter
// of h, each at least 2.
ProgressChart::Layout ProgressChart::layout() const {
    Layout l;
    const QFontMetricsF fm(font());
    const QLocale locale;
    const qreal h = fm.height();
    const qreal gap = qMax<qreal>(2, fm.averageCharWidth() / 2);
    const qreal tick = qMax<qreal>(2, h / 4);
    const QRectF area = QRectF(rect()).adjusted(gap, 0, -gap, 0);

    // Round steps far enough apart that their labels never touch.
    // The day labels go under the axes' lowest numbers, which stand on the plot's bottom.
    const qreal below = qMax(tick, h / 2 + 1);
    // top leaves half a line so the top axis label, centred on the plot's top, fits. bottom leaves
    // room for the day labels' row.
    const qreal top = area.top() + h / 2 + 1, bottom = area.bottom() - below - h;
    // Each step needs 1.5 line heights, so labels centred on neighbouring steps have half a line
    // between them. Example: a 90-pixel plot with h 15 gives 4.
    const int maxSteps = qMax(1, int((bottom - top) / (1.5 * h)));
    int most = 0;
    for (const history::DayTotals &d : days_)
        most = qMax(most, d.checks);
    // A few checks' room even before the first, so an empty chart reads as "none yet".
    l.checks = roundSteps(qMax(most, 4), qMin(maxSteps, 5));
    // Falls from 25 to 50 to 100. With maxSteps 3, 25 needs 4 steps and fails, while 50 needs 2
    // and is taken.
    l.percentStep = 100;
    for (const int step : {25, 50})
        if (100 / step <= qMin(maxSteps, 4)) {
            l.percentStep = step;
            break;
        }

    // The axes' labels in full, whatever room is left to the plot.
    qreal leftWidth = 0, rightWidth = 0;
    // Values and texts are kept aside because their rectangles can only be placed once the plot's
    // width is known, and that depends on the widest text.
    QList<std::pair<int, QString>> left, right;
    for (int v = 0; v <= l.checks.top; v += l.checks.step) {
        left.append({v, locale.toString(v)});
        leftWidth = qMax(leftWidth, fm.horizontalAdvance(left.last().second));
    }
    for (int v = 0; v <= 100; v += l.percentStep) {
        right.append({v, QStringLiteral("%1%").arg(locale.toString(v))});
        rightWidth = qMax(rightWidth, fm.horizontalAdvance(right.last().second));
    }
    l.plot = QRectF(QPointF(area.left() + leftWidth + gap + tick, top),
                    QPointF(area.right() - rightWidth - gap - tick, bottom));
    auto yOf = [&](double share) { return l.plot.bottom() - share * l.plot.height(); };
    for (const auto &[v, text] : left)
        l.left.append(
            {QRectF(area.left(), yOf(double(v) / l.checks.top) - h / 2, leftWidth, h), text});
    for (const auto &[v, text] : right)
        l.right.append(
            {QRectF(l.plot.right() + tick + gap, yOf(v / 100.0) - h / 2, rightWidth, h), text});

    // A day label under its bar, today's always; fewer when they would touch.
    const int n = int(days_.size());
    // With no days or no width, slot would be zero or negative, so no day labels are placed.
    if (n == 0 || l.plot.width() <= 0) return l;
    const qreal slot = l.plot.width() / n;
    QStringList texts;
    qreal widest = 0;
    for (const history::DayTotals &d : days_) {
        texts.append(locale.toString(d.day, QStringLiteral("d/M")));
        widest = qMax(widest, fm.horizontalAdvance(texts.last()));
    }
    // If no stride fits, the loop below tries only the last day, because i then goes straight
    // below 0.
    int stride = n;
    for (const int s : strides)
        if (s * slot >= widest + 2 * gap) {
            stride = s;
            break;
        }
    // Counts back from the last day, today, so today's label is the first one tried.
    for (int i = n - 1; i >= 0; i -= stride) {
        const qreal w = fm.horizontalAdvance(texts[i]);
        // The label is centred on its slot, then clamped inside the widget so the outermost labels
        // are not cut off.
        const qreal x = qBound(0.0, l.plot.left() + (i + 0.5) * slot - w / 2, width() - w);
        const QRectF r(x, l.plot.bottom() + below, w, h);
        bool free = true;
        for (const Label &other : l.bottom + l.left + l.right)
            free = free && !touches(r, other.rect, gap);
        // A label that would touch one already placed is skipped, not moved.
        if (free) l.bottom.append({r, texts[i]});
    }
    return l;
}

QSize ProgressChart::sizeHint() const {
    return design::scaled(QRect(0, 0, 305, 145)).size();
}

void ProgressChart::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // layout depends on the font's metrics, so a font change needs a new paint.
    if (event->type() == QEvent::FontChange) update();
}

void ProgressChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Edges fall on the pixels of what is really painted on (a high-DPI window, a 2x
    // rendering), so bars and axes stay sharp at every scale.
    const qreal dpr = design::pixelRatio(p);
    // Rounds to whole device pixels. Example: dpr 2 turns 10.3 into round(20.6) / 2 = 10.5.
    auto snap = [dpr](qreal v) { return std::round(v * dpr) / dpr; };
    auto snapped = [&](const QRectF &r) {
        return QRectF(QPointF(snap(r.left()), snap(r.top())),
                      QPointF(snap(r.right()), snap(r.bottom())));
    };
    const qreal line = qMax(1, design::px(1));

    p.fillRect(rect(), design::background());
    const Layout l = layout();
    const QRectF plot = snapped(l.plot);
    // When the widget is too small for a plot, only the background is painted.
    if (plot.width() <= 0 || plot.height() <= 0) return;
    p.fillRect(plot, Qt::white);
    auto yOf = [&](double share) { return snap(plot.bottom() - share * plot.height()); };

    // Grid and ticks at the checks' steps, ticks at the share's.
    p.setFont(font());
    // The grid starts at the first step, not at 0, because the bottom axis covers 0.
    for (int v = l.checks.step; v <= l.checks.top; v += l.checks.step)
        p.fillRect(QRectF(plot.left(), yOf(double(v) / l.checks.top), plot.width(), line),
                   gridGrey);
    // Computed as in layout(), so the ticks line up with the labels placed there.
    const qreal tick = qMax<qreal>(2, QFontMetricsF(font()).height() / 4);
    for (int v = 0; v <= l.checks.top; v += l.checks.step)
        p.fillRect(QRectF(plot.left() - tick, yOf(double(v) / l.checks.top), tick, line),
                   Qt::black);
    for (int v = 0; v <= 100; v += l.percentStep)
        p.fillRect(QRectF(plot.right(), yOf(v / 100.0), tick, line), darkBlue);

    // A bar per day with checks.
    const int n = int(days_.size());
    // With no days the slot is 0, and the bar and point loops do not run.
    const qreal slot = n > 0 ? plot.width() / n : 0;
    for (int i = 0; i < n; ++i) {
        if (days_[i].checks <= 0) continue;
        const qreal x = plot.left() + i * slot;
        // The bar spans the middle 80% of its slot.
        const QRectF bar = snapped(
            QRectF(QPointF(x + slot * 0.1, plot.top()), QPointF(x + slot * 0.9, plot.bottom())));
        QRectF r(QPointF(bar.left(), yOf(double(days_[i].checks) / l.checks.top)),
                 QPointF(bar.right(), plot.bottom()));
        if (r.width() < 1 / dpr) r.setWidth(1 / dpr); // a bar never vanishes
        p.fillRect(r, Qt::black);
        // Inset by one line on the left, top and right so the bar keeps a black outline. Bars too
        // thin or short for an inside stay all black.
        const QRectF inside = r.adjusted(line, line, -line, 0);
        if (inside.width() > 0 && inside.height() > 0) p.fillRect(inside, barYellow);
    }

    // The axes over the bars' feet.
    p.fillRect(QRectF(plot.left(), plot.top(), line, plot.height()), Qt::black);
    // Drawn inside the plot's right edge, in the blue of the share's labels and line.
    p.fillRect(QRectF(plot.right() - line, plot.top(), line, plot.height()), darkBlue);
    p.fillRect(QRectF(plot.left(), plot.bottom() - line, plot.width(), line), Qt::black);

    // The share right, a point on each day with checks.
    QPolygonF points;
    // Points sit at slot centres. The line joins only days with checks, passing over the days
    // between them.
    for (int i = 0; i < n; ++i)
        if (days_[i].checks > 0)
            points.append(QPointF(plot.left() + (i + 0.5) * slot,
                                  plot.bottom() - days_[i].share() * plot.height()));
    // Antialiasing is on only for the curve and its dots, and is turned off before the text.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(darkBlue, design::px(2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(points);
    p.setBrush(darkBlue);
    p.setPen(Qt::NoPen);
    const qreal dot = qMax<qreal>(2, design::px(2.5));
    for (const QPointF &point : std::as_const(points))
        p.drawEllipse(point, dot, dot);
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(Qt::black);
    // Left labels are right-aligned toward their axis, and the right labels, in blue, are
    // left-aligned.
    for (const Label &label : l.left)
        p.drawText(label.rect, Qt::AlignRight | Qt::AlignVCenter, label.text);
    for (const Label &label : l.bottom)
        p.drawText(label.rect, Qt::AlignCenter, label.text);
    p.setPen(darkBlue);
    for (const Label &label : l.right)
        p.drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter, label.text);

    // No points means no day had checks, including when there are no days at all.
    if (points.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(plot.adjusted(line * 4, line * 4, -line * 4, -line * 4),
                   Qt::AlignCenter | Qt::TextWordWrap, tr("Nessun controllo in questi giorni"));
    }
}

} // namespace progress
