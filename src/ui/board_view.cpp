// SPDX-License-Identifier: MIT
#include "ui/board_view.h"

#include "accessibility/accessible_grid.h"
#include "accessibility/focus_announcement.h"
#include "desktop/modal.h"
#include "ui/mark.h"
#include "widgets/design.h"
#include "widgets/framed_panel.h"

#include <QKeyEvent>
#include <QStringBuilder>

#include <algorithm>
#include <iterator>
#include <utility>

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

// Where a cell is, in words a screen reader speaks without punctuation.
QString placeOf(int number)
{
    return u"řádek " % QString::number(rowOf(number) + 1) % u" sloupec "
           % QString::number(columnOf(number) + 1);
}

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    auto* board = qobject_cast<BoardView*>(object);
    return board ? new AccessibleGrid(board, 10) : nullptr;
}

} // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("board"));
    setAccessibleName(QStringLiteral("Hrací plocha"));
    resize(cellPitch * 9 + cellSize, cellPitch * 9 + cellSize);
    const QFont cellFont = designFont(11, true);
    for (int n = 1; n <= cellCount; ++n) {
        auto* panel = new FramedPanel(u"cell" % QString::number(n), this, QAccessible::Cell);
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
    // A refused move (the cell shows what it showed) is heard as refused.
    if (cell(number)->caption() == before)
        tellNow(number == cursor ? QStringLiteral("Obsazeno") : u"Obsazeno " % placeOf(number));
}

void BoardView::placeMark(int number, Side side)
{
    cell(number)->setCaption(markText(side));
    cell(number)->setCaptionColour(markColour(side));
    describeCell(number);
    lastPlayed = number;
    // The cursor cell is read with its new name; a mark elsewhere (a click) is told.
    markPlaced = number == cursor ? QString() : markText(side) % u' ' % placeOf(number);
    changed = true;
    tellLater();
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
    situationUntold = changed = true;
    tellLater();
}

void BoardView::tellLater()
{
    if (!std::exchange(tellQueued, true))
        QMetaObject::invokeMethod(this, &BoardView::tell, Qt::QueuedConnection);
}

void BoardView::tell()
{
    tellQueued = false;
    const QString mark = std::exchange(markPlaced, {});
    // Away from the board (a box opening, the names), the situation waits for the cursor.
    if (!std::exchange(changed, false) || !cell(cursor)->hasFocus() || !takesInput(*this))
        return;
    QStringList news{mark};
    if (std::exchange(situationUntold, false))
        news.append(situation);
    news.removeAll(QString());
    tellNow(news.join(u". "));
}

// Workaround: Orca 43 speaks no description change of the focus from Qt 6.4 (it takes
//   the event's object for the new text), and Qt 6.4 has no announcement event.
// Drop when on Qt 6.8: QAccessibleAnnouncementEvent. Guarded by: orca_game.
// The cursor cell read again, as when the cursor arrives, with the news as its
// description, heard after the cell; kept for "where am I" until the cursor moves.
void BoardView::tellNow(const QString& news)
{
    cell(cursor)->setAccessibleDescription(news);
    announceFocusAgain(*cell(cursor));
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
    // Set before the focus comes, so that it is read with the cell, not told apart.
    cell(cursor)->setAccessibleDescription(
        situationUntold ? placeOf(cursor) % u". " % situation : placeOf(cursor));
    situationUntold = false;
    cell(cursor)->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    // Either way: the cell may still hold a keyboard game's rectangle, kept while
    // the focus was away in a menu.
    cell(cursor)->showFocusRectangle(byKeyboard);
}

void BoardView::describeCell(int number)
{
    const QString content = cell(number)->caption();
    cell(number)->setAccessibleName(content.isEmpty() ? QStringLiteral("prázdné") : content);
}
