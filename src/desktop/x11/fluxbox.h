// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/x11/manager_ways.h"

// Workaround: fluxbox 1.3 lists _NET_REQUEST_FRAME_EXTENTS, but sets the frame
//   extents only once the window is mapped.
// Drop when fluxbox answers the request before the map. Guarded by:
//   window_managers.
// Under fluxbox the frame is not asked for, which would only be waited for; the
// window is left to fluxbox to centre.
class Fluxbox : public ManagerWays {
public:
    bool answersFrameRequests() const override { return false; }
};
