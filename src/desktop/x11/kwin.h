// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/x11/manager_ways.h"

// Workaround: KWin 5.27, after a click behind a modal box, leaves the X focus on
//   the window behind and Qt 6.4 hears of no focus.
// Drop when Qt hears the focus KWin leaves, or KWin gives the focus back to the
//   box. Guarded by: windows_centred_kwin (a click behind the victory message),
//   boxes_in_a_row_*, window_managers (what the game does then).
// Where KWin has left the keyboard focus on the window while Qt holds the window
// inactive, sets the focus again so that Qt hears of it: KWin does so after a
// click on a window behind a modal box, and the window's keys would go nowhere.
class KWin : public ManagerWays {
public:
    explicit KWin(xcb_connection_t* connection) : connection(connection) {}

    void reclaimKeyboardFocus(QWidget& window) override;

private:
    xcb_connection_t* connection;
};
