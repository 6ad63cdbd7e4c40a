#include "ui/tables/GridTable.h"

#include <algorithm>

#include "model/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"

TFieldCheck TGridTable::Refuse(const char* reason) {
    ShowRefusal(reason);
    return TFieldCheck::Fail;
}

TFieldCheck TGridTable::Refuse(int field, const char* reason) const {
    ShowRefusal(NamedRefusal(line_->FieldCaption(field), reason));
    return TFieldCheck::Fail;
}

// An empty field is refused as any other text that is no number, in every
// field alike: the message names the field.
TFieldCheck TGridTable::ReadInt(int field, int32_t& value) const {
    return TryReadInt(Text(field), value) ? TFieldCheck::Pass : Refuse(field, refusal::WholeNumber);
}

TFieldCheck TGridTable::ReadReal(int field, double& value) const {
    return TryReadReal(Text(field), value) ? TFieldCheck::Pass : Refuse(field, refusal::Number);
}

TFieldCheck TGridTable::ReadPositiveReal(int field, double& value) const {
    if (!TryReadReal(Text(field), value))
        return Refuse(field, refusal::Number);
    return value > 0 ? TFieldCheck::Pass : Refuse(field, refusal::Positive);
}

void TGridTable::Add(int sender) {
    StartAdd();
    for (int f = 0; f < fieldCount_; ++f) {
        if (!FieldApplies(f))
            continue;
        if (sender < f) {
            Focus(f);
            return;
        }
        switch (CheckField(f)) {
        case TFieldCheck::Pass:
            if (RecordFits())
                break;
            Refuse(f, refusal::TooLarge);
            Focus(f);
            return;
        case TFieldCheck::Fail:
            Focus(f);
            return;
        case TFieldCheck::Stop:
            return;
        }
    }
    if (!LineComplete())
        return;
    const int row = AddRow(RowCells());
    taken_.clear();
    RowAdded(row);
}

void TGridTable::EnterPressed(int field) {
    if (UpperCaseOnEnter())
        SetText(field, UpperText(Text(field)));
    Add(field);
}

int TGridTable::AddRow(std::vector<std::string> cells) {
    const int row = Rows.Add(std::move(cells));
    Rows.SetTopIndex(row);
    return row;
}

void TGridTable::RowAdded(int) {
    Focus(0);
}

void TGridTable::ListnaarEdit(int row) {
    if (row < 0 || row >= Rows.RowCount())
        return;
    for (int f = 0; f < std::min(fieldCount_, Rows.ColumnCount()); ++f)
        SetText(f, Rows.Cell(row, f));
    if (!KeepsRowInLine()) {
        std::vector<std::string> cells;
        for (int c = 0; c < Rows.ColumnCount(); ++c)
            cells.push_back(Rows.Cell(row, c));
        Rows.Delete(row);
        // A row taken before and not stored since goes back as it was: the
        // line that held it now holds this one.
        if (!taken_.empty())
            Rows.Add(std::move(taken_));
        taken_ = std::move(cells);
    }
    Rows.SetTopIndex(std::max(0, row - 1));
    Focus(0);
}

void TGridTable::ClearRows() {
    Rows.Clear();
    taken_.clear();
}

void TGridTable::Edit() {
    const int row = Rows.SingleMarked();
    if (row < 0) {
        MessageInformation(EditMessage());
        return;
    }
    ListnaarEdit(row);
}

bool TGridTable::Delete() {
    const std::vector<int> marked = Rows.MarkedRows();
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        Rows.Delete(*it);
    return !marked.empty();
}
