#pragma once

#include "check.h"
#include "store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <optional>

namespace history {

const char *verdictName(Verdict verdict);
// The verdict a history or an export names; none for a name it does not know.
std::optional<Verdict> verdictNamed(QStringView name);

// The statements that write a check and its boxes, prepared once on a connection: recording
// and import write the same rows through them, each inside a transaction of its own.
class CheckInserts {
public:
    bool prepare(const QSqlDatabase &db, QSqlError *error);
    // `check` and its boxes, kept at `localTime` (the wall clock it was answered by); its row
    // id, or 0 with `error` set.
    qint64 add(const Check &check, const QString &localTime, QSqlError *error);
    void finish();

private:
    std::optional<QSqlQuery> check_, box_;
};

// One named Qt SQL connection to a history file, with the statements a check needs
// prepared once. Closing it (or destroying it) releases the file.
class Connection {
public:
    Connection(const QString &path, int lockWaitMs);
    // The file opened for reading only, as it is: for a folder that cannot be written, where
    // SQLite cannot make its shared index, it is read as a file nothing changes. Null when
    // it cannot be read.
    static std::unique_ptr<Connection> forReading(const QString &path);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return open_; }
    QSqlError openError() const { return openError_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    void close();

    bool exec(const QString &sql, QSqlError *error);
    // The first column of the first row of a query, as a whole number.
    bool scalar(const QString &sql, int *value, QSqlError *error);
    bool pragma(const QString &name, int *value, QSqlError *error) {
        return scalar(QStringLiteral("PRAGMA ") + name, value, error);
    }
    void setLockWait(int ms);

    bool prepareInserts(QSqlError *error) { return inserts_.prepare(db(), error); }
    // One check and its boxes in one transaction; its row id once committed.
    bool write(const Check &check, qint64 *id, QSqlError *error);
    // Every pupil's rows, or (pupil > 0) one pupil's.
    bool clearAll(QSqlError *error, qint64 pupil = 0, bool removePupil = false);
    // Rolls back the open transaction after `cause`; false, with `error` set to it.
    bool abort(const QSqlError &cause, QSqlError *error) { return rollback(cause, error); }

    // An error of the check itself rather than of the file: writing it again cannot help.
    static bool isUnwritable(const QSqlError &error);
    // What an SQLite error means for the file.
    Status statusOf(const QSqlError &error) const;

private:
    Connection(); // not yet open: forReading opens it
    bool rollback(const QSqlError &cause, QSqlError *error);

    QString name_;
    bool open_ = false;
    QSqlError openError_;
    CheckInserts inserts_;
};

} // namespace history
