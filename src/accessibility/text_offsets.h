// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Offsets into a text as this platform's screen-reader bridge counts them, and Qt's
// own count in UTF-16 units. AT-SPI counts characters (code points): "👍x" holds 2;
// UI Automation counts UTF-16 units, as Qt does: 3.

// The UTF-16 offset of the bridge's offset. One before the text (negative) or past
// its end stays outside it, so that a range outside stays refused.
int unitsOf(const QString& text, int offset);

// The bridge's offset of a UTF-16 offset within the text (negative stays as it is).
int offsetOfUnits(const QString& text, int units);
