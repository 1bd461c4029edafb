#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

// The program's pictures are SVG files embedded as resources (":/pictures/<name>.svg").
namespace pictures {

QString path(const QString &name);

// An icon rendered at 1x and 2x so it stays sharp on high-DPI screens.
QIcon icon(const QString &name, QSize logicalSize);

// One rendering at the given logical size and device pixel ratio.
QPixmap pixmap(const QString &name, QSize logicalSize, qreal devicePixelRatio);


} // namespace pictures
