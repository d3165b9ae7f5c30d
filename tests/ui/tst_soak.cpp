// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "support/test_games.h"
#include "ui/high_scores_dialog.h"
#include "ui/winner_dialog.h"
#include "widgets/framed_panel.h"
#include "widgets/label.h"
#include "widgets/picture.h"

#include <QPushButton>
#include <QtTest>

#include <random>

// Random events on the real widgets, with the game's invariants checked after each.
class TestSoak : public QObject {
    Q_OBJECT

    // What the test itself knows of the run, from what it did and what it was told.
    struct Model {
        bool running = false; // names confirmed, game not over
        bool won = false;     // this game's victory was announced
        // The fewest marks each side has won with, indexed as indexOf(side) gives; 0 means that
        // side has not won yet.
        int best[2] = {0, 0}; // O, X
        // The names the game's record has to hold before any victory: they are compared from the
        // first event on.
        QString bestName[2] = {"None1", "None2"};
    };

    // Compares what the window shows with the model and describes the first rule that fails; an
    // empty string means that all hold.
    static QString invariantBroken(Session& run, const Model& model)
    {
        const QStringList board = run.board();
        const qsizetype marksO = board.join(QString()).count(u'O');
        const qsizetype marksX = board.join(QString()).count(u'X');
        if (run.count(Side::O)->caption() != QString::number(marksO))
            return "O's count " + run.count(Side::O)->caption() + " for " + QString::number(marksO)
                   + " marks";
        if (run.count(Side::X)->caption() != QString::number(marksX))
            return "X's count " + run.count(Side::X)->caption() + " for " + QString::number(marksX)
                   + " marks";
        // O begins, so after three moves the marks stand at 2 and 1, and after four at 2 and 2.
        if (marksO != marksX && marksO != marksX + 1)
            return QStringLiteral("marks O %1, X %2").arg(marksO).arg(marksX);
        // The turn follows from the marks even once the game is over: O winning by 5 marks to 4
        // leaves X shown.
        if (run.turnMark()->caption() != (marksO == marksX ? "O" : "X"))
            return "turn shows " + run.turnMark()->caption();
        if (!run.boardOpen(model.running) || (!model.running && !run.boardOpen(false)))
            return QStringLiteral("board open while running is %1").arg(model.running);
        auto markAt = [&](int row, int column) { return board[row][column].toLatin1(); };
        // A won board keeps its line until New game, so the check rests while won is set. A draw
        // does not set it: a drawn board must have no five either.
        if (!model.won && (lineOfFive(markAt, 'O') || lineOfFive(markAt, 'X')))
            return QStringLiteral("five in a row without a victory");
        for (Side side : {Side::O, Side::X}) {
            const Game::Best& best = run.game().best(side);
            if (best.marks != model.best[indexOf(side)]
                || QString::fromStdString(best.name) != model.bestName[indexOf(side)])
                return QStringLiteral("best result of %1: %2 %3")
                    .arg(markOf(side).data())
                    .arg(best.marks)
                    .arg(QString::fromStdString(best.name));
        }
        return {};
    }

    enum class Event { Click, Key, Names, NewGame, HighScores, About };

    // Mostly clicks on any cell, some keys; names whenever they are asked for; New game
    // rarely in the middle of a game, so that most games reach their end.
    template <typename Below> static Event nextEvent(Below& below, bool naming, bool running)
    {
        // One draw from 0 to 99 picks the event. While names are asked for, 0 to 39 enters them
        // and 40 to 83 still clicks; otherwise 0 to 83 clicks, 84 to 93 is a key, 94 to 96 New
        // game, 97 and 98 High Scores, 99 About.
        const int kind = below(100);
        if (naming && kind < 40)
            return Event::Names;
        if (kind < 84)
            return Event::Click;
        if (kind < 94)
            return Event::Key;
        // In a running game only one in twenty of these draws stays New game: 3% of 1/20, about
        // one event in 670.
        if (kind < 97)
            return running && below(20) != 0 ? Event::Click : Event::NewGame;
        return kind < 99 ? Event::HighScores : Event::About;
    }

private slots:
    void randomEvents()
    {
        // The default seed is fixed, so that a failure, which names its seed and event, can be run
        // again.
        const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("SOAK_SEED"))
                                 : 20261215u;
        // A value that is not a number reads as 0: no event runs and the check at the end fails.
        const int events = qEnvironmentVariableIsSet("SOAK_EVENTS")
                               ? qEnvironmentVariableIntValue("SOAK_EVENTS")
                               : 100000;
        std::mt19937 random(seed);
        // A number from 0 to n - 1; n must be above zero, as it divides.
        auto below = [&](int n) { return int(random() % unsigned(n)); };
        const QStringList names{"Ann", "Bob",      "Zud",         "ZoRIMBak", "zud",
                                "",    "<b>x</b>", "Tom & Jerry", "bráška"};

        Session run;
        QVERIFY(run.start());
        Model model;
        // A QFAIL inside the handler would return from the lambda alone, so what it finds is kept
        // here and fails the test after the event.
        QStringList problems; // found inside dialogs
        int dialogs = 0;
        run.modals.onDialog = [&](QDialog* dialog) {
            ++dialogs;
            if (qobject_cast<WinnerDialog*>(dialog)) {
                for (int clicks = below(3); clicks > 0; --clicks)
                    ModalCatcher::click(dialog->findChild<Picture*>("picture"));
                dialog->close();
                return;
            }
            // The model takes in a victory at the end of its event, so here it holds the results
            // of all earlier events.
            if (qobject_cast<HighScoresDialog*>(dialog)) {
                for (int side = 0; side < 2; ++side) {
                    const char* name = side == 0 ? "bestNameO" : "bestNameX";
                    const char* count = side == 0 ? "bestCountO" : "bestCountX";
                    if (dialog->findChild<Label*>(name)->caption() != model.bestName[side]
                        || dialog->findChild<Label*>(count)->caption()
                               != QString::number(model.best[side]))
                        problems << "High Scores differ from the record";
                }
            }
            ModalCatcher::click(dialog->findChild<QPushButton*>("okButton"));
        };

        for (int event = 1; event <= events; ++event) {
            // Messages from this index on belong to this event.
            const qsizetype messagesBefore = run.modals.messages.size();
            switch (nextEvent(below, run.namePanel()->isVisible(), model.running)) {
            case Event::Click: {
                const QString before = run.board().join(QString());
                // Cells count from 1 to 100. The one drawn may be taken, or the board closed;
                // either way the marks already there must stay.
                run.play({1 + below(100)});
                const QString after = run.board().join(QString());
                for (qsizetype i = 0; i < 100; ++i)
                    if (before[i] != u'.' && before[i] != after[i])
                        QFAIL(qPrintable(QStringLiteral("seed %1, event %2: a mark was lost")
                                             .arg(seed)
                                             .arg(event)));
                break;
            }
            case Event::Key: {
                // Space, Enter or an arrow, wherever the window's focus is.
                static const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
                                               Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,
                                               Qt::Key_Down};
                // Read before the key is sent, since the key itself may confirm the names and hide
                // the panel.
                const bool naming = run.namePanel()->isVisible();
                QWidget* target = run.window.focusWidget();
                QTest::keyClick(target ? target : &run.window, keys[below(7)]);
                if (naming && !run.namePanel()->isVisible())
                    model.running = true; // OK pressed from the keyboard
                break;
            }
            case Event::Names:
                run.enterNames(names[below(names.size())], names[below(names.size())]);
                model.running = true;
                break;
            case Event::NewGame:
                run.menu("newGameAction");
                // The best results stay as they are: they outlast a game.
                model.running = false;
                model.won = false;
                break;
            case Event::HighScores:
                run.menu("highScoresAction");
                break;
            case Event::About:
                run.menu("aboutAction");
                break;
            }

            for (qsizetype m = messagesBefore; m < run.modals.messages.size(); ++m) {
                const QString& message = run.modals.messages[m];
                if (message == "Remíza") {
                    model.running = false;
                } else if (message.startsWith("Výtězem je: ")) {
                    const QString board = run.board().join(QString());
                    // The winner moved last, so the marks tell who it was: 5 to 4 is O's victory,
                    // 5 to 5 is X's.
                    const int side = board.count(u'O') > board.count(u'X') ? 0 : 1;
                    const int count = int(board.count(side == 0 ? u'O' : u'X'));
                    // Only a victory with fewer marks replaces the record; one that equals it
                    // leaves the earlier name.
                    if (model.best[side] == 0 || count < model.best[side]) {
                        model.best[side] = count;
                        // The text before the name is 12 characters long; an empty name leaves an
                        // empty string.
                        model.bestName[side] = message.mid(12);
                    }
                    model.running = false;
                    model.won = true;
                }
            }
            // Checked only after the messages are taken in: until then the model would still call
            // a finished game running.
            const QString broken = invariantBroken(run, model);
            if (!broken.isEmpty() || !problems.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3 %4")
                                     .arg(seed)
                                     .arg(event)
                                     .arg(broken, problems.join(", "))));
        }
        qInfo("%d events, %lld messages, %d dialogs", events, qsizetype(run.modals.messages.size()),
              dialogs);
        // A victory takes at least five marks, and 0 means none, so a run too short for both sides
        // to win fails here.
        QVERIFY(model.best[0] >= 5 && model.best[1] >= 5); // both sides have won
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
