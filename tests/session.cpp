/*
 * Drives the main window by finding its widgets by object name and sending them mouse and key
 * events. `start` comes first: it shows the window and lets the catcher close the opening notices,
 * after which names, moves and menu commands can be given. `board` and `boardEnabled` read the
 * outcome back from the cells.
 */
#include "session.h"

#include "framedpanel.h"
#include "label.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

bool Session::start()
{
    form.show();
    // Waiting runs the event loop, which the catcher's timer needs; false means that time ran out
    // before two messages were recorded.
    return QTest::qWaitFor([this] { return modals.messages.size() >= 2; });
}

FramedPanel* Session::cell(int number)
{
    return form.findChild<FramedPanel*>(QStringLiteral("Panel%1").arg(number));
}

Label* Session::label(const char* name)
{
    return widget<Label>(name);
}

void Session::enterNames(const QString& nameO, const QString& nameX)
{
    for (auto [name, text] : {std::pair{"Edit1", nameO}, std::pair{"Edit2", nameX}}) {
        auto* edit = widget<QLineEdit>(name);
        edit->clear();
        // One key click carries the whole text, so its letters need no key codes of their own.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
    }
    pressOK();
}

void Session::pressOK()
{
    ModalCatcher::click(widget("Button1"));
}

void Session::play(std::initializer_list<int> cells)
{
    for (int number : cells)
        ModalCatcher::click(cell(number));
}

void Session::menu(const char* command)
{
    auto* bar = widget<QMenuBar>("MainMenu1");
    auto* action = form.findChild<QAction*>(QLatin1String(command));
    // A command that is not on the bar itself is reached by opening the menu first.
    if (!bar->actions().contains(action)) {
        auto* file = form.findChild<QMenu*>(QStringLiteral("Soubor1"));
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(file->menuAction()).center());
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
            // Cells count from 1 along the rows, while `row` counts from 0: row 3, column 4 is
            // cell 34.
            const QString text = cell(10 * row + column)->caption();
            line += text.isEmpty() ? QStringLiteral(".") : text;
        }
        rows.append(line);
    }
    return rows;
}

// With some cells enabled and others disabled, the answer is false for either argument.
bool Session::boardEnabled(bool enabled)
{
    for (int number = 1; number <= 100; ++number)
        if (cell(number)->isEnabled() != enabled)
            return false;
    return true;
}
