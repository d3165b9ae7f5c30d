// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/x11/manager_ways.h"

#include <map>

// Workaround: GNOME Shell 43 at 200 % foretells a title bar of 88 pixels and
//   draws one of 74.
// Drop when GNOME Shell foretells the frame it draws. Guarded by:
//   windows_centred_gnome-shell_2x.
// Under GNOME Shell a frame foretold is a guess: taken off the window, so that
// extents found there later are the frame drawn, and kept here until then.
class GnomeShell : public ManagerWays {
public:
    explicit GnomeShell(xcb_connection_t* connection) : connection(connection) {}

    std::optional<WindowManager::Frame> ownFrame(xcb_window_t window) override;
    WindowManager::Frame foretold(xcb_window_t window, QMargins margins) override;

private:
    xcb_connection_t* connection;
    std::map<xcb_window_t, QMargins> guesses;
};
