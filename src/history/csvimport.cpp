// Merging the spreadsheets this program exported on other PCs: the teacher gathers every
// PC's file and imports them here. A file is checked whole before anything is written, and
// written in one transaction, so it is either all in or not at all.
#include "connection.h"
#include "figures.h"
#include "store.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QVariant>

namespace history {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(history)
};

// The columns of an export, in the program's own words.
const char *const columns[] = {"Alunno",
                               "Data",
                               "Ora",
                               "Figura",
                               "Tipo",
                               "Schema",
                               "Unità",
                               "Esercizio",
                               "Tentativo",
                               "Esito",
                               "Secondi",
                               "Dati",
                               "Risposte attese",
                               "Risposte scritte",
                               "Caselle sbagliate"};
enum Column {
    cPupil,
    cDate,
    cTime,
    cFigure,
    cKind,
    cPattern,
    cUnit,
    cExercise,
    cAttempt,
    cVerdict,
    cSeconds,
    cGiven,
    cExpected,
    cTyped,
    cWrong,
    columnCount
};

// Splits the file into records of fields: semicolons between fields, fields in double
// quotes with "" for a quote, CR LF (or LF) between records. False on a broken quote.
bool parse(const QString &text, QList<QStringList> *records) {
    QStringList record;
    QString field;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == u'"') {
            if (!field.isEmpty() || wasQuoted) return false;
            quoted = wasQuoted = true;
        } else if (c == u';') {
            record.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')) return false;
            if (c == u'\r') ++i;
            record.append(field);
            records->append(record);
            record.clear();
            field.clear();
            wasQuoted = false;
        } else {
            if (wasQuoted) return false;
            field += c;
        }
    }
    if (quoted) return false;
    if (!field.isEmpty() || !record.isEmpty() || wasQuoted) {
        record.append(field);
        records->append(record);
    }
    return true;
}

// "Lato AB = 3,5; Area = 12" as pairs; false when an entry has no " = ".
bool pairs(const QString &list, QList<std::pair<QString, QString>> *out) {
    if (list.isEmpty()) return true;
    for (const QString &entry : list.split(QStringLiteral("; "))) {
        const qsizetype at = entry.indexOf(QStringLiteral(" = "));
        if (at <= 0) return false;
        out->append({entry.left(at), entry.mid(at + 3)});
    }
    return true;
}

struct Row {
    QString pupil, folded, localTime, screen, kind, unit, verdict;
    int pattern = 0, exercise = 0, attempt = 0;
    qint64 atMs = 0;
    double seconds = 0;
    QList<BoxEntry> boxes;
};

// One exported line as a check, or false when it is no such line.
bool readRow(const QStringList &f, Row *row) {
    if (f.size() != columnCount) return false;
    row->pupil = f[cPupil].trimmed();
    const QDate day = QDate::fromString(f[cDate], QStringLiteral("dd/MM/yyyy"));
    const QTime time = QTime::fromString(f[cTime], QStringLiteral("HH:mm:ss"));
    row->screen = figureScreen(f[cFigure]);
    row->kind = f[cKind];
    row->unit = f[cUnit];
    bool okPattern = false, okExercise = false, okAttempt = false, okSeconds = false;
    row->pattern = f[cPattern].toInt(&okPattern);
    row->exercise = f[cExercise].toInt(&okExercise);
    row->attempt = f[cAttempt].toInt(&okAttempt);
    row->seconds = QString(f[cSeconds]).replace(u',', u'.').toDouble(&okSeconds);
    if (f[cVerdict] == QLatin1String("Esatto"))
        row->verdict = QStringLiteral("right");
    else if (f[cVerdict] == QLatin1String("Sbagliato"))
        row->verdict = QStringLiteral("wrong");
    else if (f[cVerdict] == QLatin1String("Risposte mostrate"))
        row->verdict = QStringLiteral("reveal");
    else if (f[cVerdict] == QLatin1String("Suggerimento"))
        row->verdict = QStringLiteral("hint");
    if (row->pupil.isEmpty() || !day.isValid() || !time.isValid() || row->screen.isEmpty() ||
        row->kind.isEmpty() || !okPattern || !okExercise || row->exercise < 1 || !okAttempt ||
        row->attempt < 1 || !okSeconds || row->seconds < 0 || row->verdict.isEmpty())
        return false;
    const QDateTime at(day, time);
    row->atMs = at.toMSecsSinceEpoch();
    row->localTime = at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    QList<std::pair<QString, QString>> given, expected;
    if (!pairs(f[cGiven], &given) || !pairs(f[cExpected], &expected)) return false;
    const QStringList wrong =
        f[cWrong].isEmpty() ? QStringList() : f[cWrong].split(QStringLiteral("; "));
    // What the pupil typed may hold "; " itself: each answer runs up to the next box's name.
    QStringList typed;
    QString rest = f[cTyped];
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QString head = expected[i].first + QStringLiteral(" = ");
        if (!rest.startsWith(head)) return false;
        rest = rest.mid(head.size());
        qsizetype end = rest.size();
        if (i + 1 < expected.size()) {
            end =
                rest.indexOf(QStringLiteral("; ") + expected[i + 1].first + QStringLiteral(" = "));
            if (end < 0) return false;
        }
        typed.append(rest.left(end));
        rest = rest.mid(std::min(end + 2, rest.size()));
    }
    if (!rest.isEmpty()) return false;
    auto number = [](QString s) { return s.replace(u',', u'.'); };
    for (const auto &[name, value] : given)
        row->boxes.append({name, name, true, number(value), value, !wrong.contains(name)});
    for (qsizetype i = 0; i < expected.size(); ++i)
        row->boxes.append({expected[i].first, expected[i].first, false, number(expected[i].second),
                           typed[i], !wrong.contains(expected[i].first)});
    return true;
}

QString keyOf(const QString &folded, const QString &localTime, const QString &screen,
              const QString &kind, int attempt, const QString &verdict) {
    return QStringList{folded, localTime, screen, kind, QString::number(attempt), verdict}.join(
        u'\x1f');
}

} // namespace

bool Store::importCsv(const QString &file, int *added, QString *error) {
    *added = 0;
    const QString name = QFileInfo(file).fileName();
    const QString refused =
        Text::tr("Il file %1 non è una storia esportata da Formivia o è rovinato: non è stato "
                 "importato niente.")
            .arg(name);
    if (!open()) {
        *error = message();
        return false;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = Text::tr("Il file %1 non si può leggere: %2").arg(name, in.errorString());
        return false;
    }
    QByteArray bytes = in.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    QList<QStringList> records;
    if (utf8.hasError() || !parse(text, &records) || records.isEmpty()) {
        *error = refused;
        return false;
    }
    QStringList header;
    for (const char *c : columns)
        header.append(QString::fromUtf8(c));
    if (records.first() != header) {
        *error = refused;
        return false;
    }
    QList<Row> rows;
    for (qsizetype i = 1; i < records.size(); ++i) {
        Row r;
        if (!readRow(records[i], &r)) {
            *error = refused;
            return false;
        }
        rows.append(r);
    }
    flush();

    // The pupils by their compared names; new names become new pupils.
    QHash<QString, qint64> pupilIds;
    for (const Pupil &p : pupils())
        pupilIds.insert(p.name.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded(),
                        p.id);
    QStringList newNames;
    for (Row &r : rows) {
        r.folded = r.pupil.normalized(QString::NormalizationForm_C).toCaseFolded();
        if (!pupilIds.contains(r.folded) && !newNames.contains(r.folded)) {
            const QString problem = nameProblem(r.pupil);
            if (!problem.isEmpty()) {
                *error = refused;
                return false;
            }
            newNames.append(r.folded);
        }
    }
    if (pupilIds.size() + newNames.size() > maxPupils) {
        *error = Text::tr("Con il file %1 gli alunni sarebbero più di %2: non è stato importato "
                          "niente.")
                     .arg(name)
                     .arg(maxPupils);
        return false;
    }

    QSqlError e;
    auto failed = [&](const QSqlError &cause) {
        db_->abort(cause, &e);
        fail(db_->statusOf(cause), cause.text());
        *error = Text::tr("La storia non si può scrivere: non è stato importato niente. %1")
                     .arg(message());
        *added = 0;
        return false;
    };
    if (!db_->exec(QStringLiteral("BEGIN IMMEDIATE"), &e)) return failed(e);
    // Rows already here count once each: the same file twice, or a file with this PC's own
    // rows, adds nothing.
    QHash<QString, int> present;
    {
        QSqlQuery q(db_->db());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral(
                "SELECT p.name, c.local_time, c.screen, c.kind, c.event_no, c.verdict "
                "FROM checks c JOIN pupils p ON p.id = c.pupil")))
            return failed(q.lastError());
        while (q.next())
            ++present[keyOf(
                q.value(0).toString().normalized(QString::NormalizationForm_C).toCaseFolded(),
                q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                q.value(4).toInt(), q.value(5).toString())];
    }
    QSqlQuery addPupil(db_->db()), addCheck(db_->db()), addBox(db_->db());
    addPupil.prepare(QStringLiteral("INSERT INTO pupils(name, folded, picture) VALUES(?, ?, ?)"));
    addCheck.prepare(QStringLiteral(
        "INSERT INTO checks(at_ms, local_time, screen, kind, pattern, unit, exercise, event_no, "
        "verdict, seconds, pupil) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    addBox.prepare(QStringLiteral("INSERT INTO boxes(check_id, position, box, caption, given, "
                                  "expected, typed, is_right) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"));
    // Imported exercises take numbers below every exercise here, so none is merged with
    // one of this PC.
    qint64 base = 0;
    {
        QSqlQuery q(db_->db());
        if (!q.exec(QStringLiteral("SELECT min(0, coalesce(min(exercise), 0)) FROM checks")) ||
            !q.next())
            return failed(q.lastError());
        base = q.value(0).toLongLong() - 1;
    }
    for (const Row &r : std::as_const(rows)) {
        const QString key = keyOf(r.folded, r.localTime, r.screen, r.kind, r.attempt, r.verdict);
        if (present.value(key) > 0) {
            --present[key];
            continue;
        }
        if (!pupilIds.contains(r.folded)) {
            addPupil.addBindValue(r.pupil);
            addPupil.addBindValue(r.folded);
            addPupil.addBindValue(QStringLiteral("sole"));
            if (!addPupil.exec()) return failed(addPupil.lastError());
            pupilIds.insert(r.folded, addPupil.lastInsertId().toLongLong());
        }
        addCheck.addBindValue(r.atMs);
        addCheck.addBindValue(r.localTime);
        addCheck.addBindValue(r.screen);
        addCheck.addBindValue(r.kind);
        addCheck.addBindValue(r.pattern);
        addCheck.addBindValue(r.unit);
        addCheck.addBindValue(base - r.exercise);
        addCheck.addBindValue(r.attempt);
        addCheck.addBindValue(r.verdict);
        addCheck.addBindValue(r.seconds);
        addCheck.addBindValue(pupilIds.value(r.folded));
        if (!addCheck.exec()) return failed(addCheck.lastError());
        const qint64 id = addCheck.lastInsertId().toLongLong();
        for (qsizetype i = 0; i < r.boxes.size(); ++i) {
            const BoxEntry &b = r.boxes[i];
            addBox.addBindValue(id);
            addBox.addBindValue(int(i));
            addBox.addBindValue(b.box);
            addBox.addBindValue(b.caption);
            addBox.addBindValue(int(b.given));
            addBox.addBindValue(b.expected);
            addBox.addBindValue(b.typed);
            addBox.addBindValue(int(b.right));
            if (!addBox.exec()) return failed(addBox.lastError());
        }
        ++*added;
    }
    addPupil.finish();
    addCheck.finish();
    addBox.finish();
    if (!db_->exec(QStringLiteral("COMMIT"), &e)) return failed(e);
    return true;
}

} // namespace history
