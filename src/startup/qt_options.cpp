// SPDX-License-Identifier: MIT
#include "startup/qt_options.h"

#include <algorithm>
#include <iterator>

namespace {

struct QtOption {
    const char* name;
    bool takesValue;
    bool takesEquals = false; // also written -name=value
};

// Qt offers no list of the options it takes for itself, so this table is kept here:
// compare it with `trebuzna --help-all` whenever Qt moves on (the environment and
// command_line tests read it). The options that Qt 6.4 reads for itself, each also written with two dashes:
// QGuiApplicationPrivate::createPlatformIntegration and ::init (qguiapplication.cpp),
// QApplicationPrivate::process_cmdline (qapplication.cpp, the only one that reads
// -name=value, for the style and the style sheet) and the X11 platform's
// QXcbIntegration (qxcbintegration.cpp). An option whose value is missing is left
// to the program, which refuses it: Qt would ignore it.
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
    {"visual", true},
    {"style", true, true},
    {"stylesheet", true, true},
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

// The Qt option an argument is, in a form Qt reads, if any.
const QtOption* qtOption(const QString& argument, bool* valueAttached)
{
    if (!argument.startsWith(u'-') || argument == QStringLiteral("--"))
        return nullptr;
    QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    *valueAttached = name.contains(u'=');
    name = name.section(u'=', 0, 0);
    const auto found =
        std::find_if(std::begin(qtOptions), std::end(qtOptions),
                     [&](const QtOption& o) { return name == QLatin1String(o.name); });
    if (found == std::end(qtOptions) || (*valueAttached && !found->takesEquals))
        return nullptr;
    return found;
}

// The number of arguments the Qt option at `index` takes up, or 0 where there is none.
qsizetype qtOptionLength(const QStringList& arguments, qsizetype index, const QtOption** option)
{
    bool valueAttached = false;
    *option = index == 0 ? nullptr : qtOption(arguments[index], &valueAttached);
    if (!*option)
        return 0;
    if (!(*option)->takesValue || valueAttached)
        return 1;
    return index + 1 < arguments.size() ? 2 : 0;
}

} // namespace

bool choosesPlatform(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QtOption* option = nullptr;
        const qsizetype length = qtOptionLength(arguments, i, &option);
        if (length > 0 && QLatin1String(option->name) == "platform")
            return true;
        i += std::max<qsizetype>(length, 1) - 1;
    }
    return false;
}

QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QtOption* option = nullptr;
        const qsizetype length = qtOptionLength(arguments, i, &option);
        if (length == 0)
            own.append(arguments[i]);
        else
            i += length - 1;
    }
    return own;
}
