// SPDX-License-Identifier: MIT
#include "game/five_in_a_row.h"
#include "support/game_recorder.h"
#include "support/test_games.h"

#include <QtTest>

#include <random>

using Rows = std::vector<std::string>;

namespace {

// A won game as a row of bestResults describes it: the side that wins, how many marks it holds
// when its line is complete, and the name confirmed for that side.
struct Win {
    Side side;
    int marks;
    std::string name;
};

// A run of the game past its start, with the names confirmed: its first game is open.
struct Run : GameRecorder {
    // The order matters: confirmNames counts only after start has asked for names. The default
    // names are the ones the expected messages spell out. A test of the time before the names has
    // to use GameRecorder directly, since here the board is already open.
    Run(const std::string& nameO = "Ann", const std::string& nameX = "Bob")
    {
        game.start();
        game.confirmNames(nameO, nameX);
    }

    // New game, and the names confirmed again.
    void nextGame(const std::string& nameO, const std::string& nameX)
    {
        // newGame locks the board and confirmNames opens it again, so the moves that follow are
        // accepted. The best results live in the game object and last across this, which the tests
        // of records depend on.
        game.newGame();
        // Messages of the earlier game go, so that a test can expect exactly one event from the
        // game it plays next.
        events.clear();
        game.confirmNames(nameO, nameX);
    }
};

// Builds a position directly, without playing it, so it may hold marks that no legal order of
// moves gives, such as five marks against none. Cells are numbered 1 to 100 row by row and the
// board is indexed from 0, so cell 45 is board[44].
Board boardOf(const std::vector<int>& marks, Side side, const std::vector<int>& opponent)
{
    Board board{};
    for (int cell : marks)
        board[cell - 1] = side;
    // Written second: a cell named in both lists would end up the opponent's.
    for (int cell : opponent)
        board[cell - 1] = opponentOf(side);
    return board;
}

// The independent line finder over the game's board.
bool lineOfFive(const Run& run, char mark)
{
    // The finder counts rows and columns from 0, at() counts cells from 1: row 4, column 4 is 10 *
    // 4 + 4 + 1 = 45. The leading :: is needed, since the plain name would find only this wrapper,
    // which takes a Run.
    return ::lineOfFive([&](int row, int column) { return run.at(10 * row + column + 1); }, mark);
}

} // namespace

// Columns and QFETCH pass values through Qt's meta types, so the types used in the data tables are
// declared to it. The macro specialises a Qt template and therefore stands at global scope, after
// the unnamed namespace is closed; Win can still be named from here.
Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<Win>)

class TestRules : public QObject {
    Q_OBJECT

private slots:
    // Compares both what the recorder was told (turn, countO, countX) and what the game answers
    // itself (marks, sideToMove), so that the two cannot drift apart unseen.
    void firstMovesAlternateAndShow()
    {
        Run run;
        QVERIFY(run.open);
        run.game.play(45);
        QCOMPARE(run.at(45), 'O');
        QCOMPARE(run.turn, "X");
        QCOMPARE(run.countO, 1);
        QCOMPARE(run.countX, 0);

        run.game.play(46);
        QCOMPARE(run.at(46), 'X');
        QCOMPARE(run.turn, "O");
        QCOMPARE(run.countX, 1);
        QCOMPARE(run.game.marks(Side::O), 1);
        QCOMPARE(run.game.marks(Side::X), 1);
        QCOMPARE(run.game.sideToMove(), Side::O);
        // An ordinary accepted move gives neither a message nor a refusal.
        QVERIFY(run.events.empty());
        QVERIFY(run.refused.empty());
    }

    void occupiedCellIsRefused()
    {
        Run run;
        run.play({45, 46});
        // O is to move for both of these: the refusal of 45 does not pass the turn, so 46 is tried
        // by O as well. One cell holds O's own mark and the other X's, which covers both ways of
        // being occupied.
        run.play({45, 46});
        QCOMPARE(run.refused, (std::vector<int>{45, 46})); // told, so that a player hears why
        QCOMPARE(run.at(45), 'O');
        QCOMPARE(run.at(46), 'X');
        QCOMPARE(run.turn, "O");
        QCOMPARE(run.countO, 1);
        QCOMPARE(run.countX, 1);
        QCOMPARE(run.game.sideToMove(), Side::O);
    }

    void startOfARun()
    {
        // The plain recorder, not Run, whose constructor would already have started the game and
        // confirmed the names.
        GameRecorder run;
        run.game.play(1); // before the names: locked
        QVERIFY(!run.game.isOpen());
        QCOMPARE(run.at(1), '.');
        QCOMPARE(run.refused, std::vector<int>{1});

        // A run that has seen a victory starts again from nothing.
        run.game.start();
        run.game.confirmNames("Ann", "Bob");
        run.play(winningGame(Side::O, 6));
        run.game.start();
        // No record is 0 marks under a placeholder name, a different one for each side. start
        // clears the records, while newGame keeps them.
        QCOMPARE(run.game.best(Side::O).marks, 0);
        QCOMPARE(run.game.best(Side::O).name, "None1");
        QCOMPARE(run.game.best(Side::X).marks, 0);
        QCOMPARE(run.game.best(Side::X).name, "None2");
        QCOMPARE(run.game.marks(Side::O), 0);
        // O made the last move of the won game, so X would be next if start did not reset the
        // turn.
        QCOMPARE(run.game.sideToMove(), Side::O);
        QVERIFY(!run.game.isOver());
        QVERIFY(!run.game.winnerIsMaker());
    }

    void namesOnlyWhenAskedFor()
    {
        Run run("Ann", "Bob");
        run.game.confirmNames("Eva", "Tom"); // the game is running: nothing
        QCOMPARE(run.game.name(Side::O), "Ann");
        run.play(winningGame(Side::O, 5));
        run.game.confirmNames("Eva", "Tom"); // won: nothing, the board stays locked
        QVERIFY(!run.game.isOpen());
        run.game.play(99); // and a move on it is refused, and told
        QCOMPARE(run.refused, std::vector<int>{99});
        QCOMPARE(run.game.name(Side::O), "Ann");
        run.game.newGame();
        // An empty name is accepted as it is: it opens the board and is not replaced by a default.
        run.game.confirmNames("", "Tom");
        QVERIFY(run.game.isOpen());
        QCOMPARE(run.game.name(Side::O), "");
        QCOMPARE(run.game.name(Side::X), "Tom");
    }

    void newGameEmptiesAndLocks()
    {
        Run run;
        // Three moves, so that X is next: the turn shown as O below then proves a reset and not a
        // leftover.
        run.play({1, 2, 3});
        run.game.newGame();
        QCOMPARE(run.game.board(), Board{});
        QVERIFY(!run.open);
        QVERIFY(!run.game.isOpen());
        QCOMPARE(run.turn, "O");
        QCOMPARE(run.countO, 0);
        QCOMPARE(run.countX, 0);
        run.game.play(4); // locked until the names are confirmed
        QCOMPARE(run.at(4), '.');
        run.game.confirmNames("Ann", "Bob");
        run.game.play(4);
        QCOMPARE(run.at(4), 'O');
    }

    // Going along a line adds a fixed step to the cell number: 1 to the right, 10 down, 11
    // down-right, 9 down-left. The winning rows lie against the edges, where a search that stops
    // too early would miss them. Most losing rows keep such a step but run over an edge, where a
    // search by cell numbers alone would find a line that is not there.
    void fiveInARow_data()
    {
        QTest::addColumn<std::vector<int>>("marks");
        QTest::addColumn<std::vector<int>>("opponent");
        QTest::addColumn<bool>("wins");

        using V = std::vector<int>;
        QTest::newRow("top row, left end") << V{1, 2, 3, 4, 5} << V{} << true;
        QTest::newRow("top row, right end") << V{6, 7, 8, 9, 10} << V{} << true;
        QTest::newRow("bottom row, right end") << V{96, 97, 98, 99, 100} << V{} << true;
        QTest::newRow("bottom row, left end") << V{91, 92, 93, 94, 95} << V{} << true;
        QTest::newRow("left column, top") << V{1, 11, 21, 31, 41} << V{} << true;
        QTest::newRow("left column, bottom") << V{51, 61, 71, 81, 91} << V{} << true;
        QTest::newRow("right column, top") << V{10, 20, 30, 40, 50} << V{} << true;
        QTest::newRow("right column, bottom") << V{60, 70, 80, 90, 100} << V{} << true;
        QTest::newRow("down-right from the corner") << V{1, 12, 23, 34, 45} << V{} << true;
        QTest::newRow("down-right into the corner") << V{56, 67, 78, 89, 100} << V{} << true;
        QTest::newRow("down-right, top right end") << V{6, 17, 28, 39, 50} << V{} << true;
        QTest::newRow("down-right, bottom left end") << V{51, 62, 73, 84, 95} << V{} << true;
        QTest::newRow("down-left from the top") << V{5, 14, 23, 32, 41} << V{} << true;
        QTest::newRow("down-left into the corner") << V{60, 69, 78, 87, 96} << V{} << true;
        QTest::newRow("down-left from the corner") << V{10, 19, 28, 37, 46} << V{} << true;
        QTest::newRow("down-left, bottom left end") << V{55, 64, 73, 82, 91} << V{} << true;
        QTest::newRow("six in a row") << V{1, 2, 3, 4, 5, 6} << V{} << true;
        QTest::newRow("row and column at once") << V{1, 2, 3, 4, 5, 15, 25, 35, 45} << V{} << true;

        QTest::newRow("four in a row") << V{1, 2, 3, 4} << V{} << false;
        QTest::newRow("four and the opponent") << V{1, 2, 3, 4} << V{5} << false;
        QTest::newRow("broken by the opponent") << V{1, 2, 4, 5, 6} << V{3} << false;
        // Cell 10 ends the first row and 11 begins the second, so this is three marks and two.
        QTest::newRow("across a row's end") << V{8, 9, 10, 11, 12} << V{} << false;
        QTest::newRow("across the bottom-right") << V{97, 98, 99, 100} << V{} << false;
        // 40 is the last cell of the fourth row and 51 the first of the sixth: only four of these
        // lie on one diagonal.
        QTest::newRow("step 11 past the right edge") << V{7, 18, 29, 40, 51} << V{} << false;
        // The mirror case: 31 is the first cell of the fourth row, and 31 + 9 = 40 is the last
        // cell of that same row.
        QTest::newRow("step 9 past the left edge") << V{4, 13, 22, 31, 40} << V{} << false;
        // The fifth cell would be 111, outside the board, so a search must stop at its end and not
        // read on.
        QTest::newRow("step 11 past the bottom") << V{67, 78, 89, 100} << V{} << false;
        // 11 and 20 are the two ends of the second row. The diagonal only begins at 20, which
        // leaves four marks on it.
        QTest::newRow("step 9 from the left column") << V{11, 20, 29, 38, 47} << V{} << false;
        QTest::newRow("empty board") << V{} << V{} << false;
    }

    void fiveInARow()
    {
        QFETCH(std::vector<int>, marks);
        QFETCH(std::vector<int>, opponent);
        QFETCH(bool, wins);
        // The same marks are tried for O and for X, so the finder may not favour a side. The other
        // side must hold no line in either case, as no row gives the opponent more than one mark.
        for (Side side : {Side::O, Side::X}) {
            const Board board = boardOf(marks, side, opponent);
            QCOMPARE(holdsFiveInARow(board, side), wins);
            QVERIFY(!holdsFiveInARow(board, opponentOf(side)));
        }
    }

    void winningMoveIsAnnouncedOverTheUpdatedBoard()
    {
        Run run;
        // O takes 1 to 5 and X 91 to 94, so the ninth move completes O's line while X is still one
        // short.
        run.play({1, 91, 2, 92, 3, 93, 4, 94, 5});
        // The message shows over the last mark and counts. The game is locked and
        // over before it shows; the window's board locks when it has been closed.
        QCOMPARE(run.events, std::vector<std::string>{
                                 "Výtězem je: Ann | turn X, O 5, X 4, open, game locked, over"});
        // The recorder's open follows the window's board: the message above still saw it open, and
        // it is locked by the time play returns.
        QVERIFY(!run.open);
        QVERIFY(run.game.isOver());
        QCOMPARE(run.turn, "X");
    }

    void nothingPlaysWhileAMessageIsUp_data()
    {
        QTest::addColumn<std::vector<int>>("moves");
        QTest::newRow("victory") << winningGame(Side::O, 5);
        QTest::newRow("draw") << drawnGame();
    }

    void nothingPlaysWhileAMessageIsUp()
    {
        QFETCH(std::vector<int>, moves);
        Run run;
        // Starts empty, so if no message ever showed, the comparison with the played board below
        // would fail.
        Board before{};
        // Plays from inside the message, on all the cells. After a victory some of them are still
        // empty and only the lock can refuse them; after a draw they are all taken too.
        run.duringMessage = [&] {
            before = run.game.board();
            for (int cell = 1; cell <= cellCount; ++cell)
                run.game.play(cell);
        };
        run.play(moves);
        // One event also means that the moves tried from inside the message announced nothing
        // themselves.
        QCOMPARE(run.events.size(), 1u);
        QCOMPARE(run.game.board(), before);
        QCOMPARE(run.countO + run.countX, int(moves.size()));
    }

    // In the first game O holds 1, 2, 3 and 5, 6, and cell 4 joins them into six. In the second O
    // holds 1 to 4 and 15, 25, 35, 45, and cell 5 completes the row and the column together.
    // Before that last move neither has five in a line.
    void oneAnnouncementForSixOrTwoLines_data()
    {
        QTest::addColumn<std::vector<int>>("moves");
        // O's last move completes the lines; X plays harmless cells in between.
        QTest::newRow("six in a row") << std::vector<int>{1, 91, 2, 93, 3, 95, 5, 97, 6, 99, 4};
        QTest::newRow("row and column")
            << std::vector<int>{1, 91, 2, 93, 3, 95, 4, 97, 15, 99, 25, 71, 35, 73, 45, 75, 5};
    }

    void oneAnnouncementForSixOrTwoLines()
    {
        QFETCH(std::vector<int>, moves);
        Run run;
        run.play(moves);
        QCOMPARE(run.events.size(), 1u);
        QVERIFY(run.events[0].starts_with("Výtězem je: Ann | turn X"));
    }

    void lastCellWithFiveIsVictoryNotDraw()
    {
        // Row ten ends in five X, cells 96 to 100. Cell 100 is left for the hundredth move, which
        // is X's because O begins, so the line and the full board come about at once. The game
        // must look for a victory before it looks for a draw.
        const Rows full{"OOOXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO",
                        "XXOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO", "XXOOOXXXXX"};
        Run run;
        run.play(movesFilling(full, 100));
        QCOMPARE(run.events, std::vector<std::string>{
                                 "Výtězem je: Bob | turn O, O 50, X 50, open, game locked, over"});
        // 50 is the most marks a winner can have, as the sides share 100 cells evenly.
        QCOMPARE(run.game.best(Side::X).marks, 50);
        QCOMPARE(run.game.best(Side::X).name, "Bob");
        QVERIFY(run.game.isOver());
    }

    void fullBoardWithoutLineIsDraw()
    {
        Run run("Eva", "Bob");
        // Leaves a record of 7 for O, so that the draw that follows has something it could wrongly
        // overwrite.
        run.play(winningGame(Side::O, 7));
        run.nextGame("Ann", "Bob");
        run.play(drawnGame());
        // A draw locks the game as a victory does, but the text lacks "over": isOver tells of a
        // victory only and stays false here.
        QCOMPARE(run.events,
                 std::vector<std::string>{"Remíza | turn O, O 50, X 50, open, game locked"});
        QVERIFY(!run.open);
        QVERIFY(!run.game.isOver());
        QCOMPARE(run.game.best(Side::O).marks, 7);
        QCOMPARE(run.game.best(Side::O).name, "Eva");
        QCOMPARE(run.game.best(Side::X).marks, 0);
        QVERIFY(!run.game.winnerIsMaker());
    }

    void oneEmptyCellLeftShowsNothing()
    {
        Run run;
        std::vector<int> moves = drawnGame();
        // 99 moves without a line: the board must stay open for the last one.
        moves.pop_back();
        run.play(moves);
        QVERIFY(run.events.empty());
        QVERIFY(run.open);
    }

    void bestResults_data()
    {
        QTest::addColumn<std::vector<Win>>("wins");
        QTest::addColumn<int>("bestO");
        // QString and not std::string, because Qt Test stores a plain literal streamed into a row
        // as a QString, and the column's type has to match.
        QTest::addColumn<QString>("bestNameO");
        QTest::addColumn<int>("bestX");
        QTest::addColumn<QString>("bestNameX");
        using W = std::vector<Win>;
        const Side O = Side::O, X = Side::X;

        QTest::newRow("no victory") << W{} << 0 << "None1" << 0 << "None2";
        // 23 has to beat the initial 0 although fewer marks are better, so 0 means no record yet
        // and is not a count to compare with.
        QTest::newRow("first win, whatever its count")
            << W{{O, 23, "Ann"}} << 23 << "Ann" << 0 << "None2";
        QTest::newRow("win at the fifth mark") << W{{X, 5, "Bob"}} << 0 << "None1" << 5 << "Bob";
        QTest::newRow("fewer replaces")
            << W{{O, 12, "Ann"}, {O, 11, "Eva"}} << 11 << "Eva" << 0 << "None2";
        // Only a strictly smaller count replaces a record: 12 after 12 leaves Ann's name.
        QTest::newRow("a tie keeps the first")
            << W{{O, 12, "Ann"}, {O, 12, "Eva"}} << 12 << "Ann" << 0 << "None2";
        QTest::newRow("more keeps the record")
            << W{{X, 7, "Bob"}, {X, 9, "Eva"}} << 0 << "None1" << 7 << "Bob";
        // O's 10 does not beat its own 9, and X's 6 in between touches neither: each side is
        // compared with its own record alone.
        QTest::newRow("each side its own")
            << W{{O, 9, "Ann"}, {X, 6, "Bob"}, {O, 10, "Eva"}} << 9 << "Ann" << 6 << "Bob";
        // The empty name is recorded as given; the placeholder must not come back in its place.
        QTest::newRow("an empty name") << W{{X, 8, ""}} << 0 << "None1" << 8 << "";
    }

    void bestResults()
    {
        QFETCH(std::vector<Win>, wins);
        // One run for all the wins of a row, since the records have to carry over from game to
        // game. The first game it opens is left unplayed.
        Run run;
        for (const Win& win : wins) {
            run.nextGame(win.side == Side::O ? win.name : "Ann",
                         win.side == Side::X ? win.name : "Bob");
            run.play(winningGame(win.side, win.marks));
            QCOMPARE(run.events.size(), 1u);
            QVERIFY(run.events[0].starts_with("Výtězem je: " + win.name + " |"));
            QCOMPARE(run.game.marks(win.side), win.marks);
        }
        // QTEST compares with the column of that name in the current row and needs the same type,
        // hence the conversion of the names to QString.
        QTEST(run.game.best(Side::O).marks, "bestO");
        QTEST(QString::fromStdString(run.game.best(Side::O).name), "bestNameO");
        QTEST(run.game.best(Side::X).marks, "bestX");
        QTEST(QString::fromStdString(run.game.best(Side::X).name), "bestNameX");
    }

    // Two names bring a picture, and just one of them also makes winnerIsMaker true. The match is
    // exact: other case or a blank at either end makes it an ordinary name. Only the winner's name
    // counts, which the rows with a special name on the losing side check.
    void specialWinners_data()
    {
        QTest::addColumn<Side>("winner");
        QTest::addColumn<std::string>("winnerName");
        QTest::addColumn<std::string>("loserName");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("makerWon");

        QTest::newRow("O Zud") << Side::O << std::string("Zud") << std::string("Bob") << true
                               << true;
        QTest::newRow("X Zud") << Side::X << std::string("Zud") << std::string("Ann") << true
                               << true;
        QTest::newRow("O ZoRIMBak")
            << Side::O << std::string("ZoRIMBak") << std::string("Zud") << true << false;
        QTest::newRow("X ZoRIMBak")
            << Side::X << std::string("ZoRIMBak") << std::string("Ann") << true << false;
        QTest::newRow("zud") << Side::O << std::string("zud") << std::string("Bob") << false
                             << false;
        QTest::newRow("Zud with a blank")
            << Side::O << std::string("Zud ") << std::string("Bob") << false << false;
        QTest::newRow("blank and Zud")
            << Side::X << std::string(" Zud") << std::string("Ann") << false << false;
        QTest::newRow("ZORIMBAK") << Side::O << std::string("ZORIMBAK") << std::string("Bob")
                                  << false << false;
        QTest::newRow("Hvoska") << Side::O << std::string("Hvoska") << std::string("Bob") << false
                                << false;
        QTest::newRow("bráška") << Side::X << std::string("bráška") << std::string("Ann") << false
                                << false;
        QTest::newRow("loser Zud")
            << Side::O << std::string("Ann") << std::string("Zud") << false << false;
        QTest::newRow("loser ZoRIMBak")
            << Side::X << std::string("Bob") << std::string("ZoRIMBak") << false << false;
    }

    void specialWinners()
    {
        QFETCH(Side, winner);
        QFETCH(std::string, winnerName);
        QFETCH(std::string, loserName);
        QFETCH(bool, picture);
        QFETCH(bool, makerWon);

        // Run takes O's name first, so the winner's name goes to whichever side is to win.
        Run run(winner == Side::O ? winnerName : loserName,
                winner == Side::X ? winnerName : loserName);
        run.play(winningGame(winner, 6));

        // The victory message comes first and the picture, if there is one, second.
        QCOMPARE(run.events.size(), picture ? 2u : 1u);
        QVERIFY(run.events[0].starts_with("Výtězem je: " + winnerName + " |"));
        if (picture)
            QCOMPARE(run.events[1], "Winner picture, maker won " + std::to_string(makerWon));
        QCOMPARE(run.game.winnerIsMaker(), makerWon);

        // New game forgets who won.
        run.game.newGame();
        QVERIFY(!run.game.winnerIsMaker());
    }

    // Random legal games, each checked after every move against lineOfFive.
    void randomGamesAgreeWithAnIndependentFinder()
    {
        // The fixed seed makes a failure repeatable with the same standard library; the way
        // std::shuffle draws its numbers is left to the implementation, so another library may
        // play other games.
        std::mt19937 random(20261215);
        std::array<int, 100> order;
        for (int k = 0; k < 100; ++k)
            order[k] = k + 1;
        int victories = 0, draws = 0;

        for (int gameNumber = 0; gameNumber < 10000; ++gameNumber) {
            Run run;
            // Shuffles the order the previous game left behind, so a failing game can be reached
            // again only by running the ones before it.
            std::shuffle(order.begin(), order.end(), random);
            int marksO = 0, marksX = 0;
            for (int move = 0; move < 100; ++move) {
                const int cell = order[move];
                const char mark = move % 2 == 0 ? 'O' : 'X';
                (move % 2 == 0 ? marksO : marksX)++;
                run.game.play(cell);

                const bool five = lineOfFive(run, mark);
                const bool other = lineOfFive(run, mark == 'O' ? 'X' : 'O');
                // Names the game and the move, counted from 0 and from 1, so that a failure can be
                // found again.
                const std::string where = "seed 20261215, game " + std::to_string(gameNumber)
                                          + ", move " + std::to_string(move + 1);
                QVERIFY2(run.at(cell) == mark, where.c_str());
                // The side that did not move can have no line: one made earlier would have ended
                // the game at that move.
                QVERIFY2(!other, where.c_str());
                QVERIFY2(run.countO == marksO && run.countX == marksX, where.c_str());
                // Checked before the full board, so that a line made by the hundredth move counts
                // as a victory here too.
                if (five) {
                    const std::string winner = mark == 'O' ? "Ann" : "Bob";
                    const Side side = mark == 'O' ? Side::O : Side::X;
                    QVERIFY2(run.events.size() == 1
                                 && run.events[0].starts_with("Výtězem je: " + winner + " |"),
                             where.c_str());
                    QVERIFY2(run.game.isOver() && !run.open, where.c_str());
                    // The run is new for each game, so there is no older record and the winner's
                    // own count must have become the best.
                    QVERIFY2(run.game.best(side).marks == (mark == 'O' ? marksO : marksX),
                             where.c_str());
                    ++victories;
                    break;
                }
                if (move == 99) {
                    QVERIFY2(run.events.size() == 1 && run.events[0].starts_with("Remíza |"),
                             where.c_str());
                    QVERIFY2(!run.game.isOver(), where.c_str());
                    ++draws;
                    break;
                }
                // Catches the opposite mistake: a victory or draw announced where the finder sees
                // no line and cells are left.
                QVERIFY2(run.events.empty() && !run.game.isOver(), where.c_str());
            }
        }
        // Random play wins almost every game; both ends must have been exercised.
        QVERIFY(victories > 9000);
        qInfo("%d victories, %d draws", victories, draws);
    }
};

// Runs the tests without creating an application object, so nothing in this class may rely on one
// or on its event loop.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
