// The start-up benchmark's stock window stands for the Pellox window only while it has the
// same controls: each control of one has a namesake in the other, of the same stock kind, with
// the same caption, font and first state.

#include "FakeSettingsBackend.h"
#include "StockWindow.h"
#include "generation/SystemRandomSource.h"
#include "ui/Fonts.h"
#include "ui/Main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace pellox {
namespace {

// What a control costs to build and draw, as far as the benchmark is concerned.
struct ControlFacts {
    std::string Kind;
    QString Caption;
    QString Family;
    int PixelSize = 0;
    bool Checked = false;

    bool operator==(const ControlFacts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ControlFacts& facts)
{
    return out << facts.Kind << " «" << facts.Caption.toStdString() << "» " << facts.Family.toStdString()
               << ' ' << facts.PixelSize << "px" << (facts.Checked ? " checked" : "");
}

// The stock class that a control is or derives from, most derived first.
std::string StockKind(const QWidget* control)
{
    for (const QMetaObject* meta = control->metaObject(); meta != nullptr; meta = meta->superClass()) {
        const std::string name = meta->className();
        if (name.rfind("Q", 0) == 0) {
            return name;
        }
    }
    return "?";
}

QString Caption(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        return field->text();
    }
    return {};
}

// Every named control under window, by its path of names ("UpDown1/up").
std::map<std::string, ControlFacts> Controls(const QWidget& window)
{
    std::map<std::string, ControlFacts> controls;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty()) {
            continue;
        }
        std::string path = control->objectName().toStdString();
        for (const QWidget* parent = control->parentWidget(); parent != &window;
             parent = parent->parentWidget()) {
            if (!parent->objectName().isEmpty() && StockKind(parent) == "QWidget") {
                path = parent->objectName().toStdString() + '/' + path;
            }
        }
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        controls[path] = {StockKind(control), Caption(control), control->font().family(),
                          control->font().pixelSize(), button != nullptr && button->isChecked()};
    }
    return controls;
}

TEST(StockWindowTest, HasTheControlsOfThePelloxWindow)
{
    RegisterFontSubstitutions();
    const TfrmMain pellox(std::make_unique<FakeSettingsBackend>(), std::make_unique<SystemRandomSource>());
    const StockWindow stock;
    const std::map<std::string, ControlFacts> expected = Controls(pellox);
    const std::map<std::string, ControlFacts> actual = Controls(stock);
    for (const auto& [path, facts] : expected) {
        const auto found = actual.find(path);
        if (found == actual.end()) {
            ADD_FAILURE() << "the stock window lacks " << path;
        } else {
            EXPECT_EQ(found->second, facts) << path;
        }
    }
    for (const auto& [path, facts] : actual) {
        EXPECT_TRUE(expected.contains(path)) << "the Pellox window has no " << path;
    }
    EXPECT_EQ(StockKind(&stock), StockKind(&pellox));
    EXPECT_EQ(stock.size(), pellox.size());
}

} // namespace
} // namespace pellox
