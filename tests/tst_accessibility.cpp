// SPDX-License-Identifier: MIT
#include "framed_panel.h"
#include "label.h"
#include "session.h"

#include <QAccessible>
#include <QtTest>

// What a screen reader learns of the board, and the press action that plays it.
class TestAccessibility : public QObject {
    Q_OBJECT

    static QAccessibleInterface* of(QWidget* widget)
    {
        // Qt caches the interface and keeps ownership of it, so callers hold it without deleting
        // it.
        return QAccessible::queryAccessibleInterface(widget);
    }

    static void press(Session& run, int cell)
    {
        // The action reaches the cell without a mouse event or a position, as a screen reader
        // would trigger it.
        of(run.cell(cell))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

private slots:
    void cellsTellTheirPlaceContentAndState()
    {
        Session run;
        QVERIFY(run.start());
        QAccessibleInterface* cell = of(run.cell(37));
        // Cells count from 1 along rows of ten: 36 / 10 is 3, so row 4, and 36 % 10 is 6, so
        // column 7.
        QCOMPARE(cell->text(QAccessible::Name), "Řádek 4, sloupec 7: prázdné");
        QCOMPARE(cell->role(), QAccessible::Button);
        QVERIFY(cell->state().disabled);
        QVERIFY(!cell->state().focusable);

        press(run, 37); // locked: nothing
        QCOMPARE(run.cell(37)->caption(), "");

        run.enterNames("Ann", "Bob");
        // The pointer fetched before the names were entered is asked again, so state and name must
        // follow the live cell.
        QVERIFY(!cell->state().disabled);
        press(run, 37);
        QCOMPARE(cell->text(QAccessible::Name), "Řádek 4, sloupec 7: O");
        QCOMPARE(run.count(Side::O)->caption(), "1");
        press(run, 37); // occupied: nothing
        // O's single move handed the turn to X; a refused press must not hand it back.
        QCOMPARE(run.turnMark()->caption(), "X");
        QCOMPARE(of(run.cell(1))->text(QAccessible::Name), "Řádek 1, sloupec 1: prázdné");
        QCOMPARE(of(run.cell(100))->text(QAccessible::Name), "Řádek 10, sloupec 10: prázdné");

        run.menu("newGameAction");
        QCOMPARE(cell->text(QAccessible::Name), "Řádek 4, sloupec 7: prázdné");
    }

    void controlsSayWhatTheyAre()
    {
        MainWindow window;
        QCOMPARE(of(window.findChild<QWidget*>("nameEntryO"))->text(QAccessible::Name),
                 "Jméno hráče O");
        QCOMPARE(of(window.findChild<QWidget*>("nameEntryX"))->text(QAccessible::Name),
                 "Jméno hráče X");
        QCOMPARE(of(window.findChild<QWidget*>("okButton"))->text(QAccessible::Name), "OK");
        QCOMPARE(of(window.findChild<QWidget*>("namePrompt"))->text(QAccessible::Name),
                 "Zadejte svá jména:");
        QCOMPARE(of(window.findChild<QWidget*>("countO"))->text(QAccessible::Description),
                 "Počet znaků O");
    }

    void aWholeGameThroughPressActions()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        // O fills the top row and X cells 11 to 14, so the ninth press completes five.
        for (int cell : {1, 11, 2, 12, 3, 13, 4, 14, 5})
            press(run, cell);
        QCOMPARE(run.modals.messages.last(), "Výtězem je: Ann");
        // Nobody played cell 50, so it can be disabled by the board lock alone.
        QVERIFY(of(run.cell(50))->state().disabled);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
