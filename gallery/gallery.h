#pragma once

#include <QString>
#include <functional>

class Screen;
class QWidget;

// One picture of the gallery: a screen opened afresh, brought into a state, saved as PNG.
namespace gallery {

using Prepare = std::function<void(Screen *)>;
void shot(const QString &file, const QString &screen, Prepare prepare = {});
// A window that the screen opens beside itself: `pick` brings the screen into a state and
// returns the window to save.
using Pick = std::function<QWidget *(Screen *)>;
void windowShot(const QString &file, const QString &screen, Pick pick);

// Each screen's shots, registered by its own file.
void shellShots();
// Every figure of the figure table in the states of an exercise screen.
void figureShots();
void polygonShots();
void triangleShots();
void rulesShots();
void quadShots();
void worksheetShots();
void solutionShots();
void progressShots();
void pupilsShots();
void toolsShots();

} // namespace gallery
