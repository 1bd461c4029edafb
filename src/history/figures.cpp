#include "figures.h"

#include <QCoreApplication>

namespace history {

namespace {

struct Figure {
    const char *screen;
    const char *name;
};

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

} // namespace history
