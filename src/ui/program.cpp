// SPDX-License-Identifier: MIT
#include "ui/program.h"

#include "accessibility/text_ranges.h"
#include "desktop/launch_id.h"
#include "startup/command_line.h"
#include "startup/platform_choice.h"
#include "startup/qt_options.h"
#include "startup/posix/runtime_folder.h"
#include "startup/screen_required.h"
#include "startup/startup_environment.h"
#include "startup/posix/session_bus.h"
#include "widgets/design.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The drawing as XPM source, read by QImage's own parser: no image plug-in is
// looked for at start-up.
#include "trebuzna.xpm"

namespace {

// What the program tells the desktop about itself: its desktop entry's id and its
// window icon.
void announceToDesktop()
{
    // The same id as the desktop entry, so that window and menu entry match.
    QApplication::setDesktopFileName(QStringLiteral("cz.zudsoftware.Trebuzna"));
    // The pixel art, and twice its size for scaled screens, so that neither is blurred.
    // Larger sizes come from the installed icon theme.
    const QImage drawing(trebuzna);
    QIcon icon;
    for (int factor : {1, 2})
        icon.addPixmap(QPixmap::fromImage(drawing.scaled(
            drawing.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    QApplication::setWindowIcon(icon);
}

} // namespace

int runProgram(int& argc, char* argv[], const std::function<int()>& run)
{
    guardStandardStreams();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3"));
    const QStringList arguments = argumentsOf(argc, argv);
    const QStringList own = withoutQtOptions(arguments);
    const QStringList text = textAskedFor(own);
    const bool chosen = platformChosen(arguments);
    prepareEnvironment(arguments);
    if (!text.isEmpty())
        return answerInText(argv[0], own, text.contains(QStringLiteral("help-all")));
    holdQtMessages(chosen);
    const QByteArray launch = qgetenv("DESKTOP_STARTUP_ID"); // Qt takes it out
    QApplication application(argc, argv);
    requireScreen();
    tieWindowsToLaunch(launch);
    announceToDesktop();
    useDesignFontThroughout();
    keepTextRangesWithinTexts();
    return run();
}
