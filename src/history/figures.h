#pragma once

#include <QString>
#include <QStringList>

// The four exercise screens as the pupil knows them: the figure each one drills.
namespace history {

// The screens in the menu's order.
QStringList figureScreens();
// "Triangoli" for "frmtriangoli"; an unknown screen is shown by its own name.
QString figureName(const QString &screen);
// The screen of a figure named in the program's own words ("Triangoli"); empty if none.
QString figureScreen(const QString &name);
// A kind as the history keeps it (the program's own words, "Triangolo rettangolo") in the
// language on show.
QString kindName(const QString &screen, const QString &kind);

} // namespace history
