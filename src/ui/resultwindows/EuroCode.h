// The detailed design window: the written justification of the steel check of
// one member, with a section that can be tried and kept, and printed.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

class TFormEuroCode final : public QDialog {
    Q_OBJECT
public:
    explicit TFormEuroCode(QWidget* parent = nullptr);

    // Handlers of the window's events.
    void FormShow();
    void EditStaafnrExit();
    void UpDown1Click(bool up);
    void ButtonCalculateClick();
    void ButtonKeepSectionClick();
    void ButtonOKClick();
    void ButtonHelpClick();
    void ButtonPrintClick();

    // Shows member k and checks it with its own section.
    void showstaaf(int32_t k);
    // Checks the member of the number field with the section of the combo box.
    void Calculate();

    // The memo's lines as the program's own texts (Windows-1252).
    std::vector<std::string> MemoLines() const;

    QLineEdit* EditStaafnr = nullptr;
    QWidget* UpDown1 = nullptr;
    int32_t UpDown1Min = 1;
    int32_t UpDown1Max = 1;
    QLineEdit* EditJ1 = nullptr;
    QLineEdit* EditJ2 = nullptr;
    QLineEdit* EditMateriaal = nullptr;
    QLineEdit* EditHoek = nullptr;
    QLineEdit* EditScharnier = nullptr;
    QLineEdit* EditLengte = nullptr;
    QComboBox* ComboProfiel = nullptr;
    QComboBox* ComboDesignMethod = nullptr;
    // Row "Maximum allowed" and row "Actual maximum": N, Ty, Tz, Mx, My, Mz, by, bz.
    QLineEdit* EditEuro[8] = {};
    QLineEdit* EditMax[8] = {};
    QLineEdit* EditprofielTB = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QLabel* LabelUnitsKracht = nullptr;
    QLabel* LabelUnitsMoment = nullptr;
    QLabel* LabelUnitsVerpl = nullptr;
    QLabel* LabelUnitslengte = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonCalculate = nullptr;
    QPushButton* ButtonKeepSection = nullptr;
    QPushButton* ButtonPrint = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUnitCaptions();
    void TooFewMembers();
    void AddMemoLine(const std::string& line);
    // A control of this window lost the focus to another control of it.
    void FocusChanged(QWidget* old, QWidget* now);
};

// The one detailed design window of the run, created on first use.
TFormEuroCode& FormEuroCode();
