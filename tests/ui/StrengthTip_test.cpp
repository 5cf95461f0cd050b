// The password field tells the two figures of the settings that made its password, after 生成.

#include "ui/Main.h"

#include "FakeSettingsBackend.h"
#include "controls/Beep.h"
#include "generation/SystemRandomSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pellox {
namespace {

class StrengthTipTest : public testing::Test {
protected:
    StrengthTipTest()
    {
        SetBeepHook([this] { ++beeps; });
    }
    ~StrengthTipTest() override { SetBeepHook({}); }

    TfrmMain& Start(const std::vector<std::pair<std::string, std::string>>& stored)
    {
        auto backend = std::make_unique<FakeSettingsBackend>();
        for (const auto& [name, text] : stored) {
            backend->SetText("Pellox", name, text);
        }
        window = std::make_unique<TfrmMain>(std::move(backend), std::make_unique<SystemRandomSource>());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    static void Click(QWidget* control)
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, control->height() / 2));
    }

    // The tooltip as the user sees it when the pointer rests on the field.
    static QString ShownTip(QWidget* field)
    {
        const QPoint inside(10, field->height() / 2);
        QHelpEvent help(QEvent::ToolTip, inside, field->mapToGlobal(inside));
        QApplication::sendEvent(field, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    std::unique_ptr<TfrmMain> window;
    int beeps = 0;
};

QString Figures(const char* entropy, const char* minEntropy)
{
    return QStringLiteral("エントロピー %1 ビット（最も出やすいパスワードに対して %2 ビット）")
        .arg(QLatin1String(entropy), QLatin1String(minEntropy));
}

TEST_F(StrengthTipTest, EachGenerationTellsTheFiguresOfItsSettings)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> stored;
        QString figures;
    };
    const std::vector<Case> table{
        // 8 * log2 62 for both.
        {"FirstRun", {}, Figures("47.6", "47.6")},
        // The symbol on either of two positions beside a letter or a digit: 2 + log2 33 plus the
        // mean of log2 52 and log2 10; 2 + log2 33 + log2 10 for the likeliest.
        {"TwoPositionsThreeKinds",
         {{"FixNumber", "2"}, {"Mark", "1"}, {"AlphaNeed", "1"}, {"NumericNeed", "1"}, {"MarkNeed", "1"}},
         Figures("11.6", "10.4")},
        // Eight lengths: log2 8 plus 8.5 * log2 62 on average, 5 * log2 62 at the shortest.
        {"ReversedRange",
         {{"NumOption", "1"}, {"StNumber", "12"}, {"EdNumber", "5"}},
         Figures("53.6", "32.8")},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        TfrmMain& w = Start(c.stored);
        EXPECT_EQ(w.Control<"txtPassword">()->toolTip(), QString());
        Click(w.Control<"cmdMake">());
        ASSERT_FALSE(w.Control<"txtPassword">()->text().isEmpty());
        EXPECT_EQ(w.Control<"txtPassword">()->toolTip(), c.figures);
        EXPECT_EQ(w.Control<"txtPassword">()->accessibleDescription(), c.figures);
        EXPECT_EQ(ShownTip(w.Control<"txtPassword">()), c.figures);
        QToolTip::hideText();
    }
}

TEST_F(StrengthTipTest, TheFiguresStayWithThePasswordUntilTheNextGeneration)
{
    TfrmMain& w = Start({{"Mark", "1"}});
    Click(w.Control<"cmdMake">());
    // 8 * log2 95 for both.
    const QString allSymbols = Figures("52.6", "52.6");
    EXPECT_EQ(w.Control<"txtPassword">()->toolTip(), allSymbols);

    // Changing a choice leaves the password and its figures as they were.
    Click(w.Control<"chkKind1">());
    Click(w.Control<"chkKind2">());
    EXPECT_EQ(w.Control<"txtPassword">()->toolTip(), allSymbols);

    // Symbols only: 8 * log2 33.
    Click(w.Control<"cmdMake">());
    EXPECT_EQ(w.Control<"txtPassword">()->toolTip(), Figures("40.4", "40.4"));
}

TEST_F(StrengthTipTest, AGenerationThatOnlyBeepsTakesTheFiguresOffWithThePassword)
{
    TfrmMain& w = Start({{"Alpha", "0"}, {"Numeric", "0"}, {"Mark", "1"}});
    Click(w.Control<"cmdMake">());
    EXPECT_EQ(w.Control<"txtPassword">()->toolTip(), Figures("40.4", "40.4"));

    Click(w.Control<"chkKind3">());
    Click(w.Control<"cmdMake">());
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(w.Control<"txtPassword">()->text().isEmpty());
    EXPECT_EQ(w.Control<"txtPassword">()->toolTip(), QString());
    EXPECT_EQ(w.Control<"txtPassword">()->accessibleDescription(), QString());
    EXPECT_EQ(ShownTip(w.Control<"txtPassword">()), QString());
}

} // namespace
} // namespace pellox
