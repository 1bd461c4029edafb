#pragma once

#include "sheet.h"

class QPagedPaintDevice;

namespace worksheet {

// Paints every page of the sheet, key included, laid out for the device's paper, onto a
// device whose origin is the paper's corner. False if painting could not start.
bool paintSheet(const Sheet &sheet, QPagedPaintDevice &device);

} // namespace worksheet
