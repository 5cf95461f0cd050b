#pragma once
// TfrmMain: the program's one window. It lays out the controls, keeps them consistent, turns
// "生成" into a password on screen and on the clipboard, and loads and saves the choices
// through the settings store. Composition, storage and number entry live in their own folders.

#include "controls/NValEdit.h"
#include "generation/GenerationSettings.h"
#include "generation/RandomSource.h"
#include "settings/SettingsBackend.h"
#include "settings/SettingsStore.h"
#include "ui/ControlPlaces.h"
#include "ui/UpDown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace pellox {

// The widget class of each kind of control in the window, in the order of ControlKind.
using KindWidgets =
    std::tuple<QLabel, QLineEdit, QPushButton, QGroupBox, QRadioButton, QCheckBox, TNValEdit, TUpDown>;
static_assert(std::tuple_size_v<KindWidgets> == static_cast<std::size_t>(ControlKind::Spinner) + 1,
              "every kind of control has its widget class");
template <ControlKind Kind>
using KindWidget = std::tuple_element_t<static_cast<std::size_t>(Kind), KindWidgets>;

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 418;
    static constexpr int ClientHeight = 467;

    // The window loads from and saves to this backend, and draws its passwords from this source.
    TfrmMain(std::unique_ptr<SettingsBackend> settings, std::unique_ptr<RandomSource> random,
             QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The control of a layout row, as its kind's widget: Control<"chkKind1">() is a check box,
    // and a name that the layout table does not hold does not compile.
    template <ControlName Name>
    auto* Control() const
    {
        return ControlAt<IndexOfControl(Name.View())>();
    }
    // The control of the layout row at this index.
    template <std::size_t Index>
    auto* ControlAt() const
    {
        return static_cast<KindWidget<ControlPlaces[Index].Kind>*>(controls_[Index]);
    }

    // The symbol boxes in symbol-table order, 1 to 33 (index 0 is unused).
    QCheckBox* SymbolBox(int index) const;
    const std::string& KeptLetterPool() const;
    const std::string& KeptSymbolPool() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateControl(const ControlPlace& place, QWidget* parent);
    void CreateSymbolBoxes(const SymbolSet& checked);
    void SetTabOrder();
    void BindHandlers();

    // The window's showing or its activation, whichever comes first, loads the choices, once.
    void FirstActivation();
    void FormActivate();
    // True when the choices were saved and the window may close.
    bool FormClose();

    void cmdMakeClick();
    void optNum1Click();
    void optNum2Click();
    void numFixEnter();
    void numRnd1Enter();
    void numRnd2Enter();
    void chkKind1Click();
    void chkKind2Click();
    void chkKind3Click();
    void optCaseClick();
    void grpMarkExit();
    void cmdOnOffClick();

    void UpdateLengthControls();
    void UpdateLetterControls();
    void UpdateSymbolControls();

    // Sets the control of one value as the load reads it.
    void ApplyStoredValue(SettingId id, const StoredChoices& choices);
    // The choices as the controls hold them: what a close saves, and what a generation
    // composes with once the greyed-out need boxes are left out.
    GenerationSettings ChosenSettings() const;
    void RebuildLetterPool();
    void RebuildSymbolPool();
    void FollowFocus(QWidget* old, QWidget* now);
    // The radio buttons of the layout, or those of one parent, in the table's order.
    std::vector<QRadioButton*> Radios(std::string_view parent = {}) const;
    // The radio button that an arrow key pressed in a radio group selects, if any.
    QRadioButton* ArrowTarget(QObject* watched, int key) const;

    // The layout's controls in the order of its rows.
    std::array<QWidget*, ControlPlaces.size()> controls_{};
    std::array<QCheckBox*, SymbolSet::Count + 1> SymbolBoxes{};
    // Caches of BuildPools over the controls at their last rebuild; each generation builds its own.
    std::string LetterPool;
    std::string SymbolPool;

    // A save failed and its box was shown: a close whose save fails again ends all the same.
    bool saveFailed_ = false;
    std::unique_ptr<SettingsBackend> settings_;
    std::unique_ptr<RandomSource> random_;
    bool activated_ = false;
    bool placed_ = false;
};

} // namespace pellox
