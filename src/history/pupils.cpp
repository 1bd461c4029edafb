// The pupils who share this PC: who they are, who plays now, their names' rules.
#include "connection.h"
#include "identity.h"
#include "server.h"
#include "store.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextBoundaryFinder>
#include <QUuid>
#include <QVariant>
#include <algorithm>

namespace history {

namespace {

// The texts of this file, in the translation context of "history".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(history)
};

// The program's own drawings a pupil's button shows, given in turn to new pupils.
const char *const pictures[] = {"sole", "stella", "pesce", "fiore", "albero", "barca"};

} // namespace

namespace identity {

// A new pupil's identity is the UUID as 32 hex digits without braces or hyphens, the same shape
// that valid accepts and that version 9's migration made for the pupils already there.
QString make() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

// Accepts exactly 32 characters, each a digit or a lowercase a to f; uppercase hex or a braced
// UUID is rejected.
bool valid(const QString &text) {
    if (text.size() != 32) return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}

// Picks the picture that the fewest pupils already have, and the strict comparison leaves a tie to
// the earlier one in the list. fewest starts above any possible count, so the first picture is
// always a candidate. Example: sole, stella, sole in use gives sole 2, stella 1, pesce 0, so
// pesce; an empty list gives sole.
QString pictureFor(const QStringList &inUse) {
    const char *picture = pictures[0];
    qsizetype fewest = inUse.size() + 1;
    for (const char *candidate : pictures) {
        const qsizetype uses = inUse.count(QLatin1String(candidate));
        if (uses < fewest) {
            fewest = uses;
            picture = candidate;
        }
    }
    return QString::fromLatin1(picture);
}

// Counts characters as the pupil sees them: an e followed by a combining accent is two QChars but
// one grapheme, so it counts once against maxNameLength.
int visibleLength(const QString &s) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    int n = 0;
    while (f.toNextBoundary() != -1)
        ++n;
    return n;
}

// Gives the form in which names are compared and stored in the unique folded column: trimmed,
// composed to NFC and case folded, so " Anna" and "ANNA" clash.
QString folded(const QString &name) {
    return name.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

// Inserts the pupil row, then its identity row, and returns the new id, or 0 with *error set if
// either statement fails. INSERT OR REPLACE lets an identity already listed, such as a deleted
// pupil's with pupil NULL, point at the new pupil.
qint64 insertPupil(const QSqlDatabase &db, const QString &name, const QString &picture,
                   const QString &identity, QSqlError *error) {
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("INSERT INTO pupils(name, folded, picture, identity) VALUES(?, ?, ?, ?)"));
    q.addBindValue(name);
    q.addBindValue(folded(name));
    q.addBindValue(picture);
    q.addBindValue(identity);
    if (!q.exec()) {
        *error = q.lastError();
        return 0;
    }
    const qint64 id = q.lastInsertId().toLongLong();
    QSqlQuery known(db);
    known.prepare(QStringLiteral("INSERT OR REPLACE INTO identities VALUES(?, ?)"));
    known.addBindValue(identity);
    known.addBindValue(id);
    if (!known.exec()) {
        *error = known.lastError();
        return 0;
    }
    return id;
}

} // namespace identity

using identity::folded;
using identity::visibleLength;

// Reports the query's error through fail and always returns false.
bool Store::readError(const QSqlQuery &q) {
    fail(db_->statusOf(q.lastError()), q.lastError().text());
    return false;
}

// On the server the pupil list comes from serverPupils. Locally, names are sorted in the locale's
// order with ties broken by id, so the order stays fixed, and a tools code that does not parse
// becomes the default Tools.
QList<Pupil> Store::pupils() {
    if (server_) return serverPupils();
    // Read-only or full folder: the names still come from the intact file.
    std::optional<QSqlQuery> q =
        select(QStringLiteral("SELECT id, name, picture, identity, tools FROM pupils"));
    if (!q) return {};
    QList<Pupil> result;
    while (q->next())
        result.append(Pupil{q->value(0).toLongLong(), q->value(1).toString(),
                            q->value(2).toString(), q->value(3).toString(),
                            tools::fromCode(q->value(4).toString()).value_or(tools::Tools{})});
    std::sort(result.begin(), result.end(), [](const Pupil &a, const Pupil &b) {
        const int c = QString::localeAwareCompare(a.name, b.name);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    return result;
}

// Scans the whole list. An unknown id gives a default Pupil, whose id callers such as mergePupils
// test against 0.
Pupil Store::pupil(qint64 id) {
    const QList<Pupil> all = pupils();
    for (const Pupil &p : all)
        if (p.id == id) return p;
    return {};
}

// Keeps current_ while it names a listed pupil. Otherwise it falls back to the smallest id and
// stores it, so a stale id or a 0 left by a removal resolves to a real pupil. With no pupils,
// current_ is returned unchanged.
qint64 Store::currentPupil() {
    const QList<Pupil> all = pupils();
    if (all.isEmpty()) return current_;
    for (const Pupil &p : all)
        if (p.id == current_) return current_;
    qint64 first = all.first().id;
    for (const Pupil &p : all)
        first = std::min(first, p.id);
    current_ = first;
    return current_;
}

// Stores the id without checking it; if no pupil has that id, currentPupil replaces it on its next
// call.
void Store::setCurrentPupil(qint64 id) {
    current_ = id;
}

// Returns an empty string when the name can be used, and otherwise the message to show. except is
// the pupil being renamed, so a rename that only changes case, such as anna to Anna, does not
// clash with itself.
QString Store::nameProblem(const QString &name, qint64 except) {
    const QString n = name.trimmed();
    if (n.isEmpty()) return Text::tr("Scrivi un nome.");
    if (visibleLength(n) > maxNameLength)
        return Text::tr("Il nome è troppo lungo: al massimo %1 caratteri.").arg(maxNameLength);
    const QString f = folded(n);
    for (const Pupil &p : pupils())
        if (p.id != except && folded(p.name) == f)
            return Text::tr("C'è già un alunno che si chiama %1.").arg(p.name);
    return {};
}

// The checks run in this order: an open store (unless on a server), then the maxPupils limit, then
// the name. The picture is chosen from those the current pupils show.
qint64 Store::addPupil(const QString &name, QString *error) {
    if (!server_ && !open()) {
        *error = message();
        return 0;
    }
    const QList<Pupil> all = pupils();
    if (all.size() >= maxPupils) {
        *error = Text::tr("Ci sono già %1 alunni: è il massimo.").arg(maxPupils);
        return 0;
    }
    *error = nameProblem(name);
    if (!error->isEmpty()) return 0;
    QStringList inUse;
    for (const Pupil &p : all)
        inUse.append(p.picture);
    if (server_) {
        const QString made = identity::make();
        // The second statement reads the identity back from the inserted row, so identities gets
        // the pupil's id on the server.
        if (!serverWrite(
                {QStringLiteral("INSERT INTO pupils(name, folded, picture, identity) "
                                "VALUES(?, ?, ?, ?)"),
                 QStringLiteral("INSERT INTO identities SELECT identity, id FROM pupils "
                                "WHERE identity = ?")},
                {{name.trimmed(), folded(name), identity::pictureFor(inUse), made}, {made}}, error))
            return 0;
        // serverWrite gives back no id, so the new pupil is found again by the identity just made.
        for (const Pupil &p : pupils())
            if (p.identity == made) return p.id;
        *error = server_->problem();
        return 0;
    }
    QSqlError e;
    const qint64 id = identity::insertPupil(db_->db(), name.trimmed(), identity::pictureFor(inUse),
                                            identity::make(), &e);
    // insertPupil returns 0 on any failure, and the error goes through fail so that message()
    // holds the text passed to the caller.
    if (id == 0) {
        fail(db_->statusOf(e), e.text());
        *error = message();
    }
    return id;
}

// Trims and folds the name as addPupil does, and passes the pupil's own id to nameProblem so the
// pupil may keep its own name.
bool Store::renamePupil(qint64 id, const QString &name, QString *error) {
    if (!server_ && !open()) {
        *error = message();
        return false;
    }
    *error = nameProblem(name, id);
    if (!error->isEmpty()) return false;
    if (server_)
        return serverWrite({QStringLiteral("UPDATE pupils SET name = ?, folded = ? WHERE id = ?")},
                           {{name.trimmed(), folded(name), id}}, error);
    QSqlQuery q(db_->db());
    q.prepare(QStringLiteral("UPDATE pupils SET name = ?, folded = ? WHERE id = ?"));
    q.addBindValue(name.trimmed());
    q.addBindValue(folded(name));
    q.addBindValue(id);
    if (!q.exec()) {
        readError(q);
        *error = message();
        return false;
    }
    return true;
}

bool Store::setTools(qint64 id, const tools::Tools &tools, QString *error) {
    // The server's pupils are not this file's: the same id here is another child.
    if (server_) {
        *error = Text::tr("Gli strumenti di un alunno si scelgono solo sulla storia di questo "
                          "computer, non su quella della classe sul server.");
        return false;
    }
    if (!open()) {
        *error = message();
        return false;
    }
    QSqlQuery q(db_->db());
    q.prepare(QStringLiteral("UPDATE pupils SET tools = ? WHERE id = ?"));
    q.addBindValue(tools::toCode(tools));
    q.addBindValue(id);
    if (!q.exec()) {
        readError(q);
        *error = message();
        return false;
    }
    return true;
}

// Refuses while fewer than two pupils exist. In both paths the pupil's checks still waiting in
// pending_ are dropped, and if it was the current pupil, current_ becomes 0, so currentPupil then
// picks the smallest id left.
bool Store::removePupil(qint64 id, QString *error) {
    if (!server_ && !open()) {
        *error = message();
        return false;
    }
    if (pupils().size() < 2) {
        *error = Text::tr("L'ultimo alunno non si può eliminare.");
        return false;
    }
    if (server_) {
        // Its checks, boxes and totals go with it (ON DELETE CASCADE); its identity stays, as
        // deleted, so a PC's history sent later does not bring it back.
        if (!serverWrite({QStringLiteral("UPDATE identities SET pupil = NULL WHERE pupil = ?"),
                          QStringLiteral("DELETE FROM pupils WHERE id = ?")},
                         {{id}, {id}}, error))
            return false;
        pending_.removeIf([id](const Check &c) { return c.pupil == id; });
        if (current_ == id) current_ = 0;
        return true;
    }
    flush();
    QSqlError e;
    if (!db_->clearAll(&e, id, true)) {
        fail(db_->statusOf(e), e.text());
        *error = message();
        return false;
    }
    pending_.removeIf([id](const Check &c) { return c.pupil == id; });
    if (current_ == id) current_ = 0;
    return true;
}

bool Store::mergePupils(qint64 from, qint64 into, QString *error) {
    if (!server_ && !open()) {
        *error = message();
        return false;
    }
    // The two pupils must differ and both must exist; pupil gives id 0 for an unknown id.
    if (from == into || pupil(from).id == 0 || pupil(into).id == 0) {
        *error = Text::tr("Scegli due alunni diversi.");
        return false;
    }
    flush();
    if (server_) {
        // The same steps as below in PostgreSQL's words (a comparison is no number there).
        const QVariantList both{from, into};
        // Runs the steps in the same order as the local ones below; both binds from and into to
        // each IN (?, ?).
        if (!serverWrite(
                {QStringLiteral("UPDATE checks SET pupil = ? WHERE pupil = ?"),
                 QStringLiteral("DELETE FROM kind_totals WHERE pupil IN (?, ?)"),
                 QStringLiteral("DELETE FROM day_totals WHERE pupil IN (?, ?)"),
                 QStringLiteral(
                     "INSERT INTO kind_totals SELECT pupil, screen, kind, "
                     "sum((event_no = 1)::int), sum((verdict = 'right' AND event_no = 1)::int), "
                     "sum((verdict = 'right' AND event_no > 1)::int), "
                     "sum((verdict <> 'reveal')::int), sum((verdict = 'right')::int), "
                     "sum((verdict = 'reveal')::int), max(at_ms) FROM checks WHERE pupil = ? "
                     "AND verdict <> 'hint' GROUP BY pupil, screen, kind"),
                 QStringLiteral(
                     "INSERT INTO day_totals SELECT substr(local_time, 1, 10), pupil, screen, "
                     "kind, sum((verdict <> 'reveal')::int), sum((verdict = 'right')::int), "
                     "sum((verdict = 'reveal')::int) FROM checks WHERE pupil = ? AND "
                     "verdict <> 'hint' GROUP BY 1, 2, 3, 4"),
                 QStringLiteral("UPDATE identities SET pupil = ? WHERE pupil = ?"),
                 QStringLiteral("DELETE FROM pupils WHERE id = ?")},
                {{into, from}, both, both, {into}, {into}, {into, from}, {from}}, error))
            return false;
        if (current_ == from) current_ = into;
        return true;
    }
    // The running totals of both are summed again from their rows, as version 3 of the
    // schema first made them; hints are no checks and stay out, as the trigger leaves them.
    const QString both = QStringLiteral("(%1, %2)").arg(from).arg(into);
    // Order matters. The checks move first, then both pupils' totals are deleted and into's totals
    // are summed again from its rows, which now include from's. Moving a check is an UPDATE, which
    // the AFTER INSERT trigger does not see, and inserting again without the delete would clash
    // with the (pupil, screen, kind) key. Example: merging 2 into 5 leaves every check, total and
    // identity of 2 on 5, then deletes pupil 2.
    const QStringList steps = {
        QStringLiteral("BEGIN IMMEDIATE"),
        QStringLiteral("UPDATE checks SET pupil = %1 WHERE pupil = %2").arg(into).arg(from),
        QStringLiteral("DELETE FROM kind_totals WHERE pupil IN ") + both,
        QStringLiteral("DELETE FROM day_totals WHERE pupil IN ") + both,
        QStringLiteral(
            "INSERT INTO kind_totals SELECT pupil, screen, kind, sum(event_no = 1), "
            "sum(verdict = 'right' AND event_no = 1), sum(verdict = 'right' AND event_no > 1), "
            "sum(verdict <> 'reveal'), sum(verdict = 'right'), sum(verdict = 'reveal'), "
            "max(at_ms) FROM checks WHERE pupil = %1 AND verdict <> 'hint' "
            "GROUP BY pupil, screen, kind")
            .arg(into),
        QStringLiteral(
            "INSERT INTO day_totals SELECT substr(local_time, 1, 10), pupil, screen, kind, "
            "sum(verdict <> 'reveal'), sum(verdict = 'right'), sum(verdict = 'reveal') "
            "FROM checks WHERE pupil = %1 AND verdict <> 'hint' GROUP BY 1, 2, 3, 4")
            .arg(into),
        QStringLiteral("UPDATE identities SET pupil = %1 WHERE pupil = %2").arg(into).arg(from),
        QStringLiteral("DELETE FROM pupils WHERE id = %1").arg(from),
        QStringLiteral("COMMIT"),
    };
    QSqlError e;
    // The first step that fails stops the loop, so no later step runs. abort gets the error before
    // it is reported, and current_ is left unchanged.
    for (const QString &sql : steps)
        if (!db_->exec(sql, &e)) {
            db_->abort(e, &e);
            fail(db_->statusOf(e), e.text());
            *error = message();
            return false;
        }
    if (current_ == from) current_ = into;
    return true;
}

} // namespace history
