// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QCommandLineParser;

// Between the command line's reading, one for every platform, and its answers,
// which each platform gives where its people look for them.

// The program's options and description, the same wherever the command line is read.
void describeCommandLine(QCommandLineParser& parser);

// Tells the person in one line why the arguments were refused, and ends the
// program with status 2.
[[noreturn]] void refuseArguments(const QString& line);

// The program as its answers name it, given the name it was started by.
const char* programNamed(const char* started);

// A platform of Qt's that needs no display, for --help-all.
const char* platformWithoutDisplay();

// Readies the answer to --help or --version once the application object exists.
void prepareTextAnswer();
