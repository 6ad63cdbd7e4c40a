// The two rename dialogs of the member table: one section name, or one
// material name, by another in every row. They change only the table; the
// model follows at the table's OK.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

class TFormNameChange : public QWidget {
    Q_OBJECT
public:
    struct TSettings {
        const char* ObjectName;
        const char* Caption;
        const char* OldName; // combo box names
        const char* NewName;
        const char* OldLabel; // "Old Section"
        const char* NewLabel;
        const char* Text; // the explanation above the fields
        int Column;       // of the member table
        bool FocusOnShow;
    };
    TFormNameChange(const TSettings& settings, QWidget* parent = nullptr);

    void FormShow();
    void ButtonOKClick();
    void ButtonCancelClick() { hide(); }
    void ButtonHelpClick();
    // Enter in either combo box, and leaving it.
    void ComboKeyPress(QComboBox* combo);
    void ComboExit(QComboBox* combo);

    QComboBox* ComboOld = nullptr;
    QComboBox* ComboNew = nullptr;

protected:
    // The names the library offers, in library order.
    virtual std::vector<std::string> Names() const = 0;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* ComboOf(QObject* object) const;
    TSettings settings_;
};

class TFormSectionChange final : public TFormNameChange {
    Q_OBJECT
public:
    explicit TFormSectionChange(QWidget* parent = nullptr);
    QComboBox* ComboProfielOld() const { return ComboOld; }
    QComboBox* ComboProfielNew() const { return ComboNew; }

protected:
    std::vector<std::string> Names() const override;
};

TFormSectionChange& FormSectionChange();
