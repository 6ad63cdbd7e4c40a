// The data-entry mechanism shared by every table window: the edit line above
// the columns with its Enter-driven entry, and the Add, Edit and Delete
// commands. A table says only what differs (its fields, their checks and
// messages, the cells of a row) by overriding the hooks; OK is the table's own.
// No widgets here: the window is the edit line, a test can be one too.
#pragma once

#include <string>
#include <vector>

#include "ui/tables/GridRows.h"

// The fields above the columns, field i above column i, numbered in tab order.
class TEditLine {
public:
    virtual ~TEditLine() = default;
    virtual std::string FieldText(int field) const = 0;
    virtual void SetFieldText(int field, const std::string& text) = 0;
    // Gives the field the focus with its whole text selected.
    virtual void FocusField(int field) = 0;
    // The name the user sees above the field; a refusal names it.
    virtual std::string FieldCaption(int /*field*/) const { return {}; }
};

enum class TFieldCheck {
    Pass, // the field is read; go on
    Fail, // refused (its message, if any, shown): the focus goes back to the field
    Stop  // the check itself ended Add (a key that exists was taken into the line)
};

class TGridTable {
public:
    TGridTable(TGridRows& rows, int fieldCount) : Rows(rows), fieldCount_(fieldCount) {}
    virtual ~TGridTable() = default;
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    void SetEditLine(TEditLine* line) { line_ = line; }
    TEditLine& Line() const { return *line_; }
    int FieldCount() const { return fieldCount_; }
    // The sender of the Add button: its tab order is above every field's.
    int AddButton() const { return fieldCount_; }

    // Validates the fields in tab order up to the sender and adds the row when
    // the whole line has passed; a field after the sender gets the focus instead.
    void Add(int sender);
    // Enter in a field: Add with the field as the sender.
    void EnterPressed(int field);
    // Moves the row into the edit line; it leaves the table unless KeepsRowInLine.
    virtual void ListnaarEdit(int row);
    // The one marked row into the edit line, else the edit message.
    void Edit();
    // Deletes every marked row; true when there was one.
    bool Delete();

    // A row taken out of the table into the edit line and not yet stored
    // again. OK must not drop it: it stores the line through Add.
    bool HasTakenRow() const { return !taken_.empty(); }
    // Empties the table (show, OK, hide); a taken row is forgotten with it.
    void ClearRows();

    TGridRows& Rows;

protected:
    // ---- what a table says
    // Fields that do not apply get their blank or empty text here.
    virtual void StartAdd() {}
    virtual bool FieldApplies(int /*field*/) const { return true; }
    virtual TFieldCheck CheckField(int field) = 0;
    // The record read so far holds in the model's units (TypedFitsInUnits);
    // checked after every field that passed, so the field that made it
    // overflow is the one refused.
    virtual bool RecordFits() const { return true; }
    // The cells of the record that passed every check.
    virtual std::vector<std::string> RowCells() = 0;
    // The record as a whole, once every field has passed; false ends Add (the
    // table shows its message and moves the focus).
    virtual bool LineComplete() { return true; }
    // After the row was added: a numbered table puts the next number in the key
    // field; the focus goes back to the key field.
    virtual void RowAdded(int row);
    virtual bool UpperCaseOnEnter() const { return false; }
    virtual bool KeepsRowInLine() const { return false; }
    virtual std::string EditMessage() const = 0;

    // The row adder without conversion: where the key sorts, scrolled into view.
    virtual int AddRow(std::vector<std::string> cells);

    // Shortcuts for the checks.
    // A refusal that says why (the fields without a message of the table's own).
    static TFieldCheck Refuse(const char* reason);
    // The same, naming the field it is about.
    TFieldCheck Refuse(int field, const char* reason) const;
    // The field read as a number, or refused with the reason.
    TFieldCheck ReadInt(int field, int32_t& value) const;
    TFieldCheck ReadReal(int field, double& value) const;
    TFieldCheck ReadPositiveReal(int field, double& value) const;
    std::string Text(int field) const { return line_->FieldText(field); }
    void SetText(int field, const std::string& text) { line_->SetFieldText(field, text); }
    void Focus(int field) { line_->FocusField(field); }

private:
    int fieldCount_;
    TEditLine* line_ = nullptr;
    // The cells the taken row had in the table.
    std::vector<std::string> taken_; // empty: no row taken
};
