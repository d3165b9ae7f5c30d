// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/x11/manager_ways.h"

// Workaround: openbox 3.6 places a window mapped with CenterGravity lower than its
//   client area asked, by more than the frame's height.
// Drop when openbox keeps a CenterGravity window's centre where it asked to be.
//   Guarded by: window_managers, frame_requests.
// Under openbox the frame is asked for in advance, which it answers in its turn
// (late on a busy machine), and the window is placed by it; it is not left to
// openbox to centre.
class Openbox : public ManagerWays {
public:
    bool answersEveryFrameRequest() const override { return true; }
    // Workaround: openbox 3.6 leaves a frame request that came as it started unread
    //   until another event comes to it.
    // Drop when openbox answers a request that came while it started. Guarded by:
    //   frame_requests, windows_centred_openbox_held.
    // It reads the request during its start-up and waits on the server, with the
    // request on a queue of its own, for more: the request sent again wakes it.
    bool needsRequestsRepeated() const override { return true; }
    CentringAtMap centringAtMap() const override { return CentringAtMap::None; }
};
