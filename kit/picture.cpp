// SPDX-License-Identifier: MIT
#include "picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent, const char* name, QRect geometry, const QImage& image)
    : Clickable(parent, QAccessible::Graphic), picture(image)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
}

void Picture::paintEvent(QPaintEvent*)
{
    // No smoothing: scaled displays enlarge the pixels, which keeps pixel art crisp.
    QPainter(this).drawImage(0, 0, picture);
}
