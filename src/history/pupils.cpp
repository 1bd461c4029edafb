// The pupils who share this PC: who they are, who plays now, their names' rules.
#include "connection.h"
#include "store.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextBoundaryFinder>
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

// A name as compared: trimmed, composed the same way, case folded.
QString folded(const QString &name) {
    return name.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

// Characters as the pupil sees them: an emoji or a letter with its accent counts once.
int visibleLength(const QString &s) {
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    int n = 0;
    while (f.toNextBoundary() != -1)
        ++n;
    return n;
}

} // namespace

bool Store::readError(const QSqlQuery &q) {
    fail(db_->statusOf(q.lastError()), q.lastError().text());
    return false;
}

QList<Pupil> Store::pupils() {
    // Read-only or full folder: the names still come from the intact file.
    std::optional<QSqlQuery> q = select(QStringLiteral("SELECT id, name, picture FROM pupils"));
    if (!q) return {};
    QList<Pupil> result;
    while (q->next())
        result.append(
            Pupil{q->value(0).toLongLong(), q->value(1).toString(), q->value(2).toString()});
    std::sort(result.begin(), result.end(), [](const Pupil &a, const Pupil &b) {
        const int c = QString::localeAwareCompare(a.name, b.name);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    return result;
}

Pupil Store::pupil(qint64 id) {
    const QList<Pupil> all = pupils();
    for (const Pupil &p : all)
        if (p.id == id) return p;
    return {};
}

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

void Store::setCurrentPupil(qint64 id) {
    current_ = id;
}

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

qint64 Store::addPupil(const QString &name, QString *error) {
    if (!open()) {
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
    // The drawing used least so far, so neighbours on the page rarely look alike.
    const char *picture = pictures[0];
    qsizetype fewest = all.size() + 1;
    for (const char *candidate : pictures) {
        const qsizetype uses = std::count_if(all.begin(), all.end(), [&](const Pupil &p) {
            return p.picture == QLatin1String(candidate);
        });
        if (uses < fewest) {
            fewest = uses;
            picture = candidate;
        }
    }
    QSqlQuery q(db_->db());
    q.prepare(QStringLiteral("INSERT INTO pupils(name, folded, picture) VALUES(?, ?, ?)"));
    q.addBindValue(name.trimmed());
    q.addBindValue(folded(name));
    q.addBindValue(QString::fromLatin1(picture));
    if (!q.exec()) {
        readError(q);
        *error = message();
        return 0;
    }
    return q.lastInsertId().toLongLong();
}

bool Store::renamePupil(qint64 id, const QString &name, QString *error) {
    if (!open()) {
        *error = message();
        return false;
    }
    *error = nameProblem(name, id);
    if (!error->isEmpty()) return false;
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

bool Store::removePupil(qint64 id, QString *error) {
    if (!open()) {
        *error = message();
        return false;
    }
    if (pupils().size() < 2) {
        *error = Text::tr("L'ultimo alunno non si può eliminare.");
        return false;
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

} // namespace history
