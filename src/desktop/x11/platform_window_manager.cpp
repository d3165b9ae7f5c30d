// SPDX-License-Identifier: MIT
#include "desktop/platform_window_manager.h"

#include "desktop/x11/x11_connection.h"
#include "desktop/x11/x11_window_manager.h"

// Chooses the window manager by whether Qt has an X11 connection; the application object must
// already exist.
void makePlatformWindowManager()
{
    if (xcb_connection_t* connection = x11Connection())
        new X11WindowManager(connection);
    else
        new NoWindowManager;
}
