// SPDX-License-Identifier: MIT
#include "desktop/modal.h"
#include "support/heap_in_use.h"
#include "support/session.h"
#include "ui/board_view.h"
#include "ui/winner_dialog.h"

#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <limits>

// Dialogs opened and closed many times, and the board's news and the side labels
// told to a screen reader many times, leave nothing behind.
class TestMemory : public QObject {
    Q_OBJECT

    static void openEach(Session& run, int times)
    {
        for (int k = 0; k < times; ++k) {
            run.window.showAbout();
            run.window.showHighScores();
            WinnerDialog winner(&run.window, k % 2 == 0);
            execModal(winner);
            // The catcher's record of what it saw would grow, not the game.
            run.modals.dialogs.clear();
        }
    }

    // The bytes the allocator has handed out and not had back, the lowest seen over
    // a few more rounds: what is in use only for a moment (a picture being decoded,
    // a window's backing store) is left out.
    static qint64 lowestInUse(const std::function<void(int)>& rounds)
    {
        qint64 lowest = std::numeric_limits<qint64>::max();
        for (int k = 0; k < 10; ++k) {
            rounds(1);
            lowest = std::min(lowest, heapInUse());
        }
        return lowest;
    }

    // In use after each of four runs of rounds, after a first few rounds of the
    // caller's: a cache fills once, in one run or
    // another as the machine's pace has it; a leak grows in every run. A few bytes
    // a round (a name kept, a dialog not deleted) grow every run past the bound:
    // 16 KiB is 6.5 bytes a round of 2,500.
    static void checkNoGrowth(const std::function<void(int)>& rounds, const char* what)
    {
        const int times = qEnvironmentVariableIsSet("MEMORY_ROUNDS")
                              ? qEnvironmentVariableIntValue("MEMORY_ROUNDS")
                              : 10000;
        constexpr int runs = 4;
        QList<qint64> inUse{lowestInUse(rounds)};
        for (int k = 0; k < runs; ++k) {
            rounds(times / runs);
            inUse << lowestInUse(rounds);
        }
#if defined(__SANITIZE_ADDRESS__)
        Q_UNUSED(what);
        qInfo("memory in use not compared: AddressSanitizer has an allocator of its own");
#else
        QStringList grown;
        qint64 least = std::numeric_limits<qint64>::max();
        for (int k = 0; k < runs; ++k) {
            least = std::min(least, inUse[k + 1] - inUse[k]);
            grown << QString::number((inUse[k + 1] - inUse[k]) / 1024);
        }
        qInfo("memory in use grew by %s KiB over four runs of %d %s", qPrintable(grown.join(u", ")),
              times / runs, what);
        QVERIFY2(least <= 16 * 1024, qPrintable(grown.join(u", ")));
#endif
    }

private slots:
    void dialogsDoNotGrow()
    {
        Session run;
        QVERIFY(run.start());
        openEach(run, 100);
        const qsizetype widgets = QApplication::allWidgets().size();
        checkNoGrowth([&run](int times) { openEach(run, times); }, "openings of each dialog");
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QVERIFY(!openDialog<QDialog>());
    }

    // A new game hides the side labels and the names shown them again, each label
    // made a new accessible object as it is shown.
    void labelsShownAnewDoNotGrow()
    {
        Session run;
        QVERIFY(run.start());
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        run.enterNames(QStringLiteral("Ann"), QStringLiteral("Bob"));
        // The command itself: a menu opened and closed each time would have Qt's
        // offscreen platform activate the window again, and Qt keep a connection
        // for each activation.
        QAction* newGame = run.window.findChild<QAction*>(QStringLiteral("newGameAction"));
        const auto newGames = [&run, newGame](int times) {
            for (int k = 0; k < times; ++k) {
                newGame->trigger();
                run.pressOK();
                QCoreApplication::processEvents(); // the repaints asked for, as the game's loop would
            }
        };
        newGames(100);
        checkNoGrowth(newGames, "new games");
    }

    // T on the board tells the news again, as a new accessible object for the
    // cursor cell each time, as a screen reader is told it after every move.
    void announcementsDoNotGrow()
    {
        Session run;
        QVERIFY(run.start());
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        run.enterNames(QStringLiteral("Ann"), QStringLiteral("Bob"));
        QTRY_VERIFY(QApplication::focusWidget()
                    && run.boardView()->isAncestorOf(QApplication::focusWidget()));
        const auto tell = [](int times) {
            for (int k = 0; k < times; ++k)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
        };
        tell(100);
        checkNoGrowth(tell, "tellings of the news");
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
