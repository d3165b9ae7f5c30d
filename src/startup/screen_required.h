// SPDX-License-Identifier: MIT
#pragma once

// Where no screen can be had (no display reached, a platform that does not exist
// or finds no screen), the program says so in one line and exits with status 1,
// where Qt would abort or crash. Call holdQtMessages() before the application
// object exists and requireScreen() once it does: meanwhile Qt's messages are
// held, and passed on unchanged when a screen is there.
// platformChosenByPerson: the person chose the platform (-platform or
// QT_QPA_PLATFORM), so that a failure is told as that platform's, not as a
// missing display. Under QT_FATAL_WARNINGS or QT_FATAL_CRITICALS nothing is held.
void holdQtMessages(bool platformChosenByPerson);
void requireScreen();
