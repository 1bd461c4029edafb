#include "store.h"

#include "connection.h"
#include "identity.h"
#include "schema.h"
#include "server.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace history {

namespace {

Store *activeStore = nullptr;

const char *const fileName = "storia.sqlite";
const char *const freshPrefix = "storia.sqlite.nuovo-";
// Long enough for another copy of the program to finish its transaction, short enough
// that a check does not hang for long on a file some other program keeps locked.
const int lockWaitMs = 2000;
const int lockedRetryMs = 100;
#ifdef Q_OS_WASM
// A browser page copies the folder to the browser's storage after each commit: a rollback
// journal leaves every commit in the file itself, where the copy finds it (WAL keeps commits in
// the -wal file, indexed in shared memory that no copy sees).
const char *const journalMode = "PRAGMA journal_mode = DELETE";
#else
const char *const journalMode = "PRAGMA journal_mode = WAL";
#endif

// The texts of this file, in the translation context of "history".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(history)
};

// Whether the file starts as every SQLite database does. A shorter or other file
// (a text, an empty file left by a crash of the file system) is no database of ours.
enum class Header { Sqlite, Foreign, Unreadable };
Header readHeader(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return Header::Unreadable;
    static const QByteArray magic("SQLite format 3\0", 16);
    return f.size() >= 512 && f.read(16) == magic ? Header::Sqlite : Header::Foreign;
}

#ifdef Q_OS_WIN
// Without MOVEFILE_REPLACE_EXISTING the move fails when the new name exists, so nothing
// is ever replaced; Windows' reasons are told as the errno values the callers know.
bool moveNoReplace(const QString &from, const QString &to, int *err) {
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_WRITE_THROUGH))
        return true;
    switch (GetLastError()) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        *err = EEXIST;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        *err = ENOSPC;
        break;
    case ERROR_WRITE_PROTECT:
        *err = EROFS;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        *err = EACCES;
        break;
    default:
        *err = EIO;
    }
    return false;
}
#elif defined(Q_OS_WASM)
// A browser page's file system has no hard links. The page is the file's only writer (it
// holds the site's lock on the history), so nothing can come between the look and the move.
bool moveNoReplace(const QString &from, const QString &to, int *err) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    struct stat st = {};
    if (::lstat(b.constData(), &st) == 0) {
        *err = EEXIST;
        return false;
    }
    if (::rename(a.constData(), b.constData()) != 0) {
        *err = errno;
        return false;
    }
    return true;
}
#else
// link() fails when the new name exists, so nothing is ever replaced.
bool moveNoReplace(const QString &from, const QString &to, int *err) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    if (::link(a.constData(), b.constData()) != 0) {
        *err = errno;
        return false;
    }
    ::unlink(a.constData());
    return true;
}
#endif

Status statusOfErrno(int err) {
    switch (err) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Status::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return Status::ReadOnly;
    default:
        return Status::Unavailable;
    }
}

// The schema names the first pupil in Italian; a new history names it in the pupil's language.
bool nameFirstPupil(const QSqlDatabase &db, QSqlError *error) {
    const QString name = Text::tr("Alunno 1");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE pupils SET name = ?, folded = ? WHERE id = 1"));
    q.addBindValue(name);
    q.addBindValue(identity::folded(name));
    if (q.exec()) return true;
    *error = q.lastError();
    return false;
}

} // namespace

Store *active() {
    return activeStore;
}

void setActive(Store *store) {
    activeStore = store;
}

Store::Store(const QString &folder)
    : folder_(folder), path_(folder.isEmpty() ? QString() : QDir(folder).filePath(fileName)) {}

Store::~Store() {
    flush();
    delete db_;
    if (activeStore == this) activeStore = nullptr;
}

QString Store::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

int Store::schemaVersion() {
    return schema::current();
}

QString Store::message() const {
    QString problem;
    switch (status_) {
    case Status::Closed:
    case Status::Ok:
    case Status::SetAside:
        break;
    case Status::Newer:
        problem = Text::tr("La storia è stata scritta da una versione più recente di Formivia: "
                           "questa versione la lascia com'è e non registra i controlli.");
        break;
    case Status::ReadOnly:
        problem = Text::tr("Non si può scrivere nella cartella della storia (%1): "
                           "i controlli di oggi non vengono registrati.")
                      .arg(QDir::toNativeSeparators(folder_));
        break;
    case Status::DiskFull:
        problem = Text::tr("Il disco è pieno: i controlli restano in attesa e vengono registrati "
                           "appena c'è posto, finché Formivia resta aperto.");
        break;
    case Status::Locked:
        problem = Text::tr("La storia è occupata da un altro programma: i controlli restano in "
                           "attesa e vengono registrati appena si libera, finché Formivia resta "
                           "aperto.");
        break;
    case Status::Damaged:
        problem = Text::tr("Il file della storia è rovinato e non si è potuto mettere da parte: "
                           "i controlli di oggi non vengono registrati.");
        break;
    case Status::Unavailable:
        problem = Text::tr("La storia non si può usare (%1): i controlli di oggi non vengono "
                           "registrati.")
                      .arg(detail_);
        break;
    }
    if (server_) {
        // A calm word when the server is away: the checks are safe on this PC meanwhile.
        QString note;
        if (server_->state() == server::Link::State::Offline ||
            server_->state() == server::Link::State::Refused)
            note = server_->problem();
        else if (server_->address().plain)
            note = Text::tr("La connessione con il server della classe non è cifrata "
                            "(sslmode=disable nel servizio): va bene solo nella rete della "
                            "scuola.");
        if (!note.isEmpty()) problem = problem.isEmpty() ? note : problem + u' ' + note;
    }
    QString text;
    if (!setAside_.isEmpty())
        text = Text::tr("Il file della storia era rovinato: è stato messo da parte come %1 e ne è "
                        "cominciata una nuova.")
                   .arg(QDir::toNativeSeparators(setAside_));
    if (!problem.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + problem;
    return text;
}

void Store::fail(Status status, const QString &detail) {
    if (status != status_ || detail != detail_)
        qWarning("history: %s",
                 qPrintable(detail.isEmpty() ? path_ : path_ + QStringLiteral(": ") + detail));
    status_ = status;
    detail_ = detail;
}

bool Store::open() {
    if (db_) return true;
    return !final_ && openFile();
}

bool Store::openFile() {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        fail(Status::Unavailable, Text::tr("manca il driver SQLite di Qt"));
        final_ = true;
        return false;
    }
    if (folder_.isEmpty()) {
        fail(Status::Unavailable, Text::tr("nessuna cartella per i dati"));
        return false;
    }
    if (!QDir().mkpath(folder_)) {
        fail(Status::ReadOnly);
        return false;
    }
    removeStaleFresh();
    // Damage found on opening sets the file aside once; a second damaged file in a row
    // (something keeps spoiling them) is left alone.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!QFileInfo::exists(path_)) {
            if (!createFresh()) return false;
        } else {
            const Header h = readHeader(path_);
            if (h == Header::Unreadable) {
                fail(Status::ReadOnly);
                return false;
            }
            if (h == Header::Foreign && !(setFileAside() && createFresh())) return false;
        }
        const Status s = connectFile();
        if (s == Status::Ok) {
            status_ = setAside_.isEmpty() ? Status::Ok : Status::SetAside;
            return true;
        }
        if (s != Status::Damaged) return false;
        if (attempt == 1 || !setFileAside()) {
            fail(Status::Damaged);
            return false;
        }
    }
    return false;
}

Status Store::connectFile() {
    auto *c = new Connection(path_, status_ == Status::Locked ? lockedRetryMs : lockWaitMs);
    auto bad = [&](const QSqlError &e) {
        const Status s = c->statusOf(e);
        delete c;
        fail(s, e.text());
        return s;
    };
    if (!c->isOpen()) return bad(c->openError());
    QSqlError e;
    int version = 0;
    if (!c->pragma(QStringLiteral("user_version"), &version, &e)) return bad(e);
    if (version > schema::current()) {
        delete c;
        fail(Status::Newer);
        final_ = true;
        return Status::Newer;
    }
    if (version == 0) {
        // Version 0 with tables in it is somebody else's database, not an empty one of ours.
        int tables = 0;
        if (!c->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), &tables, &e))
            return bad(e);
        if (tables > 0) {
            delete c;
            return Status::Damaged;
        }
    }
    // A check survives the program being killed once the write reached the kernel: in WAL
    // mode NORMAL gives that without waiting for the disk at every check.
    if (!c->exec(QString::fromLatin1(journalMode), &e) ||
        !c->exec(QStringLiteral("PRAGMA synchronous = NORMAL"), &e))
        return bad(e);
    if (version < schema::current() && !schema::migrate(c->db(), &e)) return bad(e);
    // Reads the running totals, which the progress page and every check touch.
    int kinds = 0;
    if (!c->scalar(QStringLiteral("SELECT count(*) FROM kind_totals"), &kinds, &e) ||
        !c->prepareInserts(&e))
        return bad(e);
    db_ = c;
    return Status::Ok;
}

bool Store::createFresh() {
    // Built under a name of its own and linked into place whole, so a crash while creating
    // never leaves an empty or half-made file under the real name.
    const QString fresh =
        QDir(folder_).filePath(QString::fromLatin1(freshPrefix) +
                               QString::number(QRandomGenerator::global()->generate64(), 36));
    auto removeFresh = [&] {
        for (const char *suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(fresh + QLatin1String(suffix));
    };
    {
        Connection c(fresh, lockWaitMs);
        QSqlError e;
        const bool ok = c.isOpen() && c.exec(QString::fromLatin1(journalMode), &e) &&
                        schema::migrate(c.db(), &e) && nameFirstPupil(c.db(), &e);
        if (!ok) {
            const QSqlError err = c.isOpen() ? e : c.openError();
            const Status s = c.statusOf(err);
            c.close();
            removeFresh();
            fail(s == Status::Damaged ? Status::Unavailable : s, err.text());
            return false;
        }
    }
    int err = 0;
    const bool linked = moveNoReplace(fresh, path_, &err);
    removeFresh();
    // Another copy of the program may have made one first: that one is used.
    if (linked || err == EEXIST) return true;
    fail(statusOfErrno(err), QString::fromLocal8Bit(std::strerror(err)));
    return false;
}

bool Store::setFileAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString aside = QDir(folder_).filePath(
            n == 1 ? QStringLiteral("storia-rovinata-%1.sqlite").arg(stamp)
                   : QStringLiteral("storia-rovinata-%1-%2.sqlite").arg(stamp).arg(n));
        int err = 0;
        if (moveNoReplace(path_, aside, &err)) {
            // The log and the shared index belong to the file: they go with it, and a fresh
            // file must never find an old log under its name.
            for (const char *suffix : {"-wal", "-shm"}) {
                int ignored = 0;
                if (QFileInfo::exists(path_ + QLatin1String(suffix)))
                    moveNoReplace(path_ + QLatin1String(suffix), aside + QLatin1String(suffix),
                                  &ignored);
            }
            setAside_ = aside;
            qWarning("history: damaged file kept as %s", qPrintable(aside));
            return true;
        }
        if (err != EEXIST) {
            fail(statusOfErrno(err), QString::fromLocal8Bit(std::strerror(err)));
            return false;
        }
    }
    return false;
}

// Files of a creation that a crash interrupted; a creation in progress is never this old.
void Store::removeStaleFresh() {
    const QDateTime old = QDateTime::currentDateTime().addSecs(-600);
    const QFileInfoList stale =
        QDir(folder_).entryInfoList({QString::fromLatin1(freshPrefix) + u'*'}, QDir::Files);
    for (const QFileInfo &f : stale)
        if (f.lastModified() < old) QFile::remove(f.filePath());
}

qint64 Store::record(const Check &check) {
    if (final_) return -1;
    pending_.append(check);
    // The pupil at the moment of the check, whenever the check reaches the file.
    if (pending_.last().pupil == 0)
        pending_.last().pupil = current_ ? current_ : server_ ? currentPupil() : 1;
    // Its own id from now on: the server keeps it once however often it is sent.
    if (pending_.last().uid.isEmpty()) pending_.last().uid = identity::make();
    if (flush()) return lastId_;
    if (!final_) return 0;
    pending_.clear();
    return -1;
}

bool Store::flush() {
    if (server_) {
        while (!pending_.isEmpty()) {
            // Nothing waiting before it: straight to the server, committed there before
            // record() returns, as the PC's own file would have it. Otherwise, or when the
            // server does not take it, into the outbox, where a crash or the server going
            // away cannot lose it, behind the checks already waiting.
            if (outboxEmpty_ && sendNow(pending_.first())) {
                lastId_ = 1;
                pending_.removeFirst();
                continue;
            }
            if (!open()) return false;
            QSqlError e;
            outboxEmpty_ = false;
            if (queue(pending_.first(), &e)) {
                pending_.removeFirst();
                continue;
            }
            if (Connection::isUnwritable(e)) {
                qWarning("history: check not kept: %s", qPrintable(e.text()));
                pending_.removeFirst();
                lastId_ = -1;
                continue;
            }
            fail(db_->statusOf(e), e.text());
            return false;
        }
        if (!outboxEmpty_ && open() && sendOutbox()) outboxEmpty_ = true;
        return true;
    }
    if (pending_.isEmpty()) return true;
    if (!open()) return false;
    bool setAsideNow = false;
    while (!pending_.isEmpty()) {
        QSqlError e;
        qint64 id = 0;
        if (db_->write(pending_.first(), &id, &e)) {
            lastId_ = id;
            pending_.removeFirst();
            continue;
        }
        if (Connection::isUnwritable(e)) {
            // One malformed check must not hold up every later one.
            qWarning("history: check not kept: %s", qPrintable(e.text()));
            pending_.removeFirst();
            lastId_ = -1;
            continue;
        }
        const Status s = db_->statusOf(e);
        fail(s, e.text());
        if (s == Status::Locked) db_->setLockWait(lockedRetryMs);
        if (s != Status::Damaged) return false;
        // Damage found while writing: the file is set aside and a fresh one takes the checks.
        delete db_;
        db_ = nullptr;
        if (setAsideNow || !setFileAside() || !openFile()) {
            if (status_ == Status::SetAside || status_ == Status::Ok) fail(Status::Damaged);
            return false;
        }
        setAsideNow = true;
    }
    if (status_ != Status::Ok && status_ != Status::SetAside) {
        db_->setLockWait(lockWaitMs);
        status_ = setAside_.isEmpty() ? Status::Ok : Status::SetAside;
    }
    return true;
}

Connection *Store::reader() {
    if (open()) {
        readOnly_.reset();
        flush();
        return db_;
    }
    if (status_ != Status::ReadOnly && status_ != Status::DiskFull) return nullptr;
    if (!readOnly_ && QFileInfo::exists(path_)) readOnly_ = Connection::forReading(path_);
    return readOnly_.get();
}

std::optional<QSqlQuery> Store::select(const QString &sql, const QVariantList &values) {
    if (server_) {
        // Prepared once per connection: a reading costs one round trip, not three.
        if (!server_->ready()) return std::nullopt;
        QSqlQuery *q = server_->prepared(sql);
        if (!q) return std::nullopt;
        for (int i = 0; i < values.size(); ++i)
            q->bindValue(i, values[i]);
        if (q->exec()) return *q;
        const QSqlError e = q->lastError();
        server_->failed(e);
        return std::nullopt;
    }
    Connection *c = reader();
    if (!c) return std::nullopt;
    QSqlQuery q(c->db());
    q.setForwardOnly(true);
    if (q.prepare(sql)) {
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (q.exec()) return q;
    }
    // The file opened for reading only has no status of its own to change.
    if (c == db_) readError(q);
    return std::nullopt;
}

bool Store::clear(QString *error, qint64 pupil) {
    if (server_) {
        // A PC whose role may not clear shows no button for it; the server refuses it too.
        const QString of = pupil ? QStringLiteral(" WHERE pupil = ?") : QString();
        const QVariantList values = pupil ? QVariantList{pupil} : QVariantList{};
        QString why;
        if (!serverWrite({QStringLiteral("DELETE FROM checks") + of,
                          QStringLiteral("DELETE FROM kind_totals") + of,
                          QStringLiteral("DELETE FROM day_totals") + of},
                         {values, values, values}, &why)) {
            if (error) *error = why;
            return false;
        }
        pending_.removeIf([pupil](const Check &c) { return pupil == 0 || c.pupil == pupil; });
        return true;
    }
    pending_.removeIf([pupil](const Check &c) { return pupil == 0 || c.pupil == pupil; });
    if (!open()) {
        if (error) *error = message();
        return false;
    }
    QSqlError e;
    if (db_->clearAll(&e, pupil)) return true;
    fail(db_->statusOf(e), e.text());
    if (error) *error = message();
    return false;
}

} // namespace history
