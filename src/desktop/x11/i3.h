// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/x11/manager_ways.h"

// Workaround: i3 4.22 tells no frame, and puts a new window's frame where the
//   window asked its client area to be, ignoring its gravity.
// Drop when i3 tells _NET_FRAME_EXTENTS and places by the window's gravity.
//   Guarded by: windows_centred_i3, windows_centred_i3_2x,
//   windows_centred_i3_two_monitors_2x, moved_window_i3, window_managers.
// Under i3 the frame is read from the X tree, around a window of ours already
// framed; a window not mapped yet asks for its frame's corner. Where no window of
// ours is framed yet, the frame cannot be known before the map: the window asks
// to be at the origin, which i3 takes for no place asked, and i3 centres it its
// own way (the client area, the title bar above it), where it stays.
class I3 : public ManagerWays {
public:
    explicit I3(xcb_connection_t* connection) : connection(connection) {}

    std::optional<WindowManager::Frame> ownFrame(xcb_window_t window) override;
    CentringAtMap centringAtMap() const override { return CentringAtMap::AtOrigin; }
    bool drawsUntoldFrames() const override { return true; }

private:
    xcb_connection_t* connection;
};
