// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Workaround: KWin 5.27, after a click behind a modal box, leaves the X focus on the window
//   behind and Qt 6.4 hears of no focus.
// Drop when Qt hears the focus KWin leaves, or KWin gives the focus back to the box.
//   Guarded by: windows_centred_kwin (a click behind the victory message),
//   boxes_in_a_row_*.
// Where the X11 window manager has left the keyboard focus on the window while Qt
// holds the window inactive, sets the focus again so that Qt hears of it. KWin does
// so after a click on a window behind a modal box: when the box closes, the window
// has the X focus, but no focus event reaches Qt and its keys go nowhere.
void reclaimKeyboardFocus(QWidget& window);
