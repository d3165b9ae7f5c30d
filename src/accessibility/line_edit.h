// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// Workaround: Qt 6.4's QLineEdit selects its text on Tab before the focus is told; Orca 43
//   speaks the name twice.
// Drop when Qt tells the focus before the selection, or Orca ignores a selection before the
//   focus. Guarded by: accessibility (tabOntoANameTellsTheFocusFirst), orca_game.
// A one-line entry that screen readers hear of once as the keyboard enters it.
// Entered by Tab, Qt's entry selects its text before it tells the focus, and a
// reader told of the selection first (Orca) speaks the text twice: as selected,
// then with the focus. This entry selects its text just after the focus is told,
// and at the latest before it takes the next key. Its selection stays as the
// focus leaves, so that a reader hears nothing of it.
class LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void selectIfDue();

    bool selectionDue = false;
};
