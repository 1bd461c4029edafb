#include "schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <array>
#include <initializer_list>

namespace history::schema {

namespace {

// Version 1: every check and reveal, with the answer boxes as they stood.
// Times are kept twice: UTC milliseconds to order by, and the wall clock where the
// pupil sat, which is what a day of practice means to the pupil and the teacher.
const std::initializer_list<const char *> version1 = {
    R"(CREATE TABLE checks(
        id INTEGER PRIMARY KEY,
        at_ms INTEGER NOT NULL,
        local_time TEXT NOT NULL,
        screen TEXT NOT NULL,
        kind TEXT NOT NULL,
        pattern INTEGER NOT NULL,
        unit TEXT NOT NULL,
        exercise INTEGER NOT NULL,
        event_no INTEGER NOT NULL,
        verdict TEXT NOT NULL CHECK(verdict IN ('right', 'wrong', 'reveal')),
        seconds REAL NOT NULL))",
    R"(CREATE TABLE boxes(
        check_id INTEGER NOT NULL REFERENCES checks(id),
        position INTEGER NOT NULL,
        box TEXT NOT NULL,
        caption TEXT NOT NULL,
        given INTEGER NOT NULL,
        expected TEXT NOT NULL,
        typed TEXT NOT NULL,
        is_right INTEGER NOT NULL,
        PRIMARY KEY(check_id, position)) WITHOUT ROWID)",
};

// Version 2: running totals per kind and per day, kept by a trigger in the same
// transaction as each check, so the progress page reads a few hundred rows however
// long the history grows. Existing rows are summed into them once.
const std::initializer_list<const char *> version2 = {
    R"(CREATE TABLE kind_totals(
        screen TEXT NOT NULL,
        kind TEXT NOT NULL,
        exercises INTEGER NOT NULL,
        right_first INTEGER NOT NULL,
        right_later INTEGER NOT NULL,
        checks INTEGER NOT NULL,
        checks_right INTEGER NOT NULL,
        reveals INTEGER NOT NULL,
        last_ms INTEGER NOT NULL,
        PRIMARY KEY(screen, kind)) WITHOUT ROWID)",
    R"(CREATE TABLE day_totals(
        day TEXT NOT NULL,
        screen TEXT NOT NULL,
        kind TEXT NOT NULL,
        checks INTEGER NOT NULL,
        checks_right INTEGER NOT NULL,
        reveals INTEGER NOT NULL,
        PRIMARY KEY(day, screen, kind)) WITHOUT ROWID)",
    R"(INSERT INTO kind_totals
       SELECT screen, kind, sum(event_no = 1), sum(verdict = 'right' AND event_no = 1),
              sum(verdict = 'right' AND event_no > 1), sum(verdict <> 'reveal'),
              sum(verdict = 'right'), sum(verdict = 'reveal'), max(at_ms)
       FROM checks GROUP BY screen, kind)",
    R"(INSERT INTO day_totals
       SELECT substr(local_time, 1, 10), screen, kind, sum(verdict <> 'reveal'),
              sum(verdict = 'right'), sum(verdict = 'reveal')
       FROM checks GROUP BY 1, 2, 3)",
    R"(CREATE TRIGGER checks_totals AFTER INSERT ON checks BEGIN
        INSERT INTO kind_totals VALUES(NEW.screen, NEW.kind, NEW.event_no = 1,
            NEW.verdict = 'right' AND NEW.event_no = 1, NEW.verdict = 'right' AND NEW.event_no > 1,
            NEW.verdict <> 'reveal', NEW.verdict = 'right', NEW.verdict = 'reveal', NEW.at_ms)
        ON CONFLICT(screen, kind) DO UPDATE SET
            exercises = exercises + excluded.exercises,
            right_first = right_first + excluded.right_first,
            right_later = right_later + excluded.right_later,
            checks = checks + excluded.checks,
            checks_right = checks_right + excluded.checks_right,
            reveals = reveals + excluded.reveals,
            last_ms = max(last_ms, excluded.last_ms);
        INSERT INTO day_totals VALUES(substr(NEW.local_time, 1, 10), NEW.screen, NEW.kind,
            NEW.verdict <> 'reveal', NEW.verdict = 'right', NEW.verdict = 'reveal')
        ON CONFLICT(day, screen, kind) DO UPDATE SET
            checks = checks + excluded.checks,
            checks_right = checks_right + excluded.checks_right,
            reveals = reveals + excluded.reveals;
    END)",
};

// Version 3: pupils. Several pupils share a PC; every event belongs to one of them, and
// the running totals are kept per pupil. The rows already there are the first pupil's.
// `folded` is the name as compared (case folded), so two pupils never share a name.
const std::initializer_list<const char *> version3 = {
    R"(CREATE TABLE pupils(
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        folded TEXT NOT NULL UNIQUE,
        picture TEXT NOT NULL))",
    R"(INSERT INTO pupils VALUES(1, 'Alunno 1', 'alunno 1', 'sole'))",
    R"(ALTER TABLE checks ADD COLUMN pupil INTEGER NOT NULL DEFAULT 1)",
    R"(CREATE INDEX checks_pupil ON checks(pupil, local_time))",
    R"(DROP TRIGGER checks_totals)",
    R"(DROP TABLE kind_totals)",
    R"(DROP TABLE day_totals)",
    R"(CREATE TABLE kind_totals(
        pupil INTEGER NOT NULL,
        screen TEXT NOT NULL,
        kind TEXT NOT NULL,
        exercises INTEGER NOT NULL,
        right_first INTEGER NOT NULL,
        right_later INTEGER NOT NULL,
        checks INTEGER NOT NULL,
        checks_right INTEGER NOT NULL,
        reveals INTEGER NOT NULL,
        last_ms INTEGER NOT NULL,
        PRIMARY KEY(pupil, screen, kind)) WITHOUT ROWID)",
    R"(CREATE TABLE day_totals(
        day TEXT NOT NULL,
        pupil INTEGER NOT NULL,
        screen TEXT NOT NULL,
        kind TEXT NOT NULL,
        checks INTEGER NOT NULL,
        checks_right INTEGER NOT NULL,
        reveals INTEGER NOT NULL,
        PRIMARY KEY(day, pupil, screen, kind)) WITHOUT ROWID)",
    R"(INSERT INTO kind_totals
       SELECT pupil, screen, kind, sum(event_no = 1), sum(verdict = 'right' AND event_no = 1),
              sum(verdict = 'right' AND event_no > 1), sum(verdict <> 'reveal'),
              sum(verdict = 'right'), sum(verdict = 'reveal'), max(at_ms)
       FROM checks GROUP BY pupil, screen, kind)",
    R"(INSERT INTO day_totals
       SELECT substr(local_time, 1, 10), pupil, screen, kind, sum(verdict <> 'reveal'),
              sum(verdict = 'right'), sum(verdict = 'reveal')
       FROM checks GROUP BY 1, 2, 3, 4)",
    R"(CREATE TRIGGER checks_totals AFTER INSERT ON checks BEGIN
        INSERT INTO kind_totals VALUES(NEW.pupil, NEW.screen, NEW.kind, NEW.event_no = 1,
            NEW.verdict = 'right' AND NEW.event_no = 1, NEW.verdict = 'right' AND NEW.event_no > 1,
            NEW.verdict <> 'reveal', NEW.verdict = 'right', NEW.verdict = 'reveal', NEW.at_ms)
        ON CONFLICT(pupil, screen, kind) DO UPDATE SET
            exercises = exercises + excluded.exercises,
            right_first = right_first + excluded.right_first,
            right_later = right_later + excluded.right_later,
            checks = checks + excluded.checks,
            checks_right = checks_right + excluded.checks_right,
            reveals = reveals + excluded.reveals,
            last_ms = max(last_ms, excluded.last_ms);
        INSERT INTO day_totals VALUES(substr(NEW.local_time, 1, 10), NEW.pupil, NEW.screen,
            NEW.kind, NEW.verdict <> 'reveal', NEW.verdict = 'right', NEW.verdict = 'reveal')
        ON CONFLICT(day, pupil, screen, kind) DO UPDATE SET
            checks = checks + excluded.checks,
            checks_right = checks_right + excluded.checks_right,
            reveals = reveals + excluded.reveals;
    END)",
};

// Version 4: hints. A hint asked before the reveal is an event of its exercise like a check,
// with the box it was for; it is not a check, so the running totals leave it out. SQLite
// cannot change a CHECK constraint in place: the table is copied whole, ids and all, in the
// migration's transaction (the boxes' rows keep pointing at the same ids).
const std::initializer_list<const char *> version4 = {
    R"(CREATE TABLE checks_v4(
        id INTEGER PRIMARY KEY,
        at_ms INTEGER NOT NULL,
        local_time TEXT NOT NULL,
        screen TEXT NOT NULL,
        kind TEXT NOT NULL,
        pattern INTEGER NOT NULL,
        unit TEXT NOT NULL,
        exercise INTEGER NOT NULL,
        event_no INTEGER NOT NULL,
        verdict TEXT NOT NULL CHECK(verdict IN ('right', 'wrong', 'reveal', 'hint')),
        seconds REAL NOT NULL,
        pupil INTEGER NOT NULL DEFAULT 1))",
    R"(INSERT INTO checks_v4(id, at_ms, local_time, screen, kind, pattern, unit, exercise,
                             event_no, verdict, seconds, pupil)
       SELECT id, at_ms, local_time, screen, kind, pattern, unit, exercise, event_no, verdict,
              seconds, pupil FROM checks)",
    R"(DROP TABLE checks)",
    R"(ALTER TABLE checks_v4 RENAME TO checks)",
    R"(CREATE INDEX checks_pupil ON checks(pupil, local_time))",
    R"(CREATE TRIGGER checks_totals AFTER INSERT ON checks WHEN NEW.verdict <> 'hint' BEGIN
        INSERT INTO kind_totals VALUES(NEW.pupil, NEW.screen, NEW.kind, NEW.event_no = 1,
            NEW.verdict = 'right' AND NEW.event_no = 1, NEW.verdict = 'right' AND NEW.event_no > 1,
            NEW.verdict <> 'reveal', NEW.verdict = 'right', NEW.verdict = 'reveal', NEW.at_ms)
        ON CONFLICT(pupil, screen, kind) DO UPDATE SET
            exercises = exercises + excluded.exercises,
            right_first = right_first + excluded.right_first,
            right_later = right_later + excluded.right_later,
            checks = checks + excluded.checks,
            checks_right = checks_right + excluded.checks_right,
            reveals = reveals + excluded.reveals,
            last_ms = max(last_ms, excluded.last_ms);
        INSERT INTO day_totals VALUES(substr(NEW.local_time, 1, 10), NEW.pupil, NEW.screen,
            NEW.kind, NEW.verdict <> 'reveal', NEW.verdict = 'right', NEW.verdict = 'reveal')
        ON CONFLICT(day, pupil, screen, kind) DO UPDATE SET
            checks = checks + excluded.checks,
            checks_right = checks_right + excluded.checks_right,
            reveals = reveals + excluded.reveals;
    END)",
};

// Version 5: the level of a kind and the patterns a pupil misses are read from the kind's
// latest events, which this index finds without scanning a long history.
const std::initializer_list<const char *> version5 = {
    R"(CREATE INDEX checks_kind ON checks(pupil, screen, kind, at_ms))",
};

// Version 6: the progress page sums the recent days by day and kind, over the whole class
// too; this index gives the rows in that order with their numbers, so no row is sorted.
const std::initializer_list<const char *> version6 = {
    R"(CREATE INDEX day_totals_kind ON day_totals(day, screen, kind, checks, checks_right,
        reveals))",
};

// Version 7: the class's recent days, kept summed by day and kind as the pupils' rows change,
// so the class view reads a month as a few rows rather than summing every pupil's. The
// index of version 6 served only that sum.
const std::initializer_list<const char *> version7 = {
    R"(DROP INDEX day_totals_kind)",
    R"(CREATE TABLE class_days(
        day TEXT NOT NULL,
        screen TEXT NOT NULL,
        kind TEXT NOT NULL,
        checks INTEGER NOT NULL,
        checks_right INTEGER NOT NULL,
        reveals INTEGER NOT NULL,
        PRIMARY KEY(day, screen, kind)) WITHOUT ROWID)",
    R"(INSERT INTO class_days
       SELECT day, screen, kind, sum(checks), sum(checks_right), sum(reveals)
       FROM day_totals GROUP BY 1, 2, 3)",
    R"(CREATE TRIGGER class_days_add AFTER INSERT ON day_totals BEGIN
        INSERT INTO class_days VALUES(NEW.day, NEW.screen, NEW.kind, NEW.checks,
            NEW.checks_right, NEW.reveals)
        ON CONFLICT(day, screen, kind) DO UPDATE SET
            checks = checks + excluded.checks,
            checks_right = checks_right + excluded.checks_right,
            reveals = reveals + excluded.reveals;
    END)",
    R"(CREATE TRIGGER class_days_change AFTER UPDATE ON day_totals BEGIN
        UPDATE class_days SET checks = checks - OLD.checks,
            checks_right = checks_right - OLD.checks_right, reveals = reveals - OLD.reveals
        WHERE day = OLD.day AND screen = OLD.screen AND kind = OLD.kind;
        INSERT INTO class_days VALUES(NEW.day, NEW.screen, NEW.kind, NEW.checks,
            NEW.checks_right, NEW.reveals)
        ON CONFLICT(day, screen, kind) DO UPDATE SET
            checks = checks + excluded.checks,
            checks_right = checks_right + excluded.checks_right,
            reveals = reveals + excluded.reveals;
        DELETE FROM class_days WHERE day = OLD.day AND screen = OLD.screen AND kind = OLD.kind
            AND checks = 0 AND reveals = 0;
    END)",
    // A kind nobody has left in a day leaves no row: it would read as a kind never solved.
    R"(CREATE TRIGGER class_days_remove AFTER DELETE ON day_totals BEGIN
        UPDATE class_days SET checks = checks - OLD.checks,
            checks_right = checks_right - OLD.checks_right, reveals = reveals - OLD.reveals
        WHERE day = OLD.day AND screen = OLD.screen AND kind = OLD.kind;
        DELETE FROM class_days WHERE day = OLD.day AND screen = OLD.screen AND kind = OLD.kind
            AND checks = 0 AND reveals = 0;
    END)",
};

// Version 8: the class's days are summed from day_totals when read (its key starts with the
// day), so version 7's kept sums and the triggers that kept them go.
const std::initializer_list<const char *> version8 = {
    R"(DROP TRIGGER class_days_add)",
    R"(DROP TRIGGER class_days_change)",
    R"(DROP TRIGGER class_days_remove)",
    R"(DROP TABLE class_days)",
};

// Version 9: each pupil's identity, made on the PC where the pupil was added and carried by
// the exports, so imports tell two children of the same name apart and find a renamed one.
// `identities` holds every identity a pupil answers to: its own, those of pupils merged into
// it, and (pupil NULL) those of deleted pupils, so a re-import does not bring them back.
const std::initializer_list<const char *> version9 = {
    R"(ALTER TABLE pupils ADD COLUMN identity TEXT)",
    R"(UPDATE pupils SET identity = lower(hex(randomblob(16))))",
    R"(CREATE UNIQUE INDEX pupils_identity ON pupils(identity))",
    R"(CREATE TABLE identities(
        identity TEXT PRIMARY KEY,
        pupil INTEGER) WITHOUT ROWID)",
    R"(INSERT INTO identities SELECT identity, id FROM pupils)",
};

// Version 10: every check's own id, made on the PC where it was answered, so the class
// server keeps a check sent twice (a resend, a crash while sending) once; the checks
// waiting for that server, in the order they were answered, each with the server it is
// for and its pupil's identity there, kept until the server has them; and the server's
// pupils as last read.
const std::initializer_list<const char *> version10 = {
    R"(ALTER TABLE checks ADD COLUMN uid TEXT)",
    R"(UPDATE checks SET uid = lower(hex(randomblob(16))))",
    R"(CREATE UNIQUE INDEX checks_uid ON checks(uid))",
    R"(CREATE TABLE outbox(
        seq INTEGER PRIMARY KEY,
        uid TEXT NOT NULL UNIQUE,
        server TEXT NOT NULL,
        pupil TEXT NOT NULL,
        at_ms INTEGER NOT NULL,
        local_time TEXT NOT NULL,
        screen TEXT NOT NULL,
        kind TEXT NOT NULL,
        pattern INTEGER NOT NULL,
        unit TEXT NOT NULL,
        exercise INTEGER NOT NULL,
        event_no INTEGER NOT NULL,
        verdict TEXT NOT NULL,
        seconds REAL NOT NULL,
        boxes TEXT NOT NULL))",
    // The server's pupils as last read, so "Chi sei?" lists the class and a check keeps its
    // pupil when the program starts while the server is away.
    R"(CREATE TABLE class_pupils(
        server TEXT NOT NULL,
        id INTEGER NOT NULL,
        name TEXT NOT NULL,
        picture TEXT NOT NULL,
        identity TEXT NOT NULL,
        PRIMARY KEY(server, id)) WITHOUT ROWID)",
};

// Version 11: each pupil's tools (core/tools.h: the code, empty for none), and whether a check was
// made with the calculator on beside the exercise, so the teacher can tell those checks apart. Rows
// already here were made without tools.
const std::initializer_list<const char *> pupilTools = {
    R"(ALTER TABLE pupils ADD COLUMN tools TEXT NOT NULL DEFAULT '')",
    R"(ALTER TABLE checks ADD COLUMN calculator INTEGER NOT NULL DEFAULT 0)",
    R"(ALTER TABLE outbox ADD COLUMN calculator INTEGER NOT NULL DEFAULT 0)",
    // The progress page counts those checks per kind: few rows, found without a scan.
    R"(CREATE INDEX checks_calculator ON checks(pupil, screen, kind) WHERE calculator = 1)",
};

const std::array steps = {version1, version2, version3, version4,  version5,  version6,
                          version7, version8, version9, version10, pupilTools};

bool run(const QSqlDatabase &db, const QString &sql, QSqlError *error) {
    QSqlQuery q(db);
    if (q.exec(sql)) return true;
    *error = q.lastError();
    return false;
}

} // namespace

int current() {
    return int(steps.size());
}

bool migrate(const QSqlDatabase &db, QSqlError *error) {
    // IMMEDIATE takes the write lock first: two copies starting together cannot both
    // migrate, and the second sees the version the first wrote.
    if (!run(db, QStringLiteral("BEGIN IMMEDIATE"), error)) return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        *error = q.lastError();
        q.finish();
        run(db, QStringLiteral("ROLLBACK"), error);
        return false;
    }
    const int now = q.value(0).toInt();
    q.finish();
    bool ok = true;
    for (int v = now; ok && v < current(); ++v)
        for (const char *sql : steps[std::size_t(v)])
            if (ok) ok = run(db, QString::fromUtf8(sql), error);
    if (ok && now < current())
        ok = run(db, QStringLiteral("PRAGMA user_version = %1").arg(current()), error);
    if (ok) ok = run(db, QStringLiteral("COMMIT"), error);
    if (!ok) {
        QSqlError ignored;
        run(db, QStringLiteral("ROLLBACK"), &ignored);
    }
    return ok;
}

} // namespace history::schema
