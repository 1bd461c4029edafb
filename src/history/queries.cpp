// The totals the progress page shows, read from the running totals that every check
// updates, so they cost the same with ten checks or a hundred thousand.
#include "connection.h"
#include "store.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace history {

namespace {

QString isoDay(QDate d) {
    return d.toString(Qt::ISODate);
}

} // namespace

QList<KindTotals> Store::kinds(qint64 pupil) {
    Connection *c = reader();
    if (!c) return {};
    QSqlQuery q(c->db());
    q.setForwardOnly(true);
    QList<KindTotals> result;
    q.prepare(QStringLiteral(
        "SELECT screen, kind, sum(exercises), sum(right_first), sum(right_later), sum(checks), "
        "sum(checks_right), sum(reveals), max(last_ms) FROM kind_totals "
        "WHERE ? = 0 OR pupil = ? GROUP BY screen, kind ORDER BY screen, kind"));
    q.addBindValue(pupil);
    q.addBindValue(pupil);
    if (!q.exec()) {
        if (c == db_) fail(db_->statusOf(q.lastError()), q.lastError().text());
        return {};
    }
    while (q.next()) {
        KindTotals k;
        k.screen = q.value(0).toString();
        k.kind = q.value(1).toString();
        k.exercises = q.value(2).toInt();
        k.rightFirst = q.value(3).toInt();
        k.rightLater = q.value(4).toInt();
        k.checks = q.value(5).toInt();
        k.right = q.value(6).toInt();
        k.reveals = q.value(7).toInt();
        k.last = QDateTime::fromMSecsSinceEpoch(q.value(8).toLongLong());
        result.append(k);
    }
    return result;
}

QList<DayTotals> Store::lastDays(int days, QDate today, qint64 pupil) {
    const QDate first = today.addDays(1 - days);
    QHash<QDate, DayTotals> byDay;
    if (Connection *c = reader()) {
        QSqlQuery q(c->db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT day, sum(checks), sum(checks_right) FROM day_totals "
                                 "WHERE day BETWEEN ? AND ? AND (? = 0 OR pupil = ?) "
                                 "GROUP BY day"));
        q.addBindValue(isoDay(first));
        q.addBindValue(isoDay(today));
        q.addBindValue(pupil);
        q.addBindValue(pupil);
        if (q.exec()) {
            while (q.next()) {
                const QDate d = QDate::fromString(q.value(0).toString(), Qt::ISODate);
                byDay.insert(d, DayTotals{d, q.value(1).toInt(), q.value(2).toInt()});
            }
        } else if (c == db_) {
            fail(db_->statusOf(q.lastError()), q.lastError().text());
        }
    }
    QList<DayTotals> result = emptyDays(days, today);
    for (DayTotals &d : result)
        d = byDay.value(d.day, d);
    return result;
}

QList<DayTotals> Store::emptyDays(int days, QDate today) {
    QList<DayTotals> result;
    for (QDate d = today.addDays(1 - days); d <= today; d = d.addDays(1))
        result.append(DayTotals{d, 0, 0});
    return result;
}

QList<ReviewItem> Store::toReview(int count, int days, QDate today, qint64 pupil) {
    Connection *c = reader();
    if (!c) return {};
    QSqlQuery q(c->db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT screen, kind, sum(checks), sum(checks_right), sum(reveals) "
                             "FROM day_totals WHERE day BETWEEN ? AND ? AND (? = 0 OR pupil = ?) "
                             "GROUP BY screen, kind"));
    q.addBindValue(isoDay(today.addDays(1 - days)));
    q.addBindValue(isoDay(today));
    q.addBindValue(pupil);
    q.addBindValue(pupil);
    if (!q.exec()) {
        if (c == db_) fail(db_->statusOf(q.lastError()), q.lastError().text());
        return {};
    }
    QList<ReviewItem> items;
    while (q.next()) {
        const ReviewItem item{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(),
                              q.value(3).toInt(), q.value(4).toInt()};
        // A kind always solved needs no review.
        if (item.share() < 1) items.append(item);
    }
    // Lowest share first; of two equal shares the one tried more often is the surer need.
    std::sort(items.begin(), items.end(), [](const ReviewItem &a, const ReviewItem &b) {
        if (a.share() != b.share()) return a.share() < b.share();
        if (a.checks + a.reveals != b.checks + b.reveals)
            return a.checks + a.reveals > b.checks + b.reveals;
        return a.kind < b.kind;
    });
    if (items.size() > count) items.resize(count);
    return items;
}

QList<ClassRow> Store::classTable() {
    Connection *c = reader();
    if (!c) return {};
    QSqlQuery q(c->db());
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("SELECT p.id, p.name, t.screen, sum(t.exercises), sum(t.right_first), "
                           "sum(t.checks), max(t.last_ms) FROM kind_totals t "
                           "JOIN pupils p ON p.id = t.pupil GROUP BY p.id, t.screen"))) {
        if (c == db_) fail(db_->statusOf(q.lastError()), q.lastError().text());
        return {};
    }
    QList<ClassRow> rows;
    while (q.next())
        rows.append(ClassRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(),
                             QDateTime::fromMSecsSinceEpoch(q.value(6).toLongLong())});
    return rows;
}

} // namespace history
