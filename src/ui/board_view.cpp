// SPDX-License-Identifier: MIT
#include "ui/board_view.h"

#include "accessibility/accessible_factory.h"
#include "accessibility/accessible_grid.h"
#include "accessibility/focus_announcement.h"
#include "desktop/modal.h"
#include "ui/mark.h"
#include "ui/spoken.h"
#include "widgets/design.h"
#include "widgets/framed_panel.h"

#include <QKeyEvent>
#include <QStringBuilder>

#include <optional>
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

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    auto* board = qobject_cast<BoardView*>(object);
    return board ? new AccessibleGrid(board, 10) : nullptr;
}

// Where a key takes the cursor from (row, column), as in a spreadsheet; outside
// 0..9 for a step past the edge, nullopt for a key that moves nothing.
std::optional<std::pair<int, int>> destination(const QKeyEvent& event, int row, int column)
{
    const bool control = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Left: return std::pair{row, column - 1};
    case Qt::Key_Right: return std::pair{row, column + 1};
    case Qt::Key_Up: return std::pair{row - 1, column};
    case Qt::Key_Down: return std::pair{row + 1, column};
    case Qt::Key_Home: return control ? std::pair{0, 0} : std::pair{row, 0};
    case Qt::Key_End: return control ? std::pair{9, 9} : std::pair{row, 9};
    case Qt::Key_PageUp: return std::pair{0, column};
    case Qt::Key_PageDown: return std::pair{9, column};
    default: return std::nullopt;
    }
}

} // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactoryOnce<accessibleFor>();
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
        panel->installEventFilter(this);
        connect(panel, &FramedPanel::clicked, this, [this, n] { play(n); });
        // A press on a locked board is the game's to refuse, and to say why.
        connect(panel, &FramedPanel::pressRefused, this, [this, n] { emit cellClicked(n); });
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
    emit cellClicked(number);
    // A click elsewhere takes the cursor with it once the game has answered: the
    // cell arrives with its place and the news, in one telling. (A game just ended
    // has taken it there already.)
    if (number != cursor)
        moveCursor(number, false);
}

void BoardView::placeMark(int number, Side side)
{
    cell(number)->setCaption(markText(side));
    cell(number)->setCaptionColour(markColour(side));
    describeCell(number);
    lastPlayed = number;
    changed = true;
    tellLater();
}

void BoardView::refuse(const QString& why)
{
    refusal = why;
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
    if (!std::exchange(changed, false))
        return;
    // Away from the board (a box opening, the names), the situation waits for the
    // cursor; a refusal is news only now.
    if (!cell(cursor)->hasFocus() || !takesInput(*this)) {
        refusal.clear();
        return;
    }
    const QString news = takeNews();
    if (!news.isEmpty())
        tellNow(news);
}

QString BoardView::takeNews()
{
    const bool situationToTell = std::exchange(situationUntold, false);
    return spokenSentences({std::exchange(refusal, {}), situationToTell ? situation : QString()});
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
    // Keys pressed on the cursor cell, which leaves them to the board.
    if (focusWidget() != cell(cursor)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_T) {
        situationUntold = false;
        tellNow(situation); // "tah": whose turn it is, on demand
        return;
    }
    const auto to = destination(*event, rowOf(cursor), columnOf(cursor));
    if (!to) {
        QWidget::keyPressEvent(event);
        return;
    }
    const auto [row, column] = *to;
    if (row < 0 || row > 9 || column < 0 || column > 9)
        tellNow(spokenEdge());
    else
        moveCursor(10 * row + column + 1, true);
}

bool BoardView::eventFilter(QObject* watched, QEvent* event)
{
    // The news has been heard: back from a menu or a box, the cell and its place
    // are enough.
    if (event->type() == QEvent::FocusOut && watched == cell(cursor))
        cell(cursor)->setAccessibleDescription(spokenPlace(cursor));
    return QWidget::eventFilter(watched, event);
}

bool BoardView::focusNextPrevChild(bool next)
{
    // The board is the window's one tab stop while a game runs: Tab stays, and
    // says where.
    const bool moved = QWidget::focusNextPrevChild(next);
    if (focusWidget() == cell(cursor))
        tellNow(spokenPlace(cursor));
    return moved;
}

void BoardView::moveCursor(int number, bool byKeyboard)
{
    cell(cursor)->setFocusPolicy(Qt::NoFocus);
    cell(cursor)->setAccessibleDescription({});
    cursor = number;
    cell(cursor)->setFocusPolicy(Qt::TabFocus);
    // Set before the focus comes, so that it is read with the cell, not told apart.
    cell(cursor)->setAccessibleDescription(spokenSentences({spokenPlace(cursor), takeNews()}));
    cell(cursor)->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    // Either way: the cell may still hold a keyboard game's rectangle, kept while
    // the focus was away in a menu.
    cell(cursor)->showFocusRectangle(byKeyboard);
}

void BoardView::describeCell(int number)
{
    cell(number)->setAccessibleName(spokenContent(cell(number)->caption()));
}
