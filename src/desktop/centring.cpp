// SPDX-License-Identifier: MIT
#include "desktop/centring.h"

#include "desktop/placement.h"
#include "desktop/window_manager.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

// Places the window so that it lies centred on its monitor with its frame.
// Returns whether it lies there for good: the frame known, or left for the
// manager to centre.
bool centreWithFrame(QWidget& window)
{
    const QRect monitor = monitorFor(window)->geometry();
    if (!window.internalWinId()) {
        // Workaround: weston 10's X11 window manager takes a window's place from its
        //   creation, not its map.
        // Drop when weston places an XWayland window where it is mapped. Guarded by:
        //   wayland_desktop.
        // Some managers (weston's for X11) take a window's place from its
        // creation, which asking for the frame brings about.
        window.move(centredClientArea(monitor, window.size(), {}).topLeft());
    }
    if (const std::optional<WindowManager::Frame> answer =
            WindowManager::of().frameAround(window)) {
        const QPoint offset = window.pos() - window.geometry().topLeft();
        // A frame not known for sure is best left for the manager to centre.
        if (!answer->told)
            if (const std::optional<QPoint> asked = WindowManager::of().centreFrameAtMap(
                    window, centredClientArea(monitor, window.size(), {}).topLeft())) {
                window.move(*asked + offset);
                return true;
            }
        const QMargins margins = inWindowPixels(answer->margins, window.devicePixelRatioF());
        // The widget's position is its frame's, as far as Qt knows the frame.
        window.move(centredClientArea(monitor, window.size(), margins).topLeft() + offset);
        return answer->told;
    }
    const QRect frame = window.frameGeometry(), client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    window.move(centredClientArea(monitor, client.size(), margins).topLeft()
                - QPoint(margins.left(), margins.top()));
    return frame != client;
}

// Workaround: openbox 3.6 cannot be left to centre a window by its gravity, and a
//   frame request of ours may go unanswered (openbox stopped, or replaced as it
//   was asked).
// Drop when every manager tells the frame in advance or centres it by the window's
//   gravity. Guarded by: placement.
// Centres a window placed without its frame again once the manager has framed it.
// Where the manager never tells a frame, it is not waited for: every move, the
// player's too, would be undone.
class CentreWhenFramed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Framed, the window is moved into its frame.
        if (event->type() == QEvent::Move && centreWithFrame(static_cast<QWidget&>(*watched))) {
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// A window whose screen changes under it (a mode switch, a laptop undocked
// from a big monitor) and leaves it partly off the screen is placed again on
// the screen it now has. A window still wholly on it stays where it is, where
// the player may have moved it.
void followScreen(QWidget& window)
{
    QWindow* native = window.windowHandle();
    const char* followed = "followsScreen";
    if (!native || native->property(followed).isValid())
        return;
    native->setProperty(followed, true);
    // Not before the window is exposed: as it is framed, Qt tells it for a moment
    // at the frame's corner, on whatever screen lies there.
    const auto placeAgain = [&window, native] {
        if (window.isVisible() && native->isExposed()
            && !monitorFor(window)->geometry().contains(window.frameGeometry()))
            centreOnScreen(window);
    };
    const auto followGeometry = [native, placeAgain](QScreen* screen) {
        if (screen)
            QObject::connect(screen, &QScreen::geometryChanged, native, placeAgain);
    };
    followGeometry(native->screen());
    QObject::connect(native, &QWindow::screenChanged, native, [followGeometry, placeAgain](QScreen* screen) {
        followGeometry(screen);
        placeAgain();
    });
}

} // namespace

void centreOnScreen(QWidget& window)
{
    const QString waiting = QStringLiteral("centreWhenFramed");
    if (!centreWithFrame(window) && WindowManager::of().tellsFrames()
        && !window.findChild<QObject*>(waiting, Qt::FindDirectChildrenOnly)) {
        auto* filter = new CentreWhenFramed(&window);
        filter->setObjectName(waiting);
        window.installEventFilter(filter);
    }
    followScreen(window);
}
