#pragma once

#include "sheet.h"

#include <functional>

class QPrinter;
class QWidget;

// The sheet on a printer: Qt's print preview and the system's print dialog. Both open
// over `parent` and return at once; nothing waits for the teacher.
namespace worksheet {

// A printer set up for the sheet: its paper, drawn from the paper's corner.
void setUpPrinter(QPrinter &printer, const Sheet &sheet);

// The preview of every page of the sheets (one, or fila A and fila B).
void preview(const QList<Sheet> &sheets, QWidget *parent);

// The system's print dialog; once the teacher accepts it the sheet is printed and `done`
// is called with whether printing could start.
void print(const QList<Sheet> &sheets, QWidget *parent, std::function<void(bool)> done);

} // namespace worksheet
