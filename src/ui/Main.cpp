// The behaviour of TfrmMain: the consistency rules, the handlers, the load at the first
// activation and the save at closing.

#include "ui/Main.h"

#include "controls/Beep.h"
#include "controls/NValEdit.h"
#include "generation/ComposePassword.h"
#include "generation/Pools.h"
#include "settings/SettingsStore.h"
#include "ui/AccessibleWindow.h"
#include "ui/Announce.h"
#include "ui/BoundaryStyle.h"
#include "ui/Clipboard.h"
#include "ui/ErrorBox.h"
#include "ui/FocusRing.h"
#include "ui/StrengthTip.h"
#include "ui/UpDown.h"
#include "ui/WindowFrame.h"

#include <QAbstractButton>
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
    InstallAccessibleWindow();
    CreateControls();
    BindHandlers();
    ShowFocusRing(this);
    OutlineWhereBackgroundsMeet(this);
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
    connect(Control<"cmdMake">(), &QPushButton::clicked, this, &TfrmMain::cmdMakeClick);
    // Radio buttons run their handler only on becoming selected, never on being cleared.
    connect(Control<"optNum1">(), &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optNum1Click();
        }
    });
    connect(Control<"optNum2">(), &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optNum2Click();
        }
    });
    for (QRadioButton* radio : {Control<"optCase1">(), Control<"optCase2">(), Control<"optCase3">()}) {
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                optCaseClick();
            }
        });
    }
    for (QRadioButton* radio : Radios()) {
        FollowSelection(radio);
        connect(radio, &QRadioButton::toggled, radio, [radio] { FollowSelection(radio); });
        radio->installEventFilter(this);
    }
    connect(Control<"numFix">(), &TNValEdit::Entered, this, &TfrmMain::numFixEnter);
    connect(Control<"numRnd1">(), &TNValEdit::Entered, this, &TfrmMain::numRnd1Enter);
    connect(Control<"numRnd2">(), &TNValEdit::Entered, this, &TfrmMain::numRnd2Enter);
    // Check boxes run theirs on any change, from the user or from code.
    connect(Control<"chkKind1">(), &QCheckBox::toggled, this, &TfrmMain::chkKind1Click);
    connect(Control<"chkKind2">(), &QCheckBox::toggled, this, &TfrmMain::chkKind2Click);
    connect(Control<"chkKind3">(), &QCheckBox::toggled, this, &TfrmMain::chkKind3Click);
    connect(Control<"cmdOnOff">(), &QPushButton::clicked, this, &TfrmMain::cmdOnOffClick);
    connect(qApp, &QApplication::focusChanged, this, &TfrmMain::FollowFocus);
}

bool TfrmMain::event(QEvent* event)
{
    // Only the first activation loads; coming back from another program does not.
    if (event->type() == QEvent::WindowActivate) {
        FirstActivation();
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
    // The radio buttons of one parent are one group.
    const auto radio = std::find(controls_.begin(), controls_.end(), watched);
    if (radio == controls_.end() || ControlPlaces[radio - controls_.begin()].Kind != ControlKind::Radio) {
        return nullptr;
    }
    const std::vector<QRadioButton*> group = Radios(ControlPlaces[radio - controls_.begin()].Parent);
    const auto at = std::find(group.begin(), group.end(), watched);
    const auto size = static_cast<std::ptrdiff_t>(group.size());
    return group[static_cast<std::size_t>(((at - group.begin()) + step + size) % size)];
}

std::vector<QRadioButton*> TfrmMain::Radios(std::string_view parent) const
{
    std::vector<QRadioButton*> radios;
    for (std::size_t index = 0; index < ControlPlaces.size(); ++index) {
        const ControlPlace& place = ControlPlaces[index];
        if (place.Kind == ControlKind::Radio && (parent.empty() || place.Parent == parent)) {
            radios.push_back(static_cast<QRadioButton*>(controls_[index]));
        }
    }
    return radios;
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
    FirstActivation();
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
    for (QRadioButton* radio : Radios()) {
        FollowSelection(radio);
    }
    const bool leftMarks = old != nullptr && Control<"grpMark">()->isAncestorOf(old);
    const bool arrivedOutside =
        now != nullptr && isAncestorOf(now) && !Control<"grpMark">()->isAncestorOf(now);
    if (leftMarks && arrivedOutside) {
        grpMarkExit();
    }
}

void TfrmMain::UpdateLengthControls()
{
    const bool fixed = Control<"optNum1">()->isChecked();
    Control<"numFix">()->setEnabled(fixed);
    Control<"UpDown1">()->setEnabled(fixed);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Control<"numRnd1">(), Control<"UpDown2">(), Control<"Label2">(),
                                         Control<"numRnd2">(), Control<"UpDown3">(), Control<"Label3">()}) {
        control->setEnabled(!fixed);
    }
    // The active field takes the scheme's field colour (white in a light scheme), so that its
    // text, in the scheme's text colour, stays readable in a dark or high-contrast one.
    const QColor field = palette().color(QPalette::Base);
    const QColor buttonFace = palette().color(QPalette::Button);
    SetBackground(Control<"numFix">(), fixed ? field : buttonFace);
    SetBackground(Control<"numRnd1">(), fixed ? buttonFace : field);
    SetBackground(Control<"numRnd2">(), fixed ? buttonFace : field);
}

void TfrmMain::UpdateLetterControls()
{
    const bool letters = Control<"chkKind1">()->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{Control<"optCase1">(), Control<"optCase2">(),
                                                            Control<"optCase3">(), Control<"chkNeed1">()}) {
        control->setEnabled(letters);
    }
}

void TfrmMain::UpdateSymbolControls()
{
    const bool symbols = Control<"chkKind3">()->isChecked();
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        SymbolBox(index)->setEnabled(symbols);
    }
    Control<"cmdOnOff">()->setEnabled(symbols);
    Control<"chkNeed3">()->setEnabled(symbols);
}

void TfrmMain::optNum1Click()
{
    UpdateLengthControls();
    Control<"numFix">()->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::optNum2Click()
{
    UpdateLengthControls();
    Control<"numRnd1">()->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::numFixEnter() { Control<"numFix">()->selectAll(); }

void TfrmMain::numRnd1Enter() { Control<"numRnd1">()->selectAll(); }

void TfrmMain::numRnd2Enter() { Control<"numRnd2">()->selectAll(); }

void TfrmMain::chkKind1Click() { UpdateLetterControls(); }

void TfrmMain::chkKind2Click() { Control<"chkNeed2">()->setEnabled(Control<"chkKind2">()->isChecked()); }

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

void TfrmMain::RebuildLetterPool() { LetterPool = BuildPools(ChosenSettings()).Letters; }

void TfrmMain::RebuildSymbolPool() { SymbolPool = BuildPools(ChosenSettings()).Symbols; }

void TfrmMain::cmdMakeClick()
{
    Control<"txtPassword">()->clear();
    // The figures belong to the password on show, so they go with it.
    ShowStrength(Control<"txtPassword">(), std::nullopt);
    GenerationSettings settings = ChosenSettings();
    // A need box greyed out by its rule does not count, whatever its check.
    settings.NeedLetter = settings.NeedLetter && Control<"chkNeed1">()->isEnabled();
    settings.NeedDigit = settings.NeedDigit && Control<"chkNeed2">()->isEnabled();
    settings.NeedSymbol = settings.NeedSymbol && Control<"chkNeed3">()->isEnabled();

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
    Control<"txtPassword">()->setText(QString::fromStdString(*password));
    ShowStrength(Control<"txtPassword">(), MeasureEntropy(settings));
    // Shown from its first character, as a text set from code is, however long it is.
    Control<"txtPassword">()->setCursorPosition(0);
    try {
        PutPasswordOnClipboard(*password);
    } catch (const ClipboardError& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
        return;
    }
    AnnounceMadePassword(this, static_cast<qsizetype>(password->size()));
}

void TfrmMain::ApplyStoredValue(SettingId id, const StoredChoices& choices)
{
    // A number that names no case leaves the case selection as it is.
    if (id == SettingId::AlphaCase && !StoredCaseKind(choices.AlphaCase)) {
        return;
    }
    const GenerationSettings stored = ToGenerationSettings(choices);
    if (id == SettingId::MarkString) {
        for (int index = 1; index <= SymbolSet::Count; ++index) {
            SymbolBox(index)->setChecked(stored.SymbolMask[index]);
        }
    }
    for (std::size_t index = 0; index < ControlPlaces.size(); ++index) {
        const ControlPlace& place = ControlPlaces[index];
        if (place.Choice.Value != id) {
            continue;
        }
        switch (place.Kind) {
        case ControlKind::Check:
            static_cast<QCheckBox*>(controls_[index])->setChecked(place.Choice.IsOn(stored));
            break;
        case ControlKind::Radio:
            // Selecting one radio clears the others of its group.
            if (place.Choice.IsOn(stored)) {
                static_cast<QRadioButton*>(controls_[index])->setChecked(true);
            }
            break;
        case ControlKind::LengthField:
            static_cast<TNValEdit*>(controls_[index])->SetValue(stored.*place.Choice.Number);
            break;
        default:
            break;
        }
    }
    // The spinners write a length outside their range back into its field as 1 or 100.
    for (std::size_t index = 0; index < ControlPlaces.size(); ++index) {
        const ControlPlace& place = ControlPlaces[index];
        if (place.Kind == ControlKind::Spinner && ControlPlaces[IndexOf(place.Buddy)].Choice.Value == id) {
            static_cast<TUpDown*>(controls_[index])
                ->SetPosition(WholeLength(static_cast<TNValEdit*>(controls_[IndexOf(place.Buddy)])));
        }
    }
}

GenerationSettings TfrmMain::ChosenSettings() const
{
    GenerationSettings settings;
    for (std::size_t index = 0; index < ControlPlaces.size(); ++index) {
        const RecordChoice& choice = ControlPlaces[index].Choice;
        if (choice.Holds == RecordChoice::Of::OnOff) {
            choice.Turn(settings, static_cast<const QAbstractButton*>(controls_[index])->isChecked());
        } else if (choice.Holds == RecordChoice::Of::Number) {
            settings.*choice.Number = WholeLength(static_cast<const TNValEdit*>(controls_[index]));
        }
    }
    for (int index = 1; index <= SymbolSet::Count; ++index) {
        settings.SymbolMask[index] = SymbolBox(index)->isChecked();
    }
    return settings;
}

void TfrmMain::FirstActivation()
{
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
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
