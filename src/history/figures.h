#pragma once

#include <QString>
#include <QStringList>

// The four exercise screens as the pupil knows them: the figure each one drills.
namespace history {

// The screens in the menu's order.
QStringList figureScreens();
// "Triangoli" for "frmtriangoli"; an unknown screen is shown by its own name.
QString figureName(const QString &screen);

// The kinds of figure are kept in the program's own words (Italian), whatever language the
// pupil played in, so one kind stays one line of the history.
// The program's own name of a kind that a screen showed in the current language
// ("Right-angled triangle" -> "Triangolo rettangolo"); any other text is kept as it is.
QString kindSource(const QString &screen, const QString &shown);
// A kept kind in the current language; a kind no screen has is shown as it was kept.
QString kindName(const QString &screen, const QString &kept);
// Every kind a screen can show, in the program's own words.
QStringList kindSources(const QString &screen);

} // namespace history
