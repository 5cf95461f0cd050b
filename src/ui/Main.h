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
    QCheckBox* chkMark1;
    QCheckBox* chkMark2;
    QCheckBox* chkMark4;
    QCheckBox* chkMark3;
    QCheckBox* chkMark5;
    QCheckBox* chkMark10;
    QCheckBox* chkMark9;
    QCheckBox* chkMark8;
    QCheckBox* chkMark7;
    QCheckBox* chkMark6;
    QCheckBox* chkMark15;
    QCheckBox* chkMark14;
    QCheckBox* chkMark13;
    QCheckBox* chkMark12;
    QCheckBox* chkMark11;
    QCheckBox* chkMark20;
    QCheckBox* chkMark19;
    QCheckBox* chkMark18;
    QCheckBox* chkMark17;
    QCheckBox* chkMark16;
    QCheckBox* chkMark25;
    QCheckBox* chkMark24;
    QCheckBox* chkMark23;
    QCheckBox* chkMark22;
    QCheckBox* chkMark21;
    QCheckBox* chkMark30;
    QCheckBox* chkMark29;
    QCheckBox* chkMark28;
    QCheckBox* chkMark27;
    QCheckBox* chkMark26;
    QCheckBox* chkMark33;
    QCheckBox* chkMark32;
    QCheckBox* chkMark31;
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

    void FormCreate();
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

    // Sets the control of one value as the load reads it, one line per control.
    void ApplyStoredValue(SettingId id, const StoredChoices& choices);
    // The choices as the controls hold them, one line per control: what a close saves, and
    // what a generation composes with once the greyed-out need boxes are left out.
    GenerationSettings ChosenSettings() const;
    // The case that the case radios select; Both unless upper or lower is selected.
    CaseKind SelectedCase() const;
    QRadioButton* CaseRadio(CaseKind letterCase) const;
    void RebuildLetterPool();
    void RebuildSymbolPool();
    void FollowFocus(QWidget* old, QWidget* now);
    // The radio button that an arrow key pressed in a radio group selects, if any.
    QRadioButton* ArrowTarget(QObject* watched, int key) const;

    std::array<QCheckBox*, 34> SymbolBoxes{};
    // Caches of BuildPools over the controls at their last rebuild; each generation builds its own.
    std::string LetterPool;
    std::string SymbolPool;

    // A save failed and its box was shown: the next close ends without saving.
    bool saveFailed_ = false;
    std::unique_ptr<SettingsBackend> settings_;
    std::unique_ptr<RandomSource> random_;
    bool activated_ = false;
    bool placed_ = false;
};

} // namespace pellox
