/*
 * Moves materials between the library and the rows of the table, converting to display units on
 * the way in and back on the way out. Fill also remembers each material next to the cell texts it
 * produced, and Store uses that to recognise untouched rows. A typed line is checked field by
 * field into record_, which RowCells then turns into a new row.
 */
#include "ui/tables/MaterialTable.h"

#include "model/NumberText.h"
#include "platform/EditReaders.h"

namespace {
using Mt = TMaterialTable;

std::string ValueText(double v) {
    return FormatFixed(10, 3, v);
}

// Returns a pointer into m itself, for reading or writing. Any other field, Name included, falls
// through to Alpha, so callers pass only number fields.
double* Value(TMateriaal& m, int field) {
    switch (field) {
    case Mt::E:
        return &m.E;
    case Mt::G:
        return &m.G;
    case Mt::Re:
        return &m.Re;
    default:
        return &m.Alpha;
    }
}
} // namespace

const char* MaterialUnitLabel(int column, int unitSystem) {
    const bool imperial = unitSystem == 3 || unitSystem == 4;
    switch (column) {
    case Mt::E:
    case Mt::G:
        return imperial ? "[Kip/in2]" : "[kN/cm2]";
    case Mt::Re:
        return imperial ? "[Kip/in2]" : "[N/mm2]";
    case Mt::Alpha:
        return "[10-6 1/K]";
    default:
        return "";
    }
}

TMaterialTable::TMaterialTable(TGridRows& rows, TLibrary& library)
    : TGridTable(rows, FieldCount), library_(library) {}

std::vector<std::string> TMaterialTable::Cells(const TMateriaal& m) {
    return {m.Name.str(), ValueText(m.E), ValueText(m.G), ValueText(m.Re), ValueText(m.Alpha)};
}

void TMaterialTable::Fill() {
    ClearRows();
    shown_.clear();
    for (const TMateriaal& m : library_.Materials) {
        TMateriaal shown = m;
        shown.ToDisplayUnits(library_.UnitSystem);
        std::vector<std::string> cells = Cells(shown);
        // Keeps the unconverted m, not the display copy. The cells are copied here, before the
        // next line moves them away.
        shown_[cells[Name]] = {cells, m};
        AddRow(std::move(cells));
    }
    Focus(Name);
}

// The name is cut to 13 characters, the same limit CheckField applies.
bool TMaterialTable::MateriaalBestaatAl(const std::string& name) {
    const int row = Rows.Find(name.substr(0, 13));
    if (row < 0)
        return false;
    ListnaarEdit(row);
    return true;
}

TFieldCheck TMaterialTable::CheckField(int field) {
    const std::string text = Text(field);
    if (field == Name) {
        // Checking the name starts a new record, so it must come before the number fields, whose
        // values it would wipe. A name already in the table stops the check, with that row taken
        // to the edit line.
        record_ = TMateriaal();
        const std::string name = TrimText(text).substr(0, 13);
        if (name.empty())
            return Refuse(refusal::Name);
        record_.Name = name;
        return MateriaalBestaatAl(name) ? TFieldCheck::Stop : TFieldCheck::Pass;
    }
    return ReadPositiveReal(field, *Value(record_, field));
}

bool TMaterialTable::RecordFits() const {
    return TypedFitsInUnits(record_, library_.UnitSystem);
}

std::vector<std::string> TMaterialTable::RowCells() {
    return Cells(record_);
}

void TMaterialTable::Store() {
    library_.Materials.Clear();
    for (int r = 0; r < Rows.RowCount(); ++r) {
        const auto was = shown_.find(Rows.Key(r));
        std::vector<std::string> texts;
        for (int c = 0; c < FieldCount; ++c)
            texts.push_back(Rows.Cell(r, c));
        // An untouched row gets its exact material back: a display value of 11.20004 shows as
        // 11.200, and rebuilding from the cell would lose the rest. If any cell differs, the whole
        // material is rebuilt from the cells.
        if (was != shown_.end() && was->second.first == texts) {
            library_.Materials.Add(was->second.second);
            continue;
        }
        TMateriaal m;
        m.Name = Rows.Key(r);
        for (int f = E; f < FieldCount; ++f)
            *Value(m, f) = Rows.RealCell(r, f);
        m.FromDisplayUnits(library_.UnitSystem);
        library_.Materials.Add(m);
    }
    library_.Saved = false;
}

TStatus TMaterialTable::Load(const std::string& fileName) {
    // The library reads into a fresh object and changes only when the whole file was read.
    TStatus status = library_.LoadFromFile(fileName);
    // The rows are refilled only after a successful load, which also renews shown_ for the next
    // Store.
    if (status)
        Fill();
    return status;
}

TStatus TMaterialTable::Save(const std::string& fileName) {
    TStatus status = library_.SaveToFile(fileName);
    if (status)
        library_.Saved = true;
    return status;
}
