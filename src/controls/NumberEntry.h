#pragma once
// The numeric field's number and its calculator-style editing, without any widget: it keeps
// Value within the digit limits, rebuilds the window text from it and turns keys, clicks,
// focus changes, clipboard requests and outside texts into new numbers. It owns no window;
// it works through the EntryWindow it is given.

#include "controls/Color.h"
#include "controls/EntryWindow.h"

#include <string>

namespace pellox {

// The characters that Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z type. The entry passes them on to
// the edit window, which copies or turns them into paste, cut and undo requests.
inline constexpr char32_t CopyChar = 3;
inline constexpr char32_t PasteChar = 22;
inline constexpr char32_t CutChar = 24;
inline constexpr char32_t UndoChar = 26;

// The keys of the key-down table; every other key is Other.
enum class EntryKey { Back, Return, Escape, Home, Left, Up, Down, Delete, Other };

class NumberEntry {
public:
    // Starts at the defaults below; writes no text. The window must outlive the entry.
    explicit NumberEntry(EntryWindow& window);
    NumberEntry(const NumberEntry&) = delete;
    NumberEntry& operator=(const NumberEntry&) = delete;

    // Properties.
    int MaxDigits() const { return maxDigits_; }
    bool PrmtNegative() const { return prmtNegative_; }
    int FixDecimal() const { return fixDecimal_; }
    bool DelAllClear() const { return delAllClear_; }
    char LeadingChar() const { return leadingChar_; }
    bool ZeroDisplay() const { return zeroDisplay_; }
    long double Value() const { return value_; }
    bool PutAComma() const { return putAComma_; }
    bool EnterNext() const { return enterNext_; }
    bool ArrowNext() const { return arrowNext_; }
    Color MinusColor() const { return minusColor_; }

    void SetMaxDigits(int n);
    void SetPrmtNegative(bool b);
    void SetFixDecimal(int n);
    void SetDelAllClear(bool b) { delAllClear_ = b; }
    // A byte of the code page: ASCII, or a half-width katakana from 0xA1 to 0xDF, shown as
    // U+FF61 to U+FF9F. A zero and any other byte are the blank.
    void SetLeadingChar(char ch);
    void SetZeroDisplay(bool b);
    void SetPutAComma(bool b);
    void SetEnterNext(bool b) { enterNext_ = b; }
    void SetArrowNext(bool b) { arrowNext_ = b; }
    // Shows at the next redraw.
    void SetMinusColor(Color c) { minusColor_ = c; }

    // Entry state.
    int DigitCount() const { return digitCount_; }
    int DecimalCount() const { return decimalCount_; }
    bool PointEntered() const { return pointEntered_; }
    bool MinusEntered() const { return minusEntered_; }
    long double EntryValue() const { return entryValue_; }
    bool MouseActivated() const { return mouseActivated_; }
    bool DoubleClicked() const { return doubleClicked_; }
    bool ParseOuterText() const { return parseOuterText_; }
    Color PlusColor() const { return plusColor_; }
    bool ColorSwitching() const { return colorSwitching_; }
    // From construction until EndLoading: the field's changes notify nobody.
    bool Loading() const { return loading_; }

    // The writer of Value: sign rule, range and digit counts, then the display.
    void SetValue(long double x);
    // Stores x unclamped and redraws the text from the entry state; caret to the end.
    void ShowValue(long double x);
    // The stored properties are set: draws the field from Value.
    void EndLoading();

    // The text that ShowValue draws for the present state, without drawing it.
    std::string DisplayedText() const;

    // The range that SetValue keeps a nonzero Value within, and a typed digit too.
    long double SmallestStep() const;
    long double LargestValue() const;

    // Editing. HandleKeyDown and HandleChar say whether the edit window gets the key too.
    bool HandleKeyDown(EntryKey key);
    bool HandleChar(char32_t ch);
    void EnterDigit(int digit);
    void EnterPoint();
    void ToggleSign();
    void EraseLastDigit();
    void ResetEntry();

    void HandleMouseActivate();
    void HandleDoubleClick();
    void HandleMouseUp();
    void HandleFocusGain();
    void HandleFocusLoss();

    void HandlePaste();
    void HandleCut();
    void HandleClear();
    void HandleUndo();
    // A text written from outside: stored, then read back into Value.
    void HandleSetText(const std::string& text);
    // After any change of the window's font colour.
    void HandleFontChanged();

private:
    // The three steps of SetValue. The sign rule drops a minus that the field does not
    // permit; the range step brings x within the digit limits and says whether the digit
    // step still has to count it (not for zero, nor for the all-nines value, which it has
    // counted itself); the digit step counts the digits and decimals that the display shows.
    long double ApplySignRule(long double x);
    bool ApplyRange(long double& x);
    void CountShownDigits(long double x);
    // A digit over a limit: the counts as the limit leaves them, and the beep.
    void RejectDigit(int digits, int decimals);

    // Writes the window text when it differs, then runs the window-text handling on it.
    void WriteText(const std::string& text);
    void ParseWindowText();
    bool HasSelection() const;

    EntryWindow& window_;

    // Properties, at their defaults.
    int maxDigits_ = 9;
    bool prmtNegative_ = true;
    int fixDecimal_ = -1;
    bool delAllClear_ = false;
    char leadingChar_ = ' ';
    bool zeroDisplay_ = false;
    bool putAComma_ = true;
    bool enterNext_ = false;
    bool arrowNext_ = false;
    Color minusColor_ = Color::WindowText();

    // The number and the entry that the text is drawn from. For example, at the defaults:
    //   text       value_   minusEntered_  pointEntered_  digitCount_  decimalCount_
    //   (empty)    0        false          false          0            0
    //   «-»        -0       true           false          0            0
    //   «-0.»      -0       true           true           1            0
    //   «-0.05»    -0.05    true           true           3            2
    //   «1,234.5»  1234.5   false          true           5            1
    // The "0" before a point counts as a digit, separators and the minus do not; a zero with
    // no point in force counts none. Typing and SetValue keep digitCount_ within maxDigits_,
    // and with fixed decimals decimalCount_ within fixDecimal_.
    long double value_ = 0;
    bool minusEntered_ = false;
    bool pointEntered_ = false;
    int digitCount_ = 0;
    int decimalCount_ = 0;

    // Escape's value, from the last focus change or the end of loading.
    long double entryValue_ = 0;
    // Set between a click's activation and the focus gain it brings; the focus gain then
    // selects nothing.
    bool mouseActivated_ = false;
    // Set by a double click until the next release, which then keeps its word selection.
    bool doubleClicked_ = false;
    // False until the field first draws itself and while it writes its own text, so that its
    // own writes are not read back into Value.
    bool parseOuterText_ = false;
    // The colour of values without a minus; follows a font colour set from outside.
    Color plusColor_ = Color::WindowText();
    // Set while the field changes its own font colour, so that the change is not taken as
    // one from outside.
    bool colorSwitching_ = false;
    bool loading_ = true;
};

} // namespace pellox
