// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include <initializer_list>

// The contrast of two colours as WCAG 2 measures it: from 1 (the same) to 21
// (black on white).
double contrastRatio(const QColor& one, const QColor& other);

// The text colour where it reads on the ground (4.5:1, WCAG's rule for text);
// otherwise black or white, whichever reads better.
QColor readableOn(const QColor& text, const QColor& ground);

// The first of the colours that a one-pixel line of it stands out from the
// ground (1.5:1); otherwise black or white, whichever stands out more.
QColor standingOut(std::initializer_list<QColor> colours, const QColor& ground);

// The contrast at which a line counts as standing out.
constexpr double lineContrast = 1.5;
