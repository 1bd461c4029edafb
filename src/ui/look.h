#pragma once

// The program's own look, whatever the desktop: one style, the design's palette and a fixed
// font for everything the design gives no face of its own (dialogs, tables, tool tips).
// A desktop theme reaches widgets by several ways (the application palette and font, palettes
// and fonts per widget class, the tool tips' palette, native dialogs); each is closed here.
namespace look {

// Before QApplication exists: keeps the toolkit that a desktop theme loads from publishing
// a second, empty application to screen readers. Undone by install().
void prepare();

// After QApplication exists.
void install();

} // namespace look
