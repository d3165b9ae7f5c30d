// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// The program's command line, read before the application object exists.

// Where the program was started with a standard stream closed, puts /dev/null in
// its place: a file opened later would take its number, and what the program
// writes would go into that file (an answer to --help into Qt's event queue). An
// answer then reports the closed output. Call first, before anything opens a file.
void guardStandardStreams();

// The whole command line, the program first.
QStringList argumentsOf(int argc, char* argv[]);

// The program's own arguments, Qt's taken out: refuses anything but --help and
// --version with one line and status 2, and returns the text options asked for.
// Needs no application object and no display.
QStringList textAskedFor(const QStringList& own);

// --help, --help-all and --version, answered by Qt's parser, which prints the
// answer and ends the program (status 1 where the answer cannot be written).
int answerInText(const char* program, const QStringList& own, bool listsQtOptions);
