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
        const qint64 start = lowestInUse(run);
        openEach(run, times / 2);
        const qint64 middle = lowestInUse(run);
        openEach(run, times / 2);
        const qint64 end = lowestInUse(run);

        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QVERIFY(!openDialog<QDialog>());
#if defined(__SANITIZE_ADDRESS__)
        Q_UNUSED(start);
        Q_UNUSED(middle);
        Q_UNUSED(end);
        qInfo("memory in use not compared: AddressSanitizer has an allocator of its own");
#else
        // Caches fill in the first half; a leak goes on growing in the second. A
        // few bytes an opening (a name kept, a dialog not deleted) pass the bound.
        qInfo("memory in use grew by %lld KiB, then by %lld KiB, over two runs of %d openings "
              "of each dialog",
              (middle - start) / 1024, (end - middle) / 1024, times / 2);
        QVERIFY2(end - middle <= 64 * 1024, qPrintable(QString::number(end - middle)));
#endif
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
