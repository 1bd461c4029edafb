#include "server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <array>
#include <atomic>
#include <initializer_list>

namespace history::server {

namespace {

// The texts of this file, in the translation context of "history".
struct Text {
    // Gives the struct a static tr(), so the free functions below can translate through Text::tr
    // without being QObjects.
    Q_DECLARE_TR_FUNCTIONS(history)
};

// Raised once in each Link's constructor to give every Link a distinct Qt connection name; atomic,
// so two Links built at once still get different numbers.
std::atomic<int> linkCount{0};

// The QSettings key under which saved() reads and save() writes the address text.
const char *const settingsKey = "server/address";
// Subscribed in connect(); it matches the pg_notify channel that formivia_changed() raises in
// version 1.
const char *const channel = "formivia";

// The libpq keywords an address may carry; anything else (a password above all) is refused.
const std::initializer_list<const char *> keywords = {
    "host",
    "hostaddr",
    "port",
    "dbname",
    "user",
    "sslmode",
    "sslcert",
    "sslkey",
    "sslrootcert",
    "sslcrl",
    "connect_timeout",
    "service",
    "application_name",
    "target_session_attrs",
    "keepalives_idle",
};

// Exact, case-sensitive match, so a URL query key such as "Host" makes parse() refuse the address.
bool known(const QString &key) {
    for (const char *k : keywords)
        if (key == QLatin1String(k)) return true;
    return false;
}

// The driver joins the options with spaces: a value must be one plain word.
bool plainWord(const QString &value) {
    // An empty value is refused as well: "?sslmode=" in a URL fails here and is not treated as if
    // sslmode had been left out.
    if (value.isEmpty()) return false;
    // Whitespace, quotes, backslash, ';' and '=' are refused because any of them could split or
    // quote a key=value pair once parse() joins the options with ';'.
    for (QChar c : value)
        if (c.isSpace() || c == u'\'' || c == u'"' || c == u'\\' || c == u';' || c == u'=')
            return false;
    return true;
}

// The services files libpq reads, the user's first.
QStringList serviceFiles() {
    // The order matters, because service() stops at the first file that has the section.
    QStringList files;
    const QByteArray own = qgetenv("PGSERVICEFILE");
    // PGSERVICEFILE, when set, replaces the per-user ~/.pg_service.conf.
    files.append(own.isEmpty() ? QDir::home().filePath(QStringLiteral(".pg_service.conf"))
                               : QFile::decodeName(own));
    const QByteArray sysconf = qgetenv("PGSYSCONFDIR");
    // PGSYSCONFDIR, when set, replaces /etc/postgresql-common as the directory of the system-wide
    // pg_service.conf.
    files.append(QDir(sysconf.isEmpty() ? QStringLiteral("/etc/postgresql-common")
                                        : QFile::decodeName(sysconf))
                     .filePath(QStringLiteral("pg_service.conf")));
    return files;
}

// The keywords of service `name` from the first services file that has it; none when no file
// has it.
std::optional<QHash<QString, QString>> service(const QString &name) {
    // A file that cannot be opened is skipped, so a missing user file falls through to the system
    // one.
    for (const QString &path : serviceFiles()) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QTextStream in(&f);
        bool inside = false, found = false;
        QHash<QString, QString> values;
        while (!in.atEnd()) {
            // A minimal INI reader: lines are trimmed, and blank lines and '#' comment lines are
            // skipped.
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            if (line.startsWith(u'[')) {
                // Each header turns `inside` on or off, and the name must match exactly. If one
                // file has the same section twice, both are read, and a key seen again replaces
                // the earlier value.
                inside = line == u'[' + name + u']';
                found = found || inside;
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            // `eq > 0` requires a non-empty key, so lines with no '=' or starting with '=' are
            // ignored. "sslmode = disable" gives key "sslmode" and value "disable".
            if (inside && eq > 0)
                values.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
        // A section that is present but empty still counts as found, so an empty hash is returned
        // and later files are not read.
        if (found) return values;
    }
    return std::nullopt;
}

// Runs one statement on q. On failure it copies q's error into `error`, which must be non-null,
// and returns false so callers can chain calls with &&.
bool run(QSqlQuery &q, const QString &sql, QSqlError *error) {
    if (q.exec(sql)) return true;
    *error = q.lastError();
    return false;
}

// Version 1: the class's pupils and their checks, as the PC's own file keeps them, with each
// check's id made on the PC where it was answered, so a check sent twice is kept once. The
// running totals are kept by a trigger that runs with the owner's rights, since the pupils'
// role may add checks but not touch the totals. A change of the pupils or a clearing tells
// the listening PCs (NOTIFY); a new check does not: NOTIFY takes a lock of the whole server
// at every commit, which held 30 PCs writing at once to twice psql's time. New checks show
// as the checks' sequence moving (Link polls it).
const std::initializer_list<const char *> version1 = {
    R"(CREATE TABLE formivia_schema(version integer NOT NULL))",
    R"(INSERT INTO formivia_schema VALUES(0))",
    R"(CREATE TABLE pupils(
        id bigserial PRIMARY KEY,
        name text NOT NULL,
        folded text NOT NULL UNIQUE,
        picture text NOT NULL,
        identity text NOT NULL UNIQUE))",
    R"(CREATE TABLE identities(
        identity text PRIMARY KEY,
        pupil bigint REFERENCES pupils(id) ON DELETE SET NULL))",
    R"(CREATE TABLE checks(
        id bigserial PRIMARY KEY,
        uid text NOT NULL UNIQUE,
        pupil bigint NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,
        at_ms bigint NOT NULL,
        local_time text NOT NULL,
        screen text NOT NULL,
        kind text NOT NULL,
        pattern integer NOT NULL,
        unit text NOT NULL,
        exercise bigint NOT NULL,
        event_no integer NOT NULL,
        verdict text NOT NULL CHECK(verdict IN ('right', 'wrong', 'reveal', 'hint')),
        seconds double precision NOT NULL,
        calculator integer NOT NULL DEFAULT 0))",
    R"(CREATE INDEX checks_kind ON checks(pupil, screen, kind, at_ms))",
    // The checks made with the calculator, which the class view counts: few rows, found
    // without reading every check.
    R"(CREATE INDEX checks_calculator ON checks(pupil, screen, kind) WHERE calculator = 1)",
    R"(CREATE TABLE boxes(
        check_id bigint NOT NULL REFERENCES checks(id) ON DELETE CASCADE,
        position integer NOT NULL,
        box text NOT NULL,
        caption text NOT NULL,
        given integer NOT NULL,
        expected text NOT NULL,
        typed text NOT NULL,
        is_right integer NOT NULL,
        PRIMARY KEY(check_id, position)))",
    R"(CREATE TABLE kind_totals(
        pupil bigint NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,
        screen text NOT NULL,
        kind text NOT NULL,
        exercises integer NOT NULL,
        right_first integer NOT NULL,
        right_later integer NOT NULL,
        checks integer NOT NULL,
        checks_right integer NOT NULL,
        reveals integer NOT NULL,
        last_ms bigint NOT NULL,
        PRIMARY KEY(pupil, screen, kind)))",
    R"(CREATE TABLE day_totals(
        day text NOT NULL,
        pupil bigint NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,
        screen text NOT NULL,
        kind text NOT NULL,
        checks integer NOT NULL,
        checks_right integer NOT NULL,
        reveals integer NOT NULL,
        PRIMARY KEY(day, pupil, screen, kind)))",
    R"(CREATE FUNCTION formivia_totals() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
       SET search_path FROM CURRENT AS $$
    BEGIN
        IF NEW.verdict <> 'hint' THEN
            INSERT INTO kind_totals VALUES(NEW.pupil, NEW.screen, NEW.kind,
                (NEW.event_no = 1)::int, (NEW.verdict = 'right' AND NEW.event_no = 1)::int,
                (NEW.verdict = 'right' AND NEW.event_no > 1)::int, (NEW.verdict <> 'reveal')::int,
                (NEW.verdict = 'right')::int, (NEW.verdict = 'reveal')::int, NEW.at_ms)
            ON CONFLICT(pupil, screen, kind) DO UPDATE SET
                exercises = kind_totals.exercises + excluded.exercises,
                right_first = kind_totals.right_first + excluded.right_first,
                right_later = kind_totals.right_later + excluded.right_later,
                checks = kind_totals.checks + excluded.checks,
                checks_right = kind_totals.checks_right + excluded.checks_right,
                reveals = kind_totals.reveals + excluded.reveals,
                last_ms = greatest(kind_totals.last_ms, excluded.last_ms);
            INSERT INTO day_totals VALUES(substr(NEW.local_time, 1, 10), NEW.pupil, NEW.screen,
                NEW.kind, (NEW.verdict <> 'reveal')::int, (NEW.verdict = 'right')::int,
                (NEW.verdict = 'reveal')::int)
            ON CONFLICT(day, pupil, screen, kind) DO UPDATE SET
                checks = day_totals.checks + excluded.checks,
                checks_right = day_totals.checks_right + excluded.checks_right,
                reveals = day_totals.reveals + excluded.reveals;
        END IF;
        RETURN NULL;
    END $$)",
    R"(CREATE TRIGGER checks_totals AFTER INSERT ON checks
       FOR EACH ROW EXECUTE FUNCTION formivia_totals())",
    R"(CREATE FUNCTION formivia_changed() RETURNS trigger LANGUAGE plpgsql AS $$
    BEGIN
        PERFORM pg_notify('formivia', '');
        RETURN NULL;
    END $$)",
    R"(CREATE TRIGGER pupils_changed AFTER INSERT OR UPDATE OR DELETE ON pupils
       FOR EACH STATEMENT EXECUTE FUNCTION formivia_changed())",
    R"(CREATE TRIGGER checks_removed AFTER DELETE ON checks
       FOR EACH STATEMENT EXECUTE FUNCTION formivia_changed())",
};

// steps[v] holds the statements that take a database from version v to v + 1, and schemaVersion()
// is the number of entries. With just version1, a database at version 0 runs steps[0] and is
// marked 1.
const std::array steps = {version1};

// The two roles and what each may do, given again at every set-up so a newer step's tables
// get their rights too. The pupils' PCs add pupils and checks and read the class; only the
// teacher renames, merges, deletes and clears.
const std::initializer_list<const char *> roles = {
    R"(DO $$ BEGIN
        IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'formivia_alunni') THEN
            CREATE ROLE formivia_alunni NOLOGIN;
        END IF;
        IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'formivia_insegnante') THEN
            CREATE ROLE formivia_insegnante NOLOGIN;
        END IF;
        EXECUTE format('GRANT CONNECT ON DATABASE %I TO formivia_alunni, formivia_insegnante',
                       current_database());
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO formivia_alunni, formivia_insegnante',
                       current_schema());
    END $$)",
    R"(GRANT SELECT ON formivia_schema, pupils, identities, checks, boxes, kind_totals,
        day_totals TO formivia_alunni, formivia_insegnante)",
    R"(GRANT INSERT ON pupils, identities, checks, boxes TO formivia_alunni, formivia_insegnante)",
    R"(GRANT USAGE, SELECT ON SEQUENCE pupils_id_seq, checks_id_seq
        TO formivia_alunni, formivia_insegnante)",
    R"(GRANT UPDATE, DELETE ON pupils, identities, checks, boxes, kind_totals, day_totals
        TO formivia_insegnante)",
    R"(GRANT INSERT ON kind_totals, day_totals TO formivia_insegnante)",
};

// What inspect() found. Failed means a query failed; `error` is then set only as far as run() or q
// could report it.
enum class Found { Ours, Empty, Foreign, Failed };

// What the connected database holds: our schema at `version`, nothing, or another's tables.
Found inspect(const QSqlDatabase &db, int *version, QSqlError *error) {
    QSqlQuery q(db);
    // A single query answers two questions: whether the marker table formivia_schema resolves
    // through the search path, and how many tables the current schema holds.
    if (!run(q,
             QStringLiteral("SELECT to_regclass('formivia_schema') IS NOT NULL, (SELECT count(*) "
                            "FROM pg_tables WHERE schemaname = current_schema())"),
             error) ||
        !q.next()) {
        // Keeps an error that run() already stored; when only next() failed, q's last error is
        // taken instead.
        if (!error->isValid()) *error = q.lastError();
        return Found::Failed;
    }
    const bool ours = q.value(0).toBool();
    const int tables = q.value(1).toInt();
    // With no marker table, one table or more means another program's database (Foreign), and none
    // means Empty.
    if (!ours) return tables > 0 ? Found::Foreign : Found::Empty;
    // The marker table gets its row from version1's INSERT, and setUp() updates it. If the table
    // had no rows, max() would be NULL and toInt() would give 0.
    if (!run(q, QStringLiteral("SELECT max(version) FROM formivia_schema"), error) || !q.next())
        return Found::Failed;
    *version = q.value(0).toInt();
    return Found::Ours;
}

// Why a connection could not be made, for the teacher; `offline` when trying later may help.
QString whyNotConnected(const Address &address, const QSqlError &error, bool *offline) {
    // Picks a message by searching the server's text for English libpq phrases. The order matters:
    // authentication first, then host name, "does not exist" and SSL. Any other failure counts as
    // offline, meaning that retrying may help.
    const QString detail = error.databaseText().trimmed();
    *offline = false;
    if (detail.contains(QLatin1String("password authentication failed")) ||
        detail.contains(QLatin1String("no password supplied")) ||
        detail.contains(QLatin1String("authentication failed")))
        return Text::tr("Il server %1 non accetta l'utente o la password: controlla la riga del "
                        "server in ~/.pgpass (con permessi 0600) o nel file dei servizi.")
            .arg(address.shown);
    if (detail.contains(QLatin1String("could not translate host name")))
        return Text::tr("Il server %1 non si trova in rete: controlla il nome del computer.")
            .arg(address.shown);
    if (detail.contains(QLatin1String("does not exist")))
        return Text::tr("Il server %1 non ha la base di dati o l'utente indicati (%2).")
            .arg(address.shown, detail.section(u'\n', 0, 0));
    if (detail.contains(QLatin1String("SSL")))
        return Text::tr("Il server %1 non accetta una connessione cifrata: se la rete della "
                        "scuola è sicura, scrivi sslmode=disable nel servizio (%2).")
            .arg(address.shown, detail.section(u'\n', 0, 0));
    *offline = true;
    return Text::tr("Il server %1 non risponde: i controlli restano su questo computer e "
                    "partono appena torna.")
        .arg(address.shown);
}

} // namespace

// Builds a list of key/value options from either form, validates every value, adds the sslmode,
// connect_timeout and application_name defaults, then joins the list. `problem` must be non-null
// and is written only when std::nullopt is returned.
std::optional<Address> parse(const QString &given, QString *problem) {
    const QString text = given.trimmed();
    Address a;
    QList<QPair<QString, QString>> options;
    QString serviceName;
    QString sslmode;
    if (text.startsWith(QLatin1String("postgresql://")) ||
        text.startsWith(QLatin1String("postgres://"))) {
        // StrictMode makes QUrl reject malformed input instead of repairing it.
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid()) {
            *problem = Text::tr("L'indirizzo del server %1 non è scritto bene.").arg(text);
            return std::nullopt;
        }
        const QUrlQuery query(url);
        // A password is refused whether it sits in the user-info part or in a query item. The
        // query case is caught here, before known() would reject it with a less specific message.
        if (!url.password().isEmpty() || query.hasQueryItem(QStringLiteral("password"))) {
            *problem = Text::tr("L'indirizzo del server contiene una password: Formivia non la "
                                "conserva. Mettila in ~/.pgpass (con permessi 0600) e riscrivi "
                                "l'indirizzo senza.");
            return std::nullopt;
        }
        if (!url.host().isEmpty()) options.append({QStringLiteral("host"), url.host()});
        if (url.port() > 0) options.append({QStringLiteral("port"), QString::number(url.port())});
        const QString db = url.path().mid(1);
        if (!db.isEmpty()) options.append({QStringLiteral("dbname"), db});
        if (!url.userName().isEmpty()) options.append({QStringLiteral("user"), url.userName()});
        // Each query item is appended in order, so a repeated key appears twice. For sslmode and
        // service, the last value given is the one remembered for the steps below.
        for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
            if (!known(key)) {
                *problem = Text::tr("L'indirizzo del server ha un'opzione che Formivia non usa: "
                                    "%1.")
                               .arg(key);
                return std::nullopt;
            }
            if (key == QLatin1String("sslmode")) sslmode = value;
            if (key == QLatin1String("service")) serviceName = value;
            options.append({key, value});
        }
        // The text used in every message to the teacher.
        a.shown = url.toString(QUrl::RemovePassword);
    } else {
        // A bare service name may contain only ASCII letters, digits, '-', '_' and '.', and must
        // not be empty: "classe-3b" passes, "classe 3b" does not.
        static const QString allowed = QStringLiteral("-_.");
        bool word = !text.isEmpty();
        for (QChar c : text)
            word = word && (c.isLetterOrNumber() || allowed.contains(c)) && c.unicode() < 128;
        if (!word) {
            *problem = Text::tr("%1 non è né il nome di un servizio né un indirizzo "
                                "postgresql://.")
                           .arg(text);
            return std::nullopt;
        }
        serviceName = text;
        options.append({QStringLiteral("service"), text});
        a.shown = text;
    }
    // A service named in either form must exist in one of the services files. Its sslmode is used
    // only when the address gave none.
    if (!serviceName.isEmpty()) {
        const auto values = service(serviceName);
        if (!values) {
            *problem = Text::tr("Il servizio %1 non c'è in %2.")
                           .arg(serviceName, serviceFiles().join(Text::tr(" né in ")));
            return std::nullopt;
        }
        if (sslmode.isEmpty()) sslmode = values->value(QStringLiteral("sslmode"));
    }
    // Every value is checked, including host, user and dbname taken from the URL, because all of
    // them end up in the joined string.
    for (const auto &[key, value] : options)
        if (!plainWord(value)) {
            *problem =
                Text::tr("Il valore di %1 nell'indirizzo del server non è accettato.").arg(key);
            return std::nullopt;
        }
    // Encrypted unless the school said otherwise: prefer and allow would fall back quietly.
    a.plain = sslmode == QLatin1String("disable");
    // A missing sslmode, "prefer" or "allow" becomes sslmode=require: "?sslmode=prefer" ends up as
    // require, while "verify-full" is kept. removeIf drops every earlier sslmode entry, so exactly
    // one remains.
    if (sslmode.isEmpty() || sslmode == QLatin1String("prefer") ||
        sslmode == QLatin1String("allow")) {
        options.removeIf([](const auto &o) { return o.first == QLatin1String("sslmode"); });
        options.append({QStringLiteral("sslmode"), QStringLiteral("require")});
    }
    // A connect_timeout the user gave is kept as it is; only when there is none is 2 appended.
    bool timeout = false;
    for (const auto &o : options)
        timeout = timeout || o.first == QLatin1String("connect_timeout");
    // A server gone from the network is told within seconds, not after TCP's minutes: the
    // window waits for it while it retries (libpq takes 2 s at least).
    if (!timeout) options.append({QStringLiteral("connect_timeout"), QStringLiteral("2")});
    // Appended after any application_name the address already carried.
    options.append({QStringLiteral("application_name"), QStringLiteral("formivia")});
    QStringList parts;
    for (const auto &[key, value] : options)
        parts.append(key + u'=' + value);
    // Joined with ';', the separator QPSQL's setConnectOptions expects. The service "mydb" gives
    // "service=mydb;sslmode=require;connect_timeout=2;application_name=…".
    a.options = parts.join(u';');
    return a;
}

// Reads the user-scope INI file; returns an empty string when nothing has been saved.
QString saved() {
    const QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("formivia"),
                      QStringLiteral("formivia"));
    return s.value(QLatin1String(settingsKey)).toString();
}

// Empty text removes the key rather than storing an empty value, and sync() writes the change to
// disk at once.
void save(const QString &text) {
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("formivia"),
                QStringLiteral("formivia"));
    if (text.isEmpty())
        s.remove(QLatin1String(settingsKey));
    else
        s.setValue(QLatin1String(settingsKey), text);
    s.sync();
}

// Equal to the number of entries in steps, so each added step raises the version by one.
int schemaVersion() {
    return int(steps.size());
}

// The name is only reserved here; the Qt connection itself is added in connect().
Link::Link(Address address)
    : address_(std::move(address)), name_(QStringLiteral("formivia-server-%1").arg(++linkCount)) {}

// The probe thread opens its own connection (the name plus "-probe"), so it must finish before
// this Link is destroyed. close() then drops the prepared queries before the connection is
// removed.
Link::~Link() {
    if (probe_) probe_->wait();
    close();
    QSqlDatabase::removeDatabase(name_);
}

// `false` means "do not open"; before connect() has added the connection, the handle returned is
// invalid.
QSqlDatabase Link::db() const {
    return QSqlDatabase::database(name_, false);
}

// The cached queries belong to the connection, so they are dropped before it is closed. The
// contains() check keeps database() from being asked for an unknown name.
void Link::close() {
    prepared_.clear();
    if (QSqlDatabase::contains(name_)) {
        QSqlDatabase d = db();
        if (d.isOpen()) d.close();
    }
}

// Ok returns at once. Otherwise, attempts are spaced by nextTry_. When Offline, connect() is tried
// only after the background probe has reached the server, so a dead server does not keep the
// caller waiting in open(). Every failed attempt schedules the next one retryMs later.
bool Link::ready() {
    if (state_ == State::Ok) return true;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (nextTry_.isValid() && now < nextTry_) return false;
    if (state_ == State::Offline && !answersAgain()) return false;
    if (connect()) return true;
    nextTry_ = QDateTime::currentDateTimeUtc().addMSecs(retryMs);
    return false;
}

bool Link::answersAgain() {
#if QT_CONFIG(thread)
    // The first call starts the probe and returns false, and later calls return false while it
    // runs. Once it ends, the result is true if its open() succeeded; otherwise a retry is
    // scheduled.
    if (!probe_) {
        auto answered = std::make_shared<std::atomic_bool>(false);
        // The lambda captures copies and a shared flag, not `this`, so the thread uses no member
        // of the Link.
        const QString options = address_.options, name = name_ + QStringLiteral("-probe");
        probe_.reset(QThread::create([answered, options, name] {
            {
                QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                d.setConnectOptions(options);
                answered->store(d.open());
                d.close();
            }
            QSqlDatabase::removeDatabase(name);
        }));
        probeAnswered_ = answered;
        probe_->start();
        return false;
    }
    if (!probe_->isFinished()) return false;
    probe_.reset();
    if (probeAnswered_->load()) return true;
    nextTry_ = QDateTime::currentDateTimeUtc().addMSecs(retryMs);
    return false;
#else
    // Without threads, ready() goes straight to connect().
    return true; // no threads: connect() itself finds out, waiting as it does
#endif
}

// The steps run in a fixed order: driver check, then a fresh connection, schema and version check,
// rights, notification subscription and the polling timer. Every failure sets state_ and problem_
// and closes the connection.
bool Link::connect() {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        state_ = State::Refused;
        problem_ = Text::tr("Manca il driver PostgreSQL di Qt (il pacchetto libqt6sql6-psql): "
                            "Formivia non può usare il server della classe.");
        return false;
    }
    // Any earlier connection of this name is closed and removed, so addDatabase() starts from
    // nothing.
    close();
    QSqlDatabase::removeDatabase(name_);
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    d.setConnectOptions(address_.options);
    if (!d.open()) {
        bool offline = false;
        problem_ = whyNotConnected(address_, d.lastError(), &offline);
        state_ = offline ? State::Offline : State::Refused;
        // As in failed(), the warning is logged only when the error text changes.
        if (d.lastError().text() != logged_)
            qWarning("history: server: %s", qPrintable(d.lastError().text()));
        logged_ = d.lastError().text();
        return false;
    }
    QSqlError e;
    int version = 0;
    switch (inspect(d, &version, &e)) {
    case Found::Failed:
        // Connected, yet the tables cannot be read: this role was given no rights on them.
        state_ = e.nativeErrorCode() == QLatin1String("42501") ? State::Refused : State::Offline;
        problem_ = state_ == State::Refused
                       ? Text::tr("Il server %1 non lascia leggere le tabelle di Formivia a "
                                  "questo utente: va messo nel ruolo formivia_alunni o "
                                  "formivia_insegnante.")
                             .arg(address_.shown)
                       : Text::tr("Il server %1 non risponde: i controlli restano su questo "
                                  "computer e partono appena torna.")
                             .arg(address_.shown);
        d.close();
        return false;
    case Found::Foreign:
        state_ = State::Refused;
        problem_ = Text::tr("La base di dati del server %1 ha tabelle di un altro programma: "
                            "Formivia non la usa. Scegli una base di dati vuota.")
                       .arg(address_.shown);
        d.close();
        return false;
    case Found::Empty:
        state_ = State::Refused;
        problem_ = Text::tr("La base di dati del server %1 è vuota: prima va preparata con "
                            "formivia --server %1 --set-up.")
                       .arg(address_.shown);
        d.close();
        return false;
    case Found::Ours:
        break;
    }
    // Both older and newer schemas are refused; only setUp() upgrades a server.
    if (version != schemaVersion()) {
        state_ = State::Refused;
        problem_ = version > schemaVersion()
                       ? Text::tr("Il server %1 è stato preparato da una versione più recente di "
                                  "Formivia: aggiorna Formivia su questo computer.")
                             .arg(address_.shown)
                       : Text::tr("Il server %1 va aggiornato: l'amministratore lanci formivia "
                                  "--server %1 --set-up.")
                             .arg(address_.shown);
        d.close();
        return false;
    }
    QSqlQuery q(d);
    // has_table_privilege reports the connected user's effective rights, so a role that can only
    // insert gets false for all three, and the teacher's role gets true.
    if (!run(q,
             QStringLiteral("SELECT has_table_privilege('pupils', 'UPDATE'), "
                            "has_table_privilege('pupils', 'DELETE'), "
                            "has_table_privilege('checks', 'DELETE')"),
             &e) ||
        !q.next()) {
        state_ = State::Offline;
        d.close();
        return false;
    }
    rights_ = Rights{q.value(0).toBool(), q.value(1).toBool(), q.value(2).toBool()};
    // Releases the result before the connection is used for the subscription.
    q.finish();
    // If the subscription fails, the connection is still accepted; pupil changes and clearings are
    // then not signalled, but the polling still runs.
    if (QSqlDriver *driver = d.driver();
        driver && driver->subscribeToNotification(QLatin1String(channel)))
        QObject::connect(driver, &QSqlDriver::notification, &changes_, &Changes::changed);
    // New checks: the checks' sequence, read every two seconds while a page listens.
    if (!poll_) {
        poll_ = new QTimer(&changes_);
        QObject::connect(poll_, &QTimer::timeout, &changes_, [this] { pollChecks(); });
        poll_->start(pollMs);
    }
    state_ = State::Ok;
    problem_.clear();
    logged_.clear();
    return true;
}

// Does nothing unless the link is Ok and changes_ reports heard().
void Link::pollChecks() {
    if (state_ != State::Ok || !changes_.heard()) return;
    QSqlQuery *q = prepared(QStringLiteral("SELECT last_value FROM checks_id_seq"));
    if (!q) return;
    if (!q->exec() || !q->next()) {
        const QSqlError e = q->lastError();
        failed(e);
        return;
    }
    const qint64 last = q->value(0).toLongLong();
    q->finish();
    // While lastCheck_ is negative, a reading only stores the value; after that, any change emits
    // changed() once, so 120 followed by 123 gives a single signal. A failed insert still advances
    // a PostgreSQL sequence, so a refused duplicate check also triggers it.
    if (lastCheck_ >= 0 && last != lastCheck_) emit changes_.changed();
    lastCheck_ = last;
}

// Caches prepared queries by their SQL text. The pointer returned stays usable until close()
// clears the cache; on a prepare failure, failed() runs and nullptr is returned.
QSqlQuery *Link::prepared(const QString &sql) {
    auto kept = prepared_.find(sql);
    if (kept != prepared_.end()) return &kept->second;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        const QSqlError e = q.lastError();
        failed(e);
        return nullptr;
    }
    // The prepared copy is stored under its text, and the caller gets the stored element.
    return &prepared_.emplace(sql, q).first->second;
}

// Returns true when the connection is judged lost. If "SELECT 1" still succeeds, the fault was in
// the statement, so the link stays Ok and false is returned.
bool Link::failed(const QSqlError &error) {
    // Said once, not at every retry while the same thing goes wrong.
    if (error.text() != logged_) qWarning("history: server: %s", qPrintable(error.text()));
    logged_ = error.text();
    QSqlDatabase d = db();
    if (d.isOpen()) {
        QSqlQuery q(d);
        if (q.exec(QStringLiteral("SELECT 1")) && q.next()) return false;
    }
    close();
    state_ = State::Offline;
    problem_ = Text::tr("Il server %1 non risponde: i controlli restano su questo computer e "
                        "partono appena torna.")
                   .arg(address_.shown);
    // Offline together with nextTry_ makes ready() start a probe after retryMs.
    nextTry_ = QDateTime::currentDateTimeUtc().addMSecs(retryMs);
    return true;
}

// Returns an empty string on success, with `done` set; otherwise it returns the reason, and the
// server is left unchanged. It uses its own connection name, apart from every Link.
QString setUp(const Address &address, QString *done) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return Text::tr("Manca il driver PostgreSQL di Qt (il pacchetto libqt6sql6-psql).");
    const QString name = QStringLiteral("formivia-set-up");
    QString why;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        d.setConnectOptions(address.options);
        if (!d.open()) {
            bool offline = false;
            why = whyNotConnected(address, d.lastError(), &offline);
            // For the administrator, the raw server text replaces the classroom message about
            // checks staying on this computer.
            if (offline)
                why = Text::tr("Il server %1 non risponde.").arg(address.shown) +
                      QStringLiteral(" (") + d.lastError().databaseText().trimmed() +
                      QStringLiteral(")");
        } else {
            QSqlQuery q(d);
            QSqlError e;
            int version = 0;
            // One set-up at a time: a second waits, then finds the first one's work.
            bool ok = run(q, QStringLiteral("BEGIN"), &e) &&
                      run(q, QStringLiteral("SELECT pg_advisory_xact_lock(20266)"), &e);
            // PostgreSQL runs DDL inside transactions, so a failure at any later statement can
            // still be rolled back as a whole.
            const Found found = ok ? inspect(d, &version, &e) : Found::Failed;
            if (found == Found::Foreign)
                why = Text::tr("La base di dati del server %1 ha tabelle di un altro programma: "
                               "Formivia non la tocca. Scegli una base di dati vuota.")
                          .arg(address.shown);
            else if (found == Found::Ours && version > schemaVersion())
                why = Text::tr("Il server %1 è stato preparato da una versione più recente di "
                               "Formivia: questa non lo tocca.")
                          .arg(address.shown);
            else if (found == Found::Failed)
                ok = false;
            if (why.isEmpty() && ok) {
                // Starts at the version found, and an Empty database counts as 0. At 0 it runs
                // version1, which inserts 0 into formivia_schema; the UPDATE then sets it to 1. At
                // version 1 the loop is skipped.
                for (int v = version; ok && v < schemaVersion(); ++v)
                    for (const char *sql : steps[std::size_t(v)])
                        if (ok) ok = run(q, QString::fromUtf8(sql), &e);
                if (ok)
                    ok = run(q,
                             QStringLiteral("UPDATE formivia_schema SET version = %1")
                                 .arg(schemaVersion()),
                             &e);
                // The roles are granted again even when no step ran, so tables added by a newer
                // step also get their rights.
                for (const char *sql : roles)
                    if (ok) ok = run(q, QString::fromUtf8(sql), &e);
                if (ok) ok = run(q, QStringLiteral("COMMIT"), &e);
                if (ok)
                    *done = version == schemaVersion()
                                ? Text::tr("Il server %1 era già pronto: ruoli "
                                           "formivia_alunni e formivia_insegnante confermati.")
                                      .arg(address.shown)
                                : Text::tr("Il server %1 è pronto (schema %2), con i ruoli "
                                           "formivia_alunni e formivia_insegnante.")
                                      .arg(address.shown)
                                      .arg(schemaVersion());
            }
            // Any failed statement, including a failed inspect(), reports the server's own text.
            if (!ok)
                why = Text::tr("Il server %1 non si è potuto preparare, e resta com'era: %2")
                          .arg(address.shown, e.databaseText().trimmed());
            // The rollback also runs for a foreign or newer schema, where nothing was changed, so
            // that the advisory lock is released.
            if (!why.isEmpty()) {
                QSqlError ignored;
                run(q, QStringLiteral("ROLLBACK"), &ignored);
            }
            // finish() and close() come before the scope ends, and removeDatabase() follows after
            // it, once no handle to the connection remains.
            q.finish();
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return why;
}

} // namespace history::server
