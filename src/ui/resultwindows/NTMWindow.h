// The internal-force window: the values at the evaluation points of one frame
// member, as forces and deflections or as stresses, with the largest values or
// the values above their limits marked; and the choice of the members whose
// diagrams are drawn over the structure.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Kern.h"
#include "ui/resultwindows/ResultListView.h"
#include "ui/resultwindows/ResultMarks.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Distance, N, Ty, Tz, Mx, My, Mz, fy, fz, Sres.
namespace NTMColumn {
constexpr int Distance = 0, Fx = 1, Fy = 2, Fz = 3, Mx = 4, My = 5, Mz = 6, By = 7, Bz = 8,
              Sres = 9, Count = 10;
}

// The five unit captions (distance, forces, moments, deflection, stress) of a
// mode and unit system.
std::array<std::string, 5> NTMUnitCaptions(bool stressMode, int unitSystem);

class TFormNTM final : public TResultWindow {
    Q_OBJECT
public:
    explicit TFormNTM(QWidget* parent = nullptr);

    void FormShow() override;
    void FormHide() override;
    void Maaklijstenleeg();
    void NTMnaarlist(const Tntm& point, bool haveFy, double fy);
    void ButtonCalculateClick();
    void ButtonOKClick();
    void CancelClick();
    void ButtonHelpClick();
    // The row of ListStaafnr the mouse was released over.
    void ListStaafnrMouseUp(int row);
    void Timer1Timer();

    // The divisions for the evaluation of all members: the box's integer, 20
    // when it is 0 or less or no integer.
    int Divisions() const;
    // After every calculation of a frame: one row per member, none selected.
    void FillMemberList();

    bool Marked(int row, int column) const { return marks_.Marked(row, column); }
    const TCellMarks& Marks() const { return marks_; }

    TResultColumns* Columns = nullptr;
    QLabel* LabelUnits = nullptr;
    QLabel* LabelUnits1 = nullptr;
    QLabel* LabelUnits2 = nullptr;
    QLabel* LabelUnits3 = nullptr;
    QLabel* LabelUnits4 = nullptr;
    QLineEdit* EditStaafnr = nullptr;
    QLineEdit* EditDivisions = nullptr;
    QPushButton* ButtonCalculate = nullptr;
    QListWidget* ListStaafnr = nullptr;
    QCheckBox* CheckAll = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCaptions(bool stressMode, int unitSystem);
    void EnterPressed();

    TCellMarks marks_;
};

// The one window of the run, created on first use.
TFormNTM& FormNTM();
