#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

// The program's pictures are SVG files embedded as resources (":/pictures/<name>.svg").
namespace pictures {

QString path(const QString &name);

// An icon drawn from the vectors at whatever size and pixel ratio it is shown at,
// each rendering made once, when first asked for. `sizes` are the sizes it offers to
// the window system (a title bar, a task bar, a switcher).
QIcon icon(const QString &name, const QList<QSize> &sizes);

} // namespace pictures
