// SPDX-License-Identifier: MIT
#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The drawing as XPM source, read by QImage's own parser: no image plug-in is
// looked for at start-up.
#include "trebuzna.xpm"

void announceToDesktop()
{
    // The same id as the desktop entry, so that window and menu entry match.
    QApplication::setDesktopFileName(QStringLiteral("cz.zudsoftware.Trebuzna"));
    // The pixel art, and twice its size for scaled screens, so that neither is blurred.
    // Larger sizes come from the installed icon theme.
    const QImage drawing(trebuzna);
    QIcon icon;
    for (int factor : {1, 2})
        icon.addPixmap(QPixmap::fromImage(drawing.scaled(
            drawing.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    QApplication::setWindowIcon(icon);
}
