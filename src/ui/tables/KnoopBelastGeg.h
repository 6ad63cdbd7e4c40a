// The joint load table window.
#pragma once

#include "ui/tables/GridWindow.h"
#include "ui/tables/JointLoadTable.h"

class QLabel;
class QToolButton;

class TFormKnoopBelastGeg final : public TGridWindow {
    Q_OBJECT
public:
    explicit TFormKnoopBelastGeg(QWidget* parent = nullptr);

    // Table() and JointLoadTable() return the same table_, once under the base type for the shared
    // window code and once under its own type, so a change made through one is seen through the
    // other.
    TGridTable& Table() override { return table_; }
    TJointLoadTable& JointLoadTable() { return table_; }

    void FormShow() override;
    void Accept() override;
    bool KnoopnrBestaatAl(int32_t joint, int32_t loadCase) {
        return table_.KnoopnrBestaatAl(joint, loadCase);
    }
    // The up-down control of the load case: 1 to 9.
    void UpDownLoadcaseClick(int step);

    // These start out null, so nothing may use them before they have been assigned.
    QLabel* LabelUnits1 = nullptr;
    QLabel* LabelUnits2 = nullptr;
    QToolButton* UpDownLoadcaseUp = nullptr;
    QToolButton* UpDownLoadcaseDown = nullptr;

private:
    TJointLoadTable table_;
};

TFormKnoopBelastGeg& FormKnoopBelastGeg();
