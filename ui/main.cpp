// SPDX-License-Identifier: MIT
#include "application.h"
#include "design.h"
#include "main_window.h"
#include "platform_choice.h"
#include "qt_options.h"
#include "runtime_folder.h"
#include "session_bus.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The program's own arguments, Qt's taken out: refuses anything but --help and
// --version with one line and status 2, and tells whether text is asked for.
// Needs no application object and no display.
bool asksForText(const QStringList& own)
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
    return !parser.optionNames().isEmpty();
}

// Help and version go to standard output; a failed write (a full disk, a
// closed pipe) must not pass for success.
void reportWriteError()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return;
    std::fprintf(stderr, "trebuzna: cannot write the answer: %s\n", std::strerror(errno));
    std::_Exit(EXIT_FAILURE);
}

// --help, --help-all and --version, answered by Qt's parser with an application
// object on the offscreen platform, so that --help-all lists Qt's own options
// and no display is needed.
int answerInText(const char* program, const QStringList& own)
{
    int argc = 3;
    char platform[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {const_cast<char*>(program), platform, offscreen, nullptr};
    const QApplication text(argc, argv);
    std::atexit(reportWriteError);
    QCommandLineParser parser;
    describe(parser);
    parser.process(own); // prints the answer and exits
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3"));
    const QStringList arguments = argumentsOf(argc, argv);
    const QStringList own = withoutQtOptions(arguments);
    const bool text = asksForText(own);
    withOwnRuntimeFolder(); // first: the session bus may be in the folder chosen
    withoutAutolaunchedBus();
    if (text)
        return answerInText(argv[0], own);
    preferX11(arguments);
    QApplication application(argc, argv);
    announceToDesktop();
    useDesignFontThroughout();
    MainWindow mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
