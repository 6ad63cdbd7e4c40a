// What the member table does, without its window: the checks of its edit
// line, its rows from the model, the rename of a section or material in its
// rows and its OK.
#pragma once

#include <string>
#include <vector>

#include "model/Kern.h"
#include "ui/tables/GridTable.h"

// True and hinge := the text's character for "0", "B", "E" and "2"; otherwise
// hinge := '0' and false.
bool LeesScharnier(const std::string& text, char& hinge);

class TMemberTable final : public TGridTable {
public:
    enum { Key, Begin, End, Section, Material, Hinge, Angle, FieldCount };

    TMemberTable(TGridRows& rows, TStructuur& structure, TLibrary& library);

    // Show: the edit line preset and the rows from the model.
    void Fill();
    std::vector<std::string> Cells(const TStaaf& member) const;
    // True when the angle field holds a whole number from -360 to 360.
    bool LeesHoek(int32_t& angle) const;

    // OK: false when the user stopped at the question about missing numbers;
    // the model is then untouched. The rows are cleared on success.
    bool Store();

protected:
    TFieldCheck CheckField(int field) override;
    std::vector<std::string> RowCells() override;
    void RowAdded(int row) override;
    bool UpperCaseOnEnter() const override { return true; }
    std::string EditMessage() const override { return "You can only edit one Member"; }

private:
    TStructuur& structure_;
    TLibrary& library_;
    TStaaf record_;
};

// Replaces every cell of the column that equals the old name, both trimmed,
// by the new name as typed; returns how many.
int ReplaceName(TGridRows& rows, int column, const std::string& oldName,
                const std::string& newName);
