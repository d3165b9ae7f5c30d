// SPDX-License-Identifier: MIT
#include "desktop/x11/x11_focus.h"

#include "desktop/x11/x11_connection.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>

// Asks the server who holds the focus, and acts only where Qt has no active window and the answer
// is this very window, so that a focus held by another program is left alone. The request waits
// for the server's reply.
void reclaimKeyboardFocus(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || QApplication::activeWindow() || !window.internalWinId())
        return;
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    const auto id = xcb_window_t(window.internalWinId());
    if (!focus || focus->focus != id)
        return;
    // Away and back: the server then tells Qt of the focus coming in.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                        XCB_CURRENT_TIME);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    // Requests wait in xcb's buffer; unflushed, the pair could sit there unsent.
    xcb_flush(connection);
}
