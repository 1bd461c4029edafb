/*
 * Maps screen codes to the figure and kind names shown to people, using the figure table's rows:
 * names are translated in the "history" context and kinds in their screen's class context, and an
 * unknown screen is shown by the text given.
 */
#include "figures.h"

#include "figures/table/figure_table.h"

#include <QCoreApplication>

namespace history {

QStringList figureScreens() {
    QStringList screens;
    for (const figures::Row &r : figures::rows())
        screens.append(QString::fromLatin1(r.screen));
    return screens;
}

QString figureName(const QString &screen) {
    if (const figures::Row *r = figures::rowOfScreen(screen))
        return QCoreApplication::translate("history", r->historyName);
    return screen;
}

// Compares against the untranslated history name, so old Italian exports find their screen
// whatever language is on show; the empty result makes readItalianRow refuse the line.
QString figureScreen(const QString &name) {
    for (const figures::Row &r : figures::rows())
        if (name == QLatin1String(r.historyName)) return QString::fromLatin1(r.screen);
    return {};
}

QString kindName(const QString &screen, const QString &kind) {
    if (const figures::Row *r = figures::rowOfScreen(screen))
        return QCoreApplication::translate(r->screenClass, kind.toUtf8().constData());
    return kind;
}

} // namespace history
