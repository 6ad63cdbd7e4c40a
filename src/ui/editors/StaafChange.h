// The member record editor: one member at a time with its joints, section,
// material, hinge and angle, and one of its member loads, written straight
// into the model.
#pragma once

#include <array>
#include <cstdint>

#include "ui/editors/RecordEditor.h"

class QComboBox;
class QLabel;
class QLineEdit;

class TFormStaafChange final : public TRecordEditor {
    Q_OBJECT
public:
    explicit TFormStaafChange(QWidget* parent = nullptr);

    void FormShow() override;
    void FormHide() override;
    void Toon(int32_t n);
    void ToonStaafBelast(int32_t n, int32_t loadCase, int32_t loadType);
    void BewaarStaaf();

    void ButtonFirstClick() override;
    void ButtonPreviousClick() override;
    void ButtonNextClick() override;
    void ButtonLastClick() override;
    void ButtonInsertClick() override;
    void ButtonDeleteClick() override;
    void ButtonOKClick() override;
    void UpDownLoadCaseClick(bool up);
    void UpDownLoadTypeClick(bool up);
    void UpDownAngleClick(bool up);

    // Exit checks; false refuses (the form puts the focus back).
    void EditStaafnrEnter();
    bool EditStaafnrExit();
    bool EditJ1Exit(QLineEdit* field);
    bool ComboProfielExit(QComboBox* combo);
    // The angle must be a whole number, or the store would make it 0.
    bool EditHoekExit();
    bool EditLoadCaseExit();
    bool EditLoadTypeExit();
    bool EditLokaalExit();
    bool EditFx1Exit(QLineEdit* field);
    bool EditaExit();
    bool EditbExit();
    void TabMemberLoadExit();

    QLineEdit*& EditStaafnr = NumberField;
    QWidget* TabMember = nullptr;
    QWidget* TabMemberLoad = nullptr;
    QLineEdit* EditJ1 = nullptr;
    QLineEdit* EditJ2 = nullptr;
    QComboBox* ComboProfiel = nullptr;
    QComboBox* ComboMateriaal = nullptr;
    QComboBox* ComboScharnier = nullptr;
    QLineEdit* EditHoek = nullptr;
    QWidget* UpDownHoek = nullptr;
    QLineEdit* EditLoadCase = nullptr;
    QWidget* UpDownLoadCase = nullptr;
    QLineEdit* EditLoadType = nullptr;
    QWidget* UpDownLoadType = nullptr;
    QLineEdit* EditLokaal = nullptr;
    QLineEdit* EditFx1 = nullptr;
    QLineEdit* EditFy1 = nullptr;
    QLineEdit* EditFz1 = nullptr;
    QLineEdit* Edita = nullptr;
    QLineEdit* EditFx2 = nullptr;
    QLineEdit* EditFy2 = nullptr;
    QLineEdit* EditFz2 = nullptr;
    QLineEdit* Editb = nullptr;
    QLabel* LabelUnits1 = nullptr;
    QLabel* LabelUnits2 = nullptr;
    QLabel* LabelUnits3 = nullptr;

    bool MemberNumberChanged = false;
    bool MemberDataChanged = false;
    bool MemberLoadChanged = false;

    // The eight values in the order Fx1, Fy1, Fz1, a, Fx2, Fy2, Fz2, b.
    std::array<QLineEdit*, 8> LoadValues() const {
        return {EditFx1, EditFy1, EditFz1, Edita, EditFx2, EditFy2, EditFz2, Editb};
    }
    // Sets the tab-stop switches of the load values for a load type 1..5.
    void SetActiveLoadFields(int32_t loadType);

protected:
    bool ControlExit(QWidget* left, QWidget* entered) override;
    void ControlEnter(QWidget* entered) override;
    bool FieldValid(QWidget* field) override;

private:
    void ClearFlags();
    void FocusNumber();
    void ShowAndFocus(int32_t n);
    int32_t Number() const;
    // The length of member n in display units; false for a new member.
    bool MemberLength(double& length) const;
};

TFormStaafChange& FormStaafChange();

// Opens the member editor on the member joining two joints, or on a new member
// from the first to the second. When it is open already, its pending changes
// are stored and it moves there.
void ShowMemberEditor(int32_t joint1, int32_t joint2);
