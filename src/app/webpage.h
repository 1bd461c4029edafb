#pragma once

#include <QString>

// What the program does differently in a browser page (compiled only in the browser build):
// the history kept in the browser's own storage, the page filled by the window, a phone held
// upright asked to turn.
namespace webpage {

// Before the history is opened: the folder it lives in, on the browser's storage (read back
// from it first), or in memory when another tab of the site has it or the browser refuses.
QString historyFolder();

// Once the window is up: it fills the page; what historyFolder() found is said once.
void start();

} // namespace webpage
