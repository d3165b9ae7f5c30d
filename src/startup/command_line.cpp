// SPDX-License-Identifier: MIT
#include "startup/command_line.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int badArguments = 2;

void describe(QCommandLineParser& parser)
{
    // One dash or two, as Qt's own options: -platform is one word, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Piškvorky pro dva hráče u jedné obrazovky "
                       "(five in a row for two players on one screen)."));
    parser.addHelpOption();
    parser.addVersionOption();
}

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

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QStringList textAskedFor(const QStringList& own)
{
    QCommandLineParser parser;
    describe(parser);
    const char* program = "trebuzna";
    if (!parser.parse(own)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            std::fprintf(stderr, "%s: %s; see --help\n", program, qPrintable(parser.errorText()));
        else
            std::fprintf(stderr, "%s: unknown option '%s'; see --help\n", program,
                         qPrintable(unknown.constFirst()));
        std::exit(badArguments);
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s'; see --help\n", program,
                     qPrintable(parser.positionalArguments().constFirst()));
        std::exit(badArguments);
    }
    return parser.optionNames();
}

// Only a GUI application lists Qt's own options for --help-all: it runs on the
// offscreen platform, so that no display is needed. The others need no platform
// at all, and so no runtime folder, which Qt would otherwise warn of and make
// under /tmp.
int answerInText(const char* program, const QStringList& own, bool listsQtOptions)
{
    int argc = 3;
    char platform[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {const_cast<char*>(program), platform, offscreen, nullptr};
    const std::unique_ptr<QCoreApplication> text =
        listsQtOptions ? std::make_unique<QApplication>(argc, argv)
                       : std::make_unique<QCoreApplication>(argc, argv);
    std::atexit(reportWriteError);
    QCommandLineParser parser;
    describe(parser);
    parser.process(own); // prints the answer and exits
    return 0;
}
