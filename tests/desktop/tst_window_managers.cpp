// SPDX-License-Identifier: MIT
#include "desktop/x11/dwm.h"
#include "desktop/x11/gnome_shell.h"
#include "desktop/x11/i3.h"
#include "desktop/x11/kwin.h"
#include "desktop/x11/x11_connection.h"
#include "desktop/x11/x11_window_manager.h"

#include <QtTest>

#include <cstring>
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
        QTest::newRow("openbox") << QByteArray("Openbox") << common;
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
};

QTEST_MAIN(TestWindowManagers)
#include "tst_window_managers.moc"
