// SPDX-License-Identifier: MIT
#include "ui/board_view.h"

#include "accessibility/focus_announcement.h"
#include "ui/mark.h"
#include "widgets/design.h"
#include "widgets/framed_panel.h"

#include <QKeyEvent>
#include <QStringBuilder>

#include <algorithm>
#include <iterator>

namespace {

constexpr int cellPitch = 16;
constexpr int cellSize = 17; // neighbours share their bevel's edge

int rowOf(int number)
{
    return (number - 1) / 10;
}

int columnOf(int number)
{
    return (number - 1) % 10;
}

} // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("board"));
    resize(cellPitch * 9 + cellSize, cellPitch * 9 + cellSize);
    const QFont cellFont = designFont(11, true);
    for (int n = 1; n <= cellCount; ++n) {
        auto* panel = new FramedPanel(u"cell" % QString::number(n), this, QAccessible::Button);
        panel->setGeometry(cellPitch * columnOf(n), cellPitch * rowOf(n), cellSize, cellSize);
        panel->setFont(cellFont);
        panel->setLocked(true);
        panel->setFocusPolicy(Qt::NoFocus);
        connect(panel, &FramedPanel::clicked, this, [this, n] { play(n); });
        panels[n - 1] = panel;
        describeCell(n);
    }
}

FramedPanel* BoardView::cell(int number) const
{
    return panels.at(number - 1);
}

void BoardView::play(int number)
{
    const QString before = cell(number)->caption();
    emit cellClicked(number);
    // A refused move (the cell shows what it showed) is heard too: the cell read
    // again, as after a move.
    if (cell(number)->caption() == before)
        announceFocusAgain(*cell(number));
}

void BoardView::placeMark(int number, Side side)
{
    cell(number)->setCaption(markText(side));
    cell(number)->setCaptionColour(markColour(side));
    describeCell(number);
    lastPlayed = number;
    announceFocusAgain(*cell(number));
}

void BoardView::empty()
{
    // An emptied cell keeps its colour; the next mark sets it again.
    for (int n = 1; n <= cellCount; ++n) {
        cell(n)->setCaption({});
        describeCell(n);
    }
}

void BoardView::setOpen(bool open)
{
    for (FramedPanel* panel : panels)
        panel->setLocked(!open);
}

void BoardView::enter(bool byKeyboard)
{
    moveCursor(1, byKeyboard);
}

void BoardView::returnToLastPlayed()
{
    moveCursor(lastPlayed, cell(cursor)->showsFocusRectangle());
}

void BoardView::leave()
{
    cell(cursor)->setFocusPolicy(Qt::NoFocus);
}

void BoardView::describeSituation(const QString& text)
{
    situation = text;
    cell(cursor)->setAccessibleDescription(situation);
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys pressed on the cursor cell, which leaves them to the board. The
    // cursor stops at the edges.
    struct Step {
        int key, rows, columns;
    };
    static constexpr Step steps[] = {
        {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1}, {Qt::Key_Up, -1, 0}, {Qt::Key_Down, 1, 0}};
    const auto step = std::find_if(std::begin(steps), std::end(steps),
                                   [event](const Step& s) { return s.key == event->key(); });
    if (step == std::end(steps) || focusWidget() != cell(cursor)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int row = std::clamp(rowOf(cursor) + step->rows, 0, 9);
    const int column = std::clamp(columnOf(cursor) + step->columns, 0, 9);
    moveCursor(10 * row + column + 1, true);
}

void BoardView::moveCursor(int number, bool byKeyboard)
{
    cell(cursor)->setFocusPolicy(Qt::NoFocus);
    cell(cursor)->setAccessibleDescription({});
    cursor = number;
    cell(cursor)->setFocusPolicy(Qt::TabFocus);
    cell(cursor)->setAccessibleDescription(situation);
    cell(cursor)->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    // Either way: the cell may still hold a keyboard game's rectangle, kept while
    // the focus was away in a menu.
    cell(cursor)->showFocusRectangle(byKeyboard);
}

void BoardView::describeCell(int number)
{
    const QString content = cell(number)->caption();
    cell(number)->setAccessibleName(u"Řádek " % QString::number(rowOf(number) + 1) % u", sloupec "
                                    % QString::number(columnOf(number) + 1) % u": "
                                    % (content.isEmpty() ? QStringLiteral("prázdné") : content));
}
