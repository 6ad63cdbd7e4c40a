// What the section table does, without its window: its rows from the library,
// the checks of its edit line, the name lookup and its OK.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/Kern.h"
#include "ui/tables/GridTable.h"

// The unit label of a section column (Ax .. et) for the unit system; empty for
// the name, shape and fabric columns.
const char* SectionUnitLabel(int column, int unitSystem);

class TSectionTable final : public TGridTable {
public:
    // Tab order and column order; the columns from Ix on are not shown.
    enum {
        Name,
        Shape,
        Fabric,
        Ax,
        H,
        B,
        Tw,
        Tf,
        R,
        M,
        Ix,
        Wx,
        Sx,
        Ex,
        Iy,
        Wy,
        Ey,
        It,
        Et,
        FieldCount
    };
    static constexpr int VisibleColumns = Ix;

    TSectionTable(TGridRows& rows, TLibrary& library);

    // Show: every section of the library, in display units.
    void Fill();
    // The row of a section already in display units.
    static std::vector<std::string> Cells(const TProfiel& section);
    // The section's row into the edit line (the row stays); false when there is none.
    bool ProfielBestaatAl(const std::string& name);

    static bool ShapeText(const std::string& text);
    static bool FabricText(const std::string& text);
    static constexpr char ShapeRefusal[] = "The shape must be one of I, U, L, T, R, C and F.";
    static constexpr char FabricRefusal[] = "The fabric must be R or W.";

    // OK: the library's sections from the rows. False when a section has a value
    // that is not above zero: its row is then marked and the table stays.
    bool Store();

    // Keeps the field's value in the section (the sixteen values).
    static double& Value(TProfiel& section, int field);

protected:
    TFieldCheck CheckField(int field) override;
    std::vector<std::string> RowCells() override;
    bool UpperCaseOnEnter() const override { return true; }
    bool KeepsRowInLine() const override { return true; }
    std::string EditMessage() const override { return "You can only edit one Section."; }
    // A row of a name already in the table replaces it.
    int AddRow(std::vector<std::string> cells) override;

private:
    TLibrary& library_;
    TProfiel record_;
    // The sections as shown, by name: a row the user left as it was keeps the
    // library's values, not the three decimals of its cells.
    std::map<std::string, std::pair<std::vector<std::string>, TProfiel>> shown_;
};
