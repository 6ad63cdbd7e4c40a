// The support table window.
#pragma once

#include "ui/tables/GridWindow.h"
#include "ui/tables/SupportTable.h"

class QLabel;
class QToolButton;

class TFormSteunGeg final : public TGridWindow {
    Q_OBJECT
public:
    explicit TFormSteunGeg(QWidget* parent = nullptr);

    TGridTable& Table() override { return table_; }
    TSupportTable& SupportTable() { return table_; }

    void FormShow() override;
    void Accept() override;
    bool KnoopnrBestaatAl(int32_t joint);
    // A preset button of the tool bar, by its index in SupportPresets.
    void PresetClick(int preset);
    QToolButton* PresetButton(const char* name) const;

    QLabel* LabelUnits1 = nullptr;
    QLabel* LabelUnits2 = nullptr;

private:
    TSupportTable table_;
    std::vector<QToolButton*> presets_;
};

TFormSteunGeg& FormSteunGeg();
