// What the material table does, without its window: its rows from the
// library, the checks of its edit line, its OK and the material files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/Kern.h"
#include "model/Result.h"
#include "ui/tables/GridTable.h"

// The unit label of a material column (E, G, Re, expansion coefficient) for the
// unit system; empty for the name column.
const char* MaterialUnitLabel(int column, int unitSystem);

class TMaterialTable final : public TGridTable {
public:
    enum { Name, E, G, Re, Alpha, FieldCount };

    TMaterialTable(TGridRows& rows, TLibrary& library);

    // Show: every material of the library, in display units.
    void Fill();
    static std::vector<std::string> Cells(const TMateriaal& material);
    // The material's row into the edit line (it leaves the table); false when none.
    bool MateriaalBestaatAl(const std::string& name);

    // OK: the library's materials from the rows.
    void Store();

    // Load Material: the whole library from the file. On failure the library is
    // as it was, the rows too, and the fault is returned.
    TStatus Load(const std::string& fileName);
    // Save Material: the library as it is in the model (not the rows).
    TStatus Save(const std::string& fileName);

protected:
    TFieldCheck CheckField(int field) override;
    std::vector<std::string> RowCells() override;
    bool UpperCaseOnEnter() const override { return true; }
    std::string EditMessage() const override { return "You can only edit one Material"; }

private:
    TLibrary& library_;
    TMateriaal record_;
    // The materials as shown, by name: a row the user left as it was keeps the
    // library's values, not the three decimals of its cells.
    std::map<std::string, std::pair<std::vector<std::string>, TMateriaal>> shown_;
};
