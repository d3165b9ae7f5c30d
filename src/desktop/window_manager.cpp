// SPDX-License-Identifier: MIT
#include "desktop/window_manager.h"

#include "desktop/platform_window_manager.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// Holds the one manager, made on first use; the pointer empties itself when that object is
// deleted.
QPointer<WindowManager> current;

} // namespace

WindowManager::WindowManager() : QObject(QCoreApplication::instance())
{
    delete current.data();
    current = this;
}

WindowManager& WindowManager::of()
{
    // The new manager's constructor sets current.
    if (!current)
        makePlatformWindowManager();
    return *current;
}
