// SPDX-License-Identifier: MIT
#include "desktop/window_manager.h"

#include "desktop/x11/x11_connection.h"
#include "desktop/x11/x11_window_manager.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Keeps one manager for the program, built on first request and replaced whenever another is
// constructed. The pointer clears itself when the application deletes the manager.
QPointer<WindowManager> current;

// Wayland and offscreen: no frame to learn, no focus to take back.
class NoWindowManager : public WindowManager {
public:
    std::optional<Frame> frameAround(QWidget&) override { return std::nullopt; }
    bool tellsFrames() override { return false; }
    void reclaimKeyboardFocus(QWidget&) override {}
};

} // namespace

WindowManager::WindowManager() : QObject(QCoreApplication::instance())
{
    // The old manager is gone before the derived constructor runs; on first use this deletes null,
    // which does nothing.
    delete current.data();
    current = this;
}

WindowManager& WindowManager::of()
{
    if (!current) {
        // The new object needs no assignment here: its base constructor sets current.
        if (xcb_connection_t* connection = x11Connection())
            new X11WindowManager(connection);
        else
            new NoWindowManager;
    }
    return *current;
}
