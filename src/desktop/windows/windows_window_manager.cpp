// SPDX-License-Identifier: MIT
#include "desktop/windows/windows_window_manager.h"

#include "desktop/platform_window_manager.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

// Windows sizes a window's frame as it creates it: the window's rectangle
// around its client area, in the screen's pixels, is the frame it will show.
// Asked of Windows itself, not of Qt's estimate from the window's style (Qt
// 6.4's is a few pixels off under Wine, on every side of a dialog).
std::optional<WindowManager::Frame> WindowsWindowManager::frameAround(QWidget& window)
{
    const auto native = reinterpret_cast<HWND>(window.winId());
    RECT frame{}, client{};
    POINT origin{0, 0};
    if (!GetWindowRect(native, &frame) || !GetClientRect(native, &client) || !ClientToScreen(native, &origin))
        return std::nullopt;
    return Frame{QMargins(int(origin.x - frame.left), int(origin.y - frame.top),
                          int(frame.right - (origin.x + client.right)),
                          int(frame.bottom - (origin.y + client.bottom))),
                 true};
}

void makePlatformWindowManager()
{
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        new WindowsWindowManager;
    else
        new NoWindowManager;
}
