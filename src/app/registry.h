#pragma once

// Makes every screen of the program openable by its name.
void registerAllScreens();

// Application-wide set-up: fonts mapped to the design's faces, the widget style.
void setUpApplication();
