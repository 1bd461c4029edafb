#pragma once

#include "core/boxes.h"

#include <QStringList>

// The object names of a set's boxes, in on-screen order, as tests and the history name them.
template <typename Box> QStringList boxNames(BoxSet<Box> set) {
    QStringList names;
    for (int b = 0; b < 32; ++b)
        if (set.contains(Box(b))) names.append(boxName(Box(b)));
    return names;
}
