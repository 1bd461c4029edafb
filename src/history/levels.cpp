// What one pupil's latest events of one kind say: the level and the patterns missed. Each
// reads a few rows through the index on (pupil, screen, kind, at_ms), so it costs the same
// with ten checks or a hundred thousand.
#include "connection.h"
#include "store.h"

#include <QSqlQuery>
#include <QVariant>

namespace history {

Level Store::level(qint64 pupil, const QString &screen, const QString &kind) {
    return levelOf(outcomes(pupil, screen, kind));
}

QList<Outcome> Store::outcomes(qint64 pupil, const QString &screen, const QString &kind) {
    if (pupil == 0) pupil = currentPupil();
    // A right check after a wrong one is left out here already, so the window holds
    // masteryWindow events that count.
    std::optional<QSqlQuery> q =
        select(QStringLiteral("SELECT verdict, event_no FROM checks "
                              "WHERE pupil = ? AND screen = ? AND kind = ? "
                              "AND (verdict <> 'right' OR event_no = 1) "
                              "ORDER BY at_ms DESC, id DESC LIMIT %1")
                   .arg(masteryWindow),
               {pupil, screen, kind});
    if (!q) return {};
    QList<Outcome> recent;
    while (q->next()) {
        const std::optional<Outcome> o = outcomeOf(
            verdictNamed(q->value(0).toString()).value_or(Verdict::Wrong), q->value(1).toInt());
        if (o) recent.append(*o);
    }
    return recent;
}

QHash<int, int> Store::missedPatterns(qint64 pupil, const QString &screen, const QString &kind) {
    if (pupil == 0) pupil = currentPupil();
    // A hint always follows a wrong check of the same exercise, so it adds nothing here.
    std::optional<QSqlQuery> q =
        select(QStringLiteral("SELECT pattern, count(*) FROM ("
                              "SELECT pattern, verdict FROM checks "
                              "WHERE pupil = ? AND screen = ? AND kind = ? "
                              "ORDER BY at_ms DESC, id DESC LIMIT %1) AS latest "
                              "WHERE verdict IN ('wrong', 'reveal') GROUP BY pattern")
                   .arg(recentEvents),
               {pupil, screen, kind});
    if (!q) return {};
    QHash<int, int> misses;
    while (q->next())
        misses.insert(q->value(0).toInt(), q->value(1).toInt());
    return misses;
}

} // namespace history
