// The member stress window: the stresses at both ends of every member straight
// from its end forces, with the values above their limits marked.
#pragma once

#include <cstdint>

#include "ui/resultwindows/ResultListView.h"
#include "ui/resultwindows/ResultMarks.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Member, Joint, SAx, SDy, SDz, STx, SBy, SBz, SRes.
namespace StressColumn {
constexpr int Member = 0, Joint = 1, Fx = 2, Fy = 3, Fz = 4, Mx = 5, My = 6, Mz = 7, SResult = 8,
              Count = 9;
}

// "[N/mm²]", or "[Kips/in²]" in unit systems 3 and 4.
std::string MemberStressUnits(int unitSystem);

class TFormMemberStress final : public TResultWindow {
    Q_OBJECT
public:
    explicit TFormMemberStress(QWidget* parent = nullptr);

    void FormShow() override;
    void FormHide() override;
    void Maaklijstenleeg();
    void StaafSpanningnaarlist();
    void ShowStaaf(int32_t k);
    void ButtonOKClick();
    void ButtonHelpClick();
    // The member of the key column's current row into the fields.
    void ListStaafnrKeyDown();
    void ListStaafnrMouseUp();
    void Timer1Timer();

    bool Marked(int row, int column) const { return marks_.Marked(row, column); }
    const TCellMarks& Marks() const { return marks_; }

    TResultColumns* Columns = nullptr;
    QLabel* LabelUnits = nullptr;
    QLineEdit* EditStaafnr = nullptr;
    QLineEdit* EditJ1 = nullptr;
    QLineEdit* EditJ2 = nullptr;
    QLineEdit* EditProfiel = nullptr;
    QLineEdit* EditMateriaal = nullptr;
    QLineEdit* EditHoek = nullptr;
    QComboBox* ComboScharnier = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void ShowCurrent();
    TCellMarks marks_;
};

TFormMemberStress& FormMemberStress();
