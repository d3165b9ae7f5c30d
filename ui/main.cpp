// SPDX-License-Identifier: MIT
#include "application.h"
#include "design.h"
#include "main_window.h"
#include "session_bus.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

namespace {

// --help and --version, and nothing else of the program's own: Qt's options
// (-platform and the like) have been taken out of the arguments by then.
void takeArguments(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Piškvorky pro dva hráče u jedné obrazovky "
                       "(five in a row for two players on one screen)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application); // answers --help and --version, refuses unknown options
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument '%s'; see --help\n",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.positionalArguments().constFirst()));
        std::exit(2);
    }
}

// True when the arguments ask only for text: answered without a display.
bool asksForText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* text : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], text) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3"));
    if (asksForText(argc, argv)) {
        const QCoreApplication text(argc, argv);
        takeArguments(text);
        return 0;
    }
    withoutAutolaunchedBus();
    QApplication application(argc, argv);
    takeArguments(application);
    announceToDesktop();
    useDesignFontThroughout();
    MainWindow mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
