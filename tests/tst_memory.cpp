// SPDX-License-Identifier: MIT
#include "session.h"
#include "windows.h"
#include "winner_dialog.h"

#include <QFile>
#include <QtTest>

#include <unistd.h>

// Dialogs opened and closed many times leave nothing behind.
class TestMemory : public QObject {
    Q_OBJECT

    static qint64 residentBytes()
    {
        // The second field of statm counts resident pages, so 5000 pages of 4096 bytes give
        // 20480000.
        QFile statm("/proc/self/statm");
        if (!statm.open(QIODevice::ReadOnly))
            return -1;
        return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
    }

    static void openEach(Session& run, int times)
    {
        for (int k = 0; k < times; ++k) {
            run.window.showAbout();
            run.window.showHighScores();
            // The flag alternates, so both forms of the winner dialog are opened equally often
            // over an even number of rounds.
            WinnerDialog winner(&run.window, k % 2 == 0);
            execModal(winner);
        }
    }

private slots:
    void dialogsDoNotGrow()
    {
        const int times = qEnvironmentVariableIsSet("MEMORY_ROUNDS")
                              ? qEnvironmentVariableIntValue("MEMORY_ROUNDS")
                              : 10000;
        Session run;
        QVERIFY(run.start());

        // The first 100 rounds fill caches and make other one-time allocations, which would
        // otherwise count as growth. A total of 100 or less leaves the second run without a round.
        openEach(run, 100);
        const qsizetype widgets = QApplication::allWidgets().size();
        const qint64 resident = residentBytes();
        openEach(run, times - 100);

        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QVERIFY(!openDialog<QDialog>());
#if defined(__SANITIZE_ADDRESS__)
        Q_UNUSED(resident);
        qInfo("resident memory not compared: AddressSanitizer keeps freed memory in quarantine");
#else
        const qint64 growth = residentBytes() - resident;
        qInfo("resident memory grew by %lld KiB over %d openings of each dialog", growth / 1024,
              times - 100);
        // Spread over the default 9900 rounds, 1 MiB is about 106 bytes a round, so even a small
        // leak per dialog goes over the limit.
        QVERIFY2(growth <= 1024 * 1024, qPrintable(QString::number(growth)));
#endif
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
