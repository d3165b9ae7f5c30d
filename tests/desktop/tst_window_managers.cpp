// SPDX-License-Identifier: MIT
#include "desktop/centring.h"
#include "desktop/x11/dwm.h"
#include "desktop/x11/fluxbox.h"
#include "desktop/x11/gnome_shell.h"
#include "desktop/x11/i3.h"
#include "desktop/x11/kwin.h"
#include "desktop/x11/openbox.h"
#include "desktop/x11/x11_connection.h"
#include "desktop/x11/x11_frames.h"
#include "desktop/x11/x11_window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <cstring>
#include <memory>
#include <thread>
#include <typeinfo>
#include <vector>

// The X11 manager's own ways, chosen by the name on its check window and by no
// other; the manager learnt as the game starts, again only when the root names
// another or its check window goes, and no ways without one. Run on an X server
// of its own with no manager, whose part the test plays itself.
class TestWindowManagers : public QObject {
    Q_OBJECT

    static xcb_connection_t* connection() { return x11Connection(); }
    static xcb_window_t root()
    {
        return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    }

    static void setWindows(xcb_window_t on, const char* name, xcb_window_t value)
    {
        xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, on, x11Atom(connection(), name),
                            XCB_ATOM_WINDOW, 32, 1, &value);
    }

    static void setName(xcb_window_t check, const char* name)
    {
        xcb_change_property(
            connection(), XCB_PROP_MODE_REPLACE, check, x11Atom(connection(), "_NET_WM_NAME"),
            x11Atom(connection(), "UTF8_STRING"), 8, uint32_t(std::strlen(name)), name);
        xcb_flush(connection());
    }

    // A manager as it announces itself: a check window naming itself, and the name
    // it writes there, then the root naming the window, with what it supports.
    static xcb_window_t pretendManager(const char* name, const std::vector<const char*>& supported)
    {
        const xcb_window_t check = xcb_generate_id(connection());
        xcb_create_window(connection(), XCB_COPY_FROM_PARENT, check, root(), -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        setWindows(check, "_NET_SUPPORTING_WM_CHECK", check);
        setName(check, name);
        std::vector<xcb_atom_t> atoms;
        for (const char* hint : supported)
            atoms.push_back(x11Atom(connection(), hint));
        xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, root(),
                            x11Atom(connection(), "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                            uint32_t(atoms.size()), atoms.data());
        setWindows(root(), "_NET_SUPPORTING_WM_CHECK", check);
        xcb_flush(connection());
        return check;
    }

private slots:
    void waysChosenByName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("ways");
        const QByteArray common = typeid(ManagerWays).name();
        QTest::newRow("KWin") << QByteArray("KWin") << QByteArray(typeid(KWin).name());
        QTest::newRow("GNOME Shell")
            << QByteArray("GNOME Shell") << QByteArray(typeid(GnomeShell).name());
        QTest::newRow("i3") << QByteArray("i3") << QByteArray(typeid(I3).name());
        QTest::newRow("dwm") << QByteArray("dwm") << QByteArray(typeid(Dwm).name());
        QTest::newRow("openbox") << QByteArray("Openbox") << QByteArray(typeid(Openbox).name());
        QTest::newRow("fluxbox") << QByteArray("Fluxbox") << QByteArray(typeid(Fluxbox).name());
        QTest::newRow("mutter") << QByteArray("Mutter") << common;
        QTest::newRow("names are exact") << QByteArray("kwin") << common;
        QTest::newRow("a longer name") << QByteArray("i3bar") << common;
        QTest::newRow("no manager") << QByteArray() << common;
    }

    void waysChosenByName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, ways);
        const std::unique_ptr<ManagerWays> chosen = waysOf(name, connection());
        QCOMPARE(QByteArray(typeid(*chosen).name()), ways);
    }

    void managerLearntAndFollowed()
    {
        QVERIFY(connection());
        auto* manager = new X11WindowManager(connection()); // the application's from now on
        QCOMPARE(manager->managerName(), QByteArray());     // none runs yet
        QVERIFY(!manager->tellsFrames());

        const xcb_window_t i3 = pretendManager("i3", {});
        QTRY_COMPARE(manager->managerName(), QByteArray("i3"));
        QVERIFY(manager->tellsFrames()); // i3 draws frames it never tells

        // Known once: a name rewritten on the same check window is not read again.
        setName(i3, "dwm");
        QTest::qWait(100); // anything that wrongly rereads has its chance
        QCOMPARE(manager->managerName(), QByteArray("i3"));

        // Another manager replaces it.
        const xcb_window_t openbox = pretendManager("Openbox", {"_NET_FRAME_EXTENTS"});
        QTRY_COMPARE(manager->managerName(), QByteArray("Openbox"));
        QVERIFY(manager->tellsFrames());

        // Killed: its check window gone, the root's names left behind: no manager.
        xcb_destroy_window(connection(), openbox);
        xcb_flush(connection());
        QTRY_COMPARE(manager->managerName(), QByteArray());
        QVERIFY(!manager->tellsFrames());
        xcb_destroy_window(connection(), i3);
        xcb_flush(connection());
    }

    // i3 tells no frame: it is read from the window i3 put the client in, the
    // client's own border (which X counts outside its size) included.
    void i3FrameReadFromTheTree()
    {
        const auto window = [](xcb_window_t parent, int16_t x, int16_t y, uint16_t width,
                               uint16_t height, uint16_t border) {
            const xcb_window_t id = xcb_generate_id(connection());
            xcb_create_window(connection(), XCB_COPY_FROM_PARENT, id, parent, x, y, width, height,
                              border, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0,
                              nullptr);
            return id;
        };
        const xcb_window_t frame = window(root(), 100, 100, 400, 300, 0);
        const xcb_window_t client = window(frame, 2, 18, 355, 204, 3);
        xcb_flush(connection());
        const std::optional<WindowManager::Frame> read = I3(connection()).ownFrame(client);
        QVERIFY(read && read->told);
        // Left 2 + 3, top 18 + 3; the rest of the frame's width and height.
        QCOMPARE(read->margins, QMargins(5, 21, 400 - 355 - 5, 300 - 204 - 21));
        xcb_destroy_window(connection(), frame);
        xcb_flush(connection());
    }

    // A window whose frame cannot be learnt before its map is left for the manager
    // to centre, frame and all, by CenterGravity, where the manager keeps to it;
    // the hints the manager reads as it maps the window are ours, not Qt's. A
    // frame foretold is believed where the manager draws what it foretells.
    void centredByGravityWhereTheFrameIsUnknown_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("foretells"); // answers the frame request
        QTest::addColumn<bool>("byGravity");
        QTest::addColumn<bool>("atOrigin"); // asks for no place, for the manager to centre it
        QTest::newRow("KWin, which tells no frame in advance")
            << QByteArray("KWin") << false << true << false;
        QTest::newRow("a manager of no ways of its own")
            << QByteArray("Marco") << false << true << false;
        QTest::newRow("GNOME Shell, which draws another frame than it foretells")
            << QByteArray("GNOME Shell") << true << true << false;
        QTest::newRow("a manager that foretells its frame")
            << QByteArray("Marco") << true << false << false;
        QTest::newRow("i3, which ignores the gravity and centres what asks for no place")
            << QByteArray("i3") << false << false << true;
        QTest::newRow("openbox, which misplaces by it")
            << QByteArray("Openbox") << false << false << false;
        QTest::newRow("no manager") << QByteArray() << false << false << false;
    }

    void centredByGravityWhereTheFrameIsUnknown()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, foretells);
        QFETCH(bool, byGravity);
        QFETCH(bool, atOrigin);
        // The test plays the manager on a connection and a thread of its own: the
        // frame request and the map come to it as they come to a manager.
        const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connected(
            xcb_connect(nullptr, nullptr), &xcb_disconnect);
        xcb_connection_t* manager = connected.get();
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        QVERIFY(!xcb_request_check(manager, xcb_change_window_attributes_checked(
                                                manager, root(), XCB_CW_EVENT_MASK, &redirect)));
        auto* ours = new X11WindowManager(connection());
        const xcb_window_t check =
            name.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE)
                           : pretendManager(name.constData(),
                                            {"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS"});
        const auto gone = qScopeGuard([check] {
            if (check != XCB_WINDOW_NONE)
                xcb_destroy_window(connection(), check);
            xcb_flush(connection());
        });
        QTRY_COMPARE(ours->managerName(), name);

        const xcb_atom_t request = x11Atom(connection(), "_NET_REQUEST_FRAME_EXTENTS"),
                         extents = x11Atom(connection(), "_NET_FRAME_EXTENTS");
        const uint32_t foretold[] = {1, 1, 24, 1}; // left, right, top, bottom
        uint32_t gravity = 0;
        QPoint placed; // where the window asks to be, as the manager reads it
        std::thread playing([&] {
            for (;;) {
                const Owned<xcb_generic_event_t> event(xcb_wait_for_event(manager), &std::free);
                if (!event)
                    return;
                const auto type = event->response_type & 0x7f;
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event.get());
                if (type == XCB_CLIENT_MESSAGE && message->type == request && foretells) {
                    xcb_change_property(manager, XCB_PROP_MODE_REPLACE, message->window, extents,
                                        XCB_ATOM_CARDINAL, 32, 4, foretold);
                    xcb_flush(manager);
                } else if (type == XCB_CONFIGURE_REQUEST) {
                    // Granted, as managers grant a window not mapped yet its place.
                    const auto* asked = reinterpret_cast<xcb_configure_request_event_t*>(event.get());
                    const int32_t place[] = {asked->x, asked->y};
                    if (asked->value_mask & XCB_CONFIG_WINDOW_X && asked->value_mask & XCB_CONFIG_WINDOW_Y)
                        xcb_configure_window(manager, asked->window,
                                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
                    xcb_flush(manager);
                } else if (type == XCB_MAP_REQUEST) {
                    // Read as the manager reads it; were the server left held, this
                    // would hang.
                    const xcb_window_t mapped =
                        reinterpret_cast<xcb_map_request_event_t*>(event.get())->window;
                    const Reply hints = windowProperty(manager, mapped, XCB_ATOM_WM_NORMAL_HINTS,
                                                       XCB_ATOM_WM_SIZE_HINTS, 18);
                    if (hints && xcb_get_property_value_length(hints.get()) == 18 * 4)
                        gravity = static_cast<const uint32_t*>(xcb_get_property_value(hints.get()))[17];
                    const Owned<xcb_get_geometry_reply_t> geometry(
                        xcb_get_geometry_reply(manager, xcb_get_geometry(manager, mapped), nullptr),
                        &std::free);
                    if (geometry)
                        placed = QPoint(geometry->x, geometry->y);
                    return;
                }
            }
        });
        QWidget window;
        window.setFixedSize(200, 100);
        centreOnScreen(window);
        centreOnScreen(window); // again, as the game's windows are as they are shown
        window.show();
        playing.join();
        QCOMPARE(gravity == XCB_GRAVITY_CENTER, byGravity);
        const QRect screen = window.screen()->geometry();
        QRect client(QPoint(), window.size());
        client.moveCenter(screen.center());
        // The client area centred alone, for the manager to frame; or with the frame;
        // or at the origin.
        QCOMPARE(placed, atOrigin ? QPoint(0, 0)
                         : byGravity || !foretells ? client.topLeft()
                                                   : client.topLeft() + QPoint(0, (24 - 1) / 2));
    }

    // Under KWin, a window that holds the X focus while Qt heard of none (KWin's
    // way after a click behind a box) has the focus set again, away and back, so
    // that Qt hears it; where Qt holds the window active, its focus is left alone.
    void kwinFocusToldAgainOnlyWhereQtHeardNone_data()
    {
        QTest::addColumn<bool>("heardByQt");
        QTest::newRow("Qt heard of no focus") << false;
        QTest::newRow("Qt holds the window active") << true;
    }

    void kwinFocusToldAgainOnlyWhereQtHeardNone()
    {
        QFETCH(bool, heardByQt);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto id = xcb_window_t(window.winId());
        xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
        xcb_flush(connection());
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        if (!heardByQt) {
            QWindowSystemInterface::handleWindowActivated(nullptr);
            QTRY_COMPARE(QApplication::activeWindow(), nullptr);
        }
        struct FocusLeaving : QAbstractNativeEventFilter {
            explicit FocusLeaving(xcb_window_t window) : window(window) {}
            bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
            {
                const auto* event = static_cast<const xcb_focus_out_event_t*>(message);
                if ((event->response_type & 0x7f) == XCB_FOCUS_OUT && event->event == window
                    && event->mode == XCB_NOTIFY_MODE_NORMAL)
                    ++times;
                return false;
            }
            xcb_window_t window;
            int times = 0;
        } leaving(id);
        qApp->installNativeEventFilter(&leaving);
        const auto removeFilter =
            qScopeGuard([&leaving] { qApp->removeNativeEventFilter(&leaving); });

        KWin(connection()).reclaimKeyboardFocus(window);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTest::qWait(100); // a focus wrongly sent away has its chance to be heard
        const Owned<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr),
            &std::free);
        QVERIFY(focus);
        QCOMPARE(focus->focus, id);
        QCOMPARE(leaving.times > 0, !heardByQt); // sent away only to be told again
    }
};

QTEST_MAIN(TestWindowManagers)
#include "tst_window_managers.moc"
