// SPDX-License-Identifier: MIT
#include "accessibility/text_ranges.h"

// UI Automation's text ranges are made by Qt's provider from the text itself: a
// client names none of its own.
void keepTextRangesWithinTexts() {}
