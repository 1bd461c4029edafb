// The history as a spreadsheet for the teacher: one line per check or reveal, in the
// form Italian spreadsheets open directly (UTF-8 with its mark, semicolons, decimal
// comma, every field quoted). The columns are in csvformat.h.
#include "connection.h"
#include "csvformat.h"
#include "figures.h"
#include "store.h"

#include "figures/table/figure_table.h"

#include <QCoreApplication>
#include <QHash>
#include <QSaveFile>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace history {

namespace {

// The texts of this file, in the translation context of "history".
struct Text {
    // Gives Text::tr, which translates in the "history" context.
    Q_DECLARE_TR_FUNCTIONS(history)
};

QString quoted(const QString &field) {
    // After csv::asText, embedded quotes are doubled, so a"b is written as "a""b".
    QString f = csv::asText(field);
    f.replace(u'"', QStringLiteral("\"\""));
    return u'"' + f + u'"';
}

QString commaDecimal(QString number) {
    // Replaces every dot: "12.5" becomes "12,5".
    return number.replace(u'.', u',');
}

QString verdictText(const QString &verdict) {
    if (verdict == QLatin1String("right")) return Text::tr("Esatto");
    if (verdict == QLatin1String("reveal")) return Text::tr("Risposte mostrate");
    if (verdict == QLatin1String("hint")) return Text::tr("Suggerimento");
    // Every other verdict, "wrong" included, reads as Sbagliato.
    return Text::tr("Sbagliato");
}

// "Lato AB:" as a name in a list, in the teacher's language: no colon, one line.
QString boxName(const QString &screen, const QString &caption) {
    QString name = caption;
    // On a screen with no figure row, the caption stays untranslated; otherwise it is translated
    // in that screen's class context.
    if (const figures::Row *r = figures::rowOfScreen(screen))
        name = QCoreApplication::translate(r->screenClass, caption.toUtf8().constData());
    name = name.simplified();
    // "Lato AB:" becomes "Lato AB"; repeated trailing colons are all removed.
    while (name.endsWith(u':'))
        name.chop(1);
    return name;
}

// One box for the program: its fields percent-encoded, so commas and spaces part them
// whatever the pupil typed.
QString boxCode(const QString &box, const QString &caption, bool given, const QString &expected,
                const QString &typed, bool right) {
    QStringList parts;
    for (const QString &f : {box, caption, QString(given ? u'1' : u'0'), expected, typed,
                             QString(right ? u'1' : u'0')})
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(f)));
    return parts.join(u',');
}

// Collects one check across all of its joined rows until the id changes.
struct Line {
    QStringList fields, codes, lastCodes;
    QStringList given, expected, typed, wrong, boxes;

    QByteArray finish() {
        // Fields are written in this order: the per-check fields, then the given, expected, typed
        // and wrong lists joined by "; ", then the codes, then the box codes joined by spaces,
        // then the last codes.
        fields << given.join(QStringLiteral("; ")) << expected.join(QStringLiteral("; "))
               << typed.join(QStringLiteral("; ")) << wrong.join(QStringLiteral("; ")) << codes
               << boxes.join(u' ') << lastCodes;
        QStringList out;
        for (const QString &f : std::as_const(fields))
            out.append(quoted(f));
        // Every field is quoted, fields are separated by semicolons, lines end in CRLF, and the
        // text is UTF-8.
        return (out.join(u';') + QStringLiteral("\r\n")).toUtf8();
    }
};

// Writes every check of `db` into `file`; the reason for a failure, or nothing.
QString writeCsv(const QSqlDatabase &db, const QString &file, const Store::Progress &progress) {
    // The count runs only when progress is wanted; if it fails, the total stays 0.
    int total = 0;
    if (progress) {
        QSqlQuery count(db);
        if (count.exec(QStringLiteral("SELECT count(*) FROM checks")) && count.next())
            total = count.value(0).toInt();
        progress(0, total);
    }
    // Written beside the target and renamed over it at the end: a failure leaves no half file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return Text::tr("Il file %1 non si può scrivere: %2").arg(file, out.errorString());
    QStringList header;
    for (const char *c : csv::columns)
        header.append(QString::fromLatin1(c));
    QStringList quotedHeader;
    for (const QString &h : header)
        quotedHeader.append(quoted(h));
    // The UTF-8 byte order mark.
    out.write("\xEF\xBB\xBF");
    out.write((quotedHeader.join(u';') + QStringLiteral("\r\n")).toUtf8());

    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The LEFT JOINs keep checks that have no boxes or no pupil, with NULLs in those columns.
    // Ordering by id and then position keeps each check's rows together, so a change of id ends a
    // line.
    if (!q.exec(QStringLiteral(
            "SELECT c.id, c.local_time, c.screen, c.kind, c.pattern, c.unit, c.exercise, "
            "c.event_no, c.verdict, c.seconds, b.caption, b.given, b.expected, b.typed, "
            "b.is_right, p.name, p.identity, b.box, c.calculator, p.tools FROM checks c LEFT JOIN "
            "boxes b ON b.check_id = "
            "c.id "
            "LEFT JOIN pupils p ON p.id = c.pupil ORDER BY c.id, b.position"))) {
        out.cancelWriting();
        return Text::tr("La storia non si può leggere: %1").arg(q.lastError().text());
    }
    // Exercise ids become running numbers in order of first appearance: exercises 900, 412, 900
    // give 1, 2, 1.
    QHash<qint64, int> exerciseNumbers;
    qint64 currentId = -1;
    Line line;
    bool any = false;
    int written = 0;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (id != currentId) {
            // The previous check's line is written only when the next one starts; the last line is
            // written after the loop.
            if (any) out.write(line.finish());
            // Reports progress on every 1000th line started.
            if (progress && ++written % 1000 == 0) progress(written, total);
            any = true;
            currentId = id;
            line = Line{};
            const QString local = q.value(1).toString(); // "yyyy-MM-dd HH:mm:ss"
            // The first ten characters hold the date; mid(11) below is the time.
            const QDate day = QDate::fromString(local.left(10), Qt::ISODate);
            const qint64 exercise = q.value(6).toLongLong();
            const int number = exerciseNumbers.value(exercise, int(exerciseNumbers.size()) + 1);
            exerciseNumbers.insert(exercise, number);
            line.fields << q.value(15).toString() << day.toString(QStringLiteral("dd/MM/yyyy"))
                        << local.mid(11) << figureName(q.value(2).toString())
                        << kindName(q.value(2).toString(), q.value(3).toString())
                        << q.value(4).toString() << q.value(5).toString() << QString::number(number)
                        << q.value(7).toString() << verdictText(q.value(8).toString())
                        << commaDecimal(QString::number(q.value(9).toDouble(), 'f', 1));
            line.codes << q.value(16).toString() << q.value(2).toString() << q.value(3).toString()
                       << q.value(8).toString();
            line.lastCodes << QString(q.value(18).toBool() ? u'1' : u'0') << q.value(19).toString();
        }
        // A check without boxes still produces its line, with empty box lists.
        if (q.isNull(10)) continue; // a check without boxes
        line.boxes.append(boxCode(q.value(17).toString(), q.value(10).toString(),
                                  q.value(11).toBool(), q.value(12).toString(),
                                  q.value(13).toString(), q.value(14).toBool()));
        const QString name = boxName(q.value(2).toString(), q.value(10).toString());
        const QString expected =
            name + QStringLiteral(" = ") + commaDecimal(q.value(12).toString());
        // A given box shows only its expected value; a pupil's box also shows what was typed.
        if (q.value(11).toBool()) {
            line.given.append(expected);
        } else {
            line.expected.append(expected);
            line.typed.append(name + QStringLiteral(" = ") + q.value(13).toString());
        }
        // Any box that is not right is listed as wrong, given or not.
        if (!q.value(14).toBool()) line.wrong.append(name);
    }
    // The last line is written only when reading ended without an error.
    if (!q.lastError().isValid() && any) out.write(line.finish());
    if (q.lastError().isValid()) {
        // Cancelling discards the temporary file, so any existing target stays as it was.
        out.cancelWriting();
        return Text::tr("La storia non si può leggere: %1").arg(q.lastError().text());
    }
    if (!out.commit())
        return Text::tr("Il file %1 non si può scrivere: %2").arg(file, out.errorString());
    if (progress) progress(total, total);
    return QString();
}

} // namespace

bool Store::exportCsv(const QString &file, QString *error) {
    Connection *c = reader();
    if (!c) {
        *error = message();
        return false;
    }
    *error = writeCsv(c->db(), file, {});
    return error->isEmpty();
}

bool Store::readyToExport(QString *error) {
    if (reader()) return true;
    *error = message();
    return false;
}

bool Store::exportCsvFrom(const QString &historyFile, const QString &file, QString *error,
                          const Progress &progress) {
    // Reads another history file without the store's own connection; the unique_ptr closes it on
    // return.
    const std::unique_ptr<Connection> c = Connection::forReading(historyFile);
    if (!c) {
        *error = Text::tr("La storia non si può leggere: %1").arg(historyFile);
        return false;
    }
    *error = writeCsv(c->db(), file, progress);
    return error->isEmpty();
}

} // namespace history
