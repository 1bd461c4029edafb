#pragma once

#include "core/tools.h"

#include <QString>
#include <optional>

class QWidget;

// "Strumenti": the teacher chooses a pupil's tools. The tools chosen, or none when she gave up.
namespace toolsdialog {
std::optional<tools::Tools> ask(QWidget *parent, const QString &pupil, const tools::Tools &now);
}
