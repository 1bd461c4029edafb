#include "figures.h"

#include <QCoreApplication>

namespace history {

namespace {

struct Figure {
    const char *screen;
    const char *name;
    const char *screenClass; // where the screen's own texts, its kinds among them, are translated
};

// The menu's tool tips name the four figures so.
const Figure figures[] = {
    {"frmtriangoli", QT_TRANSLATE_NOOP("history", "Triangoli"), "FrmTriangoli"},
    {"frmquadrilateri", QT_TRANSLATE_NOOP("history", "Quadrilateri"), "FrmQuadrilateri"},
    {"frmpoligoni", QT_TRANSLATE_NOOP("history", "Poligoni regolari"), "FrmPoligoni"},
    {"frmcerchio", QT_TRANSLATE_NOOP("history", "Cerchio"), "FrmCerchio"},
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

QString figureScreen(const QString &name) {
    for (const Figure &f : figures)
        if (name == QLatin1String(f.name)) return QString::fromLatin1(f.screen);
    return {};
}

QString kindName(const QString &screen, const QString &kind) {
    for (const Figure &f : figures)
        if (screen == QLatin1String(f.screen))
            return QCoreApplication::translate(f.screenClass, kind.toUtf8().constData());
    return kind;
}

} // namespace history
