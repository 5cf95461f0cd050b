// The layout of TfrmMain: every control with its name, caption, place, font, tab order and
// first state. Positions are in device-independent pixels within the parent's client area.

#include "ui/Main.h"

#include "controls/NValEdit.h"
#include "generation/Pools.h"
#include "ui/BoxButtons.h"
#include "ui/CaptionFit.h"
#include "ui/ControlPlaces.h"
#include "ui/Fonts.h"
#include "ui/LengthField.h"
#include "ui/MarkBox.h"
#include "ui/PasswordField.h"
#include "ui/Place.h"
#include "ui/SpokenSymbolNames.h"
#include "ui/UpDown.h"
#include "ui/WindowFrame.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <array>
#include <vector>

namespace pellox {

namespace {

QLabel* MakeLabel(QWidget* parent, const ControlPlace& place, Qt::Alignment alignment)
{
    const QString caption = Utf8(place.Caption);
    auto* label = Place(new QLabel(caption, parent), place);
    const QRect geometry = label->geometry();
    label->setAlignment(alignment);
    // A caption is plain text: no markup and no accelerator.
    label->setTextFormat(Qt::PlainText);
    // The substitute face may set a caption a pixel wider than the design's face did; the
    // label grows around its centre rather than cut the caption's edges.
    const int extra = label->fontMetrics().horizontalAdvance(caption) - geometry.width();
    if (extra > 0) {
        label->setGeometry(geometry.adjusted(-(extra / 2), 0, extra - extra / 2, 0));
    }
    return label;
}

// The row's spoken name is what a screen reader says for the field; the group box's title
// alone would name all three fields alike.
TNValEdit* MakeLengthField(QWidget* parent, const ControlPlace& place)
{
    auto* field = Place(new TNValEdit(parent), place);
    LoadLengthField(*field, FirstRunSettings.*place.Choice.Number);
    return field;
}

TUpDown* MakeSpinner(QWidget* parent, const ControlPlace& place, TNValEdit* field)
{
    auto* spinner = Place(new TUpDown(static_cast<int>(field->Value()), parent), place);
    spinner->SetBuddy(field);
    spinner->SetAccessibleRowName(field->accessibleName());
    return spinner;
}

constexpr bool HasABoxForEverySymbolOnce()
{
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        if (std::count_if(SymbolBoxTable.begin(), SymbolBoxTable.end(),
                          [index](const SymbolBoxEntry& entry) { return entry.Index == index; }) != 1) {
            return false;
        }
    }
    return SymbolBoxTable.size() == SymbolSet::Count;
}
static_assert(HasABoxForEverySymbolOnce(), "the symbol box table has a box for every symbol, once");

// No control comes closer than this to its parent's right edge, as the kind and need boxes
// and the generate button stand in the design.
constexpr int RightMargin = 8;

// A push button's caption keeps the style's button margin to the frame on both sides. A
// button too narrow for it widens to the right up to the right margin, and then to the left.
void FitButton(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QStyle* style = button->style();
    // The caption's place is the button less its frame, the default indicator and whatever
    // else the style keeps clear inside the frame: the windowsvista style adds the theme's
    // content margins, which no pixel metric tells. Counted on the wider side, twice.
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int frame = std::max(contents.left() - option.rect.left(), option.rect.right() - contents.right());
    // The caption is centred by its advance; glyphs that stand out of it need as much again
    // on the other side.
    const QFontMetrics metrics = button->fontMetrics();
    const int advance = metrics.horizontalAdvance(button->text());
    const QRect ink = metrics.tightBoundingRect(button->text());
    const int overhang = std::max({0, -ink.left(), ink.right() + 1 - advance});
    const int needed =
        advance + 2 * (overhang + style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) + frame);
    QRect place = button->geometry();
    if (needed <= place.width()) {
        return;
    }
    place.setRight(std::min(place.left() + needed - 1, button->parentWidget()->width() - RightMargin - 1));
    place.setLeft(place.right() + 1 - needed);
    button->setGeometry(place);
}

// The sizes that title bars and task bars ask of a window. On X11 every size given here is
// decoded and sent to the window manager at start-up, and a 256-pixel image would add a
// quarter of a megabyte of pixels there and more than that to the program's memory; a larger
// view scales the 48-pixel image or shows the icon of the program's desktop entry.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/pellox/icons/pellox-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace

void TfrmMain::CreateControls()
{
    setObjectName(Utf8(WindowName));
    setWindowTitle(QStringLiteral("Pellox"));
    setWindowIcon(ApplicationIcon());
    // Title bar with the system menu and the close box only; the size and the border are fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | FixedFrameHints());
    setFixedSize(ClientWidth, ClientHeight);
    setFont(WindowFont());

    // Every control starts in the state of the first-run choices, in the parent its row names.
    std::vector<QWidget*> containers = {this};
    for (std::size_t index = 0; index < ControlPlaces.size(); ++index) {
        const ControlPlace& place = ControlPlaces[index];
        const std::size_t parent = IndexOf(place.Parent);
        controls_[index] = CreateControl(place, parent < controls_.size() ? controls_[parent] : this);
        if (!place.Spoken.empty()) {
            controls_[index]->setAccessibleName(Utf8(place.Spoken));
        }
        if (place.Kind == ControlKind::Group) {
            containers.push_back(controls_[index]);
        }
        if (place.Name == SymbolBoxParent) {
            CreateSymbolBoxes(FirstRunSettings.SymbolMask);
        }
    }
    // A screen reader names the field after its label.
    for (std::size_t index = 0; index < ControlPlaces.size(); ++index) {
        if (const ControlPlace& place = ControlPlaces[index];
            place.Kind == ControlKind::Label && !place.Buddy.empty()) {
            static_cast<QLabel*>(controls_[index])->setBuddy(controls_[IndexOf(place.Buddy)]);
        }
    }
    Control<"grpCase">()->setFont(WindowFont());
    for (QWidget* container : containers) {
        FitBoxes(container, container->width() - RightMargin);
    }
    // Without caption or room it shows nothing; hidden, a screen reader meets no nameless label.
    Control<"lblAbout">()->hide();

    SetTabOrder();
}

QWidget* TfrmMain::CreateControl(const ControlPlace& place, QWidget* parent)
{
    switch (place.Kind) {
    case ControlKind::Label:
        // A label beside a field stands on its line; one between fields is centred on its place.
        return MakeLabel(parent, place,
                         parent == this ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
    case ControlKind::PasswordField: {
        auto* field = Place(new TPasswordField(parent), place);
        field->setFont(TerminalFont());
        return field;
    }
    case ControlKind::Button: {
        auto* button = Place(new QPushButton(Utf8(place.Caption), parent), place);
        // Enter on a focused button presses it, as Space does.
        button->setAutoDefault(true);
        FitButton(button);
        return button;
    }
    case ControlKind::Group:
        return Place(new QGroupBox(Utf8(place.Caption), parent), place);
    case ControlKind::Radio:
        return PlaceBox<TRadioButton>(parent, place);
    case ControlKind::Check:
        return PlaceBox<TCheckBox>(parent, place);
    case ControlKind::LengthField:
        return MakeLengthField(parent, place);
    case ControlKind::Spinner:
        return MakeSpinner(parent, place, static_cast<TNValEdit*>(controls_[IndexOf(place.Buddy)]));
    }
    return nullptr;
}

void TfrmMain::CreateSymbolBoxes(const SymbolSet& checked)
{
    QWidget* parent = controls_[IndexOf(SymbolBoxParent)];
    for (const SymbolBoxEntry& entry : SymbolBoxTable) {
        QCheckBox* box =
            Place(new TMarkBox(Utf8(SymbolTable[entry.Index].Caption), parent), SymbolBoxPlace(entry));
        box->setChecked(checked[entry.Index]);
        box->setFont(TerminalFont());
        box->setAccessibleName(Utf8(SpokenSymbolName(entry.Index)));
        SymbolBoxes[static_cast<std::size_t>(entry.Index)] = box;
    }
}

void TfrmMain::SetTabOrder()
{
    // The rows' order, the symbol boxes where their group's row stands.
    std::vector<QWidget*> order;
    for (std::size_t index = 0; index < ControlPlaces.size(); ++index) {
        if (TakesTheFocus(ControlPlaces[index].Kind)) {
            order.push_back(controls_[index]);
        }
        if (ControlPlaces[index].Name == SymbolBoxParent) {
            for (const SymbolBoxEntry& entry : SymbolBoxTable) {
                order.push_back(SymbolBox(entry.Index));
            }
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

} // namespace pellox
