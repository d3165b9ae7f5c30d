// SPDX-License-Identifier: MIT
#include "desktop/x11/gnome_shell.h"

#include "desktop/x11/x11_connection.h"
#include "desktop/x11/x11_frames.h"

// A guess stored by foretold() is repeated by ownFrame(), still untold, until extents appear on
// the window; then it is dropped.
std::optional<WindowManager::Frame> GnomeShell::ownFrame(xcb_window_t window)
{
    const auto guess = guesses.find(window);
    if (guess == guesses.end())
        return std::nullopt;
    if (frameExtents(connection, window)) { // drawn: the common path reads it
        guesses.erase(guess);
        return std::nullopt;
    }
    return WindowManager::Frame{guess->second, false};
}

WindowManager::Frame GnomeShell::foretold(xcb_window_t window, QMargins margins)
{
    // Left in place, these extents would pass in ownFrame() for the drawn frame.
    xcb_delete_property(connection, window, x11Atom(connection, "_NET_FRAME_EXTENTS"));
    xcb_flush(connection);
    // A later guess for the same window replaces the earlier.
    guesses[window] = margins;
    return {margins, false};
}
