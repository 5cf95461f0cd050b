/*
 * Answers an assistive program's questions about a one-line edit by reading the QLineEdit afresh
 * on each call, so no text, caret or selection is kept here that could go stale. Questions by
 * character, word or line share one path: the offset is clamped, PieceAt finds the piece around
 * it, a neighbouring piece is looked up from its edge when the one before or after is wanted, and
 * Cut hands back the text with its bounds. Character geometry is worked out from the caret's
 * rectangle and the font's widths, in screen coordinates on the outside.
 */
#include "controls/AccessibleLineText.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace pellox {

namespace {

// The part [Start, End) of a text between two boundaries.
struct Piece {
    // Offsets count the UTF-16 units of the QString; an empty piece has Start equal to End.
    int Start;
    int End;
};

// The piece of the given kind that holds the offset. The field holds one line, so a line, a
// sentence, a paragraph and the whole text are all of it; at the end of the text there is no
// character or word.
Piece PieceAt(const QString& text, int offset, QAccessible::TextBoundaryType type)
{
    const int length = static_cast<int>(text.size());
    switch (type) {
    case QAccessible::CharBoundary:
        return offset < length ? Piece{offset, offset + 1} : Piece{length, length};
    case QAccessible::WordBoundary: {
        if (offset >= length) {
            return {length, length};
        }
        // In "ab cd" offset 4 gives [3, 5), "cd", and offset 2 gives [2, 3): the space between two
        // words is a piece of its own.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
        finder.setPosition(offset);
        const auto start = finder.isAtBoundary() ? offset : static_cast<int>(finder.toPreviousBoundary());
        // toPreviousBoundary moves the finder, so it goes back to the offset before the search
        // forward; otherwise the end found could be the one before the offset.
        finder.setPosition(offset);
        const auto end = static_cast<int>(finder.toNextBoundary());
        // The finder answers -1 when it has no boundary to give; the piece then reaches to that
        // edge of the text.
        return {std::max(start, 0), end < 0 ? length : end};
    }
    default:
        return {0, length};
    }
}

QString Cut(const QString& text, Piece piece, int* startOffset, int* endOffset)
{
    *startOffset = piece.Start;
    *endOffset = piece.End;
    return text.mid(piece.Start, piece.End - piece.Start);
}

} // namespace

AccessibleLineText::AccessibleLineText(QLineEdit* field, QAccessible::Role role)
    : QAccessibleWidget(field, role)
{}

// The constructor takes nothing but a QLineEdit, so the widget needs no run-time check here.
QLineEdit* AccessibleLineText::Field() const { return static_cast<QLineEdit*>(widget()); }

void* AccessibleLineText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // The result travels as void*, so the cast to the exact base must happen here: with
        // several bases, that base need not lie at the address of this.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleLineText::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return Field()->text();
    }
    return QAccessibleWidget::text(t);
}

void AccessibleLineText::setText(QAccessible::Text, const QString&) {}

QAccessible::State AccessibleLineText::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // A disabled field that is not read-only reports neither editable nor readOnly.
    state.editable = Field()->isEnabled() && !Field()->isReadOnly();
    state.readOnly = Field()->isReadOnly();
    state.selectableText = true;
    return state;
}

void AccessibleLineText::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Field()->hasSelectedText()) {
        *startOffset = Field()->selectionStart();
        *endOffset = *startOffset + Field()->selectionLength();
    }
}

int AccessibleLineText::selectionCount() const { return Field()->hasSelectedText() ? 1 : 0; }

// The field holds one selection at most, so adding one replaces what was selected.
void AccessibleLineText::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineText::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        Field()->deselect();
    }
}

void AccessibleLineText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // QLineEdit wants a start and a length, not two offsets: 2 to 5 becomes start 2, length 3.
        Field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int AccessibleLineText::cursorPosition() const { return Field()->cursorPosition(); }

void AccessibleLineText::setCursorPosition(int position) { Field()->setCursorPosition(position); }

QString AccessibleLineText::text(int startOffset, int endOffset) const
{
    const QString all = Field()->text();
    const int length = static_cast<int>(all.size());
    // The start is clamped first because it is the lower bound for the end: with five characters,
    // a request for 3 to 1 becomes 3 to 3 and gives an empty text.
    startOffset = std::clamp(startOffset, 0, length);
    // An end of -1 stands for the end of the text.
    endOffset = endOffset < 0 ? length : std::clamp(endOffset, startOffset, length);
    return all.mid(startOffset, endOffset - startOffset);
}

QString AccessibleLineText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    const QString all = Field()->text();
    const int at = std::clamp(offset, 0, static_cast<int>(all.size()));
    return Cut(all, PieceAt(all, at, boundaryType), startOffset, endOffset);
}

QString AccessibleLineText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    const QString all = Field()->text();
    const Piece here = PieceAt(all, std::clamp(offset, 0, static_cast<int>(all.size())), boundaryType);
    // The character just before this piece belongs to the previous one. In "ab cd" offset 3 lies
    // in "cd" at [3, 5), so the piece around 2, the space, is the answer. At the start of the
    // text, and for a whole line, the answer is empty at 0.
    const Piece before = here.Start > 0 ? PieceAt(all, here.Start - 1, boundaryType) : Piece{0, 0};
    return Cut(all, before, startOffset, endOffset);
}

QString AccessibleLineText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    const QString all = Field()->text();
    const int length = static_cast<int>(all.size());
    const Piece here = PieceAt(all, std::clamp(offset, 0, length), boundaryType);
    // End is exclusive, so it is already the first offset of the next piece; when nothing follows,
    // the answer is empty at the end of the text.
    const Piece after = here.End < length ? PieceAt(all, here.End, boundaryType) : Piece{length, length};
    return Cut(all, after, startOffset, endOffset);
}

int AccessibleLineText::characterCount() const { return static_cast<int>(Field()->text().size()); }

QRect AccessibleLineText::characterRect(int offset) const
{
    // The caret's place is public; every other character stands off it by the advance of the
    // characters between them.
    const QLineEdit* field = Field();
    const QString all = field->text();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(field->font());
    // With the caret at x 50, 45 pixels of text before it and 30 before the offset, the character
    // starts at 35. Starting from the caret takes in any scrolling of the field.
    const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(field->cursorPosition()));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(all.at(offset)), caret.height());
    return {field->mapToGlobal(local.topLeft()), local.size()};
}

int AccessibleLineText::offsetAtPoint(const QPoint& point) const
{
    const QLineEdit* field = Field();
    const QPoint local = field->mapFromGlobal(point);
    if (!field->rect().contains(local)) {
        return -1;
    }
    // Given a point, the query answers with the text position there rather than with the caret's.
    return field->inputMethodQuery(Qt::ImCursorPosition, QPointF(local)).toInt();
}

void AccessibleLineText::scrollToSubstring(int, int) {}

// The whole text is one run without attributes, whatever offset is asked about.
QString AccessibleLineText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace pellox
