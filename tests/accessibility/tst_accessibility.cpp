// SPDX-License-Identifier: MIT
#include "accessibility/focus_announcement.h"
#include "accessibility/grid_role.h"
#include "support/session.h"
#include "support/test_games.h"
#include "widgets/framed_panel.h"
#include "widgets/label.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <climits>

namespace {

// What a screen reader speaks as the focus arrives: "object: name (description)".
QStringList told;

void recordTold(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus)
        return;
    QAccessibleInterface* object = event->accessibleInterface();
    const QString description = object->text(QAccessible::Description);
    told.append(event->object()->objectName() + QStringLiteral(": ")
                + object->text(QAccessible::Name)
                + (description.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(description)));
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

// What a screen reader is told while it lives, the news told later included:
// made before the keys, read after them.
class Told {
public:
    Told()
    {
        told.clear();
        activateAccessibility();
        previous = QAccessible::installUpdateHandler(recordTold);
    }
    ~Told() { QAccessible::installUpdateHandler(previous); }
    QStringList heard() const
    {
        QCoreApplication::processEvents();
        return told;
    }

private:
    QAccessible::UpdateHandler previous;
};

// A text cut as the platform's bridge counts it, one piece an offset: a character
// (a code point: a surrogate pair is one) for AT-SPI, a UTF-16 unit for UI Automation.
constexpr bool countsCodePoints = BRIDGE_COUNTS_CODE_POINTS;

QStringList bridgeUnits(const QString& text)
{
    QStringList units;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = countsCodePoints && text[i].isHighSurrogate() && i + 1 < text.size()
                          && text[i + 1].isLowSurrogate();
        units.append(text.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    return units;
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
    // piece it names. Words are told whole, also at the end of the text; -1 is the
    // end; a character is whole, a surrogate pair or a letter with its marks.
    void nameEntryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words"); // the text's word pieces, in order
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("a blank") << QString(" ") << QStringList{" "};
        QTest::newRow("Ana") << QString("Ana") << QStringList{"Ana"};
        QTest::newRow("Šárka Nová") << QString("Šárka Nová") << QStringList{"Šárka", " ", "Nová"};
        const QString decomposed = QString("Šárka").normalized(QString::NormalizationForm_D);
        QTest::newRow("Šárka with combining marks")
            << decomposed + " X" << QStringList{decomposed, " ", "X"};
        QTest::newRow("an emoji, a surrogate pair") << QString("Eva 👍 x")
                                                    << QStringList{"Eva", " ", "👍", " ", "x"};
        QTest::newRow("two blanks between") << QString("a  b") << QStringList{"a", "  ", "b"};
        QTest::newRow("1,000 characters") << QString(1000, u'm')
                                          << QStringList{QString(1000, u'm')};
    }

    void nameEntryText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(words.join(QString()), text);
        activateAccessibility();
        Session run;
        QVERIFY(run.start());
        run.nameEntry(Side::O)->setText(text);
        QAccessibleInterface* entry = of(run.nameEntry(Side::O));
        QCOMPARE(entry->role(), QAccessible::EditableText);
        QAccessibleTextInterface* reading = entry->textInterface();
        QVERIFY(reading);
        const QStringList units = bridgeUnits(text);
        const int length = int(units.size());
        const auto mid = [&units](int from, int to) {
            return units.mid(from, to - from).join(QString());
        };
        QCOMPARE(reading->characterCount(), length);

        // The attributes run over the whole text: a reader speaks all of it.
        int start = -2, end = -2;
        reading->attributes(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, length));

        // The word piece holding each offset (at the end, the last one), and the
        // pieces before and after it.
        QList<int> pieceOf;
        for (qsizetype piece = 0; piece < words.size(); ++piece)
            pieceOf += QList<int>(bridgeUnits(words[piece]).size(), int(piece));
        pieceOf += words.isEmpty() ? -1 : int(words.size() - 1);
        const auto word = [&](int piece) { return words.value(piece); };

        using Ask = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType,
                                                          int*, int*) const;
        const std::pair<Ask, int> asks[] = {{&QAccessibleTextInterface::textBeforeOffset, -1},
                                            {&QAccessibleTextInterface::textAtOffset, 0},
                                            {&QAccessibleTextInterface::textAfterOffset, 1}};
        int offsetsAsked = 0;
        for (const auto& [ask, step] : asks)
            for (auto kind : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                              QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                              QAccessible::LineBoundary, QAccessible::NoBoundary})
                for (int offset = -1; offset <= length; ++offset) {
                    const QString piece = (reading->*ask)(offset, kind, &start, &end);
                    const QString where = QStringLiteral("kind %1, step %2 at %3: %4..%5 '%6'")
                                              .arg(kind).arg(step).arg(offset).arg(start)
                                              .arg(end).arg(piece);
                    QVERIFY2(0 <= start && start <= end && end <= length
                                 ? piece == mid(start, end)
                                 : piece.isEmpty(),
                             qPrintable(where));
                    if (offset == -1) { // the end, as AT-SPI asks for it
                        int endStart = -2, endEnd = -2;
                        const QString atEnd = (reading->*ask)(length, kind, &endStart, &endEnd);
                        QVERIFY2(piece == atEnd && start == endStart && end == endEnd,
                                 qPrintable(where));
                        continue;
                    }
                    ++offsetsAsked;
                    if (kind == QAccessible::WordBoundary)
                        QVERIFY2(piece == word(pieceOf[offset] + step), qPrintable(where));
                    else if (kind == QAccessible::CharBoundary && step == 0 && offset == length)
                        QVERIFY2(piece.isEmpty() && start == length && end == length,
                                 qPrintable(where));
                    else if (kind == QAccessible::CharBoundary && step == 0) {
                        // A unit that is half a surrogate pair (UTF-16) reads as the pair.
                        const QString unit = units[offset];
                        const bool half = unit.size() == 1 && unit[0].isSurrogate();
                        QVERIFY2(half ? piece == mid(offset, offset + 2) || unit[0].isLowSurrogate()
                                      : piece == unit,
                                 qPrintable(where));
                    }
                    else if (kind != QAccessible::CharBoundary && step == 0)
                        QVERIFY2(piece == text, qPrintable(where));
                }
        // Every offset up to the end itself was asked, for each question and kind.
        QCOMPARE(offsetsAsked, 3 * 6 * (length + 1));
        // Past the end, nothing: no piece, no character's box (the end is the
        // cursor's place, not a character).
        for (const auto& [ask, step] : asks)
            QVERIFY((reading->*ask)(length + 1, QAccessible::CharBoundary, &start, &end).isEmpty());
        QCOMPARE(reading->characterRect(length), QRect());
        QCOMPARE(reading->characterRect(length + 1), QRect());

        // A character's box is the same wherever the cursor stands.
        QLineEdit* typed = run.nameEntry(Side::O);
        const int measured = std::min(length, 40);
        QList<QRect> fromTheStart, fromTheEnd;
        typed->setCursorPosition(0);
        for (int offset = 0; offset < measured; ++offset)
            fromTheStart += reading->characterRect(offset);
        typed->setCursorPosition(int(text.size()));
        for (int offset = 0; offset < measured; ++offset)
            fromTheEnd += reading->characterRect(offset);
        if (typed->width() > typed->fontMetrics().horizontalAdvance(text) + 10)
            QCOMPARE(fromTheEnd, fromTheStart); // the text not scrolled
        for (int offset = 1; offset < measured; ++offset)
            QVERIFY(fromTheStart[offset].left() >= fromTheStart[offset - 1].left());
    }

    // The box of the character before the cursor ends where Qt shows the cursor,
    // as the entry scrolls its text, is resized, or is given another text.
    void characterBoxesFollowTheCursor()
    {
        activateAccessibility();
        Session run;
        QVERIFY(run.start());
        QLineEdit* typed = run.nameEntry(Side::O);
        QAccessibleTextInterface* reading = of(typed)->textInterface();
        const auto shownCursor = [typed] {
            return typed->mapToGlobal(
                typed->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        };
        const auto besideTheCursor = [&] {
            const QRect box = reading->characterRect(typed->cursorPosition() - 1);
            return !box.isEmpty() && std::abs(box.right() + 1 - shownCursor().x()) <= 1;
        };
        typed->setText(QString(60, u'm')); // wider than the entry: scrolled to the end
        QVERIFY(besideTheCursor());
        const QPoint scrolled = shownCursor();
        typed->resize(typed->width() * 8, typed->height());
        typed->repaint(); // where the entry takes its new scroll
        QVERIFY(shownCursor() != scrolled); // no longer scrolled
        QVERIFY(besideTheCursor());
        typed->setText(QString(60, u'i')); // the cursor at the same offset, elsewhere
        typed->repaint();
        QVERIFY(besideTheCursor());
    }

    // Edits through the bus: a range of whole characters within the text is
    // replaced and the cursor left after the new text; anything else changes
    // nothing, as in Qt's own entry.
    void nameEntryEdits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end"); // equal to start: an insert
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("result"); // empty: unchanged
        QTest::addColumn<int>("cursor");
        const QString abc("abcdefgh");
        QTest::newRow("a delete") << abc << 2 << 5 << QString() << "abfgh" << 2;
        QTest::newRow("an insert at the end") << abc << 8 << 8 << "XY" << "abcdefghXY" << 10;
        QTest::newRow("a replace") << abc << 0 << 3 << "Z" << "Zdefgh" << 1;
        QTest::newRow("a delete backwards, 5 to 2") << abc << 5 << 2 << QString() << "" << 0;
        QTest::newRow("a delete backwards, 6 to 0") << abc << 6 << 0 << QString() << "" << 0;
        QTest::newRow("a delete from -1") << abc << -1 << 3 << QString() << "" << 0;
        QTest::newRow("a delete past the end") << abc << 2 << 100 << QString() << "" << 0;
        QTest::newRow("an insert at INT_MAX") << abc << INT_MAX << INT_MAX << "Z" << "" << 0;
        // An emoji is one offset to AT-SPI, two to UI Automation (the cursor is Qt's,
        // in UTF-16 units); half of one is never kept.
        const int emoji = countsCodePoints ? 1 : 2;
        QTest::newRow("a delete of a whole emoji")
            << QString("👍x") << 0 << emoji << QString() << "x" << 0;
        QTest::newRow("an insert after an emoji")
            << QString("👍x") << emoji << emoji << "Z" << "👍Zx" << 3;
        QTest::newRow("a delete of the letter after an emoji")
            << QString("👍x") << emoji << emoji + 1 << QString() << "👍" << 2;
        if (!countsCodePoints) {
            QTest::newRow("an insert inside a surrogate pair")
                << QString("👍x") << 1 << 1 << "Z" << "" << 0;
            QTest::newRow("a delete of half a surrogate pair")
                << QString("👍x") << 1 << 3 << QString() << "" << 0;
            QTest::newRow("a delete ending inside a surrogate pair")
                << QString("👍x") << 0 << 1 << QString() << "" << 0;
        }
    }

    void nameEntryEdits()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, inserted);
        QFETCH(QString, result);
        QFETCH(int, cursor);
        activateAccessibility();
        Session run;
        QVERIFY(run.start());
        QLineEdit* typed = run.nameEntry(Side::O);
        typed->setText(text);
        typed->setCursorPosition(0);
        QAccessibleEditableTextInterface* editing = of(typed)->editableTextInterface();
        QVERIFY(editing);
        if (start == end)
            editing->insertText(start, inserted);
        else if (inserted.isEmpty())
            editing->deleteText(start, end);
        else
            editing->replaceText(start, end, inserted);
        QCOMPARE(typed->text(), result.isEmpty() ? text : result);
        QCOMPARE(typed->cursorPosition(), cursor);
    }

    // Every call counts offsets as the bridge does (AT-SPI: "👍x" holds 2
    // characters), and gives nothing of half a character.
    void offsetsCountAsTheBridgeDoes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("an emoji first") << QString("👍x");
        QTest::newRow("two emoji") << QString("a😀🎉b");
        QTest::newRow("a letter with a combining mark") << QString("e\u0301x");
        QTest::newRow("Ana") << QString("Ana");
    }

    void offsetsCountAsTheBridgeDoes()
    {
        QFETCH(QString, text);
        activateAccessibility();
        Session run;
        QVERIFY(run.start());
        QLineEdit* typed = run.nameEntry(Side::O);
        typed->setText(text);
        QAccessibleInterface* entry = of(typed);
        QAccessibleTextInterface* reading = entry->textInterface();
        const QStringList units = bridgeUnits(text);
        QCOMPARE(reading->characterCount(), int(units.size()));
        for (int offset = 0; offset < int(units.size()); ++offset)
            QCOMPARE(reading->text(offset, offset + 1), units[offset]);
        typed->setCursorPosition(int(text.size()));
        QCOMPARE(reading->cursorPosition(), int(units.size()));
        reading->setCursorPosition(1);
        QCOMPARE(typed->cursorPosition(), int(units[0].size()));
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        typed->setFocus();
        QVERIFY(typed->hasFocus()); // a selection is told only where the focus is
        reading->setSelection(0, 1, 2);
        QCOMPARE(typed->selectedText(), units[1]);
        int start = -1, end = -1;
        reading->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(1, 2));
    }

    // A reader's ranges outside the name, reversed or at the ends of int: a read
    // answers what lies inside the name (-1 for its end, as AT-SPI asks), a
    // selection outside it is refused, and nothing overflows or warns (under
    // QT_FATAL_WARNINGS a warning would end the game).
    void nameEntryRangesOutside_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("selected");
        QTest::newRow("the whole") << 0 << 3 << "Ann" << "Ann";
        QTest::newRow("to -1, the end") << 1 << -1 << "nn" << "nn";
        QTest::newRow("reversed") << 3 << 1 << "" << "nn";
        QTest::newRow("past the end") << 1 << 100 << "nn" << "";
        QTest::newRow("from -5") << -5 << 2 << "An" << "";
        QTest::newRow("INT_MAX to -2") << INT_MAX << -2 << "" << "";
        QTest::newRow("INT_MIN to INT_MAX") << INT_MIN << INT_MAX << "Ann" << "";
    }

    void nameEntryRangesOutside()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, read);
        QFETCH(QString, selected);
        activateAccessibility();
        Session run;
        QVERIFY(run.start());
        QLineEdit* typed = run.nameEntry(Side::O);
        typed->setText("Ann");
        typed->deselect();
        QAccessibleTextInterface* reading = of(typed)->textInterface();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(reading->text(start, end), read);
        reading->addSelection(start, end);
        QCOMPARE(typed->selectedText(), selected);
        reading->setSelection(0, start, end);
        QCOMPARE(typed->selectedText(), selected);
        QCOMPARE(typed->text(), "Ann");
    }

    // No edit reaches an entry behind a modal window or one hidden during a game,
    // whichever interface asks.
    void nameEntryEditsHeldBack()
    {
        activateAccessibility();
        Session run;
        QVERIFY(run.start());
        QLineEdit* typed = run.nameEntry(Side::O);
        typed->setText("Ann");
        const auto tryEverything = [&] {
            QAccessibleInterface* entry = of(typed);
            entry->editableTextInterface()->insertText(0, "Mallory");
            entry->editableTextInterface()->deleteText(0, 1);
            entry->editableTextInterface()->replaceText(0, 3, "Mallory");
            entry->setText(QAccessible::Value, "Mallory");
        };
        bool tried = false;
        run.modals.onDialog = [&](QDialog* dialog) {
            tryEverything();
            tried = true;
            dialog->close();
        };
        run.menu("highScoresAction");
        QVERIFY(tried);
        QCOMPARE(typed->text(), "Ann");
        run.enterNames("Ann", "Bob"); // the names confirmed: the entries hidden
        QVERIFY(!typed->isVisible());
        tryEverything();
        QCOMPARE(typed->text(), "Ann");
    }

    // Tab onto a name: screen readers are told of the focus before the name is
    // selected (Orca, told in the other order, speaks the name twice); the name
    // ends selected, and a letter typed at once still replaces it.
    // A name entry left with its name selected keeps it: back from the menu bar
    // (F10) or a dialog (Alt+H), typing replaces the name; and however it is left,
    // Tab included, screen readers are told nothing of its selection.
    void selectedNameKeptOnLeaving_data()
    {
        QTest::addColumn<QString>("leave");
        for (const char* way : {"F10", "Alt+H", "Tab"})
            QTest::newRow(way) << way;
    }

    void selectedNameKeptOnLeaving()
    {
        QFETCH(QString, leave);
        Session run;
        QVERIFY(run.start());
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QLineEdit* entry = run.nameEntry(Side::O);
        entry->setText(QStringLiteral("Ann"));
        entry->setFocus();
        entry->selectAll();
        activateAccessibility();
        QCoreApplication::processEvents(); // the entry tells its selection late
        focusAndSelections.clear();
        const auto previous = QAccessible::installUpdateHandler(recordFocusAndSelections);
        if (leave == "F10") {
            QTest::keyClick(entry, Qt::Key_F10);
            auto* file = run.window.findChild<QMenu*>("fileMenu");
            QTRY_VERIFY(file->isVisible());
            QTest::keyClick(file, Qt::Key_Escape);
            QTRY_VERIFY(!file->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the bar left
        } else if (leave == "Alt+H") {
            QTest::keyClick(entry, Qt::Key_H, Qt::AltModifier); // closed by the catcher
            QCOMPARE(run.modals.dialogs.value(0), "High Scores");
        } else {
            QTest::keyClick(entry, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != entry);
            QCOMPARE(entry->selectedText(), "Ann");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        }
        QTRY_COMPARE(QApplication::focusWidget(), entry);
        QAccessible::installUpdateHandler(previous);
        QVERIFY2(!focusAndSelections.contains(entry->objectName() + ": selection"),
                 qPrintable(focusAndSelections.join(", ")));
        QCOMPARE(entry->selectedText(), "Ann");
        QTest::keyClicks(entry, "C");
        QCOMPARE(entry->text(), "C");
    }

    // Right after Tab onto a name, before the name is selected (the event loop has
    // not run): a click places the cursor and keeps it there; a second Tab leaves
    // the entry without its name selected; text an input method commits replaces
    // the name, as a typed letter does.
    void whatComesRightAfterTab_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("cursor");
        QTest::newRow("a click") << "click" << "Ann" << "" << 0;
        QTest::newRow("a second Tab") << "tab" << "Ann" << "" << 3;
        QTest::newRow("an input method's commit") << "commit" << "Šá" << "" << 2;
        QTest::newRow("a key") << "key" << "C" << "" << 1;
    }

    void whatComesRightAfterTab()
    {
        QFETCH(QString, next);
        Session run;
        QVERIFY(run.start());
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QLineEdit* entry = run.nameEntry(Side::X);
        entry->setText(QStringLiteral("Ann"));
        run.nameEntry(Side::O)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), entry);
        if (next == "click") {
            QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(2, entry->height() / 2));
        } else if (next == "tab") {
            QTest::keyClick(entry, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != entry);
        } else if (next == "key") {
            QTest::keyClick(entry, 'C');
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("Šá"));
            QCoreApplication::sendEvent(entry, &commit);
        }
        QCoreApplication::processEvents(); // the queued selection, had it stayed due
        QTEST(entry->text(), "text");
        QTEST(entry->selectedText(), "selected");
        QTEST(entry->cursorPosition(), "cursor");
    }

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

    // The board is a table of ten rows and ten columns, each cell at its place and
    // named by what it holds, pressable while a game runs.
    void theBoardIsATable()
    {
        Session run;
        QVERIFY(run.start());
        QAccessibleInterface* board = of(run.window.findChild<QWidget*>("board"));
        QCOMPARE(board->role(), gridRole());
        QCOMPARE(board->text(QAccessible::Name), "Hrací plocha");
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(table->columnCount(), 10);
        for (int n : {1, 10, 37, 91, 100}) {
            QAccessibleInterface* cell = of(run.cell(n));
            QCOMPARE(table->cellAt((n - 1) / 10, (n - 1) % 10), cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), (n - 1) / 10);
            QCOMPARE(place->columnIndex(), (n - 1) % 10);
            QCOMPARE(place->table(), board);
            QCOMPARE(cell->text(QAccessible::Name), "prázdné");
        }
        QAccessibleInterface* cell = of(run.cell(37));
        QVERIFY(cell->state().disabled);
        QVERIFY(!cell->state().focusable);
        press(run, 37); // locked: nothing
        QCOMPARE(run.cell(37)->caption(), "");

        run.enterNames("Ann", "Bob");
        QVERIFY(!cell->state().disabled);
        press(run, 37);
        press(run, 38);
        QCOMPARE(cell->text(QAccessible::Name), "O");
        QCOMPARE(table->cellAt(3, 7)->text(QAccessible::Name), "X");
        QCOMPARE(run.count(Side::O)->caption(), "1");
        press(run, 37); // occupied: nothing
        QCOMPARE(run.turnMark()->caption(), "O");

        run.menu("newGameAction");
        QCOMPARE(cell->text(QAccessible::Name), "prázdné");
    }

    // A row and column outside the board, asked as a screen reader's bridge asks
    // (the cell's table-cell side taken unchecked), answer no cell of the board:
    // a place nowhere that spans nothing.
    void outsideTheTable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("column 10") << 0 << 10;
        QTest::newRow("row 10") << 10 << 0;
        QTest::newRow("row -1") << -1 << 0;
        QTest::newRow("column -1") << 0 << -1;
        QTest::newRow("next row's first cell") << 3 << 10;
        QTest::newRow("both out") << 10 << 10;
        QTest::newRow("extremes") << INT_MIN << INT_MAX;
    }

    void outsideTheTable()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        Session run;
        QVERIFY(run.start());
        QAccessibleInterface* board = of(run.window.findChild<QWidget*>("board"));
        QAccessibleInterface* answer = board->tableInterface()->cellAt(row, column);
        QVERIFY(answer);
        QCOMPARE(board->indexOfChild(answer), -1);
        QAccessibleTableCellInterface* place = answer->tableCellInterface();
        QVERIFY(place);
        QCOMPARE(place->rowIndex(), -1);
        QCOMPARE(place->columnIndex(), -1);
        QCOMPARE(place->rowExtent(), 0);
        QCOMPARE(place->columnExtent(), 0);
        QVERIFY(!place->isSelected());
        QVERIFY(place->columnHeaderCells().isEmpty());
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

    // What is told after a move, once, on the cursor cell that holds the focus,
    // read again: its new mark, then the new turn by mark and name and the
    // counts; or a refusal. A click or press away from the cursor takes the
    // cursor there, and the place is told first.
    void aMoveIsHeardOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("heard");
        const QString turn = "Na řadě je O Ann. Počet znaků O 1 X 1";
        const QStringList placed{"cell2: X (" + turn + ")"};
        const QStringList away{"cell37: X (řádek 4 sloupec 7. " + turn + ")"};
        QTest::newRow("Space on the cursor cell") << "space" << 2 << placed;
        QTest::newRow("press action on the cursor cell") << "press" << 2 << placed;
        QTest::newRow("mouse click on the cursor cell") << "click" << 2 << placed;
        QTest::newRow("press action away from the cursor") << "press" << 37 << away;
        QTest::newRow("mouse click away from the cursor") << "click" << 37 << away;
        QTest::newRow("press action while another window has the keyboard")
            << "press elsewhere" << 2 << QStringList{};
        QTest::newRow("Space on an occupied cell") << "space" << 1 << QStringList{"cell1: O (Obsazeno)"};
        QTest::newRow("mouse click on an occupied cell away from the cursor")
            << "click" << 1 << QStringList{"cell1: O (řádek 1 sloupec 1. Obsazeno)"};
    }

    void aMoveIsHeardOnce()
    {
        QFETCH(QString, how);
        QFETCH(int, cell);
        QFETCH(QStringList, heard);
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        run.play({1}); // O, by mouse: the cursor on cell 1
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QVERIFY(run.cell(1)->hasFocus());
        // The cursor to cell 2, which takes the news of O's move; back for Space on O.
        QTest::keyClick(run.cell(1), Qt::Key_Right);
        if (how == "space" && cell == 1)
            QTest::keyClick(run.cell(2), Qt::Key_Left);
        QVERIFY(run.cell(how == "space" ? cell : 2)->hasFocus());
        QWidget elsewhere; // another program's window, as far as the game can tell
        if (how == "press elsewhere") {
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        }
        QCoreApplication::processEvents();

        const Told screenReader;
        if (how == "space")
            QTest::keyClick(run.cell(cell), Qt::Key_Space);
        else if (how.startsWith("press"))
            press(run, cell);
        else
            ModalCatcher::click(run.cell(cell));

        // No focus told where the keyboard is not: the news waits in the cell.
        QCOMPARE(screenReader.heard(), heard);
        QCOMPARE(run.game().marks(Side::X), cell == 1 ? 0 : 1);
        QCOMPARE(run.cell(cell)->hasFocus(), how != "press elsewhere");
    }

    // New game chosen from the keyboard: the focus goes from the menu to O's name,
    // and never lands on the board on the way, which screen readers would read.
    void newGameFromTheKeyboardSpeaksNoCell_data()
    {
        QTest::addColumn<QKeyCombination>("opener");
        QTest::newRow("Alt+S") << QKeyCombination(Qt::AltModifier | Qt::Key_S);
        QTest::newRow("F10") << QKeyCombination(Qt::Key_F10);
    }

    void newGameFromTheKeyboardSpeaksNoCell()
    {
        QFETCH(QKeyCombination, opener);
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        run.play({1, 11});
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QTRY_VERIFY(run.cell(11)->hasFocus());
        QCoreApplication::processEvents();

        const Told screenReader;
        QTest::keyClick(run.cell(11), opener.key(), opener.keyboardModifiers());
        auto* file = run.window.findChild<QMenu*>("fileMenu");
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(file->activeAction(), run.window.findChild<QAction*>("newGameAction"));
        QTest::keyClick(file, Qt::Key_Return);
        QTRY_VERIFY(run.nameEntry(Side::O)->hasFocus());

        const QStringList heard = screenReader.heard();
        QCOMPARE(heard.last(), "nameEntryO: Jméno hráče O");
        for (const QString& focus : heard)
            QVERIFY2(!focus.startsWith("cell"), qPrintable(heard.join(", ")));
    }

    // A move refused while the board is away (a press action on the cursor cell
    // with the menu open) is news then or never: the next cell the cursor reaches
    // is told with its place alone.
    void aRefusalAwayIsNotToldLater()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        run.play({1});
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QTest::keyClick(run.cell(1), Qt::Key_Right);
        QTest::keyClick(run.cell(2), Qt::Key_Left); // on O's mark, the news taken
        auto* file = run.window.findChild<QMenu*>("fileMenu");
        QTest::keyClick(run.cell(1), Qt::Key_F10);
        QTRY_VERIFY(file->isVisible());
        press(run, 1);
        QCOMPARE(run.game().marks(Side::X), 0);
        QCoreApplication::processEvents();
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(run.cell(1)->hasFocus());
        QTest::keyClick(run.cell(1), Qt::Key_Right);
        QCOMPARE(of(run.cell(2))->text(QAccessible::Description), "řádek 1 sloupec 2");
    }

    // The focus told again only where it is: a widget without it is not heard.
    void focusToldAgainOnlyWhereItIs()
    {
        QWidget window;
        auto* focused = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        focused->setObjectName("focused");
        other->setObjectName("other");
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        focused->setFocus();
        const Told screenReader;
        announceFocusAgain(*other);
        announceFocusAgain(*focused);
        QCOMPARE(screenReader.heard(), QStringList{"focused: "});
    }

    // Moving the cursor tells the cell, its content and its place, and nothing
    // of the turn or the counts, which have not changed.
    void theCursorIsQuiet()
    {
        Session run;
        QVERIFY(run.start());
        run.enterNames("Ann", "Bob");
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QTRY_VERIFY(run.cell(1)->hasFocus());
        run.play({12}); // the cursor follows the click
        QCoreApplication::processEvents();
        const Told screenReader;
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down})
            QTest::keyClick(QApplication::focusWidget(), k);
        QCOMPARE(screenReader.heard(), (QStringList{"cell13: prázdné (řádek 2 sloupec 3)",
                                    "cell12: O (řádek 2 sloupec 2)",
                                    "cell22: prázdné (řádek 3 sloupec 2)"}));
    }

    // Space on the finished board places nothing, and says that the game is over
    // and how, on the cell read again.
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

        const Told screenReader;
        QTest::keyClick(cursor, Qt::Key_Space);
        QCOMPARE(screenReader.heard(),
                 QStringList{cursor->objectName() + ": " + name + " (Hra skončila. Výtězem je Ann)"});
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
