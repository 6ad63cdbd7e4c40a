// The material table window, with its menu for material files.
#pragma once

#include <vector>

#include "ui/tables/GridWindow.h"
#include "ui/tables/MaterialTable.h"

class QAction;
class QLabel;
class QMenuBar;

class TFormMateriaalGeg final : public TGridWindow {
    Q_OBJECT
public:
    explicit TFormMateriaalGeg(QWidget* parent = nullptr);

    TGridTable& Table() override { return table_; }
    TMaterialTable& MaterialTable() { return table_; }

    void FormShow() override;
    void Accept() override;
    void LoadMaterialClick();
    void SaveMaterialClick();
    bool MateriaalBestaatAl(const std::string& name) { return table_.MateriaalBestaatAl(name); }

    QMenuBar* MenuBar = nullptr;
    QAction* LoadMaterial = nullptr;
    QAction* SaveMaterial = nullptr;
    // The unit label above each column's field (empty for the name).
    std::vector<QLabel*> LabelUnits;

protected:
    bool FieldLeft(int field) override;

private:
    void SetUnitLabels();
    TMaterialTable table_;
};

TFormMateriaalGeg& FormMateriaalGeg();
