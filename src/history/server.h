#pragma once

#include <QDateTime>
#include <QMetaMethod>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <map>
#include <memory>
#include <optional>

// The class's shared history on the school's PostgreSQL server, through Qt's PostgreSQL
// driver. The password stays where libpq keeps it (~/.pgpass or the service file): nothing
// here ever holds one.
namespace history::server {

// Where the class server is: a libpq service name or a postgresql:// URI, as the teacher
// wrote it, and what the driver is given.
struct Address {
    QString shown;      // as written; never with a password
    QString options;    // libpq keywords for the driver's connect options, "key=value;..."
    bool plain = false; // the service or the URI says sslmode=disable: nothing is encrypted
};

// The address of `text`; none with `problem` set to a sentence for the teacher (a password
// in the URI, an unknown service, a malformed URI).
std::optional<Address> parse(const QString &text, QString *problem);

// The server kept in the settings ("" for the PC's own history), and keeping one.
QString saved();
void save(const QString &text);

// The schema the server's tables are at (table formivia_schema).
int schemaVersion();

// What the connected role may do beyond adding pupils and checks and reading the class.
struct Rights {
    bool rename = false; // rename and merge pupils
    bool remove = false; // delete pupils
    bool clear = false;  // clear a pupil's or the class's checks
};

// Tells of a check or a pupil changed on the server by any PC: pupils and clearings by
// LISTEN/NOTIFY, new checks by the checks' sequence read every pollMs while it is listened to.
class Changes : public QObject {
    Q_OBJECT
public:
    // Whether any page listens: nobody listening, nothing is polled.
    bool heard() const { return isSignalConnected(QMetaMethod::fromSignal(&Changes::changed)); }
signals:
    void changed();
};

// One connection to the server, made again when it was lost, at most once per `retryMs`.
class Link {
public:
    enum class State {
        Closed,  // not tried yet
        Ok,      // connected, the schema is this program's
        Offline, // the server does not answer: try again later
        Refused, // it answers but cannot be used (password, host, database, schema)
    };
    explicit Link(Address address);
    ~Link();
    Link(const Link &) = delete;
    Link &operator=(const Link &) = delete;

    const Address &address() const { return address_; }
    // Connected and usable, connecting first when due; false with problem() set.
    bool ready();
    State state() const { return state_; }
    // A sentence for the teacher when the state is not Ok.
    QString problem() const { return problem_; }
    QSqlDatabase db() const;
    Rights rights() const { return rights_; }
    // A statement failed with `error`: when the connection is gone, it is closed and tried
    // again later. True when the connection was lost (the statement may be run again).
    bool failed(const QSqlError &error);
    Changes *changes() { return &changes_; }
    // `sql` prepared on this connection once, kept until the connection goes; none when the
    // server refuses it (failed() has been told).
    QSqlQuery *prepared(const QString &sql);
    static constexpr int retryMs = 3000;
    static constexpr int pollMs = 2000;

private:
    bool connect();
    void close();
    void pollChecks();
    // Whether a server that was lost answers again, asked off the window's thread: an
    // unreachable host takes the whole connect timeout, and play must not stop for it. False
    // while the answer is awaited (a probe is started when none runs).
    bool answersAgain();

    Address address_;
    QString name_;
    State state_ = State::Closed;
    QString problem_, logged_;
    std::map<QString, QSqlQuery> prepared_;
    QTimer *poll_ = nullptr; // owned by changes_
    qint64 lastCheck_ = -1;  // the checks' sequence as last read
    Rights rights_;
    QDateTime nextTry_;
    Changes changes_;
    // The probe of answersAgain(): its thread, and what it found (set by the thread).
    std::unique_ptr<QThread> probe_;
    std::shared_ptr<std::atomic_bool> probeAnswered_;
};

// Opens `address` as the administrator: creates the tables in an empty database (or brings
// an older schema up to date) and the roles formivia_alunni and formivia_insegnante. Empty
// on success with `done` set to a line for the terminal; otherwise the sentence why.
QString setUp(const Address &address, QString *done);

} // namespace history::server
