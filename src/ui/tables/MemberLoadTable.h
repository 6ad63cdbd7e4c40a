// What the member load table does, without its window: the checks of its edit
// line against the member's length, its rows from the model and its OK. A
// member may carry any number of loads: there is no key finder.
#pragma once

#include <string>
#include <vector>

#include "model/Kern.h"
#include "ui/tables/GridTable.h"

// The unit labels of the table: distances and distributed loads (forces and
// moments as the joint load table).
const char* DistanceUnitLabel(int unitSystem);
const char* DistributedLoadUnitLabel(int unitSystem);

class TMemberLoadTable final : public TGridTable {
public:
    enum { Key, LoadCase, LoadType, Lokaal, Fx1, Fy1, Fz1, A, Fx2, Fy2, Fz2, B, FieldCount };

    TMemberLoadTable(TGridRows& rows, TStructuur& structure, TLibrary& library);

    // Show: the rows from the model in display units.
    void Fill();
    // The row of one load (display units already); a cell that does not apply
    // to its type has no text.
    std::vector<std::string> Cells(const TStaafbelast& load) const;
    // Whether the value field (Fx1..B) applies to a load of this type.
    bool ValueApplies(int field, int32_t loadType) const;

    // OK: the member loads replaced by the rows. The rows are cleared.
    void Store();

protected:
    void StartAdd() override;
    bool FieldApplies(int field) const override;
    TFieldCheck CheckField(int field) override;
    bool LineComplete() override;
    std::vector<std::string> RowCells() override;
    void RowAdded(int row) override;
    std::string EditMessage() const override { return "You can only edit one Member"; }

private:
    double& Value(TStaafbelast& load, int field) const;
    // The member's length in display units.
    double MemberLength() const;

    TStructuur& structure_;
    TLibrary& library_;
    TStaafbelast record_;
};
