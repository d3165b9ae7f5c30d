// SPDX-License-Identifier: MIT
#include "qt_options.h"

#include <algorithm>
#include <iterator>

namespace {

// One known option, its name stored without leading dashes.
struct QtOption {
    const char* name;
    // When true, the value is the following argument unless it was attached with "=".
    bool takesValue;
};

// The options of QGuiApplication, QApplication and the X11 platform, as Qt 6
// documents them; each also written with two dashes, or as -name=value.
constexpr QtOption qtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"dialogs", true},
    {"fontengine", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

// Finds the table entry for an argument, or null if it is not a Qt option. valueAttached is
// written only when the argument starts with a dash and is not a bare "--", so callers initialise
// it.
const QtOption* qtOption(const QString& argument, bool* valueAttached)
{
    if (!argument.startsWith(u'-') || argument == QStringLiteral("--"))
        return nullptr;
    // "--platform=xcb" loses two dashes, is noted as having its value attached, and is then cut at
    // the first "=" to "platform".
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    *valueAttached = name.contains(u'=');
    name = name.section(u'=', 0, 0);
    const auto found =
        std::find_if(std::begin(qtOptions), std::end(qtOptions),
                     [&](const QtOption& o) { return name == QLatin1String(o.name); });
    return found == std::end(qtOptions) ? nullptr : found;
}

} // namespace

bool choosesPlatform(const QStringList& arguments)
{
    bool valueAttached = false;
    // Skips the program name; the minimum keeps the start within an empty list.
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()),
                       arguments.end(), [&](const QString& argument) {
                           const QtOption* option = qtOption(argument, &valueAttached);
                           return option && QLatin1String(option->name) == "platform";
                       });
}

// Keeps the program name and whatever is not a Qt option, in order: {"app", "-style", "fusion",
// "-reverse", "x"} becomes {"app", "x"}. "-style=fusion" would drop just itself, since no separate
// value follows.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        bool valueAttached = false;
        // The first entry is never looked up, so it is kept even if it resembles an option.
        const QtOption* option = i == 0 ? nullptr : qtOption(arguments[i], &valueAttached);
        // If an option that takes a value comes last, the extra step below moves the index past
        // the end and the loop simply stops.
        if (!option)
            own.append(arguments[i]);
        else if (option->takesValue && !valueAttached)
            ++i; // its value
    }
    return own;
}
