// SPDX-License-Identifier: MIT
#include "desktop/x11/dwm.h"

#include "desktop/x11/x11_frames.h"

void Dwm::focusGivenBehind(const QWidget& modal)
{
    // dwm gives the keyboard back to the window it holds selected whenever another
    // takes it, and selects a window as the pointer enters it: it is told so.
    xcb_enter_notify_event_t enter{};
    enter.response_type = XCB_ENTER_NOTIFY;
    enter.event = xcb_window_t(modal.internalWinId());
    enter.root = rootOf(connection);
    enter.mode = XCB_NOTIFY_MODE_NORMAL;
    enter.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    enter.same_screen_focus = 1;
    xcb_send_event(connection, 0, enter.event, XCB_EVENT_MASK_ENTER_WINDOW,
                   reinterpret_cast<const char*>(&enter));
    // Where dwm holds the box selected already, the keyboard is set there directly.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, enter.event, XCB_CURRENT_TIME);
    xcb_flush(connection);
}
