/*
 * Drives the numeric field TNValEdit with simulated keys, clicks, palettes and clipboard contents
 * inside an active window, and checks the text, value, selection, focus, colours and beeps that
 * result. The fixture puts the field between two plain edits, so that leaving it forwards or
 * backwards shows in which of them has the focus. Tests set the field's properties, then call
 * Load, which sets a number and ends the silent loading phase, and then bring the focus in by Tab
 * or by click, since the field treats the two differently. The clipboard and the application's
 * palette are shared by the whole process, so the clipboard is cleared before a test and a changed
 * palette is put back.
 */
#include "controls/NValEdit.h"

#include "controls/Beep.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>

namespace pellox {
namespace {

// Waits for the window's activation itself, however long a loaded desktop takes to deliver it
// (under Wine the first window of a run may take seconds); the test's own time limit ends a
// wait that never ends.
void AwaitActivation(const QWidget& window)
{
    // Active for the widgets and, with the focus window, for the focus too.
    while (!window.isActiveWindow() || window.windowHandle() == nullptr ||
           !window.windowHandle()->isActive()) {
        // Blocks until an event arrives instead of spinning; the condition is then looked at
        // again, because the event may have nothing to do with activation.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// A window with the field between two plain edits, active, with the focus on the first.
class NValEditTest : public ::testing::Test {
protected:
    // The order matters. Qt's default tab order follows the order in which the widgets are
    // created, so before, field, after makes Tab go through them from top to bottom. The focus is
    // set only once the window is active, as a widget in an inactive window does not get the
    // keyboard focus.
    void SetUp() override
    {
        // The hook holds this fixture's address and outlives the test unless it is taken off,
        // which TearDown does.
        SetBeepHook([this] { ++beeps; });
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        field = new TNValEdit(&window);
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        AwaitActivation(window);
        before->setFocus(Qt::OtherFocusReason);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override { SetBeepHook({}); }

    // A three-digit whole number without a sign that shows 0 and moves on at Enter: the kind of
    // field that holds a length.
    void LoadThreeDigitWholeField(long double value)
    {
        field->SetMaxDigits(3);
        field->SetPrmtNegative(false);
        field->SetFixDecimal(0);
        field->SetZeroDisplay(true);
        field->SetEnterNext(true);
        Load(value);
    }
    // Changed stays silent until EndLoading, so the first number raises no signal. Some tests call
    // this again later just to put a known number back.
    void Load(long double value)
    {
        field->SetValue(value);
        field->EndLoading();
    }

    void FocusByTab() { QTest::keyClick(before, Qt::Key_Tab); }
    // The click lands four pixels from the left edge, well away from the right-aligned digits. Qt
    // itself would put the caret in front of the text there, so a caret at the end is the field's
    // own doing.
    void FocusByClick() { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2)); }

    // The point of the field's text in front of character position.
    QPoint PointAt(int position) const
    {
        // Walks from the left edge to the first pixel that Qt assigns to this caret position, then
        // goes one pixel further in, to be clear of the boundary. A position that is not found
        // gives the null point.
        for (int x = 0; x < field->width(); ++x) {
            if (field->cursorPositionAt(QPoint(x, field->height() / 2)) == position) {
                return QPoint(x + 1, field->height() / 2);
            }
        }
        return {};
    }

    // The event is sent straight to the field, so the menu already exists when sendEvent returns.
    // It is looked up as a child of the field, which works only while no earlier menu is left
    // there; Choose sees to that.
    QMenu* OpenMenu()
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(field, &event);
        return field->findChild<QMenu*>();
    }
    // Chooses an entry of the menu from the keyboard, as a user can: the entry made current,
    // then Return, which triggers it on Qt 6.4 and 6.8 alike (a synthetic click on the entry
    // triggers it on 6.4 only).
    void Choose(QMenu* menu, const char* name)
    {
        // The entries are found by object name, not by their label, which depends on the language.
        // A failed ASSERT here leaves only this helper, and the calling test goes on.
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        // Qt holds back deferred deletions until control returns to an event loop, which does not
        // happen within a test, so they are carried out by hand. Otherwise the next OpenMenu could
        // find the old menu.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(field->findChild<QMenu*>(), nullptr);
    }

    // Owns the three edits below as its children, so they go with the fixture and are not deleted
    // by hand.
    QWidget window;
    QLineEdit* before = nullptr;
    TNValEdit* field = nullptr;
    QLineEdit* after = nullptr;
    int beeps = 0;
};

TEST_F(NValEditTest, IsRightAlignedWithoutInputMethodOrDrops)
{
    Load(0);
    EXPECT_TRUE(field->alignment() & Qt::AlignRight);
    EXPECT_FALSE(field->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(field->acceptDrops());
    // QLineEdit sets the input method attribute anew whenever read-only changes, so turning it on
    // and off checks that the field keeps it off afterwards too.
    field->setReadOnly(true);
    field->setReadOnly(false);
    EXPECT_FALSE(field->testAttribute(Qt::WA_InputMethodEnabled));
}

// An input method that is on asks the focused widget whether it takes composed text; the field
// says no, editable or read-only, so the input method passes the plain digit keys on.
TEST_F(NValEditTest, TellsTheInputMethodThatItTakesNoComposedText)
{
    Load(8);
    FocusByTab();
    ASSERT_EQ(QGuiApplication::focusObject(), field);
    for (const bool readOnly : {false, true, false}) {
        field->setReadOnly(readOnly);
        EXPECT_FALSE(field->inputMethodQuery(Qt::ImEnabled).toBool()) << "read-only " << readOnly;
        // The question that the platform's input method context asks of the focused widget.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(QGuiApplication::focusObject(), &query);
        EXPECT_FALSE(query.value(Qt::ImEnabled).toBool()) << "read-only " << readOnly;
        QTest::keyClicks(field, "12");
        EXPECT_EQ(field->text(), readOnly ? "8" : "12");
        // Restores the start of a round: the 8 is back and selected, so the next 12 replaces it
        // instead of joining it.
        Load(8);
        field->selectAll();
    }
}

TEST_F(NValEditTest, KeyboardFocusSelectsTheTextAndAClickPutsTheCaretAtTheEnd)
{
    Load(1234);
    bool selectedOnEntry = false;
    // Samples the selection at the moment Entered is emitted, which shows that the text is already
    // selected when a listener hears of the focus.
    QObject::connect(field, &TNValEdit::Entered, [&] { selectedOnEntry = field->hasSelectedText(); });

    FocusByTab();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), "1,234");
    EXPECT_TRUE(selectedOnEntry);

    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_TRUE(after->hasFocus());
    FocusByClick();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_FALSE(selectedOnEntry);
    EXPECT_FALSE(field->hasSelectedText());
    // Five is the length of \"1,234\", separator included.
    EXPECT_EQ(field->cursorPosition(), 5);

    QTest::keyClick(field, Qt::Key_Tab);
    field->SetAutoSelect(false);
    FocusByTab();
    EXPECT_FALSE(field->hasSelectedText());
}

TEST_F(NValEditTest, DigitsAfterAKeyboardFocusStartANewNumberAndAfterAClickAppend)
{
    LoadThreeDigitWholeField(8);
    FocusByTab();
    // Tab selected the 8, so 12 replaces it. The later click leaves the caret behind the 12 with
    // nothing selected, so the 3 makes 123, just within the three digits.
    QTest::keyClicks(field, "12");
    EXPECT_EQ(field->text(), "12");
    QTest::keyClick(field, Qt::Key_Tab);
    FocusByClick();
    QTest::keyClicks(field, "3");
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(field->Value(), 123);
}

TEST_F(NValEditTest, ADoubleClickKeepsItsWordSelection)
{
    field->SetLeadingChar('#');
    Load(1234);
    ASSERT_EQ(field->text(), "#1,234");
    FocusByClick();
    // Position 3 in \"#1,234\" lies between the separator and the 2, so the double click falls on
    // digits.
    const QPoint inDigits = PointAt(3);
    QTest::mouseClick(field, Qt::LeftButton, {}, inDigits);
    EXPECT_FALSE(field->hasSelectedText());
    // QTest's double click ends on the second press; the user releases the button.
    QTest::mouseDClick(field, Qt::LeftButton, {}, inDigits);
    QTest::mouseRelease(field, Qt::LeftButton, {}, inDigits);
    EXPECT_TRUE(field->hasSelectedText());
    // A word is only part of \"#1,234\"; the whole text here would mean that a select-all had
    // replaced Qt's word selection.
    EXPECT_NE(field->selectedText(), field->text());
    EXPECT_FALSE(field->Entry().DoubleClicked());
}

// The main keyboard's Return and the keypad's Enter are the one Enter key.
struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// GoogleTest finds this by argument-dependent lookup and prints the key's name in place of the
// struct's raw bytes, so it has to stay in the namespace of EnterKey.
void PrintTo(const EnterKey& enter, std::ostream* os) { *os << enter.name; }

class NValEditEnterTest : public NValEditTest, public testing::WithParamInterface<EnterKey> {};

TEST_P(NValEditEnterTest, MovesTheFocusOnAfterTheFieldLeftItsEntry)
{
    const EnterKey& enter = GetParam();
    field->SetFixDecimal(2);
    field->SetEnterNext(true);
    Load(0);
    FocusByTab();
    QTest::keyClicks(field, "5");
    // The two decimals are not filled in while typing; 5 becomes 5.00 only when the focus leaves.
    EXPECT_EQ(field->text(), "5");
    QTest::keyClick(field, enter.key, enter.modifiers);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(field->text(), "5.00");
    EXPECT_EQ(field->Entry().EntryValue(), 5);

    field->SetEnterNext(false);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, enter.key, enter.modifiers);
    EXPECT_TRUE(field->hasFocus());
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores, hence no blank in KeypadEnter.
INSTANTIATE_TEST_SUITE_P(Keys, NValEditEnterTest,
                         testing::Values(EnterKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                         EnterKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const testing::TestParamInfo<EnterKey>& info) { return info.param.name; });

TEST_F(NValEditTest, ArrowsMoveTheFocusOnlyWithArrowNext)
{
    Load(5);
    FocusByTab();
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_TRUE(field->hasFocus());

    field->SetArrowNext(true);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_TRUE(before->hasFocus());
    // Up has put the focus on the first edit, so Tab leads into the field again.
    FocusByTab();
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_TRUE(after->hasFocus());
}

TEST_F(NValEditTest, EditingKeysRunTheEntryAndNeverQLineEdit)
{
    Load(345);
    FocusByClick();
    // Left must not move the caret: the 6 typed below lands at the end and gives 3,456, where a
    // moved caret would give 3,465. Had Ctrl+A selected the text, the 6 would have replaced it.
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClicks(field, "a ,+");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    // A full-width five is a digit to Unicode but not to this field, which drops it.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUtf8("５"), {});
    EXPECT_EQ(field->text(), "345");
    QTest::keyClicks(field, "6");
    EXPECT_EQ(field->text(), "3,456");

    // QLineEdit would delete a whole word at Ctrl+Backspace; the field takes off one digit, and
    // the separator goes with it, from 3,456 to 345.
    QTest::keyClick(field, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "345");
    QTest::keyClick(field, Qt::Key_Home);
    EXPECT_EQ(field->selectedText(), "345");
    QTest::keyClick(field, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), "");
    QTest::keyClicks(field, "12");
    // Escape brings back 345, the number from when the focus came in, and not the empty text that
    // stood before the 12.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->text(), "345");

    // Two ways in that bypass the keys: text committed by an input method, and the middle button,
    // which pastes the primary selection under X11.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("7"));
    QApplication::sendEvent(field, &composed);
    QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(4, field->height() / 2));
    EXPECT_EQ(field->text(), "345");
    // The unsuitable characters above were dropped without a sound, unlike the refused ones in
    // RejectedKeysBeep.
    EXPECT_EQ(beeps, 0);
}

TEST_F(NValEditTest, AReadOnlyFieldIgnoresEditingKeysButSelectsAndMovesOn)
{
    field->SetEnterNext(true);
    Load(345);
    field->setReadOnly(true);
    FocusByClick();
    QTest::keyClicks(field, "12-.");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Escape);
    // Selecting is still allowed, and it gives the Delete that follows something it could remove
    // if read-only did not hold.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "345");
    EXPECT_EQ(field->selectedText(), "345");
    EXPECT_EQ(beeps, 0);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(after->hasFocus());
}

TEST_F(NValEditTest, RejectedKeysBeep)
{
    LoadThreeDigitWholeField(8);
    FocusByClick();
    // A sign and a point are both refused here, one beep each. Of 1, 2 and 3 typed behind the 8,
    // the first two fit and give 812; the 3 would be a fourth digit and makes the third beep.
    QTest::keyClicks(field, "-.");
    EXPECT_EQ(beeps, 2);
    QTest::keyClicks(field, "123");
    EXPECT_EQ(field->text(), "812");
    EXPECT_EQ(beeps, 3);
}

TEST_F(NValEditTest, KeyboardPasteReadsTheClipboardOrSetsZero)
{
    Load(345);
    FocusByClick();
    // A paste replaces the whole number, so the 345 is gone although the caret stood behind it and
    // nothing was selected.
    QGuiApplication::clipboard()->setText(QStringLiteral("1,234.5"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "1,234.5");
    EXPECT_EQ(field->Value(), 1234.5L);

    // An empty clipboard does not leave the number alone but sets zero, which shows as an empty
    // text because ZeroDisplay is not on.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->Value(), 0);

    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), "12");

    field->setReadOnly(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), "12");
}

TEST_F(NValEditTest, KeyboardCutCopyAndUndoGoThroughTheField)
{
    Load(345);
    FocusByTab();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "345");
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->Value(), 0);
    // Undo has to bring back the value along with the text, or the two would disagree.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "345");
    EXPECT_EQ(field->Value(), 345);
    QTest::keyClick(field, Qt::Key_Home);
    // The cut left 345 on the clipboard; without clearing it, the check below would pass even if
    // Ctrl+Insert copied nothing.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "345");
}

TEST_F(NValEditTest, TheContextMenuPastesThroughTheField)
{
    field->SetFixDecimal(2);
    Load(0);
    FocusByClick();
    QTest::keyClicks(field, "5");
    // Neither QLineEdit's paste, which would insert at the caret, nor a focus loss, which
    // would fill the decimals, may happen.
    QGuiApplication::clipboard()->setText(QStringLiteral("1,2"));
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Still 5 and not 5.00: opening the menu must not count as leaving the field.
    EXPECT_EQ(field->text(), "5");
    Choose(menu, "edit-paste");
    // \"1,2\" is not taken as a number, so the paste sets zero. An insertion at the caret would
    // have left \"51,2\".
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->Value(), 0);

    QGuiApplication::clipboard()->setText(QStringLiteral("12.3"));
    Choose(OpenMenu(), "edit-paste");
    // A pasted number gets its two decimals at once, while the focus is still in the field.
    EXPECT_EQ(field->text(), "12.30");
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(NValEditTest, ARightClickOpensTheFieldsMenu)
{
    Load(345);
    FocusByClick();
    // Through the window, as the platform delivers the button: the menu opens on the press
    // under X11 and on the release under Windows, so the click is both.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                      field->mapTo(&window, QPoint(4, field->height() / 2)));
    QMenu* menu = field->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("edit-paste")), nullptr);
    menu->close();
}

TEST_F(NValEditTest, TheContextMenuCutsClearsAndUndoesThroughTheField)
{
    Load(345);
    FocusByClick();
    // Only the selected 34 goes to the clipboard, but the field is emptied and its value becomes
    // 0; the 5 does not stay behind.
    field->setSelection(0, 2);
    Choose(OpenMenu(), "edit-cut");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "34");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->Value(), 0);

    field->SetValue(678);
    field->selectAll();
    Choose(OpenMenu(), "edit-cut");
    EXPECT_EQ(field->text(), "");
    Choose(OpenMenu(), "edit-undo");
    EXPECT_EQ(field->text(), "678");
    EXPECT_EQ(field->Value(), 678);

    // Selects the 7 of 678. As with the cut, deleting a part sets zero and does not leave 68.
    field->setSelection(1, 1);
    Choose(OpenMenu(), "edit-delete");
    EXPECT_EQ(field->Value(), 0);
}

TEST_F(NValEditTest, AReadOnlyMenuOffersOnlyCopyAndSelectAll)
{
    Load(345);
    field->setReadOnly(true);
    FocusByTab();
    // With text on the clipboard and the field's own text selected by Tab, neither an empty
    // clipboard nor a missing selection can be why the entries are disabled.
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    for (const char* name : {"edit-undo", "edit-cut", "edit-paste", "edit-delete"}) {
        EXPECT_FALSE(menu->findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
    }
    Choose(menu, "edit-copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "345");
    EXPECT_EQ(field->text(), "345");
}

TEST_F(NValEditTest, AnOutsideTextBecomesTheValueWithTheCaretAtTheEnd)
{
    LoadThreeDigitWholeField(8);
    FocusByTab();
    // Tab had selected the 8; the text set from outside also drops that selection and leaves the
    // caret behind the 9.
    field->setText(QStringLiteral("9"));
    EXPECT_EQ(field->Value(), 9);
    EXPECT_EQ(field->text(), "9");
    EXPECT_EQ(field->cursorPosition(), 1);
    EXPECT_FALSE(field->hasSelectedText());
    field->setText(QStringLiteral("100"));
    EXPECT_EQ(field->text(), "100");
    // A text that is no number becomes zero, shown as 0 because this field has ZeroDisplay on.
    field->setText(QStringLiteral("x"));
    EXPECT_EQ(field->text(), "0");
}

TEST_F(NValEditTest, ChangedIsSilentUntilLoadingEnds)
{
    // Has to listen before the first SetValue, or a signal sent during loading would go unnoticed.
    QSignalSpy changed(field, &TNValEdit::Changed);
    field->SetZeroDisplay(true);
    field->SetValue(8);
    EXPECT_EQ(field->text(), "8");
    EXPECT_EQ(changed.count(), 0);
    field->EndLoading();
    // Ending the loading does not make up for the signal held back for the 8. After that, the
    // change to 9 is signalled once, and setting 9 again is not a change.
    EXPECT_EQ(changed.count(), 0);
    field->SetValue(9);
    EXPECT_EQ(changed.count(), 1);
    field->SetValue(9);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(NValEditTest, NegativesAreDrawnInTheMinusColour)
{
    // Taken before a minus colour is set, as the colour that positive numbers must return to.
    const QColor standard = field->palette().color(QPalette::Active, QPalette::Text);
    EXPECT_FALSE(field->MinusColor().isValid());
    field->SetMinusColor(Qt::red);
    Load(-5);
    EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    // The minus colour leaves the disabled group alone, so a disabled field still looks disabled
    // with a negative number in it.
    EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Text),
              window.palette().color(QPalette::Disabled, QPalette::Text));
    field->SetValue(5);
    EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Text), standard);

    // A colour set from outside while a minus shows becomes the colour of the others.
    field->SetValue(-5);
    QPalette p = field->palette();
    p.setColor(QPalette::Text, Qt::darkGreen);
    field->setPalette(p);
    EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    field->SetValue(5);
    EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkGreen));
    EXPECT_EQ(field->MinusColor(), QColor(Qt::red));
}

TEST_F(NValEditTest, ThePlusColourFollowsTheApplicationsTextColourAtOnce)
{
    // The application's palette is shared by every test: it goes back whatever happens here.
    struct PaletteRestorer {
        QPalette Saved = QApplication::palette();
        ~PaletteRestorer() { QApplication::setPalette(Saved); }
    } restorer;
    field->SetMinusColor(Qt::red);
    Load(5);
    QPalette changed = restorer.Saved;
    // Without a colour group, setColor changes all of them, which is why the active and the
    // inactive colour are both checked below.
    changed.setColor(QPalette::Text, Qt::darkBlue);
    QApplication::setPalette(changed);
    // Qt hands the new palette to the widgets in posted events.
    QApplication::processEvents();
    EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkBlue));
    EXPECT_EQ(field->palette().color(QPalette::Inactive, QPalette::Text), QColor(Qt::darkBlue));

    // While a minus shows, the minus colour stays; the next positive value shows the new
    // text colour.
    field->SetValue(-5);
    changed.setColor(QPalette::Text, Qt::darkMagenta);
    QApplication::setPalette(changed);
    QApplication::processEvents();
    EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    field->SetValue(5);
    EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkMagenta));
    EXPECT_EQ(field->MinusColor(), QColor(Qt::red));
}

TEST_F(NValEditTest, AOneColourFieldFollowsTheFont)
{
    // No minus colour is set here, so the blue given while -5 shows is not kept for one sign only:
    // it holds across the change to 5 and back to -6, and MinusColor reports it too.
    Load(-5);
    QPalette p = field->palette();
    p.setColor(QPalette::Text, Qt::blue);
    field->setPalette(p);
    field->SetValue(5);
    field->SetValue(-6);
    EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(field->MinusColor(), QColor(Qt::blue));
}

} // namespace
} // namespace pellox
