// The member design window: every member with its data and the smallest
// acceptable section of its series beside it, failing members highlighted.
// The user takes proposals over, edits sections and angles, changes the design
// method; only OK writes the grid back into the model.
#pragma once

#include <cstdint>

#include "ui/resultwindows/ResultListView.h"
#include "ui/resultwindows/ResultMarks.h"

struct TStaaf;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// Member, Begin, End, Section, Material, Hinge, Angle, Smallest allowable Section.
namespace DesignColumn {
constexpr int Member = 0, J1 = 1, J2 = 2, Profiel = 3, Materiaal = 4, Scharnier = 5, Hoek = 6,
              Smallest = 7, Count = 8;
}

class TFormMemberDesign final : public TResultWindow {
    Q_OBJECT
public:
    explicit TFormMemberDesign(QWidget* parent = nullptr);

    void FormShow() override;
    void FormHide() override;
    void Maaklijstenleeg();
    void Staafnaarlist(const TStaaf& member);
    void BerekenSections();
    void ShowStaaf(int32_t k);
    void ListStaafnrKeyDown();
    void ListStaafnrMouseUp();
    void ButtonChangeClick();
    void ButtonChangeAllClick();
    void ButtonChangeSelectedClick();
    void ButtonCalculateClick();
    void ButtonOKClick();
    void ButtonCancelClick();
    void ButtonHelpClick();
    void Timer1Timer();

    // Rows selected in the member column: the failing members, or the user's choice.
    bool RowSelected(int row) const;
    void SetRowSelected(int row, bool selected);

    TResultColumns* Columns = nullptr;
    QLineEdit* EditStaafnr = nullptr;
    QLineEdit* EditJ1 = nullptr;
    QLineEdit* EditJ2 = nullptr;
    QLineEdit* EditMateriaal = nullptr;
    QComboBox* ComboScharnier = nullptr;
    QComboBox* ComboProfiel = nullptr;
    QLineEdit* EditHoek = nullptr;
    QToolButton* UpDownUp = nullptr;
    QToolButton* UpDownDown = nullptr;
    QLineEdit* EditSmallestprofiel = nullptr;
    QComboBox* ComboDesignMethod = nullptr;
    QLineEdit* EditTotaalGewicht = nullptr;

private:
    void ShowCurrent();
    // The angle edit's up-down buttons: steps of 5 within -360 to 360.
    void StepAngle(int step);

    TCellMarks marks_;
};

TFormMemberDesign& FormMemberDesign();
