// SPDX-License-Identifier: MIT
#include "desktop/x11/x11_frames.h"

#include "desktop/x11/x11_connection.h"

// Asks the X server about windows, each property read waiting for its reply. The length counts
// 32-bit units, so 4 allows 16 bytes; a failed request gives an empty Reply, which callers must
// test before reading.
Reply windowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                     xcb_atom_t type, uint32_t length)
{
    return {xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, name, type, 0, length),
                                   nullptr),
            &std::free};
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const Reply answer = windowProperty(
        connection, window, x11Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    // A property that is not set still brings a reply, with format 0 and no value, so testing the
    // pointer alone is not enough.
    if (!answer || answer->format != 32 || xcb_get_property_value_length(answer.get()) != 16)
        return std::nullopt;
    const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
    // QMargins takes left, top, right, bottom: property values 1, 2, 24, 5 become QMargins(1, 24,
    // 2, 5).
    return QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
}
