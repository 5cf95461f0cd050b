// What an assistive program meets in the window itself: a window named Pellox, nothing shown
// without a name, and a password field that it reads but cannot write.

#include "FakeSettingsBackend.h"
#include "generation/SystemRandomSource.h"
#include "ui/Fonts.h"
#include "ui/Main.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace pellox {
namespace {

class AccessibleWindowTest : public testing::Test {
protected:
    AccessibleWindowTest()
    {
        RegisterFontSubstitutions();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    TfrmMain window{std::make_unique<FakeSettingsBackend>(), std::make_unique<SystemRandomSource>()};
};

// The shown objects below one, as a screen reader walks them, that have no name.
int NamelessShown(QAccessibleInterface* node)
{
    int nameless = 0;
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        if (child->text(QAccessible::Name).trimmed().isEmpty()) {
            ADD_FAILURE() << "a shown " << child->role() << " has no name";
            ++nameless;
        }
        nameless += NamelessShown(child);
    }
    return nameless;
}

TEST_F(AccessibleWindowTest, IsAWindowNamedPelloxWithNothingShownNameless)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Pellox"));
    EXPECT_EQ(NamelessShown(accessible), 0);
}

TEST_F(AccessibleWindowTest, ThePasswordFieldIsReadOnlyTextThatRefusesEveryWrite)
{
    QTest::mouseClick(window.Control<"cmdMake">(), Qt::LeftButton);
    const QString password = window.Control<"txtPassword">()->text();
    ASSERT_FALSE(password.isEmpty());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.Control<"txtPassword">());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_FALSE(accessible->state().editable);
    // The bridge writes through the editable text where there is one, else through the value.
    if (QAccessibleEditableTextInterface* editable = accessible->editableTextInterface()) {
        editable->replaceText(0, static_cast<int>(password.size()), QStringLiteral("written"));
        editable->insertText(0, QStringLiteral("x"));
        editable->deleteText(0, 1);
    }
    accessible->setText(QAccessible::Value, QStringLiteral("written-by-an-assistive-program"));
    EXPECT_EQ(window.Control<"txtPassword">()->text(), password);
    EXPECT_EQ(accessible->text(QAccessible::Value), password);
}

} // namespace
} // namespace pellox
