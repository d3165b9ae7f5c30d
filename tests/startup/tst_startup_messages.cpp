// SPDX-License-Identifier: MIT
#include "startup/screen_required.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

// Qt's messages held while the application is made reach the handler that was
// there before, in order, once a screen is found, and later messages go straight
// to it: nothing lost, nothing held for ever, and a critical message no reason to
// end the program. A program of its own: the application must be made after the
// messages are held, which a QtTest main does not allow.
namespace {

QStringList heard; // the test's own messages; Qt may add its own between them

void record(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (text.startsWith(u"test: "))
        heard.append(QStringLiteral("%1 %2").arg(type == QtCriticalMsg ? "critical" : "warning",
                                                 text.mid(6)));
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(record);
    holdQtMessages(false);
    qWarning("test: before the application");
    qCritical("test: a critical one");
    QGuiApplication application(argc, argv);
    if (!heard.isEmpty()) {
        std::fprintf(stderr, "FAIL: passed on before a screen was found: %s\n",
                     qPrintable(heard.join(u", ")));
        return 1;
    }
    requireScreen();
    qWarning("test: after the screen");
    const QStringList expected{"warning before the application", "critical a critical one",
                               "warning after the screen"};
    if (heard != expected) {
        std::fprintf(stderr, "FAIL: heard [%s], expected [%s]\n", qPrintable(heard.join(u", ")),
                     qPrintable(expected.join(u", ")));
        return 1;
    }
    std::puts("PASS: held messages passed on in order, later ones at once");
    return 0;
}
