// The buckling table: every member in compression with its allowable-stress
// buckling values under the library's two buckling factors, which the window
// shows and lets the user change; a compressive stress above the allowable
// buckling stress is marked.
#pragma once

#include <string>

#include "ui/resultwindows/ResultListView.h"
#include "ui/resultwindows/ResultMarks.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Member, Begin, End, limit slenderness, slenderness, allowable buckling
// stress, compressive stress, buckling load.
namespace BucklingColumn {
constexpr int Member = 0, J1 = 1, J2 = 2, MaxSlank = 3, CalcSlank = 4, MaxKnik = 5, CalcKnik = 6,
              MaxKracht = 7, Count = 8;
}

// Units of the stresses and of the load by unit system.
std::string BucklingStressUnits(int unitSystem);
std::string BucklingLoadUnits(int unitSystem);

class TFormBuckling final : public TResultWindow {
    Q_OBJECT
public:
    explicit TFormBuckling(QWidget* parent = nullptr);

    void FormShow() override;
    void FormHide() override;
    void Maaklijstenleeg();
    void Kniknaarlist();
    // Leaving either factor edit, or Enter in it: both factors taken over, the
    // table refilled.
    void EditBelastingsfaktorExit();
    void ButtonOKClick();
    void CancelClick();
    void ButtonHelpClick();
    void Timer1Timer();

    bool Marked(int row, int column) const { return marks_.Marked(row, column); }
    const TCellMarks& Marks() const { return marks_; }

    TResultColumns* Columns = nullptr;
    QLabel* LabelUnits1 = nullptr;
    QLabel* LabelUnits2 = nullptr;
    QLineEdit* EditBelastingsfaktor = nullptr;
    QLineEdit* EditKniksafetyFaktor = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each edit into its factor of the library; a text that is no number
    // leaves its factor and takes the focus back. False when one was refused.
    bool ReadFactors();

    TCellMarks marks_;
    bool reading_ = false;
};

TFormBuckling& FormBuckling();
