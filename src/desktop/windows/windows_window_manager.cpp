// SPDX-License-Identifier: MIT
#include "desktop/windows/windows_window_manager.h"

#include "desktop/platform_window_manager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

std::optional<WindowManager::Frame> WindowsWindowManager::frameAround(QWidget& window)
{
    window.winId();
    const QPlatformWindow* native = window.windowHandle()->handle();
    if (!native)
        return std::nullopt;
    // The platform window's margins are the screen's pixels, as asked.
    return Frame{native->frameMargins(), true};
}

void makePlatformWindowManager()
{
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        new WindowsWindowManager;
    else
        new NoWindowManager;
}
