// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/x11/manager_ways.h"

// Workaround: dwm 6.4 answers a request to activate a window (Qt's, for the modal
//   box, after a click on the window behind it) only by marking it urgent, and
//   leaves the keyboard on the window behind, where Qt takes no key.
// Drop when dwm activates a window asked for. Guarded by: click_behind_box_dwm.
// Under dwm, the keyboard given to a window behind a modal box goes to the box:
// dwm is told the pointer entered the box, as when a person points at it, and
// the keyboard is set on the box.
class Dwm : public ManagerWays {
public:
    explicit Dwm(xcb_connection_t* connection) : connection(connection) {}

    void focusGivenBehind(const QWidget& modal) override;

private:
    xcb_connection_t* connection;
};
