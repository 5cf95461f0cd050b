/*
 * Scripted events and direct calls drive a number field attached to a fake window, and the tests
 * compare what the window shows with what the field holds. The table runners build a fresh loaded
 * field per row, so no row depends on an earlier one. A script such as "{click}12{bs}" is turned
 * into handler calls in script order, after which text, beeps and selection are read from the
 * window, and value and counts from the field. Loading has a fixed order: properties, then value,
 * then end of loading.
 */
#include "controls/NumberEntry.h"

#include "FakeEntryWindow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace pellox {
namespace {

using Configure = void (*)(NumberEntry&);

void Defaults(NumberEntry&) {}

// Like the main window's length fields.
void FieldA(NumberEntry& e)
{
    // Three digits without decimals or sign give the range 0 to 999, so in the tables 1000 is
    // stored as 999 and -5 as 5.
    e.SetMaxDigits(3);
    e.SetPrmtNegative(false);
    e.SetFixDecimal(0);
    e.SetZeroDisplay(true);
    e.SetEnterNext(true);
}

void ThreeDigits(NumberEntry& e) { e.SetMaxDigits(3); }

// Two of the five digits are reserved for decimals, which leaves three for the integer part: the
// largest value is 999.99, and a fourth integer digit is refused although five digits are not yet
// used.
void FiveTwo(NumberEntry& e)
{
    e.SetMaxDigits(5);
    e.SetFixDecimal(2);
}

// MaxDigits stays at its default of nine, so in the short scripts it is the two decimals that run
// out first, not the digits.
void NineTwo(NumberEntry& e) { e.SetFixDecimal(2); }

void ClearsAll(NumberEntry& e) { e.SetDelAllClear(true); }

void ZeroShown(NumberEntry& e) { e.SetZeroDisplay(true); }

// A field as the window has it after loading: properties, then Value, then end of loading.
struct LoadedField : FakeField {
    LoadedField(Configure configure, long double value)
    {
        // The limits must be in place before the value arrives, because SetValue clamps to them:
        // 1000 given to a three-digit field is stored as 999.
        configure(Entry);
        Entry.SetValue(value);
        Entry.EndLoading();
    }
};

// Sends a key as a key-down followed by its character. The result of HandleKeyDown is dropped, so
// the character arrives even when the field has already dealt with the key. One {bs} on 123 must
// therefore give 12, not 1.
void Press(FakeField& f, EntryKey key, char32_t ch)
{
    f.Entry.HandleKeyDown(key);
    f.Type(ch);
}

// Runs a sequence: plain characters are typed; braces name the other events.
void Play(FakeField& f, std::string_view keys)
{
    while (!keys.empty()) {
        if (keys.front() != '{') {
            // The cast keeps a byte above 127 from becoming a huge code point where char is
            // signed. Bytes are typed one by one, so a script's typed characters must be ASCII;
            // other text belongs in {text:...}.
            f.Type(static_cast<unsigned char>(keys.front()));
            keys.remove_prefix(1);
            continue;
        }
        const std::size_t close = keys.find('}');
        // The first closing brace ends the event, so {text:...} cannot contain one. A failed
        // assertion returns from Play alone; the caller still runs its own checks afterwards.
        ASSERT_NE(close, std::string_view::npos) << keys;
        const std::string_view token = keys.substr(1, close - 1);
        keys.remove_prefix(close + 1);
        if (token == "bs") {
            Press(f, EntryKey::Back, 8);
        } else if (token == "enter") {
            Press(f, EntryKey::Return, 13);
        } else if (token == "esc") {
            Press(f, EntryKey::Escape, 27);
        } else if (token == "del") {
            // Delete, Home and Left have no character to follow them, so they are sent as a bare
            // key-down and not through Press.
            f.Entry.HandleKeyDown(EntryKey::Delete);
        } else if (token == "home") {
            f.Entry.HandleKeyDown(EntryKey::Home);
        } else if (token == "left") {
            f.Entry.HandleKeyDown(EntryKey::Left);
        } else if (token == "focus") {
            f.Entry.HandleFocusGain();
        } else if (token == "blur") {
            f.Entry.HandleFocusLoss();
        } else if (token == "click") {
            // The activation has to come before the focus gain: it is what tells the field that
            // the mouse brought the focus, so that the text is not selected.
            f.Entry.HandleMouseActivate();
            f.Entry.HandleFocusGain();
            f.Entry.HandleMouseUp();
        } else if (token.substr(0, 4) == "sel:") {
            // The numbers are start and length, not start and end: {sel:1,2} on "345" selects
            // "45". If the comma is missing, comma + 1 wraps to 0 and std::stoi throws on the
            // leading "sel:", which fails the test.
            const std::size_t comma = token.find(',');
            f.Window.Select(std::stoi(std::string(token.substr(4, comma - 4))),
                            std::stoi(std::string(token.substr(comma + 1))));
        } else if (token == "paste") {
            f.Entry.HandlePaste();
        } else if (token == "cut") {
            f.Entry.HandleCut();
        } else if (token == "clear") {
            f.Entry.HandleClear();
        } else if (token == "undo") {
            f.Entry.HandleUndo();
        } else if (token == "^V") {
            // This is Ctrl+V arriving as a character, while {paste} calls the paste handler
            // directly. Both routes have to end in the same value.
            f.Type(PasteChar);
        } else if (token == "^X") {
            f.Type(CutChar);
        } else if (token == "^Z") {
            f.Type(UndoChar);
        } else if (token.substr(0, 5) == "text:") {
            f.Entry.HandleSetText(std::string(token.substr(5)));
        } else {
            // A misspelt event fails the test; if it were skipped, a row that expects no change
            // could pass without testing anything.
            FAIL() << "unknown event {" << token << "}";
        }
    }
}

// Digits and Decimals are the field's own counters, not the length of Text. A displayed "0" counts
// no digits, but the zero before a point counts as one, so "0.05" has three digits and two
// decimals. Beeps is the total for the whole script.
struct KeyCase {
    const char* Keys;
    const char* Text;
    int Digits;
    int Decimals;
    int Beeps;
};

void Expect(Configure configure, long double start, std::initializer_list<KeyCase> cases,
            bool readOnly = false)
{
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.Keys);
        LoadedField f(configure, start);
        // Read-only is switched on after loading and before the script, so the start value is in
        // place and just the scripted events meet the restriction.
        f.Window.ReadOnly = readOnly;
        Play(f, c.Keys);
        EXPECT_EQ(f.Window.Text, c.Text);
        EXPECT_EQ(f.Entry.DigitCount(), c.Digits);
        EXPECT_EQ(f.Entry.DecimalCount(), c.Decimals);
        EXPECT_EQ(f.Window.Beeps, c.Beeps);
    }
}

// Focus by keyboard, and Home after a click, select the whole text, and the next character
// replaces it. With -5 selected, a digit drops the old sign and gives "5", but a point keeps it
// and gives "-0.".
TEST(NumberEntryKeys, ASelectionMakesTheNextDigitStartANewNumber)
{
    Expect(FieldA, 8,
           {
               {"{focus}1", "1", 1, 0, 0},
               {"{focus}12", "12", 2, 0, 0},
               {"{focus}123", "123", 3, 0, 0},
               {"{focus}1234", "123", 3, 0, 1},
               {"{click}{home}5", "5", 1, 0, 0},
           });
    Expect(Defaults, -5,
           {
               {"{focus}.", "-0.", 1, 0, 0},
               {"{focus}.5", "-0.5", 2, 1, 0},
               {"{focus}5", "5", 1, 0, 0},
               {"{focus}-", "-", 0, 0, 0},
           });
}

// A digit is appended by value, wherever the caret was put: 8 then 1 gives 8 × 10 + 1 = 81, even
// after Left. The digit that would exceed the limit beeps and leaves the number alone.
TEST(NumberEntryKeys, DigitsGoToTheEndOfTheNumber)
{
    Expect(FieldA, 8,
           {
               {"{click}1", "81", 2, 0, 0},
               {"{click}12", "812", 3, 0, 0},
               {"{click}123", "812", 3, 0, 1},
               {"{click}{left}1", "81", 2, 0, 0},
           });
    // A zero typed on zero is accepted without a beep, but it adds no digit, so leading zeros
    // cannot use up the limit.
    Expect(FieldA, 0, {{"{click}0", "0", 0, 0, 0}});
    // A point typed first brings its own zero, which counts as a digit: ".05" reaches three
    // digits. With nine integer digits a point is refused, since no decimal could follow it.
    Expect(Defaults, 0,
           {
               {"0", "", 0, 0, 0},
               {"007", "7", 1, 0, 0},
               {".", "0.", 1, 0, 0},
               {".0", "0.0", 2, 1, 0},
               {".05", "0.05", 3, 2, 0},
               {"123456789", "123,456,789", 9, 0, 0},
               {"1234567890", "123,456,789", 9, 0, 1},
               {"12345678.9", "12,345,678.9", 9, 1, 0},
               {"123456789.", "123,456,789", 9, 0, 1},
               {"1.23456789", "1.23456789", 9, 8, 0},
               {"1.234567891", "1.23456789", 9, 8, 1},
           });
}

// A minus or point that the properties or the present number rule out beeps. Characters that have
// no place in a number, including a typed comma, are swallowed silently.
TEST(NumberEntryKeys, RejectedCharactersBeepAndOthersAreDropped)
{
    Expect(FieldA, 8,
           {
               {"{click}-", "8", 1, 0, 1},
               {"{click}.", "8", 1, 0, 1},
               {"{click}a+, ,", "8", 1, 0, 0},
           });
    Expect(Defaults, 0,
           {
               {"..", "0.", 1, 0, 1},
               {"5.5.", "5.5", 2, 1, 1},
           });
    Expect(ThreeDigits, 0, {{"123.", "123", 3, 0, 1}});
}

// Minus toggles the sign at any stage of typing, so "-5.2-" is 5.2 and "--" is back to nothing.
// Backspace on "5.2" leaves "5.", and the next one takes the 5 together with its point.
TEST(NumberEntryKeys, MinusAndPointWorkLikeAPocketCalculator)
{
    Expect(Defaults, 0,
           {
               {"-", "-", 0, 0, 0},
               {"-5", "-5", 1, 0, 0},
               {"-5.", "-5.", 1, 0, 0},
               {"-5.2", "-5.2", 2, 1, 0},
               {"-5.2-", "5.2", 2, 1, 0},
               {"-5.2-{bs}", "5.", 1, 0, 0},
               {"-5.2-{bs}{bs}", "", 0, 0, 0},
               {"--", "", 0, 0, 0},
           });
    // The sign belongs to the number and not to a text position: -12 becomes -1 after backspace, 1
    // after minus, and 12 after the digit 2.
    Expect(Defaults, -12,
           {
               {"{click}{bs}", "-1", 1, 0, 0},
               {"{click}{bs}-", "1", 1, 0, 0},
               {"{click}{bs}-2", "12", 2, 0, 0},
           });
    Expect(ZeroShown, 0, {{"-", "-0", 0, 0, 0}});
}

// Removing the last digit resets the field to plain zero: the minus of "-5" goes with it, and
// further backspaces change nothing and do not beep.
TEST(NumberEntryKeys, BackspaceTakesBackTheLastDigit)
{
    Expect(FieldA, 123,
           {
               {"{click}{bs}", "12", 2, 0, 0},
               {"{click}{bs}{bs}", "1", 1, 0, 0},
               {"{click}{bs}{bs}{bs}", "0", 0, 0, 0},
               {"{click}{bs}{bs}{bs}{bs}", "0", 0, 0, 0},
           });
    Expect(Defaults, 0,
           {
               {".5{bs}", "0.", 1, 0, 0},
               {".5{bs}{bs}", "", 0, 0, 0},
               {"-5{bs}", "", 0, 0, 0},
           });
}

TEST(NumberEntryKeys, FixedDecimalsLimitIntegerDigitsAndDecimals)
{
    Expect(FiveTwo, 0,
           {
               {"123", "123", 3, 0, 0},
               {"1234", "123", 3, 0, 1},
               {"123.45", "123.45", 5, 2, 0},
               {"123.456", "123.45", 5, 2, 1},
           });
    Expect(NineTwo, 0,
           {
               {"1.23", "1.23", 3, 2, 0},
               {"1.234", "1.23", 3, 2, 1},
           });
}

// The digit count alone cannot guard the range, because rounding can make the display longer than
// the count. For 99.5, shown as 100, the digit 1 gives 99.5 × 10 + 1 = 996, which fits in three
// digits and is accepted.
TEST(NumberEntryKeys, ADigitNeverTakesTheNumberOutOfItsRange)
{
    // «100» shows 99.9, whose digit count is 2: a «9» would make 1008. A digit that
    // stays in range is taken as the rule has it, on the value and not on its display.
    Expect(FieldA, 0,
           {
               {"{text:99.9}9", "100", 2, 0, 1},
               {"{text:99.5}1", "996", 3, 0, 0},
           });
    // Decimals left counted when FixDecimal goes back to free.
    LoadedField f(FiveTwo, 0);
    f.Entry.SetFixDecimal(4);
    // At four decimals this value rounds away, so it is stored as 0 but drawn with four zeros.
    // Freeing the decimals leaves that text in place, and the 9 would then land on a fifth
    // decimal.
    f.Entry.SetValue(0.00001L);
    ASSERT_EQ(f.Window.Text, "0.0000");
    f.Entry.SetFixDecimal(-1);
    Play(f, "9");
    EXPECT_EQ(f.Window.Text, "0.0000");
    EXPECT_EQ(f.Entry.Value(), 0);
    EXPECT_EQ(f.Window.Beeps, 1);
}

// The filled zeros also enter the counts: "7" has one digit while typing and three after the focus
// leaves. An untouched empty field stays empty, and with free decimals a trailing point is left as
// typed.
TEST(NumberEntryKeys, FocusLossFillsTheFixedDecimals)
{
    Expect(NineTwo, 0,
           {
               {"7{blur}", "7.00", 3, 2, 0},
               {"1.5{blur}", "1.50", 3, 2, 0},
               {"5.{blur}", "5.00", 3, 2, 0},
               {"{blur}", "", 0, 0, 0},
           });
    Expect(Defaults, 0, {{"5.{blur}", "5.", 1, 0, 0}});
}

// Without a selection Delete does nothing by default. With one, even one character long, the whole
// value is cleared, and Backspace on a selection does the same; DelAllClear removes the need for a
// selection.
TEST(NumberEntryKeys, DeleteClearsASelectionOrWithDelAllClearEverything)
{
    Expect(Defaults, 12,
           {
               {"{click}{del}", "12", 2, 0, 0},
               {"{focus}{del}", "", 0, 0, 0},
               {"{click}{sel:1,1}{del}", "", 0, 0, 0},
               {"{focus}{bs}", "", 0, 0, 0},
               {"{click}{sel:0,1}{bs}", "", 0, 0, 0},
           });
    Expect(ClearsAll, 12, {{"{click}{del}", "", 0, 0, 0}});
}

// The value to restore is recorded when the focus arrives. In the second row 12 is recorded first,
// then 34 at the second focus gain, so Escape brings back 34. Text written from outside during the
// focus does not replace the record.
TEST(NumberEntryKeys, EscapeRestoresTheValueOfTheLastFocusGain)
{
    Expect(Defaults, 12,
           {
               {"{focus}34{esc}", "12", 2, 0, 0},
               {"{focus}34{blur}{focus}5{esc}", "34", 2, 0, 0},
               {"{focus}{text:30}{esc}", "12", 2, 0, 0},
           });
}

// Editing attempts are ignored without a beep, including a minus or point. Escape must not restore
// either: in the last row it would otherwise turn the new 30 back into 12.
TEST(NumberEntryKeys, AReadOnlyFieldKeepsItsValue)
{
    Expect(Defaults, 12,
           {
               {"{click}{bs}", "12", 2, 0, 0},
               {"{focus}{del}", "12", 2, 0, 0},
               {"{click}5-.a", "12", 2, 0, 0},
               {"{click}{^V}{^X}{^Z}", "12", 2, 0, 0},
               {"{focus}{paste}{cut}{clear}{undo}", "12", 2, 0, 0},
               // A text written from outside is not editing: a spinner still sets the value.
               {"{focus}{text:30}{esc}", "30", 2, 0, 0},
           },
           true);
}

// Read-only blocks changes to the value, not selection or navigation. Length is 1 because the text
// is the single character "8".
TEST(NumberEntryKeys, ReadOnlyHomeSelectsAndEnterMovesOn)
{
    LoadedField f(FieldA, 8);
    f.Window.ReadOnly = true;
    Play(f, "{click}{home}");
    EXPECT_EQ(f.Window.Start, 0);
    EXPECT_EQ(f.Window.Length, 1);
    Play(f, "{enter}");
    EXPECT_EQ(f.Window.NextRequests, 1);
}

TEST(NumberEntryKeys, CtrlCPassesAlwaysAndTheEditingCharactersOnlyWhenEditable)
{
    LoadedField f(Defaults, 12);
    EXPECT_TRUE(f.Entry.HandleChar(CopyChar));
    for (const char32_t ch : {PasteChar, CutChar, UndoChar}) {
        EXPECT_TRUE(f.Entry.HandleChar(ch));
    }
    // False means the window must not process the character itself. The first three still edit the
    // value, 12 to 125 to -125 to "-125.", and the rest change nothing here: Backspace, Return and
    // Escape do their work on key-down.
    for (const char32_t ch : {U'5', U'-', U'.', U'a', U'\b', U'\r', U'\x1b', U'５'}) {
        EXPECT_FALSE(f.Entry.HandleChar(ch));
    }
    f.Window.ReadOnly = true;
    EXPECT_TRUE(f.Entry.HandleChar(CopyChar));
    for (const char32_t ch : {PasteChar, CutChar, UndoChar}) {
        EXPECT_FALSE(f.Entry.HandleChar(ch));
    }
    EXPECT_EQ(f.Window.Text, "-125.");
    EXPECT_EQ(f.Window.Beeps, 0);
}

// The old value is discarded whatever is selected: with just the "4" of 345 selected, pasting 12
// gives 12 and not 3125.
TEST(NumberEntryClipboard, APasteReplacesTheWholeValue)
{
    for (const char* keys : {"{click}{paste}", "{click}{sel:1,1}{paste}", "{focus}{^V}"}) {
        SCOPED_TRACE(keys);
        LoadedField f(Defaults, 345);
        f.Window.Clipboard = "12";
        Play(f, keys);
        EXPECT_EQ(f.Window.Text, "12");
        EXPECT_EQ(f.Entry.Value(), 12);
    }
    // A clipboard without text, or with text that is no number, still replaces the value and gives
    // zero, which the default field shows as an empty text. Separators and full-width digits are
    // read as a number.
    const std::pair<std::optional<std::string>, const char*> clipboards[] = {
        {std::nullopt, ""}, {"abc", ""}, {"1,234.5", "1,234.5"}, {"１２", "12"}, {"-7", "-7"}};
    for (const auto& [clipboard, text] : clipboards) {
        LoadedField f(Defaults, 345);
        f.Window.Clipboard = clipboard;
        Play(f, "{paste}");
        EXPECT_EQ(f.Window.Text, text) << clipboard.value_or("(no text)");
    }
}

// The clipboard receives just the selected "45", but the remaining "3" does not become the value:
// any cut or clear sets zero. That appears as "0" or as an empty text, depending on ZeroDisplay.
TEST(NumberEntryClipboard, CutAndClearTakeThePartAndSetZero)
{
    LoadedField f(FieldA, 345);
    Play(f, "{click}{sel:1,2}{cut}");
    EXPECT_EQ(f.Window.Clipboard, "45");
    EXPECT_EQ(f.Window.Text, "0");
    EXPECT_EQ(f.Entry.Value(), 0);

    LoadedField g(Defaults, 345);
    Play(g, "{click}{sel:0,1}{clear}");
    EXPECT_EQ(g.Window.Text, "");
    EXPECT_EQ(g.Entry.Value(), 0);
}

TEST(NumberEntryClipboard, UndoReadsBackWhatTheEditWindowRestored)
{
    // Cutting everything leaves the empty text that zero shows, so nothing rewrites it
    // and the edit window's undo still has the cut text.
    LoadedField f(Defaults, 345);
    Play(f, "{focus}{cut}");
    EXPECT_EQ(f.Window.Text, "");
    Play(f, "{undo}");
    EXPECT_EQ(f.Window.Text, "345");
    EXPECT_EQ(f.Entry.Value(), 345);
    // With nothing to undo the text is read as it stands.
    LoadedField g(Defaults, 0);
    // A lone minus reads as zero, so the re-read drops both the text and the pending sign.
    Play(g, "-{undo}");
    EXPECT_EQ(g.Window.Text, "");
    EXPECT_FALSE(g.Entry.MinusEntered());
}

// Outside text passes through the same limits as a value set by the program: "1,234" is clamped to
// 999 and "-5" loses its sign. Unreadable or empty text becomes 0.
TEST(NumberEntryOutsideText, IsReadIntoValueWithTheCaretAtTheEnd)
{
    const struct {
        const char* Text;
        const char* Shown;
        long double Value;
    } cases[] = {{"9", "9", 9},   {"12", "12", 12}, {"1,234", "999", 999},
                 {"abc", "0", 0}, {"-5", "5", 5},   {"", "0", 0}};
    for (const auto& c : cases) {
        LoadedField f(FieldA, 8);
        f.Entry.HandleSetText(c.Text);
        EXPECT_EQ(f.Window.Text, c.Shown) << c.Text;
        EXPECT_EQ(f.Entry.Value(), c.Value) << c.Text;
        // The byte count works as the caret position because these texts are ASCII. With a
        // multi-byte leading character the two would differ.
        EXPECT_EQ(f.Window.Start, static_cast<int>(f.Window.Text.size())) << c.Text;
        EXPECT_EQ(f.Window.Length, 0) << c.Text;
    }
}

// Without a parent the window takes the new text but the value stays at 8. The second field has
// had neither SetValue nor EndLoading, so nothing has been drawn yet and its text is not parsed.
TEST(NumberEntryOutsideText, IsOnlyStoredWithoutAParentOrBeforeTheFirstDrawing)
{
    LoadedField orphan(FieldA, 8);
    orphan.Window.Parent = false;
    orphan.Entry.HandleSetText("9");
    EXPECT_EQ(orphan.Window.Text, "9");
    EXPECT_EQ(orphan.Entry.Value(), 8);

    FakeField loading;
    ThreeDigits(loading.Entry);
    EXPECT_FALSE(loading.Entry.ParseOuterText());
    loading.Entry.HandleSetText("9");
    EXPECT_EQ(loading.Entry.Value(), 0);
}

TEST(NumberEntryNavigation, EnterAndTheArrowsMoveTheFocusWhenAsked)
{
    LoadedField f(FieldA, 8);
    // The form moves the focus inside the request: the field loses it there.
    f.Window.OnNavigation = [&f] { f.Entry.HandleFocusLoss(); };
    Play(f, "{click}5");
    // False means the field has used up the key. The focus loss runs inside this call, and the
    // typed 85 must survive it.
    EXPECT_FALSE(f.Entry.HandleKeyDown(EntryKey::Return));
    EXPECT_EQ(f.Window.NextRequests, 1);
    EXPECT_EQ(f.Entry.EntryValue(), 85);

    // With ArrowNext off the arrows are passed on and request nothing; with it on, Up asks for the
    // previous control and Down for the next, which brings the next requests to two.
    EXPECT_TRUE(f.Entry.HandleKeyDown(EntryKey::Up));
    EXPECT_TRUE(f.Entry.HandleKeyDown(EntryKey::Down));
    f.Entry.SetArrowNext(true);
    EXPECT_FALSE(f.Entry.HandleKeyDown(EntryKey::Up));
    EXPECT_FALSE(f.Entry.HandleKeyDown(EntryKey::Down));
    EXPECT_EQ(f.Window.PreviousRequests, 1);
    EXPECT_EQ(f.Window.NextRequests, 2);

    f.Entry.SetEnterNext(false);
    EXPECT_TRUE(f.Entry.HandleKeyDown(EntryKey::Return));
    EXPECT_EQ(f.Window.NextRequests, 2);
    EXPECT_TRUE(f.Entry.HandleKeyDown(EntryKey::Other));
    // These keys are withheld from the window whether or not they change the value, so that its
    // built-in editing cannot alter the text behind the field's back.
    for (const EntryKey key :
         {EntryKey::Back, EntryKey::Escape, EntryKey::Home, EntryKey::Left, EntryKey::Delete}) {
        EXPECT_FALSE(f.Entry.HandleKeyDown(key));
    }
}

// The text is "1,234", five characters with the comma. A partial selection collapses to position 5
// on mouse-up, but a full one is kept. A double click protects its partial selection for one
// mouse-up, which also clears the flag.
TEST(NumberEntryMouse, AClickLeavesTheCaretAtTheEndAndKeepsAWholeSelection)
{
    LoadedField f(Defaults, 1234);
    f.Window.Select(1, 2);
    f.Entry.HandleMouseUp();
    EXPECT_EQ(f.Window.Start, 5);
    EXPECT_EQ(f.Window.Length, 0);

    f.Window.Select(0, 5);
    f.Entry.HandleMouseUp();
    EXPECT_EQ(f.Window.Start, 0);
    EXPECT_EQ(f.Window.Length, 5);

    f.Window.Select(2, 3);
    f.Entry.HandleDoubleClick();
    f.Entry.HandleMouseUp();
    EXPECT_EQ(f.Window.Start, 2);
    EXPECT_EQ(f.Window.Length, 3);
    EXPECT_FALSE(f.Entry.DoubleClicked());
}

// The mouse flag is used up by the focus gain that follows it, and a focus loss clears it as well.
// Otherwise a click in an already focused field would suppress the selection at the next keyboard
// focus.
TEST(NumberEntryFocus, KeyboardFocusSelectsAndAClickDoesNot)
{
    LoadedField f(Defaults, 1234);
    f.Entry.HandleFocusGain();
    EXPECT_EQ(f.Window.Length, 5);
    EXPECT_EQ(f.Window.InputMethodCloses, 1);
    f.Entry.HandleFocusLoss();

    f.Entry.HandleMouseActivate();
    f.Entry.HandleFocusGain();
    EXPECT_EQ(f.Window.Length, 0);
    EXPECT_FALSE(f.Entry.MouseActivated());

    // A click while focused is forgotten when the focus leaves.
    f.Entry.HandleMouseActivate();
    f.Entry.HandleFocusLoss();
    f.Entry.HandleFocusGain();
    EXPECT_EQ(f.Window.Length, 5);

    f.Entry.HandleFocusLoss();
    f.Window.AutoSelect = false;
    f.Entry.HandleFocusGain();
    EXPECT_EQ(f.Window.Length, 0);
}

// Values and display.

struct ValueCase {
    long double Given;
    const char* Text;
    long double Value;
    int Digits;
    int Decimals;
    bool Minus;
};

void ExpectValues(Configure configure, std::initializer_list<ValueCase> cases)
{
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.Given));
        LoadedField f(configure, 0);
        f.Entry.SetValue(c.Given);
        EXPECT_EQ(f.Window.Text, c.Text);
        // The comparison is exact, so fractional expectations need the L suffix: where long double
        // is wider than double, 12.345 and 12.345L are different numbers.
        EXPECT_EQ(f.Entry.Value(), c.Value);
        EXPECT_EQ(f.Entry.DigitCount(), c.Digits);
        EXPECT_EQ(f.Entry.DecimalCount(), c.Decimals);
        EXPECT_EQ(f.Entry.MinusEntered(), c.Minus);
    }
}

// Integer digits are served first and decimals get what is left: 1234567.891 has seven, so two
// decimals are shown. Rounding affects the display alone, while clamping changes the value.
// 0.000000001 is below the eight decimals possible beside the leading zero and is stored as 0.
TEST(NumberEntryValue, DefaultsShowNineDigitsWithSeparators)
{
    ExpectValues(Defaults, {
                               {0, "", 0, 0, 0, false},
                               {1000, "1,000", 1000, 4, 0, false},
                               {1234567.891L, "1,234,567.89", 1234567.891L, 9, 2, false},
                               {-1234.5L, "-1,234.5", -1234.5L, 5, 1, true},
                               {123456789.5L, "123,456,790", 123456789.5L, 9, 0, false},
                               {1e15L, "999,999,999", 999999999, 9, 0, false},
                               {-1e15L, "-999,999,999", -999999999, 9, 0, true},
                               {999999999, "999,999,999", 999999999, 9, 0, false},
                               {0.000000001L, "", 0, 0, 0, false},
                               {0.00000001L, "0.00000001", 0.00000001L, 9, 8, false},
                               {-0.0L, "", 0, 0, 0, false},
                           });
    ExpectValues([](NumberEntry& e) { e.SetPutAComma(false); },
                 {{-1234.5L, "-1234.5", -1234.5L, 5, 1, true}});
}

// Two integer digits leave one decimal, so 12.001 rounds to 12.0 and is shown as "12.", the point
// marking that it is not whole. 99.95 rounds up to "100.0", but the counts stay at three digits
// and one decimal.
TEST(NumberEntryValue, ThreeDigitsWithFreeDecimals)
{
    ExpectValues(ThreeDigits, {
                                  {12.5L, "12.5", 12.5L, 3, 1, false},
                                  {0.015L, "0.02", 0.015L, 3, 2, false},
                                  {12.001L, "12.", 12.001L, 2, 0, false},
                                  {99.95L, "100.0", 99.95L, 3, 1, false},
                                  {999.4L, "999", 999, 3, 0, false},
                                  {0.004L, "", 0, 0, 0, false},
                                  {-0.001L, "-", 0, 0, 0, true},
                              });
    ExpectValues(
        [](NumberEntry& e) {
            ThreeDigits(e);
            e.SetZeroDisplay(true);
        },
        {{-0.001L, "-0", 0, 0, 0, true}});
    ExpectValues(
        [](NumberEntry& e) {
            ThreeDigits(e);
            e.SetZeroDisplay(true);
            e.SetLeadingChar('#');
        },
        {
            {0, "#0", 0, 0, 0, false},
            {-0.001L, "#-0", 0, 0, 0, true},
            {-5, "#-5", -5, 1, 0, true},
        });
    // Exact zero hides the leading character along with the number, while a negative that rounds
    // away still shows it before the minus.
    ExpectValues([](NumberEntry& e) { e.SetLeadingChar('#'); }, {
                                                                    {0, "", 0, 0, 0, false},
                                                                    {-0.0000000001L, "#-", 0, 0, 0, true},
                                                                    {1234, "#1,234", 1234, 4, 0, false},
                                                                });
}

// Fixed decimals count as digits, so 8 shown as "8.00" has three. A small nonzero value keeps its
// zeros as "0.00", whereas an exact 0 is empty, or a bare "0" with ZeroDisplay.
TEST(NumberEntryValue, FiveDigitsWithTwoFixedDecimals)
{
    ExpectValues(FiveTwo, {
                              {8, "8.00", 8, 3, 2, false},
                              {12.345L, "12.35", 12.345L, 4, 2, false},
                              {1000, "999.99", 999.99L, 5, 2, false},
                              {0.004L, "0.00", 0, 0, 2, false},
                              {-0.001L, "-0.00", 0, 0, 2, true},
                              {0, "", 0, 0, 0, false},
                          });
    ExpectValues(
        [](NumberEntry& e) {
            FiveTwo(e);
            e.SetZeroDisplay(true);
        },
        {{0, "0", 0, 0, 0, false}});
}

TEST(NumberEntryValue, TheProgramsLengthFields)
{
    ExpectValues(FieldA, {
                             {0, "0", 0, 0, 0, false},
                             {8, "8", 8, 1, 0, false},
                             {1000, "999", 999, 3, 0, false},
                             {12.5L, "13", 12.5L, 2, 0, false},
                             {0.001L, "0", 0, 0, 0, false},
                             {-5, "5", 5, 1, 0, false},
                             {-5000, "999", 999, 3, 0, false},
                             {-0.001L, "0", 0, 0, 0, false},
                         });
}

// NaN compares false with any limit, so clamping by comparison would let it through; it needs its
// own check.
TEST(NumberEntryValue, ANaNCountsAsZero)
{
    ExpectValues(Defaults, {{std::numeric_limits<long double>::quiet_NaN(), "", 0, 0, 0, false}});
}

// ShowValue skips the range: 5000 stays stored in a field whose limit is 999. Callers who need the
// limits enforced must use SetValue.
TEST(NumberEntryValue, ShowValueStoresTheNumberUnclamped)
{
    LoadedField f(FieldA, 8);
    f.Entry.ShowValue(5000);
    EXPECT_EQ(f.Entry.Value(), 5000);
    EXPECT_EQ(f.Window.Start, static_cast<int>(f.Window.Text.size()));
}

// Loading.

TEST(NumberEntryLoading, ConstructionWritesNothingAndEndOfLoadingDraws)
{
    FakeField f;
    EXPECT_EQ(f.Window.TextWrites, 0);
    EXPECT_EQ(f.Entry.MaxDigits(), 9);
    EXPECT_EQ(f.Entry.FixDecimal(), -1);
    EXPECT_TRUE(f.Entry.PrmtNegative());
    EXPECT_TRUE(f.Entry.PutAComma());
    EXPECT_EQ(f.Entry.LeadingChar(), ' ');
    EXPECT_FALSE(f.Entry.ParseOuterText());
    EXPECT_TRUE(f.Entry.Loading());

    // SetValue draws even before loading has ended, and that first drawing turns on the parsing of
    // outside text. The limit lowered next takes effect on the value at EndLoading.
    f.Entry.SetValue(1234);
    EXPECT_EQ(f.Window.Text, "1,234");
    EXPECT_TRUE(f.Entry.ParseOuterText());
    f.Entry.SetMaxDigits(3);
    f.Entry.EndLoading();
    EXPECT_FALSE(f.Entry.Loading());
    EXPECT_EQ(f.Window.Text, "999");
    EXPECT_EQ(f.Entry.EntryValue(), 999);
    EXPECT_TRUE(f.Entry.ParseOuterText());
}

// Setters.

TEST(NumberEntrySetters, MaxDigitsRefusesOutOfRangeAndClampsTheValue)
{
    LoadedField f(FiveTwo, 12);
    // 0 and 16 lie just outside the accepted range. 2 is refused because two fixed decimals would
    // leave no integer digit. A refused number leaves the old setting; it is not clamped.
    for (const int n : {0, 16, 2, -3}) {
        f.Entry.SetMaxDigits(n);
        EXPECT_EQ(f.Entry.MaxDigits(), 5) << n;
    }
    LoadedField g(Defaults, 123);
    g.Entry.SetMaxDigits(2);
    EXPECT_EQ(g.Entry.Value(), 99);
    EXPECT_EQ(g.Window.Text, "99");

    LoadedField h(Defaults, 12);
    // 12 fits into both nine and two digits, so neither call has a reason to rewrite the text.
    const int writes = h.Window.TextWrites;
    h.Entry.SetMaxDigits(9);
    h.Entry.SetMaxDigits(2);
    EXPECT_EQ(h.Window.TextWrites, writes);
}

// At least one integer digit must remain, so three digits allow two decimals at most, and anything
// negative means free decimals. Surplus decimals are cut toward zero, not rounded: 12.75 becomes
// 12 and -12.759 becomes -12.75.
TEST(NumberEntrySetters, FixDecimalIsClampedAndCutsTheValue)
{
    LoadedField f(ThreeDigits, 0);
    f.Entry.SetFixDecimal(5);
    EXPECT_EQ(f.Entry.FixDecimal(), 2);
    f.Entry.SetFixDecimal(-7);
    EXPECT_EQ(f.Entry.FixDecimal(), -1);

    LoadedField g(Defaults, 12.75L);
    g.Entry.SetFixDecimal(0);
    EXPECT_EQ(g.Entry.Value(), 12);
    EXPECT_EQ(g.Window.Text, "12");

    LoadedField h(Defaults, -12.759L);
    h.Entry.SetFixDecimal(2);
    EXPECT_EQ(h.Entry.Value(), -12.75L);
    EXPECT_EQ(h.Window.Text, "-12.75");
}

TEST(NumberEntrySetters, LeadingCharRewritesTheTextOfALiveField)
{
    LoadedField f(Defaults, 12);
    f.Entry.SetLeadingChar('#');
    EXPECT_EQ(f.Window.Text, "#12");
    EXPECT_EQ(f.Entry.Value(), 12);
    // A null character is stored as a space, and a space means that no leading character is shown.
    f.Entry.SetLeadingChar('\0');
    EXPECT_EQ(f.Entry.LeadingChar(), ' ');
    EXPECT_EQ(f.Window.Text, "12");
    EXPECT_EQ(f.Entry.Value(), 12);
    // A byte that is no character by itself (a double-byte character's first half, or
    // unused) is no leading character.
    for (const char half : {'\x80', '\x81', '\xA0', '\xE0', '\xFC', '\xFF'}) {
        f.Entry.SetLeadingChar(half);
        EXPECT_EQ(f.Entry.LeadingChar(), ' ') << static_cast<int>(static_cast<unsigned char>(half));
        EXPECT_EQ(f.Window.Text, "12");
    }

    LoadedField g(Defaults, -5);
    g.Entry.SetLeadingChar('$');
    EXPECT_EQ(g.Window.Text, "$-5");
    EXPECT_EQ(g.Entry.Value(), -5);
}

TEST(NumberEntrySetters, AKatakanaLeadingCharIsShownInItsHalfWidthForm)
{
    LoadedField f(Defaults, 12);
    f.Entry.SetLeadingChar('\xB1'); // ｱ
    EXPECT_EQ(f.Entry.LeadingChar(), '\xB1');
    // The literal is split because a hex escape takes as many hex digits as follow it: in one
    // piece, the "12" would be read as part of \xB1.
    EXPECT_EQ(f.Window.Text, "\xEF\xBD\xB1"
                             "12");
    EXPECT_EQ(f.Entry.Value(), 12);
    EXPECT_EQ(f.Window.Start, 3);   // the caret counts the katakana as one character
    f.Entry.SetLeadingChar('\xDF'); // ﾟ, the last of them
    EXPECT_EQ(f.Window.Text, "\xEF\xBE\x9F"
                             "12");
    EXPECT_EQ(f.Entry.Value(), 12);
    f.Entry.SetLeadingChar(' ');
    EXPECT_EQ(f.Window.Text, "12");

    LoadedField g(Defaults, -5);
    g.Entry.SetLeadingChar('\xA1'); // ｡, the first of them
    EXPECT_EQ(g.Window.Text, "\xEF\xBD\xA1"
                             "-5");
    EXPECT_EQ(g.Entry.Value(), -5);
    // The leading character is skipped when outside text is read, so text in the field's own
    // display form gives the right number.
    g.Entry.HandleSetText("\xEF\xBD\xA1"
                          "1,234");
    EXPECT_EQ(g.Entry.Value(), 1234);
    EXPECT_EQ(g.Window.Text, "\xEF\xBD\xA1"
                             "1,234");
}

TEST(NumberEntrySetters, PrmtNegativeFalseTakesTheMagnitude)
{
    LoadedField f(Defaults, -3);
    f.Entry.SetPrmtNegative(false);
    EXPECT_EQ(f.Entry.Value(), 3);
    EXPECT_EQ(f.Window.Text, "3");
    // A minus typed before any digit goes too, or the digits would make a negative number.
    LoadedField g(Defaults, 0);
    Play(g, "-");
    g.Entry.SetPrmtNegative(false);
    EXPECT_FALSE(g.Entry.MinusEntered());
    Play(g, "5");
    EXPECT_EQ(g.Entry.Value(), 5);
}

TEST(NumberEntrySetters, ZeroDisplayAndPutACommaRedraw)
{
    LoadedField f(Defaults, 0);
    f.Entry.SetZeroDisplay(true);
    EXPECT_EQ(f.Window.Text, "0");
    f.Entry.SetValue(1234);
    f.Entry.SetPutAComma(false);
    EXPECT_EQ(f.Window.Text, "1234");
}

// Colours.

constexpr Color Red = Color::Rgb(255, 0, 0);
constexpr Color Green = Color::Rgb(0, 128, 0);
constexpr Color Blue = Color::Rgb(0, 0, 255);

TEST(NumberEntryColors, NegativesAreDrawnInMinusColor)
{
    LoadedField f(Defaults, 0);
    f.Entry.SetMinusColor(Red);
    f.Entry.SetValue(-5);
    EXPECT_EQ(f.Window.Font, Red);
    f.Entry.SetValue(5);
    EXPECT_EQ(f.Window.Font, Color::WindowText());
    // The lone minus already colours the field although its value is 0: the colour follows the
    // entered sign, not the stored number.
    Play(f, "{focus}-");
    EXPECT_EQ(f.Window.Font, Red);
    EXPECT_FALSE(f.Entry.ColorSwitching());
    EXPECT_EQ(f.Entry.PlusColor(), Color::WindowText());
}

// The field is showing its minus colour when green arrives. Green is remembered for positive
// values and the font goes back to red; it appears at the next positive value. MinusColor is left
// alone because it was set separately.
TEST(NumberEntryColors, AnOutsideColourBecomesThePlusColour)
{
    LoadedField f(Defaults, 0);
    f.Entry.SetMinusColor(Red);
    f.Entry.SetValue(-5);
    f.Window.SetFontFromOutside(Green);
    EXPECT_EQ(f.Window.Font, Red);
    EXPECT_EQ(f.Entry.PlusColor(), Green);
    EXPECT_FALSE(f.Entry.ColorSwitching());
    f.Entry.SetValue(5);
    EXPECT_EQ(f.Window.Font, Green);
    f.Window.SetFontFromOutside(Blue);
    EXPECT_EQ(f.Entry.PlusColor(), Blue);
    EXPECT_EQ(f.Entry.MinusColor(), Red);
}

// No separate minus colour was set, so both colours move together. A change of sign then needs no
// colour write, which the unchanged counter confirms.
TEST(NumberEntryColors, AOneColourFieldFollowsTheFont)
{
    LoadedField f(Defaults, -5);
    f.Window.SetFontFromOutside(Blue);
    EXPECT_EQ(f.Entry.PlusColor(), Blue);
    EXPECT_EQ(f.Entry.MinusColor(), Blue);
    const int writes = f.Window.ColorWrites;
    f.Entry.SetValue(5);
    f.Entry.SetValue(-7);
    EXPECT_EQ(f.Window.ColorWrites, writes);
    EXPECT_EQ(f.Window.Font, Blue);
}

} // namespace
} // namespace pellox
