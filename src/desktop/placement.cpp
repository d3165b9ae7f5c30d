// SPDX-License-Identifier: MIT
#include "desktop/placement.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

QMargins inWindowPixels(const QMargins& screenPixels, qreal ratio)
{
    auto side = [ratio](int pixels) { return int(std::lround(pixels / ratio)); };
    return {side(screenPixels.left()), side(screenPixels.top()), side(screenPixels.right()),
            side(screenPixels.bottom())};
}

QRect centredClientArea(const QRect& area, QSize client, const QMargins& frame)
{
    const bool aFrame = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0
                        && frame.bottom() >= 0;
    QRect placed(QPoint(), client);
    QRect framed = placed.marginsAdded(frame);
    if (aFrame && framed.width() <= area.width() && framed.height() <= area.height()) {
        framed.moveCenter(area.center());
        placed.moveTopLeft(framed.topLeft() + QPoint(frame.left(), frame.top()));
    } else {
        placed.moveCenter(area.center());
    }
    return placed;
}

QScreen* monitorFor(const QWidget& window)
{
    // Workaround: Qt 6.4 takes a window's screen, before it is shown, from its default
    //   geometry: the first monitor.
    // Drop when Qt gives a window not yet shown its owner's screen. Guarded by: placement,
    //   windows_centred_openbox_two_monitors.
    // Before it is shown, Qt takes a window's screen from where its default
    // geometry lies, which is the first monitor whatever its owner's.
    if (const QWidget* owner = window.parentWidget())
        return owner->window()->screen();
    return window.screen();
}
