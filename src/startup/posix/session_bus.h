// SPDX-License-Identifier: MIT
#pragma once

// Where no session bus runs, makes the program do without one instead of letting
// libdbus start a bus of its own. Call before the application object exists.
void withoutAutolaunchedBus();
