/*
 * Keeps a grid of members beside the structure: the rows come from the model, the edit line is
 * checked field by field into record_, and OK rebuilds the model's members from the rows. The key
 * check starts a fresh record_, the later checks add their values to it, and RowCells turns the
 * result into a row. Store renumbers the members by row position and carries that renumbering over
 * to the member loads. ReplaceName works on the rows alone, so its effect reaches the model only
 * through Store.
 */
#include "ui/tables/MemberTable.h"

#include <unordered_map>

#include "model/Editing.h"
#include "model/NumberText.h"
#include "platform/Dialogs.h"

// Hinge is written on failure too. CheckField relies on this for a truss, where unreadable text
// counts as '0' and passes, while B, E and 2 are refused.
bool LeesScharnier(const std::string& text, char& hinge) {
    if (text == "0" || text == "B" || text == "E" || text == "2") {
        hinge = text[0];
        return true;
    }
    hinge = '0';
    return false;
}

TMemberTable::TMemberTable(TGridRows& rows, TStructuur& structure, TLibrary& library)
    : TGridTable(rows, FieldCount), structure_(structure), library_(library) {}

std::vector<std::string> TMemberTable::Cells(const TStaaf& m) const {
    return {KeyText(m.Number),    IntText(m.Joint1, 8),
            IntText(m.Joint2, 8), m.SectionName.str(),
            m.MaterialName.str(), std::string(1, m.Hinge == '\0' ? '0' : m.Hinge),
            IntText(m.Angle, 4)};
}

void TMemberTable::Fill() {
    SetText(Hinge, "0");
    SetText(Angle, "0");
    // An empty model gets a complete first proposal: member 1 from joint 1 to joint 2.
    if (structure_.Members.Empty()) {
        SetText(Key, "1");
        SetText(Begin, "1");
        SetText(End, "2");
    }
    ClearRows();
    for (const TStaaf& m : structure_.Members)
        AddRow(Cells(m));
    SetText(Section, "");
    SetText(Material, "");
    Focus(Key);
}

bool TMemberTable::LeesHoek(int32_t& angle) const {
    // A whole number outside the range is still written to angle, so a caller has to go by the
    // result.
    return TryReadInt(Text(Angle), angle) && angle >= -360 && angle <= 360;
}

TFieldCheck TMemberTable::CheckField(int field) {
    const auto fail = [](const char* message) {
        MessageInformation(message);
        return TFieldCheck::Fail;
    };
    const int32_t joints = structure_.Joints.Count();
    switch (field) {
    case Key: {
        // A fresh record for each line. The key must be checked before the other fields, because
        // this wipes whatever they have put in record_.
        record_ = TStaaf();
        record_.Hinge = '0';
        if (!TryReadInt(Text(Key), record_.Number))
            return fail("Member number not found");
        const int row = Rows.Find(KeyText(record_.Number));
        if (row >= 0) {
            ListnaarEdit(row);
            MessageInformation("Member already exists");
            Focus(Key);
            return TFieldCheck::Stop;
        }
        return TFieldCheck::Pass;
    }
    case Begin:
        // Joint numbers run from 1 to the joint count: with 4 joints, 1 and 4 pass, 0 and 5 are
        // refused.
        if (!TryReadInt(Text(Begin), record_.Joint1) || record_.Joint1 < 1 ||
            record_.Joint1 > joints)
            return fail("Joint 1 not found");
        return TFieldCheck::Pass;
    case End:
        if (!TryReadInt(Text(End), record_.Joint2) || record_.Joint2 < 1 || record_.Joint2 > joints)
            return fail("Joint 2 not found");
        // A member from a joint to itself has no length: no solver could take it.
        if (record_.Joint2 == record_.Joint1)
            return fail("Begin and end joint are the same joint");
        return TFieldCheck::Pass;
    case Section: {
        int index = 0;
        const std::string name = Text(Section);
        if (name.empty() || !library_.Sections.FindByName(name, index))
            return fail("Section not found");
        record_.SectionName = name;
        return TFieldCheck::Pass;
    }
    case Material: {
        int index = 0;
        const std::string name = Text(Material);
        if (name.empty() || !library_.Materials.FindByName(name, index))
            return fail("Material not found");
        record_.MaterialName = name;
        return TFieldCheck::Pass;
    }
    case Hinge:
        // Bad text fails only for a frame; in a truss it has become '0' by now and gets past the
        // next test as well.
        if (!LeesScharnier(Text(Hinge), record_.Hinge) && structure_.IsFrame)
            return fail("Hinge must be: 0, 2, B or E");
        if (!structure_.IsFrame && record_.Hinge != '0') {
            MessageInformation("All members have hinges in a truss");
            SetText(Hinge, "0");
            return TFieldCheck::Fail;
        }
        return TFieldCheck::Pass;
    default:
        if (!LeesHoek(record_.Angle))
            return fail("Angle error: must be between -360\xB0 and 360\xB0");
        return TFieldCheck::Pass;
    }
}

std::vector<std::string> TMemberTable::RowCells() {
    // Must run before Cells, so that the row shows the ends as OrderEnds leaves them.
    record_.OrderEnds(structure_.Joints);
    return Cells(record_);
}

void TMemberTable::RowAdded(int) {
    // Proposes the number after the one just added, without looking whether a row already has it.
    SetText(Key, std::to_string(record_.Number + 1));
    Focus(Key);
}

bool TMemberTable::Store() {
    const int rows = Rows.RowCount();
    // Compares the row count with the number in the last row: keys 1, 2, 5 give 3 < 5 and the
    // question; keys 1, 2, 3 give none. It has to come before the Clear below, which can't be
    // undone here.
    if (rows > 0 && rows < Rows.IntCell(rows - 1, Key) &&
        !MessageYesNo("Some members are missing. Continue anyway?"))
        return false;

    TStructuur& s = structure_;
    // From the number in the row to the number in the model. Rows 1, 2, 5 become members 1, 2, 3,
    // so a load on member 5 moves to member 3.
    std::unordered_map<int32_t, int32_t> newNumber;
    s.Members.Clear();
    for (int r = 0; r < rows; ++r) {
        TStaaf m;
        m.CreateParts();
        m.Number = r + 1;
        m.Joint1 = Rows.IntCell(r, Begin);
        m.Joint2 = Rows.IntCell(r, End);
        m.Angle = Rows.IntCell(r, Angle);
        m.SectionName = Rows.Cell(r, Section);
        m.MaterialName = Rows.Cell(r, Material);
        const std::string& hinge = Rows.Cell(r, Hinge);
        // A blank cell means no hinge code was given; taking '0' also avoids keeping the
        // terminator as the code.
        m.Hinge = hinge.empty() ? '0' : hinge[0];
        s.Members.Add(std::move(m));
        newNumber.emplace(Rows.IntCell(r, Key), r + 1);
    }
    ClearRows();

    auto& loads = s.MemberLoads.Items;
    std::vector<TStaafbelast> kept;
    kept.reserve(loads.size());
    for (TStaafbelast& l : loads) {
        // A load whose member has no row any more is dropped. Each load is looked up once by its
        // old number, so a number just assigned is never mapped a second time. The order of the
        // remaining loads is kept.
        const auto it = newNumber.find(l.Member);
        if (it == newNumber.end())
            continue;
        l.Member = it->second;
        kept.push_back(l);
    }
    loads = std::move(kept);

    // The members may differ from those last calculated and saved, so both states are withdrawn.
    s.Calculated = false;
    s.Saved = false;
    // Comes after the loop because it works on the complete member list, with the joints and the
    // section library.
    s.Members.UpdateGeometry(s.Joints, s.Is3D, library_.Sections);
    return true;
}

int ReplaceName(TGridRows& rows, int column, const std::string& oldName,
                const std::string& newName) {
    // Trimming both sides lets padded cells match. An empty old name therefore matches the blank
    // cells of the column.
    const std::string old = TrimText(oldName);
    int replaced = 0;
    for (int r = 0; r < rows.RowCount(); ++r)
        if (TrimText(rows.Cell(r, column)) == old) {
            rows.SetCell(r, column, newName);
            ++replaced;
        }
    return replaced;
}
