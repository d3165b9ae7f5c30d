// SPDX-License-Identifier: MIT
#include "desktop/launch_id.h"

#include "desktop/x11/x11_connection.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Sets the id on each top-level window as it is shown: the native window exists
// by then, and is mapped only after.
class LaunchId : public QObject {
public:
    LaunchId(xcb_connection_t* connection, const QByteArray& id)
        : QObject(qApp), connection(connection), id(id),
          property(x11Atom(connection, "_NET_STARTUP_ID")), utf8(x11Atom(connection, "UTF8_STRING"))
    {
        // Installed on the application, the filter sees events for widgets made later as well, so
        // no window has to register itself; qApp as parent owns the object.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Child widgets get Show events too, so isWindow() narrows this to top-level ones.
        // internalWinId() only reads the id, where winId() would create a native window.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->internalWinId())
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                                    xcb_window_t(widget->internalWinId()), property, utf8, 8,
                                    uint32_t(id.size()), id.constData());
        }
        // The event is only watched: returning true would keep the Show from its widget.
        return false;
    }

private:
    xcb_connection_t* connection;
    QByteArray id;
    xcb_atom_t property, utf8;
};

} // namespace

void tieWindowsToLaunch(const QByteArray& startupId)
{
    // With no X11 connection or an empty id no filter is installed, and windows are shown without
    // the property.
    if (xcb_connection_t* connection = x11Connection(); connection && !startupId.isEmpty())
        new LaunchId(connection, startupId);
}
