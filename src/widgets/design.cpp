// SPDX-License-Identifier: MIT
#include "widgets/design.h"

#include "widgets/design_family.h"

#include <QApplication>

#include <cmath>

QFont designFont(int pixelHeight, bool bold)
{
    static const QString family = designFamily();
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void useDesignFontThroughout()
{
    QApplication::setFont(designFont(11));
}

int leftToCentre(int centre, int width)
{
    // lrint rounds to nearest with ties to even in the default rounding mode.
    return centre - int(std::lrint(width / 2.0));
}
