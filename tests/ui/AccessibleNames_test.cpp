// What a screen reader hears for the window's controls: every control that takes the focus,
// and every spinner arrow, has a Japanese name; the symbol boxes are told apart by theirs.

#include "FakeSettingsBackend.h"
#include "LayoutKinds.h"
#include "generation/Pools.h"
#include "generation/SystemRandomSource.h"
#include "ui/Fonts.h"
#include "ui/Main.h"
#include "ui/SpokenSymbolNames.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace pellox {
namespace {

QString AccessibleName(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

class AccessibleNamesTest : public testing::Test {
protected:
    AccessibleNamesTest()
    {
        RegisterFontSubstitutions();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget* Control(const char* path) const
    {
        // "UpDown1/up" is the arrow named "up" inside UpDown1.
        const QStringList parts = QString::fromLatin1(path).split(QLatin1Char('/'));
        QWidget* control = window.findChild<QWidget*>(parts.front());
        if (control != nullptr && parts.size() == 2) {
            control = control->findChild<QWidget*>(parts.back());
        }
        return control;
    }

    TfrmMain window{std::make_unique<FakeSettingsBackend>(), std::make_unique<SystemRandomSource>()};
};

struct NameCase {
    const char* control;
    const char* name;
};

TEST_F(AccessibleNamesTest, ControlsAreNamedAfterTheirCaptionLabelOrRow)
{
    const NameCase cases[] = {
        {"txtPassword", "パスワード："},
        {"cmdMake", "生成"},
        {"optNum1", "固定長"},
        {"numFix", "固定長"},
        {"UpDown1/up", "固定長 増やす"},
        {"UpDown1/down", "固定長 減らす"},
        {"optNum2", "可変長"},
        {"numRnd1", "可変長 開始"},
        {"UpDown2/up", "可変長 開始 増やす"},
        {"numRnd2", "可変長 終了"},
        {"UpDown3/down", "可変長 終了 減らす"},
        {"chkKind1", "アルファベット"},
        {"optCase1", "大文字"},
        {"chkKind3", "記号"},
        {"chkNeed1", "アルファベット必要"},
        {"chkNeed2", "数字必要"},
        {"chkNeed3", "記号必要"},
        {"chkMark1", "感嘆符 !"},
        {"chkMark6", "アンパサンド &"},
        {"chkMark13", "バックスラッシュ \\"},
        {"chkMark33", "スペース"},
        {"cmdOnOff", "On <> Off"},
    };
    for (const NameCase& c : cases) {
        QWidget* control = Control(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(AccessibleName(control), QString::fromUtf8(c.name)) << c.control;
    }
}

TEST_F(AccessibleNamesTest, EveryControlThatTakesTheFocusAndEveryArrowHasAName)
{
    int reachable = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool arrow = qobject_cast<QToolButton*>(control) != nullptr;
        if (control->focusPolicy() == Qt::NoFocus && !arrow) {
            continue;
        }
        ++reachable;
        EXPECT_FALSE(AccessibleName(control).trimmed().isEmpty()) << control->objectName().toStdString();
    }
    // The password field, the buttons, radio buttons, length fields and check boxes, and two
    // arrows to each spinner.
    EXPECT_EQ(reachable, CountOfKinds({"txt", "cmd", "opt", "num", "chk"}) + 2 * CountOfKinds({"UpDown"}));
}

TEST(SpokenSymbolNames, EachIsADistinctNameFollowedByItsSymbol)
{
    std::set<std::string_view> names;
    for (int i = 1; i <= SymbolTableType::Count; ++i) {
        const std::string_view name = SpokenSymbolName(i);
        EXPECT_TRUE(names.insert(name).second) << "entry " << i << " repeats " << name;
        const char code = SymbolTable[i].Code;
        if (code == ' ') {
            // The blank has no shape to say after its name.
            EXPECT_EQ(name, "スペース");
            continue;
        }
        const std::string symbol = std::string(" ") + code;
        ASSERT_GT(name.size(), symbol.size()) << "entry " << i;
        EXPECT_TRUE(name.ends_with(symbol)) << "entry " << i << ": " << name;
        // The name before the symbol is Japanese: it starts with a multi-byte UTF-8 character.
        EXPECT_GE(static_cast<unsigned char>(name.front()), 0xE0) << "entry " << i;
    }
    EXPECT_EQ(SpokenSymbolName(1), "感嘆符 !");
    EXPECT_EQ(SpokenSymbolName(6), "アンパサンド &");
}

TEST_F(AccessibleNamesTest, TheSymbolBoxesAreToldApartByTheTableNames)
{
    std::set<QString> names;
    for (int index = 1; index <= SymbolTableType::Count; ++index) {
        const QString name = AccessibleName(window.SymbolBox(index));
        EXPECT_TRUE(names.insert(name).second) << "chkMark" << index << " repeats " << name.toStdString();
        EXPECT_EQ(name.toStdString(), SpokenSymbolName(index)) << "chkMark" << index;
    }
}

} // namespace
} // namespace pellox
