/*
 * Checks the rules of play without a window: a BoardStore stands in for the visible board and
 * keeps cells, turn, counts and a list of events that the tests read back. A Game ties the store,
 * a GameState and the Rules together and opens the board; moves go in through PlayCell, which
 * alternates the sides, O first. Some tests instead write marks straight into the store to set up
 * a position, and then set turn and counts themselves or call the win checks directly. Ten
 * thousand random games are compared with a separate line finder.
 */
#include "board_store.h"
#include "rules.h"
#include "test_games.h"

#include <QtTest>

#include <random>

using Rows = std::vector<std::string>;

namespace {

// One victory to replay in bestResults: the winning side, its number of marks at the win and the
// name it plays under.
struct Win {
    Side side;
    int marks;
    std::string name;
};

// One game on an empty, open board, with the names entered as for a new run.
struct Game {
    // Members are built in this order, and rules is handed the other two, so state and board have
    // to come first.
    GameState state;
    BoardStore board;
    Rules rules{state, board};

    Game()
    {
        // The store points at this Game's own state. A copied Game would still point at the
        // original, so tests build a fresh one in place.
        board.state = &state;
        board.nameO = "Ann";
        board.nameX = "Bob";
        state.BestNameO = "None1";
        state.BestNameX = "None2";
        rules.EnableBoard();
    }

    // What New game does to the board and the state.
    void restart()
    {
        // Best results and names stay as they are, so a series of wins in one Game builds up its
        // records.
        state.GameOver = false;
        state.WinnerIsZud = 0;
        state.XOnTurn = false;
        state.MarksO = state.MarksX = 0;
        for (int cell = 1; cell <= BoardView::CellCount; ++cell)
            board.cells[cell].text.clear();
        board.events.clear();
        rules.EnableBoard();
    }

    void play(const std::vector<int>& cells)
    {
        for (int cell : cells)
            rules.PlayCell(cell);
    }

    void playWin(Side winner, int marks) { play(winningGame(winner, marks)); }
};

// The independent line finder over the store's cells.
bool lineOfFive(const BoardStore& board, const std::string& mark)
{
    // Row and column count from 0: row 3, column 6 is cell 37. An empty cell's text[0] is the null
    // character, which matches neither mark. The leading :: reaches the shared finder, which this
    // function's own name would hide.
    return ::lineOfFive(
        [&](int row, int column) { return board.cells[10 * row + column + 1].text[0]; }, mark[0]);
}

} // namespace

// QtTest passes data columns in QVariant, which needs these types declared; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<Win>)

class TestRules : public QObject {
    Q_OBJECT

private slots:
    void firstMovesAlternateAndShow()
    {
        Game game;
        game.rules.PlayCell(45);
        QCOMPARE(game.board.cells[45].text, "O");
        QCOMPARE(game.board.cells[45].colour, 'r');
        QCOMPARE(game.board.turn, "X");
        QCOMPARE(game.board.countO, 1);
        QCOMPARE(game.board.countX, 0);

        game.rules.PlayCell(46);
        QCOMPARE(game.board.cells[46].text, "X");
        QCOMPARE(game.board.cells[46].colour, 'b');
        QCOMPARE(game.board.turn, "O");
        QCOMPARE(game.board.countX, 1);
        QCOMPARE(game.state.MarksO, 1);
        QCOMPARE(game.state.MarksX, 1);
        QVERIFY(!game.state.XOnTurn);
        QVERIFY(game.board.events.empty());
    }

    void occupiedCellIsRefused()
    {
        Game game;
        game.play({45, 46});
        // O is on turn and tries its own cell and then X's. Neither may change a mark, a colour, a
        // count or the turn.
        game.rules.PlayCell(45);
        game.rules.PlayCell(46);
        QCOMPARE(game.board.cells[45].text, "O");
        QCOMPARE(game.board.cells[45].colour, 'r');
        QCOMPARE(game.board.cells[46].text, "X");
        QCOMPARE(game.board.turn, "O");
        QCOMPARE(game.board.countO, 1);
        QCOMPARE(game.board.countX, 1);
        QVERIFY(!game.state.XOnTurn);
    }

    void boardLocksAndUnlocksWhole()
    {
        Game game;
        QVERIFY(game.board.boardEnabled(true));
        game.play({1, 2});
        game.rules.DisableBoard();
        QVERIFY(game.board.boardEnabled(false));
        QCOMPARE(game.board.cells[1].text, "O"); // marks and colours stay
        QCOMPARE(game.board.cells[2].colour, 'b');
        QCOMPARE(game.board.turn, "O");
    }

    // Neighbours in a line differ by 1 along a row, 10 down a column, 11 down-right and 9
    // down-left. The winning rows reach the edges in each direction; several losing ones hold
    // cells with a regular step that are not one line on the board.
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
        // Cell 5 belongs to both lines, and the single expected event rules out one announcement
        // per line.
        QTest::newRow("row and column at once") << V{1, 2, 3, 4, 5, 15, 25, 35, 45} << V{} << true;

        QTest::newRow("four in a row") << V{1, 2, 3, 4} << V{} << false;
        QTest::newRow("four and the opponent") << V{1, 2, 3, 4} << V{5} << false;
        QTest::newRow("broken by the opponent") << V{1, 2, 4, 5, 6} << V{3} << false;
        // Cell 10 ends the first row and 11 begins the second, so five consecutive numbers are
        // runs of three and two.
        QTest::newRow("across a row's end") << V{8, 9, 10, 11, 12} << V{} << false;
        QTest::newRow("across the bottom-right") << V{97, 98, 99, 100} << V{} << false;
        // From 40, in row 4 at the right edge, a step of 11 lands on 51, in row 6 at the left
        // edge: four in line, not five.
        QTest::newRow("step 11 past the right edge") << V{7, 18, 29, 40, 51} << V{} << false;
        // 31 lies in the left column, and 9 further is 40, at the right end of the same row.
        QTest::newRow("step 9 past the left edge") << V{4, 13, 22, 31, 40} << V{} << false;
        QTest::newRow("step 11 past the bottom") << V{67, 78, 89, 100} << V{} << false;
        // 11 and 20 are the two ends of one row; 20, 29, 38 and 47 are a true diagonal, but only
        // of four.
        QTest::newRow("step 9 from the left column") << V{11, 20, 29, 38, 47} << V{} << false;
        QTest::newRow("empty board") << V{} << V{} << false;
    }

    void fiveInARow()
    {
        QFETCH(std::vector<int>, marks);
        QFETCH(std::vector<int>, opponent);
        QFETCH(bool, wins);

        for (Side side : {Side::O, Side::X}) {
            Game game;
            for (int cell : marks)
                game.board.cells[cell].text = std::string(markOf(side));
            for (int cell : opponent)
                game.board.cells[cell].text = std::string(markOf(opponentOf(side)));
            // Both checks run on each position: the one for the side without five must stay
            // silent, also after the other has ended the game.
            game.rules.CheckWinO();
            game.rules.CheckWinX();
            const std::string name = side == Side::O ? "Ann" : "Bob";
            const std::vector<std::string> expected =
                wins ? std::vector<std::string>{"Výtězem je: " + name + " | turn O, O 0, X 0"}
                     : std::vector<std::string>{};
            QCOMPARE(game.board.events, expected);
            QCOMPARE(game.state.GameOver, wins);
            QVERIFY(game.board.boardEnabled(!wins));
        }
    }

    void winningMoveIsAnnouncedOverTheUpdatedBoard()
    {
        Game game;
        game.play({1, 91, 2, 92, 3, 93, 4, 94, 5});
        // The event holds turn and counts as they stood when the message appeared. X and 5 show
        // that the move was entered completely before it was announced.
        QCOMPARE(game.board.events, std::vector<std::string>{"Výtězem je: Ann | turn X, O 5, X 4"});
        QVERIFY(game.board.boardEnabled(false));
        QVERIFY(game.state.GameOver);
        QCOMPARE(game.board.turn, "X");
    }

    void oneAnnouncementForSixOrTwoLines_data()
    {
        QTest::addColumn<std::vector<int>>("moves");
        // O's last move completes the lines; X plays harmless cells in between.
        QTest::newRow("six in a row") << std::vector<int>{1, 91, 2, 93, 3, 95, 5, 97, 6, 99, 4};
        // Before the last move O has four in the row, 1 to 4, and four in the column, 15 to 45.
        // Cell 5 completes both.
        QTest::newRow("row and column")
            << std::vector<int>{1, 91, 2, 93, 3, 95, 4, 97, 15, 99, 25, 71, 35, 73, 45, 75, 5};
    }

    void oneAnnouncementForSixOrTwoLines()
    {
        QFETCH(std::vector<int>, moves);
        Game game;
        game.play(moves);
        QCOMPARE(game.board.events.size(), 1u);
        QVERIFY(game.board.events[0].starts_with("Výtězem je: Ann | turn X"));
    }

    void lastCellWithFiveIsVictoryNotDraw()
    {
        Game game;
        game.board.load({"OOOXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO",
                         "XXOOXXOOXX", "OOXXOOXXOO", "XXOOXXOOXX", "OOXXOOXXOO", "XXOOOXXXX."});
        // The position was not played move by move, so turn and totals are set to fit 99 marks
        // with O having begun. The event still shows O 0 because PlayCell refreshes just the shown
        // count of the side that moved.
        game.state.XOnTurn = true;
        game.state.MarksO = 50;
        game.state.MarksX = 49;
        game.state.BestX = 0;
        game.rules.PlayCell(100);
        // X's 100 joins 96 to 99, giving five on a board that is also full: the win check has to
        // come before the draw check.
        QCOMPARE(game.board.events,
                 std::vector<std::string>{"Výtězem je: Bob | turn O, O 0, X 50"});
        QCOMPARE(game.state.BestX, 50);
        QCOMPARE(game.state.BestNameX, "Bob");
        QVERIFY(game.state.GameOver);
    }

    void fullBoardWithoutLineIsDraw()
    {
        Game game;
        Rows rows = drawnBoard;
        rows[9][9] = '.';
        game.board.load(rows);
        game.state.XOnTurn = true;
        game.state.MarksO = 50;
        game.state.MarksX = 49;
        // A record made earlier shows that a draw leaves it alone; X's 50 marks do not become a
        // record either.
        game.state.BestO = 7;
        game.state.BestNameO = "Eva";
        game.rules.PlayCell(100);
        QCOMPARE(game.board.events, std::vector<std::string>{"Remíza | turn O, O 0, X 50"});
        QVERIFY(game.board.boardEnabled(false));
        QVERIFY(!game.state.GameOver);
        QCOMPARE(game.state.BestO, 7);
        QCOMPARE(game.state.BestNameO, "Eva");
        QCOMPARE(game.state.BestX, 0);
        QCOMPARE(game.state.WinnerIsZud, 0);
    }

    void oneEmptyCellLeftShowsNothing()
    {
        Game game;
        Rows rows = drawnBoard;
        rows[9][8] = '.';
        rows[9][9] = '.';
        game.board.load(rows);
        // Cell 99 is filled and 100 stays empty, so the draw check must not fire one move early.
        game.rules.PlayCell(99);
        QVERIFY(game.board.events.empty());
        QVERIFY(game.board.boardEnabled(true));
    }

    void bestResults_data()
    {
        QTest::addColumn<std::vector<Win>>("wins");
        QTest::addColumn<int>("bestO");
        QTest::addColumn<QString>("bestNameO");
        QTest::addColumn<int>("bestX");
        QTest::addColumn<QString>("bestNameX");
        using W = std::vector<Win>;
        const Side O = Side::O, X = Side::X;

        QTest::newRow("no victory") << W{} << 0 << "None1" << 0 << "None2";
        // A best of 0 means no record yet, so a first win with 23 marks is taken although 23 is
        // more than 0. From then on just a smaller count replaces it: 11 beats 12, while 12
        // against 12 and 9 against 7 change nothing.
        QTest::newRow("first win, whatever its count")
            << W{{O, 23, "Ann"}} << 23 << "Ann" << 0 << "None2";
        QTest::newRow("win at the fifth mark") << W{{X, 5, "Bob"}} << 0 << "None1" << 5 << "Bob";
        QTest::newRow("fewer replaces")
            << W{{O, 12, "Ann"}, {O, 11, "Eva"}} << 11 << "Eva" << 0 << "None2";
        QTest::newRow("a tie keeps the first")
            << W{{O, 12, "Ann"}, {O, 12, "Eva"}} << 12 << "Ann" << 0 << "None2";
        QTest::newRow("more keeps the record")
            << W{{X, 7, "Bob"}, {X, 9, "Eva"}} << 0 << "None1" << 7 << "Bob";
        QTest::newRow("each side its own")
            << W{{O, 9, "Ann"}, {X, 6, "Bob"}, {O, 10, "Eva"}} << 9 << "Ann" << 6 << "Bob";
        QTest::newRow("an empty name") << W{{X, 8, ""}} << 0 << "None1" << 8 << "";
    }

    void bestResults()
    {
        QFETCH(std::vector<Win>, wins);
        Game game;
        for (const Win& win : wins) {
            game.restart();
            (win.side == Side::O ? game.board.nameO : game.board.nameX) = win.name;
            game.playWin(win.side, win.marks);
            QCOMPARE(game.board.events.size(), 1u);
            QVERIFY(game.board.events[0].starts_with("Výtězem je: " + win.name + " |"));
            QCOMPARE(win.side == Side::O ? game.state.MarksO : game.state.MarksX, win.marks);
        }
        QTEST(game.state.BestO, "bestO");
        QTEST(QString::fromStdString(game.state.BestNameO), "bestNameO");
        QTEST(game.state.BestX, "bestX");
        QTEST(QString::fromStdString(game.state.BestNameX), "bestNameX");
    }

    // The extra dialog depends on the winner's name, matched exactly, blanks and case included;
    // the loser's name has no part in it. Two names open it, and one of these also sets
    // WinnerIsZud to 1.
    void specialWinners_data()
    {
        QTest::addColumn<Side>("winner");
        QTest::addColumn<std::string>("winnerName");
        QTest::addColumn<std::string>("loserName");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("winnerIsZud");

        QTest::newRow("O Zud") << Side::O << std::string("Zud") << std::string("Bob") << true << 1;
        QTest::newRow("X Zud") << Side::X << std::string("Zud") << std::string("Ann") << true << 1;
        QTest::newRow("O ZoRIMBak")
            << Side::O << std::string("ZoRIMBak") << std::string("Zud") << true << 0;
        QTest::newRow("X ZoRIMBak")
            << Side::X << std::string("ZoRIMBak") << std::string("Ann") << true << 0;
        QTest::newRow("zud") << Side::O << std::string("zud") << std::string("Bob") << false << 0;
        QTest::newRow("Zud with a blank")
            << Side::O << std::string("Zud ") << std::string("Bob") << false << 0;
        QTest::newRow("blank and Zud")
            << Side::X << std::string(" Zud") << std::string("Ann") << false << 0;
        QTest::newRow("ZORIMBAK") << Side::O << std::string("ZORIMBAK") << std::string("Bob")
                                  << false << 0;
        QTest::newRow("Hvoska") << Side::O << std::string("Hvoska") << std::string("Bob") << false
                                << 0;
        QTest::newRow("bráška") << Side::X << std::string("bráška") << std::string("Ann") << false
                                << 0;
        QTest::newRow("loser Zud")
            << Side::O << std::string("Ann") << std::string("Zud") << false << 0;
        QTest::newRow("loser ZoRIMBak")
            << Side::X << std::string("Bob") << std::string("ZoRIMBak") << false << 0;
    }

    void specialWinners()
    {
        QFETCH(Side, winner);
        QFETCH(std::string, winnerName);
        QFETCH(std::string, loserName);
        QFETCH(bool, dialog);
        QFETCH(int, winnerIsZud);

        Game game;
        game.board.nameO = winner == Side::O ? winnerName : loserName;
        game.board.nameX = winner == Side::X ? winnerName : loserName;
        game.playWin(winner, 6);

        // The announcement comes first and the dialog second, so events[1] is read only when a
        // dialog is expected.
        QCOMPARE(game.board.events.size(), dialog ? 2u : 1u);
        QVERIFY(game.board.events[0].starts_with("Výtězem je: " + winnerName + " |"));
        if (dialog)
            QCOMPARE(game.board.events[1],
                     "Winner dialog, WinnerIsZud " + std::to_string(winnerIsZud));
        QCOMPARE(int(game.state.WinnerIsZud), winnerIsZud);
    }

    // Random legal games, each checked after every move against lineOfFive.
    void randomGamesAgreeWithAnIndependentFinder()
    {
        // A fixed seed repeats the same games with the same standard library. The order is
        // reshuffled from the previous game's, so a failing game needs the earlier ones run first.
        std::mt19937 random(20261215);
        std::array<int, 100> order;
        for (int k = 0; k < 100; ++k)
            order[k] = k + 1;
        int victories = 0, draws = 0;

        for (int gameNumber = 0; gameNumber < 10000; ++gameNumber) {
            Game game;
            std::shuffle(order.begin(), order.end(), random);
            int marksO = 0, marksX = 0;
            for (int move = 0; move < 100; ++move) {
                const int cell = order[move];
                const std::string mark = move % 2 == 0 ? "O" : "X";
                (move % 2 == 0 ? marksO : marksX)++;
                game.rules.PlayCell(cell);

                const bool five = lineOfFive(game.board, mark);
                // The side that did not move gained no mark, and play stops at the first five, so
                // it can never have one here.
                const bool other = lineOfFive(game.board, mark == "O" ? "X" : "O");
                const std::string where = "seed 20261215, game " + std::to_string(gameNumber)
                                          + ", move " + std::to_string(move + 1);
                QVERIFY2(game.board.cells[cell].text == mark, where.c_str());
                QVERIFY2(!other, where.c_str());
                QVERIFY2(game.board.countO == marksO && game.board.countX == marksX, where.c_str());
                // A five is looked for before the full board, so a win on the hundredth move
                // counts as a victory and not as a draw.
                if (five) {
                    const std::string winner = mark == "O" ? "Ann" : "Bob";
                    const int count = mark == "O" ? marksO : marksX;
                    QVERIFY2(
                        game.board.events.size() == 1
                            && game.board.events[0].starts_with("Výtězem je: " + winner + " |"),
                        where.c_str());
                    QVERIFY2(game.state.GameOver && game.board.boardEnabled(false), where.c_str());
                    QVERIFY2((mark == "O" ? game.state.BestO : game.state.BestX) == count,
                             where.c_str());
                    ++victories;
                    break;
                }
                if (move == 99) {
                    QVERIFY2(game.board.events.size() == 1
                                 && game.board.events[0].starts_with("Remíza |"),
                             where.c_str());
                    QVERIFY2(!game.state.GameOver, where.c_str());
                    ++draws;
                    break;
                }
                QVERIFY2(game.board.events.empty() && !game.state.GameOver, where.c_str());
            }
        }
        // Random play wins almost every game; both ends must have been exercised.
        QVERIFY(victories > 9000);
        qInfo("%d victories, %d draws", victories, draws);
    }
};

// No application object is created, since these tests need neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
