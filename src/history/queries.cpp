// The totals the progress page shows, read from the running totals that every check
// updates, so they cost the same with ten checks or a hundred thousand.
#include "connection.h"
#include "store.h"

#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>

namespace history {

namespace {

QString isoDay(QDate d) {
    return d.toString(Qt::ISODate);
}

} // namespace

QList<KindTotals> Store::kinds(qint64 pupil) {
    std::optional<QSqlQuery> q = select(
        QStringLiteral("SELECT screen, kind, sum(exercises), sum(right_first), sum(right_later), "
                       "sum(checks), sum(checks_right), sum(reveals), max(last_ms) FROM "
                       "kind_totals WHERE ? = 0 OR pupil = ? GROUP BY screen, kind "
                       "ORDER BY screen, kind"),
        {pupil, pupil});
    if (!q) return {};
    QList<KindTotals> result;
    while (q->next()) {
        KindTotals k;
        k.screen = q->value(0).toString();
        k.kind = q->value(1).toString();
        k.exercises = q->value(2).toInt();
        k.rightFirst = q->value(3).toInt();
        k.rightLater = q->value(4).toInt();
        k.checks = q->value(5).toInt();
        k.right = q->value(6).toInt();
        k.reveals = q->value(7).toInt();
        k.last = QDateTime::fromMSecsSinceEpoch(q->value(8).toLongLong());
        result.append(k);
    }
    // Checks made with the calculator: the few the partial index of version 11 holds.
    std::optional<QSqlQuery> c =
        select(QStringLiteral("SELECT screen, kind, count(*) FROM checks WHERE calculator = 1 "
                              "AND verdict IN ('right', 'wrong') AND (? = 0 OR pupil = ?) "
                              "GROUP BY screen, kind"),
               {pupil, pupil});
    if (!c) return {};
    while (c->next())
        for (KindTotals &k : result)
            if (k.screen == c->value(0).toString() && k.kind == c->value(1).toString())
                k.withCalculator = c->value(2).toInt();
    return result;
}

Store::Recent Store::recent(int days, QDate today, qint64 pupil, int count) {
    Recent result{emptyDays(days, today), {}};
    if (result.days.isEmpty()) return result;
    const QDate first = result.days.first().day;
    // A pupil has one row per day and kind, the class one per pupil too. The sums by day and
    // by kind come summed from SQLite: a few dozen rows rather than every day's kinds.
    const QString rows =
        QStringLiteral(" FROM day_totals WHERE day BETWEEN ? AND ? ") +
        (pupil ? QStringLiteral("AND pupil = ? GROUP BY ") : QStringLiteral("GROUP BY "));
    QVariantList values{isoDay(first), isoDay(today)};
    if (pupil) values.append(pupil);
    std::optional<QSqlQuery> byDay = select(
        QStringLiteral("SELECT day, sum(checks), sum(checks_right)") + rows + QStringLiteral("day"),
        values);
    if (!byDay) return result;
    while (byDay->next()) {
        const qint64 i = first.daysTo(QDate::fromString(byDay->value(0).toString(), Qt::ISODate));
        if (i < 0 || i >= result.days.size()) continue;
        result.days[i].checks = byDay->value(1).toInt();
        result.days[i].right = byDay->value(2).toInt();
    }
    if (count <= 0) return result;
    std::optional<QSqlQuery> byKind =
        select(QStringLiteral("SELECT screen, kind, sum(checks), sum(checks_right), sum(reveals)") +
                   rows + QStringLiteral("screen, kind"),
               values);
    if (!byKind) return result;
    while (byKind->next()) {
        ReviewItem item;
        item.screen = byKind->value(0).toString();
        item.kind = byKind->value(1).toString();
        item.checks = byKind->value(2).toInt();
        item.right = byKind->value(3).toInt();
        item.reveals = byKind->value(4).toInt();
        // A kind always solved needs no review.
        if (item.share() < 1) result.review.append(item);
    }
    // Lowest share first; of two equal shares the one tried more often is the surer need.
    std::sort(result.review.begin(), result.review.end(),
              [](const ReviewItem &a, const ReviewItem &b) {
                  if (a.share() != b.share()) return a.share() < b.share();
                  if (a.checks + a.reveals != b.checks + b.reveals)
                      return a.checks + a.reveals > b.checks + b.reveals;
                  return a.kind < b.kind;
              });
    if (result.review.size() > count) result.review.resize(count);
    return result;
}

QList<DayTotals> Store::emptyDays(int days, QDate today) {
    QList<DayTotals> result;
    for (QDate d = today.addDays(1 - days); d <= today; d = d.addDays(1))
        result.append(DayTotals{d, 0, 0});
    return result;
}

QList<ClassRow> Store::classTable() {
    std::optional<QSqlQuery> q = select(
        QStringLiteral("SELECT p.id, p.name, t.screen, sum(t.exercises), "
                       "sum(t.right_first), sum(t.checks), max(t.last_ms) FROM "
                       "kind_totals t JOIN pupils p ON p.id = t.pupil GROUP BY p.id, t.screen"));
    if (!q) return {};
    QList<ClassRow> rows;
    // In UTC: a local time costs a look at the time zone per row, and only the rows on show
    // are turned into local dates.
#if QT_CONFIG(timezone)
    const QTimeZone utc = QTimeZone::utc();
#else
    const QTimeZone utc(QTimeZone::UTC); // a browser's Qt has UTC and local time only
#endif
    while (q->next())
        rows.append(ClassRow{q->value(0).toLongLong(), q->value(1).toString(),
                             q->value(2).toString(), q->value(3).toInt(), q->value(4).toInt(),
                             q->value(5).toInt(),
                             QDateTime::fromMSecsSinceEpoch(q->value(6).toLongLong(), utc)});
    std::optional<QSqlQuery> c =
        select(QStringLiteral("SELECT pupil, screen, count(*) FROM checks WHERE calculator = 1 "
                              "AND verdict IN ('right', 'wrong') GROUP BY pupil, screen"));
    if (!c) return {};
    while (c->next())
        for (ClassRow &r : rows)
            if (r.pupil == c->value(0).toLongLong() && r.screen == c->value(1).toString())
                r.withCalculator = c->value(2).toInt();
    return rows;
}

} // namespace history
