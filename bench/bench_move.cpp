// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "support/test_games.h"
#include "widgets/framed_panel.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>

// One move through the real widgets: from the mouse event on a cell to the
// mark, the turn and the count shown. Games are replayed on a pattern that
// never makes five, so every click is a move; New game and OK are not timed.
class BenchMove : public QObject {
    Q_OBJECT

private slots:
    void moveThroughTheWidgets()
    {
        Session run;
        QVERIFY(run.start());
        const std::vector<int> moves = drawnGame();
        std::vector<qint64> nanoseconds;
        QElapsedTimer clock;
        for (int game = 0; game < 50; ++game) {
            run.menu("newGameAction");
            run.enterNames("Ann", "Bob");
            for (std::size_t k = 0; k < 98; ++k) { // the last two would end the game in a draw
                clock.start();
                ModalCatcher::click(run.cell(moves[k]));
                nanoseconds.push_back(clock.nsecsElapsed());
            }
        }
        QCOMPARE(run.modals.messages.size(), 2); // no game ended: every click was a move
        std::sort(nanoseconds.begin(), nanoseconds.end());
        qInfo("MOVE median %.1f us, 90th percentile %.1f us over %zu moves",
              nanoseconds[nanoseconds.size() / 2] / 1000.0,
              nanoseconds[nanoseconds.size() * 9 / 10] / 1000.0, nanoseconds.size());
    }

    // The click that wins for a very long name: the message and the player line
    // carry the whole name. The message box is closed as soon as it shows.
    void winningClickWithALongName_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("32767") << 32767;
        QTest::newRow("100000") << 100000;
        QTest::newRow("1000000") << 1000000;
    }

    void winningClickWithALongName()
    {
        QFETCH(int, length);
        std::vector<qint64> nanoseconds;
        for (int round = 0; round < 5; ++round) {
            Session run;
            QVERIFY(run.start());
            run.enterNames(QString(length, u'm'), "Bob");
            const std::vector<int> moves = winningGame(Side::O, 5);
            for (std::size_t k = 0; k + 1 < moves.size(); ++k)
                run.play({moves[k]});
            QElapsedTimer clock;
            clock.start();
            run.play({moves.back()});
            nanoseconds.push_back(clock.nsecsElapsed());
            QCOMPARE(run.modals.messages.size(), 3);
        }
        std::sort(nanoseconds.begin(), nanoseconds.end());
        qInfo("LONGNAME %d median %.1f ms", length, nanoseconds[nanoseconds.size() / 2] / 1e6);
    }
};

QTEST_MAIN(BenchMove)
#include "bench_move.moc"
