// SPDX-License-Identifier: MIT
#pragma once

// Where no screen can be had (no display reached, a platform that does not exist
// or finds no screen), the program says so in one line and exits with status 1,
// where Qt would abort or crash. Call holdQtMessages() before the application
// object exists and requireScreen() once it does: meanwhile Qt's messages are
// held, and passed on unchanged when a screen is there.
void holdQtMessages();
void requireScreen();
