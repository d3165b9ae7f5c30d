// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The look the windows were designed with, at 96 dots per inch.

// The design's "MS Sans Serif" at a character height in pixels, or the
// closest-metric sans font where it is not installed.
QFont designFont(int pixelHeight, bool bold = false);

// Makes the design font, at 11 px, the application's: every window, box, menu
// and drop-down uses it unless it sets a font of its own.
void useDesignFontThroughout();

// The left edge that centres a control of the given width on x = centre; a half
// pixel goes to the even neighbour.
int leftToCentre(int centre, int width);
