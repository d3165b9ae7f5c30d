// SPDX-License-Identifier: MIT
#include "desktop/centring.h"
#include "desktop/placement.h"
#include "desktop/window_manager.h"
#include "support/fake_window_manager.h"

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <optional>

namespace {

using Frame = WindowManager::Frame;

} // namespace

Q_DECLARE_METATYPE(std::optional<WindowManager::Frame>)

// Where windows go: the manager's frame in the window's pixels, the frame
// centred on its monitor and kept there, and the monitor chosen. Run with two
// offscreen monitors side by side (two_screens.json).
class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void frameInWindowPixels_data()
    {
        QTest::addColumn<QMargins>("told"); // in the screen's pixels
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QMargins>("inWindow");
        QTest::newRow("scale 1") << QMargins(1, 24, 1, 1) << 1.0 << QMargins(1, 24, 1, 1);
        QTest::newRow("scale 2") << QMargins(2, 74, 2, 2) << 2.0 << QMargins(1, 37, 1, 1);
        QTest::newRow("scale 1.5, halves rounded")
            << QMargins(3, 45, 3, 4) << 1.5 << QMargins(2, 30, 2, 3);
        QTest::newRow("none") << QMargins() << 2.0 << QMargins();
    }

    void frameInWindowPixels()
    {
        QFETCH(QMargins, told);
        QFETCH(qreal, ratio);
        QFETCH(QMargins, inWindow);
        QCOMPARE(inWindowPixels(told, ratio), inWindow);
    }

    void clientAreaPlaced_data()
    {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("client"); // the top-left corner of a 353 x 206 client area
        const QRect left(0, 0, 1024, 768), right(1024, 0, 800, 600);
        QTest::newRow("no frame") << left << QMargins() << QPoint(335, 281);
        QTest::newRow("a title bar: the client area lower by half of it")
            << left << QMargins(1, 24, 1, 1) << QPoint(335, 292);
        QTest::newRow("on the second monitor")
            << right << QMargins(1, 24, 1, 1) << QPoint(1247, 208);
        QTest::newRow("10,000 pixels: the client area centred")
            << left << QMargins(10000, 10000, 10000, 10000) << QPoint(335, 281);
        QTest::newRow("a title bar taller than the monitor")
            << left << QMargins(0, 700, 0, 0) << QPoint(335, 281);
        QTest::newRow("negative, as a wrapped value reads")
            << left << QMargins(-1, -1, -1, -1) << QPoint(335, 281);
        QTest::newRow("most negative") << right << QMargins(-32767, -32767, 0, 0)
                                       << QPoint(1247, 197);
    }

    void clientAreaPlaced()
    {
        QFETCH(QRect, monitor);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, client);
        const QRect placed = centredClientArea(monitor, QSize(353, 206), frame);
        QCOMPARE(placed.topLeft(), client);
        QVERIFY(monitor.contains(placed));
    }

    // Each answer a manager may give, from the seam: where a 353 x 206 window is
    // placed before it is shown, and whether it waits to be centred again once
    // framed (no frame told at first, then the frame as it is drawn), where the
    // manager cannot be left to centre the frame itself.
    void answersOfTheManager_data()
    {
        QTest::addColumn<std::optional<Frame>>("first");
        QTest::addColumn<bool>("tells");
        QTest::addColumn<bool>("centresAtMap");
        QTest::addColumn<QPoint>("placed"); // the client area's top-left corner
        QTest::addColumn<bool>("waits");
        const QMargins titleBar(1, 24, 1, 1);
        QTest::newRow("a frame at once") << std::optional(Frame{titleBar, true}) << true << false
                                         << QPoint(335, 292) << false;
        QTest::newRow("zeros, told") << std::optional(Frame{{}, true}) << true << false
                                     << QPoint(335, 281) << false;
        QTest::newRow("none yet from a manager that tells frames")
            << std::optional(Frame{{}, false}) << true << false << QPoint(335, 281) << true;
        QTest::newRow("none yet, the manager centring the frame as it maps the window (KWin)")
            << std::optional(Frame{{}, false}) << true << true << QPoint(335, 281) << false;
        QTest::newRow("a guess, the manager centring the frame (GNOME Shell)")
            << std::optional(Frame{titleBar, false}) << true << true << QPoint(335, 281) << false;
        QTest::newRow("a frame at once, the manager able to centre it")
            << std::optional(Frame{titleBar, true}) << true << true << QPoint(335, 292) << false;
        QTest::newRow("none ever: a manager that tells no frames (dwm, i3, a killed one's leftovers)")
            << std::optional(Frame{{}, false}) << false << false << QPoint(335, 281) << false;
        QTest::newRow("absurd: 10,000 pixels")
            << std::optional(Frame{{10000, 10000, 10000, 10000}, true}) << true << false
            << QPoint(335, 281) << false;
        QTest::newRow("no window manager to ask (Wayland, offscreen)")
            << std::optional<Frame>() << false << false << QPoint(335, 281) << false;
    }

    void answersOfTheManager()
    {
        QFETCH(std::optional<Frame>, first);
        QFETCH(bool, tells);
        QFETCH(bool, centresAtMap);
        QFETCH(QPoint, placed);
        QFETCH(bool, waits);
        auto* manager = new FakeWindowManager;
        manager->answer = first;
        manager->tells = tells;
        manager->centresAtMap = centresAtMap;
        QWidget window(nullptr, Qt::FramelessWindowHint); // the fake's frame alone
        window.resize(353, 206);
        centreOnScreen(window);
        QCOMPARE(window.geometry().topLeft(), placed);
        const auto waiting = [&] {
            return window.findChild<QObject*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        };
        QCOMPARE(waiting(), waits);
        if (!waits)
            return;
        // Framed at last: moved into its frame, the window is centred with it, once.
        manager->answer = Frame{QMargins(1, 24, 1, 1), true};
        QMoveEvent framed(QPoint(0, 0), window.pos());
        QCoreApplication::sendEvent(&window, &framed);
        QCOMPARE(window.geometry().topLeft(), QPoint(335, 292));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!waiting());
    }

    // A box or dialog opens on its owner's monitor, wherever the owner was moved;
    // a window of its own on the desktop's first.
    void monitorChosen()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QWidget owner;
        owner.setGeometry(QRect(QPoint(1200, 100), QSize(353, 206)));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QCOMPARE(owner.screen(), screens[1]);
        QDialog box(&owner);
        box.winId(); // made, as asking the manager for its frame makes it
        QCOMPARE(monitorFor(box), screens[1]);
        QWidget alone;
        QCOMPARE(monitorFor(alone), QGuiApplication::primaryScreen());
    }

    // The screen shrinks under a shown window (a mode switch, a laptop undocked):
    // left partly off it, the window is centred on what remains; one still
    // wholly on it stays where it is.
    void placedAgainWhenTheScreenShrinks_data()
    {
        QTest::addColumn<QRect>("shrunk");
        QTest::addColumn<QPoint>("placed"); // the client area's top-left corner
        QTest::newRow("to 640 x 480: centred again") << QRect(0, 0, 640, 480) << QPoint(143, 137);
        QTest::newRow("to 1000 x 700: still on it, kept") << QRect(0, 0, 1000, 700) << QPoint(335, 281);
    }

    void placedAgainWhenTheScreenShrinks()
    {
        QFETCH(QRect, shrunk);
        QFETCH(QPoint, placed);
        new FakeWindowManager; // no frame to learn, as offscreen
        QScreen* screen = QGuiApplication::screens().constFirst();
        const QRect whole = screen->geometry();
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.resize(353, 206);
        centreOnScreen(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        centreOnScreen(window);
        QCOMPARE(window.geometry().topLeft(), QPoint(335, 281));

        const auto restored = qScopeGuard([&] {
            QWindowSystemInterface::handleScreenGeometryChange(screen, whole, whole);
            QCoreApplication::processEvents();
        });
        QWindowSystemInterface::handleScreenGeometryChange(screen, shrunk, shrunk);
        QCoreApplication::processEvents();
        QTRY_COMPARE(window.geometry().topLeft(), placed);
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
