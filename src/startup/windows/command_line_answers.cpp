// SPDX-License-Identifier: MIT
// The command line's answers on Windows: in a box, as a program without a
// console gives them, or on the standard streams where it was started with
// them (a console, a pipe). The same rule as Qt's parser follows for help.
#include "startup/command_line.h"
#include "startup/command_line_answers.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace {

bool startedWithStreams()
{
    if (GetConsoleWindow())
        return true;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return startup.dwFlags & STARTF_USESTDHANDLES;
}

// The program as the player knows it: the file unpacked, never the folder it
// lies in (which Wine shows as Z:\...).
const char* const programName = "trebuzna.exe";

} // namespace

// The C runtime keeps the numbers of a Windows program's standard streams to
// themselves, open or not: no file opened later takes one.
void guardStandardStreams()
{
}

void refuseArguments(const QString& line)
{
    const QString text = QString::fromLatin1(programName) + QStringLiteral(": ") + line;
    if (startedWithStreams())
        std::fprintf(stderr, "%s\n", qPrintable(text));
    else
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Trebuzna",
                    MB_OK | MB_ICONERROR);
    std::exit(2);
}

const char* programNamed(const char*)
{
    return programName;
}

// Windows' own: there is always a screen, and the zip carries no other.
const char* platformWithoutDisplay()
{
    return "windows";
}

// Qt's parser shows help and version in a box titled with the application's
// name, or prints them where the program has streams.
void prepareTextAnswer()
{
    QCoreApplication::setApplicationName(QStringLiteral("Trebuzna"));
}
