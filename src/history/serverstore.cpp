// The history on the class server: the pupils read there, each check kept first in this PC's
// outbox and sent from it in order, each once (the server skips a check id it has), and the
// teacher's changes made there in one transaction each.
#include "connection.h"
#include "identity.h"
#include "server.h"
#include "store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace history {

namespace {

// The texts of this file, in the translation context of "history".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(history)
};

// A check on the server, its boxes with it, in one statement: nothing when the server has
// its id already or its pupil was deleted there. It answers 1 when the check is new.
const char *const sendCheck =
    "WITH c AS (INSERT INTO checks(uid, pupil, at_ms, local_time, screen, kind, pattern, unit, "
    "exercise, event_no, verdict, seconds, calculator) "
    "SELECT ?::text, %1, ?::bigint, ?::text, ?::text, ?::text, ?::integer, ?::text, ?::bigint, "
    "?::integer, ?::text, ?::double precision, ?::integer %2 "
    "ON CONFLICT (uid) DO NOTHING RETURNING id), "
    "b AS (INSERT INTO boxes(check_id, position, box, caption, given, expected, typed, "
    "is_right) SELECT c.id, b.position, b.box, b.caption, b.given, b.expected, b.typed, "
    "b.is_right FROM c, json_to_recordset(?::json) AS b(position integer, box text, "
    "caption text, given integer, expected text, typed text, is_right integer)) "
    "SELECT count(*) FROM c";

QString boxesJson(const QList<BoxEntry> &boxes) {
    QJsonArray a;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const BoxEntry &b = boxes[i];
        a.append(QJsonObject{{QStringLiteral("position"), int(i)},
                             {QStringLiteral("box"), b.box},
                             {QStringLiteral("caption"), b.caption},
                             {QStringLiteral("given"), int(b.given)},
                             {QStringLiteral("expected"), b.expected},
                             {QStringLiteral("typed"), b.typed},
                             {QStringLiteral("is_right"), int(b.right)}});
    }
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// An error of the row itself (a value the server's table refuses): sending it again cannot
// help. Anything else (rights, the server going) keeps it waiting.
bool rowRefused(const QSqlError &e) {
    const QString state = e.nativeErrorCode();
    return state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23"));
}

const QString denied() {
    return Text::tr("Da questo computer si possono solo aggiungere alunni e controlli: "
                    "rinominare, unire, eliminare e cancellare si fa dal computer "
                    "dell'insegnante.");
}

} // namespace

void Store::useServer(const server::Address &address) {
    server_ = std::make_unique<server::Link>(address);
    classPupils_.clear();
    current_ = 0;
    // What waits is sent when the server is back even while nobody checks or reads.
    auto *timer = new QTimer;
    timer->setInterval(server::Link::retryMs);
    QObject::connect(timer, &QTimer::timeout, timer, [this] {
        if (!pending_.isEmpty() || waiting() > 0) flush();
    });
    timer->start();
    retry_.reset(timer);
}

bool Store::asksWhoPlays() {
    return server_ || pupils().size() > 1;
}

int Store::waiting() {
    int n = int(pending_.size());
    // A server's outbox may hold checks of an earlier run: the file is opened to see.
    if (!server_ || !open()) return n;
    QSqlQuery q(db_->db());
    q.prepare(QStringLiteral("SELECT count(*) FROM outbox WHERE server = ?"));
    q.addBindValue(server_->address().shown);
    if (q.exec() && q.next()) n += q.value(0).toInt();
    return n;
}

bool Store::canRename() {
    return !server_ || (server_->ready() && server_->rights().rename);
}

bool Store::canRemove() {
    return !server_ || (server_->ready() && server_->rights().remove);
}

bool Store::canClear() {
    return !server_ || (server_->ready() && server_->rights().clear);
}

QList<Pupil> Store::serverPupils() {
    std::optional<QSqlQuery> q =
        select(QStringLiteral("SELECT id, name, picture, identity FROM pupils"));
    const QString server = server_->address().shown;
    // The server away: the class as last read, here or (at start) in the file, so the pupil
    // playing stays who they were and their checks keep their pupil.
    if (!q) {
        if (classPupils_.isEmpty() && open()) {
            QSqlQuery kept(db_->db());
            kept.prepare(QStringLiteral("SELECT id, name, picture, identity FROM class_pupils "
                                        "WHERE server = ? ORDER BY name, id"));
            kept.addBindValue(server);
            if (kept.exec())
                while (kept.next())
                    classPupils_.append(Pupil{kept.value(0).toLongLong(),
                                              kept.value(1).toString(),
                                              kept.value(2).toString(),
                                              kept.value(3).toString(),
                                              {}});
        }
        return classPupils_;
    }
    QList<Pupil> result;
    while (q->next())
        result.append(Pupil{q->value(0).toLongLong(),
                            q->value(1).toString(),
                            q->value(2).toString(),
                            q->value(3).toString(),
                            {}});
    q->finish();
    std::sort(result.begin(), result.end(), [](const Pupil &a, const Pupil &b) {
        const int c = QString::localeAwareCompare(a.name, b.name);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    const auto same = [](const Pupil &a, const Pupil &b) {
        return a.id == b.id && a.name == b.name && a.picture == b.picture &&
               a.identity == b.identity;
    };
    const bool changed = !std::equal(result.cbegin(), result.cend(), classPupils_.cbegin(),
                                     classPupils_.cend(), same);
    classPupils_ = result;
    // Kept in the file when it changed; a file that cannot take it only costs the next start
    // with the server away its list.
    if (changed && open()) {
        QSqlDatabase db = db_->db();
        if (db.transaction()) {
            QSqlQuery w(db);
            w.prepare(QStringLiteral("DELETE FROM class_pupils WHERE server = ?"));
            w.addBindValue(server);
            bool ok = w.exec();
            w.prepare(QStringLiteral("INSERT INTO class_pupils VALUES(?, ?, ?, ?, ?)"));
            for (const Pupil &p : std::as_const(result)) {
                if (!ok) break;
                for (const QVariant &v : QVariantList{server, p.id, p.name, p.picture, p.identity})
                    w.addBindValue(v);
                ok = w.exec();
            }
            w.finish();
            if (!(ok && db.commit())) db.rollback();
        }
    }
    return result;
}

QString Store::identityOf(qint64 pupil) {
    for (const Pupil &p : std::as_const(classPupils_))
        if (p.id == pupil) return p.identity;
    for (const Pupil &p : serverPupils())
        if (p.id == pupil) return p.identity;
    return {};
}

bool Store::queue(const Check &check, QSqlError *error) {
    const QString who = identityOf(check.pupil);
    QSqlQuery q(db_->db());
    q.prepare(QStringLiteral(
        "INSERT INTO outbox(uid, server, pupil, at_ms, local_time, screen, kind, pattern, unit, "
        "exercise, event_no, verdict, seconds, boxes, calculator) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // A null text binds as NULL: an empty field is an empty text, as in the checks table.
    auto text = [](const QString &s) { return s.isNull() ? QStringLiteral("") : s; };
    for (const QVariant &v : QVariantList{
             check.uid, server_->address().shown, who.isEmpty() ? QVariant() : QVariant(who),
             check.at.toMSecsSinceEpoch(),
             check.at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             text(check.screen), text(check.kind), check.pattern, text(check.unit), check.exercise,
             check.eventNo, QString::fromLatin1(verdictName(check.verdict)), check.seconds,
             boxesJson(check.boxes), int(check.calculator)})
        q.addBindValue(v);
    if (!q.exec()) {
        *error = q.lastError();
        return false;
    }
    lastId_ = q.lastInsertId().toLongLong();
    return true;
}

namespace {

// A check to the server, its pupil found by identity; the values in sendValues' order.
// Prepared once per connection: a check costs the server one round trip.
QSqlQuery *sendStatement(server::Link &link) {
    return link.prepared(QString::fromLatin1(sendCheck).arg(
        QStringLiteral("i.pupil"), QStringLiteral("FROM identities i WHERE i.identity = ?::text "
                                                  "AND i.pupil IS NOT NULL")));
}

} // namespace

QVariantList Store::sendValues(const Check &check, const QString &identity) {
    auto text = [](const QString &s) { return s.isNull() ? QStringLiteral("") : s; };
    return {check.uid,
            check.at.toMSecsSinceEpoch(),
            check.at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            text(check.screen),
            text(check.kind),
            check.pattern,
            text(check.unit),
            check.exercise,
            check.eventNo,
            QString::fromLatin1(verdictName(check.verdict)),
            check.seconds,
            int(check.calculator),
            identity,
            boxesJson(check.boxes)};
}

bool Store::sendNow(const Check &check) {
    const QString who = identityOf(check.pupil);
    if (who.isEmpty() || !server_->ready()) return false;
    QSqlQuery *send = sendStatement(*server_);
    if (!send) return false;
    const QVariantList values = sendValues(check, who);
    for (int i = 0; i < values.size(); ++i)
        send->bindValue(i, values[i]);
    const bool sent = send->exec();
    const QSqlError error = send->lastError();
    send->finish();
    // Told after the statement is done with: a connection found lost takes it away.
    if (!sent) server_->failed(error);
    return sent;
}

bool Store::sendOutbox() {
    if (!server_->ready()) return false;
    QSqlQuery *sent = sendStatement(*server_);
    if (!sent) return false;
    QSqlQuery &send = *sent;
    QSqlQuery done(db_->db());
    done.prepare(QStringLiteral("DELETE FROM outbox WHERE seq = ?"));
    for (;;) {
        QSqlQuery next(db_->db());
        next.setForwardOnly(true);
        next.prepare(QStringLiteral(
            "SELECT seq, uid, pupil, at_ms, local_time, screen, kind, pattern, unit, exercise, "
            "event_no, verdict, seconds, boxes, calculator FROM outbox WHERE server = ? ORDER BY "
            "seq "
            "LIMIT 100"));
        next.addBindValue(server_->address().shown);
        if (!next.exec()) return false;
        QList<QVariantList> rows;
        while (next.next()) {
            QVariantList row;
            for (int i = 0; i < 15; ++i)
                row.append(next.value(i));
            rows.append(row);
        }
        next.finish();
        if (rows.isEmpty()) return true;
        const bool last = rows.size() < 100;
        for (const QVariantList &row : std::as_const(rows)) {
            // In order, each once: the server commits it (or finds its id there already)
            // before it leaves the outbox, so a crash between the two sends it again for
            // nothing.
            const QVariantList values{row[1], row[3],  row[4],  row[5],  row[6],  row[7], row[8],
                                      row[9], row[10], row[11], row[12], row[14], row[2], row[13]};
            for (int i = 0; i < values.size(); ++i)
                send.bindValue(i, values[i]);
            if (!send.exec()) {
                if (!rowRefused(send.lastError())) {
                    server_->failed(send.lastError());
                    return false;
                }
                qWarning("history: the server refused a check: %s",
                         qPrintable(send.lastError().text()));
            }
            send.finish();
            done.bindValue(0, row[0]);
            if (!done.exec()) return false;
        }
        if (last) return true;
    }
}

bool Store::serverWrite(const QStringList &sql, const QList<QVariantList> &values, QString *error) {
    if (!server_->ready()) {
        *error = server_->problem();
        return false;
    }
    QSqlDatabase db = server_->db();
    QSqlError e;
    bool ok = db.transaction();
    if (!ok) e = db.lastError();
    // Kept until the transaction has ended: a prepared statement is freed on the server,
    // which an aborted transaction would refuse.
    std::vector<QSqlQuery> statements;
    for (qsizetype i = 0; ok && i < sql.size(); ++i) {
        QSqlQuery &q = statements.emplace_back(db);
        ok = q.prepare(sql[i]);
        if (ok) {
            for (const QVariant &v : values.value(i))
                q.addBindValue(v);
            ok = q.exec();
        }
        if (!ok) e = q.lastError();
    }
    if (ok && !db.commit()) {
        ok = false;
        e = db.lastError();
    }
    if (ok) return true;
    db.rollback();
    const QString state = e.nativeErrorCode();
    if (state == QLatin1String("42501"))
        *error = denied();
    else if (state == QLatin1String("23505"))
        *error = Text::tr("Nella classe c'è già un alunno con questo nome.");
    else if (server_->failed(e))
        *error = server_->problem();
    else
        *error = Text::tr("Il server non ha accettato la modifica: %1")
                     .arg(e.databaseText().section(u'\n', 0, 0));
    return false;
}

bool Store::sendLocal(int *added, int *already, int *pupils, QString *error) {
    *added = *already = *pupils = 0;
    if (!server_) return false;
    // Nothing to send is said, rather than a new empty file made to send it from.
    if (!QFileInfo::exists(path_)) {
        *error = Text::tr("Su questo computer non c'è una storia da mandare (%1).")
                     .arg(QDir::toNativeSeparators(path_));
        return false;
    }
    if (!open()) {
        *error = message();
        return false;
    }
    if (!server_->ready()) {
        *error = server_->problem();
        return false;
    }
    // This PC's pupils and their checks with their boxes, in the order they were answered.
    // Pupils without a check (the first pupil of a file never played) stay on this PC.
    QSqlQuery local(db_->db());
    local.setForwardOnly(true);
    if (!local.exec(QStringLiteral("SELECT id, name, picture, identity FROM pupils p WHERE "
                                   "EXISTS (SELECT 1 FROM checks c WHERE c.pupil = p.id)"))) {
        *error = Text::tr("La storia di questo computer non si può leggere: %1")
                     .arg(local.lastError().text());
        return false;
    }
    QList<Pupil> mine;
    while (local.next())
        mine.append(Pupil{local.value(0).toLongLong(),
                          local.value(1).toString(),
                          local.value(2).toString(),
                          local.value(3).toString(),
                          {}});
    local.finish();

    QSqlDatabase db = server_->db();
    auto failed = [&](const QSqlQuery &q) {
        const QSqlError e = q.lastError();
        db.rollback();
        if (e.nativeErrorCode() == QLatin1String("42501"))
            *error = denied();
        else if (server_->failed(e))
            *error = server_->problem();
        else
            *error = Text::tr("Il server non ha accettato la storia, e resta com'era: %1")
                         .arg(e.databaseText().section(u'\n', 0, 0));
        return false;
    };
    if (!db.transaction()) {
        server_->failed(db.lastError());
        *error = server_->problem();
        return false;
    }
    QSqlQuery q(db);
    QHash<qint64, qint64> onServer; // this PC's pupil -> the server's
    QStringList inUse;
    if (!q.exec(QStringLiteral("SELECT picture FROM pupils"))) return failed(q);
    while (q.next())
        inUse.append(q.value(0).toString());
    for (const Pupil &p : std::as_const(mine)) {
        // The same child by its identity (renamed on the server perhaps), else by its name.
        q.prepare(QStringLiteral("SELECT pupil FROM identities WHERE identity = ? UNION ALL "
                                 "SELECT NULL FROM identities WHERE identity = ? AND pupil IS "
                                 "NULL UNION ALL SELECT id FROM pupils WHERE folded = ?"));
        q.addBindValue(p.identity);
        q.addBindValue(p.identity);
        q.addBindValue(identity::folded(p.name));
        if (!q.exec()) return failed(q);
        std::optional<qint64> found;
        bool deleted = false;
        while (q.next() && !found && !deleted) {
            if (q.value(0).isNull())
                deleted = true; // deleted on the server: not brought back
            else
                found = q.value(0).toLongLong();
        }
        if (deleted) continue;
        if (!found) {
            q.prepare(QStringLiteral("INSERT INTO pupils(name, folded, picture, identity) "
                                     "VALUES(?, ?, ?, ?) RETURNING id"));
            const QString picture = identity::pictureFor(inUse);
            inUse.append(picture);
            q.addBindValue(p.name);
            q.addBindValue(identity::folded(p.name));
            q.addBindValue(picture);
            q.addBindValue(p.identity);
            if (!q.exec() || !q.next()) return failed(q);
            found = q.value(0).toLongLong();
        }
        q.prepare(QStringLiteral("INSERT INTO identities VALUES(?, ?) ON CONFLICT DO NOTHING"));
        q.addBindValue(p.identity);
        q.addBindValue(*found);
        if (!q.exec()) return failed(q);
        onServer.insert(p.id, *found);
    }
    *pupils = int(onServer.size());

    QSqlQuery send(db);
    if (!send.prepare(QString::fromLatin1(sendCheck).arg(QStringLiteral("?::bigint"), QString())))
        return failed(send);
    QSqlQuery boxes(db_->db());
    boxes.setForwardOnly(true);
    boxes.prepare(QStringLiteral("SELECT box, caption, given, expected, typed, is_right FROM "
                                 "boxes WHERE check_id = ? ORDER BY position"));
    local.prepare(QStringLiteral(
        "SELECT id, uid, pupil, at_ms, local_time, screen, kind, pattern, unit, exercise, "
        "event_no, verdict, seconds, calculator FROM checks ORDER BY at_ms, id"));
    if (!local.exec()) {
        db.rollback();
        *error = Text::tr("La storia di questo computer non si può leggere: %1")
                     .arg(local.lastError().text());
        return false;
    }
    while (local.next()) {
        const auto to = onServer.constFind(local.value(2).toLongLong());
        if (to == onServer.cend()) continue;
        QList<BoxEntry> entries;
        boxes.bindValue(0, local.value(0));
        if (boxes.exec())
            while (boxes.next())
                entries.append(BoxEntry{boxes.value(0).toString(), boxes.value(1).toString(),
                                        boxes.value(2).toBool(), boxes.value(3).toString(),
                                        boxes.value(4).toString(), boxes.value(5).toBool()});
        const QVariantList values{local.value(1),  *to,
                                  local.value(3),  local.value(4),
                                  local.value(5),  local.value(6),
                                  local.value(7),  local.value(8),
                                  local.value(9),  local.value(10),
                                  local.value(11), local.value(12),
                                  local.value(13), boxesJson(entries)};
        for (int i = 0; i < values.size(); ++i)
            send.bindValue(i, values[i]);
        if (!send.exec() || !send.next()) return failed(send);
        // A check whose id the server has already adds nothing.
        if (send.value(0).toInt() > 0)
            ++*added;
        else
            ++*already;
    }
    if (!db.commit()) {
        server_->failed(db.lastError());
        *error = server_->problem();
        return false;
    }
    return true;
}

} // namespace history
