// A table window on Qt: one list view per column on one shared model of the
// rows, the edit line above them, the command buttons and the scroll timer.
// The windows of the tables derive from it and add their fields' checks (a
// TGridTable), their Show and their OK.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/tables/GridRows.h"
#include "ui/tables/GridTable.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;
class QVBoxLayout;

// The rows as a Qt model, one model column per table column.
class TGridModel final : public QAbstractTableModel, public TGridRowsObserver {
    Q_OBJECT
public:
    explicit TGridModel(TGridRows& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // A column that does not apply to the structure shows no items.
    void SetColumnShown(int column, bool shown);
    bool ColumnShown(int column) const;

    void RowAboutToBeInserted(int row) override;
    void RowInserted() override;
    void RowAboutToBeRemoved(int row) override;
    void RowRemoved() override;
    void AboutToReset() override;
    void Reset() override;
    void CellChanged(int row, int column) override;
    void MarksChanged() override;
    void TopIndexChanged(int row) override;

    // Set by the window: selection and scrolling follow the rows.
    std::function<void()> OnMarksChanged;
    std::function<void(int)> OnTopIndexChanged;

private:
    TGridRows& rows_;
    std::vector<bool> shown_;
};

struct TGridColumn {
    const char* Caption;
    const char* ListName;
    const char* FieldName;
    bool Combo = false;
    int Width = 90; // pixels
};

class TGridWindow : public QWidget, public TEditLine {
    Q_OBJECT
public:
    TGridWindow(const char* objectName, const char* caption, std::vector<TGridColumn> columns,
                QWidget* parent = nullptr);
    ~TGridWindow() override;

    TGridRows Rows;
    virtual TGridTable& Table() = 0;

    // ---- the common members
    virtual void FormShow();
    virtual void FormHide();
    void Maaklijstenleeg();
    void ButtonAddClick();
    void ButtonEditClick() { Table().Edit(); }
    virtual void ButtonDeleteClick();
    // OK: a row taken into the edit line is stored again first, after its
    // checks; when a check refuses it, OK ends there. Then the table's Accept.
    void ButtonOKClick() {
        if (StoreTakenRow())
            Accept();
    }
    // What OK writes into the model.
    virtual void Accept() = 0;
    void ButtonCancelClick() { hide(); }
    void ButtonHelpClick();
    void TimerTimer();

    // ---- the edit line
    std::string FieldText(int field) const override;
    void SetFieldText(int field, const std::string& text) override;
    void FocusField(int field) override;
    std::string FieldCaption(int field) const override;
    // The field that has (or last got) the focus; -1 when none.
    int FocusedField() const;
    // The field's text is selected as a whole.
    bool FieldTextSelected(int field) const;

    QListView* Column(int column) const { return lists_.at(static_cast<std::size_t>(column)); }
    QLineEdit* Edit(int field) const;
    QComboBox* Combo(int field) const;
    QPushButton* Button(const std::string& name) const;
    QTimer* Timer() const { return timer_; }
    TGridModel* Model() const { return model_; }
    void SetColumnShown(int column, bool shown);

    // Marks the rows as the key column's selection (the user's Ctrl+click).
    void SelectRows(const std::vector<int>& rows);

protected:
    // The focus left a field by the user's doing; false takes it back (text
    // selected). The field may rewrite its text.
    virtual bool FieldLeft(int /*field*/) { return true; }
    // What the message says when FieldLeft refused the field.
    virtual std::string FieldLeftRefusal(int /*field*/) const { return {}; }

    QPushButton* AddButton(const char* name, const char* caption, std::function<void()> click);
    // Cancel, also by Escape. It never takes the focus: leaving a table checks
    // no field.
    QPushButton* AddCancelButton();
    // Help, which never takes the focus either.
    QPushButton* AddHelpButton();
    QHBoxLayout* TopArea() const { return top_; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool StoreTakenRow();
    int FieldOf(const QObject* object) const;
    // A text with characters outside Windows-1252 or control characters is
    // shown as it will be stored (ToStoredText), and a message says so once.
    void TellLostCharacters(int field);
    QWidget* FieldWidget(int field) const;
    void ApplyMarks();
    void ScrollToTopIndex();
    void MarksFromSelection();

    std::vector<TGridColumn> columns_;
    std::vector<QListView*> lists_;
    std::vector<QWidget*> fields_;
    std::map<std::string, QPushButton*> buttons_;
    TGridModel* model_ = nullptr;
    QTimer* timer_ = nullptr;
    QHBoxLayout* top_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    int lastFocused_ = -1;
    int pendingRefocus_ = -1;
    bool ownFocus_ = false;
    bool applyingMarks_ = false;
};
