// SPDX-License-Identifier: MIT
#include "frame_extents.h"

#include "x11_connection.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
               uint32_t length)
{
    return {xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, name, type, 0, length), nullptr),
            &std::free};
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// True when the running manager lists the hint among what it supports: KWin does
// not list the frame request, and does not answer it; dwm and i3 do not list the
// frame extents, and never set them.
bool supports(xcb_connection_t* connection, const char* hint)
{
    const Reply list = property(connection, rootOf(connection), atom(connection, "_NET_SUPPORTED"),
                                XCB_ATOM_ATOM, 4096);
    if (!list || list->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, atom(connection, hint)) != atoms + count;
}

// The window's _NET_FRAME_EXTENTS, which the manager sets: left, right, top, bottom.
QMargins frameOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const Reply answer = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!answer || answer->format != 32 || xcb_get_property_value_length(answer.get()) != 16)
        return {};
    const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
    return QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
}

// Sends _NET_REQUEST_FRAME_EXTENTS and waits for the manager to set the property,
// for a fifth of a second at most.
QMargins ask(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        if (const QMargins answer = frameOf(connection, window, extents); !answer.isNull())
            return answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < end);
    return {};
}

// The frame the manager gave a window of ours already shown: a manager frames one
// program's windows alike.
QMargins frameOfShownWindow(xcb_connection_t* connection, xcb_atom_t extents)
{
    for (const QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible() && shown->internalWinId())
            if (const QMargins frame = frameOf(connection, xcb_window_t(shown->internalWinId()), extents);
                !frame.isNull())
                return frame;
    return {};
}

} // namespace

bool windowManagerTellsFrames()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return false;
    // A manager names its check window on the root.
    const Reply check = property(connection, rootOf(connection),
                                 atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    return check && xcb_get_property_value_length(check.get()) == 4
           && supports(connection, "_NET_FRAME_EXTENTS");
}

std::optional<QMargins> frameAround(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const auto id = xcb_window_t(window.winId()); // the window, with the hints the manager reads
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (const QMargins known = frameOf(connection, id, extents); !known.isNull())
        return known;
    if (supports(connection, "_NET_REQUEST_FRAME_EXTENTS"))
        if (const QMargins answer = ask(connection, id, extents); !answer.isNull())
            return answer;
    return frameOfShownWindow(connection, extents);
}
