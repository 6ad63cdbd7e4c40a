// The four small dialogs of the menus: the load cases with their names and
// factors, the unit system, the change of temperature and the header lines of
// the text report. Each fills its fields from the model when it is shown and
// writes them back on OK; Cancel hides it without a change.
#pragma once

#include <array>

#include "ui/dialogs/DialogWindow.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class TFormLoadCases final : public TDialogWindow {
    Q_OBJECT
public:
    explicit TFormLoadCases(QWidget* parent = nullptr);
    void FormShow() override;
    void ButtonOKClick();
    void ButtonCancelClick();
    void ButtonHelpClick();

    // Load case k (1 to 9) at index k - 1.
    std::array<QLineEdit*, 9> Loadname{};
    std::array<QLineEdit*, 9> Loadfactor{};
};

class TFormUnits final : public TDialogWindow {
    Q_OBJECT
public:
    explicit TFormUnits(QWidget* parent = nullptr);
    void FormShow() override;
    void ButtonOKClick();
    void ButtonCancelClick();
    void ButtonHelpClick();

    QComboBox* ComboUnits = nullptr;
};

class TFormTemperatuur final : public TDialogWindow {
    Q_OBJECT
public:
    explicit TFormTemperatuur(QWidget* parent = nullptr);
    void FormShow() override;
    void ButtonOKClick();
    void CancelClick();
    void ButtonHelpClick();

    QLineEdit* EditTemperatuur = nullptr;
};

class TFormHeader final : public TDialogWindow {
    Q_OBJECT
public:
    explicit TFormHeader(QWidget* parent = nullptr);
    void FormShow() override;
    void ButtonOKClick();
    void ButtonCancelClick();
    void ButtonHelpClick();

    QPlainTextEdit* MemoHeader = nullptr;
};

// The one dialog of each kind in the run, created on first use.
TFormLoadCases& FormLoadCases();
TFormUnits& FormUnits();
TFormTemperatuur& FormTemperatuur();
TFormHeader& FormHeader();
