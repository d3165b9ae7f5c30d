// SPDX-License-Identifier: MIT
#include "widgets/picture.h"

#include <QPainter>

#include <algorithm>

Picture::Picture(QWidget* parent, const char* name, QRect geometry, const QImage& image)
    : Clickable(parent, QAccessible::Graphic), picture(image)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
}

void Picture::paintEvent(QPaintEvent*)
{
    // Pixel art stays crisp: each of its pixels becomes a whole square of screen
    // pixels, as many as the scale's whole part (1.5 gives 1 x 1, 2 gives 2 x 2),
    // centred in the picture's place. A fractional square would be uneven.
    const qreal ratio = devicePixelRatioF();
    const int factor = std::max(1, int(ratio));
    QImage sharp =
        picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    sharp.setDevicePixelRatio(ratio);
    const QSize device = (QSizeF(size()) * ratio).toSize();
    // A picture larger than its place keeps its top-left corner there.
    const QPoint corner(std::max(0, (device.width() - sharp.width()) / 2),
                        std::max(0, (device.height() - sharp.height()) / 2));
    QPainter painter(this);
    painter.drawImage(QPointF(corner) / ratio, sharp);
    if (showsFocusRectangle() && hasFocus()) {
        painter.setPen(
            QPen(palette().color(QPalette::Active, QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}
