#include "sheet.h"

#include "core/practice.h"
#include "core/random.h"
#include "figures/table/figure_table.h"
#include "rules/rulepages.h"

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
    for (const char *page : row.formulasPages(value))
        e.formulas += rules::formulaLines(QString::fromLatin1(page));
    return e;
}

// Whether fila B's exercise asks what fila A's asks, with other numbers: the same kind,
// the same boxes shown and given, and not every given value the same.
bool sameTask(const ::Exercise &a, const ::Exercise &b) {
    if (qstrcmp(a.kind, b.kind) != 0 || a.kindNumber != b.kindNumber || a.pattern != b.pattern ||
        a.shown != b.shown || a.given != b.given)
        return false;
    for (qsizetype i = 0; i < a.expected.size(); ++i)
        if (a.given.value(i) && !(a.expected[i] == b.expected.value(i))) return true;
    return false;
}

// Fila B's exercise for fila A's `a`: drawn as the practice of a's kind, leaning on a's
// pattern, until one asks the same with other numbers. A few draws do; the bound only
// keeps a kind whose numbers cannot change from turning forever, with the last draw of the
// same kind.
::Exercise matching(Random &random, Figure figure, const ::Exercise &a) {
    Practice practice;
    practice.kind = QString::fromUtf8(a.kind);
    practice.misses.insert(a.pattern, 3);
    const auto draw = figures::row(figure).model->buildPractice;
    ::Exercise b = draw(random, surfaceWidthTwips, practice);
    for (int tries = 1; tries < 10000 && !sameTask(a, b); ++tries)
        b = draw(random, surfaceWidthTwips, practice);
    return b;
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

QList<Sheet> buildAll(const Options &options) {
    Sheet a;
    a.options = options;
    a.figures = sheetFigures(options.figures);
    if (options.twoRows) a.row = QStringLiteral("A");
    if (a.figures.isEmpty()) return {a};

    // Every draw of every exercise comes from the sheet's seed, in the order the screens
    // draw them; reseeds change nothing.
    SeededRandom random(options.seed);
    QList<std::pair<Figure, ::Exercise>> drawn;
    const QList<int> counts = share(options.count, a.figures.size());
    for (qsizetype f = 0; f < a.figures.size(); ++f) {
        const Figure figure = a.figures[f];
        for (int n = 0; n < counts[f]; ++n)
            drawn.append({figure, figures::row(figure).model->build(random, surfaceWidthTwips)});
    }
    const auto toPaper = [](Sheet &sheet, const QList<std::pair<Figure, ::Exercise>> &list) {
        for (const auto &[figure, value] : list) {
            Exercise e = forPaper(value, figure);
            e.number = int(sheet.exercises.size()) + 1;
            sheet.exercises.append(std::move(e));
        }
    };
    toPaper(a, drawn);
    if (!options.twoRows) return {a};

    Sheet b = a;
    b.row = QStringLiteral("B");
    b.exercises.clear();
    QList<std::pair<Figure, ::Exercise>> other;
    for (const auto &[figure, value] : std::as_const(drawn))
        other.append({figure, matching(random, figure, value)});
    toPaper(b, other);
    return {a, b};
}

Sheet build(const Options &options) {
    return buildAll(options).constFirst();
}

} // namespace worksheet
