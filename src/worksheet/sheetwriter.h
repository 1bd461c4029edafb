#pragma once

#include "sheet.h"

#include <QString>

namespace worksheet {

// Writes the sheet as a PDF. The file is written beside its final place and takes that
// place only once complete, so an existing file is either kept whole or replaced whole.
// On failure returns a one-line reason for the teacher; on success an empty string.
QString writePdf(const Sheet &sheet, const QString &path);

} // namespace worksheet
