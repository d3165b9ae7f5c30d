// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/window_manager.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

// What one X11 window manager does its own way, beside the common path (EWMH and
// ICCCM as the managers implement them). Each hook's default is the common way:
// a manager with no ways of its own, or no manager at all, changes nothing.
class ManagerWays {
public:
    virtual ~ManagerWays() = default;

    // The frame around the window where the manager gives it its own way; none
    // where the common path is to find it.
    virtual std::optional<WindowManager::Frame> ownFrame(xcb_window_t) { return std::nullopt; }
    // A frame the manager foretold (_NET_REQUEST_FRAME_EXTENTS), as far as it is to
    // be believed.
    virtual WindowManager::Frame foretold(xcb_window_t, QMargins margins)
    {
        return {margins, true};
    }
    // False where the manager lists _NET_REQUEST_FRAME_EXTENTS but does not answer
    // it before the window is mapped.
    virtual bool answersFrameRequests() const { return true; }
    // True where the manager answers every frame request in its turn, however busy
    // it is: the answer is waited for as long as the manager runs.
    virtual bool answersEveryFrameRequest() const { return false; }
    // True where a request may lie unread in the manager until something else
    // comes to it: the request is sent again while it is unanswered.
    virtual bool needsRequestsRepeated() const { return false; }
    // How the manager is asked to centre a window, frame and all, as it maps it:
    // the common way, by ICCCM's CenterGravity, which keeps the centre where the
    // client area asked it to be; by asking to be at the root's origin, which a
    // manager may take for no place asked; or not at all.
    enum class CentringAtMap { ByGravity, AtOrigin, None };
    virtual CentringAtMap centringAtMap() const { return CentringAtMap::ByGravity; }
    // True where the manager draws frames it never tells.
    virtual bool drawsUntoldFrames() const { return false; }
    // The X focus given to a window of ours behind a modal box.
    virtual void focusGivenBehind(const QWidget& /*modal*/) {}
    // After a modal box closed with nothing active in the program.
    virtual void reclaimKeyboardFocus(QWidget&) {}
};

// The ways of the manager of that name (as it writes it on its check window);
// the common way for any other name, and for none.
std::unique_ptr<ManagerWays> waysOf(const QByteArray& managerName, xcb_connection_t* connection);
