// The three result lists: member end forces, support reactions and joint
// displacements of the last calculation, in display units. Each fills its
// table when it is shown and empties it when it is hidden.
#pragma once

#include <cstdint>

#include "ui/resultwindows/ResultListRows.h"
#include "ui/resultwindows/ResultListView.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the three windows share: the table, OK and Help, and the life of the
// table with the window.
class TResultListWindow : public TResultWindow {
    Q_OBJECT
public:
    TResultListWindow(const char* objectName, const char* caption,
                      const std::vector<TResultColumn>& columns,
                      const std::vector<TResultGroup>& groups, bool multiSelect,
                      QWidget* parent = nullptr);

    void FormHide() override;
    void Maaklijstenleeg();
    void ButtonOKClick();
    void ButtonHelpClick();
    void Timer1Timer();

    TResultColumns* Columns = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    QVBoxLayout* Layout = nullptr;
};

class TFormStaafKracht final : public TResultListWindow {
    Q_OBJECT
public:
    explicit TFormStaafKracht(QWidget* parent = nullptr);

    void FormShow() override;
    void ShowStaaf(int32_t n);
    void Krachtennaarlist();
    // The member of the selected row into the fields; bound to the release of
    // the mouse button over the member column and to its keys.
    void ListStaafnrMouseDown();
    void ListStaafnrKeyDown();

    QLineEdit* EditStaafnr = nullptr;
    QLineEdit* EditJ1 = nullptr;
    QLineEdit* EditJ2 = nullptr;
    QLineEdit* EditProfiel = nullptr;
    QLineEdit* EditMateriaal = nullptr;
    QComboBox* ComboScharnier = nullptr;
    QLineEdit* EditHoek = nullptr;
    QLineEdit* EditGewicht = nullptr;
    QLineEdit* EditTotaalGewicht = nullptr;

private:
    void ShowSelected();
};

class TFormReacties final : public TResultListWindow {
    Q_OBJECT
public:
    explicit TFormReacties(QWidget* parent = nullptr);
    void FormShow() override;
    void Reactiesnaarlist();
};

class TFormKnoopVerpl final : public TResultListWindow {
    Q_OBJECT
public:
    explicit TFormKnoopVerpl(QWidget* parent = nullptr);
    void FormShow() override;
    void KnoopVerplnaarlist();
};

// The one window of each list of the run, created on first use.
TFormStaafKracht& FormStaafKracht();
TFormReacties& FormReacties();
TFormKnoopVerpl& FormKnoopVerpl();
