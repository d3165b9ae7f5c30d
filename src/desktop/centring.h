// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Moves a top-level window, frame included, to the middle of its screen. Call it
// before the window is first shown, because some window managers (weston's for
// X11) take a new window's place only from its creation, and again as it is
// shown, when its size is final. Under X11 the window manager is asked for the
// frame before the window is mapped; where it cannot tell, the manager is asked
// to centre the frame itself as it maps the window, and where it cannot be asked
// either, the window is centred again once it has been framed. Once shown, a
// window left partly off its screen by a change of the screen is centred on it
// again.
void centreOnScreen(QWidget& window);
