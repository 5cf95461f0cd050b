#include "StockWindow.h"

#include "generation/GenerationSettings.h"
#include "generation/Pools.h"
#include "ui/ControlPlaces.h"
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
void PlaceButton(QWidget* parent, const ControlPlace& place, const QString& caption, bool checked)
{
    Place(new Button(caption, parent), place)->setChecked(checked);
}

// A length field with its spinner: the field, and a plain widget holding the two arrows.
void PlaceLengthField(QWidget* parent, const ControlPlace& field, const ControlPlace& spinner, int value)
{
    Place(new QLineEdit(QString::number(value), parent), field);
    auto* arrows = Place(new QWidget(parent), spinner);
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

    Place(new QLabel(QStringLiteral("パスワード："), this), PlaceOf("lblPasswd"));
    auto* password = Place(new QLineEdit(this), PlaceOf("txtPassword"));
    password->setReadOnly(true);
    password->setFont(TerminalFont());
    Place(new QPushButton(QStringLiteral("生成"), this), PlaceOf("cmdMake"));

    auto* grpNum = Place(new QGroupBox(QStringLiteral("文字数"), this), PlaceOf("grpNum"));
    auto* grpCase = Place(new QGroupBox(QStringLiteral("使用文字種の制限"), this), PlaceOf("grpCase"));
    auto* grpMark = Place(new QGroupBox(QStringLiteral("記号の制限"), this), PlaceOf("grpMark"));
    auto* grpNeed = Place(new QGroupBox(QStringLiteral("条件"), this), PlaceOf("grpNeed"));

    PlaceButton<QRadioButton>(grpNum, PlaceOf("optNum1"), QStringLiteral("固定長"),
                              defaults.LengthMode == LengthKind::Fixed);
    PlaceLengthField(grpNum, PlaceOf("numFix"), PlaceOf("UpDown1"), defaults.FixedLength);
    Place(new QLabel(QStringLiteral("文字"), grpNum), PlaceOf("Label1"));
    PlaceButton<QRadioButton>(grpNum, PlaceOf("optNum2"), QStringLiteral("可変長"),
                              defaults.LengthMode == LengthKind::Variable);
    PlaceLengthField(grpNum, PlaceOf("numRnd1"), PlaceOf("UpDown2"), defaults.RangeStart);
    Place(new QLabel(QStringLiteral("～"), grpNum), PlaceOf("Label2"));
    PlaceLengthField(grpNum, PlaceOf("numRnd2"), PlaceOf("UpDown3"), defaults.RangeEnd);
    Place(new QLabel(QStringLiteral("文字"), grpNum), PlaceOf("Label3"));

    PlaceButton<QCheckBox>(grpCase, PlaceOf("chkKind1"), QStringLiteral("アルファベット"),
                           defaults.UseLetters);
    PlaceButton<QRadioButton>(grpCase, PlaceOf("optCase1"), QStringLiteral("大文字"),
                              defaults.LetterCase == CaseKind::Upper);
    PlaceButton<QRadioButton>(grpCase, PlaceOf("optCase2"), QStringLiteral("小文字"),
                              defaults.LetterCase == CaseKind::Lower);
    PlaceButton<QRadioButton>(grpCase, PlaceOf("optCase3"), QStringLiteral("両方"),
                              defaults.LetterCase == CaseKind::Both);
    PlaceButton<QCheckBox>(grpCase, PlaceOf("chkKind2"), QStringLiteral("数字"), defaults.UseDigits);
    PlaceButton<QCheckBox>(grpCase, PlaceOf("chkKind3"), QStringLiteral("記号"), defaults.UseSymbols);

    PlaceButton<QCheckBox>(grpNeed, PlaceOf("chkNeed1"), QStringLiteral("必要"), defaults.NeedLetter);
    PlaceButton<QCheckBox>(grpNeed, PlaceOf("chkNeed2"), QStringLiteral("必要"), defaults.NeedDigit);
    PlaceButton<QCheckBox>(grpNeed, PlaceOf("chkNeed3"), QStringLiteral("必要"), defaults.NeedSymbol);

    for (const SymbolBoxEntry& entry : SymbolBoxTable) {
        const std::string_view caption = SymbolTable[entry.Index].Caption;
        auto* box =
            new QCheckBox(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), grpMark);
        Place(box, SymbolBoxPlace(entry));
        box->setChecked(defaults.SymbolMask[entry.Index]);
        box->setFont(TerminalFont());
    }
    Place(new QPushButton(QStringLiteral("On <> Off"), grpMark), PlaceOf("cmdOnOff"));
    Place(new QLabel(this), PlaceOf("lblAbout"));
}

void StockWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // As Pellox does: take the focus without a window manager to hand it out.
    activateWindow();
}

} // namespace pellox
