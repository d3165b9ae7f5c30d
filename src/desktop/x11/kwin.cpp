// SPDX-License-Identifier: MIT
#include "desktop/x11/kwin.h"

#include "desktop/x11/x11_frames.h"

void KWin::reclaimKeyboardFocus(QWidget& window)
{
    if (QApplication::activeWindow() || !window.internalWinId())
        return;
    const Owned<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr),
        &std::free);
    const auto id = xcb_window_t(window.internalWinId());
    if (!focus || focus->focus != id)
        return;
    // Away and back: the server then tells Qt of the focus coming in.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                        XCB_CURRENT_TIME);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection);
}
