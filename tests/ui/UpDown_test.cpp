/*
 * Checks that a spinner and the number field it is tied to stay in step, whether a change comes
 * from code, the arrow keys or a held arrow button. The fixture starts both at 8 and sets the
 * field as the spinner's buddy. Setting a position writes it into the field, while a step starts
 * from the field's number; both end within 1 to 100.
 */
#include "controls/NValEdit.h"
#include "ui/LengthField.h"
#include "ui/UpDown.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace pellox {
namespace {

// A length field of the window with its spinner.
class UpDownTest : public testing::Test {
protected:
    UpDownTest()
    {
        LoadLengthField(*field, 8);
        spinner->SetBuddy(field);
    }

    // Changes the field's number from code, without key events.
    void Type(long double number) { field->SetValue(number); }

    QWidget parent;
    // The parent widget owns the field and the spinner and deletes them; it is declared first
    // because both initialisers use it.
    TNValEdit* field = new TNValEdit(&parent);
    TUpDown* spinner = new TUpDown(8, &parent);
};

TEST_F(UpDownTest, WritesItsPositionIntoTheFieldAsText)
{
    spinner->SetPosition(9);
    EXPECT_EQ(field->text(), QStringLiteral("9"));
    EXPECT_EQ(field->Value(), 9);
    EXPECT_EQ(field->cursorPosition(), 1);
}

TEST_F(UpDownTest, LimitsAPositionFromCodeToItsRange)
{
    struct Case {
        int requested;
        int position;
    };
    for (const Case c : {Case{500, 100}, Case{0, 1}, Case{-7, 1}, Case{100, 100}, Case{1, 1}}) {
        // Starts each case from 50, so that every request is a real change: after 0 has given 1, a
        // request for -7 would otherwise find the spinner already at 1.
        spinner->SetPosition(50);
        spinner->SetPosition(c.requested);
        EXPECT_EQ(spinner->Position(), c.position) << c.requested;
        EXPECT_EQ(field->Value(), c.position) << c.requested;
    }
}

TEST_F(UpDownTest, SettingThePositionItHasWritesNothing)
{
    // The field now says 500 while the spinner still has its position 8, so asking for 8 is no
    // change and the 500 stays.
    Type(500);
    spinner->SetPosition(8);
    EXPECT_EQ(field->text(), QStringLiteral("500"));
}

TEST_F(UpDownTest, StepsFromTheFieldsNumberAndStaysInRange)
{
    struct Case {
        long double typed;
        int delta;
        int result;
    };
    // The sum is limited, not the typed number: 500 - 1 is 499 and gives 100, 0 - 1 is -1 and
    // gives 1.
    for (const Case c : {Case{50, +1, 51}, Case{50, -1, 49}, Case{100, +1, 100}, Case{1, -1, 1},
                         Case{500, +1, 100}, Case{500, -1, 100}, Case{0, +1, 1}, Case{0, -1, 1}}) {
        Type(c.typed);
        spinner->Step(c.delta);
        EXPECT_EQ(field->Value(), c.result) << static_cast<double>(c.typed) << " " << c.delta;
        EXPECT_EQ(spinner->Position(), c.result);
    }
}

TEST_F(UpDownTest, UpAndDownKeysInTheFieldStepIt)
{
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->Value(), 10);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(field->text(), QStringLiteral("9"));
}

// A pasted number with a fraction shows rounded, as the field shows every number, yet a step
// starts from its whole part, as the window counts its length.
TEST_F(UpDownTest, APastedFractionStepsFromItsWholePart)
{
    struct Case {
        const char* pasted;
        const char* shown;
        Qt::Key key;
        const char* stepped;
    };
    // 7.6 counts as 7, so up gives 8 and down 6; stepping from the shown 8 would give 9 and 7.
    for (const Case c : {Case{"7.6", "8", Qt::Key_Up, "8"}, Case{"7.6", "8", Qt::Key_Down, "6"},
                         Case{"99.6", "100", Qt::Key_Down, "98"}}) {
        SCOPED_TRACE(std::string(c.pasted) + (c.key == Qt::Key_Up ? " up" : " down"));
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), QLatin1String(c.shown));
        QTest::keyClick(field, c.key);
        EXPECT_EQ(field->text(), QLatin1String(c.stepped));
    }
}

// Holds the arrow until it has stepped `steps` times (the release steps once more) and gives
// the field's number after each step.
std::vector<long double> HoldArrow(QToolButton* arrow, const TNValEdit* field, std::size_t steps)
{
    std::vector<long double> seen;
    // Connected after the spinner's own handler, so each entry is the number that step wrote.
    const auto recording = QObject::connect(arrow, &QToolButton::clicked, arrow,
                                            [&seen, field] { seen.push_back(field->Value()); });
    QTest::mousePress(arrow, Qt::LeftButton);
    // The arrow repeats on its timer; a loaded machine may fire it late, never not at all.
    EXPECT_TRUE(QTest::qWaitFor([&seen, steps] { return seen.size() >= steps; }, 5000));
    QTest::mouseRelease(arrow, Qt::LeftButton);
    // The handler refers to the local vector, so it must not outlive this call.
    QObject::disconnect(recording);
    return seen;
}

TEST_F(UpDownTest, AHeldArrowKeepsSteppingOneAtATime)
{
    auto* up = spinner->findChild<QToolButton*>(QStringLiteral("up"));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(field->Value(), 9);

    // The click above left 9, so the held steps write 10, 11, 12 and so on. Three awaited steps
    // and the one on release make at least four entries.
    const std::vector<long double> seen = HoldArrow(up, field, 3);
    ASSERT_GE(seen.size(), 4U);
    for (std::size_t step = 0; step < seen.size(); ++step) {
        EXPECT_EQ(seen[step], 10 + static_cast<long double>(step)) << "step " << step + 1;
    }
    EXPECT_EQ(field->Value(), seen.back());
    EXPECT_EQ(spinner->Position(), static_cast<int>(seen.back()));
}

TEST_F(UpDownTest, AHeldArrowStopsAtTheEndOfItsRange)
{
    struct Case {
        const char* arrow;
        int start;
        long double first;
        long double second;
        long double end;
    };
    // Up from 98 gives 99, 100 and then 100 again; down from 3 gives 2, 1 and then 1 again. Four
    // awaited steps plus the release leave at least three entries at the end of the range.
    for (const Case c : {Case{"up", 98, 99, 100, 100}, Case{"down", 3, 2, 1, 1}}) {
        SCOPED_TRACE(c.arrow);
        spinner->SetPosition(c.start);
        auto* arrow = spinner->findChild<QToolButton*>(QLatin1String(c.arrow));
        ASSERT_NE(arrow, nullptr);
        const std::vector<long double> seen = HoldArrow(arrow, field, 4);
        ASSERT_GE(seen.size(), 5U);
        EXPECT_EQ(seen[0], c.first);
        EXPECT_EQ(seen[1], c.second);
        for (std::size_t step = 2; step < seen.size(); ++step) {
            EXPECT_EQ(seen[step], c.end) << "step " << step + 1;
        }
    }
}

TEST_F(UpDownTest, NeverTakesTheFocus)
{
    EXPECT_EQ(spinner->focusPolicy(), Qt::NoFocus);
    for (const auto* button : spinner->findChildren<QToolButton*>()) {
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
}

} // namespace
} // namespace pellox
