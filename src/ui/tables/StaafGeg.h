// The member table window.
#pragma once

#include "ui/tables/GridWindow.h"
#include "ui/tables/MemberTable.h"

class QToolButton;

// The form owns the table logic in table_ and hands it to the base through Table().
class TFormStaafgeg final : public TGridWindow {
    Q_OBJECT
public:
    explicit TFormStaafgeg(QWidget* parent = nullptr);

    TGridTable& Table() override { return table_; }
    TMemberTable& MemberTable() { return table_; }

    void FormShow() override;
    void Accept() override;
    void ButtonDeleteClick() override;
    void ButtonSectionChangeClick();
    void ButtonMateriaalChangeClick();
    // True when a row has this member number; that row is then also brought into the edit line.
    bool StaafnrBestaatAl(int32_t number);
    // The up-down control of the angle: steps of 5 from -360 to 360.
    void UpDownHoekClick(int step);

    QToolButton* UpDownHoekUp = nullptr;
    QToolButton* UpDownHoekDown = nullptr;

protected:
    // Puts the section, material and hinge texts in capitals.
    bool FieldLeft(int field) override;

private:
    TMemberTable table_;
};

TFormStaafgeg& FormStaafgeg();
