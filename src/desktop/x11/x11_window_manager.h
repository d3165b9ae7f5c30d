// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/window_manager.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <map>

// The X11 window manager, through the X server's connection.
class X11WindowManager : public WindowManager, private QAbstractNativeEventFilter {
public:
    // Its native event filter leaves the application with it.
    explicit X11WindowManager(xcb_connection_t* connection);

    // The window's _NET_FRAME_EXTENTS where the manager has set them, else those of
    // a window of ours already shown, else asked of the manager
    // (_NET_REQUEST_FRAME_EXTENTS); under i3, as i3 places windows. Qt learns a
    // frame only after the window is mapped, too late to place the window as a
    // whole. Creates the native window.
    std::optional<Frame> frameAround(QWidget& window) override;

    // Told where the manager lists _NET_FRAME_EXTENTS among what it supports, and
    // under i3, whose frames are read from the X tree; dwm frames nothing.
    bool tellsFrames() override;

    // Workaround: KWin 5.27, after a click behind a modal box, leaves the X focus on
    //   the window behind and Qt 6.4 hears of no focus.
    // Drop when Qt hears the focus KWin leaves, or KWin gives the focus back to the
    //   box. Guarded by: windows_centred_kwin (a click behind the victory message),
    //   boxes_in_a_row_*.
    // Where the manager has left the keyboard focus on the window while Qt holds the
    // window inactive, sets the focus again so that Qt hears of it: KWin does so
    // after a click on a window behind a modal box, and the window's keys would go
    // nowhere.
    void reclaimKeyboardFocus(QWidget& window) override;

private:
    std::optional<QMargins> ask(xcb_window_t window, xcb_atom_t extents);

    // Workaround: GNOME Shell 43 at 200 % foretells a title bar of 88 pixels and
    //   draws one of 74.
    // Drop when GNOME Shell foretells the frame it draws. Guarded by:
    //   windows_centred_gnome-shell_2x.
    // Under GNOME Shell a frame foretold is a guess: taken off the window, so that
    // extents found there later are the frame drawn, and kept here until then.
    Frame fromForetelling(xcb_window_t window, std::optional<QMargins> foretold,
                          xcb_atom_t extents);
    std::map<xcb_window_t, QMargins> guesses;

    // Workaround: i3 4.22 tells no frame, and puts a new window's frame where the
    //   window asked its client area to be, ignoring its gravity.
    // Drop when i3 tells _NET_FRAME_EXTENTS and places by the window's gravity.
    //   Guarded by: windows_centred_i3, moved_window_i3.
    // Under i3 the frame is read from the X tree, around a window of ours already
    // framed; a window not mapped yet asks for its frame's corner.
    Frame frameUnderI3(xcb_window_t window);

    // Workaround: dwm 6.4 answers a request to activate a window (Qt's, for the modal
    //   box, after a click on the window behind it) only by marking it urgent, and
    //   leaves the keyboard on the window behind, where Qt takes no key.
    // Drop when dwm activates a window asked for. Guarded by: click_behind_box_dwm.
    // Under dwm, the keyboard given to a window behind a modal box goes to the box:
    // dwm is told the pointer entered the box, as when a person points at it, and
    // the keyboard is set on the box.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    xcb_connection_t* connection;
    bool answers = true; // false once a request went unanswered: none is sent again
    bool zerosAreFinal = false; // once zeros were the answer all the wait long
};
