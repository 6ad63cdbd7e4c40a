// The member load table window, with the legend of the load types and a
// picture of the type being entered.
#pragma once

#include <QPixmap>

#include "ui/tables/GridWindow.h"
#include "ui/tables/MemberLoadTable.h"

class QLabel;
class QToolButton;

// The picture of load type 1..5: a member as a thick bar with the load and
// its dimension lines.
QPixmap LoadTypePicture(int loadType);

class TFormStaafBelastGeg final : public TGridWindow {
    Q_OBJECT
public:
    explicit TFormStaafBelastGeg(QWidget* parent = nullptr);

    TGridTable& Table() override { return table_; }
    TMemberLoadTable& MemberLoadTable() { return table_; }

    void FormShow() override;
    void Accept() override;
    // The type field's text changed: its picture and number when it is a type.
    void EditLoadTypeChange();
    // The up-down controls: load case 1 to 9, load type 1 to 5.
    void UpDownLoadCaseClick(int step);
    void UpDownLoadTypeClick(int step);
    // The type whose picture Image1 shows.
    int ShownLoadType() const { return shownType_; }

    QLabel* LabelUnits1 = nullptr; // forces
    QLabel* LabelUnits2 = nullptr; // moments
    QLabel* LabelUnits3 = nullptr; // distances
    QLabel* LabelUnits4 = nullptr; // distributed loads
    QLabel* Image1 = nullptr;
    QLabel* LabelLoadType = nullptr;
    QLabel* Legend = nullptr;
    QToolButton* UpDownLoadCaseUp = nullptr;
    QToolButton* UpDownLoadCaseDown = nullptr;
    QToolButton* UpDownLoadTypeUp = nullptr;
    QToolButton* UpDownLoadTypeDown = nullptr;

private:
    TMemberLoadTable table_;
    int shownType_ = 0;
};

TFormStaafBelastGeg& FormStaafBelastGeg();
