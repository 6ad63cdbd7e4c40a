// The drawing options: what the drawing shows, its colours, the two viewing
// angles and the three size factors. OK applies everything at once and
// repaints the main window without resetting zoom, pan or angles.
#pragma once

#include "model/Kern.h"
#include "ui/dialogs/DialogWindow.h"

class QCheckBox;
class QLineEdit;
class QToolButton;
class TColorCombo;

// An edit with up and down buttons that step its integer by 1 between Min and
// Max, without wrapping round. What is typed is not clamped: the reader of the
// text checks it.
class TUpDownEdit final : public QWidget {
    Q_OBJECT
public:
    TUpDownEdit(const char* name, int32_t min, int32_t max, QWidget* parent = nullptr);
    QLineEdit* Edit() const { return edit_; }
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }
    void Step(int32_t delta);

private:
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int32_t min_;
    int32_t max_;
};

class TFormDrawingOptions final : public TDialogWindow {
    Q_OBJECT
public:
    explicit TFormDrawingOptions(QWidget* parent = nullptr);

    void FormShow() override;
    void FormHide() override;
    void ButtonOKClick();
    void ButtonCancelClick();
    void ButtonBackgroundClick();
    void ButtonRestoreDefaultClick();
    void ButtonHelpClick();

    // The colour EditBackground shows.
    TColor BackgroundColor() const { return background_; }

    QCheckBox* CheckStructure = nullptr;
    QCheckBox* CheckForces = nullptr;
    QCheckBox* CheckMoments = nullptr;
    QCheckBox* CheckRestraints = nullptr;
    QCheckBox* CheckDisplacements = nullptr;
    QCheckBox* CheckNTM = nullptr;
    QCheckBox* CheckNTMvalues = nullptr;
    QCheckBox* CheckJoints = nullptr;
    QCheckBox* Checkmembers = nullptr;
    QCheckBox* CheckSections = nullptr;
    QCheckBox* CheckAxial = nullptr;
    QCheckBox* CheckShear = nullptr;
    QCheckBox* CheckBending = nullptr;
    QCheckBox* CheckTorsion = nullptr;
    QCheckBox* CheckDeflection = nullptr;
    QCheckBox* CheckResultstress = nullptr;

    TColorCombo* ColorComboStructure = nullptr;
    TColorCombo* ColorComboForces = nullptr;
    TColorCombo* ColorComboMoments = nullptr;
    TColorCombo* ColorComboDisplacements = nullptr;
    TColorCombo* ColorComboJoints = nullptr;
    TColorCombo* ColorComboMembers = nullptr;
    TColorCombo* ColorComboAxial = nullptr;
    TColorCombo* ColorComboShear = nullptr;
    TColorCombo* ColorComboBendingMoment = nullptr;
    TColorCombo* ColorComboTorsion = nullptr;
    TColorCombo* ColorComboDeflection = nullptr;
    TColorCombo* ColorComboResultstress = nullptr;

    QLineEdit* EditBackground = nullptr;
    QLineEdit* EditFaktorKracht = nullptr;
    QLineEdit* EditFaktorVerpl = nullptr;
    QLineEdit* EditFaktorNTM = nullptr;
    TUpDownEdit* UpDownHorizontal = nullptr;
    TUpDownEdit* UpDownVertical = nullptr;
    QLineEdit* EditHorizontal = nullptr;
    QLineEdit* Editvertical = nullptr;

    QToolButton* ButtonRestoreDefault = nullptr;

private:
    void SetBackground(TColor color);
    TColor background_ = 0;
};

// The one drawing options dialog of the run, created on first use.
TFormDrawingOptions& FormDrawingOptions();
