// The layout of TfrmMain: every control with its name, caption, place, font, tab order and
// first state. Positions are in device-independent pixels within the parent's client area.

#include "ui/Main.h"

#include "controls/NValEdit.h"
#include "generation/Pools.h"
#include "ui/BoxButtons.h"
#include "ui/ControlPlaces.h"
#include "ui/Fonts.h"
#include "ui/LengthField.h"
#include "ui/MarkBox.h"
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

// The symbol boxes in their tab order: down the first column (4 before 3), then up each
// following column from its bottom box to its top box.
constexpr std::array<int, SymbolSet::Count> SymbolTabOrder = {1,  2,  4,  3,  5,  10, 9,  8,  7,  6,  15,
                                                              14, 13, 12, 11, 20, 19, 18, 17, 16, 25, 24,
                                                              23, 22, 21, 30, 29, 28, 27, 26, 33, 32, 31};

// No control comes closer than this to its parent's right edge, as the kind and need boxes
// and the generate button stand in the design.
constexpr int RightMargin = 8;

using SymbolMember = QCheckBox* TfrmMain::*;
// Four to a line, as the boxes are numbered; clang-format would give each its own line.
// clang-format off
const std::array<SymbolMember, SymbolSet::Count + 1> SymbolMembers = {
    nullptr,
    &TfrmMain::chkMark1, &TfrmMain::chkMark2, &TfrmMain::chkMark3, &TfrmMain::chkMark4,
    &TfrmMain::chkMark5, &TfrmMain::chkMark6, &TfrmMain::chkMark7, &TfrmMain::chkMark8,
    &TfrmMain::chkMark9, &TfrmMain::chkMark10, &TfrmMain::chkMark11, &TfrmMain::chkMark12,
    &TfrmMain::chkMark13, &TfrmMain::chkMark14, &TfrmMain::chkMark15, &TfrmMain::chkMark16,
    &TfrmMain::chkMark17, &TfrmMain::chkMark18, &TfrmMain::chkMark19, &TfrmMain::chkMark20,
    &TfrmMain::chkMark21, &TfrmMain::chkMark22, &TfrmMain::chkMark23, &TfrmMain::chkMark24,
    &TfrmMain::chkMark25, &TfrmMain::chkMark26, &TfrmMain::chkMark27, &TfrmMain::chkMark28,
    &TfrmMain::chkMark29, &TfrmMain::chkMark30, &TfrmMain::chkMark31, &TfrmMain::chkMark32,
    &TfrmMain::chkMark33
};
// clang-format on

// The monospace face stands taller and wider than the design's one. A symbol box grows around
// its row's centre to the face's line height and a pixel each side, never beyond the row pitch,
// so no caption loses its descender ("_", ","); a caption wider than its box ("Space") widens
// the box up to the right margin.
void FitSymbolBox(QCheckBox* box, int rightLimit)
{
    constexpr int RowPitch = 24;
    QRect place = box->geometry();
    const int height = std::min(box->fontMetrics().height() + 2, RowPitch);
    if (height > place.height()) {
        const int extra = height - place.height();
        place.adjust(0, -(extra / 2), 0, extra - extra / 2);
    }
    const int width = std::min(box->sizeHint().width(), rightLimit - place.left());
    if (width > place.width()) {
        place.setWidth(width);
    }
    box->setGeometry(place);
}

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
    txtPassword = Place(new QLineEdit(this), PlaceOf("txtPassword"));
    txtPassword->setReadOnly(true);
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

    SetTabOrder();
}

void TfrmMain::CreateSymbolBoxes(const SymbolSet& checked)
{
    for (const int index : SymbolTabOrder) {
        const std::string_view caption = SymbolTable[index].Caption;
        const QByteArray name = "chkMark" + QByteArray::number(index);
        QCheckBox* box = Place(
            new TMarkBox(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), grpMark),
            name.constData(), RectOf(SymbolBoxPlace(index, index == SymbolSet::Count)));
        box->setChecked(checked[index]);
        box->setFont(TerminalFont());
        const std::string_view spoken = SpokenSymbolName(index);
        box->setAccessibleName(QString::fromUtf8(spoken.data(), static_cast<qsizetype>(spoken.size())));
        FitSymbolBox(box, grpMark->width() - RightMargin);
        this->*SymbolMembers[static_cast<std::size_t>(index)] = box;
    }
}

void TfrmMain::SetTabOrder()
{
    std::vector<QWidget*> order = {txtPassword, cmdMake,  optNum1,  numFix,   optNum2,  numRnd1, numRnd2,
                                   chkKind1,    optCase1, optCase2, optCase3, chkKind2, chkKind3};
    for (const int index : SymbolTabOrder) {
        order.push_back(this->*SymbolMembers[static_cast<std::size_t>(index)]);
    }
    order.insert(order.end(), {cmdOnOff, chkNeed1, chkNeed2, chkNeed3});
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TfrmMain::FormCreate()
{
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        SymbolBoxes[static_cast<std::size_t>(index)] = this->*SymbolMembers[static_cast<std::size_t>(index)];
    }
}

} // namespace pellox
