#include "controls/NumberEntry.h"

#include "controls/HalfWidthText.h"
#include "controls/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace pellox {
namespace {

// Characters up to code 32 are blanks and control characters; bytes above 127 count as
// above 32, as they would in an unsigned comparison.
bool AboveBlank(char c) { return static_cast<unsigned char>(c) > 32; }

std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && !AboveBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && !AboveBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// The length in characters of UTF-8 text: every byte that does not continue a sequence.
int CharacterCount(const std::string& text)
{
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// A number text that the field formatted itself; such texts always read.
long double ReadOwnText(const std::string& text) { return ConvertNumber(text).value_or(0.0L); }

} // namespace

NumberEntry::NumberEntry(EntryWindow& window) : window_(window) {}

void NumberEntry::SetValue(long double x)
{
    x = ApplySignRule(x);
    if (ApplyRange(x)) {
        CountShownDigits(x);
    }
    ShowValue(x);
}

long double NumberEntry::ApplySignRule(long double x)
{
    // A NaN has no digits to show and would pass every limit below: it counts as zero.
    if (std::isnan(x)) {
        x = 0;
    }
    if (!prmtNegative_ && x < 0) {
        x = -x;
    }
    minusEntered_ = x < 0;
    pointEntered_ = false;
    return x;
}

bool NumberEntry::ApplyRange(long double& x)
{
    decimalCount_ = std::max(fixDecimal_, 0);
    if (fixDecimal_ > 0) {
        // A value below the step still shows its fixed decimals as zeros («0.00»).
        pointEntered_ = x != 0;
    }
    if (std::fabs(x) < SmallestStep()) {
        x = 0;
        return false;
    }
    // Anything from the all-nines value up, infinity included, becomes that value.
    const long double largest = LargestValue();
    if (std::fabs(x) >= largest) {
        x = minusEntered_ ? -largest : largest;
        digitCount_ = maxDigits_;
        return false;
    }
    return true;
}

void NumberEntry::CountShownDigits(long double x)
{
    const int m = maxDigits_;
    const int f = fixDecimal_;
    // How many digits and decimals of x the display shows. x itself keeps every decimal it
    // was given.
    std::string s = DigitText(std::fabs(x));
    const std::size_t point = s.find('.');
    const int integerDigits = static_cast<int>(point == std::string::npos ? s.size() : point);
    std::string decimals;
    if (f != 0 && point != std::string::npos) {
        pointEntered_ = true;
        decimals = s.substr(point + 1);
        if (static_cast<int>(point) + 1 <= m) {
            s.resize(std::min(s.size(), static_cast<std::size_t>(m) + 1));
            if (f > 0) {
                s.resize(std::min(s.size(), point + 1 + static_cast<std::size_t>(f)));
            } else {
                while (s.size() > point + 1 && s.back() == '0') {
                    s.pop_back();
                }
            }
            decimals = s.substr(point + 1);
            if (decimals.find_first_not_of('0') == std::string::npos) {
                decimals.clear();
            }
        }
    }
    if (f == -1) {
        decimalCount_ = std::min(m - integerDigits, static_cast<int>(decimals.size()));
    }
    digitCount_ = integerDigits + decimalCount_;
}

void NumberEntry::ShowValue(long double x)
{
    value_ = x;
    if (minusColor_ != plusColor_) {
        colorSwitching_ = true;
        window_.SetFontColor(x < 0 || minusEntered_ ? minusColor_ : plusColor_);
        colorSwitching_ = false;
    }
    if (x == 0 && !pointEntered_) {
        digitCount_ = 0;
        decimalCount_ = 0;
    }
    const std::string text = DisplayedText();
    parseOuterText_ = false;
    WriteText(text);
    parseOuterText_ = true;
    window_.PlaceCaret(CharacterCount(text));
}

std::string NumberEntry::DisplayedText() const
{
    const long double x = value_;
    std::string t;
    if (x == 0 && !pointEntered_) {
        t = zeroDisplay_ ? "0" : "";
    } else {
        // A negative zero is drawn as zero; its minus comes from MinusEntered below.
        t = DisplayText(x == 0 ? 0.0L : x, digitCount_, decimalCount_, putAComma_);
        if (pointEntered_ && decimalCount_ == 0 && digitCount_ < maxDigits_) {
            t += '.';
        }
    }
    t = Trimmed(t);
    std::string lead;
    if (AboveBlank(leadingChar_) && (zeroDisplay_ || x != 0 || minusEntered_ || pointEntered_)) {
        lead = CodePageCharText(leadingChar_);
    }
    if (x == 0 && minusEntered_) {
        t.insert(0, 1, '-');
    }
    return lead + t;
}

void NumberEntry::EndLoading()
{
    loading_ = false;
    pointEntered_ = false;
    minusEntered_ = false;
    mouseActivated_ = false;
    doubleClicked_ = false;
    parseOuterText_ = false;
    digitCount_ = 0;
    decimalCount_ = 0;
    SetValue(value_);
    entryValue_ = value_;
}

void NumberEntry::SetMaxDigits(int n)
{
    if (n < 1 || n > 15 || n <= fixDecimal_) {
        return;
    }
    // The digits that the current value needs, its decimals padded up to FixDecimal.
    const std::string s = DigitText(std::fabs(value_));
    const std::size_t point = s.find('.');
    int needed = static_cast<int>(s.size());
    if (point != std::string::npos) {
        const int decimals = static_cast<int>(s.size() - point - 1);
        needed = static_cast<int>(point) + std::max(decimals, fixDecimal_);
    } else if (fixDecimal_ > 0) {
        needed += fixDecimal_;
    }
    maxDigits_ = n;
    if (n < needed) {
        SetValue(value_);
    }
}

void NumberEntry::SetPrmtNegative(bool b)
{
    prmtNegative_ = b;
    // A minus typed before the first digit is cleared too, or the next digits would
    // build a negative number in a field that no longer permits one.
    if (!b && (value_ < 0 || minusEntered_)) {
        SetValue(std::fabs(value_));
    }
}

void NumberEntry::SetFixDecimal(int n)
{
    if (n < -1) {
        n = -1;
    }
    if (n >= maxDigits_) {
        n = maxDigits_ - 1;
    }
    fixDecimal_ = n;
    if (n == -1) {
        return;
    }
    // Cut, not rounded, to n decimals through the digit text.
    std::string s = DigitText(std::fabs(value_));
    const std::size_t point = s.find('.');
    if (point != std::string::npos) {
        s.resize(std::min(s.size(), point + 1 + static_cast<std::size_t>(n)));
    }
    const long double cut = ReadOwnText(s);
    SetValue(value_ < 0 ? -cut : cut);
}

void NumberEntry::SetLeadingChar(char ch)
{
    // A zero character, and a byte that is no character by itself (the first half of a
    // double-byte character, or unused), are taken as the blank: no leading character.
    if (ch == '\0' || CodePageCharText(ch).empty()) {
        ch = ' ';
    }
    const char previous = leadingChar_;
    leadingChar_ = ch;
    std::string text = window_.WindowText();
    if (AboveBlank(previous)) {
        const std::string shown = CodePageCharText(previous);
        const std::size_t at = text.find(shown);
        if (at != std::string::npos) {
            text.erase(at, shown.size());
        }
    }
    if (AboveBlank(ch)) {
        text.insert(0, CodePageCharText(ch));
    }
    WriteText(text);
}

void NumberEntry::SetZeroDisplay(bool b)
{
    zeroDisplay_ = b;
    ShowValue(value_);
}

void NumberEntry::SetPutAComma(bool b)
{
    putAComma_ = b;
    SetValue(value_);
}

void NumberEntry::HandleFontChanged()
{
    if (colorSwitching_) {
        colorSwitching_ = false;
        return;
    }
    const Color c = window_.FontColor();
    const bool minus = value_ < 0 || minusEntered_;
    if (c == plusColor_ && !minus) {
        return;
    }
    if (plusColor_ == minusColor_) {
        plusColor_ = c;
        minusColor_ = c;
    } else if (minus) {
        if (c == minusColor_) {
            return;
        }
        colorSwitching_ = true;
        window_.SetFontColor(minusColor_);
        // The notification of that change has cleared the flag; a window that found the
        // colour already in place sent none, and the flag must not swallow the next one.
        colorSwitching_ = false;
        plusColor_ = c;
    } else {
        plusColor_ = c;
    }
}

void NumberEntry::WriteText(const std::string& text)
{
    if (window_.WindowText() == text) {
        return;
    }
    window_.StoreWindowText(text);
    ParseWindowText();
}

void NumberEntry::ParseWindowText()
{
    if (!window_.HasParentControl() || !parseOuterText_) {
        return;
    }
    SetValue(ParseText(window_.WindowText(), leadingChar_));
    window_.PlaceCaret(CharacterCount(window_.WindowText()));
}

long double NumberEntry::SmallestStep() const
{
    return fixDecimal_ > 0 ? PowerOfTen(-fixDecimal_) : PowerOfTen(-(maxDigits_ - 1));
}

long double NumberEntry::LargestValue() const
{
    // MaxDigits nines with the fixed decimals after a point (MaxDigits 5, FixDecimal 2: 999.99),
    // read as the field reads its own texts.
    std::string nines(static_cast<std::size_t>(maxDigits_), '9');
    if (fixDecimal_ > 0) {
        nines.insert(nines.size() - static_cast<std::size_t>(fixDecimal_), 1, '.');
    }
    return ReadOwnText(nines);
}

bool NumberEntry::HasSelection() const { return window_.SelectionLength() > 0; }

// Editing.

bool NumberEntry::HandleKeyDown(EntryKey key)
{
    switch (key) {
    case EntryKey::Back:
        EraseLastDigit();
        return false;
    case EntryKey::Return:
        if (enterNext_) {
            window_.RequestNavigation(false);
            return false;
        }
        return true;
    case EntryKey::Escape:
        if (!window_.IsReadOnly()) {
            SetValue(entryValue_);
        }
        return false;
    case EntryKey::Home:
        window_.SelectWholeText();
        return false;
    case EntryKey::Left:
        return false;
    case EntryKey::Up:
    case EntryKey::Down:
        if (arrowNext_) {
            window_.RequestNavigation(key == EntryKey::Up);
            return false;
        }
        return true;
    case EntryKey::Delete:
        if (!window_.IsReadOnly() && (HasSelection() || delAllClear_)) {
            ResetEntry();
            ShowValue(0);
        }
        return false;
    case EntryKey::Other:
        break;
    }
    return true;
}

bool NumberEntry::HandleChar(char32_t ch)
{
    if (ch == CopyChar) {
        return true;
    }
    if (ch == PasteChar || ch == CutChar || ch == UndoChar) {
        return !window_.IsReadOnly();
    }
    if (window_.IsReadOnly()) {
        return false;
    }
    if (ch == U'-') {
        ToggleSign();
    } else if (ch == U'.') {
        EnterPoint();
    } else if (ch >= U'0' && ch <= U'9') {
        EnterDigit(static_cast<int>(ch - U'0'));
    }
    return false;
}

void NumberEntry::ToggleSign()
{
    if (!prmtNegative_) {
        window_.Beep();
        return;
    }
    if (HasSelection()) {
        ResetEntry();
    }
    minusEntered_ = !minusEntered_;
    ShowValue(-value_);
}

void NumberEntry::EnterPoint()
{
    if (fixDecimal_ == 0) {
        pointEntered_ = false;
        decimalCount_ = 0;
        window_.Beep();
        return;
    }
    if (HasSelection()) {
        // Unlike ResetEntry, a minus in force stays: «-5» selected and «.» give «-0.».
        value_ = 0;
        digitCount_ = 0;
        decimalCount_ = 0;
        pointEntered_ = false;
    }
    if (digitCount_ >= maxDigits_) {
        window_.Beep();
        return;
    }
    if (digitCount_ == 0) {
        digitCount_ = 1;
    }
    if (pointEntered_) {
        window_.Beep();
    } else {
        pointEntered_ = true;
    }
    ShowValue(value_);
}

void NumberEntry::EnterDigit(int digit)
{
    if (HasSelection()) {
        ResetEntry();
        ShowValue(0);
    }
    const long double d = digit;
    // A negative zero counts as not below zero: a minus typed first subtracts through
    // MinusEntered.
    const bool subtract = !(value_ >= 0 && !minusEntered_);
    const int oldDecimals = decimalCount_;
    long double n = 0;
    if (!pointEntered_) {
        n = subtract ? value_ * 10 - d : value_ * 10 + d;
    } else {
        ++decimalCount_;
        long double fraction = d;
        for (int i = 0; i < decimalCount_; ++i) {
            fraction /= 10;
        }
        n = subtract ? value_ - fraction : value_ + fraction;
    }
    const int oldDigits = digitCount_;
    if (decimalCount_ == 1 && value_ == 0) {
        digitCount_ = 2; // the "0" before the point and the first decimal
    } else {
        ++digitCount_;
    }

    if (digitCount_ > maxDigits_) {
        RejectDigit(maxDigits_, pointEntered_ ? oldDecimals : decimalCount_);
        return;
    }
    if (!pointEntered_ && fixDecimal_ >= 0 && digitCount_ > maxDigits_ - fixDecimal_) {
        RejectDigit(maxDigits_ - fixDecimal_, decimalCount_);
        return;
    }
    if (pointEntered_ && fixDecimal_ >= 0 && decimalCount_ > fixDecimal_) {
        RejectDigit(oldDigits, fixDecimal_);
        return;
    }
    // Through the entry text N takes exactly DecimalCount decimals, free of the error
    // of the divisions.
    n = ReadOwnText(EntryText(n, digitCount_, decimalCount_));
    // The digit must also leave the number within the range that SetValue keeps. The counts
    // alone do not always see to it: a value with decimals that the display leaves out
    // («13» for 12.5) grows faster than its count, so 99.9 in three digits and a «9» would
    // make 1008; and FixDecimal set to -1 on «0.0000» leaves its four decimals counted.
    if (n != 0 && (std::fabs(n) > LargestValue() || std::fabs(n) < SmallestStep())) {
        RejectDigit(oldDigits, oldDecimals);
        return;
    }
    ShowValue(n);
}

void NumberEntry::RejectDigit(int digits, int decimals)
{
    digitCount_ = digits;
    decimalCount_ = decimals;
    window_.Beep();
}

void NumberEntry::EraseLastDigit()
{
    if (window_.IsReadOnly()) {
        return;
    }
    if (HasSelection()) {
        ResetEntry();
        ShowValue(0);
    }
    if (digitCount_ <= 0) {
        ResetEntry();
        ShowValue(0);
        return;
    }
    std::string s = EntryText(value_, digitCount_, decimalCount_);
    s.pop_back();
    --digitCount_;
    const bool nothingLeft = s.empty() || s == "-";
    const long double shown = nothingLeft ? 0.0L : ReadOwnText(s);
    if (decimalCount_ > 0) {
        --decimalCount_;
    } else {
        pointEntered_ = false;
        minusEntered_ = shown < 0;
    }
    ShowValue(shown);
}

void NumberEntry::ResetEntry()
{
    value_ = 0;
    digitCount_ = 0;
    decimalCount_ = 0;
    pointEntered_ = false;
    minusEntered_ = false;
}

// Mouse and focus.

void NumberEntry::HandleMouseActivate() { mouseActivated_ = true; }

void NumberEntry::HandleDoubleClick() { doubleClicked_ = true; }

void NumberEntry::HandleMouseUp()
{
    if (!doubleClicked_) {
        const int length = CharacterCount(window_.WindowText());
        const bool wholeText = window_.SelectionStart() == 0 && window_.SelectionLength() == length;
        window_.PlaceCaret(length);
        if (wholeText) {
            window_.SelectWholeText();
        }
    }
    doubleClicked_ = false;
}

void NumberEntry::HandleFocusGain()
{
    entryValue_ = value_;
    window_.CloseInputMethod();
    if (window_.IsAutoSelect() && !mouseActivated_) {
        window_.SelectWholeText();
    }
    mouseActivated_ = false;
}

void NumberEntry::HandleFocusLoss()
{
    entryValue_ = value_;
    mouseActivated_ = false;
    if (fixDecimal_ > 0 && value_ != 0 && decimalCount_ != fixDecimal_) {
        digitCount_ = digitCount_ - decimalCount_ + fixDecimal_;
        decimalCount_ = fixDecimal_;
        pointEntered_ = true;
    }
    ShowValue(value_);
}

// Clipboard and outside texts. A read-only field refuses paste, cut, clear and undo, by
// whatever route they come (keys, the menu, the platform); a text written from outside,
// such as a spinner's position, is still read into Value.

void NumberEntry::HandlePaste()
{
    if (window_.IsReadOnly()) {
        return;
    }
    const auto text = window_.ClipboardText();
    SetValue(text ? ParseText(*text, leadingChar_) : 0.0L);
}

void NumberEntry::HandleCut()
{
    if (window_.IsReadOnly()) {
        return;
    }
    window_.CutSelection();
    SetValue(0);
}

void NumberEntry::HandleClear()
{
    if (window_.IsReadOnly()) {
        return;
    }
    window_.ClearSelection();
    SetValue(0);
}

void NumberEntry::HandleUndo()
{
    if (window_.IsReadOnly()) {
        return;
    }
    window_.UndoEdit();
    SetValue(ParseText(window_.WindowText(), leadingChar_));
}

void NumberEntry::HandleSetText(const std::string& text)
{
    window_.StoreWindowText(text);
    ParseWindowText();
}

} // namespace pellox
