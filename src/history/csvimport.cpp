// Merging the spreadsheets this program exported on other PCs: the teacher gathers every
// PC's file and imports them here. A file is checked whole before anything is written, and
// the files are written in one transaction, so an import is either all in or not at all.
// Pupils are matched by the identity their PC gave them, so two children of the same name
// stay two and a renamed one is still found; files written before pupils had identities
// are matched by name.
#include "connection.h"
#include "csvformat.h"
#include "figures.h"
#include "identity.h"
#include "schema.h"
#include "store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QUrl>
#include <QVariant>
#include <cmath>

namespace history {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(history)
};

// The header of the exports written before the header became language-neutral: Italian
// words, 15 columns in the order of the first 15 of csv::columns.
const char *const italianColumns[] = {"Alunno",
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
const int italianColumnCount = 15;

// No version of the program is older: a check dated before it is damage.
const QDate firstDay(2020, 1, 1);
// A check a little after its file was written is a clock set wrong or another time zone.
const qint64 slackMs = 24 * 3600 * 1000;
const int lockWaitMs = 2000;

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

// One line: who it is of, its wall clock as written, and the check as it will be kept once its
// pupil and its exercise's number here are known.
struct Row {
    QString identity, pupil, localTime;
    Check check;
    tools::Tools tools; // the pupil's, as the other PC had them
};

// The fields both forms share, judged: a name, a date and time no earlier than the program
// and no later than the file, whole numbers that can be.
bool readCommon(const QStringList &f, qint64 latestMs, Row *row) {
    row->pupil = f[csv::cPupil].trimmed();
    const QDate day = QDate::fromString(f[csv::cDate], QStringLiteral("dd/MM/yyyy"));
    const QTime time = QTime::fromString(f[csv::cTime], QStringLiteral("HH:mm:ss"));
    row->check.unit = f[csv::cUnit];
    bool okPattern = false, okExercise = false, okAttempt = false, okSeconds = false;
    row->check.pattern = f[csv::cPattern].toInt(&okPattern);
    row->check.exercise = f[csv::cExercise].toInt(&okExercise);
    row->check.eventNo = f[csv::cAttempt].toInt(&okAttempt);
    row->check.seconds = QString(f[csv::cSeconds]).replace(u',', u'.').toDouble(&okSeconds);
    if (row->pupil.isEmpty() || identity::visibleLength(row->pupil) > Store::maxNameLength ||
        !day.isValid() || !time.isValid() || !okPattern || row->check.pattern < 0 || !okExercise ||
        row->check.exercise < 1 || !okAttempt || row->check.eventNo < 1 || !okSeconds ||
        !std::isfinite(row->check.seconds) || row->check.seconds < 0)
        return false;
    const QDateTime at(day, time);
    row->check.at = at;
    row->localTime = at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return day >= firstDay && at.toMSecsSinceEpoch() <= latestMs;
}

// One line of an Italian export of the earlier form: figures and verdicts in words, boxes
// by their captions.
bool readItalianRow(const QStringList &f, qint64 latestMs, Row *row) {
    if (f.size() != italianColumnCount || !readCommon(f, latestMs, row)) return false;
    row->check.screen = figureScreen(f[csv::cFigure]);
    row->check.kind = f[csv::cKind];
    const QString &v = f[csv::cVerdict];
    if (v == QLatin1String("Esatto"))
        row->check.verdict = Verdict::Right;
    else if (v == QLatin1String("Sbagliato"))
        row->check.verdict = Verdict::Wrong;
    else if (v == QLatin1String("Risposte mostrate"))
        row->check.verdict = Verdict::Reveal;
    else if (v == QLatin1String("Suggerimento"))
        row->check.verdict = Verdict::Hint;
    else
        return false;
    if (row->check.screen.isEmpty() || row->check.kind.isEmpty()) return false;

    QList<std::pair<QString, QString>> given, expected;
    if (!pairs(f[csv::cGiven], &given) || !pairs(f[csv::cExpected], &expected)) return false;
    const QStringList wrong =
        f[csv::cWrong].isEmpty() ? QStringList() : f[csv::cWrong].split(QStringLiteral("; "));
    // What the pupil typed may hold "; " itself: each answer runs up to the next box's name.
    QStringList typed;
    QString rest = f[csv::cTyped];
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
        row->check.boxes.append({name, name, true, number(value), value, !wrong.contains(name)});
    for (qsizetype i = 0; i < expected.size(); ++i)
        row->check.boxes.append({expected[i].first, expected[i].first, false,
                                 number(expected[i].second), typed[i],
                                 !wrong.contains(expected[i].first)});
    return true;
}

// One line of the language-neutral form: the codes at its end are read, the words before
// them are the teacher's.
bool readRow(QStringList f, qint64 columns, qint64 latestMs, Row *row) {
    if (f.size() != columns) return false;
    for (QString &field : f)
        field = csv::fromText(field);
    if (!readCommon(f, latestMs, row)) return false;
    row->identity = f[csv::cPupilId];
    row->check.screen = f[csv::cFigureCode];
    row->check.kind = f[csv::cKindCode];
    const std::optional<Verdict> verdict = verdictNamed(f[csv::cVerdictCode]);
    if (!identity::valid(row->identity) || !figureScreens().contains(row->check.screen) ||
        row->check.kind.isEmpty() || !verdict)
        return false;
    row->check.verdict = *verdict;
    if (columns > csv::cToolsCode) {
        const QString &calculator = f[csv::cCalculatorCode];
        if (calculator != u'0' && calculator != u'1') return false;
        row->check.calculator = calculator == u'1';
        const std::optional<tools::Tools> tools = tools::fromCode(f[csv::cToolsCode]);
        if (!tools) return false;
        row->tools = *tools;
    }
    const QString &boxes = f[csv::cBoxesCode];
    if (boxes.isEmpty()) return true;
    for (const QString &box : boxes.split(u' ')) {
        const QStringList parts = box.split(u',');
        if (parts.size() != 6) return false;
        QStringList v;
        for (const QString &p : parts) {
            for (QChar ch : p)
                if (ch.unicode() < 0x21 || ch.unicode() > 0x7e) return false;
            v.append(QString::fromUtf8(QByteArray::fromPercentEncoding(p.toLatin1())));
        }
        const auto flag = [](const QString &s) { return s == u'1' ? 1 : s == u'0' ? 0 : -1; };
        if (v[0].isEmpty() || flag(v[2]) < 0 || flag(v[5]) < 0) return false;
        row->check.boxes.append({v[0], v[1], flag(v[2]) == 1, v[3], v[4], flag(v[5]) == 1});
    }
    return true;
}

// A file read and judged whole: its rows, or the sentence that refuses it.
struct FileRows {
    QList<Row> rows;
    bool byName = false;               // an earlier form, without identities
    qint64 columns = csv::columnCount; // fewer in a file written before the pupils' tools
    QString why;
};

FileRows readFile(const QString &file, const std::atomic_bool *cancel) {
    FileRows out;
    const QString name = QFileInfo(file).fileName();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        out.why = Text::tr("Il file %1 non si può leggere: %2").arg(name, in.errorString());
        return out;
    }
    // A check cannot be later than the file that holds it, nor than now.
    const QDateTime written = in.fileTime(QFileDevice::FileModificationTime);
    qint64 latestMs = QDateTime::currentMSecsSinceEpoch();
    if (written.isValid()) latestMs = std::min(latestMs, written.toMSecsSinceEpoch());
    latestMs += slackMs;
    QByteArray bytes = in.readAll();
    auto refused = [&](qsizetype line) {
        out.rows.clear();
        out.why = line > 0 ? Text::tr("Il file %1 non è una storia esportata da Formivia o è "
                                      "rovinato (riga %2): non è stato importato niente.")
                                 .arg(name)
                                 .arg(line)
                           : Text::tr("Il file %1 non è una storia esportata da Formivia o è "
                                      "rovinato: non è stato importato niente.")
                                 .arg(name);
        return out;
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    bytes.clear();
    QList<QStringList> records;
    if (utf8.hasError() || !parse(text, &records) || records.isEmpty()) return refused(0);
    QStringList neutral, italian;
    for (const char *c : csv::columns)
        neutral.append(QString::fromLatin1(c));
    for (const char *c : italianColumns)
        italian.append(QString::fromUtf8(c));
    if (records.first() == italian)
        out.byName = true;
    else if (records.first() == neutral.mid(0, csv::columnCountBeforeTools))
        out.columns = csv::columnCountBeforeTools;
    else if (records.first() != neutral)
        return refused(0);
    out.rows.reserve(records.size() - 1);
    for (qsizetype i = 1; i < records.size(); ++i) {
        if (cancel && i % 1024 == 0 && cancel->load()) return out;
        Row r;
        if (!(out.byName ? readItalianRow(records[i], latestMs, &r)
                         : readRow(records[i], out.columns, latestMs, &r)))
            return refused(i + 1);
        out.rows.append(std::move(r));
    }
    return out;
}

QString keyOf(qint64 pupil, const QString &localTime, const QString &screen, const QString &kind,
              int attempt, const QString &verdict) {
    return QStringList{QString::number(pupil),   localTime, screen, kind,
                       QString::number(attempt), verdict}
        .join(u'\x1f');
}
QString keyOf(qint64 pupil, const QString &localTime, const Check &c) {
    return keyOf(pupil, localTime, c.screen, c.kind, c.eventNo,
                 QString::fromLatin1(verdictName(c.verdict)));
}

// "Anna (2)": a name no pupil here has, for a second child called Anna; cut to fit.
QString freeName(const QString &name, const QSet<QString> &taken) {
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        QString base = name;
        while (identity::visibleLength(base + suffix) > Store::maxNameLength)
            base.chop(1);
        const QString candidate = base.trimmed() + suffix;
        if (!taken.contains(identity::folded(candidate))) return candidate;
    }
}

} // namespace

bool Store::readyToImport(QString *error) {
    if (!open()) {
        *error = message();
        return false;
    }
    if (!flush()) {
        *error = message();
        return false;
    }
    return true;
}

bool Store::importCsv(const QString &file, int *added, QString *error) {
    *added = 0;
    if (!readyToImport(error)) return false;
    QList<ImportReport> reports;
    if (!importFiles(path_, {file}, &reports, error)) return false;
    if (!reports.first().done) {
        *error = reports.first().why;
        return false;
    }
    *added = reports.first().added;
    return true;
}

bool Store::importFiles(const QString &historyFile, const QStringList &files,
                        QList<ImportReport> *reports, QString *error,
                        const std::function<void(int, int)> &progress,
                        const std::atomic_bool *cancel) {
    reports->clear();
    error->clear();
    const auto cancelled = [cancel] { return cancel && cancel->load(); };
    if (progress) progress(0, 0);
    // Every file is read and judged before the history is touched.
    QList<FileRows> read;
    int total = 0;
    for (const QString &file : files) {
        ImportReport r;
        r.file = QFileInfo(file).fileName();
        read.append(readFile(file, cancel));
        if (cancelled()) return false;
        r.why = read.last().why;
        total += int(read.last().rows.size());
        reports->append(r);
    }

    Connection c(historyFile, lockWaitMs);
    QSqlError e;
    auto failed = [&](const QSqlError &cause) {
        c.abort(cause, &e);
        for (ImportReport &r : *reports) {
            r.added = 0;
            r.done = false;
        }
        *error = cause.isValid()
                     ? Text::tr("La storia non si può scrivere: non è stato importato niente. %1")
                           .arg(cause.text())
                     : QString();
        return false;
    };
    int version = 0;
    if (!c.isOpen()) return failed(c.openError());
    if (!c.pragma(QStringLiteral("user_version"), &version, &e)) return failed(e);
    if (version != schema::current())
        return failed(QSqlError(QString(), QStringLiteral("user_version %1").arg(version)));
    if (!c.exec(QStringLiteral("BEGIN IMMEDIATE"), &e)) return failed(e);

    // The pupils here, by identity and by name; identities of deleted pupils point nowhere.
    QHash<QString, qint64> byIdentity;
    QHash<QString, qint64> byName;
    QHash<qint64, QString> names;
    QSet<qint64> withTools; // pupils here whose teacher chose tools already
    QStringList pictures;
    {
        QSqlQuery q(c.db());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT id, name, picture, tools FROM pupils")))
            return failed(q.lastError());
        while (q.next()) {
            byName.insert(identity::folded(q.value(1).toString()), q.value(0).toLongLong());
            names.insert(q.value(0).toLongLong(), q.value(1).toString());
            pictures.append(q.value(2).toString());
            if (!q.value(3).toString().isEmpty()) withTools.insert(q.value(0).toLongLong());
        }
        if (!q.exec(QStringLiteral("SELECT identity, pupil FROM identities")))
            return failed(q.lastError());
        while (q.next())
            byIdentity.insert(q.value(0).toString(), names.contains(q.value(1).toLongLong())
                                                         ? q.value(1).toLongLong()
                                                         : 0);
    }
    // Rows already here count once each: the same file twice, or a file with this PC's own
    // rows, adds nothing.
    QHash<QString, int> present;
    {
        QSqlQuery q(c.db());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral(
                "SELECT pupil, local_time, screen, kind, event_no, verdict FROM checks")))
            return failed(q.lastError());
        while (q.next())
            ++present[keyOf(q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toInt(), q.value(5).toString())];
    }
    CheckInserts inserts;
    if (!inserts.prepare(c.db(), &e)) return failed(e);
    // Imported exercises take numbers below every exercise here, so none is merged with
    // one of this PC, nor with one of another file.
    qint64 base = 0;
    {
        QSqlQuery q(c.db());
        if (!q.exec(QStringLiteral("SELECT min(0, coalesce(min(exercise), 0)) FROM checks")) ||
            !q.next())
            return failed(q.lastError());
        base = q.value(0).toLongLong() - 1;
    }

    int done = 0;
    for (qsizetype f = 0; f < read.size(); ++f) {
        ImportReport &report = (*reports)[f];
        if (!report.why.isEmpty()) continue;
        const QList<Row> &rows = read[f].rows;
        // Whose each row is: found by identity (or, in an earlier file, by name); a pupil
        // not here yet is added, under a name of its own when a pupil here has that name.
        QHash<QString, qint64> whose;             // the row's identity, or its folded name
        QHash<QString, int> skipped;              // rows of deleted pupils, by name
        QList<std::pair<QString, QString>> fresh; // key and name of the pupils to add
        QSet<QString> taken(byName.keyBegin(), byName.keyEnd());
        for (const Row &r : rows) {
            const QString key = read[f].byName ? identity::folded(r.pupil) : r.identity;
            if (whose.contains(key)) continue;
            qint64 id = -1;
            if (read[f].byName)
                id = byName.value(key, -1);
            else if (byIdentity.contains(key))
                id = byIdentity.value(key); // 0: deleted here
            if (id < 0) {
                QString name = r.pupil;
                if (taken.contains(identity::folded(name))) name = freeName(name, taken);
                taken.insert(identity::folded(name));
                fresh.append({key, name});
            }
            whose.insert(key, id);
        }
        if (names.size() + fresh.size() > maxPupils) {
            report.why = Text::tr("Con il file %1 gli alunni sarebbero più di %2: non è stato "
                                  "importato niente.")
                             .arg(report.file)
                             .arg(maxPupils);
            continue;
        }
        for (const auto &[key, name] : std::as_const(fresh)) {
            const QString id = read[f].byName ? identity::make() : key;
            const QString picture = identity::pictureFor(pictures);
            const qint64 pupil = identity::insertPupil(c.db(), name, picture, id, &e);
            if (pupil == 0) return failed(e);
            pictures.append(picture);
            whose.insert(key, pupil);
            names.insert(pupil, name);
            byName.insert(identity::folded(name), pupil);
            byIdentity.insert(id, pupil);
            for (const Row &r : rows)
                if ((read[f].byName ? identity::folded(r.pupil) : r.identity) == key) {
                    if (name != r.pupil)
                        report.notes.append(
                            Text::tr("%1 di questo file non è l'alunno che qui ha lo stesso "
                                     "nome: è tra gli alunni come %2.")
                                .arg(r.pupil, name));
                    break;
                }
        }
        // A pupil's tools come with the pupil: one added here, or one without tools here,
        // takes those of the other PC; tools chosen here stay as they are.
        QSqlQuery setTools(c.db());
        setTools.prepare(QStringLiteral("UPDATE pupils SET tools = ? WHERE id = ?"));
        for (const Row &r : rows) {
            const qint64 pupil =
                whose.value(read[f].byName ? identity::folded(r.pupil) : r.identity);
            if (pupil == 0 || r.tools.isDefault() || withTools.contains(pupil)) continue;
            setTools.addBindValue(tools::toCode(r.tools));
            setTools.addBindValue(pupil);
            if (!setTools.exec()) return failed(setTools.lastError());
            withTools.insert(pupil);
        }
        setTools.finish();
        for (const Row &r : rows) {
            if (cancelled()) return failed(QSqlError());
            const qint64 pupil =
                whose.value(read[f].byName ? identity::folded(r.pupil) : r.identity);
            if (progress && ++done % 1000 == 0) progress(done, total);
            if (pupil == 0) {
                ++skipped[r.pupil];
                continue;
            }
            const QString key = keyOf(pupil, r.localTime, r.check);
            if (present.value(key) > 0) {
                --present[key];
                continue;
            }
            Check check = r.check;
            check.pupil = pupil;
            check.exercise = base - r.check.exercise;
            // The file's own wall clock: the same row read back from it, however this PC's
            // time zone reads the instant.
            if (inserts.add(check, r.localTime, &e) == 0) return failed(e);
            ++report.added;
        }
        // A later file of the same import finds these rows as here already.
        qint64 highest = 0;
        for (const Row &r : rows) {
            highest = std::max(highest, r.check.exercise);
            const qint64 pupil =
                whose.value(read[f].byName ? identity::folded(r.pupil) : r.identity);
            if (pupil != 0) ++present[keyOf(pupil, r.localTime, r.check)];
        }
        base -= highest;
        // A deleted pupil stays deleted: the teacher deleted it here on purpose (a child who
        // left the class), and an export made before that still holds its rows. Bringing it
        // back would undo her choice without her knowing; she is told instead.
        for (auto it = skipped.cbegin(); it != skipped.cend(); ++it)
            report.notes.append(Text::tr("%n controlli di %1 non sono stati importati: %1 è stato "
                                         "eliminato da questo computer.",
                                         nullptr, it.value())
                                    .arg(it.key()));
        report.done = true;
    }
    inserts.finish();
    if (cancelled()) return failed(QSqlError());
    if (!c.exec(QStringLiteral("COMMIT"), &e)) return failed(e);
    if (progress) progress(total, total);
    return true;
}

} // namespace history
