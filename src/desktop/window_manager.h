// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

// The program's one seam to the window manager: what it tells of the frames it
// draws, and the keyboard taken back where it leaves the focus unbeknown to Qt.
// One object, owned by the application: the X11 manager's where the program runs
// on X11, one that knows of no manager elsewhere (Wayland, offscreen). A test puts
// a fake in its place by making one.
class WindowManager : public QObject {
public:
    // A frame and whether the manager told it; untold, none is known yet.
    struct Frame {
        QMargins margins;
        bool told = false;
    };

    // The application's manager, made on first use for the platform it runs on.
    static WindowManager& of();

    // The frame the manager puts, or will put, around the window, in the screen's
    // pixels; nothing where no frame can be learnt in advance. May create the
    // native window.
    virtual std::optional<Frame> frameAround(QWidget& window) = 0;

    // Where no frame can be learnt in advance: asks the manager to centre the
    // frame it puts around the window as it maps it, and says where the client
    // area is then to ask to be, given where it would lie centred alone; nothing
    // where the manager cannot be asked. Call it before the window is shown.
    virtual std::optional<QPoint> centreFrameAtMap(QWidget& window, QPoint centredClient) = 0;

    // True while a manager runs that tells the frames it draws, so that a frame
    // not told yet is worth waiting for.
    virtual bool tellsFrames() = 0;

    // After a modal box closed with nothing active in the program: where the
    // manager left the keyboard focus on the window without Qt hearing of it,
    // makes Qt hear of it.
    virtual void reclaimKeyboardFocus(QWidget& window) = 0;

protected:
    // Becomes the application's manager, in place of the one before, which is
    // deleted; the application owns it.
    WindowManager();
};
