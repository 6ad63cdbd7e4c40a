// A drop-down list of colours whose value is a TColor: the sixteen standard
// colours by name, and the colour it was last given when that is none of them.
#pragma once

#include <QComboBox>

#include "model/Kern.h"

class TColorCombo final : public QComboBox {
    Q_OBJECT
public:
    explicit TColorCombo(QWidget* parent = nullptr);

    // Selects the colour; one that is not in the list is added as "Custom".
    void SetColor(TColor color);
    TColor Color() const;

private:
    int customIndex_ = -1;
};
