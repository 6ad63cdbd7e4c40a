#include "ui/tables/JointTable.h"

#include <unordered_map>

#include "model/Editing.h"
#include "model/NumberText.h"
#include "platform/EditReaders.h"
#include "platform/Dialogs.h"

TPendingCopy& PendingJointCopy() {
    static TPendingCopy copy;
    return copy;
}

const char* JointUnitLabel(int unitSystem) {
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

namespace {
std::string Coordinate(double x) {
    return FormatFixed(10, 3, x);
}
} // namespace

TJointTable::TJointTable(TGridRows& rows, TStructuur& structure, TLibrary& library)
    : TGridTable(rows, FieldCount), structure_(structure), library_(library) {}

std::vector<std::string> TJointTable::Cells(const TKnoop& joint) const {
    return {KeyText(joint.Number), Coordinate(joint.X), Coordinate(joint.Y),
            structure_.Is3D ? Coordinate(joint.Z) : std::string()};
}

void TJointTable::Fill(TPendingCopy& copy) {
    ClearRows();
    for (const TKnoop& j : structure_.Joints) {
        TKnoop shown = j;
        shown.ToDisplayUnits(library_.UnitSystem);
        AddRow(Cells(shown));
    }
    copy.Clear();
    if (!Rows.Empty()) {
        const int last = Rows.RowCount() - 1;
        for (int f = Key; f <= Y; ++f)
            SetText(f, Rows.Cell(last, f));
        SetText(Z, structure_.Is3D ? Rows.Cell(last, Z) : " ");
    } else {
        SetText(Key, "1");
        SetText(X, "0");
        SetText(Y, "0");
        SetText(Z, structure_.Is3D ? "0" : " ");
    }
    Focus(Key);
}

void TJointTable::StartAdd() {
    record_ = TKnoop();
    if (!structure_.Is3D)
        SetText(Z, " ");
}

bool TJointTable::FieldApplies(int field) const {
    return field != Z || structure_.Is3D;
}

TFieldCheck TJointTable::CheckField(int field) {
    switch (field) {
    case Key: {
        if (ReadInt(Key, record_.Number) == TFieldCheck::Fail)
            return TFieldCheck::Fail;
        if (record_.Number < 1)
            return Refuse(refusal::AtLeastOne);
        const int row = Rows.Find(KeyText(record_.Number));
        if (row >= 0) {
            ListnaarEdit(row);
            return TFieldCheck::Stop;
        }
        return TFieldCheck::Pass;
    }
    case X:
        return ReadReal(X, record_.X);
    case Y:
        return ReadReal(Y, record_.Y);
    default:
        return ReadReal(Z, record_.Z);
    }
}

bool TJointTable::RecordFits() const {
    return TypedFitsInUnits(record_, library_.UnitSystem);
}

std::vector<std::string> TJointTable::RowCells() {
    return Cells(record_);
}

void TJointTable::RowAdded(int) {
    SetText(Key, std::to_string(record_.Number + 1));
    Focus(Key);
}

std::string TJointTable::Refusal(int field) const {
    int32_t n = 0;
    const char* reason = refusal::Number;
    if (field == Key)
        reason = TryReadInt(Text(Key), n) ? refusal::AtLeastOne : refusal::WholeNumber;
    return NamedRefusal(Line().FieldCaption(field), reason);
}

bool TJointTable::FieldLeft(int field) {
    if (field == Key) {
        int32_t n = 0;
        if (!TryReadInt(Text(Key), n) || n < 1)
            return false;
        SetText(Key, std::to_string(n));
        return true;
    }
    if (field == Z && !structure_.Is3D) {
        SetText(Z, " ");
        return true;
    }
    double v = 0;
    if (!TryReadReal(Text(field), v))
        return false;
    SetText(field, Coordinate(v));
    return true;
}

bool TJointTable::Store(TPendingCopy& copy) {
    const int rows = Rows.RowCount();
    if (rows > 0 && rows < Rows.IntCell(rows - 1, Key) &&
        !MessageYesNo("Some joints are missing. Continue anyway?"))
        return false;

    TStructuur& s = structure_;
    s.Joints.Clear();
    for (int r = 0; r < rows; ++r) {
        TKnoop j;
        j.Number = Rows.IntCell(r, Key);
        j.X = Rows.RealCell(r, X);
        j.Y = Rows.RealCell(r, Y);
        j.Z = s.Is3D ? Rows.RealCell(r, Z) : 0;
        j.FromDisplayUnits(library_.UnitSystem);
        s.Joints.Add(j);
    }
    ClearRows();

    if (copy.JointsCopied) {
        const auto newNumber = [&copy](int32_t joint) {
            const auto it = copy.NewNumbers.find(joint);
            return it == copy.NewNumbers.end() ? 0 : it->second;
        };
        const int supports = s.Supports.Count();
        for (int i = 0; i < supports; ++i)
            if (const int32_t n = newNumber(s.Supports[i].Joint)) {
                TSteun st = s.Supports[i];
                st.Joint = n;
                s.Supports.Add(st);
            }
        const int loads = s.JointLoads.Count();
        for (int i = 0; i < loads; ++i)
            if (const int32_t n = newNumber(s.JointLoads[i].Joint)) {
                TKnoopBelast l = s.JointLoads[i];
                l.Joint = n;
                s.JointLoads.Add(l);
            }
        // The member loads of each member, found once rather than per copy.
        std::unordered_map<int32_t, std::vector<int>> loadsOf;
        for (int i = 0; i < s.MemberLoads.Count(); ++i)
            loadsOf[s.MemberLoads[i].Member].push_back(i);
        const int members = s.Members.Count();
        for (int i = 0; i < members; ++i) {
            const int32_t n1 = newNumber(s.Members[i].Joint1);
            const int32_t n2 = newNumber(s.Members[i].Joint2);
            if (n1 == 0 || n2 == 0)
                continue;
            TStaaf m;
            m.AssignInput(s.Members[i]);
            m.CreateParts();
            m.Number = s.Members.Count() + 1;
            m.Joint1 = n1;
            m.Joint2 = n2;
            const int32_t source = s.Members[i].Number;
            const int32_t number = m.Number;
            s.Members.Add(std::move(m));
            const auto it = loadsOf.find(source);
            if (it == loadsOf.end())
                continue;
            for (int k : it->second) {
                TStaafbelast l = s.MemberLoads[k];
                l.Member = number;
                s.MemberLoads.Add(l);
            }
        }
        copy.Clear();
    }

    RenumberJoints(s);
    s.Calculated = false;
    s.Saved = false;
    s.Members.UpdateGeometry(s.Joints, s.Is3D, library_.Sections);
    return true;
}

bool CopyOrMoveJoints(TGridRows& rows, bool is3D, const TJointShift& shift, TPendingCopy& copy,
                      int& badField) {
    copy.JointsCopied = false;
    double dx = 0, dy = 0, dz = 0;
    badField = -1;
    if (!TryReadReal(shift.Dx, dx))
        badField = 0;
    else if (!TryReadReal(shift.Dy, dy))
        badField = 1;
    else if (is3D && !TryReadReal(shift.Dz, dz))
        badField = 2;
    if (badField >= 0)
        return false;
    if (dx == 0 && dy == 0 && (!is3D || dz == 0))
        return false;

    using C = TJointTable;
    copy.CopyFirstJoint = 0;
    copy.NewNumbers.clear();
    const int count = rows.RowCount();
    for (int r = 0; r < count; ++r) {
        if (!rows.Marked(r))
            continue;
        const double x = rows.RealCell(r, C::X) + dx;
        const double y = rows.RealCell(r, C::Y) + dy;
        const double z = rows.RealCell(r, C::Z) + dz;
        if (shift.Copy) {
            const int32_t old = rows.IntCell(r, C::Key);
            const int32_t number = rows.IntCell(rows.RowCount() - 1, C::Key) + 1;
            copy.JointsCopied = true;
            copy.CopyLastJoint = old;
            if (copy.CopyFirstJoint == 0)
                copy.CopyFirstJoint = old;
            copy.CopyNumberOffset = number - old;
            copy.NewNumbers[old] = number;
            rows.Append({KeyText(number), FormatFixed(10, 3, x), FormatFixed(10, 3, y),
                         is3D ? FormatFixed(10, 3, z) : std::string()});
        } else {
            rows.SetCell(r, C::X, FormatFixed(10, 3, x));
            rows.SetCell(r, C::Y, FormatFixed(10, 3, y));
            if (is3D)
                rows.SetCell(r, C::Z, FormatFixed(10, 3, z));
        }
    }
    return true;
}
