// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Where the X11 window manager has left the keyboard focus on the window while Qt
// holds the window inactive, sets the focus again so that Qt hears of it. KWin does
// so after a click on a window behind a modal box: when the box closes, the window
// has the X focus, but no focus event reaches Qt and its keys go nowhere.
void reclaimKeyboardFocus(QWidget& window);
