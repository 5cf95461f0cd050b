// The layout table that the end-to-end tests click from is where the window puts its
// controls: each named control stands in the parent the table names, covers the table's
// rectangle (a caption that needs more room may widen it), and the table's window rectangle
// is the control's own place in the window.

#include "FakeSettingsBackend.h"
#include "generation/SystemRandomSource.h"
#include "ui/ControlPlaces.h"
#include "ui/Fonts.h"
#include "ui/Main.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>

namespace pellox {
namespace {

QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(ControlPlaces, AreWhereTheWindowPutsItsControls)
{
    RegisterFontSubstitutions();
    const TfrmMain window{std::make_unique<FakeSettingsBackend>(), std::make_unique<SystemRandomSource>()};
    for (const ControlPlace& place : ControlPlaces) {
        SCOPED_TRACE(Text(place.Name).toStdString());
        const QWidget* control = window.findChild<QWidget*>(Text(place.Name));
        ASSERT_NE(control, nullptr);
        const QWidget* parent = control->parentWidget();
        EXPECT_EQ(parent->objectName().toStdString(), place.Parent);
        const QRect shown = control->geometry();
        EXPECT_LE(shown.x(), place.Left);
        EXPECT_LE(shown.y(), place.Top);
        EXPECT_GE(shown.x() + shown.width(), place.Left + place.Width);
        EXPECT_GE(shown.y() + shown.height(), place.Top + place.Height);
        const QPoint parentOrigin = parent == &window ? QPoint() : parent->mapTo(&window, QPoint());
        const ControlPlace inWindow = InWindow(place);
        EXPECT_EQ(inWindow.Left, parentOrigin.x() + place.Left);
        EXPECT_EQ(inWindow.Top, parentOrigin.y() + place.Top);
        EXPECT_EQ(inWindow.Width, place.Width);
        EXPECT_EQ(inWindow.Height, place.Height);
    }
}

} // namespace
} // namespace pellox
