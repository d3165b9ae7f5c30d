// SPDX-License-Identifier: MIT
#pragma once

// Every range a screen reader asks of a text is answered over the text alone,
// however large the range asked. Call once the application exists; the bridge to
// screen readers may come up later (a reader started after the game).
void keepTextRangesWithinTexts();
