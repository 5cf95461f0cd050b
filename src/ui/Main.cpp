// The behaviour of TfrmMain: the consistency rules, the handlers, the load at the first
// activation and the save at closing.

#include "ui/Main.h"

#include "controls/Beep.h"
#include "controls/NValEdit.h"
#include "generation/ComposePassword.h"
#include "generation/Pools.h"
#include "settings/SettingsStore.h"
#include "ui/Clipboard.h"
#include "ui/ErrorBox.h"
#include "ui/StrengthTip.h"
#include "ui/UpDown.h"
#include "ui/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace pellox {

namespace {

// A length field's number as a whole length, truncated toward zero as it is stored.
std::int32_t WholeLength(const TNValEdit* field) { return StoredLength(field->Value()); }

void SetBackground(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    control->setPalette(palette);
}

// A radio button is a tab stop only while it is selected; a click still reaches it.
void FollowSelection(QRadioButton* radio)
{
    radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

TfrmMain::TfrmMain(std::unique_ptr<SettingsBackend> settings, std::unique_ptr<RandomSource> random,
                   QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)), random_(std::move(random))
{
    CreateControls();
    BindHandlers();
}

TfrmMain::~TfrmMain()
{
    // Destroying the controls moves the focus; by then this is no longer a TfrmMain.
    disconnect(qApp, nullptr, this, nullptr);
}

QCheckBox* TfrmMain::SymbolBox(int index) const { return SymbolBoxes.at(static_cast<std::size_t>(index)); }

const std::string& TfrmMain::KeptLetterPool() const { return LetterPool; }

const std::string& TfrmMain::KeptSymbolPool() const { return SymbolPool; }

void TfrmMain::BindHandlers()
{
    connect(cmdMake, &QPushButton::clicked, this, &TfrmMain::cmdMakeClick);
    // Radio buttons run their handler only on becoming selected, never on being cleared.
    connect(optNum1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optNum1Click();
        }
    });
    connect(optNum2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optNum2Click();
        }
    });
    for (QRadioButton* radio : {optCase1, optCase2, optCase3}) {
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                optCaseClick();
            }
        });
    }
    for (QRadioButton* radio : {optNum1, optNum2, optCase1, optCase2, optCase3}) {
        FollowSelection(radio);
        connect(radio, &QRadioButton::toggled, radio, [radio] { FollowSelection(radio); });
    }
    for (QRadioButton* radio : {optNum1, optNum2, optCase1, optCase2, optCase3}) {
        radio->installEventFilter(this);
    }
    connect(numFix, &TNValEdit::Entered, this, &TfrmMain::numFixEnter);
    connect(numRnd1, &TNValEdit::Entered, this, &TfrmMain::numRnd1Enter);
    connect(numRnd2, &TNValEdit::Entered, this, &TfrmMain::numRnd2Enter);
    // Check boxes run theirs on any change, from the user or from code.
    connect(chkKind1, &QCheckBox::toggled, this, &TfrmMain::chkKind1Click);
    connect(chkKind2, &QCheckBox::toggled, this, &TfrmMain::chkKind2Click);
    connect(chkKind3, &QCheckBox::toggled, this, &TfrmMain::chkKind3Click);
    connect(cmdOnOff, &QPushButton::clicked, this, &TfrmMain::cmdOnOffClick);
    connect(qApp, &QApplication::focusChanged, this, &TfrmMain::FollowFocus);
}

bool TfrmMain::event(QEvent* event)
{
    // Only the first activation loads; coming back from another program does not.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return QWidget::event(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // An arrow key in a radio group selects another button of the group. Qt would focus the
    // radio after running its handler and so undo a length radio's move to its field; here
    // the radio takes the focus first and the handler has the last word.
    if (event->type() == QEvent::KeyPress) {
        if (QRadioButton* target = ArrowTarget(watched, static_cast<QKeyEvent*>(event)->key())) {
            target->setFocus(Qt::TabFocusReason);
            target->setChecked(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QRadioButton* TfrmMain::ArrowTarget(QObject* watched, int key) const
{
    // Up and Left go to the previous button, Down and Right to the next, round the group as
    // in a standard radio group; of the two length radios every arrow selects the other.
    int step = 0;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return nullptr;
    }
    for (const std::vector<QRadioButton*>& group :
         {std::vector<QRadioButton*>{optNum1, optNum2},
          std::vector<QRadioButton*>{optCase1, optCase2, optCase3}}) {
        const auto at = std::find(group.begin(), group.end(), watched);
        if (at != group.end()) {
            const auto size = static_cast<std::ptrdiff_t>(group.size());
            return group[static_cast<std::size_t>(((at - group.begin()) + step + size) % size)];
        }
    }
    return nullptr;
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred on the work area at its first showing, frame and title bar included. Only now is
    // there a native window, and on Windows with it the frame, whose size follows from the
    // window's style; an X11 window manager adds its frame after mapping, so there the client
    // area is centred. The client area moves as far as the frame must.
    if (!placed_) {
        placed_ = true;
        const QRect frame = OuterFrame(*this);
        const QPoint shift = CentredFramePosition(frame, screen()->availableGeometry()) - frame.topLeft();
        setGeometry(geometry().translated(shift));
    }
    // The choices are loaded as the window is shown, before it is first drawn, as a window's
    // first activation loads them on Windows. The request asks the desktop for the focus, which
    // it gives even without a window manager.
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
    activateWindow();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // Every close saves again from the start. The first close whose save fails keeps the window,
    // after the box, so that nothing is lost unnoticed; a store that can never be written must not
    // trap the user, so a later close whose save fails too ends without saving.
    if (FormClose() || saveFailed_) {
        event->accept();
    } else {
        saveFailed_ = true;
        event->ignore();
    }
}

void TfrmMain::FollowFocus(QWidget* old, QWidget* now)
{
    // Qt hands the tab stop of a radio group to whichever button got the focus; give it back
    // to the selected one.
    for (QRadioButton* radio : {optNum1, optNum2, optCase1, optCase2, optCase3}) {
        FollowSelection(radio);
    }
    const bool leftMarks = old != nullptr && grpMark->isAncestorOf(old);
    const bool arrivedOutside = now != nullptr && isAncestorOf(now) && !grpMark->isAncestorOf(now);
    if (leftMarks && arrivedOutside) {
        grpMarkExit();
    }
}

void TfrmMain::UpdateLengthControls()
{
    const bool fixed = optNum1->isChecked();
    numFix->setEnabled(fixed);
    UpDown1->setEnabled(fixed);
    for (QWidget* control :
         std::initializer_list<QWidget*>{numRnd1, UpDown2, Label2, numRnd2, UpDown3, Label3}) {
        control->setEnabled(!fixed);
    }
    // The active field takes the scheme's field colour (white in a light scheme), so that its
    // text, in the scheme's text colour, stays readable in a dark or high-contrast one.
    const QColor field = palette().color(QPalette::Base);
    const QColor buttonFace = palette().color(QPalette::Button);
    SetBackground(numFix, fixed ? field : buttonFace);
    SetBackground(numRnd1, fixed ? buttonFace : field);
    SetBackground(numRnd2, fixed ? buttonFace : field);
}

void TfrmMain::UpdateLetterControls()
{
    const bool letters = chkKind1->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{optCase1, optCase2, optCase3, chkNeed1}) {
        control->setEnabled(letters);
    }
}

void TfrmMain::UpdateSymbolControls()
{
    const bool symbols = chkKind3->isChecked();
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        SymbolBox(index)->setEnabled(symbols);
    }
    cmdOnOff->setEnabled(symbols);
    chkNeed3->setEnabled(symbols);
}

void TfrmMain::optNum1Click()
{
    UpdateLengthControls();
    numFix->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::optNum2Click()
{
    UpdateLengthControls();
    numRnd1->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::numFixEnter() { numFix->selectAll(); }

void TfrmMain::numRnd1Enter() { numRnd1->selectAll(); }

void TfrmMain::numRnd2Enter() { numRnd2->selectAll(); }

void TfrmMain::chkKind1Click() { UpdateLetterControls(); }

void TfrmMain::chkKind2Click() { chkNeed2->setEnabled(chkKind2->isChecked()); }

void TfrmMain::chkKind3Click() { UpdateSymbolControls(); }

void TfrmMain::optCaseClick() { RebuildLetterPool(); }

void TfrmMain::grpMarkExit() { RebuildSymbolPool(); }

void TfrmMain::cmdOnOffClick()
{
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        QCheckBox* box = SymbolBox(index);
        box->setChecked(!box->isChecked());
    }
}

CaseKind TfrmMain::SelectedCase() const
{
    return optCase1->isChecked() ? CaseKind::Upper : optCase2->isChecked() ? CaseKind::Lower : CaseKind::Both;
}

QRadioButton* TfrmMain::CaseRadio(CaseKind letterCase) const
{
    switch (letterCase) {
    case CaseKind::Upper:
        return optCase1;
    case CaseKind::Lower:
        return optCase2;
    case CaseKind::Both:
        break;
    }
    return optCase3;
}

void TfrmMain::RebuildLetterPool() { LetterPool = BuildPools(ChosenSettings()).Letters; }

void TfrmMain::RebuildSymbolPool() { SymbolPool = BuildPools(ChosenSettings()).Symbols; }

void TfrmMain::cmdMakeClick()
{
    txtPassword->clear();
    // The figures belong to the password on show, so they go with it.
    ShowStrength(txtPassword, std::nullopt);
    GenerationSettings settings = ChosenSettings();
    // A need box greyed out by its rule does not count, whatever its check.
    settings.NeedLetter = settings.NeedLetter && chkNeed1->isEnabled();
    settings.NeedDigit = settings.NeedDigit && chkNeed2->isEnabled();
    settings.NeedSymbol = settings.NeedSymbol && chkNeed3->isEnabled();

    ComposeResult password;
    try {
        password = ComposePassword(settings, *random_);
    } catch (const std::exception& error) {
        // The system's random source failed: say so rather than hand out anything weaker.
        ShowErrorBox(QString::fromUtf8(error.what()));
        return;
    }
    if (!password) {
        MessageBeep();
        return;
    }
    txtPassword->setText(QString::fromStdString(*password));
    ShowStrength(txtPassword, MeasureEntropy(settings));
    // Shown from its first character, as a text set from code is, however long it is.
    txtPassword->setCursorPosition(0);
    try {
        PutPasswordOnClipboard(*password);
    } catch (const ClipboardError& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    }
}

void TfrmMain::ApplyStoredValue(SettingId id, const StoredChoices& choices)
{
    const GenerationSettings stored = ToGenerationSettings(choices);
    switch (id) {
    case SettingId::FixNumber:
        numFix->SetValue(stored.FixedLength);
        break;
    case SettingId::StNumber:
        numRnd1->SetValue(stored.RangeStart);
        break;
    case SettingId::EdNumber:
        numRnd2->SetValue(stored.RangeEnd);
        // The spinners write a length outside their range back into its field as 1 or 100.
        UpDown1->SetPosition(WholeLength(numFix));
        UpDown2->SetPosition(WholeLength(numRnd1));
        UpDown3->SetPosition(WholeLength(numRnd2));
        break;
    case SettingId::NumOption:
        (stored.LengthMode == LengthKind::Fixed ? optNum1 : optNum2)->setChecked(true);
        break;
    case SettingId::AlphaCase:
        // A number that names no case leaves the case selection as it is.
        if (const std::optional<CaseKind> letterCase = StoredCaseKind(choices.AlphaCase)) {
            CaseRadio(*letterCase)->setChecked(true);
        }
        break;
    case SettingId::MarkString:
        for (int index = 1; index <= SymbolSet::Count; ++index) {
            SymbolBox(index)->setChecked(stored.SymbolMask[index]);
        }
        break;
    default:
        for (const ChoiceBox& choice : ChoiceBoxes()) {
            if (HoldsMember(id, choice.Choice)) {
                (this->*choice.Box)->setChecked(stored.*choice.Choice);
            }
        }
        break;
    }
}

GenerationSettings TfrmMain::ChosenSettings() const
{
    GenerationSettings settings;
    settings.LengthMode = optNum1->isChecked() ? LengthKind::Fixed : LengthKind::Variable;
    settings.FixedLength = WholeLength(numFix);
    settings.RangeStart = WholeLength(numRnd1);
    settings.RangeEnd = WholeLength(numRnd2);
    settings.LetterCase = SelectedCase();
    for (const ChoiceBox& choice : ChoiceBoxes()) {
        settings.*choice.Choice = (this->*choice.Box)->isChecked();
    }
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        settings.SymbolMask[index] = SymbolBox(index)->isChecked();
    }
    return settings;
}

void TfrmMain::FormActivate()
{
    std::optional<QString> failure;
    try {
        LoadChoices(*settings_,
                    [this](SettingId id, const StoredChoices& choices) { ApplyStoredValue(id, choices); });
    } catch (const SettingsError& error) {
        // The values read before the failing one stay applied; the rest keep their states.
        failure = QString::fromUtf8(error.what());
    }
    UpdateLengthControls();
    UpdateLetterControls();
    UpdateSymbolControls();
    RebuildLetterPool();
    RebuildSymbolPool();
    // Reported once the window is consistent and on the screen, since the box waits for the user.
    if (failure) {
        QTimer::singleShot(0, this, [message = *failure] { ShowErrorBox(message); });
    }
}

bool TfrmMain::FormClose()
{
    try {
        SaveChoices(*settings_, ToStoredChoices(ChosenSettings()));
    } catch (const SettingsError& error) {
        // The values written before the failing one stay written.
        ShowErrorBox(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

} // namespace pellox
