// SPDX-License-Identifier: MIT
#include "desktop/modal.h"
#include "support/heap_in_use.h"
#include "support/session.h"
#include "ui/winner_dialog.h"

#include <QtTest>

#include <algorithm>
#include <limits>

// Dialogs opened and closed many times leave nothing behind.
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
    // a few more openings: what is in use only for a moment (a picture being
    // decoded, a window's backing store) is left out.
    static qint64 lowestInUse(Session& run)
    {
        qint64 lowest = std::numeric_limits<qint64>::max();
        for (int k = 0; k < 10; ++k) {
            openEach(run, 1);
            lowest = std::min(lowest, heapInUse());
        }
        return lowest;
    }

private slots:
    void dialogsDoNotGrow()
    {
        const int times = qEnvironmentVariableIsSet("MEMORY_ROUNDS")
                              ? qEnvironmentVariableIntValue("MEMORY_ROUNDS")
                              : 10000;
        Session run;
        QVERIFY(run.start());

        openEach(run, 100);
        const qsizetype widgets = QApplication::allWidgets().size();
        // In use after each of four runs of openings: a cache fills once, in one
        // run or another as the machine's pace has it; a leak grows in every run.
        constexpr int runs = 4;
        QList<qint64> inUse{lowestInUse(run)};
        for (int k = 0; k < runs; ++k) {
            openEach(run, times / runs);
            inUse << lowestInUse(run);
        }

        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QVERIFY(!openDialog<QDialog>());
#if defined(__SANITIZE_ADDRESS__)
        Q_UNUSED(inUse);
        qInfo("memory in use not compared: AddressSanitizer has an allocator of its own");
#else
        QStringList grown;
        qint64 least = std::numeric_limits<qint64>::max();
        for (int k = 0; k < runs; ++k) {
            least = std::min(least, inUse[k + 1] - inUse[k]);
            grown << QString::number((inUse[k + 1] - inUse[k]) / 1024);
        }
        qInfo("memory in use grew by %s KiB over four runs of %d openings of each dialog",
              qPrintable(grown.join(u", ")), times / runs);
        // A few bytes an opening (a name kept, a dialog not deleted) grow every run
        // past the bound: 16 KiB is 6.5 bytes an opening of 2,500.
        QVERIFY2(least <= 16 * 1024, qPrintable(grown.join(u", ")));
#endif
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
