// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/window_manager.h"
#include "desktop/x11/manager_ways.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <memory>

// The X11 window manager, through the X server's connection: the common path of
// EWMH and ICCCM, and the running manager's own ways beside it (manager_ways.h).
// The manager is learnt as the game starts, and again only when the root names
// another (_NET_SUPPORTING_WM_CHECK, _NET_SUPPORTED) or the manager's check window
// goes: no manager means no ways of any.
class X11WindowManager : public WindowManager, private QAbstractNativeEventFilter {
public:
    // Its native event filter leaves the application with it.
    explicit X11WindowManager(xcb_connection_t* connection);

    // The window's _NET_FRAME_EXTENTS where the manager has set them, else those of
    // a window of ours already shown, else asked of the manager
    // (_NET_REQUEST_FRAME_EXTENTS); or the manager's own way. Qt learns a frame
    // only after the window is mapped, too late to place the window as a whole.
    // Creates the native window.
    std::optional<Frame> frameAround(QWidget& window) override;

    // Where a manager runs that can be asked to, its own way (manager_ways.h).
    std::optional<QPoint> centreFrameAtMap(QWidget& window, QPoint centredClient) override;

    // Told where the manager lists _NET_FRAME_EXTENTS among what it supports, or
    // draws frames of its own it never tells.
    bool tellsFrames() override;

    // The manager's own way; none on the common path.
    void reclaimKeyboardFocus(QWidget& window) override;

    // The running manager's name, as it writes it on its check window; empty
    // where none runs.
    const QByteArray& managerName() const { return name; }

private:
    void learnManager();
    std::optional<QMargins> ask(xcb_window_t window);
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    xcb_connection_t* connection;
    xcb_window_t check = XCB_WINDOW_NONE; // the running manager's check window
    QByteArray name;
    bool supportsExtents = false;
    bool supportsRequest = false;
    std::unique_ptr<ManagerWays> ways;
    bool answers = true;        // false once a request went unanswered: none is sent again
    bool zerosAreFinal = false; // once zeros were the answer all the wait long
};
