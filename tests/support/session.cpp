// SPDX-License-Identifier: MIT
#include "support/session.h"

#include "ui/board_view.h"
#include "widgets/design.h"
#include "widgets/framed_panel.h"
#include "widgets/label.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// Picks between two object names, so that each accessor for a side's widget needs only one lookup.
const char* bySide(Side side, const char* o, const char* x)
{
    return side == Side::O ? o : x;
}

} // namespace

// The body runs after `modals` and `window` have been constructed, so both exist when the font is
// set.
Session::Session()
{
    useDesignFontThroughout();
}

bool Session::start()
{
    window.show();
    // The wait runs the event loop, in which the notices are activated and closed. False means
    // that fewer than two came in time.
    return QTest::qWaitFor([this] { return modals.messages.size() >= 2; });
}

Label* Session::label(const char* name)
{
    return widget<Label>(name);
}

BoardView* Session::boardView()
{
    return widget<BoardView>("board");
}

FramedPanel* Session::cell(int number)
{
    // Cells are asked of the board view by number, not looked up by object name like the other
    // widgets.
    return boardView()->cell(number);
}

Label* Session::count(Side side)
{
    return label(bySide(side, "countO", "countX"));
}

Label* Session::playerLine(Side side)
{
    return label(bySide(side, "playerLineO", "playerLineX"));
}

Label* Session::turnMark()
{
    return label("turnMark");
}

QWidget* Session::namePanel()
{
    return widget("namePanel");
}

QLineEdit* Session::nameEntry(Side side)
{
    return widget<QLineEdit>(bySide(side, "nameEntryO", "nameEntryX"));
}

QPushButton* Session::okButton()
{
    return widget<QPushButton>("okButton");
}

void Session::enterNames(const QString& nameO, const QString& nameX)
{
    for (auto [side, text] : {std::pair{Side::O, nameO}, std::pair{Side::X, nameX}}) {
        QLineEdit* entry = nameEntry(side);
        // Without this, the new text would be added to what the entry already holds.
        entry->clear();
        // The text goes in as a single key click, so accented letters work without key codes.
        QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, text, Qt::NoModifier);
    }
    pressOK();
}

void Session::pressOK()
{
    ModalCatcher::click(okButton());
}

void Session::play(std::initializer_list<int> cells)
{
    // The clicks go out in the order given, so a list alternates the sides as the game's turns do.
    for (int number : cells)
        ModalCatcher::click(cell(number));
}

void Session::menu(const char* command)
{
    auto* bar = widget<QMenuBar>("menuBar");
    auto* action = window.findChild<QAction*>(QLatin1String(command));
    // Commands placed directly on the bar are clicked there; the others need the file menu opened
    // first.
    if (!bar->actions().contains(action)) {
        auto* file = window.findChild<QMenu*>(QStringLiteral("fileMenu"));
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(file->menuAction()).center());
        // The click on the entry must wait for the menu to be on screen. If it never opens, the
        // whole test program is ended, since no later step could work.
        if (!QTest::qWaitFor([file] { return file->isVisible(); }))
            qFatal("the menu did not open");
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(action).center());
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

QStringList Session::board()
{
    QStringList rows;
    for (int row = 0; row < 10; ++row) {
        QString line;
        for (int column = 1; column <= 10; ++column) {
            // `row` starts at 0 and `column` at 1, so the first cell is 1 and the last is 10 * 9 +
            // 10 = 100.
            const QString text = cell(10 * row + column)->caption();
            line += text.isEmpty() ? QStringLiteral(".") : text;
        }
        rows.append(line);
    }
    return rows;
}

// A partly locked board gives false for both arguments, so a false answer to one does not prove
// the other.
bool Session::boardOpen(bool open)
{
    for (int number = 1; number <= 100; ++number)
        if (cell(number)->isLocked() == open)
            return false;
    return true;
}
