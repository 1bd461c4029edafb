#pragma once

#include <QString>
#include <functional>

class QWidget;

// A small window asking for a name: a box, "OK" and "Annulla". On OK `problem` judges the
// name; a problem is shown under the box and the window stays, so nothing typed is lost.
namespace namedialog {

// The accepted name, or a null string when the pupil gave up.
QString ask(QWidget *parent, const QString &title, const QString &question, const QString &initial,
            const std::function<QString(const QString &)> &problem);

} // namespace namedialog
