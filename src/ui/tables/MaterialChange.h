// The material rename dialog of the member table (see SectionChange.h).
#pragma once

#include "ui/tables/SectionChange.h"

class TFormMaterialChange final : public TFormNameChange {
    Q_OBJECT
public:
    explicit TFormMaterialChange(QWidget* parent = nullptr);
    QComboBox* ComboMateriaalOld() const { return ComboOld; }
    QComboBox* ComboMateriaalNew() const { return ComboNew; }

protected:
    std::vector<std::string> Names() const override;
};

TFormMaterialChange& FormMaterialChange();
