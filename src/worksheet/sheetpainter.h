#pragma once

#include "sheet.h"

class QPagedPaintDevice;

namespace worksheet {

// Paints every page of the sheets one after the other (fila A then fila B), each followed by
// its key and each with pages numbered on their own, laid out for the device's paper, onto a
// device whose origin is the paper's corner. False if painting could not start.
bool paintSheets(const QList<Sheet> &sheets, QPagedPaintDevice &device);

} // namespace worksheet
