// What the joint table does, without its window: the checks of its edit line,
// its rows from the model, the copy and move of selected joints and its OK.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/Kern.h"
#include "ui/tables/GridTable.h"

// A copy of joints waiting for the joint table's OK, which then copies their
// supports, joint loads and members. Set by the copy dialog.
struct TPendingCopy {
    bool JointsCopied = false;
    int32_t CopyFirstJoint = 0;
    int32_t CopyLastJoint = 0;
    int32_t CopyNumberOffset = 0;
    // The new number of every copied joint, by its old number. A selection
    // with gaps is not one range at one offset; this map is exact for any.
    std::map<int32_t, int32_t> NewNumbers;

    void Clear() {
        JointsCopied = false;
        NewNumbers.clear();
    }
};

// The one pending copy of the run.
TPendingCopy& PendingJointCopy();

// The unit label of coordinates and distances.
const char* JointUnitLabel(int unitSystem);

class TJointTable final : public TGridTable {
public:
    enum { Key, X, Y, Z, FieldCount };

    TJointTable(TGridRows& rows, TStructuur& structure, TLibrary& library);

    // Show: the rows from the model in display units, the pending copy cleared
    // and the edit line preset from the last row.
    void Fill(TPendingCopy& copy);
    // The row of one joint (display units already).
    std::vector<std::string> Cells(const TKnoop& joint) const;

    // The exit handlers of the fields: false when the text is refused and the
    // focus goes back to the field.
    bool FieldLeft(int field);
    // Why FieldLeft refused the field's text.
    std::string Refusal(int field) const;

    // OK: false when the user stopped at the question about missing numbers;
    // the model is then untouched. The rows are cleared on success.
    bool Store(TPendingCopy& copy);

protected:
    void StartAdd() override;
    bool FieldApplies(int field) const override;
    TFieldCheck CheckField(int field) override;
    std::vector<std::string> RowCells() override;
    void RowAdded(int row) override;
    std::string EditMessage() const override { return "You can only edit one Joint"; }

private:
    TStructuur& structure_;
    TLibrary& library_;
    TKnoop record_;
};

// The copy dialog's OK on the joint table's rows. False when a distance is
// not a number (its field is named in badField: 0 x, 1 y, 2 z) or all that
// apply are 0: the dialog then stays open.
struct TJointShift {
    std::string Dx, Dy, Dz;
    bool Copy = true;
};
bool CopyOrMoveJoints(TGridRows& rows, bool is3D, const TJointShift& shift, TPendingCopy& copy,
                      int& badField);
