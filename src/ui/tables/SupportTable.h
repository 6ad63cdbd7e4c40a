// What the support table does, without its window: the checks of its edit
// line, its rows from the model, the preset support types and its OK.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Kern.h"
#include "ui/tables/GridTable.h"

// True and code := the text's character (a blank for an empty text) when the
// text is a code of its direction: empty, " ", "R", "S" or "D" for a
// translation; empty, " " or "R" for a rotation. Otherwise false, code as it was.
bool LeesSteunChar(const std::string& text, bool isRotation, char& code);

// The unit labels of prescribed displacements and of spring constants.
const char* SupportDisplacementUnitLabel(int unitSystem);
const char* SupportSpringUnitLabel(int unitSystem);

// The preset support types of the tool bar: the six codes Rx..Mz each sets.
struct TSupportPreset {
    const char* Name; // the button
    const char* Hint; // empty: none
    const char* Codes;
    int32_t Symbol; // the support picture on the button
};
extern const std::array<TSupportPreset, 10> SupportPresets;

class TSupportTable final : public TGridTable {
public:
    enum { Key, Rx, Ry, Rz, Mx, My, Mz, Dx, Dy, Dz, FieldCount };

    TSupportTable(TGridRows& rows, TStructuur& structure, TLibrary& library);

    // Show: the rows from the model in display units.
    void Fill();
    // The row of one support (values in display units already).
    std::vector<std::string> Cells(const TSteun& support) const;
    // A preset button: the six code fields, nothing else.
    void Preset(const TSupportPreset& preset);
    // Whether the structure type uses direction k (0..5: Rx..Mz).
    bool DirectionInUse(int k) const;

    void ListnaarEdit(int row) override;
    // OK: the supports replaced by the rows. The rows are cleared.
    void Store();

protected:
    void StartAdd() override;
    bool FieldApplies(int field) const override;
    TFieldCheck CheckField(int field) override;
    bool LineComplete() override;
    std::vector<std::string> RowCells() override;
    void RowAdded(int row) override;
    std::string EditMessage() const override { return "You can only edit one Joint"; }

private:
    TStructuur& structure_;
    TLibrary& library_;
    TSteun record_;
};
