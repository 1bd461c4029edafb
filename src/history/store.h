#pragma once

#include "check.h"
#include "mastery.h"

#include "core/tools.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;

namespace history {

class Connection;
namespace server {
class Link;
struct Address;
} // namespace server

// What became of the history file; anything but Ok keeps the program playing without it
// (or, while locked or on a full disk, keeps the checks in memory until it can write).
enum class Status {
    Closed, // not opened yet
    Ok,
    SetAside,    // the file was damaged: kept under a new name, a fresh one started
    Newer,       // written by a later version: left alone
    ReadOnly,    // the folder or the file cannot be written
    DiskFull,    // the disk has no room: checks wait in memory
    Locked,      // another program holds the file: checks wait in memory
    Damaged,     // damage found while in use: left alone until the next start
    Unavailable, // anything else (no SQLite driver, ...)
};

// Totals of one kind of figure ("Triangolo rettangolo" on the triangle screen).
struct KindTotals {
    QString screen, kind;
    int exercises = 0;  // exercises with at least one check or reveal
    int rightFirst = 0; // right at the first check
    int rightLater = 0; // right after one or more wrong checks
    int checks = 0;     // checks, right and wrong
    int right = 0;      // checks judged right
    int reveals = 0;
    int withCalculator = 0; // checks made with the calculator on
    QDateTime last;         // the last check or reveal
    // Share of the checks judged right, 0..1; 0 without checks.
    double share() const { return checks > 0 ? double(right) / checks : 0; }
};

// One day's checks, all kinds together.
struct DayTotals {
    QDate day;
    int checks = 0;
    int right = 0;
    double share() const { return checks > 0 ? double(right) / checks : 0; }
};

// A kind to practise again and its recent results.
struct ReviewItem {
    QString screen, kind;
    int checks = 0, right = 0, reveals = 0;
    // Reveals count as missed checks: giving up is no better than a wrong answer.
    double share() const {
        const int tries = checks + reveals;
        return tries > 0 ? double(right) / tries : 0;
    }
};

// A pupil of this PC; `picture` names one of the program's drawings ("sole").
// `identity` is made where the pupil was added and travels with its rows in the exports.
struct Pupil {
    qint64 id = 0;
    QString name, picture, identity;
    tools::Tools tools; // chosen by the teacher for this pupil
};

// What became of one file of an import.
struct ImportReport {
    QString file;      // its name, as the teacher chose it
    bool done = false; // its rows are in (or were all here already)
    int added = 0;     // rows added
    QString why;       // on refusal, a sentence
    QStringList notes; // what the teacher should know besides: renamed or deleted pupils
};

// One pupil's practice of one figure, for the class view.
struct ClassRow {
    qint64 pupil = 0;
    QString name, screen;
    int exercises = 0, rightFirst = 0, checks = 0;
    QDateTime last;
    int withCalculator = 0; // checks made with the calculator on
};

// The history of every check and reveal, in an SQLite file. One instance per open file;
// it touches the disk only when first used, so creating it costs nothing at start-up.
// Nothing here ever deletes or overwrites a file it did not create: a damaged one is
// renamed aside, a newer or locked one is left as it is.
class Store {
public:
    // `folder` holds the file "storia.sqlite"; it is created when missing.
    explicit Store(const QString &folder);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // The file's path, and the default folder for the running program.
    QString path() const { return path_; }
    static QString defaultFolder();

    // Opens the file if not yet done; true when it can be written.
    bool open();
    Status status() const { return status_; }
    // A plain Italian sentence for the pupil when status() is not Ok or Closed; the file
    // kept aside after damage, if any.
    QString message() const;
    QString setAsidePath() const { return setAside_; }

    // Stores one event in its own transaction; returns its row id once committed, 0 when
    // it waits in memory (locked, full disk) and -1 when it cannot be kept.
    qint64 record(const Check &check);
    // Checks waiting in memory; a record or a query tries to write them first.
    int pending() const { return int(pending_.size()); }
    // Tries once more to write what waits; true when nothing waits any more.
    bool flush();

    // The pupils of this PC, in the order of their names; empty when the file cannot be read.
    QList<Pupil> pupils();
    // Who plays now: the one chosen last, else the first of pupils(); 0 without a file.
    qint64 currentPupil();
    void setCurrentPupil(qint64 id);
    Pupil pupil(qint64 id);
    static constexpr int maxPupils = 40;
    static constexpr int maxNameLength = 30; // characters as the pupil sees them
    // Why `name` cannot be a pupil's name (the pupil `except` aside), as a sentence for the
    // pupil; empty when it can. Names are trimmed first.
    QString nameProblem(const QString &name, qint64 except = 0);
    // The new pupil's id, 0 with `error` set.
    qint64 addPupil(const QString &name, QString *error);
    bool renamePupil(qint64 id, const QString &name, QString *error);
    // The pupil's tools (the defaults for a pupil the file does not hold).
    tools::Tools tools(qint64 id) { return pupil(id).tools; }
    bool setTools(qint64 id, const tools::Tools &tools, QString *error);
    // Deletes the pupil and every row of theirs; the last pupil stays. Its identity is kept
    // as deleted, so importing an old export does not bring the pupil back.
    bool removePupil(qint64 id, QString *error);
    // Gives every row of `from` to `into` and deletes `from`; an import of `from`'s rows
    // finds them under `into` from now on.
    bool mergePupils(qint64 from, qint64 into, QString *error);

    // For the progress page, of one pupil or (pupil 0) of the whole class; empty when the
    // file cannot be read.
    QList<KindTotals> kinds(qint64 pupil = 0);
    // The `days` up to `today`: one entry per day from `today - days + 1` to `today`, days
    // without checks included, and the kinds practised in them with the lowest share, at most
    // `count`. One reading of the file gives both, for the progress page.
    struct Recent {
        QList<DayTotals> days;
        QList<ReviewItem> review;
    };
    Recent recent(int days, QDate today, qint64 pupil, int count);
    // The same days, all without checks.
    static QList<DayTotals> emptyDays(int days, QDate today);
    // Every pupil's practice of every figure they practised.
    QList<ClassRow> classTable();
    // How well a pupil (0: the current one) knows one kind, from its last masteryWindow
    // counting events (mastery.h); "Da iniziare" when the file cannot be read.
    Level level(qint64 pupil, const QString &screen, const QString &kind);
    // What that level is made of: the kind's last masteryWindow counting events, newest first.
    QList<Outcome> outcomes(qint64 pupil, const QString &screen, const QString &kind);
    // The same pupil's misses (wrong checks and reveals) per pattern among the kind's last
    // recentEvents events; patterns without a miss are left out.
    static constexpr int recentEvents = 200;
    QHash<int, int> missedPatterns(qint64 pupil, const QString &screen, const QString &kind);

    // Adds the rows of a CSV exported by this program on another PC: whole or not at all;
    // rows already here (same pupil, time, figure, kind and attempt) are skipped, so the same
    // file twice adds nothing. `added` gets the rows added; on refusal `error` gets a sentence.
    bool importCsv(const QString &file, int *added, QString *error);
    // The same for several files, from any thread, through a connection of its own to
    // `historyFile` (path()): each file is read and judged whole, the good ones are written
    // in one transaction. `cancel` turning true rolls it back, leaving the history as it
    // was; `progress` hears the rows written. One report per file; false with `error` when
    // nothing could be written (cancelled: error empty). Call readyToImport() first, here.
    bool readyToImport(QString *error);
    static bool importFiles(const QString &historyFile, const QStringList &files,
                            QList<ImportReport> *reports, QString *error,
                            const std::function<void(int done, int total)> &progress = {},
                            const std::atomic_bool *cancel = nullptr);

    // One line per check, for a spreadsheet (see csv.cpp); the file is written whole or not
    // at all. On failure `error` gets a sentence for the pupil.
    bool exportCsv(const QString &file, QString *error);
    // The same in two halves, so the window need not wait for a long history: first, here,
    // what waits in memory is written (false with `error` when the file cannot be read);
    // then, from any thread, the file at `historyFile` (path()) is read through a
    // connection of its own. `progress` hears the checks written and their number.
    using Progress = std::function<void(int done, int total)>;
    bool readyToExport(QString *error);
    static bool exportCsvFrom(const QString &historyFile, const QString &file, QString *error,
                              const Progress &progress);
    // Empties the history of one pupil, or (0) of all (the file and the pupils stay). On
    // failure `error` gets a sentence.
    bool clear(QString *error, qint64 pupil = 0);

    // The schema this program writes.
    static int schemaVersion();

    // The class server (server.h): from now on the pupils and their progress are read there
    // and every check goes there, kept first in this PC's file (its outbox) until the server
    // has it, so a server away or a crash loses nothing and counts nothing twice.
    void useServer(const server::Address &address);
    bool onServer() const { return bool(server_); }
    server::Link *server() const { return server_.get(); }
    // Whether "Chi sei?" asks who plays: several pupils on this PC, or a class on a server.
    bool asksWhoPlays();
    // Checks not yet where they belong: in memory, or in the outbox for the server.
    int waiting();
    // What this PC may do: everything with its own file; on a server, what its role may.
    bool canRename();
    bool canRemove();
    bool canClear();
    // Sends this PC's own history to the server once: pupils matched by identity, then by
    // name, new ones added; a check already there (by its id) is skipped, so sending twice
    // adds nothing. All or nothing; on failure `error` gets a sentence.
    bool sendLocal(int *added, int *already, int *pupils, QString *error);

private:
    // Where the progress page reads: the open file, or, while checks wait because the
    // folder is read-only or the disk full, the intact file opened for reading only.
    Connection *reader();

    // A reading query on reader(), `values` bound in order, run; none when the file cannot
    // be read, and then the failure is said through readError.
    std::optional<QSqlQuery> select(const QString &sql, const QVariantList &values = {});

    bool openFile();
    bool readError(const QSqlQuery &q);
    // The server's side of recording (serverstore.cpp): into the outbox, then sent in order.
    bool queue(const Check &check, QSqlError *error);
    bool sendOutbox(); // true when the outbox is empty
    bool sendNow(const Check &check);
    QVariantList sendValues(const Check &check, const QString &identity);
    QString identityOf(qint64 pupil);
    QList<Pupil> serverPupils();
    bool serverWrite(const QStringList &sql, const QList<QVariantList> &values, QString *error);
    Status connectFile();
    bool createFresh();
    bool setFileAside();
    void removeStaleFresh();
    void fail(Status status, const QString &detail = QString());

    QString folder_, path_, setAside_, detail_;
    Status status_ = Status::Closed;
    bool final_ = false; // a newer file, no driver: nothing to retry while the program runs
    Connection *db_ = nullptr;
    std::unique_ptr<Connection> readOnly_;
    QList<Check> pending_;
    qint64 lastId_ = 0;
    qint64 current_ = 0;
    std::unique_ptr<server::Link> server_;
    QList<Pupil> classPupils_; // the server's pupils as last read, for a server away
    std::unique_ptr<QObject> retry_;
    bool outboxEmpty_ = false; // known empty: a check may go to the server directly
};

// The store the program records into; none in tests and the gallery unless they set one.
Store *active();
void setActive(Store *store);

} // namespace history
