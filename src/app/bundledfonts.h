#pragma once

// On Windows and in a browser, makes the faces the design names available: the system's own where
// it has them, otherwise the free stand-ins built into the program.
void loadBundledFonts();
