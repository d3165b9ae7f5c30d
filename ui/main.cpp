// SPDX-License-Identifier: MIT
#include "application.h"
#include "design.h"
#include "main_window.h"
#include "platform_choice.h"
#include "qt_options.h"
#include "runtime_folder.h"
#include "screen_required.h"
#include "session_bus.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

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
// --version with one line and status 2, and returns the text options asked for.
// Needs no application object and no display.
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

// Help and version go to standard output; a failed write (a full disk, a
// closed pipe) must not pass for success.
void reportWriteError()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return;
    std::fprintf(stderr, "trebuzna: cannot write the answer: %s\n", std::strerror(errno));
    std::_Exit(EXIT_FAILURE);
}

// --help, --help-all and --version, answered by Qt's parser. Only a GUI
// application lists Qt's own options for --help-all: it runs on the offscreen
// platform, so that no display is needed. The others need no platform at all,
// and so no runtime folder, which Qt would otherwise warn of and make under /tmp.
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3"));
    const QStringList arguments = argumentsOf(argc, argv);
    const QStringList own = withoutQtOptions(arguments);
    const QStringList text = textAskedFor(own);
    withOwnRuntimeFolder(); // first: the session bus may be in the folder chosen
    withoutAutolaunchedBus();
    if (!text.isEmpty())
        return answerInText(argv[0], own, text.contains(QStringLiteral("help-all")));
    preferX11(arguments);
    holdQtMessages();
    QApplication application(argc, argv);
    requireScreen();
    announceToDesktop();
    useDesignFontThroughout();
    MainWindow mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
