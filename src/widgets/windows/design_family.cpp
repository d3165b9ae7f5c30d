// SPDX-License-Identifier: MIT
#include "widgets/design_family.h"

#include <QFontDatabase>

// Windows' "MS Sans Serif" is a bitmap face, and Qt 6.4's GDI engine takes a
// bitmap face to hold nothing past U+00FF: ě, š, č, ř, ž and ů would come from
// another face, mid-word. "Microsoft Sans Serif", on every Windows, is its
// TrueType drawing, of the same metrics, with every Czech letter, and GDI draws
// its bold. Where it is missing (Wine has none), the stand-in of Linux.
QString designFamily()
{
    const QString family = QStringLiteral("Microsoft Sans Serif");
    return QFontDatabase::hasFamily(family) ? family : QStringLiteral("Liberation Sans");
}
