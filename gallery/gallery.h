#pragma once

#include <QString>
#include <functional>

class Screen;

// One picture of the gallery: a screen opened afresh, brought into a state, saved as PNG.
namespace gallery {

using Prepare = std::function<void(Screen *)>;
void shot(const QString &file, const QString &screen, Prepare prepare = {});

// Each screen's shots, registered by its own file.
void shellShots();
void circleShots();
void polygonShots();
void triangleShots();
void rulesShots();
void quadShots();
void worksheetShots();

} // namespace gallery
