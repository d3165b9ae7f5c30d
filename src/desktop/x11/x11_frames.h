// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMargins>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

// What the X server tells of windows and the frames around them, for the common
// path and each manager's own ways alike.

// A reply of libxcb's, which the caller frees.
template <typename T> using Owned = std::unique_ptr<T, decltype(&std::free)>;
using Reply = Owned<xcb_get_property_reply_t>;

Reply windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                     xcb_atom_t type, uint32_t length);

xcb_window_t rootOf(xcb_connection_t* connection);

// The window's _NET_FRAME_EXTENTS, which the manager sets: left, right, top, bottom.
// None where it has set none; zeros are a frame too (a window drawn without one).
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window);

// The frame the manager gave a window of ours already shown, as `read` finds it: a
// manager frames one program's windows alike.
template <typename Read> std::optional<QMargins> frameOfShownWindow(Read read)
{
    for (const QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible() && shown->internalWinId())
            if (const std::optional<QMargins> frame = read(xcb_window_t(shown->internalWinId()));
                frame && !frame->isNull())
                return frame;
    return std::nullopt;
}
