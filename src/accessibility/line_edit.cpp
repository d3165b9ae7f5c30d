// SPDX-License-Identifier: MIT
#include "accessibility/line_edit.h"

#include <QFocusEvent>

#include <utility>

void LineEdit::focusInEvent(QFocusEvent* event)
{
    // The reasons for which Qt's entry selects its text as the focus arrives.
    const Qt::FocusReason reason = event->reason();
    if (hasSelectedText()
        || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
            && reason != Qt::ShortcutFocusReason)) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    // Qt tells the focus once this returns.
    selectionDue = true;
    QMetaObject::invokeMethod(this, &LineEdit::selectIfDue, Qt::QueuedConnection);
}

void LineEdit::selectIfDue()
{
    if (std::exchange(selectionDue, false))
        selectAll();
}

void LineEdit::focusOutEvent(QFocusEvent*)
{
    selectionDue = false;
    // Qt's entry drops its selection as the focus leaves (but for another window
    // or a popup), and a reader says "Text unselected" of the entry left. Kept,
    // the name is still selected on return from the menu bar or a dialog, and
    // typing replaces it; Tab back selects nothing anew.
    QFocusEvent keepingSelection(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&keepingSelection);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    selectIfDue();
    QLineEdit::keyPressEvent(event);
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    selectIfDue();
    QLineEdit::inputMethodEvent(event);
}

void LineEdit::mousePressEvent(QMouseEvent* event)
{
    selectionDue = false; // the click places the cursor
    QLineEdit::mousePressEvent(event);
}
