// The joint table window and its copy and move dialog.
#pragma once

#include <QWidget>

#include "ui/tables/GridWindow.h"
#include "ui/tables/JointTable.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class TFormKnoopgeg final : public TGridWindow {
    Q_OBJECT
public:
    explicit TFormKnoopgeg(QWidget* parent = nullptr);

    // The base window reaches the joint rules through this override; JointTable() gives the same
    // object under its full type.
    TGridTable& Table() override { return table_; }
    TJointTable& JointTable() { return table_; }

    void FormShow() override;
    void Accept() override;
    void ButtonCopyClick();
    bool KnoopnrBestaatAl(int32_t number);

    QLabel* LabelUnits = nullptr;

protected:
    // Both hooks pass on to table_, so the rules for leaving a field are kept in the table and not
    // in the window.
    bool FieldLeft(int field) override { return table_.FieldLeft(field); }
    std::string FieldLeftRefusal(int field) const override { return table_.Refusal(field); }

private:
    TJointTable table_;
};

// A plain QWidget with the dialog window flag, not a QDialog, so it has no accept or reject and
// closes by hiding itself.
class TFormKnoopCopy final : public QWidget {
    Q_OBJECT
public:
    explicit TFormKnoopCopy(TFormKnoopgeg& table, QWidget* parent = nullptr);

    void FormShow();
    void EditKeyPress(int field);
    void ButtonOKClick();
    void ButtonCancelClick();
    void ButtonHelpClick();

    QLineEdit* EditX = nullptr;
    QLineEdit* EditY = nullptr;
    QLineEdit* EditZ = nullptr;
    QRadioButton* RadioButtonCopy = nullptr;
    QRadioButton* RadioButtonMove = nullptr;
    QLabel* LabelUnits = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* Field(int field) const;
    // Not owned: the joint table window must outlive this dialog, whose OK works on its Rows.
    TFormKnoopgeg& table_;
};

// The windows of the run, created on first use (CreateWindows makes them in order).
TFormKnoopgeg& FormKnoopgeg();
TFormKnoopCopy& FormKnoopCopy();
