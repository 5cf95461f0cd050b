// What an assistive program meets in a numeric field, through Qt's accessibility interfaces
// alone, as the platform bridge calls them: a spin button whose writes are made as typed keys
// are, or refused with the beep, so that the number always is what the field shows.

#include "controls/Beep.h"
#include "controls/NValEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace pellox {
namespace {

class AccessibleNValEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetBeepHook([this] { ++beeps; });
        // A three-digit whole number without a sign, as the window's length fields are.
        field.SetMaxDigits(3);
        field.SetPrmtNegative(false);
        field.SetFixDecimal(0);
        field.SetZeroDisplay(true);
        field.SetValue(8);
        field.EndLoading();
        field.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
        accessible = QAccessible::queryAccessibleInterface(&field);
        ASSERT_NE(accessible, nullptr);
    }
    void TearDown() override { SetBeepHook({}); }

    // The number the field holds, which 生成 would use, and the text it shows must agree.
    void ExpectShows(const char* text) const
    {
        EXPECT_EQ(field.text().toStdString(), text);
        EXPECT_EQ(QString::number(static_cast<double>(field.Value())), QString::fromLatin1(text));
    }

    TNValEdit field;
    QAccessibleInterface* accessible = nullptr;
    int beeps = 0;
};

TEST_F(AccessibleNValEditTest, IsASpinButtonWithTheFieldsNumberAndLimits)
{
    EXPECT_EQ(accessible->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 8.0);
    EXPECT_EQ(value->minimumValue().toDouble(), 0.0);
    EXPECT_EQ(value->maximumValue().toDouble(), 999.0);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 1.0);
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("8"));
    EXPECT_TRUE(accessible->state().editable);
}

struct TextWrite {
    const char* what;
    int start;
    int end;
    const char* text;
    const char* shown;
    int beeps;
};

std::ostream& operator<<(std::ostream& out, const TextWrite& write) { return out << write.what; }

class AccessibleTextWriteTest : public AccessibleNValEditTest,
                                public ::testing::WithParamInterface<TextWrite> {};

TEST_P(AccessibleTextWriteTest, IsTypedAsKeysOrRefused)
{
    const TextWrite& write = GetParam();
    // A paste would put this in; no write may reach it.
    QGuiApplication::clipboard()->setText(QStringLiteral("55"));
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->replaceText(write.start, write.end, QString::fromUtf8(write.text));
    ExpectShows(write.shown);
    EXPECT_EQ(beeps, write.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, AccessibleTextWriteTest,
    ::testing::Values(TextWrite{"a number over the whole text", 0, 1, "20", "20", 0},
                      TextWrite{"letters, which typing drops", 0, 1, "abc", "8", 0},
                      TextWrite{"a fourth digit, refused as a typed one", 0, 1, "1234", "123", 1},
                      TextWrite{"a point, which a whole number refuses", 0, 1, "7.9", "79", 1},
                      TextWrite{"a minus, which the field refuses", 0, 1, "-5", "5", 1},
                      TextWrite{"digits put at the end, typed after the number", 1, 1, "2", "82", 0},
                      TextWrite{"digits put before the number, where no caret goes", 0, 0, "2", "8", 1},
                      TextWrite{"the whole text taken away", 0, 1, "", "0", 0},
                      TextWrite{"the Ctrl+V character, which pastes nothing", 0, 1,
                                "\x16"
                                "4",
                                "4", 0},
                      TextWrite{"an end beyond the text", 0, 5, "3", "8", 1}));

TEST_F(AccessibleNValEditTest, ASetTextContentsIsTypedOverTheWholeText)
{
    // The bridge's SetTextContents without an editable text, and its fallback with one.
    accessible->setText(QAccessible::Value, QStringLiteral("42"));
    ExpectShows("42");
    accessible->editableTextInterface()->insertText(2, QStringLiteral("1"));
    ExpectShows("421");
    accessible->editableTextInterface()->deleteText(0, 3);
    ExpectShows("0");
}

TEST_F(AccessibleNValEditTest, AValueWriteTakesAWholeNumberWithinTheLimitsAndRefusesAnyOther)
{
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    value->setCurrentValue(12);
    ExpectShows("12");
    EXPECT_EQ(beeps, 0);
    for (const double refused : {7.5, 1000.0, -1.0}) {
        value->setCurrentValue(refused);
        ExpectShows("12");
    }
    value->setCurrentValue(QStringLiteral("many"));
    ExpectShows("12");
    EXPECT_EQ(beeps, 4);
    value->setCurrentValue(999);
    ExpectShows("999");
}

TEST_F(AccessibleNValEditTest, ADisabledOrReadOnlyFieldRefusesEveryWrite)
{
    ASSERT_NE(accessible->valueInterface(), nullptr);
    for (const bool disabled : {true, false}) {
        field.setEnabled(!disabled);
        field.setReadOnly(!disabled);
        beeps = 0;
        accessible->editableTextInterface()->replaceText(0, 1, QStringLiteral("20"));
        accessible->setText(QAccessible::Value, QStringLiteral("30"));
        accessible->valueInterface()->setCurrentValue(40);
        ExpectShows("8");
        EXPECT_EQ(beeps, 3) << (disabled ? "disabled" : "read-only");
        EXPECT_FALSE(accessible->state().editable);
    }
}

TEST_F(AccessibleNValEditTest, ItsTextIsReadToTheLastCharacterAndEndsThere)
{
    field.SetValue(123);
    field.selectAll();
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), QStringLiteral("123"));
    EXPECT_EQ(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), QStringLiteral("123"));
    EXPECT_EQ(text->textBeforeOffset(3, QAccessible::CharBoundary, &start, &end), QStringLiteral("3"));
    EXPECT_EQ(start, 2);
    // After the last character there is none, and no word, both ending where the text ends. Qt's
    // own line edit puts them at -1, and over AT-SPI it sent no answer at all for the word.
    for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary}) {
        EXPECT_EQ(text->textAtOffset(3, boundary, &start, &end), QString());
        EXPECT_EQ(start, 3);
        EXPECT_EQ(end, 3);
        EXPECT_EQ(text->textAfterOffset(3, boundary, &start, &end), QString());
    }
}

} // namespace
} // namespace pellox
