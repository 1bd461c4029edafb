#include "figures.h"

#include <QCoreApplication>
#include <vector>

namespace history {

namespace {

struct Figure {
    const char *screen;
    const char *name;
};

// The kinds as the exercise screens name them, in the screens' own translation contexts,
// so the two share one translation each.
struct Kinds {
    const char *screen, *context;
    std::vector<const char *> names;
};
const std::vector<Kinds> &kinds() {
    static const std::vector<Kinds> all{
        {"frmtriangoli",
         "FrmTriangoli",
         {QT_TRANSLATE_NOOP("FrmTriangoli", "Triangolo equilatero"),
          QT_TRANSLATE_NOOP("FrmTriangoli", "Triangolo isoscele"),
          QT_TRANSLATE_NOOP("FrmTriangoli", "Triangolo rettangolo"),
          QT_TRANSLATE_NOOP("FrmTriangoli", "Triangolo scaleno")}},
        {"frmquadrilateri",
         "FrmQuadrilateri",
         {QT_TRANSLATE_NOOP("FrmQuadrilateri", "Quadrato"),
          QT_TRANSLATE_NOOP("FrmQuadrilateri", "Rettangolo"),
          QT_TRANSLATE_NOOP("FrmQuadrilateri", "Parallelogramma"),
          QT_TRANSLATE_NOOP("FrmQuadrilateri", "Rombo"),
          QT_TRANSLATE_NOOP("FrmQuadrilateri", "Trapezio isoscele"),
          QT_TRANSLATE_NOOP("FrmQuadrilateri", "Trapezio scaleno"),
          QT_TRANSLATE_NOOP("FrmQuadrilateri", "Trapezio rettangolo")}},
        {"frmpoligoni",
         "FrmPoligoni",
         {QT_TRANSLATE_NOOP("FrmPoligoni", "Pentagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Esagono"), QT_TRANSLATE_NOOP("FrmPoligoni", "Ettagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Ottagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Ennagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Decagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Endecagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Dodecagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Tridecagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Tetradecagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Pentadecagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Esadecagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Ettadecagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Ottadecagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Ennadecagono"),
          QT_TRANSLATE_NOOP("FrmPoligoni", "Icosagono")}},
        {"frmcerchio", "FrmCerchio", {QT_TRANSLATE_NOOP("FrmCerchio", "Circonferenza")}},
    };
    return all;
}

const Kinds *kindsOf(const QString &screen) {
    for (const Kinds &k : kinds())
        if (screen == QLatin1String(k.screen)) return &k;
    return nullptr;
}

// The menu's tool tips name the four figures so.
const Figure figures[] = {
    {"frmtriangoli", QT_TRANSLATE_NOOP("history", "Triangoli")},
    {"frmquadrilateri", QT_TRANSLATE_NOOP("history", "Quadrilateri")},
    {"frmpoligoni", QT_TRANSLATE_NOOP("history", "Poligoni regolari")},
    {"frmcerchio", QT_TRANSLATE_NOOP("history", "Cerchio")},
};

} // namespace

QStringList figureScreens() {
    QStringList screens;
    for (const Figure &f : figures)
        screens.append(QString::fromLatin1(f.screen));
    return screens;
}

QString figureName(const QString &screen) {
    for (const Figure &f : figures)
        if (screen == QLatin1String(f.screen))
            return QCoreApplication::translate("history", f.name);
    return screen;
}

QString kindSource(const QString &screen, const QString &shown) {
    if (const Kinds *k = kindsOf(screen))
        for (const char *name : k->names)
            if (shown == QCoreApplication::translate(k->context, name))
                return QString::fromUtf8(name);
    return shown;
}

QString kindName(const QString &screen, const QString &kept) {
    if (const Kinds *k = kindsOf(screen))
        for (const char *name : k->names)
            if (kept == QString::fromUtf8(name))
                return QCoreApplication::translate(k->context, name);
    return kept;
}

QStringList kindSources(const QString &screen) {
    QStringList sources;
    if (const Kinds *k = kindsOf(screen))
        for (const char *name : k->names)
            sources.append(QString::fromUtf8(name));
    return sources;
}

} // namespace history
