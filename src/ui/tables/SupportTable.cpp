/*
 * Moves supports between the model, the grid rows and the edit line. Fill turns the model's
 * supports into rows in display units, and Store turns the rows back and replaces the model's
 * list. In between, CheckField reads the edit line into record_ field by field, LineComplete
 * judges the whole line, and RowCells makes the new row from it. The codes must be read before the
 * values, since a code decides whether its value is asked for. DirectionInUse is the shared rule
 * for which directions the structure type has.
 */
#include "ui/tables/SupportTable.h"

#include "drawing/Canvas.h"
#include "model/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"

// The match is exact: a small r is refused, and so is S or D for a rotation. The caller's code
// changes only when the answer is true.
bool LeesSteunChar(const std::string& text, bool isRotation, char& code) {
    if (text.empty()) {
        code = ' ';
        return true;
    }
    const bool ok = text == " " || text == "R" || (!isRotation && (text == "S" || text == "D"));
    if (ok)
        code = text[0];
    return ok;
}

// Unit systems 3 and 4 are shown in inches, every other number in millimetres; the spring label
// below must split them the same way.
const char* SupportDisplacementUnitLabel(int unitSystem) {
    return unitSystem == 3 || unitSystem == 4 ? "[in]" : "[mm]";
}

const char* SupportSpringUnitLabel(int unitSystem) {
    return unitSystem == 3 || unitSystem == 4 ? "[Kip/in]" : "[kN/cm]";
}

// Each code string needs six characters, one per direction in the order Rx, Ry, Rz, Mx, My, Mz,
// because Preset reads it by position. A blank leaves the direction free: " RRRRR" frees only Rx.
const std::array<TSupportPreset, 10> SupportPresets = {{
    {"ButtonRRR", "Fixed", "RRRRRR", SupportSymbol::Fixed},
    {"ButtonFRR", "Horizontal Roller", " RRRRR", SupportSymbol::RollerFixed},
    {"ButtonRRF", "Fixed Hinge", "RRR   ", SupportSymbol::Pinned},
    {"ButtonFRF", "Horizontal Hinged Roller", " RR   ", SupportSymbol::Roller},
    {"ButtonFRFR", "", "  R   ", SupportSymbol::Free},
    {"ButtonRFR", "Vertical Roller", "R RRRR", SupportSymbol::WallRollerFixed},
    {"ButtonRFF", "Vertical Hinged Roller", "R R   ", SupportSymbol::WallRoller},
    {"ButtonFSF", "Vertical Spring", " S    ", SupportSymbol::SpringSecond},
    {"ButtonSFF", "Horizontal Spring", "S     ", SupportSymbol::SpringFirst},
    {"ButtonSSF", "Combined Spring", "SS    ", SupportSymbol::SpringBoth},
}};

namespace {
// Only a prescribed displacement and a spring carry a number; R and blank do not.
bool HasValue(char code) {
    return code == 'D' || code == 'S';
}
// The code field of direction k, and the value field of translation k.
int CodeField(int k) {
    return TSupportTable::Rx + k;
}
int ValueField(int k) {
    return TSupportTable::Dx + k;
}
} // namespace

TSupportTable::TSupportTable(TGridRows& rows, TStructuur& structure, TLibrary& library)
    : TGridTable(rows, FieldCount), structure_(structure), library_(library) {}

// A plane truss uses Rx and Ry, a plane frame adds Mz, a space truss has Rx, Ry and Rz, and a
// space frame has all six. The default case is Mz, k = 5.
bool TSupportTable::DirectionInUse(int k) const {
    switch (k) {
    case 0:
    case 1:
        return true;
    case 2:
        return structure_.Is3D;
    case 3:
    case 4:
        return structure_.Is3D && structure_.IsFrame;
    default:
        return structure_.IsFrame;
    }
}

std::vector<std::string> TSupportTable::Cells(const TSteun& support) const {
    std::vector<std::string> cells(FieldCount);
    cells[Key] = KeyText(support.Joint);
    std::array<char, 6> codes{};
    for (int k = 0; k < 6; ++k) {
        const char c = support.Codes[static_cast<std::size_t>(k)];
        // A direction that is not in use, or a code never set, is shown as a blank. The value
        // cells below go by this cleaned code, so an unused direction shows no value either.
        codes[static_cast<std::size_t>(k)] = DirectionInUse(k) && c != '\0' ? c : ' ';
        cells[static_cast<std::size_t>(CodeField(k))] =
            std::string(1, codes[static_cast<std::size_t>(k)]);
    }
    for (int k = 0; k < 3; ++k)
        cells[static_cast<std::size_t>(ValueField(k))] =
            HasValue(codes[static_cast<std::size_t>(k)])
                ? FormatFixed(10, 3, support.Values[static_cast<std::size_t>(k)])
                : " ";
    return cells;
}

void TSupportTable::Fill() {
    ClearRows();
    for (const TSteun& st : structure_.Supports) {
        // Converted on a copy, so that showing the table leaves the model's own values untouched.
        TSteun shown = st;
        shown.ValuesToDisplayUnits(library_.UnitSystem);
        AddRow(Cells(shown));
    }
    Focus(Key);
}

void TSupportTable::Preset(const TSupportPreset& preset) {
    for (int k = 0; k < 6; ++k)
        SetText(CodeField(k), std::string(1, preset.Codes[k]));
}

void TSupportTable::StartAdd() {
    // Starts from an empty record, so nothing of the previous line is left in a field that gets
    // skipped.
    record_ = TSteun();
    if (!structure_.Is3D)
        for (int f : {Rz, Dz, Mx, My})
            SetText(f, " ");
    if (!structure_.IsFrame)
        for (int f : {Mx, My, Mz})
            SetText(f, " ");
}

bool TSupportTable::FieldApplies(int field) const {
    if (field == Key)
        return true;
    // Fields below Dx are codes, with k counted from Rx; the rest are values, with k counted from
    // Dx. Dy is field 8, so k = 8 - 7 = 1 and its value depends on the code of Ry.
    if (field < Dx)
        return DirectionInUse(field - Rx);
    const int k = field - Dx;
    // The codes before it have been read by now.
    return DirectionInUse(k) && HasValue(record_.Codes[static_cast<std::size_t>(k)]);
}

TFieldCheck TSupportTable::CheckField(int field) {
    if (field == Key) {
        if (ReadInt(Key, record_.Joint) == TFieldCheck::Fail)
            return TFieldCheck::Fail;
        // A joint that already has a row is not added twice: its row goes to the edit line and
        // Stop ends the check. This comes before the range test, so that test sees only joints
        // without a row.
        const int row = Rows.Find(KeyText(record_.Joint));
        if (row >= 0) {
            ListnaarEdit(row);
            return TFieldCheck::Stop;
        }
        if (record_.Joint < 1 || record_.Joint > structure_.Joints.Count()) {
            MessageInformation("Joint number not found.");
            return TFieldCheck::Fail;
        }
        return TFieldCheck::Pass;
    }
    if (field < Dx) {
        // The first three codes are translations and the next three rotations: Mx is field 4, so k
        // = 3 and only blank or R will do.
        const int k = field - Rx;
        char& code = record_.Codes[static_cast<std::size_t>(k)];
        if (!LeesSteunChar(Text(field), k >= 3, code))
            return Refuse(k >= 3 ? "A rotation code must be blank or R."
                                 : "A translation code must be blank, R, S or D.");
        // A value left from an earlier S or D is wiped once the code no longer takes one.
        if (k < 3 && !HasValue(code))
            SetText(ValueField(k), " ");
        return TFieldCheck::Pass;
    }
    return ReadReal(field, record_.Values[static_cast<std::size_t>(field - Dx)]);
}

bool TSupportTable::RecordFits() const {
    return TypedFitsInUnits(record_, library_.UnitSystem);
}

// At least one direction must be held: R anywhere, or S or D on a translation. Six blanks give the
// message and put the cursor back on the joint number.
bool TSupportTable::LineComplete() {
    bool held = false;
    for (int k = 0; k < 6; ++k) {
        const char c = record_.Codes[static_cast<std::size_t>(k)];
        held = held || c == 'R' || (k < 3 && HasValue(c));
    }
    if (!held) {
        MessageInformation("There is no support defined.");
        Focus(Key);
    }
    return held;
}

std::vector<std::string> TSupportTable::RowCells() {
    return Cells(record_);
}

void TSupportTable::RowAdded(int) {
    // Offers the next joint: after joint 4 the field shows 5. Past the last joint, CheckField
    // turns the number down.
    SetText(Key, std::to_string(record_.Joint + 1));
    Focus(Key);
}

void TSupportTable::ListnaarEdit(int row) {
    TGridTable::ListnaarEdit(row);
    if (!structure_.IsFrame)
        for (int f : {Mx, My, Mz})
            SetText(f, " ");
    if (!structure_.Is3D)
        for (int f : {Rz, Dz, Mx})
            SetText(f, " ");
}

// The rows are the whole truth here: the model's list is emptied first, so a support without a row
// is gone. As the rows are cleared at the end, Fill must run before the next Store, or that one
// would leave no supports at all.
void TSupportTable::Store() {
    TStructuur& s = structure_;
    s.Supports.Clear();
    for (int r = 0; r < Rows.RowCount(); ++r) {
        TSteun st;
        st.Joint = Rows.IntCell(r, Key);
        for (int k = 0; k < 6; ++k) {
            const std::string& cell = Rows.Cell(r, CodeField(k));
            // Codes of unused directions are stored as blanks, whatever the cell holds.
            st.Codes[static_cast<std::size_t>(k)] =
                DirectionInUse(k) && !cell.empty() ? cell[0] : ' ';
        }
        st.Values[0] = Rows.RealCell(r, Dx);
        st.Values[1] = Rows.RealCell(r, Dy);
        st.Values[2] = s.Is3D ? Rows.RealCell(r, Dz) : 0;
        // Must follow the reading of all three values, which are still in display units until
        // here.
        st.ValuesFromDisplayUnits(library_.UnitSystem);
        s.Supports.Add(st);
    }
    ClearRows();
    // Results worked out with the old supports no longer hold, and the model now differs from its
    // file.
    s.Calculated = false;
    s.Saved = false;
}
