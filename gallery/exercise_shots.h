#pragma once

#include "gallery.h"

#include <QStringList>

// The states every exercise screen is shown in: empty, with given values, after a wrong
// check, after a reveal, with a hint. `prefix` names the files.
namespace gallery {
void exerciseStates(const QString &prefix, const QString &screen);
}
