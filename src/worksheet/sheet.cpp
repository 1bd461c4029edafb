#include "sheet.h"

#include "core/random.h"
#include "figures/circle/frmcerchio.h"
#include "figures/polygon/frmpoligoni.h"
#include "figures/quadrilateral/frmquadrilateri.h"
#include "figures/triangle/frmtriangoli.h"
#include "ui/designscale.h"
#include "ui/surface.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <functional>

namespace worksheet {

namespace {

struct FigureInfo {
    const char *word;
    const char *title;
    std::function<ExerciseScreen *()> screen;
};

const FigureInfo &info(Figure f) {
    static const FigureInfo table[figureCount] = {
        {"triangoli", QT_TRANSLATE_NOOP("worksheet", "Triangoli"), [] { return new FrmTriangoli; }},
        {"quadrilateri", QT_TRANSLATE_NOOP("worksheet", "Quadrilateri"),
         [] { return new FrmQuadrilateri; }},
        {"poligoni", QT_TRANSLATE_NOOP("worksheet", "Poligoni regolari"),
         [] { return new FrmPoligoni; }},
        {"cerchio", QT_TRANSLATE_NOOP("worksheet", "Cerchio"), [] { return new FrmCerchio; }},
    };
    return table[int(f)];
}

// Labels beside the answer boxes that an exercise needs to be solved on paper:
// the polygon's number of sides and its fixed number.
struct Extra {
    const char *caption, *value;
};
QList<Extra> extrasOf(Figure f) {
    if (f == Figure::Poligoni) return {{"Label2", "lblnum"}, {"Label3", "lblfisso"}};
    return {};
}

// A box that the build hid (a square has no AB): a never-shown screen's boxes are all
// hidden, so only an explicit hide counts.
bool hiddenByBuild(const QWidget *w) {
    return w->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
           w->testAttribute(Qt::WA_WState_Hidden);
}

QString captionText(QString text) {
    text.remove(u'&');
    text = text.simplified();
    if (text.endsWith(u':')) text.chop(1);
    return text;
}

QString captionOf(const ExerciseScreen *screen, const QLineEdit *box) {
    for (const QLabel *l : screen->findChildren<QLabel *>())
        if (l->buddy() == box) return captionText(l->text());
    return box->objectName();
}

// Paper carries no colour: the figure's coloured lines print in black, on white.
void inkForPaper(Surface *pct) {
    QPalette pal = pct->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    pct->setPalette(pal);
    for (SurfaceLine *line : pct->findChildren<SurfaceLine *>())
        line->setColor(Qt::black);
    for (SurfaceShape *shape : pct->findChildren<SurfaceShape *>())
        shape->setOutline(Qt::black, shape->outlineWidthPx());
}

// The letters of a screen's figure are sized for a screen; on a figure a few centimetres
// wide a pupil needs them larger. Each grows about the point its alignment holds.
void enlargeLetters(Surface *pct, double factor) {
    for (QLabel *l : pct->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        QFont f = design::font(l);
        f.setPixelSize(qRound(f.pixelSize() * factor));
        design::setFont(l, f);
        const QRect old = design::geometry(l);
        QRect grown(old.topLeft(), old.size() * factor);
        const Qt::Alignment a = l->alignment();
        const int dx = a & Qt::AlignHCenter ? (old.width() - grown.width()) / 2
                       : a & Qt::AlignRight ? old.width() - grown.width()
                                            : 0;
        const int dy = a & Qt::AlignVCenter  ? (old.height() - grown.height()) / 2
                       : a & Qt::AlignBottom ? old.height() - grown.height()
                                             : 0;
        design::setGeometry(l, grown.translated(dx, dy));
    }
}

Exercise readExercise(const ExerciseScreen *screen, Figure figure) {
    Exercise e;
    e.figure = figure;
    e.kind = screen->findChild<QLabel *>(QStringLiteral("lbltipo"))->text();
    for (const Extra &x : extrasOf(figure)) {
        const auto *caption = screen->findChild<QLabel *>(QString::fromLatin1(x.caption));
        const auto *value = screen->findChild<QLabel *>(QString::fromLatin1(x.value));
        e.rows.append(Row{captionText(caption->text()), value->text(), QString(), false});
    }
    const QStringList names = screen->boxNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QLineEdit *box = screen->box(names[i]);
        if (hiddenByBuild(box)) continue;
        const Measure m = screen->expected(names[i]);
        const auto *unit = screen->findChild<QLabel *>(QStringLiteral("lblum(%1)").arg(i + 1));
        e.rows.append(Row{captionOf(screen, box), displayText(m), unit ? unit->text() : QString(),
                          box->text().isEmpty()});
    }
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

    // Every draw of every screen comes from the sheet's seed; reseeds change nothing.
    // Numbers are written as the Italian screens show them, with a decimal comma.
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    Random &previous = programRandom();
    SeededRandom random(options.seed);
    setProgramRandom(&random);

    const QList<int> counts = share(options.count, sheet.figures.size());
    for (qsizetype f = 0; f < sheet.figures.size(); ++f) {
        if (counts[f] == 0) continue;
        const Figure figure = sheet.figures[f];
        for (int n = 0; n < counts[f]; ++n) {
            // Built, never shown: the first exercise of a freshly opened screen, made by
            // the screen's own cycle.
            ExerciseScreen *made = info(figure).screen();
            // Kept apart from the main window, whose pages are the screens on show; deleted
            // with the sheet, unless the end of the run deleted it first.
            made->setParent(nullptr);
            std::shared_ptr<ExerciseScreen> screen(
                made, [guard = QPointer<ExerciseScreen>(made)](ExerciseScreen *) {
                    delete guard.data();
                });
            auto *pct = screen->findChild<Surface *>(QStringLiteral("pct"));
            inkForPaper(pct);
            screen->clickMain();
            enlargeLetters(pct, 1.6);
            Exercise e = readExercise(screen.get(), figure);
            e.number = int(sheet.exercises.size()) + 1;
            e.drawing = pct;
            e.screen = std::move(screen);
            sheet.exercises.append(std::move(e));
        }
    }
    setProgramRandom(&previous);
    QLocale::setDefault(locale);
    return sheet;
}

} // namespace worksheet
