// SPDX-License-Identifier: MIT
// The command line's answers on X11 and Wayland desktops: on the standard
// streams, as every program run from a terminal gives them.
#include "startup/command_line.h"
#include "startup/command_line_answers.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Help and version go to standard output; a failed write (a full disk, a
// closed pipe) must not pass for success.
bool outputClosed = false; // at start, so that nothing the program wrote was seen

void reportWriteError()
{
    int error = outputClosed ? EBADF : 0;
    errno = 0;
    if (!error && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        error = errno != 0 ? errno : EIO;
    if (!error)
        return;
    std::fprintf(stderr, "trebuzna: cannot write the answer: %s\n", std::strerror(error));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void guardStandardStreams()
{
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, since those before it are open.
        if (open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY) != stream)
            std::_Exit(EXIT_FAILURE);
        if (stream == STDOUT_FILENO)
            outputClosed = true;
    }
}

void refuseArguments(const QString& line)
{
    std::fprintf(stderr, "trebuzna: %s\n", qPrintable(line));
    std::exit(2);
}

// The name as typed: the usage line shows what to type again.
const char* programNamed(const char* started)
{
    return started;
}

const char* platformWithoutDisplay()
{
    return "offscreen";
}

void prepareTextAnswer()
{
    std::atexit(reportWriteError);
}
