#include "sheet.h"

#include "core/random.h"
#include "figures/table/figure_table.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRandomGenerator>

namespace worksheet {

namespace {

QString captionText(QString text) {
    text.remove(u'&');
    text = text.simplified();
    if (text.endsWith(u':')) text.chop(1);
    return text;
}

// An exercise as a sheet prints it. Numbers are written as the Italian screens show
// them, with a decimal comma, whatever the program's language.
Exercise forPaper(const ::Exercise &value, Figure figure) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const figures::Row &row = figures::row(figure);
    Exercise e;
    e.figure = figure;
    e.kind = QCoreApplication::translate(row.screenClass, value.kind);
    for (const ExtraValue &x : value.extras)
        e.rows.append(Row{captionText(x.caption),
                          displayText(x.value.value, x.value.precision, italian), QString(),
                          false});
    const QStringList captions = row.model->captions(value);
    for (qsizetype b = 0; b < value.expected.size(); ++b) {
        if (!value.shown.value(b)) continue;
        const Measure m = value.expected.at(b);
        e.rows.append(Row{captionText(captions.value(b)),
                          displayText(m.value, m.precision, italian), value.units.value(b),
                          !value.given.value(b)});
    }
    e.drawing = value.drawing;
    return e;
}

// The counts per figure: as even as the count allows, the first figures taking the rest.
QList<int> share(int count, qsizetype figures) {
    QList<int> counts(figures, int(count / figures));
    for (int i = 0; i < count % figures; ++i)
        ++counts[i];
    return counts;
}

} // namespace

QString figureWord(Figure f) {
    return QString::fromLatin1(figures::row(f).word);
}

QString figureTitle(Figure f) {
    return QCoreApplication::translate("worksheet", figures::row(f).sheetTitle);
}

std::optional<Figure> figureFromWord(const QString &word) {
    for (int i = 0; i < figureCount; ++i)
        if (word.trimmed().compare(figureWord(Figure(i)), Qt::CaseInsensitive) == 0)
            return Figure(i);
    return std::nullopt;
}

QString figureList(const QList<Figure> &figures) {
    QStringList titles;
    for (Figure f : sheetFigures(figures))
        titles.append(figureTitle(f));
    return titles.join(QStringLiteral(", "));
}

QList<Figure> sheetFigures(const QList<Figure> &chosen) {
    QList<Figure> figures;
    for (int i = 0; i < figureCount; ++i)
        if (chosen.contains(Figure(i))) figures.append(Figure(i));
    return figures;
}

quint64 newSeed() {
    return QRandomGenerator::global()->bounded(1, 1000000);
}

Sheet build(const Options &options) {
    Sheet sheet;
    sheet.options = options;
    sheet.figures = sheetFigures(options.figures);
    if (sheet.figures.isEmpty()) return sheet;

    // Every draw of every exercise comes from the sheet's seed, in the order the screens
    // draw them; reseeds change nothing.
    SeededRandom random(options.seed);
    const QList<int> counts = share(options.count, sheet.figures.size());
    for (qsizetype f = 0; f < sheet.figures.size(); ++f) {
        const Figure figure = sheet.figures[f];
        for (int n = 0; n < counts[f]; ++n) {
            Exercise e =
                forPaper(figures::row(figure).model->build(random, surfaceWidthTwips), figure);
            e.number = int(sheet.exercises.size()) + 1;
            sheet.exercises.append(std::move(e));
        }
    }
    return sheet;
}

} // namespace worksheet
