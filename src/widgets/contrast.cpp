// SPDX-License-Identifier: MIT
#include "widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures contrast from relative luminance and picks colours by it: a caller's colour is kept
// where its ratio to the ground is high enough, otherwise black or white takes its place.
constexpr double textContrast = 4.5;

double relativeLuminance(const QColor& colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // In the eight bits a channel is drawn with, not the colour's finer own.
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red() / 255.0) + 0.7152 * linear(rgb.green() / 255.0)
           + 0.0722 * linear(rgb.blue() / 255.0);
}

QColor blackOrWhiteOn(const QColor& ground)
{
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

} // namespace

double contrastRatio(const QColor& one, const QColor& other)
{
    const double a = relativeLuminance(one), b = relativeLuminance(other);
    // The lighter goes on top, so the order of the arguments does not matter; white and black give
    // (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& ground)
{
    return contrastRatio(text, ground) >= textContrast ? text : blackOrWhiteOn(ground);
}

QColor standingOut(std::initializer_list<QColor> colours, const QColor& ground)
{
    for (const QColor& colour : colours)
        if (contrastRatio(colour, ground) >= lineContrast)
            return colour;
    // An empty list ends here too.
    return blackOrWhiteOn(ground);
}
