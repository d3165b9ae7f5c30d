// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>
#include <QTextLine>

#include <memory>
#include <optional>

class QLineEdit;
class QTextLayout;

// Workaround: Qt 6.4's QAccessibleLineEdit: attribute runs without length, word and
//   sentence boundaries that never end.
// Drop when Qt's own entry reads a name whole and moves by word to the end (Orca,
//   Ctrl+Right). Guarded by: accessibility, orca_game.
// What screen readers are told of a one-line entry, in place of Qt's own: the
// text as one run of attributes, so that a reader speaks it whole (Qt 6.4's
// runs have no length, and Orca speaks "An" for "Ana"), and every boundary kind
// answered at every offset by the entry's own rules (Qt 6.4's word and sentence
// boundaries never return at the end of the text, and the program freezes).
// Words are runs of letters, digits and marks; everything else runs between
// them. Sentences, lines and paragraphs are the whole text: an entry holds one line.
// Edits through it (a reader's, or any client of the bus) are taken as keys are:
// on an entry shown and not behind a modal window, over whole characters. Every
// offset in and out counts as the platform's bridge counts (text_offsets.h).
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* entry);
    ~AccessibleLineEdit() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                         int* startOffset, int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* entry() const;
    // The text's one line, laid out in the entry's font.
    QTextLine laidOut() const;
    // The piece of the text at the offset (-1 for the end) and the one `step`
    // pieces before (-1) or after (1) it; empty, from -1 to -1, where there is none.
    QString piece(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                  int* startOffset, int* endOffset) const;

    mutable std::unique_ptr<QTextLayout> layout;
    // Where the cursor was measured: at which character, in an entry how wide;
    // its rectangle on the entry, and its x in the layout.
    struct Cursor {
        int position, width;
        QRect rectangle;
        int x;
    };
    mutable std::optional<Cursor> cursor;
};
