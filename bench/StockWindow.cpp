#include "StockWindow.h"

#include "generation/GenerationSettings.h"
#include "generation/Pools.h"
#include "ui/Fonts.h"
#include "ui/Main.h"
#include "ui/Place.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace pellox {

namespace {

template <class Button>
void PlaceButton(QWidget* parent, const char* name, const QString& caption, bool checked, QRect geometry)
{
    Place(new Button(caption, parent), name, geometry)->setChecked(checked);
}

// A length field with its spinner: the field, and a plain widget holding the two arrows.
void PlaceLengthField(QWidget* parent, const char* field, const char* spinner, int value, QRect geometry)
{
    Place(new QLineEdit(QString::number(value), parent), field, geometry);
    auto* arrows =
        Place(new QWidget(parent), spinner, {geometry.right() + 1, geometry.top(), 15, geometry.height()});
    const int upper = arrows->height() / 2;
    for (const auto& [name, arrow, place] :
         {std::tuple{"up", Qt::UpArrow, QRect(0, 0, 15, upper)},
          std::tuple{"down", Qt::DownArrow, QRect(0, upper, 15, arrows->height() - upper)}}) {
        Place(new QToolButton(arrows), name, place)->setArrowType(arrow);
    }
}

} // namespace

StockWindow::StockWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Pellox"));
    setFixedSize(TfrmMain::ClientWidth, TfrmMain::ClientHeight);
    setFont(WindowFont());
    const GenerationSettings defaults;

    Place(new QLabel(QStringLiteral("パスワード："), this), "lblPasswd", {8, 16, 73, 25});
    auto* password = Place(new QLineEdit(this), "txtPassword", {80, 16, 257, 26});
    password->setReadOnly(true);
    password->setFont(TerminalFont());
    Place(new QPushButton(QStringLiteral("生成"), this), "cmdMake", {344, 16, 65, 27});

    auto* grpNum = Place(new QGroupBox(QStringLiteral("文字数"), this), "grpNum", {8, 56, 401, 97});
    auto* grpCase =
        Place(new QGroupBox(QStringLiteral("使用文字種の制限"), this), "grpCase", {8, 160, 313, 105});
    auto* grpMark = Place(new QGroupBox(QStringLiteral("記号の制限"), this), "grpMark", {8, 272, 401, 153});
    auto* grpNeed = Place(new QGroupBox(QStringLiteral("条件"), this), "grpNeed", {328, 160, 81, 105});

    PlaceButton<QRadioButton>(grpNum, "optNum1", QStringLiteral("固定長"),
                              defaults.LengthMode == LengthKind::Fixed, {16, 24, 73, 21});
    PlaceLengthField(grpNum, "numFix", "UpDown1", defaults.FixedLength, {96, 24, 73, 21});
    Place(new QLabel(QStringLiteral("文字"), grpNum), "Label1", {192, 24, 25, 21});
    PlaceButton<QRadioButton>(grpNum, "optNum2", QStringLiteral("可変長"),
                              defaults.LengthMode == LengthKind::Variable, {16, 56, 73, 21});
    PlaceLengthField(grpNum, "numRnd1", "UpDown2", defaults.RangeStart, {96, 56, 73, 21});
    Place(new QLabel(QStringLiteral("～"), grpNum), "Label2", {192, 56, 25, 21});
    PlaceLengthField(grpNum, "numRnd2", "UpDown3", defaults.RangeEnd, {224, 56, 73, 21});
    Place(new QLabel(QStringLiteral("文字"), grpNum), "Label3", {320, 56, 25, 21});

    PlaceButton<QCheckBox>(grpCase, "chkKind1", QStringLiteral("アルファベット"), defaults.UseLetters,
                           {16, 24, 97, 17});
    PlaceButton<QRadioButton>(grpCase, "optCase1", QStringLiteral("大文字"),
                              defaults.LetterCase == CaseKind::Upper, {120, 24, 65, 17});
    PlaceButton<QRadioButton>(grpCase, "optCase2", QStringLiteral("小文字"),
                              defaults.LetterCase == CaseKind::Lower, {184, 24, 65, 17});
    PlaceButton<QRadioButton>(grpCase, "optCase3", QStringLiteral("両方"),
                              defaults.LetterCase == CaseKind::Both, {248, 24, 57, 17});
    PlaceButton<QCheckBox>(grpCase, "chkKind2", QStringLiteral("数字"), defaults.UseDigits, {16, 48, 97, 17});
    PlaceButton<QCheckBox>(grpCase, "chkKind3", QStringLiteral("記号"), defaults.UseSymbols,
                           {16, 72, 97, 17});

    PlaceButton<QCheckBox>(grpNeed, "chkNeed1", QStringLiteral("必要"), defaults.NeedLetter,
                           {16, 24, 57, 17});
    PlaceButton<QCheckBox>(grpNeed, "chkNeed2", QStringLiteral("必要"), defaults.NeedDigit, {16, 48, 57, 17});
    PlaceButton<QCheckBox>(grpNeed, "chkNeed3", QStringLiteral("必要"), defaults.NeedSymbol,
                           {16, 72, 57, 17});

    for (int index = 1; index <= SymbolSet::Count; ++index) {
        const std::string_view caption = SymbolTable[index].Caption;
        const QByteArray name = "chkMark" + QByteArray::number(index);
        auto* box =
            new QCheckBox(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), grpMark);
        Place(box, name.constData(),
              {16 + 50 * ((index - 1) / 5), 24 + 24 * ((index - 1) % 5), index == SymbolSet::Count ? 65 : 49,
               17});
        box->setChecked(defaults.SymbolMask[index]);
        box->setFont(TerminalFont());
    }
    Place(new QPushButton(QStringLiteral("On <> Off"), grpMark), "cmdOnOff", {316, 112, 65, 25});
    Place(new QLabel(this), "lblAbout", {0, 0, 0, 0});
}

void StockWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // As Pellox does: take the focus without a window manager to hand it out.
    activateWindow();
}

} // namespace pellox
