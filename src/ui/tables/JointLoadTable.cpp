#include "ui/tables/JointLoadTable.h"

#include "model/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/EditReaders.h"

TJointLoadTable::TJointLoadTable(TGridRows& rows, TStructuur& structure, TLibrary& library)
    : TGridTable(rows, FieldCount), structure_(structure), library_(library) {}

bool TJointLoadTable::ComponentInUse(int field) const {
    switch (field) {
    case Fx:
    case Fy:
        return true;
    case Fz:
        return structure_.Is3D;
    case Mx:
    case My:
        return structure_.Is3D && structure_.IsFrame;
    case Mz:
        return structure_.IsFrame;
    default:
        return false;
    }
}

double& TJointLoadTable::Component(TKnoopBelast& load, int field) const {
    switch (field) {
    case Fx:
        return load.Fx;
    case Fy:
        return load.Fy;
    case Fz:
        return load.Fz;
    case Mx:
        return load.Mx;
    case My:
        return load.My;
    default:
        return load.Mz;
    }
}

std::vector<std::string> TJointLoadTable::Cells(const TKnoopBelast& load) const {
    std::vector<std::string> cells(FieldCount);
    cells[Key] = KeyText(load.Joint);
    cells[LoadCase] = IntText(load.LoadCase, 1);
    TKnoopBelast l = load;
    for (int f = Fx; f <= Mz; ++f)
        if (ComponentInUse(f))
            cells[static_cast<std::size_t>(f)] = FormatFixed(10, 3, Component(l, f));
    return cells;
}

void TJointLoadTable::Fill() {
    ClearRows();
    for (const TKnoopBelast& l : structure_.JointLoads) {
        TKnoopBelast shown = l;
        shown.ToDisplayUnits(library_.UnitSystem);
        AddRow(Cells(shown));
    }
    Focus(Key);
}

bool TJointLoadTable::KnoopnrBestaatAl(int32_t joint, int32_t loadCase) {
    for (int r = 0; r < Rows.RowCount(); ++r)
        if (Rows.IntCell(r, Key) == joint && Rows.IntCell(r, LoadCase) == loadCase) {
            ListnaarEdit(r);
            Beep();
            return true;
        }
    return false;
}

void TJointLoadTable::ListnaarEdit(int row) {
    TGridTable::ListnaarEdit(row);
    // A component not in use keeps its blank field.
    for (int f = Fx; f <= Mz; ++f)
        if (!ComponentInUse(f))
            SetText(f, " ");
}

void TJointLoadTable::StartAdd() {
    record_ = TKnoopBelast();
    for (int f = Fx; f <= Mz; ++f)
        if (!ComponentInUse(f))
            SetText(f, " ");
}

bool TJointLoadTable::FieldApplies(int field) const {
    return field <= LoadCase || ComponentInUse(field);
}

TFieldCheck TJointLoadTable::CheckField(int field) {
    switch (field) {
    case Key:
        if (ReadInt(Key, record_.Joint) == TFieldCheck::Fail)
            return TFieldCheck::Fail;
        if (record_.Joint < 1 || record_.Joint > structure_.Joints.Count()) {
            MessageInformation("Joint number not found.");
            return TFieldCheck::Fail;
        }
        return TFieldCheck::Pass;
    case LoadCase:
        if (ReadInt(LoadCase, record_.LoadCase) == TFieldCheck::Fail)
            return TFieldCheck::Fail;
        if (record_.LoadCase < 1 || record_.LoadCase > 9) {
            MessageInformation("Loadcase must be between 1 and 9.");
            return TFieldCheck::Fail;
        }
        if (KnoopnrBestaatAl(record_.Joint, record_.LoadCase)) {
            Focus(Key);
            return TFieldCheck::Stop;
        }
        return TFieldCheck::Pass;
    default:
        return ReadReal(field, Component(record_, field));
    }
}

bool TJointLoadTable::RecordFits() const {
    return TypedFitsInUnits(record_, library_.UnitSystem);
}

bool TJointLoadTable::LineComplete() {
    TKnoopBelast& l = record_;
    if (l.Fx != 0 || l.Fy != 0 || l.Fz != 0 || l.Mx != 0 || l.My != 0 || l.Mz != 0)
        return true;
    MessageInformation("There is no Load defined.");
    Focus(Key);
    return false;
}

std::vector<std::string> TJointLoadTable::RowCells() {
    return Cells(record_);
}

void TJointLoadTable::RowAdded(int) {
    SetText(Key, std::to_string(record_.Joint + 1));
    Focus(Key);
}

void TJointLoadTable::Store() {
    TStructuur& s = structure_;
    s.JointLoads.Clear();
    for (int r = 0; r < Rows.RowCount(); ++r) {
        TKnoopBelast l;
        l.Joint = Rows.IntCell(r, Key);
        l.LoadCase = Rows.IntCell(r, LoadCase);
        for (int f = Fx; f <= Mz; ++f)
            Component(l, f) = ComponentInUse(f) ? Rows.RealCell(r, f) : 0;
        l.FromDisplayUnits(library_.UnitSystem);
        s.JointLoads.Add(l);
    }
    ClearRows();
    s.Saved = false;
    s.Calculated = false;
}
