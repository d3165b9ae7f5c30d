// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/window_manager.h"

// Makes the application's window manager for the platform it runs on, which
// becomes WindowManager::of(): each platform's in a folder of its own.
void makePlatformWindowManager();

// Where no manager is to be asked (Wayland, offscreen): no frame to learn, no
// focus to take back.
class NoWindowManager : public WindowManager {
public:
    std::optional<Frame> frameAround(QWidget&) override { return std::nullopt; }
    std::optional<QPoint> centreFrameAtMap(QWidget&, QPoint) override
    {
        return std::nullopt;
    }
    bool tellsFrames() override { return false; }
    void reclaimKeyboardFocus(QWidget&) override {}
};
