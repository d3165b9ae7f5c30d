// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The font family that draws the design's "MS Sans Serif" on this platform:
// the face itself, or the one of its metrics that draws every Czech letter.
QString designFamily();
