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

QLabel* MakeLabel(QWidget* parent, const ControlPlace& place, const QString& caption, Qt::Alignment alignment)
{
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

QRadioButton* MakeRadio(QWidget* parent, const ControlPlace& place, const QString& caption, bool selected)
{
    auto* radio = Place(new TRadioButton(caption, parent), place);
    radio->setChecked(selected);
    return radio;
}

QCheckBox* MakeCheck(QWidget* parent, const ControlPlace& place, const QString& caption, bool checked)
{
    auto* check = Place(new TCheckBox(caption, parent), place);
    check->setChecked(checked);
    return check;
}

// The row's name is what a screen reader says for the field; the group box's title alone would
// name all three fields alike.
TNValEdit* MakeLengthField(QWidget* parent, const ControlPlace& place, const QString& row, long double value)
{
    auto* field = Place(new TNValEdit(parent), place);
    field->setAccessibleName(row);
    LoadLengthField(*field, value);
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

std::span<const TfrmMain::ChoiceBox> TfrmMain::ChoiceBoxes()
{
    static constexpr ChoiceBox boxes[] = {
        {&TfrmMain::chkKind1, &GenerationSettings::UseLetters},
        {&TfrmMain::chkKind2, &GenerationSettings::UseDigits},
        {&TfrmMain::chkKind3, &GenerationSettings::UseSymbols},
        {&TfrmMain::chkNeed1, &GenerationSettings::NeedLetter},
        {&TfrmMain::chkNeed2, &GenerationSettings::NeedDigit},
        {&TfrmMain::chkNeed3, &GenerationSettings::NeedSymbol},
    };
    return boxes;
}

void TfrmMain::CreateControls()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Pellox"));
    setWindowIcon(ApplicationIcon());
    // Title bar with the system menu and the close box only; the size and the border are fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | FixedFrameHints());
    setFixedSize(ClientWidth, ClientHeight);
    setFont(WindowFont());
    // Every control starts in the state of the default choices.
    const GenerationSettings defaults;

    lblPasswd = MakeLabel(this, PlaceOf("lblPasswd"), QStringLiteral("パスワード："),
                          Qt::AlignLeft | Qt::AlignVCenter);
    txtPassword = Place(new TPasswordField(this), PlaceOf("txtPassword"));
    txtPassword->setFont(TerminalFont());
    // A screen reader names the field after its label.
    lblPasswd->setBuddy(txtPassword);
    cmdMake = Place(new QPushButton(QStringLiteral("生成"), this), PlaceOf("cmdMake"));
    // Enter on a focused button presses it, as Space does.
    cmdMake->setAutoDefault(true);
    FitButton(cmdMake);

    grpNum = Place(new QGroupBox(QStringLiteral("文字数"), this), PlaceOf("grpNum"));
    grpCase = Place(new QGroupBox(QStringLiteral("使用文字種の制限"), this), PlaceOf("grpCase"));
    grpCase->setFont(WindowFont());
    grpMark = Place(new QGroupBox(QStringLiteral("記号の制限"), this), PlaceOf("grpMark"));
    grpNeed = Place(new QGroupBox(QStringLiteral("条件"), this), PlaceOf("grpNeed"));

    optNum1 = MakeRadio(grpNum, PlaceOf("optNum1"), QStringLiteral("固定長"),
                        defaults.LengthMode == LengthKind::Fixed);
    numFix = MakeLengthField(grpNum, PlaceOf("numFix"), QStringLiteral("固定長"), defaults.FixedLength);
    UpDown1 = MakeSpinner(grpNum, PlaceOf("UpDown1"), numFix);
    Label1 = MakeLabel(grpNum, PlaceOf("Label1"), QStringLiteral("文字"), Qt::AlignCenter);
    optNum2 = MakeRadio(grpNum, PlaceOf("optNum2"), QStringLiteral("可変長"),
                        defaults.LengthMode == LengthKind::Variable);
    numRnd1 = MakeLengthField(grpNum, PlaceOf("numRnd1"), QStringLiteral("可変長 開始"), defaults.RangeStart);
    UpDown2 = MakeSpinner(grpNum, PlaceOf("UpDown2"), numRnd1);
    Label2 = MakeLabel(grpNum, PlaceOf("Label2"), QStringLiteral("～"), Qt::AlignCenter);
    numRnd2 = MakeLengthField(grpNum, PlaceOf("numRnd2"), QStringLiteral("可変長 終了"), defaults.RangeEnd);
    UpDown3 = MakeSpinner(grpNum, PlaceOf("UpDown3"), numRnd2);
    Label3 = MakeLabel(grpNum, PlaceOf("Label3"), QStringLiteral("文字"), Qt::AlignCenter);

    chkKind1 = MakeCheck(grpCase, PlaceOf("chkKind1"), QStringLiteral("アルファベット"), defaults.UseLetters);
    optCase1 = MakeRadio(grpCase, PlaceOf("optCase1"), QStringLiteral("大文字"),
                         defaults.LetterCase == CaseKind::Upper);
    optCase2 = MakeRadio(grpCase, PlaceOf("optCase2"), QStringLiteral("小文字"),
                         defaults.LetterCase == CaseKind::Lower);
    optCase3 = MakeRadio(grpCase, PlaceOf("optCase3"), QStringLiteral("両方"),
                         defaults.LetterCase == CaseKind::Both);
    chkKind2 = MakeCheck(grpCase, PlaceOf("chkKind2"), QStringLiteral("数字"), defaults.UseDigits);
    chkKind3 = MakeCheck(grpCase, PlaceOf("chkKind3"), QStringLiteral("記号"), defaults.UseSymbols);

    chkNeed1 = MakeCheck(grpNeed, PlaceOf("chkNeed1"), QStringLiteral("必要"), defaults.NeedLetter);
    chkNeed2 = MakeCheck(grpNeed, PlaceOf("chkNeed2"), QStringLiteral("必要"), defaults.NeedDigit);
    chkNeed3 = MakeCheck(grpNeed, PlaceOf("chkNeed3"), QStringLiteral("必要"), defaults.NeedSymbol);
    // Heard alone, the three "必要" would be one name; each says the kind that it requires.
    chkNeed1->setAccessibleName(QStringLiteral("アルファベット必要"));
    chkNeed2->setAccessibleName(QStringLiteral("数字必要"));
    chkNeed3->setAccessibleName(QStringLiteral("記号必要"));

    CreateSymbolBoxes(defaults.SymbolMask);
    cmdOnOff = Place(new QPushButton(QStringLiteral("On <> Off"), grpMark), PlaceOf("cmdOnOff"));
    cmdOnOff->setAutoDefault(true);
    FitButton(cmdOnOff);

    lblAbout = MakeLabel(this, PlaceOf("lblAbout"), QString(), Qt::AlignLeft);
    // Without caption or room it shows nothing; hidden, a screen reader meets no nameless label.
    lblAbout->hide();
    for (QGroupBox* group : {grpNum, grpCase, grpMark, grpNeed}) {
        FitBoxes(group, group->width() - RightMargin);
    }

    SetTabOrder();
}

void TfrmMain::CreateSymbolBoxes(const SymbolSet& checked)
{
    for (const SymbolBoxEntry& entry : SymbolBoxTable) {
        const std::string_view caption = SymbolTable[entry.Index].Caption;
        QCheckBox* box = Place(
            new TMarkBox(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), grpMark),
            SymbolBoxPlace(entry));
        box->setChecked(checked[entry.Index]);
        box->setFont(TerminalFont());
        const std::string_view spoken = SpokenSymbolName(entry.Index);
        box->setAccessibleName(QString::fromUtf8(spoken.data(), static_cast<qsizetype>(spoken.size())));
        SymbolBoxes[static_cast<std::size_t>(entry.Index)] = box;
    }
}

void TfrmMain::SetTabOrder()
{
    std::vector<QWidget*> order = {txtPassword, cmdMake,  optNum1,  numFix,   optNum2,  numRnd1, numRnd2,
                                   chkKind1,    optCase1, optCase2, optCase3, chkKind2, chkKind3};
    for (const SymbolBoxEntry& entry : SymbolBoxTable) {
        order.push_back(SymbolBox(entry.Index));
    }
    order.insert(order.end(), {cmdOnOff, chkNeed1, chkNeed2, chkNeed3});
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

} // namespace pellox
