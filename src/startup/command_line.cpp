// SPDX-License-Identifier: MIT
#include "startup/command_line.h"

#include "startup/command_line_answers.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

void describeCommandLine(QCommandLineParser& parser)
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

QStringList textAskedFor(const QStringList& own)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (!parser.parse(own)) {
        const QStringList unknown = parser.unknownOptionNames();
        refuseArguments(unknown.isEmpty()
                            ? parser.errorText() + QStringLiteral("; see --help")
                            : QStringLiteral("unknown option '%1'; see --help").arg(unknown.constFirst()));
    }
    if (!parser.positionalArguments().isEmpty())
        refuseArguments(QStringLiteral("unexpected argument '%1'; see --help")
                            .arg(parser.positionalArguments().constFirst()));
    return parser.optionNames();
}

// Only a GUI application lists Qt's own options for --help-all, on a platform
// that needs no display. The others need no platform at all, and so no runtime
// folder, which Qt would otherwise warn of and make under /tmp.
int answerInText(const char* program, const QStringList& own, bool listsQtOptions)
{
    int argc = 3;
    char option[] = "-platform";
    char* argv[] = {const_cast<char*>(programNamed(program)), option,
                    const_cast<char*>(platformWithoutDisplay()), nullptr};
    const std::unique_ptr<QCoreApplication> text =
        listsQtOptions ? std::make_unique<QApplication>(argc, argv)
                       : std::make_unique<QCoreApplication>(argc, argv);
    prepareTextAnswer();
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(own); // gives the answer and exits
    return 0;
}
