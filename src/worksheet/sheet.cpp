#include "sheet.h"

#include "core/random.h"
#include "figures/circle/circle_exercise.h"
#include "figures/circle/frmcerchio.h"
#include "figures/polygon/frmpoligoni.h"
#include "figures/polygon/polygon_exercise.h"
#include "figures/quadrilateral/frmquadrilateri.h"
#include "figures/quadrilateral/quadrilateral_exercise.h"
#include "figures/triangle/frmtriangoli.h"
#include "figures/triangle/triangle_exercise.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRandomGenerator>

namespace worksheet {

namespace {

struct FigureInfo {
    const char *word;
    const char *title;
    ::Exercise (*build)(Random &, int width);
    const char *context; // where the figure's screen translates its texts
    QStringList (*captions)(const ::Exercise &);
};

const FigureInfo &info(Figure f) {
    using Value = ::Exercise;
    static const FigureInfo table[figureCount] = {
        {"triangoli", QT_TRANSLATE_NOOP("worksheet", "Triangoli"), triangle::build, "FrmTriangoli",
         [](const Value &) { return FrmTriangoli::captions(); }},
        {"quadrilateri", QT_TRANSLATE_NOOP("worksheet", "Quadrilateri"),
         [](Random &random, int width) { return quadrilateral::build(random, width); },
         "FrmQuadrilateri",
         [](const Value &e) {
             const auto texts = FrmQuadrilateri::captions(quadrilateral::Tipo(e.kindNumber));
             return QStringList(texts.begin(), texts.end());
         }},
        {"poligoni", QT_TRANSLATE_NOOP("worksheet", "Poligoni regolari"), polygon::build,
         "FrmPoligoni", [](const Value &) { return FrmPoligoni::captions(); }},
        {"cerchio", QT_TRANSLATE_NOOP("worksheet", "Cerchio"), circle::build, "FrmCerchio",
         [](const Value &) { return FrmCerchio::captions(); }},
    };
    return table[int(f)];
}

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
    const FigureInfo &i = info(figure);
    Exercise e;
    e.figure = figure;
    e.kind = QCoreApplication::translate(i.context, value.kind);
    for (const ExtraValue &x : value.extras)
        e.rows.append(Row{captionText(x.caption),
                          displayText(x.value.value, x.value.precision, italian), QString(),
                          false});
    const QStringList captions = i.captions(value);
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
    return QString::fromLatin1(info(f).word);
}

QString figureTitle(Figure f) {
    return QCoreApplication::translate("worksheet", info(f).title);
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
            Exercise e = forPaper(info(figure).build(random, surfaceWidthTwips), figure);
            e.number = int(sheet.exercises.size()) + 1;
            sheet.exercises.append(std::move(e));
        }
    }
    return sheet;
}

} // namespace worksheet
