// The window borrows no glyphs from other faces where its own faces are installed, so every
// character it shows must be in the face that draws it: each caption in its control's font,
// and every character a password may hold in the password field's.

#include "FakeSettingsBackend.h"
#include "generation/SystemRandomSource.h"
#include "ui/Fonts.h"
#include "ui/Main.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace pellox {
namespace {

void ExpectEveryCharacterInFont(const QWidget* control, const QString& text)
{
    const QFontMetrics metrics(control->font());
    for (const QChar character : text) {
        EXPECT_TRUE(metrics.inFont(character))
            << control->objectName().toStdString() << ": «" << QString(character).toStdString() << "» (U+"
            << QString::number(character.unicode(), 16).toUpper().toStdString() << ") is not in "
            << QFontInfo(control->font()).family().toStdString();
    }
}

TEST(Fonts, OwnFacesDrawEveryCharacterThatTheWindowShows)
{
    SetUpProgramFonts();
    ASSERT_TRUE(WindowFont().styleStrategy() & QFont::NoFontMerging)
        << "no Japanese face of the window is installed (tools/deps installs one)";
    ASSERT_TRUE(TerminalFont().styleStrategy() & QFont::NoFontMerging)
        << "no monospace face of the window is installed";

    TfrmMain window(std::make_unique<FakeSettingsBackend>(), std::make_unique<SystemRandomSource>());
    int captions = 0;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            text = group->title();
        }
        captions += text.isEmpty() ? 0 : 1;
        ExpectEveryCharacterInFont(control, text);
    }
    EXPECT_GE(captions, 50);

    QString printable;
    for (char16_t code = 0x20; code < 0x7F; ++code) {
        printable += QChar(code);
    }
    ExpectEveryCharacterInFont(window.Control<"txtPassword">(), printable);
}

// Asked for a family that it does not list, Qt sorts every face of the system for fallbacks
// before it tries a substitute; the window's fonts therefore name an installed face, the one
// that draws them.
TEST(Fonts, NameTheInstalledFaceThatDrawsThem)
{
    SetUpProgramFonts();
    for (const auto& [name, font] :
         {std::pair{"WindowFont", WindowFont()}, std::pair{"TerminalFont", TerminalFont()}}) {
        EXPECT_TRUE(QFontDatabase::hasFamily(font.family()))
            << name << " asks for «" << font.family().toStdString() << "»";
    }
}

} // namespace
} // namespace pellox
