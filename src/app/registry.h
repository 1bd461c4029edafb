#pragma once

// Makes every screen of the program openable by its name.
void registerAllScreens();

// The bundled fonts, and the design's faces mapped to them: all that a page needs.
void setUpFonts();
// Application-wide set-up for the window: the fonts, the widget style, the screens.
void setUpApplication();
