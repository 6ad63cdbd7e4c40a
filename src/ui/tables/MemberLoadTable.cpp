/*
 * Holds the member load table: rows from the structure, checks of the typed line, and storing the
 * rows back. The load type decides, together with plane or space, which value fields count;
 * ValueApplies holds that rule for the cells and for the fields Enter visits. The checks fill
 * record_ in field order, and later ones lean on earlier ones: the distances need the member, the
 * value fields need the load type. Typed values stay in display units until Store converts them.
 */
#include "ui/tables/MemberLoadTable.h"

#include <cmath>

#include "model/NumberText.h"
#include "model/Units.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"

const char* DistanceUnitLabel(int unitSystem) {
    switch (unitSystem) {
    case 2:
    case 6:
        return "[mm]";
    case 3:
        return "[ft]";
    case 4:
        return "[in]";
    default:
        return "[m]";
    }
}

const char* DistributedLoadUnitLabel(int unitSystem) {
    switch (unitSystem) {
    case 3:
    case 4:
        return "[Kip/ft]";
    case 5:
    case 6:
        return "[kg/m]";
    default:
        return "[kN/m]";
    }
}

namespace {
using T = TMemberLoadTable;

// The length in the messages: two decimals, blanks trimmed, and the unit.
std::string LengthText(double length, int unitSystem) {
    return TrimText(FormatFixed(8, 2, length)) + " " + DistanceUnitLabel(unitSystem);
}

// A distance typed as the length shown may differ from the computed length in
// its last bits; that is still the member's end.
bool Within(double x, double length) {
    // The margin is relative: for a length of 5 it is 0.000000005, far below the three decimals of
    // a cell.
    return x <= length + 1e-9 * std::abs(length);
}
} // namespace

TMemberLoadTable::TMemberLoadTable(TGridRows& rows, TStructuur& structure, TLibrary& library)
    : TGridTable(rows, FieldCount), structure_(structure), library_(library) {}

// In a plane structure type 2 uses only Fz1 and A, while types 1 and 4 use Fx1, Fy1 and A. Type 3
// has no distance A in either case, and only type 5 has the second set of values and B.
bool TMemberLoadTable::ValueApplies(int field, int32_t type) const {
    const bool space = structure_.Is3D;
    switch (field) {
    case Fx1:
    case Fy1:
        return type != 2 || space;
    case Fz1:
        return type == 2 || space;
    case A:
        return type != 3;
    case Fz2:
        return type == 5 && space;
    default: // Fx2, Fy2, B
        return type == 5;
    }
}

// Returns a reference into l, so the same mapping serves reading, checking and storing. Any field
// not named here gives B.
double& TMemberLoadTable::Value(TStaafbelast& l, int field) const {
    switch (field) {
    case Fx1:
        return l.Fx1;
    case Fy1:
        return l.Fy1;
    case Fz1:
        return l.Fz1;
    case A:
        return l.A;
    case Fx2:
        return l.Fx2;
    case Fy2:
        return l.Fy2;
    case Fz2:
        return l.Fz2;
    default:
        return l.B;
    }
}

std::vector<std::string> TMemberLoadTable::Cells(const TStaafbelast& load) const {
    std::vector<std::string> cells(FieldCount);
    cells[Key] = KeyText(load.Member, 10);
    cells[LoadCase] = IntText(load.LoadCase, 1);
    cells[LoadType] = IntText(load.LoadType, 1);
    // Axes that were never set are shown as L, so the cell always holds a letter.
    cells[Lokaal] = std::string(1, load.Axes == '\0' ? 'L' : load.Axes);
    // Value() needs an object it can change, hence the copy of the const load.
    TStaafbelast l = load;
    for (int f = Fx1; f <= B; ++f)
        if (ValueApplies(f, l.LoadType))
            cells[static_cast<std::size_t>(f)] =
                FormatFixed(f == A || f == B ? 7 : 9, 3, Value(l, f));
    return cells;
}

void TMemberLoadTable::Fill() {
    ClearRows();
    for (const TStaafbelast& l : structure_.MemberLoads) {
        TStaafbelast shown = l;
        shown.ToDisplayUnits(library_.UnitSystem);
        AddRow(Cells(shown));
    }
    Focus(Key);
}

// Looks up the member in record_, so its number must have passed the Key check. The result is in
// display units, like the typed distances it is compared with.
double TMemberLoadTable::MemberLength() const {
    return LengthToDisplayUnits(structure_.Members.Member(record_.Member).Length,
                                library_.UnitSystem);
}

// Starts each line from a fresh record, so a field that Enter passes over does not carry a value
// from the line before.
void TMemberLoadTable::StartAdd() {
    record_ = TStaafbelast();
}

// Member, load case and load type come before Lokaal and always apply. The value fields depend on
// record_.LoadType, which is set once the type field has been checked.
bool TMemberLoadTable::FieldApplies(int field) const {
    if (field < Lokaal)
        return true;
    // "G" in the axes field is taken as it stands: Enter passes over it.
    if (field == Lokaal)
        return Text(Lokaal) != "G";
    return ValueApplies(field, record_.LoadType);
}

TFieldCheck TMemberLoadTable::CheckField(int field) {
    const auto fail = [](const std::string& message) {
        MessageInformation(message);
        return TFieldCheck::Fail;
    };
    switch (field) {
    case Key:
        if (ReadInt(Key, record_.Member) == TFieldCheck::Fail)
            return TFieldCheck::Fail;
        // Members count from 1. The bound also protects MemberLength, which uses this number for
        // its lookup.
        if (record_.Member < 1 || record_.Member > structure_.Members.Count())
            return fail("This member does not exist");
        return TFieldCheck::Pass;
    case LoadCase:
        if (ReadInt(LoadCase, record_.LoadCase) == TFieldCheck::Fail)
            return TFieldCheck::Fail;
        if (record_.LoadCase < 1 || record_.LoadCase > 9)
            return fail("Loadcase must be between 1 and 9.");
        return TFieldCheck::Pass;
    case LoadType: {
        int32_t& type = record_.LoadType;
        if (ReadInt(LoadType, type) == TFieldCheck::Fail)
            return TFieldCheck::Fail;
        if (type < 1 || type > 5)
            return fail("Load Type must be between 1 and 5.");
        // The fields the type has no use for are emptied.
        const bool plane = !structure_.Is3D;
        // Without this, text typed for a type 5 load would stay visible in fields that another
        // type skips.
        if (type != 5)
            for (int f : {Fx2, Fy2, Fz2, B})
                SetText(f, "");
        if (plane && type != 2 && type != 5)
            SetText(Fz1, "");
        if (plane && type == 2) {
            SetText(Fx1, "");
            SetText(Fy1, "");
        }
        if (type == 3)
            SetText(A, "");
        // Done already at the type field, so that a typed "g" is "G" by the time FieldApplies
        // looks at it.
        SetText(Lokaal, UpperText(Text(Lokaal)));
        return TFieldCheck::Pass;
    }
    case Lokaal:
        return Text(Lokaal) == "L" ? TFieldCheck::Pass : Refuse("The axes must be L or G.");
    case A: {
        if (ReadReal(A, record_.A) == TFieldCheck::Fail)
            return TFieldCheck::Fail;
        // Before the first joint the load would lie off the member.
        if (record_.A < 0)
            return fail("The distance a must not be negative.");
        const double length = MemberLength();
        // The end of the member itself is accepted: on a member of 6.00, a may be 6 but not 6.01.
        if (!Within(record_.A, length))
            return fail("The length of this member is: " + LengthText(length, library_.UnitSystem));
        return TFieldCheck::Pass;
    }
    case B: {
        if (ReadReal(B, record_.B) == TFieldCheck::Fail)
            return TFieldCheck::Fail;
        if (record_.B < 0)
            return fail("The length b must not be negative.");
        const double length = MemberLength();
        // The load must end on the member: with a length of 6 and a at 2, b may be up to 4, and
        // the message then gives 4.00. This uses record_.A, so a has to be checked before b.
        if (!Within(record_.A + record_.B, length))
            return fail("The maximimum length of this load is: " +
                        LengthText(length - record_.A, library_.UnitSystem));
        return TFieldCheck::Pass;
    }
    default:
        return ReadReal(field, Value(record_, field));
    }
}

bool TMemberLoadTable::RecordFits() const {
    return TypedFitsInUnits(record_, library_.UnitSystem);
}

// One value other than 0 among the six is enough; the distances do not count as a load.
bool TMemberLoadTable::LineComplete() {
    const TStaafbelast& l = record_;
    if (l.Fx1 != 0 || l.Fy1 != 0 || l.Fz1 != 0 || l.Fx2 != 0 || l.Fy2 != 0 || l.Fz2 != 0)
        return true;
    Refuse("A load value other than 0 is expected.");
    Focus(Fx1);
    return false;
}

std::vector<std::string> TMemberLoadTable::RowCells() {
    // The axes are taken from the field only now, as CheckField tests the letter without storing
    // it. Anything but "G" becomes L.
    record_.Axes = Text(Lokaal) == "G" ? 'G' : 'L';
    return Cells(record_);
}

// Prepares the next line: after a load on member 4 the field shows 5. The number may run past the
// last member, which the Key check then refuses.
void TMemberLoadTable::RowAdded(int) {
    SetText(Key, std::to_string(record_.Member + 1));
    Focus(Key);
}

// Replaces all member loads by the rows, so a load that has no row is gone afterwards. The values
// are those of the cells, turned back from display units.
void TMemberLoadTable::Store() {
    TStructuur& s = structure_;
    s.MemberLoads.Clear();
    for (int r = 0; r < Rows.RowCount(); ++r) {
        TStaafbelast l;
        l.Member = Rows.IntCell(r, Key);
        l.LoadCase = Rows.IntCell(r, LoadCase);
        l.LoadType = Rows.IntCell(r, LoadType);
        const std::string& axes = Rows.Cell(r, Lokaal);
        l.Axes = axes.empty() ? 'L' : axes[0];
        for (int f = Fx1; f <= B; ++f)
            Value(l, f) = Rows.RealCell(r, f);
        l.FromDisplayUnits(library_.UnitSystem);
        s.MemberLoads.Add(l);
    }
    // The rows are emptied once stored, so Fill has to run before the table is used again.
    ClearRows();
    // The loads have been replaced, so earlier results no longer count as calculated and the
    // structure counts as unsaved.
    s.Calculated = false;
    s.Saved = false;
    s.Members.UpdateGeometry(s.Joints, s.Is3D, library_.Sections);
}
