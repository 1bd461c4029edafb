#pragma once

#include <QString>
#include <QStringList>

// The four exercise screens as the pupil knows them: the figure each one drills.
namespace history {

// The screens in the menu's order.
QStringList figureScreens();
// "Triangoli" for "frmtriangoli"; an unknown screen is shown by its own name.
QString figureName(const QString &screen);

} // namespace history
