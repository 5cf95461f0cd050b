#pragma once
// What the entry machine needs of the edit window under it: text, caret and selection, beep,
// font colour, focus moves and clipboard. It decides nothing; the machine decides.

#include "controls/Color.h"

#include <optional>
#include <string>

namespace pellox {

// Positions and lengths count characters (code points) of the UTF-8 window text.
class EntryWindow {
public:
    virtual std::string WindowText() const = 0;
    // Stores a new window text as it is; the caller runs the field's window-text handling.
    virtual void StoreWindowText(const std::string& text) = 0;

    // With nothing selected the start is the caret.
    virtual int SelectionStart() const = 0;
    virtual int SelectionLength() const = 0;
    // The caret to the position, with nothing selected.
    virtual void PlaceCaret(int position) = 0;
    virtual void SelectWholeText() = 0;

    // The error beep for rejected input.
    virtual void Beep() = 0;

    virtual Color FontColor() const = 0;
    // A real change delivers the font-changed notification before it returns.
    virtual void SetFontColor(Color color) = 0;

    // Moves the focus to the next or previous control in tab order before it returns.
    virtual void RequestNavigation(bool previous) = 0;

    // The clipboard's text, or nothing when it holds none.
    virtual std::optional<std::string> ClipboardText() const = 0;
    // The edit window's own handling of cut, clear and undo.
    virtual void CutSelection() = 0;
    virtual void ClearSelection() = 0;
    virtual void UndoEdit() = 0;

    virtual bool HasParentControl() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual bool IsAutoSelect() const = 0;
    virtual void CloseInputMethod() = 0;

protected:
    ~EntryWindow() = default;
};

} // namespace pellox
