// SPDX-License-Identifier: MIT
#include "accessibility/text_ranges.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>

#include <algorithm>

// A range of a text as AT-SPI lists it (iisv): where it starts and ends, its
// text, and a value.
struct AtspiTextRange {
    int start = 0, end = 0;
    QString text;
    QDBusVariant value;
};
Q_DECLARE_METATYPE(AtspiTextRange)

QDBusArgument& operator<<(QDBusArgument& argument, const AtspiTextRange& range)
{
    argument.beginStructure();
    argument << range.start << range.end << range.text << range.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AtspiTextRange& range)
{
    argument.beginStructure();
    argument >> range.start >> range.end >> range.text >> range.value;
    argument.endStructure();
    return argument;
}

namespace {

// Where Qt's bridge takes every call for an accessible object, and the name of
// the bridge's connection to the accessibility bus.
const QString objectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString busName = QStringLiteral("a11y");

// Workaround: Qt 6.4's AT-SPI bridge answers GetRangeExtents by asking the text
//   for every offset of the range asked: (0, 10^8) takes seconds, a range ending
//   at 2^31 - 1 never ends (its counter wraps); and it answers GetBoundedRanges
//   with a type it never registered, so that no answer goes out and the client
//   waits out its time.
// Drop when Qt's bridge bounds the range by the text and answers GetBoundedRanges.
//   Guarded by: screen_reader_game.
// Stands in the bridge's place on the bus and hands it every call, a range of
// extents first bounded by the text: beyond it Qt finds no character, so the
// answer is the same, at once. The ranges within a box, which Qt finds none of,
// are answered here: none.
class RangesWithinTexts : public QDBusVirtualObject {
public:
    RangesWithinTexts(QDBusVirtualObject* bridge, QObject* parent)
        : QDBusVirtualObject(parent), bridge(bridge)
    {
    }

    QString introspect(const QString& path) const override
    {
        return bridge ? bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (!bridge)
            return false;
        const bool text = message.interface() == QLatin1String("org.a11y.atspi.Text");
        if (text && message.member() == QLatin1String("GetRangeExtents")
            && message.signature() == QLatin1String("iiu"))
            boundByText(message);
        if (text && message.member() == QLatin1String("GetBoundedRanges"))
            return connection.send(
                message.createReply(QVariant::fromValue(QList<AtspiTextRange>())));
        return bridge->handleMessage(message, connection);
    }

private:
    // The call's own arguments are rewritten: the bridge answers the call.
    static void boundByText(const QDBusMessage& message)
    {
        QAccessibleInterface* object = QAccessible::accessibleInterface(
            message.path().section(u'/', -1).toUInt());
        QAccessibleTextInterface* text = object && object->isValid() ? object->textInterface() : nullptr;
        if (!text)
            return;
        const int count = text->characterCount();
        QList<QVariant> arguments = message.arguments();
        const int start = arguments.at(0).toInt(), end = arguments.at(1).toInt();
        arguments[0] = std::clamp(start, 0, count);
        arguments[1] = end == -1 ? end : std::clamp(end, 0, count); // -1: to the end
        QDBusMessage(message).setArguments(arguments);
    }

    QPointer<QDBusVirtualObject> bridge;
};

// Takes the bridge's place once it is on the bus; once only.
void standInForTheBridge()
{
    QDBusConnection bus(busName);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(objectsPath));
    if (!bus.isConnected() || !bridge || dynamic_cast<RangesWithinTexts*>(bridge))
        return;
    qDBusRegisterMetaType<AtspiTextRange>();
    qDBusRegisterMetaType<QList<AtspiTextRange>>();
    auto* standIn = new RangesWithinTexts(bridge, qApp);
    bus.unregisterObject(objectsPath);
    if (!bus.registerVirtualObject(objectsPath, standIn, QDBusConnection::SubPath)) {
        bus.registerVirtualObject(objectsPath, bridge, QDBusConnection::SubPath);
        delete standIn;
    }
}

// The bridge comes on the bus just after it turns accessibility on.
class BridgeWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, &standInForTheBridge, Qt::QueuedConnection);
    }
};

} // namespace

void keepTextRangesWithinTexts()
{
    static BridgeWatch watch;
    static const bool installed = (QAccessible::installActivationObserver(&watch), true);
    Q_UNUSED(installed);
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(qApp, &standInForTheBridge, Qt::QueuedConnection);
}
