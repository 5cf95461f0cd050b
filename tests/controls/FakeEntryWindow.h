#pragma once
// An edit window for driving NumberEntry without a widget: it keeps text, caret and
// selection, an undo buffer and a clipboard, and records beeps, navigation and colours.
// Like the platform, it notifies the entry of a real colour change before returning.

#include "controls/EntryWindow.h"
#include "controls/NumberEntry.h"

#include <functional>
#include <optional>
#include <string>

namespace pellox {

class FakeEntryWindow final : public EntryWindow {
public:
    // Set once the entry exists; colour changes reach it.
    NumberEntry* Entry = nullptr;

    std::string Text;
    int Start = 0;
    int Length = 0;
    std::optional<std::string> Clipboard;
    std::optional<std::string> UndoText;
    bool Parent = true;
    bool ReadOnly = false;
    bool AutoSelect = true;
    Color Font = Color::WindowText();

    int Beeps = 0;
    int TextWrites = 0;
    int ColorWrites = 0;
    int InputMethodCloses = 0;
    int NextRequests = 0;
    int PreviousRequests = 0;
    // Runs inside a navigation request, as the focus moves away (the form's focus loss).
    std::function<void()> OnNavigation;

    std::string WindowText() const override { return Text; }
    void StoreWindowText(const std::string& text) override
    {
        Text = text;
        UndoText.reset();
        ++TextWrites;
        PlaceCaret(0);
    }
    int SelectionStart() const override { return Start; }
    int SelectionLength() const override { return Length; }
    void PlaceCaret(int position) override
    {
        Start = position;
        Length = 0;
    }
    void SelectWholeText() override
    {
        Start = 0;
        Length = static_cast<int>(Text.size());
    }
    void Select(int start, int length)
    {
        Start = start;
        Length = length;
    }
    void Beep() override { ++Beeps; }
    Color FontColor() const override { return Font; }
    void SetFontColor(Color color) override
    {
        ++ColorWrites;
        if (color != Font) {
            Font = color;
            if (Entry != nullptr) {
                Entry->HandleFontChanged();
            }
        }
    }
    // A colour set from outside the field, as a program or the parent's palette would.
    void SetFontFromOutside(Color color)
    {
        Font = color;
        Entry->HandleFontChanged();
    }
    void RequestNavigation(bool previous) override
    {
        ++(previous ? PreviousRequests : NextRequests);
        if (OnNavigation) {
            OnNavigation();
        }
    }
    std::optional<std::string> ClipboardText() const override { return Clipboard; }
    void CutSelection() override
    {
        if (Length > 0) {
            Clipboard = Text.substr(static_cast<std::size_t>(Start), static_cast<std::size_t>(Length));
        }
        ClearSelection();
    }
    void ClearSelection() override
    {
        if (Length > 0) {
            const std::string before = Text;
            Text.erase(static_cast<std::size_t>(Start), static_cast<std::size_t>(Length));
            UndoText = before;
            Length = 0;
        }
    }
    void UndoEdit() override
    {
        if (UndoText) {
            Text = *UndoText;
            UndoText.reset();
        }
    }
    bool HasParentControl() const override { return Parent; }
    bool IsReadOnly() const override { return ReadOnly; }
    bool IsAutoSelect() const override { return AutoSelect; }
    void CloseInputMethod() override { ++InputMethodCloses; }
};

// A fake window with its entry, wired together.
struct FakeField {
    FakeEntryWindow Window;
    NumberEntry Entry{Window};

    FakeField() { Window.Entry = &Entry; }
    FakeField(const FakeField&) = delete;
    FakeField& operator=(const FakeField&) = delete;

    // Types a character as the edit window delivers it, and makes the requests of the
    // clipboard characters that the entry passes on, as the edit window does.
    void Type(char32_t ch)
    {
        if (!Entry.HandleChar(ch)) {
            return;
        }
        if (ch == PasteChar) {
            Entry.HandlePaste();
        } else if (ch == CutChar) {
            Entry.HandleCut();
        } else if (ch == UndoChar) {
            Entry.HandleUndo();
        }
    }
};

} // namespace pellox
