/*
 * Checks that Qt's own texts reach two context menus of the main window in Japanese. The window is
 * a fixture member, so it is built before SetUp loads the texts; the menus are made later, in the
 * test bodies. One test asks the password field for its menu, the other sends the length field a
 * context menu event and picks up the menu that results.
 */
#include "ui/QtTranslations.h"

#include "FakeSettingsBackend.h"
#include "controls/NValEdit.h"
#include "generation/SystemRandomSource.h"
#include "ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>

namespace pellox {
namespace {

// Keeps the menu's order and leaves separators out. A text is the label, followed by a tab and the
// shortcut where the entry shows one.
QStringList EntryTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

// Loaded by name, so the texts are Japanese whatever locale the suite runs under. Loaded once,
// and checked in every test: a failure in the suite's set-up would report the tests as
// skipped, not failed.
class JapaneseQtTexts : public testing::Test {
protected:
    void SetUp() override
    {
        static const bool loaded = LoadJapaneseQtTexts(*QCoreApplication::instance());
        ASSERT_TRUE(loaded) << "no qtbase_ja.qm in Qt's translations folder";
    }

    TfrmMain window{std::make_unique<FakeSettingsBackend>(), std::make_unique<SystemRandomSource>()};
};

TEST_F(JapaneseQtTexts, ThePasswordFieldsMenuIsJapanese)
{
    window.Control<"txtPassword">()->setText(QStringLiteral("abc"));
    const std::unique_ptr<QMenu> menu(window.Control<"txtPassword">()->createStandardContextMenu());
    EXPECT_EQ(EntryTexts(*menu),
              (QStringList{QStringLiteral("コピー(&C)\tCtrl+C"), QStringLiteral("すべてを選択\tCtrl+A")}));
}

TEST_F(JapaneseQtTexts, TheLengthFieldsMenuIsJapanese)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                            window.Control<"numFix">()->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(window.Control<"numFix">(), &event);
    // Takes the menu over from the field, so it goes at the end of the test, before the window
    // that would otherwise delete it as a child.
    const std::unique_ptr<QMenu> menu(window.Control<"numFix">()->findChild<QMenu*>());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(EntryTexts(*menu),
              (QStringList{QStringLiteral("元に戻す(&U)\tCtrl+Z"), QStringLiteral("切り取り(&T)\tCtrl+X"),
                           QStringLiteral("コピー(&C)\tCtrl+C"), QStringLiteral("貼り付け(&P)\tCtrl+V"),
                           QStringLiteral("削除"), QStringLiteral("すべてを選択")}));
}

} // namespace
} // namespace pellox
