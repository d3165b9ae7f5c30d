// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "support/test_games.h"
#include "ui/about_dialog.h"
#include "ui/board_view.h"
#include "ui/winner_dialog.h"
#include "widgets/framed_panel.h"
#include "widgets/label.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

QAccessibleInterface* of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

void press(QObject* object)
{
    of(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The widget that has the focus in the main window, where the keys go. (The
// offscreen platform does not always make the window active again after a
// popup menu, which the window's own focus does not depend on.)
QWidget* focused(Session& run)
{
    return run.window.focusWidget();
}

void key(Session& run, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(run), key, modifiers);
}

void key(Session& run, QKeyCombination keys)
{
    key(run, keys.key(), keys.keyboardModifiers());
}

// Types a name into the focused entry, then Tab.
void typeAndTab(Session& run, const QString& text)
{
    QTest::keyClicks(focused(run), text);
    key(run, Qt::Key_Tab);
}

// Names typed and confirmed with the keyboard alone.
void namesByKeyboard(Session& run, Qt::Key confirm)
{
    QTRY_COMPARE(focused(run), run.nameEntry(Side::O));
    typeAndTab(run, "Ann");
    typeAndTab(run, "Bob");
    QCOMPARE(focused(run), run.okButton());
    key(run, confirm);
}

// The cell of the board that holds the focus, or 0.
int focusedCell(Session& run)
{
    const BoardView* board = run.boardView();
    for (int n = 1; n <= 100; ++n)
        if (focused(run) == board->cell(n))
            return n;
    return 0;
}

} // namespace

// The whole game from the keyboard, and modality for every input path.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void aWholeGameWithKeysAlone_data()
    {
        QTest::addColumn<Qt::Key>("confirm");
        QTest::addColumn<Qt::Key>("place");
        QTest::newRow("Enter on OK, Space on cells") << Qt::Key_Return << Qt::Key_Space;
        QTest::newRow("Space on OK, Enter on cells") << Qt::Key_Space << Qt::Key_Enter;
        QTest::newRow("keypad Enter on OK, Space on cells") << Qt::Key_Enter << Qt::Key_Space;
    }

    void aWholeGameWithKeysAlone()
    {
        QFETCH(Qt::Key, confirm);
        QFETCH(Qt::Key, place);
        Session run;
        QVERIFY(run.start());
        namesByKeyboard(run, confirm);
        QVERIFY(run.namePanel()->isHidden());
        QCOMPARE(focusedCell(run), 1);
        QVERIFY(run.cell(1)->showsFocusRectangle());

        // O along the top row, X along the second; the cursor walks there.
        for (int column = 0; column < 5; ++column) {
            key(run, place); // O at the top row
            if (column == 4)
                break;
            key(run, Qt::Key_Down);
            key(run, place); // X below it
            key(run, Qt::Key_Up);
            key(run, Qt::Key_Right);
        }
        QCOMPARE(run.board()[0], "OOOOO.....");
        QCOMPARE(run.board()[1], "XXXX......");
        QCOMPARE(run.modals.messages.last(), "Výtězem je: Ann");
        QVERIFY(run.boardOpen(false));

        // Space and Enter after the victory reach nothing.
        for (Qt::Key after : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(&run.window, after);
        QVERIFY(run.boardOpen(false));
        QVERIFY(run.namePanel()->isHidden());
        QCOMPARE(run.game().best(Side::O).marks, 5);

        // New game hands the focus back to O's name; the next game starts at the top left.
        run.menu("newGameAction");
        QCOMPARE(focused(run), run.nameEntry(Side::O));
        key(run, Qt::Key_Tab);
        key(run, Qt::Key_Tab);
        key(run, Qt::Key_Return);
        QCOMPARE(focusedCell(run), 1);
    }

    // After the victory or draw box the focus is back on the board, on the cell
    // last played; the arrows read the finished board, and nothing plays it.
    void theFinishedBoardIsReadWithTheArrows_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<bool>("lastByKey");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("heard"); // the message as told, without its colon
        const std::vector<int> drawn = drawnGame();
        const QList<int> won{1, 11, 2, 12, 3, 13, 4, 14, 5};
        const QList<int> drew(drawn.begin(), drawn.end());
        QTest::addColumn<QString>("counts");
        const QString fiveFour = "Počet znaků O 5 X 4", fifty = "Počet znaků O 50 X 50";
        QTest::newRow("victory by key") << won << true << "Výtězem je: Ann" << "Výtězem je Ann" << fiveFour;
        QTest::newRow("victory by mouse") << won << false << "Výtězem je: Ann" << "Výtězem je Ann" << fiveFour;
        QTest::newRow("draw by key") << drew << true << "Remíza" << "Remíza" << fifty;
        QTest::newRow("draw by mouse") << drew << false << "Remíza" << "Remíza" << fifty;
    }

    void theFinishedBoardIsReadWithTheArrows()
    {
        QFETCH(QList<int>, moves);
        QFETCH(bool, lastByKey);
        QFETCH(QString, message);
        QFETCH(QString, heard);
        QFETCH(QString, counts);
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        for (int n : moves.first(moves.size() - 1))
            ModalCatcher::click(run.cell(n));
        const int last = moves.last();
        if (lastByKey) {
            // The cursor, on the cell clicked last, goes to cell 1 and walks from there.
            key(run, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(focusedCell(run), 1);
            for (int column = 0; column < (last - 1) % 10; ++column)
                key(run, Qt::Key_Right);
            for (int row = 0; row < (last - 1) / 10; ++row)
                key(run, Qt::Key_Down);
            QCOMPARE(focusedCell(run), last);
            key(run, Qt::Key_Space);
        } else {
            ModalCatcher::click(run.cell(last));
        }
        QCOMPARE(run.modals.messages.last(), message);
        QVERIFY(run.boardOpen(false));

        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QCOMPARE(focusedCell(run), last);
        QCOMPARE(run.cell(last)->showsFocusRectangle(),
                 lastByKey); // the cursor in keyboard use only
        // Back from the box, the cell is read with the result, as the window shows
        // it, not a turn.
        const QString place = QString("řádek %1 sloupec %2").arg((last - 1) / 10 + 1).arg((last - 1) % 10 + 1);
        QCOMPARE(of(run.cell(last))->text(QAccessible::Description),
                 place + ". " + heard + ". " + counts);
        const QStringList board = run.board();
        const int shown = run.modals.messages.size();
        key(run, Qt::Key_Left);
        QCOMPARE(focusedCell(run), last - 1);
        QVERIFY(run.cell(last - 1)->showsFocusRectangle());
        const int row = (last - 2) / 10, column = (last - 2) % 10;
        QCOMPARE(of(run.cell(last - 1))->text(QAccessible::Name),
                 board[row][column] == '.' ? "prázdné" : QString(board[row][column]));
        QCOMPARE(of(run.cell(last - 1))->text(QAccessible::Description),
                 QString("řádek %1 sloupec %2").arg(row + 1).arg(column + 1));
        // A move asked for is told as the game being over, and how it ended.
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            run.cell(last - 1)->setAccessibleDescription({});
            key(run, k);
            QCoreApplication::processEvents(); // told once the game has answered
            QCOMPARE(of(run.cell(last - 1))->text(QAccessible::Description),
                     "Hra skončila. " + heard);
        }
        run.play({50}); // the mouse
        QCOMPARE(run.board(), board);
        QCOMPARE(run.modals.messages.size(), shown);
        QCOMPARE(focusedCell(run), last - 1);
    }

    // OK's press action while a game runs (its panel hidden) changes nothing:
    // neither the player lines nor the cursor.
    void okDoesNothingDuringAGame()
    {
        Session run;
        QVERIFY(run.start());
        namesByKeyboard(run, Qt::Key_Return);
        key(run, Qt::Key_Down);
        key(run, Qt::Key_Right);
        key(run, Qt::Key_Space);
        run.nameEntry(Side::O)->setText("Eve");
        press(run.okButton());
        QTRY_VERIFY(!run.okButton()->isDown()); // a button's press action clicks it a little later
        QCOMPARE(run.playerLine(Side::O)->caption(), "O=Ann");
        QCOMPARE(focusedCell(run), 12);
        QCOMPARE(run.board()[1], ".O........");
        QVERIFY(run.namePanel()->isHidden());
    }

    // The cursor shows after OK pressed by key, not after OK clicked, whatever
    // the game before did.
    void theCursorFollowsHowOKWasLastPressed_data()
    {
        QTest::addColumn<bool>("firstByKey");
        QTest::addColumn<bool>("secondByKey");
        QTest::newRow("key, then mouse") << true << false;
        QTest::newRow("mouse, then key") << false << true;
    }

    void theCursorFollowsHowOKWasLastPressed()
    {
        QFETCH(bool, firstByKey);
        QFETCH(bool, secondByKey);
        Session run;
        QVERIFY(run.start());
        for (bool byKey : {firstByKey, secondByKey}) {
            run.menu("newGameAction");
            if (byKey)
                namesByKeyboard(run, Qt::Key_Return);
            else
                run.enterNames("Ann", "Bob");
            QCOMPARE(focusedCell(run), 1);
            QCOMPARE(run.cell(1)->showsFocusRectangle(), byKey);
        }
    }

    // Whatever the state, New game leaves the focus in O's entry with the name
    // selected: typing replaces it, and Tab, Tab, Enter plays on.
    void newGameSelectsOsName_data()
    {
        QTest::addColumn<QList<int>>("moves"); // after the names are confirmed; none: not confirmed
        const std::vector<int> drawn = drawnGame();
        QTest::newRow("at the start") << QList<int>{};
        QTest::newRow("mid-game") << QList<int>{1, 11};
        QTest::newRow("after a victory") << QList<int>{1, 11, 2, 12, 3, 13, 4, 14, 5};
        QTest::newRow("after a draw") << QList<int>(drawn.begin(), drawn.end());
    }

    void newGameSelectsOsName()
    {
        QFETCH(QList<int>, moves);
        Session run;
        QVERIFY(run.start());
        if (moves.isEmpty()) {
            QTest::keyClicks(run.nameEntry(Side::O), "Ann");
        } else {
            run.enterNames("Ann", "Bob");
            for (int n : moves)
                ModalCatcher::click(run.cell(n));
        }
        run.menu("newGameAction");
        QCOMPARE(focused(run), run.nameEntry(Side::O));
        QCOMPARE(run.nameEntry(Side::O)->selectedText(), "Ann");
        QTest::keyClicks(focused(run), "Cy");
        QCOMPARE(run.nameEntry(Side::O)->text(), "Cy");
        key(run, Qt::Key_Tab);
        key(run, Qt::Key_Tab);
        QCOMPARE(focused(run), run.okButton());
        // No cell of the board before keeps a tab stop: Tab from OK goes round to
        // O's name.
        key(run, Qt::Key_Tab);
        QCOMPARE(focused(run), run.nameEntry(Side::O));
        key(run, Qt::Key_Backtab);
        QCOMPARE(focused(run), run.okButton());
        key(run, Qt::Key_Return);
        QCOMPARE(run.playerLine(Side::O)->caption(), "O=Cy");
        QCOMPARE(focusedCell(run), 1);
        QCOMPARE(of(run.cell(1))->text(QAccessible::Description),
                 "řádek 1 sloupec 1. Na řadě je O Cy. Počet znaků O 0 X 0"); // no result before
    }

    // The cursor cell's description: its place as the cursor arrives, with whose
    // turn it is and the counts only when they have changed since last told, as
    // the window's captions say them, without their punctuation.
    void theCursorCellTellsTurnAndCountsWhenChanged()
    {
        Session run;
        QVERIFY(run.start());
        namesByKeyboard(run, Qt::Key_Return);
        auto description = [&run](int cell) {
            QCoreApplication::processEvents(); // told once the game is done telling
            return of(run.cell(cell))->text(QAccessible::Description);
        };
        QCOMPARE(description(1), "řádek 1 sloupec 1. Na řadě je O Ann. Počet znaků O 0 X 0");
        key(run, Qt::Key_Right);
        QCOMPARE(description(2), "řádek 1 sloupec 2");
        QCOMPARE(description(1), "");
        key(run, Qt::Key_Space);
        QCOMPARE(description(2), "Na řadě je X Bob. Počet znaků O 1 X 0"); // after the cell's "O"
        key(run, Qt::Key_Down);
        key(run, Qt::Key_Up);
        key(run, Qt::Key_Left);
        QCOMPARE(description(1), "řádek 1 sloupec 1");
        key(run, Qt::Key_T); // on demand, unchanged
        QCOMPARE(description(1), "Na řadě je X Bob. Počet znaků O 1 X 0");
        run.play({55}); // by mouse, away from the cursor: the cursor follows, and the place is told
        QCOMPARE(focusedCell(run), 55);
        QCOMPARE(description(55), "řádek 6 sloupec 5. Na řadě je O Ann. Počet znaků O 1 X 1");
        QCOMPARE(description(1), "");
        // Back from a box, the cell and its place alone: the news has been heard.
        run.menu("aboutAction");
        QCOMPARE(run.modals.dialogs.size(), 1);
        QCOMPARE(description(55), "řádek 6 sloupec 5");
    }

    // The cursor moves as in a spreadsheet, and stops at the edges, which it tells.
    void theCursorMovesAndStopsAtTheEdges_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("told"); // the cell's description after the last key
        using K = QList<QKeyCombination>;
        const QKeyCombination up(Qt::Key_Up), down(Qt::Key_Down), left(Qt::Key_Left),
            right(Qt::Key_Right);
        QTest::newRow("up from the corner") << K{up} << 1 << "Okraj";
        QTest::newRow("left from the corner") << K{left} << 1 << "Okraj";
        QTest::newRow("nine right, one more") << K(10, right) << 10 << "Okraj";
        QTest::newRow("nine down, one more") << K(10, down) << 91 << "Okraj";
        QTest::newRow("to the far corner") << K(12, right) + K(12, down) << 100 << "Okraj";
        QTest::newRow("there and back") << K{right, down, left} << 11 << "řádek 2 sloupec 1";
        QTest::newRow("End, along the row") << K{down, right, Qt::Key_End} << 20 << "řádek 2 sloupec 10";
        QTest::newRow("End, then Home") << K{down, Qt::Key_End, Qt::Key_Home} << 11 << "řádek 2 sloupec 1";
        QTest::newRow("Ctrl+End") << K{right, Qt::ControlModifier | Qt::Key_End} << 100 << "řádek 10 sloupec 10";
        QTest::newRow("Ctrl+End, Ctrl+Home")
            << K{Qt::ControlModifier | Qt::Key_End, Qt::ControlModifier | Qt::Key_Home} << 1
            << "řádek 1 sloupec 1";
        QTest::newRow("Page Down, down the column") << K{right, right, Qt::Key_PageDown} << 93 << "řádek 10 sloupec 3";
        QTest::newRow("Page Down, then Up") << K{right, Qt::Key_PageDown, Qt::Key_PageUp} << 2 << "řádek 1 sloupec 2";
    }

    void theCursorMovesAndStopsAtTheEdges()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(int, cell);
        QFETCH(QString, told);
        Session run;
        QVERIFY(run.start());
        namesByKeyboard(run, Qt::Key_Return);
        for (QKeyCombination k : keys)
            key(run, k);
        QCOMPARE(focusedCell(run), cell);
        QCOMPARE(of(run.cell(cell))->text(QAccessible::Description), told);
        QVERIFY(run.board().join(QString()) == QString(100, u'.')); // moves place nothing
        // In play the board is the window's one tab stop: Tab keeps the cursor where
        // it is, and says where.
        key(run, Qt::Key_Tab);
        QCOMPARE(focusedCell(run), cell);
        QCOMPARE(of(run.cell(cell))->text(QAccessible::Description),
                 QString("řádek %1 sloupec %2").arg((cell - 1) / 10 + 1).arg((cell - 1) % 10 + 1));
    }

    void anOccupiedCellTakesNoKey()
    {
        Session run;
        QVERIFY(run.start());
        namesByKeyboard(run, Qt::Key_Return);
        key(run, Qt::Key_Space);
        key(run, Qt::Key_Space);
        key(run, Qt::Key_Enter);
        QCOMPARE(run.board()[0], "O.........");
        QCOMPARE(run.turnMark()->caption(), "X");
        QCOMPARE(run.count(Side::O)->caption(), "1");
    }

    void aMouseGameShowsNoCursor()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        run.play({45, 46});
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        for (int n = 1; n <= 100; ++n)
            QVERIFY2(!run.cell(n)->showsFocusRectangle(), qPrintable(QString::number(n)));
        // A key pressed on the board brings the cursor out, from the cell clicked last.
        key(run, Qt::Key_Right);
        QCOMPARE(focusedCell(run), 47);
        QVERIFY(run.cell(47)->showsFocusRectangle());
    }

    // Each modal window in turn; while it is open, no press action and no menu
    // command reaches the main window.
    void nothingReachesTheWindowBehindAModal_data()
    {
        QTest::addColumn<QString>("modal");
        QTest::addColumn<bool>("inGame"); // or the names still asked for, where OK would act
        QTest::newRow("About") << "aboutAction" << true;
        QTest::newRow("High Scores") << "highScoresAction" << true;
        QTest::newRow("victory message") << "victory" << true;
        QTest::newRow("About, names asked for") << "aboutAction" << false;
    }

    void nothingReachesTheWindowBehindAModal()
    {
        QFETCH(QString, modal);
        QFETCH(bool, inGame);
        Session run;
        QVERIFY(run.start());
        if (inGame) {
            run.enterNames("Ann", "Bob");
            run.play({1, 11, 2, 12, 3, 13, 4, 14});
        } else {
            QTest::keyClicks(run.nameEntry(Side::O), "Ann");
        }
        QStringList board;
        bool tried = false, okClicked = false;
        auto tryEverything = [&] {
            tried = true;
            board = run.board();
            press(run.cell(50));
            // A button's press action clicks it a little later: wait for that
            // while the modal window is still open.
            press(run.okButton());
            okClicked = QTest::qWaitFor([&] { return !run.okButton()->isDown(); });
            for (const char* action :
                 {"newGameAction", "highScoresAction", "aboutAction", "closeAction"})
                run.window.findChild<QAction*>(action)->trigger();
        };
        run.modals.onDialog = [&](QDialog*) { tryEverything(); };
        if (modal == "victory") {
            run.modals.onMessage = [&](const QString& text) {
                if (text.startsWith("Výtězem"))
                    tryEverything();
            };
            run.play({5});
        } else {
            run.menu(modal.toLatin1());
        }
        QVERIFY(tried);
        QVERIFY(okClicked);
        QCOMPARE(run.board(), board);
        QVERIFY(run.window.isVisible());
        QCOMPARE(run.modals.dialogs.size(), modal == "victory" ? 0 : 1);
        if (!inGame) {
            QVERIFY(!run.namePanel()->isHidden());
            QCOMPARE(run.nameEntry(Side::O)->text(), "Ann");
            QVERIFY(run.boardOpen(false));
        } else if (modal == "victory") {
            QVERIFY(run.game().isOver());
            QCOMPARE(run.game().best(Side::O).marks, 5);
            QVERIFY(run.boardOpen(false));
        } else {
            QCOMPARE(run.cell(50)->caption(), ""); // still X to move, and open
            QVERIFY(run.boardOpen(true));
        }
    }

    void rolesAsScreenReadersSeeThem()
    {
        Session run;
        QVERIFY(run.start());
        QCOMPARE(of(&run.window)->role(), QAccessible::Window);
        QAccessibleInterface* panel = of(run.namePanel());
        QCOMPARE(panel->role(), QAccessible::Grouping);
        QVERIFY(!panel->actionInterface() || panel->actionInterface()->actionNames().isEmpty());
        QVERIFY(panel->indexOfChild(of(run.nameEntry(Side::O))) >= 0);
        for (const char* name :
             {"namePrompt", "nameMarkO", "playerLineX", "turnCaption", "countO"}) {
            QAccessibleInterface* label = of(run.label(name));
            QVERIFY2(label->role() == QAccessible::StaticText, name);
            QCOMPARE(label->text(QAccessible::Name), run.label(name)->caption());
        }
        QCOMPARE(of(run.count(Side::X))->text(QAccessible::Description), "Počet znaků X");
        QCOMPARE(of(run.turnMark())->text(QAccessible::Description), "Na řadě je");
        QAccessibleInterface* cell = of(run.cell(1));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});

        AboutDialog about(&run.window);
        QAccessibleInterface* emblem = of(about.findChild<QWidget*>("emblem"));
        QCOMPARE(emblem->role(), QAccessible::Graphic);
        QCOMPARE(emblem->text(QAccessible::Name), "Znak Zud Software CZ");
        QVERIFY(!emblem->actionInterface() || emblem->actionInterface()->actionNames().isEmpty());

        WinnerDialog winner(&run.window, true);
        QAccessibleInterface* picture = of(winner.findChild<QWidget*>("picture"));
        QCOMPARE(picture->text(QAccessible::Name), "Obrázek pro vítěze");
        // How to see the greeting and how to close: nothing on screen says it.
        QVERIFY(picture->text(QAccessible::Description).startsWith("Mezerník ukáže pozdrav."));
        QVERIFY(picture->text(QAccessible::Description).contains("Alt+F4"));
        QCOMPARE(picture->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
