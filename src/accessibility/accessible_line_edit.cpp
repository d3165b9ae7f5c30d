// SPDX-License-Identifier: MIT
#include "accessibility/accessible_line_edit.h"

#include "accessibility/text_offsets.h"
#include "desktop/modal.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Piece = std::pair<int, int>; // [start, end)

bool inWord(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate();
}

// The text cut into pieces of the boundary kind, from its start to its end.
std::vector<Piece> piecesOf(const QString& text, QAccessible::TextBoundaryType boundaryType)
{
    const int length = int(text.size());
    std::vector<Piece> pieces;
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        for (int start = 0; start < length;) {
            const int end = text[start].isHighSurrogate() && start + 1 < length
                                    && text[start + 1].isLowSurrogate()
                                ? start + 2
                                : start + 1;
            pieces.emplace_back(start, end);
            start = end;
        }
        break;
    case QAccessible::WordBoundary:
        for (int start = 0; start < length;) {
            const bool word = inWord(text[start]);
            int end = start + 1;
            while (end < length && inWord(text[end]) == word)
                ++end;
            pieces.emplace_back(start, end);
            start = end;
        }
        break;
    default: // sentence, line, paragraph, everything: one line holds one of each
        if (length > 0)
            pieces.emplace_back(0, length);
        break;
    }
    return pieces;
}

} // namespace

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* entry)
    : QAccessibleWidget(entry, QAccessible::EditableText)
{
}

AccessibleLineEdit::~AccessibleLineEdit() = default;

QLineEdit* AccessibleLineEdit::entry() const
{
    return static_cast<QLineEdit*>(widget());
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !entry()->isReadOnly();
    state.readOnly = entry()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString AccessibleLineEdit::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? entry()->text() : QAccessibleWidget::text(kind);
}

void AccessibleLineEdit::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(kind, text);
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) {
        const QString text = entry()->text();
        *startOffset = offsetOfUnits(text, entry()->selectionStart());
        *endOffset = offsetOfUnits(text, entry()->selectionStart() + entry()->selectionLength());
    }
}

int AccessibleLineEdit::selectionCount() const
{
    // Kept for typing where the focus is not, but told only where it is: a reader
    // gathers the selections of the whole window.
    return entry()->hasSelectedText() && entry()->hasFocus() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        entry()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // Checked here, not by the entry: QLineEdit warns of a bad range, which
    // QT_FATAL_WARNINGS makes the end of the game. -1 is the end, as AT-SPI has it.
    const int length = characterCount();
    if (endOffset == -1)
        endOffset = length;
    if (selectionIndex != 0 || startOffset < 0 || startOffset > length || endOffset < 0
        || endOffset > length)
        return;
    const QString text = entry()->text();
    const int start = unitsOf(text, startOffset);
    entry()->setSelection(start, unitsOf(text, endOffset) - start);
}

int AccessibleLineEdit::cursorPosition() const
{
    return offsetOfUnits(entry()->text(), entry()->cursorPosition());
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    entry()->setCursorPosition(unitsOf(entry()->text(), position));
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    // What of the range lies in the text, -1 being its end, as AT-SPI has it;
    // clamped first, so that no offset a reader sends overflows.
    const QString text = entry()->text();
    const qsizetype length = text.size();
    const qsizetype start = std::clamp<qsizetype>(unitsOf(text, startOffset), 0, length);
    const qsizetype end =
        endOffset == -1 ? length : std::clamp<qsizetype>(unitsOf(text, endOffset), 0, length);
    return end > start ? text.mid(start, end - start) : QString();
}

QString AccessibleLineEdit::piece(int offset, QAccessible::TextBoundaryType boundaryType,
                                  int step, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    const QString text = entry()->text();
    const int length = int(text.size());
    offset = offset == -1 ? length : unitsOf(text, offset);
    if (offset < 0 || offset > length)
        return {};
    const std::vector<Piece> pieces = piecesOf(text, boundaryType);
    // The piece holding the offset; at the end, the last piece of a kind longer
    // than a character (the word just passed), or the place after the last character.
    auto at = std::find_if(pieces.begin(), pieces.end(),
                           [offset](const Piece& p) { return offset < p.second; });
    if (at == pieces.end() && boundaryType != QAccessible::CharBoundary && !pieces.empty())
        --at;
    const auto index = std::distance(pieces.begin(), at) + step;
    if (index < 0 || index >= std::ssize(pieces)) {
        if (step == 0)
            *startOffset = *endOffset = offsetOfUnits(text, length);
        return {};
    }
    const auto [start, end] = pieces[std::size_t(index)];
    *startOffset = offsetOfUnits(text, start);
    *endOffset = offsetOfUnits(text, end);
    return text.mid(start, end - start);
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return piece(offset, boundaryType, -1, startOffset, endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return piece(offset, boundaryType, 1, startOffset, endOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return piece(offset, boundaryType, 0, startOffset, endOffset);
}

int AccessibleLineEdit::characterCount() const
{
    const QString text = entry()->text();
    return offsetOfUnits(text, int(text.size()));
}

QTextLine AccessibleLineEdit::laidOut() const
{
    // Laid out once per text and font: a reader asks for a range's extents one
    // character at a time, and measuring the text up to each anew would cost the
    // square of its length.
    // The layout keeps a copy of the text it was made for, so the same characters
    // in memory are the same text: comparing them would cost the length again.
    const QString text = entry()->text();
    if (!layout || layout->text().constData() != text.constData()
        || layout->text().size() != text.size() || layout->font() != entry()->font()) {
        layout = std::make_unique<QTextLayout>(text, entry()->font());
        layout->beginLayout();
        layout->createLine();
        layout->endLayout();
        cursor.reset();
    }
    return layout->lineAt(0);
}

QRect AccessibleLineEdit::characterRect(int offset) const
{
    // Measured from the cursor, whose place Qt tells, scrolled text included.
    const QString text = entry()->text();
    offset = unitsOf(text, offset);
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(entry()->font());
    const QTextLine line = laidOut();
    // The cursor measured once for all the characters of a range: each measure
    // costs the length of the text.
    const Cursor now{entry()->cursorPosition(), entry()->width(), {}, 0};
    if (!cursor || cursor->position != now.position || cursor->width != now.width)
        cursor = Cursor{now.position, now.width,
                        entry()->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
                        qRound(line.cursorToX(now.position))};
    const int left = cursor->rectangle.center().x() + qRound(line.cursorToX(offset)) - cursor->x;
    const QRect character(left, cursor->rectangle.top(),
                          metrics.horizontalAdvance(text.mid(offset, text[offset].isHighSurrogate() ? 2 : 1)),
                          cursor->rectangle.height());
    return QRect(entry()->mapToGlobal(character.topLeft()), character.size());
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const
{
    return offsetOfUnits(entry()->text(), entry()->cursorPositionAt(entry()->mapFromGlobal(point)));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int)
{
    setCursorPosition(startIndex);
}

QString AccessibleLineEdit::attributes(int, int* startOffset, int* endOffset) const
{
    // One run over the whole text: no attribute changes anywhere in it.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void AccessibleLineEdit::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    // As keys do: only an entry shown and not behind a modal window takes an edit.
    if (!entry()->isVisible() || entry()->isReadOnly() || !takesInput(*entry()))
        return;
    // Whole characters within the text; another range changes nothing, as in
    // Qt's own entry (a range backwards would add text, an offset past the end
    // overflow, and a surrogate pair cut in two become two broken characters).
    QString edited = entry()->text();
    const int length = int(edited.size());
    startOffset = unitsOf(edited, startOffset);
    endOffset = unitsOf(edited, endOffset);
    const auto cutsCharacter = [&edited, length](int offset) {
        return offset > 0 && offset < length && edited[offset - 1].isHighSurrogate()
               && edited[offset].isLowSurrogate();
    };
    if (startOffset < 0 || endOffset < startOffset || endOffset > length
        || cutsCharacter(startOffset) || cutsCharacter(endOffset))
        return;
    edited.replace(startOffset, endOffset - startOffset, text);
    entry()->setText(edited);
    entry()->setCursorPosition(startOffset + int(text.size()));
}
