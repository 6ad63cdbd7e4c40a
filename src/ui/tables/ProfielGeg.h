// The section table window.
#pragma once

#include <vector>

#include "ui/tables/GridWindow.h"
#include "ui/tables/SectionTable.h"

class QLabel;

class TFormProfielGeg final : public TGridWindow {
    Q_OBJECT
public:
    explicit TFormProfielGeg(QWidget* parent = nullptr);

    TGridTable& Table() override { return table_; }
    TSectionTable& SectionTable() { return table_; }

    void FormShow() override;
    void Accept() override;
    void ButtonDeleteClick() override;
    // As a click on the key column, and the name field gets the focus.
    void ButtonEditClick();
    // A click on the key column: the one selected row into the edit line.
    void ListNaamClick();
    bool ProfielBestaatAl(const std::string& name) { return table_.ProfielBestaatAl(name); }

    // The unit label above each column's field (empty for name, shape, fabric).
    std::vector<QLabel*> LabelUnits;

protected:
    bool FieldLeft(int field) override;
    std::string FieldLeftRefusal(int field) const override;

private:
    TSectionTable table_;
};

TFormProfielGeg& FormProfielGeg();
