#pragma once

#include "sheet.h"

#include <QFileDevice>
#include <QString>

namespace worksheet {

// Writes the sheets (one, or fila A and fila B) as one PDF. The file is written beside its final
// place and takes that place only once complete, so an existing file is either kept whole or
// replaced whole. On failure returns a one-line reason for the teacher; on success an empty string.
QString writePdf(const QList<Sheet> &sheets, const QString &path);
inline QString writePdf(const Sheet &sheet, const QString &path) {
    return writePdf(QList<Sheet>{sheet}, path);
}

// Streams the sheet as a PDF into an open `device` (standard output, a pipe, a device) as
// it is made; `shown` names it in the reason for a failure, which a write error gives too.
QString streamPdf(const QList<Sheet> &sheets, QFileDevice &device, const QString &shown);

} // namespace worksheet
