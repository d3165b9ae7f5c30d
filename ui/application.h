// SPDX-License-Identifier: MIT
#pragma once

// What the program tells the desktop about itself: its desktop entry's id and its
// window icon. Call once the application object exists.
void announceToDesktop();
