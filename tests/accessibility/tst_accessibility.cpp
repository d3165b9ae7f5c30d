// SPDX-License-Identifier: MIT
#include "support/session.h"
#include "support/test_games.h"
#include "widgets/framed_panel.h"
#include "widgets/label.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// What screen readers are told of the focus, as "object: its name then".
QStringList focusEvents;

void recordFocus(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus)
        return;
    focusEvents.append(event->object()->objectName() + QStringLiteral(": ")
                       + event->accessibleInterface()->text(QAccessible::Name));
}

// What screen readers are told of the focus and of selections, as "object: what".
QStringList focusAndSelections;

void recordFocusAndSelections(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus || event->type() == QAccessible::TextSelectionChanged)
        focusAndSelections.append(event->object()->objectName()
                                  + (event->type() == QAccessible::Focus ? ": focus" : ": selection"));
}

// What a screen reader's arrival does; Qt offers no public way, and no event
// reaches the handler before.
void activateAccessibility()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

} // namespace

// What a screen reader learns of the board, and the press action that plays it.
class TestAccessibility : public QObject {
    Q_OBJECT

    static QAccessibleInterface* of(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget);
    }

    static void press(Session& run, int cell)
    {
        of(run.cell(cell))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

private slots:
    // A screen reader asks an entry for the piece of its text at, before and
    // after each offset, by every kind of boundary: each call returns, with the
    // piece it names. Words are told whole, also at the end of the text.
    void nameEntryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("wordAt"); // for each offset from 0 to the end
        QTest::newRow("empty") << QString() << QStringList{""};
        QTest::newRow("a blank") << QString(" ") << QStringList{" ", " "};
        QTest::newRow("Ana") << QString("Ana") << QStringList(4, "Ana");
        QTest::newRow("Šárka Nová") << QString("Šárka Nová")
                                    << QStringList(5, "Šárka") + QStringList{" "}
                                           + QStringList(5, "Nová");
        QTest::newRow("two blanks between") << QString("a  b")
                                            << QStringList{"a", "  ", "  ", "b", "b"};
        QTest::newRow("1,000 characters") << QString(1000, u'm')
                                          << QStringList(1001, QString(1000, u'm'));
    }

    void nameEntryText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, wordAt);
        activateAccessibility();
        Session run;
        QVERIFY(run.start());
        run.nameEntry(Side::O)->setText(text);
        QAccessibleInterface* entry = of(run.nameEntry(Side::O));
        QCOMPARE(entry->role(), QAccessible::EditableText);
        QAccessibleTextInterface* reading = entry->textInterface();
        QVERIFY(reading);
        const int length = int(text.size());
        QCOMPARE(reading->characterCount(), length);

        // The attributes run over the whole text: a reader speaks all of it.
        int start = -2, end = -2;
        reading->attributes(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, length));

        using Ask = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType,
                                                          int*, int*) const;
        for (Ask ask : {&QAccessibleTextInterface::textAtOffset,
                        &QAccessibleTextInterface::textBeforeOffset,
                        &QAccessibleTextInterface::textAfterOffset})
            for (auto kind : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                              QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                              QAccessible::LineBoundary, QAccessible::NoBoundary})
                for (int offset = -1; offset <= length; ++offset) {
                    const QString piece = (reading->*ask)(offset, kind, &start, &end);
                    const QString where =
                        QStringLiteral("kind %1 at %2: %3..%4").arg(kind).arg(offset).arg(start).arg(end);
                    QVERIFY2(0 <= start && start <= end && end <= length
                                 ? piece == text.mid(start, end - start)
                                 : piece.isEmpty(),
                             qPrintable(where));
                    if (ask == &QAccessibleTextInterface::textAtOffset && offset >= 0) {
                        if (kind == QAccessible::WordBoundary)
                            QVERIFY2(piece == wordAt[offset], qPrintable(where + " " + piece));
                        else if (kind != QAccessible::CharBoundary)
                            QVERIFY2(piece == text, qPrintable(where));
                    }
                }
    }

    // Tab onto a name: screen readers are told of the focus before the name is
    // selected (Orca, told in the other order, speaks the name twice); the name
    // ends selected, and a letter typed at once still replaces it.
    void tabOntoANameTellsTheFocusFirst_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<Side>("landsOn");
        QTest::newRow("Tab") << false << Side::X;
        QTest::newRow("Shift+Tab") << true << Side::O;
    }

    void tabOntoANameTellsTheFocusFirst()
    {
        QFETCH(bool, backwards);
        QFETCH(Side, landsOn);
        Session run;
        QVERIFY(run.start());
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QLineEdit* entry = run.nameEntry(landsOn);
        QLineEdit* other = run.nameEntry(landsOn == Side::O ? Side::X : Side::O);
        entry->setText(QStringLiteral("Ann"));
        other->setFocus();
        auto tab = [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
        };

        focusAndSelections.clear();
        activateAccessibility();
        const auto previous = QAccessible::installUpdateHandler(recordFocusAndSelections);
        tab();
        QTRY_COMPARE(entry->selectedText(), "Ann");
        QAccessible::installUpdateHandler(previous);
        const QString name = entry->objectName();
        QCOMPARE(focusAndSelections.value(0), name + ": focus");
        QVERIFY2(focusAndSelections.contains(name + ": selection"),
                 qPrintable(focusAndSelections.join(", ")));

        other->setFocus();
        tab();
        QTest::keyClicks(entry, "Cy");
        QCOMPARE(entry->text(), "Cy");
    }

    void cellsTellTheirPlaceContentAndState()
    {
        Session run;
        QVERIFY(run.start());
        QAccessibleInterface* cell = of(run.cell(37));
        QCOMPARE(cell->text(QAccessible::Name), "Řádek 4, sloupec 7: prázdné");
        QCOMPARE(cell->role(), QAccessible::Button);
        QVERIFY(cell->state().disabled);
        QVERIFY(!cell->state().focusable);

        press(run, 37); // locked: nothing
        QCOMPARE(run.cell(37)->caption(), "");

        run.enterNames("Ann", "Bob");
        QVERIFY(!cell->state().disabled);
        press(run, 37);
        QCOMPARE(cell->text(QAccessible::Name), "Řádek 4, sloupec 7: O");
        QCOMPARE(run.count(Side::O)->caption(), "1");
        press(run, 37); // occupied: nothing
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

    // A mark placed on the focused cell is announced as the focus arriving there
    // anew, once, with the cell's new name; so is a move refused there, with the
    // name it keeps. Nothing else is.
    void placingAMarkIsHeardOnTheFocusedCell_data()
    {
        QTest::addColumn<int>("first"); // O's move, by mouse; the cursor stays on cell 1
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("heard");
        const QStringList cell1{"cell1: Řádek 1, sloupec 1: X"};
        QTest::newRow("Space on the focused empty cell") << 2 << "space" << 1 << cell1;
        QTest::newRow("press action on the focused cell") << 2 << "press" << 1 << cell1;
        QTest::newRow("Space on an occupied cell")
            << 1 << "space" << 1 << QStringList{"cell1: Řádek 1, sloupec 1: O"};
        QTest::newRow("mouse click on the focused occupied cell")
            << 1 << "click" << 1 << QStringList{"cell1: Řádek 1, sloupec 1: O"};
        QTest::newRow("press action on an unfocused cell") << 2 << "press" << 37 << QStringList{};
        QTest::newRow("mouse click on an unfocused cell") << 2 << "click" << 37 << QStringList{};
    }

    void placingAMarkIsHeardOnTheFocusedCell()
    {
        QFETCH(int, first);
        QFETCH(QString, how);
        QFETCH(int, cell);
        QFETCH(QStringList, heard);
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        run.play({first});
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QVERIFY(run.cell(1)->hasFocus());

        focusEvents.clear();
        activateAccessibility();
        const auto previous = QAccessible::installUpdateHandler(recordFocus);
        if (how == "space")
            QTest::keyClick(run.cell(cell), Qt::Key_Space);
        else if (how == "press")
            press(run, cell);
        else
            ModalCatcher::click(run.cell(cell));
        QAccessible::installUpdateHandler(previous);

        QCOMPARE(focusEvents, heard);
        QCOMPARE(run.game().marks(Side::X), first == cell ? 0 : 1);
    }

    // Space on the finished board places nothing, and is heard: the cell read again.
    void spaceOnTheFinishedBoardIsHeard()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        for (int cell : winningGame(Side::O, 5))
            run.play({cell});
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QWidget* cursor = QApplication::focusWidget();
        QVERIFY(qobject_cast<FramedPanel*>(cursor));
        const QString name = of(cursor)->text(QAccessible::Name);
        const QStringList board = run.board();

        focusEvents.clear();
        activateAccessibility();
        const auto previous = QAccessible::installUpdateHandler(recordFocus);
        QTest::keyClick(cursor, Qt::Key_Space);
        QAccessible::installUpdateHandler(previous);

        QCOMPARE(focusEvents, QStringList{cursor->objectName() + ": " + name});
        QCOMPARE(run.board(), board);
    }

    void aWholeGameThroughPressActions()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        for (int cell : {1, 11, 2, 12, 3, 13, 4, 14, 5})
            press(run, cell);
        QCOMPARE(run.modals.messages.last(), "Výtězem je: Ann");
        QVERIFY(of(run.cell(50))->state().disabled);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
