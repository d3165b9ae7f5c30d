// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/window_manager.h"

// Windows' own desktop: the frame is the system's, known from the window's
// style as soon as the native window exists, before it is shown; the keyboard
// goes where Qt hears it go.
class WindowsWindowManager : public WindowManager {
public:
    std::optional<Frame> frameAround(QWidget& window) override;
    std::optional<QPoint> centreFrameAtMap(QWidget&, QPoint) override
    {
        return std::nullopt;
    }
    bool tellsFrames() override { return true; }
    void reclaimKeyboardFocus(QWidget&) override {}
};
