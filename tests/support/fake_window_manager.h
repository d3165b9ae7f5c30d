// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/window_manager.h"

#include <QWidget>

#include <optional>

// A window manager that answers what the test says, in place of the platform's
// once made; it creates the native window as the X11 one does.
class FakeWindowManager : public WindowManager {
public:
    std::optional<Frame> answer;
    bool tells = false;
    bool centresAtMap = false;

    std::optional<Frame> frameAround(QWidget& window) override
    {
        window.winId();
        return answer;
    }
    std::optional<QPoint> centreFrameAtMap(QWidget&, QPoint centredClient) override
    {
        return centresAtMap ? std::optional(centredClient) : std::nullopt;
    }
    bool tellsFrames() override { return tells; }
    void reclaimKeyboardFocus(QWidget&) override {}
};
