/*
 * Moves sections between the library and the grid, converting to display units in Fill and back in
 * Store. Fill remembers in shown_ both the cell texts and the exact section, so that Store can
 * restore the exact values of a row nobody changed. A typed line is checked into record_ and added
 * as a row, replacing a row of the same name. Store depends on the preceding Fill: without its
 * entry in shown_ a row is read back from its rounded cells.
 */
#include "ui/tables/SectionTable.h"

#include <string_view>

#include "model/NumberText.h"
#include "platform/EditReaders.h"

namespace {
using S = TSectionTable;

std::string ValueText(double v) {
    return FormatFixed(10, 3, v);
}

// The name as the key: blanks trimmed, at most 13 characters.
std::string KeyName(const std::string& text) {
    // Trimming before the cut keeps leading blanks from using up the 13 characters.
    return TrimText(text).substr(0, 13);
}

std::vector<std::string> RowTexts(const TGridRows& rows, int row) {
    std::vector<std::string> texts;
    for (int c = 0; c < rows.ColumnCount(); ++c)
        texts.push_back(rows.Cell(row, c));
    return texts;
}

bool OneOf(char c, std::string_view letters) {
    return c != '\0' && letters.find(c) != std::string_view::npos;
}
} // namespace

const char* SectionUnitLabel(int column, int unitSystem) {
    // Systems 3 and 4 have imperial labels; every other number falls back to metric.
    const bool imperial = unitSystem == 3 || unitSystem == 4;
    switch (column) {
    case S::Ax:
        // Single-byte text with a superscript two, so the label must pass through FromAnsi before
        // Qt shows it.
        return imperial ? "[in\xB2]" : "[cm\xB2]";
    case S::M:
        return imperial ? "[lb/ft]" : "[kg/m]";
    case S::Ix:
    case S::Iy:
    case S::It:
        return imperial ? "[in4]" : "[cm4]";
    case S::Wx:
    case S::Sx:
    case S::Wy:
        return imperial ? "[in3]" : "[cm3]";
    case S::H:
    case S::B:
    case S::Tw:
    case S::Tf:
    case S::R:
    case S::Ex:
    case S::Ey:
    case S::Et:
        return imperial ? "[in]" : "[mm]";
    default:
        return "";
    }
}

TSectionTable::TSectionTable(TGridRows& rows, TLibrary& library)
    : TGridTable(rows, FieldCount), library_(library) {}

// Gives a reference, so one switch serves both reading and writing. Any field not listed ends at
// Et, so callers must pass only Ax to Et.
double& TSectionTable::Value(TProfiel& p, int field) {
    switch (field) {
    case Ax:
        return p.Ax;
    case H:
        return p.H;
    case B:
        return p.B;
    case Tw:
        return p.Tw;
    case Tf:
        return p.Tf;
    case R:
        return p.R;
    case M:
        return p.M;
    case Ix:
        return p.Ix;
    case Wx:
        return p.Wx;
    case Sx:
        return p.Sx;
    case Ex:
        return p.Ex;
    case Iy:
        return p.Iy;
    case Wy:
        return p.Wy;
    case Ey:
        return p.Ey;
    case It:
        return p.It;
    default:
        return p.Et;
    }
}

std::vector<std::string> TSectionTable::Cells(const TProfiel& section) {
    // A copy, because Value needs a section it could change.
    TProfiel p = section;
    std::vector<std::string> cells{p.Name.str(), p.Shape.str().substr(0, 1),
                                   p.Fabric.str().substr(0, 1)};
    for (int f = Ax; f < FieldCount; ++f)
        cells.push_back(ValueText(Value(p, f)));
    return cells;
}

void TSectionTable::Fill() {
    ClearRows();
    shown_.clear();
    for (const TProfiel& p : library_.Sections) {
        TProfiel shown = p;
        shown.ToDisplayUnits(library_.UnitSystem);
        std::vector<std::string> cells = Cells(shown);
        // Keeps the library's own p, not the converted copy. This must precede the AddRow below,
        // which moves the cells away.
        shown_[cells[Name]] = {cells, p};
        AddRow(std::move(cells));
    }
    Focus(Name);
}

int TSectionTable::AddRow(std::vector<std::string> cells) {
    // An edited section keeps its row while it is in the edit line; the old row goes only now,
    // when its replacement is added. This keeps names unique in the grid.
    const int old = Rows.Find(cells.at(Name));
    if (old >= 0)
        Rows.Delete(old);
    return TGridTable::AddRow(std::move(cells));
}

bool TSectionTable::ProfielBestaatAl(const std::string& name) {
    // Cut to the key length as in KeyName, but not trimmed: the caller does that.
    const int row = Rows.Find(name.substr(0, 13));
    if (row < 0)
        return false;
    // Copies the columns that are not shown too, so adding the line again doesn't lose them.
    for (int f = 0; f < FieldCount; ++f)
        SetText(f, Rows.Cell(row, f));
    Rows.SetTopIndex(row);
    return true;
}

bool TSectionTable::ShapeText(const std::string& text) {
    return text.size() == 1 && OneOf(text[0], "IULTRCF");
}

bool TSectionTable::FabricText(const std::string& text) {
    return text == "W" || text == "R";
}

TFieldCheck TSectionTable::CheckField(int field) {
    const std::string text = Text(field);
    switch (field) {
    case Name:
        // The name check starts a new record, so it has to come before the other fields.
        record_ = TProfiel();
        if (TrimText(text).empty())
            return Refuse(refusal::Name);
        record_.Name = KeyName(text);
        return TFieldCheck::Pass;
    case Shape:
        // Only the first character is tested and stored, so "IPE" counts as I. ShapeText is
        // stricter and wants exactly one letter.
        if (text.empty() || !OneOf(text[0], "IULTRCF"))
            return Refuse(ShapeRefusal);
        record_.Shape = text.substr(0, 1);
        return TFieldCheck::Pass;
    case Fabric:
        if (text.empty() || !OneOf(text[0], "RW"))
            return Refuse(FabricRefusal);
        record_.Fabric = text.substr(0, 1);
        return TFieldCheck::Pass;
    default: {
        return ReadPositiveReal(field, Value(record_, field));
    }
    }
}

bool TSectionTable::RecordFits() const {
    return TypedFitsInUnits(record_, library_.UnitSystem);
}

std::vector<std::string> TSectionTable::RowCells() {
    return Cells(record_);
}

bool TSectionTable::Store() {
    library_.Sections.Clear();
    std::vector<int> failed;
    for (int r = 0; r < Rows.RowCount(); ++r) {
        TProfiel p;
        // A value of 28.4817 shows as 28.482. If the whole row still reads as Fill made it,
        // 28.4817 is kept; a change in any one cell makes all values of that row come from the
        // cells, and this one becomes 28.482.
        const auto was = shown_.find(Rows.Key(r));
        if (was != shown_.end() && was->second.first == RowTexts(Rows, r)) {
            p = was->second.second;
        } else {
            p.Name = Rows.Key(r);
            p.Shape = Rows.Cell(r, Shape).substr(0, 1);
            p.Fabric = Rows.Cell(r, Fabric).substr(0, 1);
            for (int f = Ax; f < FieldCount; ++f)
                Value(p, f) = Rows.RealCell(r, f);
            p.FromDisplayUnits(library_.UnitSystem);
        }
        // Comes before the zero check, so that check sees the section with its derived values
        // filled in.
        p.CalcDerived();
        if (p.HasZeroValues())
            failed.push_back(r);
        // A failing section is added as well, so the library matches the rows even when the result
        // is false.
        library_.Sections.Add(p);
    }
    library_.Saved = false;
    // Marks of an earlier attempt go first, otherwise a row corrected since would stay marked.
    Rows.ClearMarks();
    for (int r : failed)
        Rows.SetMarked(r, true);
    return failed.empty();
}
