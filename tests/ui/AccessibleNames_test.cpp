// What a screen reader hears for the window's controls: every control that takes the focus,
// and every spinner arrow, has a Japanese name; the symbol boxes are told apart by theirs.

#include "FakeSettingsBackend.h"
#include "LayoutKinds.h"
#include "generation/Pools.h"
#include "generation/SystemRandomSource.h"
#include "ui/ControlPlaces.h"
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
    // Asks Qt's accessibility layer, which is what a screen reader queries, rather than the
    // widget's own properties. Without an interface the placeholder text appears in a failed
    // comparison instead of a null pointer being followed.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

class AccessibleNamesTest : public testing::Test {
protected:
    AccessibleNamesTest()
    {
        RegisterFontSubstitutions();
        window.show();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget* Control(const char* path) const
    {
        // "UpDown1/up" is the arrow named "up" inside UpDown1.
        const QStringList parts = QString::fromLatin1(path).split(QLatin1Char('/'));
        // The search goes in two steps because each spinner has its own arrows named up and down:
        // UpDown2/up finds UpDown2 in the window first, then up among its descendants. A part that
        // is not found gives null, which the caller must check.
        QWidget* control = window.findChild<QWidget*>(parts.front());
        if (control != nullptr && parts.size() == 2) {
            control = control->findChild<QWidget*>(parts.back());
        }
        return control;
    }

    TfrmMain window{std::make_unique<FakeSettingsBackend>(), std::make_unique<SystemRandomSource>()};
};

// What a screen reader hears for a row's control: the spoken name of its row, else its
// caption; a field without either is named by the label that serves it.
std::string RowName(const ControlPlace& place)
{
    if (!place.Spoken.empty()) {
        return std::string(place.Spoken);
    }
    for (const ControlPlace& label : ControlPlaces) {
        if (label.Kind == ControlKind::Label && label.Buddy == place.Name) {
            return std::string(label.Caption);
        }
    }
    return std::string(place.Caption);
}

TEST_F(AccessibleNamesTest, ControlsAreNamedAfterTheirCaptionLabelOrRow)
{
    int named = 0;
    for (const ControlPlace& place : ControlPlaces) {
        const std::string name(place.Name);
        QWidget* control = Control(name.c_str());
        ASSERT_NE(control, nullptr) << name;
        if (TakesTheFocus(place.Kind)) {
            ++named;
            EXPECT_EQ(AccessibleName(control).toStdString(), RowName(place)) << name;
        }
        // Each arrow says its field's name and which way it turns.
        if (place.Kind == ControlKind::Spinner) {
            const std::string row = RowName(ControlPlaces[IndexOf(place.Buddy)]);
            EXPECT_EQ(AccessibleName(Control((name + "/up").c_str())).toStdString(), row + " 増やす") << name;
            EXPECT_EQ(AccessibleName(Control((name + "/down").c_str())).toStdString(), row + " 減らす")
                << name;
        }
    }
    EXPECT_EQ(named, CountOfKinds({"txt", "cmd", "opt", "num", "chk"}) - SymbolTableType::Count);
    // The names that the captions alone would not tell apart.
    EXPECT_EQ(AccessibleName(Control("txtPassword")), QStringLiteral("パスワード："));
    EXPECT_EQ(AccessibleName(Control("chkNeed2")), QStringLiteral("数字必要"));
    EXPECT_EQ(AccessibleName(Control("UpDown2/up")), QStringLiteral("可変長 開始 増やす"));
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
