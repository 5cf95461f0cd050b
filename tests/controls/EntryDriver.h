/*
 * Turns a run of bytes into one repeatable session with a number field. The constructor spends the
 * first bytes on properties and a starting value; after that a caller repeats Step and Violation
 * with the same reader until Step returns nothing, and adds State to a report. The setters also
 * get values outside the ranges that Violation allows, so a session tests how the entry limits
 * them. No expected text is kept: Violation compares the entry's state with its rules and with the
 * window's text, so it belongs between steps, not inside one.
 */
#pragma once
// Drives a NumberEntry on a fake window with steps read from bytes: what a user can do with
// keys, mouse, focus and clipboard, and what the program can do through texts, values and
// properties. After every step it can say what of the field's rules no longer holds.
// Used by the invariant test (random bytes) and by the fuzz target (the fuzzer's bytes).

#include "FakeEntryWindow.h"
#include "controls/NumberEntry.h"
#include "controls/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace pellox {

// Bytes taken one at a time; zeros once they are used up.
class ByteReader {
public:
    // The bytes are borrowed, not copied, so they must outlive the reader.
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return pos_ >= size_; }
    // pos_ stops at size_, so a step whose operands run out still completes: its remaining choices
    // are all 0, the first entry of a table or the start of a range.
    std::uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool Bit() { return (Next() & 1) != 0; }
    // n must be above 0, which is why callers add 1 to a length before passing it: an empty text
    // gives Below(1), which is 0.
    int Below(int n) { return Next() % n; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

class EntryDriver {
public:
    // Sets the properties and the value from the first bytes, as loading does, and ends
    // the loading.
    explicit EntryDriver(ByteReader& in)
    {
        NumberEntry& e = f_.Entry;
        // From -2 to 17, while Violation accepts 1 to 15, so the entry has to limit both ends
        // itself. The order of these calls fixes which byte sets which property; changing it gives
        // saved byte strings another meaning.
        e.SetMaxDigits(in.Below(20) - 2);
        e.SetPrmtNegative(in.Bit());
        // From -2 to 16, with no regard to the MaxDigits just set: 3 digits with 10 decimals is a
        // possible start.
        e.SetFixDecimal(in.Below(19) - 2);
        e.SetDelAllClear(in.Bit());
        e.SetLeadingChar(LeadingChar(in));
        e.SetZeroDisplay(in.Bit());
        e.SetValue(Number(in));
        e.SetPutAComma(in.Bit());
        e.SetEnterNext(in.Bit());
        e.SetArrowNext(in.Bit());
        e.SetMinusColor(ColorOf(in));
        e.EndLoading();
        // A step that moves the focus on thus runs HandleFocusLoss while the entry's handler that
        // asked for it has not returned yet. The lambda holds this, so the driver must stay where
        // it was built; FakeField's deleted copy constructor keeps it from being copied.
        f_.Window.OnNavigation = [this] { f_.Entry.HandleFocusLoss(); };
    }

    const FakeField& Field() const { return f_; }

    // Runs one step and describes it; nothing once the bytes are used up.
    std::optional<std::string> Step(ByteReader& in)
    {
        if (in.AtEnd()) {
            return std::nullopt;
        }
        NumberEntry& e = f_.Entry;
        FakeEntryWindow& w = f_.Window;
        // One byte picks the operation and its operands follow from the same reader. Values 0 to
        // 13 are plain typing, so more than a quarter of the steps enter digits, minuses or
        // points.
        const int op = in.Below(48);
        if (op < 14) {
            // 10 and 11 are the minus, 12 and 13 the point: byte 60 gives 60 % 48 = 12, a point.
            const char32_t ch = op < 10 ? U'0' + static_cast<char32_t>(op) : op < 12 ? U'-' : U'.';
            f_.Type(ch);
            return "type " + std::string(1, static_cast<char>(ch));
        }
        switch (op) {
        case 14: {
            const char32_t others[] = {U'a',  U' ',  U',',     U'+',      U'\b',   U'\r',   U'\x1b',
                                       U'\0', U'５', CopyChar, PasteChar, CutChar, UndoChar};
            // 13 is the length of others; the two must change together.
            const char32_t ch = others[in.Below(13)];
            f_.Type(ch);
            // Reported by code, because a null character or a full-width digit cannot be shown as
            // one char.
            return "type code " + std::to_string(static_cast<unsigned>(ch));
        }
        case 15:
            return Key(EntryKey::Back, "backspace");
        case 16:
            return Key(EntryKey::Return, "enter");
        case 17:
            return Key(EntryKey::Escape, "escape");
        case 18:
            return Key(EntryKey::Home, "home");
        case 19:
            return Key(EntryKey::Left, "left");
        case 20:
            return Key(EntryKey::Up, "up");
        case 21:
            return Key(EntryKey::Down, "down");
        case 22:
            return Key(EntryKey::Delete, "delete");
        case 23:
            return Key(EntryKey::Other, "other key");
        case 24:
            e.HandleFocusGain();
            return "focus gain";
        case 25:
            e.HandleFocusLoss();
            return "focus loss";
        case 26:
            // The order of a real click: the activation comes before the focus, so that the entry
            // can tell it from a keyboard focus, and the release comes last.
            e.HandleMouseActivate();
            e.HandleFocusGain();
            e.HandleMouseUp();
            return "click into";
        case 27:
            e.HandleMouseUp();
            return "click";
        case 28: {
            const int length = static_cast<int>(w.Text.size());
            const int start = in.Below(length + 1);
            // Start plus length stays within the text: for "1,234" and start 3 the length is 0 to
            // 2. The window does not check a selection, and one starting past the end would make
            // its substr or erase throw. The selection stands before the entry hears of the double
            // click, like the word that an edit window selects.
            w.Select(start, in.Below(length - start + 1));
            e.HandleDoubleClick();
            e.HandleMouseUp();
            return "double click";
        }
        case 29:
        case 30: {
            const int length = static_cast<int>(w.Text.size());
            const int start = in.Below(length + 1);
            w.Select(start, in.Below(length - start + 1));
            return "select " + std::to_string(w.Start) + "," + std::to_string(w.Length);
        }
        case 31: {
            // No text on the clipboard is a case of its own, apart from an empty text, which Text
            // can also give.
            w.Clipboard = in.Below(8) == 0 ? std::nullopt : std::optional(Text(in));
            e.HandlePaste();
            return "paste " + w.Clipboard.value_or("(no text)");
        }
        case 32:
            e.HandleCut();
            return "cut";
        case 33:
            e.HandleClear();
            return "clear";
        case 34:
            e.HandleUndo();
            return "undo";
        case 35:
        case 36: {
            const std::string text = Text(in);
            e.HandleSetText(text);
            return "outside text " + text;
        }
        case 37:
        case 38: {
            const long double x = Number(in);
            e.SetValue(x);
            return "SetValue " + std::to_string(static_cast<double>(x));
        }
        case 39: {
            const int n = in.Below(19) - 2;
            e.SetFixDecimal(n);
            return "SetFixDecimal " + std::to_string(n);
        }
        case 40:
            e.SetPutAComma(in.Bit());
            return "SetPutAComma";
        case 41:
            e.SetZeroDisplay(in.Bit());
            return "SetZeroDisplay";
        case 42: {
            const char ch = LeadingChar(in);
            e.SetLeadingChar(ch);
            return "SetLeadingChar " + std::to_string(static_cast<int>(ch));
        }
        case 43:
            e.SetPrmtNegative(in.Bit());
            return "SetPrmtNegative";
        case 44:
            e.SetMinusColor(ColorOf(in));
            return "SetMinusColor";
        case 45:
            // Unlike SetFontColor, this notifies the entry even when the colour is the one already
            // set.
            w.SetFontFromOutside(ColorOf(in));
            return "outside font colour";
        case 46:
            w.ReadOnly = in.Bit();
            return "read-only";
        default:
            e.SetDelAllClear(in.Bit());
            w.AutoSelect = in.Bit();
            return "DelAllClear and AutoSelect";
        }
    }

    // The field's properties and entry state, for a report.
    std::string State() const
    {
        const NumberEntry& e = f_.Entry;
        // std::to_string prints six decimals, so a Value of 0.0000001 appears as 0.000000 in the
        // report.
        return "MaxDigits " + std::to_string(e.MaxDigits()) + ", FixDecimal " +
               std::to_string(e.FixDecimal()) + ", PrmtNegative " + std::to_string(e.PrmtNegative()) +
               ", text «" + f_.Window.Text + "», Value " + std::to_string(static_cast<double>(e.Value())) +
               ", DigitCount " + std::to_string(e.DigitCount()) + ", DecimalCount " +
               std::to_string(e.DecimalCount()) + ", PointEntered " + std::to_string(e.PointEntered()) +
               ", MinusEntered " + std::to_string(e.MinusEntered());
    }

    // What no longer holds, or nothing.
    std::optional<std::string> Violation() const
    {
        const NumberEntry& e = f_.Entry;
        const long double v = e.Value();
        // The window's cut, clear and undo change its text without the entry, so a handler that
        // does not bring the two together again shows up here.
        if (f_.Window.Text != e.DisplayedText()) {
            return "the text «" + f_.Window.Text + "» is not «" + e.DisplayedText() + "»";
        }
        // Has to pass before the limits are worked out: Largest sets a point FixDecimal places
        // from the end of MaxDigits nines, which needs FixDecimal below MaxDigits.
        if (e.MaxDigits() < 1 || e.MaxDigits() > 15 || e.FixDecimal() < -1 ||
            e.FixDecimal() >= e.MaxDigits()) {
            return "MaxDigits or FixDecimal out of range";
        }
        // Comparisons with NaN are false, so a NaN would slip through the magnitude check below.
        // Infinity needs no check of its own, being above Largest.
        if (std::isnan(v)) {
            return "Value is not a number";
        }
        const long double magnitude = std::fabs(v);
        if (magnitude > Largest() || (magnitude != 0 && magnitude < Smallest())) {
            return "Value " + std::to_string(static_cast<double>(v)) + " out of the digit limits";
        }
        // -0.0 is not below 0, so a negative zero passes as long as MinusEntered is false.
        if (!e.PrmtNegative() && (v < 0 || e.MinusEntered())) {
            return "a minus in a field without negatives";
        }
        // The reverse passes: MinusEntered may be set while Value is 0, as when a minus is typed
        // before any digit.
        if (v < 0 && !e.MinusEntered()) {
            return "a negative Value without MinusEntered";
        }
        if (e.DigitCount() < 0 || e.DecimalCount() < 0) {
            return "a negative count";
        }
        // The digit limits that typing keeps, as far as the counts show them.
        if (e.DigitCount() > e.MaxDigits()) {
            return "DigitCount " + std::to_string(e.DigitCount()) + " above MaxDigits";
        }
        if (e.FixDecimal() >= 0 && e.DecimalCount() > e.FixDecimal()) {
            return "DecimalCount " + std::to_string(e.DecimalCount()) + " above FixDecimal";
        }
        // MaxDigits 5 and FixDecimal 2 leave 3 integer digits, so DigitCount 4 with DecimalCount 0
        // is reported although 4 is within MaxDigits.
        if (e.FixDecimal() >= 0 && e.DigitCount() - e.DecimalCount() > e.MaxDigits() - e.FixDecimal()) {
            return "more integer digits than MaxDigits less FixDecimal leaves";
        }
        // At rest ParseOuterText is true and ColorSwitching false; the entry may turn them over
        // during a step but has to restore them before it ends.
        if (!e.ParseOuterText() || e.ColorSwitching()) {
            return "a flag of the field's own changes left set";
        }
        return std::nullopt;
    }

private:
    std::string Key(EntryKey key, const char* name)
    {
        f_.Entry.HandleKeyDown(key);
        return name;
    }

    // Includes a digit, signs and separators, which could be taken for part of the number when a
    // shown text is read back.
    static char LeadingChar(ByteReader& in)
    {
        // 0xA5 is a half-width katakana, 0x81 only the first half of a double-byte character.
        const char chars[] = {' ', '#', '$', '\\', '\0', '1', '-', '.', ',', '+', 'x', '\xA5', '\x81'};
        return chars[in.Below(13)];
    }

    static Color ColorOf(ByteReader& in)
    {
        const Color colors[] = {Color::WindowText(), Color::Rgb(255, 0, 0), Color::Rgb(0, 0, 255)};
        return colors[in.Below(3)];
    }

    static long double Number(ByteReader& in)
    {
        switch (in.Below(8)) {
        case 0:
            return 0;
        case 1:
            return -0.0L;
        case 2:
            return in.Below(2001) - 1000;
        case 3:
            return std::numeric_limits<long double>::infinity() * (in.Bit() ? 1 : -1);
        case 4:
            return std::numeric_limits<long double>::quiet_NaN();
        default: {
            // A mantissa of up to 24 bits anywhere from 10^-20 to 10^20.
            const long double mantissa = (in.Next() << 16) | (in.Next() << 8) | in.Next();
            // The exponent runs from -26 to 14, so values fall on both sides of the digit limits.
            // A mantissa of 0 with the sign bit set gives another -0.0.
            const long double x = mantissa * PowerOfTen(in.Below(41) - 26);
            return in.Bit() ? -x : x;
        }
        }
    }

    // A text that may be a number: one the field could show, or characters of numbers.
    static std::string Text(ByteReader& in)
    {
        if (in.Bit()) {
            return DisplayText(Number(in), in.Below(12), in.Below(21) - 1, in.Bit());
        }
        // The bytes 0, 3, 6, 16, 17 give "-123,456": 0 picks this branch, 3 is the number of
        // pieces, and the others index "-", "123" and ",456". With no bytes left the text is
        // empty.
        const char* pieces[] = {"0",  "1", "5",  "9",  ".",  ",", "-",   "+",    " ", "$",
                                "\\", "#", "１", "，", "－", "x", "123", ",456", "e5"};
        std::string text;
        for (int n = in.Below(10); n > 0; --n) {
            text += pieces[in.Below(19)];
        }
        return text;
    }

    // The limits that SetValue keeps Value within.
    long double Smallest() const
    {
        const NumberEntry& e = f_.Entry;
        // FixDecimal 2 gives 0.01. With FixDecimal 0 or -1, MaxDigits 5 gives 0.0001: one digit
        // before the point and four behind it.
        return e.FixDecimal() > 0 ? PowerOfTen(-e.FixDecimal()) : PowerOfTen(-(e.MaxDigits() - 1));
    }
    long double Largest() const
    {
        const NumberEntry& e = f_.Entry;
        const int decimals = std::max(e.FixDecimal(), 0);
        // MaxDigits 5 and FixDecimal 2 turn "99999" into "999.99"; with FixDecimal 0 or -1 the
        // nines stay whole.
        std::string nines(static_cast<std::size_t>(e.MaxDigits()), '9');
        if (decimals > 0) {
            nines.insert(nines.size() - static_cast<std::size_t>(decimals), 1, '.');
        }
        // Should the nines not convert, the limit is 0 and every Value but zero is reported,
        // rather than none.
        return ConvertNumber(nines).value_or(0);
    }

    FakeField f_;
};

} // namespace pellox
