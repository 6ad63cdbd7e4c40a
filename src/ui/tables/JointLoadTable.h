// What the joint load table does, without its window: the checks of its edit
// line, its rows from the model and its OK. A row is one joint in one load case.
#pragma once

#include <string>
#include <vector>

#include "model/Kern.h"
#include "model/Units.h"
#include "ui/tables/GridTable.h"

class TJointLoadTable final : public TGridTable {
public:
    enum { Key, LoadCase, Fx, Fy, Fz, Mx, My, Mz, FieldCount };

    TJointLoadTable(TGridRows& rows, TStructuur& structure, TLibrary& library);

    // Show: the rows from the model in display units.
    void Fill();
    // The row of one load (display units already); a component the structure
    // type does not use has no text.
    std::vector<std::string> Cells(const TKnoopBelast& load) const;
    // Whether the structure type uses the component field (Fx..Mz).
    bool ComponentInUse(int field) const;

    // The first row of this joint and load case into the edit line, with a beep.
    bool KnoopnrBestaatAl(int32_t joint, int32_t loadCase);
    void ListnaarEdit(int row) override;
    // OK: the joint loads replaced by the rows. The rows are cleared.
    void Store();

protected:
    void StartAdd() override;
    bool FieldApplies(int field) const override;
    TFieldCheck CheckField(int field) override;
    bool RecordFits() const override;
    bool LineComplete() override;
    std::vector<std::string> RowCells() override;
    void RowAdded(int row) override;
    std::string EditMessage() const override { return "You can only edit one Joint"; }

private:
    double& Component(TKnoopBelast& load, int field) const;

    TStructuur& structure_;
    TLibrary& library_;
    TKnoopBelast record_;
};
