// The joint record editor: one joint at a time with its coordinates, its
// support and its load of one load case, written straight into the model.
#pragma once

#include <array>
#include <cstdint>

#include "ui/editors/RecordEditor.h"

class QLabel;
class QLineEdit;

class TFormKnoopChange final : public TRecordEditor {
    Q_OBJECT
public:
    explicit TFormKnoopChange(QWidget* parent = nullptr);

    void FormShow() override;
    void FormHide() override;
    void Toon(int32_t n);
    void ToonKnoopBelast(int32_t n, int32_t loadCase);
    void Bewaarknoop();

    void ButtonFirstClick() override;
    void ButtonPreviousClick() override;
    void ButtonNextClick() override;
    void ButtonLastClick() override;
    void ButtonInsertClick() override;
    void ButtonDeleteClick() override;
    void ButtonOKClick() override;
    void UpDown1Click(bool up);

    // Exit checks; false refuses (the form puts the focus back).
    void EditKnoopnrEnter();
    bool EditKnoopnrExit();
    bool EditXExit(QLineEdit* field);
    bool EditRxExit(QLineEdit* field);
    bool EditDxExit(QLineEdit* field);
    bool EditLoadCaseExit();
    void TabLoadExit();

    QLineEdit*& EditKnoopnr = NumberField;
    QWidget* TabCoordinates = nullptr;
    QWidget* TabSupport = nullptr;
    QWidget* TabLoad = nullptr;
    QLineEdit* EditX = nullptr;
    QLineEdit* EditY = nullptr;
    QLineEdit* EditZ = nullptr;
    QLineEdit* EditRx = nullptr;
    QLineEdit* EditRy = nullptr;
    QLineEdit* EditRz = nullptr;
    QLineEdit* EditRmx = nullptr;
    QLineEdit* EditRmy = nullptr;
    QLineEdit* EditRMz = nullptr;
    QLineEdit* EditDx = nullptr;
    QLineEdit* EditDy = nullptr;
    QLineEdit* EditDz = nullptr;
    QLineEdit* EditLoadCase = nullptr;
    QWidget* UpDown1 = nullptr;
    QLineEdit* EditFx = nullptr;
    QLineEdit* EditFy = nullptr;
    QLineEdit* EditFz = nullptr;
    QLineEdit* EditMx = nullptr;
    QLineEdit* EditMy = nullptr;
    QLineEdit* EditMz = nullptr;
    QLabel* LabelUnits = nullptr;
    QLabel* LabelUnits1 = nullptr;
    QLabel* LabelUnits2 = nullptr;
    QLabel* LabelUnits3 = nullptr;
    QLabel* LabelUnits4 = nullptr;

    bool JointNumberChanged = false;
    bool JointCoordinatesChanged = false;
    bool JointSupportChanged = false;
    bool JointLoadChanged = false;

    bool ContentChanged() const {
        return JointCoordinatesChanged || JointSupportChanged || JointLoadChanged;
    }
    std::array<QLineEdit*, 6> Codes() const {
        return {EditRx, EditRy, EditRz, EditRmx, EditRmy, EditRMz};
    }
    std::array<QLineEdit*, 3> Values() const { return {EditDx, EditDy, EditDz}; }
    std::array<QLineEdit*, 6> Loads() const {
        return {EditFx, EditFy, EditFz, EditMx, EditMy, EditMz};
    }

protected:
    bool ControlExit(QWidget* left, QWidget* entered) override;
    void ControlEnter(QWidget* entered) override;
    bool FieldValid(QWidget* field) override;

private:
    void ClearFlags();
    void FocusNumber();
    void ShowAndFocus(int32_t n);
    void AppendJointFromFields(int32_t n);
    int32_t Number() const;
};

// The window of the run, created on first use (CreateWindows makes it in order).
TFormKnoopChange& FormKnoopChange();

// Opens the joint editor on a joint; joint count + 1 opens it on a new joint.
// When it is open already, its pending changes are stored and it moves there.
void ShowJointEditor(int32_t joint);
