#pragma once
// TfrmMain: the program's one window. It lays out the controls, keeps them consistent, turns
// "生成" into a password on screen and on the clipboard, and loads and saves the choices
// through the settings store. Composition, storage and number entry live in their own folders.

#include "generation/GenerationSettings.h"
#include "generation/RandomSource.h"
#include "settings/SettingsBackend.h"
#include "settings/SettingsStore.h"

#include <QWidget>

#include <array>
#include <memory>
#include <span>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pellox {

class TNValEdit;
class TUpDown;

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 418;
    static constexpr int ClientHeight = 467;

    // The window loads from and saves to this backend, and draws its passwords from this source.
    TfrmMain(std::unique_ptr<SettingsBackend> settings, std::unique_ptr<RandomSource> random,
             QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The controls of the layout, owned by the window.
    QLabel* lblPasswd;
    QLineEdit* txtPassword;
    QPushButton* cmdMake;
    QGroupBox* grpNum;
    QRadioButton* optNum1;
    QRadioButton* optNum2;
    TUpDown* UpDown2;
    TUpDown* UpDown3;
    QLabel* Label2;
    QLabel* Label3;
    QGroupBox* grpCase;
    QCheckBox* chkKind1;
    QCheckBox* chkKind2;
    QCheckBox* chkKind3;
    QRadioButton* optCase1;
    QRadioButton* optCase2;
    QRadioButton* optCase3;
    QGroupBox* grpMark;
    // The symbol boxes, chkMark1 to chkMark33, are SymbolBox(1) to SymbolBox(33).
    QLabel* lblAbout;
    TNValEdit* numFix;
    TUpDown* UpDown1;
    TNValEdit* numRnd1;
    TNValEdit* numRnd2;
    QPushButton* cmdOnOff;
    QGroupBox* grpNeed;
    QCheckBox* chkNeed1;
    QCheckBox* chkNeed2;
    QCheckBox* chkNeed3;
    QLabel* Label1;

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
    void CreateSymbolBoxes(const SymbolSet& checked);
    void SetTabOrder();
    void BindHandlers();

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

    // A check box that holds one on/off choice of the record, checked when the choice is on.
    struct ChoiceBox {
        using BoxMember = QCheckBox* TfrmMain::*;
        using ChoiceMember = bool GenerationSettings::*;
        BoxMember Box;
        ChoiceMember Choice;
    };
    // Every such box: the load sets them, and the save reads them, from here alone.
    static std::span<const ChoiceBox> ChoiceBoxes();

    // Sets the control of one value as the load reads it.
    void ApplyStoredValue(SettingId id, const StoredChoices& choices);
    // The choices as the controls hold them: what a close saves, and what a generation
    // composes with once the greyed-out need boxes are left out.
    GenerationSettings ChosenSettings() const;
    // The case that the case radios select; Both unless upper or lower is selected.
    CaseKind SelectedCase() const;
    QRadioButton* CaseRadio(CaseKind letterCase) const;
    void RebuildLetterPool();
    void RebuildSymbolPool();
    void FollowFocus(QWidget* old, QWidget* now);
    // The radio button that an arrow key pressed in a radio group selects, if any.
    QRadioButton* ArrowTarget(QObject* watched, int key) const;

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
