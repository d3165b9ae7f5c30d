// SPDX-License-Identifier: MIT
#include "desktop/x11/i3.h"

#include "desktop/x11/x11_frames.h"

namespace {

// The frame drawn around the window: where it lies in the window the manager put
// it in. None while the window is not framed (not mapped yet).
std::optional<QMargins> frameBuiltAround(xcb_connection_t* connection, xcb_window_t window)
{
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (!tree || tree->parent == tree->root)
        return std::nullopt;
    auto geometry = [connection](xcb_window_t of) {
        return Owned<xcb_get_geometry_reply_t>(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, of), nullptr),
            &std::free);
    };
    const auto client = geometry(window), frame = geometry(tree->parent);
    if (!client || !frame)
        return std::nullopt;
    const int left = client->x + client->border_width, top = client->y + client->border_width;
    return QMargins(left, top, frame->width - client->width - left,
                    frame->height - client->height - top);
}

} // namespace

std::optional<WindowManager::Frame> I3::ownFrame(xcb_window_t window)
{
    // Framed: a move puts the client area where it is asked to be.
    if (const std::optional<QMargins> own = frameBuiltAround(connection, window))
        return WindowManager::Frame{*own, true};
    // Not mapped yet: the frame's corner goes where the client area is asked to be.
    if (const std::optional<QMargins> frame = frameOfShownWindow(
            [this](xcb_window_t other) { return frameBuiltAround(connection, other); }))
        return WindowManager::Frame{
            QMargins(0, 0, frame->left() + frame->right(), frame->top() + frame->bottom()), true};
    return WindowManager::Frame{};
}
