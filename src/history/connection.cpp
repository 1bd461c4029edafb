/*
 * Opens named Qt SQLite connections to a history file and writes checks through statements
 * prepared once. A Connection owns a CheckInserts: prepareInserts must succeed before write,
 * because add uses the prepared queries without checking them. write opens an IMMEDIATE
 * transaction, inserts the check row and then one row per box, finishes both statements, and then
 * commits or rolls back. Failures come back through QSqlError out-parameters, and statusOf and
 * isUnwritable classify them by SQLite result code. forReading tries two read-only URI modes and
 * keeps the first whose user_version matches the current schema.
 */
#include "connection.h"

#include "identity.h"
#include "schema.h"

#include <QSqlDriver>
#include <QUrl>
#include <QVariant>
#include <atomic>
#ifdef Q_OS_WASM
#include <emscripten.h>
#include <sqlite3.h>
#endif

namespace history {

namespace {

// A process-wide counter gives every connection its own Qt connection name; it is atomic, so
// connections made on different threads cannot draw the same number.
std::atomic<int> connectionCount{0};

// SQLite's primary result codes (the low byte of the extended ones Qt reports).
enum : int {
    sqlitePerm = 3,
    sqliteBusy = 5,
    sqliteLocked = 6,
    sqliteReadOnly = 8,
    sqliteIoErr = 10,
    sqliteCorrupt = 11,
    sqliteFull = 13,
    sqliteCantOpen = 14,
    sqliteTooBig = 18,
    sqliteConstraint = 19,
    sqliteMismatch = 20,
    sqliteAuth = 23,
    sqliteRange = 25,
    sqliteNotADb = 26,
    // This is an extended code, with 19 in the second byte. statusOf tests it before masking,
    // because masking alone would leave sqliteIoErr, which falls through to Unavailable.
    sqliteIoErrShmSize = sqliteIoErr | (19 << 8),
};

#ifdef Q_OS_WASM
// In a browser page the file lives in memory, copied to the browser's storage by the page
// after each commit (webpage.cpp): SQLite calls this just before a commit ends, the page's
// copy waits for the event loop, after it.
int committing(void *) {
    EM_ASM({
        if (Module.formiviaWritten) Module.formiviaWritten();
    });
    // A nonzero return from an SQLite commit hook turns the commit into a rollback.
    return 0; // the commit goes on
}

void copyAfterCommits(const QSqlDatabase &db) {
    // Qt exposes the native handle as a QVariant; the type-name test guards the cast, and a null
    // handle adds no hook.
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        if (sqlite3 *h = *static_cast<sqlite3 *const *>(handle.data()))
            sqlite3_commit_hook(h, committing, nullptr);
}
#endif

// A null QString binds as SQL NULL; an empty box is an empty text.
QString text(const QString &s) {
    return s.isNull() ? QStringLiteral("") : s;
}

} // namespace

const char *verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Right:
        return "right";
    case Verdict::Wrong:
        return "wrong";
    case Verdict::Reveal:
        return "reveal";
    case Verdict::Hint:
        return "hint";
    }
    // This is reached only for a value outside the four enumerators, which is written as "wrong".
    return "wrong";
}

std::optional<Verdict> verdictNamed(QStringView name) {
    // Matches against verdictName's own texts, so the two stay inverse: "hint" gives Hint. The
    // comparison is case-sensitive, so "Hint" or an unknown name gives nullopt.
    for (Verdict v : {Verdict::Right, Verdict::Wrong, Verdict::Reveal, Verdict::Hint})
        if (name == QLatin1String(verdictName(v))) return v;
    return std::nullopt;
}

bool CheckInserts::prepare(const QSqlDatabase &db, QSqlError *error) {
    // emplace replaces any statements prepared earlier; if a prepare fails, its query stays
    // engaged but unprepared.
    check_.emplace(db);
    box_.emplace(db);
    if (!check_->prepare(QStringLiteral(
            "INSERT INTO checks(at_ms, local_time, screen, kind, pattern, unit, exercise, "
            "event_no, verdict, seconds, pupil, uid, calculator) "
            "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        *error = check_->lastError();
        return false;
    }
    if (!box_->prepare(QStringLiteral(
            "INSERT INTO boxes(check_id, position, box, caption, given, expected, typed, "
            "is_right) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"))) {
        *error = box_->lastError();
        return false;
    }
    return true;
}

qint64 CheckInserts::add(const Check &check, const QString &localTime, QSqlError *error) {
    // Requires a successful prepare. Values are bound by position, in the column order of the
    // INSERT text.
    QSqlQuery &c = *check_;
    c.bindValue(0, check.at.toMSecsSinceEpoch());
    c.bindValue(1, localTime);
    c.bindValue(2, text(check.screen));
    c.bindValue(3, text(check.kind));
    c.bindValue(4, check.pattern);
    c.bindValue(5, text(check.unit));
    c.bindValue(6, check.exercise);
    c.bindValue(7, check.eventNo);
    c.bindValue(8, QString::fromLatin1(verdictName(check.verdict)));
    c.bindValue(9, check.seconds);
    c.bindValue(10, check.pupil);
    // A check with no uid gets a fresh identity only in the stored row; the caller's const Check
    // keeps its empty uid.
    c.bindValue(11, check.uid.isEmpty() ? identity::make() : check.uid);
    c.bindValue(12, int(check.calculator));
    if (!c.exec()) {
        *error = c.lastError();
        return 0;
    }
    // The box rows point back to this checks row through check_id.
    const qint64 rowId = c.lastInsertId().toLongLong();
    QSqlQuery &b = *box_;
    for (qsizetype i = 0; i < check.boxes.size(); ++i) {
        const BoxEntry &e = check.boxes[i];
        b.bindValue(0, rowId);
        // position keeps the order of check.boxes, and the export sorts by it.
        b.bindValue(1, int(i));
        b.bindValue(2, text(e.box));
        b.bindValue(3, text(e.caption));
        b.bindValue(4, int(e.given));
        b.bindValue(5, text(e.expected));
        b.bindValue(6, text(e.typed));
        b.bindValue(7, int(e.right));
        // A failure partway through leaves the check row and the earlier boxes in place; write
        // runs add inside a transaction and rolls them back.
        if (!b.exec()) {
            *error = b.lastError();
            return 0;
        }
    }
    return rowId;
}

void CheckInserts::finish() {
    // An unset optional (prepare never called) is skipped.
    if (check_) check_->finish();
    if (box_) box_->finish();
}

Connection::Connection(const QString &path, int lockWaitMs)
    : name_(QStringLiteral("formivia-history-%1").arg(++connectionCount)) {
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    d.setDatabaseName(path);
    // With a busy timeout, SQLite keeps retrying a locked file for lockWaitMs before it reports
    // busy.
    d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs));
    open_ = d.open();
    // A failed open still leaves a usable object: isOpen is false and the cause is kept.
    if (!open_) openError_ = d.lastError();
#ifdef Q_OS_WASM
    if (open_) copyAfterCommits(d);
#endif
}

std::unique_ptr<Connection> Connection::forReading(const QString &path) {
    // The URI form is needed for the mode query parameters; full encoding keeps characters in the
    // path from being read as URI syntax.
    QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    // "mode=ro" comes first. "immutable=1" tells SQLite the file never changes, so it takes no
    // locks. A failed attempt's Connection is destroyed at the end of its iteration, which removes
    // its Qt connection.
    for (const char *mode : {"?mode=ro", "?immutable=1"}) {
        auto c = std::unique_ptr<Connection>(new Connection);
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->name_);
        d.setDatabaseName(uri + QLatin1String(mode));
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        c->open_ = d.open();
        QSqlError e;
        int version = 0;
        // Opening is lazy: the first read tells whether the file can be read this way.
        if (c->open_ && c->pragma(QStringLiteral("user_version"), &version, &e) &&
            version == schema::current())
            return c;
    }
    // This covers a file at another schema version as well as one that cannot be opened.
    return nullptr;
}

Connection::Connection() : name_(QStringLiteral("formivia-history-%1").arg(++connectionCount)) {}

Connection::~Connection() {
    // The file is closed before Qt removes the named connection.
    close();
    QSqlDatabase::removeDatabase(name_);
}

void Connection::close() {
    // The prepared queries belong to this database, so they are dropped before it closes.
    inserts_ = CheckInserts();
    if (open_) db().close();
    open_ = false;
}

bool Connection::exec(const QString &sql, QSqlError *error) {
    QSqlQuery q(db());
    if (q.exec(sql)) return true;
    *error = q.lastError();
    return false;
}

bool Connection::scalar(const QString &sql, int *value, QSqlError *error) {
    QSqlQuery q(db());
    if (!q.exec(sql)) {
        *error = q.lastError();
        return false;
    }
    if (!q.next()) {
        // A failed step shows here rather than in exec() for some errors.
        *error = q.lastError();
        // With no row and no error, the result is true and *value is left as it was, so a caller
        // should preset it, as forReading does with 0.
        return !error->isValid();
    }
    *value = q.value(0).toInt();
    return true;
}

void Connection::setLockWait(int ms) {
    QSqlError ignored;
    // The lock wait is best effort: a failure leaves the previous timeout in place.
    exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms), &ignored);
}

bool Connection::rollback(const QSqlError &cause, QSqlError *error) {
    *error = cause;
    QSqlError ignored;
    // The rollback's own failure goes to `ignored`, so it never overwrites the cause; when cause
    // is *error itself, the assignment above is a self-copy.
    exec(QStringLiteral("ROLLBACK"), &ignored);
    return false;
}

bool Connection::write(const Check &check, qint64 *id, QSqlError *error) {
    // IMMEDIATE waits for the write lock up front, where the lock wait applies; a deferred
    // transaction could fail at the first insert with no wait at all.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), error)) return false;
    // The local wall-clock text is derived here from the check's instant and stored beside at_ms.
    const qint64 rowId = inserts_.add(
        check, check.at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), error);
    // Finished before COMMIT or ROLLBACK, whatever add returned.
    inserts_.finish();
    if (rowId == 0) return rollback(*error, error);
    if (!exec(QStringLiteral("COMMIT"), error)) return rollback(*error, error);
    *id = rowId;
    return true;
}

bool Connection::clearAll(QSqlError *error, qint64 pupil, bool removePupil) {
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), error)) return false;
    // pupil 0 leaves the WHERE clause out, so every pupil's rows go; pupil 7 gives " WHERE pupil =
    // 7".
    const QString of = pupil ? QStringLiteral(" WHERE pupil = %1").arg(pupil) : QString();
    const QString boxesOf =
        pupil ? QStringLiteral(" WHERE check_id IN (SELECT id FROM checks WHERE pupil = %1)")
                    .arg(pupil)
              : QString();
    // boxes is emptied first: its subquery selects through checks, which must still hold the
    // pupil's rows.
    for (const QString &sql :
         {QStringLiteral("DELETE FROM boxes") + boxesOf, QStringLiteral("DELETE FROM checks") + of,
          QStringLiteral("DELETE FROM kind_totals") + of,
          QStringLiteral("DELETE FROM day_totals") + of})
        if (!exec(sql, error)) return rollback(*error, error);
    // A deleted pupil's identities stay, as deleted: an old export does not bring it back.
    if (removePupil &&
        !(exec(QStringLiteral("UPDATE identities SET pupil = NULL WHERE pupil = %1").arg(pupil),
               error) &&
          exec(QStringLiteral("DELETE FROM pupils WHERE id = %1").arg(pupil), error)))
        return rollback(*error, error);
    if (!exec(QStringLiteral("COMMIT"), error)) return rollback(*error, error);
    return true;
}

bool Connection::isUnwritable(const QSqlError &error) {
    // Only the primary code, in the low byte, decides.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case sqliteTooBig:
    case sqliteConstraint:
    case sqliteMismatch:
    case sqliteRange:
        return true;
    default:
        return false;
    }
}

Status Connection::statusOf(const QSqlError &error) const {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // An error with no numeric native code, such as one raised by Qt itself, counts as
    // Unavailable.
    if (!ok) return Status::Unavailable;
    if (code == sqliteIoErrShmSize) return Status::DiskFull;
    switch (code & 0xff) {
    case sqliteBusy:
    case sqliteLocked:
        return Status::Locked;
    case sqliteFull:
        return Status::DiskFull;
    case sqlitePerm:
    case sqliteReadOnly:
    case sqliteCantOpen:
    case sqliteAuth:
        return Status::ReadOnly;
    case sqliteCorrupt:
    case sqliteNotADb:
        return Status::Damaged;
    default:
        return Status::Unavailable;
    }
}

} // namespace history
