// SPDX-License-Identifier: MIT
#include "startup/screen_required.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category, file, function, text;
    int line;
};

QtMessageHandler passedOn = nullptr;
QList<HeldMessage> held;
std::mutex holding; // Qt's own threads may speak while the application is made

bool platformChosen = false;
bool holdingMessages = false;

// Why Qt found no screen, in its own words: the first critical message (the
// system's error: no frame buffer, no Wayland display), else the first of its
// platform messages (the plugin missing, no X display reached), else the last.
QString reasonGiven()
{
    const auto first = [](auto found) {
        return std::find_if(held.cbegin(), held.cend(), found);
    };
    auto reason = first([](const HeldMessage& message) { return message.type == QtCriticalMsg; });
    if (reason == held.cend())
        reason = first([](const HeldMessage& message) { return message.category.startsWith(u"qt.qpa"); });
    if (reason == held.cend())
        return held.isEmpty() ? QString() : held.constLast().text.simplified();
    return reason->text.simplified();
}

[[noreturn]] void exitWithoutScreen()
{
    const QByteArray reason = reasonGiven().toLocal8Bit();
    if (platformChosen) {
        // Qt names no display it could not reach where DISPLAY is empty.
        const bool noDisplayNamed = reason.contains("display") && qEnvironmentVariableIsEmpty("DISPLAY");
        std::fprintf(stderr,
                     "trebuzna: no screen to show the game on: the platform chosen could not "
                     "start (%s%s)\n",
                     reason.isEmpty() ? "Qt gave no reason" : reason.constData(),
                     noDisplayNamed ? "; DISPLAY is not set" : "");
    } else {
        const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr,
                     "trebuzna: no screen to show the game on (DISPLAY=\"%s\", "
                     "WAYLAND_DISPLAY=\"%s\")%s%s; start it on a desktop, set DISPLAY to a "
                     "running X server, or choose a platform with -platform xcb or -platform "
                     "wayland\n",
                     display.constData(), wayland.constData(), reason.isEmpty() ? "" : ": ",
                     reason.constData());
    }
    // Without Qt's abort: no core dump, and no clean-up of a half-made application.
    std::_Exit(EXIT_FAILURE);
}

// As Qt reads QT_FATAL_WARNINGS and QT_FATAL_CRITICALS: set and not 0.
bool askedToBeFatal(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    bool number = false;
    return !value.isEmpty() && (value.toInt(&number, 0) != 0 || !number);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Workaround: Qt 6.4 aborts (core dump) when no platform or screen can be had.
    // Drop when Qt exits with a message of its own where no screen is. Guarded by:
    //   command_line.
    // Qt's fatal start-up message is the platform failing: nothing else can go
    // wrong while the application object is made.
    if (type == QtFatalMsg)
        exitWithoutScreen();
    const std::lock_guard<std::mutex> lock(holding);
    held.append({type, QString::fromUtf8(context.category), QString::fromUtf8(context.file),
                 QString::fromUtf8(context.function), text, context.line});
}

} // namespace

void holdQtMessages(bool platformChosenByPerson)
{
    platformChosen = platformChosenByPerson;
    // Where a message is to end the program, Qt ends it once the handler returns:
    // a held message would never be seen. Then messages go out as they come.
    if (askedToBeFatal("QT_FATAL_WARNINGS") || askedToBeFatal("QT_FATAL_CRITICALS"))
        return;
    holdingMessages = true;
    passedOn = qInstallMessageHandler(hold);
}

void requireScreen()
{
    // The linuxfb platform without a frame buffer starts, but with no screen.
    if (!QGuiApplication::primaryScreen())
        exitWithoutScreen();
    if (!holdingMessages)
        return;
    holdingMessages = false;
    qInstallMessageHandler(passedOn);
    const std::lock_guard<std::mutex> lock(holding);
    for (const HeldMessage& message : std::as_const(held)) {
        const QByteArray category = message.category.toUtf8(), file = message.file.toUtf8(),
                         function = message.function.toUtf8();
        const QMessageLogContext context(file.constData(), message.line, function.constData(),
                                         category.constData());
        passedOn(message.type, context, message.text);
    }
    held.clear();
}
