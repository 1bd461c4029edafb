#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

// Reading generated PDFs back with poppler's tools, as a teacher's printer would see them.
namespace worksheettest {

struct Word {
    int page;   // from 0
    QRectF box; // in points
    QString text;
};

// Runs a tool and returns its standard output, or nothing when the tool fails.
inline std::optional<QByteArray> run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// Every word of the PDF with its box, as pdftotext -bbox finds them.
inline QList<Word> words(const QString &pdf) {
    QList<Word> result;
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    int page = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(),
                                     a.value(QLatin1String("yMin")).toDouble()),
                             QPointF(a.value(QLatin1String("xMax")).toDouble(),
                                     a.value(QLatin1String("yMax")).toDouble()));
            result.append(Word{page, box, xml.readElementText()});
        }
    }
    return result;
}

// The words whose centre lies in `points` on `page`, line by line, joined by blanks.
inline QString textIn(const QList<Word> &all, int page, const QRectF &points) {
    QList<Word> inside;
    for (const Word &w : all)
        if (w.page == page && points.contains(w.box.center())) inside.append(w);
    std::sort(inside.begin(), inside.end(), [](const Word &a, const Word &b) {
        if (qAbs(a.box.center().y() - b.box.center().y()) > 2)
            return a.box.center().y() < b.box.center().y();
        return a.box.left() < b.box.left();
    });
    QStringList texts;
    for (const Word &w : inside)
        texts.append(w.text);
    return texts.join(u' ');
}

} // namespace worksheettest
