// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// The program's start-up, from its entry to `run`: the command line answered, the
// environment set up before the application object exists, the application made,
// a screen required, the program's name and icon told to the desktop and the
// design's font set; then `run`, whose status it returns. --help, --version and a
// bad argument end the program before the application is made.
int runProgram(int& argc, char* argv[], const std::function<int()>& run);
