#pragma once

#include <QStringList>

// The worksheet from the command line: formivia --scheda triangoli,cerchio --esercizi 12
// --seme 7 [--file 2] [--facilitata] --output scheda.pdf. Needs no display.
namespace commandline {

// Whether the raw arguments ask for the command line rather than the window: anything but
// Qt's own options (-style, -platform, ...). Decided before the application exists, so the
// command line can run on the offscreen platform.
bool wanted(int argc, const char *const *argv);

// Before the application is built: the offscreen platform, and Qt's own notes kept off
// the teacher's terminal.
void prepare();

// Exit codes: 0 done, 1 the file could not be written, 2 a bad option or value.
enum Exit { Done = 0, WriteFailed = 1, BadUsage = 2 };

// Parses the arguments (the program's name first), writes the sheet and reports in one line.
int run(const QStringList &arguments);

} // namespace commandline
