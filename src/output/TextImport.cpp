/*
 * Reads a text report from top to bottom into a TImport and moves it into the caller's structure
 * and library only after the last table has been read. Read in TReportReader calls one method per
 * part in file order, and later methods rely on what earlier ones stored: the counts, the
 * structure type, the unit system, and the joints and members that later rows refer to. Tables are
 * found by searching forward for an underline of an exact length. A fault in the text leaves the
 * reader as a TFileFault, which ImportTextReport turns into a returned status.
 */
#include "output/TextImport.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string_view>
#include <vector>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Units.h"

namespace {

// Columns are counted from 1, ranges inclusive; what lies beyond the line is
// empty.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
    // substr throws when its start lies past the end, so a short line is caught first; a `last`
    // past the end is simply cut off. Columns("abcdef", 5, 9) takes substr(4, 5) and gives "ef".
    if (first > line.size())
        return {};
    return line.substr(first - 1, last - first + 1);
}

char Column(std::string_view line, std::size_t column) {
    return column <= line.size() ? line[column - 1] : ' ';
}

// The length must match exactly, because it is what tells one table from another. The member and
// section tables share 71, so only the order of the searches keeps those two apart.
bool IsUnderline(std::string_view line, std::size_t length) {
    line = TrimText(line);
    return line.size() == length && line.find_first_not_of('_') == std::string_view::npos;
}

bool IsTableEnd(std::string_view line) {
    return TrimText(line).empty();
}

// What the reader has taken from the file so far; it replaces the model only
// when the whole file was read.
struct TImport {
    TStructuur Structure;
    // Starts as 1 to 4 from the title of the joint table and may become 5 or 6 once the kg title
    // is seen.
    int UnitSystem = 1;
    std::vector<TProfiel> Sections;
    std::vector<TMateriaal> Materials;
    // Told to the user once the import has succeeded.
    std::vector<std::string> Notes;
};

// Serves one import: the file position, the counts, the load case and the kg flag carry over from
// one method to the next, so Read is meant to run once on a fresh object. The reader, library and
// result are held by reference and must outlive it.
class TReportReader {
public:
    TReportReader(TTextReader& reader, const TLibrary& library, TImport& result)
        : r_(reader), library_(library), out_(result), s_(result.Structure) {}

    void Read();

private:
    // The next line and its number; a fault when the file has ended.
    std::string Line(const char* what) {
        if (r_.Eof())
            r_.Fail(std::string("The file ends before ") + what + ".");
        // Taken before the read, so that a later Fail about a field names the line the field
        // stands in.
        line_ = r_.LineNumber();
        return r_.ReadLine();
    }
    [[noreturn]] void Fail(const std::string& message) const { r_.FailAt(line_, message); }

    int32_t Int(std::string_view field, const char* what, bool emptyIsZero = false) const {
        const std::string_view text = TrimText(field);
        int32_t value = 0;
        // Without `emptyIsZero` a blank field goes on to TryReadInt like any other text; only the
        // angle of a member asks for the zero.
        if (text.empty() && emptyIsZero)
            return 0;
        if (!TryReadInt(text, value))
            Fail(std::string("The ") + what + " is not a whole number.");
        return value;
    }
    // An empty field reads as 0 and leaves `set` false.
    double Real(std::string_view field, const char* what, bool* set = nullptr) const {
        const std::string_view text = TrimText(field);
        if (set)
            *set = !text.empty();
        if (text.empty())
            return 0;
        double value = 0;
        if (!TryReadReal(text, value))
            Fail(std::string("The ") + what + " is not a number.");
        return value;
    }

    // A name field, blanks around removed. The structure and library files
    // cannot keep a control byte in a name: refused here, where it comes in.
    std::string Name(std::string_view field, const char* what) const {
        const std::string_view text = TrimText(field);
        if (HasControlChar(text))
            Fail(std::string("The ") + what + " " + QuoteText(text) + " holds a control character.");
        return std::string(text);
    }
    char Letter(std::string_view line, std::size_t column, const char* what) const {
        const char c = Column(line, column);
        // The view covers just this one char, which has no terminating zero, so the length is
        // given explicitly.
        if (HasControlChar(std::string_view(&c, 1)))
            Fail(std::string("The ") + what + " in column " + std::to_string(column) +
                 " is a control character.");
        return c;
    }
    // Converted to model units, a record must hold there and back again.
    template <class R> void CheckFits(const R& record, const std::string& what) const {
        // Called after FromDisplayUnits, since the record must already be in model units here.
        if (!FitsInUnits(record, out_.UnitSystem))
            Fail(what + " has a value that is out of range in the units of the model.");
    }

    void ReadHead();
    void ReadCounts();
    // Moves past the table's underline; false when the file ends first.
    bool FindUnderline(std::size_t length, bool watchKgTitle);
    // Const, yet it moves the shared reader; it puts the position back before it returns.
    bool KgTitleAhead() const;
    void RequireTable(std::size_t length, const char* name, bool watchKgTitle = false) {
        if (!FindUnderline(length, watchKgTitle))
            r_.Fail(std::string("The file has no ") + name + " table.");
    }

    void ReadJoints();
    void ReadSupports();
    void ReadMembers();
    // A load-case line sets the case; true when the line was one.
    bool LoadCaseLine(const std::string& line);
    // The rows read; `what` names the loads for the note on a short table.
    template <class RowReader> void ReadLoads(int count, const char* what, RowReader row);
    void JointLoadRow(const std::string& line);
    void MemberLoadRow(const std::string& line);
    void ReadSections();
    void ReadMaterials();
    // A name of 12 characters and one of 13 both fill column 13 when the first
    // value is wide; a 13th name character is told by what follows it.
    std::size_t NameLength(std::string_view line, std::size_t firstField) const;

    TTextReader& r_;
    const TLibrary& library_;
    TImport& out_;
    TStructuur& s_;
    int line_ = 0;
    // In the order of the count lines: joints, members, supports, joint loads, member loads. The
    // support table comes before the member table, so the tables do not use the indexes in rising
    // order.
    int counts_[5] = {0, 0, 0, 0, 0};
    // The case that load rows are put in; LoadCaseLine changes it and ReadLoads sets it back to 1
    // at the start of each load table.
    int case_ = 1;
    bool kg_ = false;
};

// The order is fixed by the file and by the data: supports and members check their joints against
// the joint table, member loads check against the member table, and a table that has been passed
// is not searched again.
void TReportReader::Read() {
    ReadHead();
    ReadCounts();

    RequireTable(40, "joint");
    ReadJoints();
    RequireTable(67, "support");
    ReadSupports();
    RequireTable(71, "member");
    ReadMembers();

    // Only the joint-load title tells the kg systems from the kN systems.
    if (counts_[3] > 0)
        RequireTable(70, "joint load", true);
    else
        kg_ = KgTitleAhead();
    // Settled before the first load row is converted. System 1 becomes 5, and 2, 3 and 4 all
    // become 6; loads, sections and materials are then converted with the new value.
    if (kg_)
        out_.UnitSystem = out_.UnitSystem == 1 ? 5 : 6;
    if (counts_[3] > 0)
        ReadLoads(counts_[3], "joint loads", [this](const std::string& l) { JointLoadRow(l); });
    // With a count of zero no member-load table is demanded; the search for the section underline
    // runs past whatever stands in between.
    if (counts_[4] > 0) {
        RequireTable(62, "member load");
        ReadLoads(counts_[4], "member loads", [this](const std::string& l) { MemberLoadRow(l); });
    }
    RequireTable(71, "section");
    ReadSections();
    RequireTable(69, "material");
    ReadMaterials();
}

void TReportReader::ReadHead() {
    Line("the file name");
    Line("the file name");
    std::string name = Line("the file name");
    std::string lower = name;
    // The lower-case copy serves only to find the extension in any case. It has the same length as
    // the name, so the position found holds for both: "Hall.TXT" becomes "Hall.kvl". The lambda
    // takes unsigned char because tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t txt = lower.find(".txt");
    if (txt != std::string::npos)
        name.replace(txt, 4, ".kvl");
    s_.FileName = name;
    Line("the structure type");

    // Header lines run to the structure type line: one of the four types,
    // then the separator and the first count line. A header line that merely
    // begins like a type stays a header line.
    for (;;) {
        const std::string line = Line("the structure type");
        const std::string_view type = TrimText(line);
        if (type == "3D Frame" || type == "3D Truss" || type == "2D Frame" || type == "2D Truss") {
            // Looks two lines ahead and then returns to the line after the type. Without the
            // return, a header line that happens to read "2D Frame" would swallow the lines behind
            // it, and the true type line might be among them.
            const auto here = r_.Position();
            r_.SkipLine();
            const bool counts = !r_.Eof() && StartsWith(r_.PeekRest(), "Number of Joints:");
            r_.Seek(here);
            if (counts) {
                s_.Is3D = StartsWith(type, "3D");
                // The type is one of four fixed texts, so what follows the first three characters
                // is either "Frame" or "Truss".
                s_.IsFrame = type.substr(3) == "Frame";
                break;
            }
        }
        // Lines of one or two characters are dropped; longer ones are kept untrimmed. The loop
        // cannot run on past the end of the file, as Line raises a fault there.
        if (line.size() > 2)
            s_.HeaderLines.push_back(line);
    }
    // The look ahead was undone, so the separator after the type line still has to be consumed
    // before ReadCounts starts.
    Line("the counts");
}

void TReportReader::ReadCounts() {
    static const char* const prefixes[5] = {"Number of Joints:", "Number of Members",
                                            "Number of Restrai", "Number of Joint L",
                                            "Number of Member "};
    for (int i = 0; i < 5; ++i) {
        const std::string line = Line("the counts");
        // The prefixes stop short of the full wording, so the number is taken from behind the
        // first colon, wherever that stands. The five lines must come in this order.
        const std::size_t colon = line.find(':');
        if (!StartsWith(line, prefixes[i]) || colon == std::string::npos)
            Fail(std::string("A line \"") + prefixes[i] + "...\" was expected here.");
        counts_[i] = Int(std::string_view(line).substr(colon + 1), "count");
        if (counts_[i] < 0)
            Fail("A count is negative.");
    }
    // Only this exact sentence switches the own weight off; any other text on the line leaves it
    // on.
    s_.OwnWeight = TrimText(Line("the own weight line")) != "Own Weight is neglected.";

    static constexpr std::string_view temperature =
        "All Members are subjected to a differance in Temperature of:";
    // One line stands between the own weight line and the table title, or two when the first is
    // the temperature line. The extra read inside the branch keeps both layouts in step, so that
    // the next line read is the title.
    std::string line = Line("the joint table");
    s_.DeltaT = 0;
    if (StartsWith(line, temperature)) {
        std::string_view value = std::string_view(line).substr(temperature.size());
        // Cuts the unit off before the number is read: " 20.0 K" leaves " 20.0". Without a unit
        // the whole rest is taken, and a blank value gives 0.
        const std::size_t k = value.rfind(" K");
        if (k != std::string_view::npos)
            value = value.substr(0, k);
        s_.DeltaT = Real(value, "temperature change");
        Line("the joint table");
    }
    line = Line("the joint table");
    const std::string_view title = TrimText(line);
    // An unknown title is no fault: it counts as system 1, just as the plain one does.
    out_.UnitSystem = title == "Joint Data [mm]"   ? 2
                      : title == "Joint Data [ft]" ? 3
                      : title == "Joint Data [in]" ? 4
                                                   : 1;
}

bool TReportReader::FindUnderline(std::size_t length, bool watchKgTitle) {
    // Tests for the end itself, so that Line cannot raise its general fault and RequireTable can
    // name the table that was sought.
    while (!r_.Eof()) {
        const std::string line = Line("a table");
        if (watchKgTitle && TrimText(line) == "Joint Loads [kg] and Moments [kgm]")
            kg_ = true;
        if (IsUnderline(line, length))
            return true;
    }
    return false;
}

// Without joint loads the kg systems still write the title of the joint-load
// table; look for it up to the section table without moving on.
bool TReportReader::KgTitleAhead() const {
    const auto here = r_.Position();
    bool found = false;
    while (!r_.Eof()) {
        // Reads directly and not through Line, so line_ keeps the number of the last line really
        // taken.
        const std::string line = r_.ReadLine();
        const std::string_view text = TrimText(line);
        if (text == "Section Data")
            break;
        if (text == "Joint Loads [kg] and Moments [kgm]") {
            found = true;
            break;
        }
    }
    // Needed on every way out of the loop: the member-load and section tables lie ahead of this
    // position and are still to be found.
    r_.Seek(here);
    return found;
}

void TReportReader::ReadJoints() {
    for (int i = 1; i <= counts_[0]; ++i) {
        const std::string line = Line("the end of the joint table");
        // Blank-separated: number, x, y and, in a space structure, z.
        std::vector<std::string_view> tokens;
        // Trims, cuts off the text up to the next blank and repeats until nothing is left; the
        // last token has no blank behind it, hence the min with the size. The tokens are views
        // into `line`, which must live as long as they do.
        std::string_view rest = line;
        while (!(rest = TrimText(rest)).empty()) {
            const std::size_t end = std::min(rest.find(' '), rest.size());
            tokens.push_back(rest.substr(0, end));
            rest.remove_prefix(end);
        }
        const std::size_t needed = s_.Is3D ? 4 : 3;
        if (tokens.size() < needed)
            Fail("A joint row has too few values.");
        TKnoop joint;
        joint.Number = Int(tokens[0], "joint number");
        // Numbers must run 1, 2, 3 without gaps, because later tables refer to joints by number
        // and are checked only against the range 1 to the joint count.
        if (joint.Number != i)
            Fail("Joint " + std::to_string(i) + " was expected here.");
        joint.X = Real(tokens[1], "x coordinate");
        joint.Y = Real(tokens[2], "y coordinate");
        if (s_.Is3D)
            joint.Z = Real(tokens[3], "z coordinate");
        joint.FromDisplayUnits(out_.UnitSystem);
        CheckFits(joint, "Joint " + std::to_string(i));
        s_.Joints.Add(joint);
    }
}

void TReportReader::ReadSupports() {
    const int joints = s_.Joints.Count();
    for (int i = 0; i < counts_[2]; ++i) {
        const std::string line = Line("the end of the support table");
        // Column 30 holds the last support code. Column gives a blank beyond the line, so a
        // shorter row would otherwise pass with blank codes. The values from column 33 on may be
        // absent and then read as 0.
        if (line.size() < 30)
            Fail("A support row is too short.");
        TSteun support;
        support.Joint = Int(Columns(line, 1, 6), "support joint number");
        if (support.Joint < 1 || support.Joint > joints)
            Fail("The support is at joint " + std::to_string(support.Joint) +
                 ", which is not in the joint table.");
        static constexpr std::size_t codeColumns[6] = {14, 17, 20, 24, 27, 30};
        for (std::size_t k = 0; k < 6; ++k)
            support.Codes[k] = Letter(line, codeColumns[k], "support code");
        support.Values[0] = Real(Columns(line, 33, 43), "support value of x");
        support.Values[1] = Real(Columns(line, 44, 54), "support value of y");
        support.Values[2] = Real(Columns(line, 55, 65), "support value of z");
        support.ValuesFromDisplayUnits(out_.UnitSystem);
        CheckFits(support, "The support at joint " + std::to_string(support.Joint));
        s_.Supports.Add(support);
    }
}

void TReportReader::ReadMembers() {
    const int joints = s_.Joints.Count();
    for (int i = 1; i <= counts_[1]; ++i) {
        const std::string line = Line("the end of the member table");
        // The hinge letter in column 54 is the last field that must be there; the angle behind it
        // may be left out and is then 0.
        if (line.size() < 54)
            Fail("A member row is too short.");
        TStaaf m;
        m.CreateParts();
        m.Number = Int(Columns(line, 1, 5), "member number");
        if (m.Number != i)
            Fail("Member " + std::to_string(i) + " was expected here.");
        m.Joint1 = Int(Columns(line, 6, 12), "begin joint");
        m.Joint2 = Int(Columns(line, 13, 19), "end joint");
        for (int32_t j : {m.Joint1, m.Joint2})
            if (j < 1 || j > joints)
                Fail("The member ends at joint " + std::to_string(j) +
                     ", which is not in the joint table.");
        m.SectionName = Name(Columns(line, 23, 35), "section name");
        m.MaterialName = Name(Columns(line, 38, 50), "material name");
        const char hinge = Letter(line, 54, "hinge");
        // A blank hinge column is stored as the code '0'.
        m.Hinge = hinge == ' ' ? '0' : hinge;
        m.Angle = Int(Columns(line, 55, 61), "angle", true);
        s_.Members.Add(std::move(m));
    }
}

bool TReportReader::LoadCaseLine(const std::string& line) {
    if (!StartsWith(line, "Load Combination"))
        return false;
    // The prefix fills columns 1 to 16, the case number 17 and 18, and the name starts in column
    // 21. In "Load Combination 2: Wind  Loadfactor: 1.5" the label is found at offset 24, so the
    // name is the 4 characters from offset 20 and the factor starts at offset 38.
    const int loadCase = Int(Columns(line, 17, 18), "load case");
    if (loadCase < 1 || loadCase > 9)
        Fail("The load case must be 1 to 9.");
    // The last "Loadfactor:" is the writer's: a case name may hold any text.
    static constexpr std::string_view label = "  Loadfactor: ";
    const std::size_t at = line.rfind(label);
    // An offset below 20 would put the label before the name field, and `at - 20` further down
    // would wrap round to a huge length.
    if (at == std::string::npos || at < 20)
        Fail("The load case line has no load factor.");
    bool set = false;
    const double factor =
        Real(std::string_view(line).substr(at + label.size()), "load factor", &set);
    // Real gives 0 for an empty field, but 0 is also a valid factor; `set` tells the two apart.
    if (!set)
        Fail("The load case line has no load factor.");
    const auto c = static_cast<std::size_t>(loadCase);
    s_.CaseFactors[c] = factor;
    const std::string name = Name(std::string_view(line).substr(20, at - 20), "load case name");
    // A blank name leaves the case name that the structure already has.
    if (!name.empty())
        s_.CaseNames[c] = TrimText(std::string_view(name).substr(0, 20)); // as the file gives it back
    case_ = loadCase;
    return true;
}

// Rows up to the count or to the end of the table: a report may list fewer
// loads than it counts (older reports left out the cases with factor 0).
template <class RowReader>
void TReportReader::ReadLoads(int count, const char* what, RowReader row) {
    // Rows that come before any case line belong to case 1, and the last case of the previous load
    // table must not carry over.
    case_ = 1;
    int counted = 0;
    while (counted < count && !r_.Eof()) {
        if (IsTableEnd(r_.PeekRest()))
            break;
        const std::string line = Line("the end of a load table");
        if (LoadCaseLine(line))
            continue;
        // Case lines do not count, but a row of 10 characters or fewer does, although it is passed
        // over. A member load that spans two lines counts once, since the row reader takes the
        // second line itself.
        ++counted;
        if (line.size() > 10)
            row(line);
    }
    if (counted < count)
        out_.Notes.push_back("The report counts " + std::to_string(count) + " " + what +
                             " but lists " + std::to_string(counted) +
                             "; the listed ones were read.");
    // The lines of the cases after the last load still carry names and factors.
    while (!r_.Eof() && StartsWith(r_.PeekRest(), "Load Combination"))
        LoadCaseLine(Line("a load case"));
}

void TReportReader::JointLoadRow(const std::string& line) {
    TKnoopBelast load;
    load.LoadCase = case_;
    load.Joint = Int(Columns(line, 1, 5), "joint number of the load");
    if (load.Joint < 1 || load.Joint > s_.Joints.Count())
        Fail("The load is on joint " + std::to_string(load.Joint) +
             ", which is not in the joint table.");
    load.Fx = Real(Columns(line, 6, 17), "Fx");
    load.Fy = Real(Columns(line, 18, 27), "Fy");
    // The columns stay the same for every structure type, and only the components that type has
    // are read: a plane frame takes Fx, Fy and Mz, with Mz still in columns 58 to 67, while a
    // plane truss takes Fx and Fy only.
    if (s_.Is3D)
        load.Fz = Real(Columns(line, 28, 37), "Fz");
    if (s_.Is3D && s_.IsFrame) {
        load.Mx = Real(Columns(line, 38, 47), "Mx");
        load.My = Real(Columns(line, 48, 57), "My");
    }
    if (s_.IsFrame)
        load.Mz = Real(Columns(line, 58, 67), "Mz");
    load.FromDisplayUnits(out_.UnitSystem);
    CheckFits(load, "The load at joint " + std::to_string(load.Joint));
    s_.JointLoads.Add(load);
}

void TReportReader::MemberLoadRow(const std::string& line) {
    TStaafbelast load;
    load.LoadCase = case_;
    load.Member = Int(Columns(line, 1, 5), "member number of the load");
    if (load.Member < 1 || load.Member > s_.Members.Count())
        Fail("The load is on member " + std::to_string(load.Member) +
             ", which is not in the member table.");
    load.LoadType = Int(Columns(line, 6, 10), "load type");
    if (load.LoadType < 1 || load.LoadType > 5)
        Fail("The load type must be 1 to 5.");
    load.Axes = Letter(line, 16, "axes letter");
    load.Fx1 = Real(Columns(line, 17, 26), "Fx1");
    load.Fy1 = Real(Columns(line, 27, 36), "Fy1");
    load.Fz1 = Real(Columns(line, 37, 46), "Fz1");
    load.A = Real(Columns(line, 47, 56), "distance a");
    if (load.LoadType == 5) {
        // Type 5 goes on in a second line. Reading it through Line also moves line_, so a bad
        // number there is reported at its own line.
        const std::string second = Line("the second row of a member load");
        load.Fx2 = Real(Columns(second, 1, 26), "Fx2");
        load.Fy2 = Real(Columns(second, 27, 36), "Fy2");
        load.Fz2 = Real(Columns(second, 37, 46), "Fz2");
        load.B = Real(Columns(second, 47, 56), "distance b");
    }
    load.FromDisplayUnits(out_.UnitSystem);
    CheckFits(load, "The load on member " + std::to_string(load.Member));
    s_.MemberLoads.Add(load);
}

std::size_t TReportReader::NameLength(std::string_view line, std::size_t firstField) const {
    if (Column(line, 13) == ' ')
        return 12;
    // Tries the first value as if it began in column 13. With a field of 7, "1234.50" in columns
    // 13 to 19 is a number, so the name has 12 characters; "M  12.5" is not, so the M belongs to
    // the name.
    double ignored = 0;
    return TryReadReal(TrimText(Columns(line, 13, 12 + firstField)), ignored) ? 12 : 13;
}

void TReportReader::ReadSections() {
    std::set<std::string, std::less<>> added;
    // These tables have no count: rows run to the first line of at most one character or to the
    // end of the file.
    while (!r_.Eof() && r_.PeekRest().size() > 1) {
        const std::string line = Line("the end of the section table");
        // Either 0 or 1; a 13-character name pushes all the value columns of its row one place to
        // the right.
        const std::size_t shift = NameLength(line, 7) - 12;
        const std::string name = Name(Columns(line, 1, 12 + shift), "section name");
        // A name the library knows keeps the library's values, and of rows with the same name the
        // first wins. `added` is needed because new sections reach the library only after the
        // import. The values of a skipped row are not even read.
        if (library_.Sections.Find(name) || !added.insert(name).second)
            continue;
        auto field = [&](std::size_t first, std::size_t last, const char* what) {
            return Real(Columns(line, first + shift, last + shift), what);
        };
        TProfiel p;
        p.Name = name;
        p.Ax = field(13, 19, "area");
        p.Ix = field(20, 29, "Ix");
        p.Iy = field(30, 39, "Iy");
        p.It = field(40, 49, "It");
        p.Ex = field(50, 56, "ex");
        p.Ey = field(57, 63, "ey");
        p.M = field(64, 70, "mass");
        p.FromDisplayUnits(out_.UnitSystem);
        CheckFits(p, "Section " + name);
        out_.Sections.push_back(p);
    }
}

void TReportReader::ReadMaterials() {
    std::set<std::string, std::less<>> added;
    while (!r_.Eof() && r_.PeekRest().size() > 1) {
        const std::string line = Line("the end of the material table");
        const std::size_t shift = NameLength(line, 10) - 12;
        const std::string name = Name(Columns(line, 1, 12 + shift), "material name");
        // Same rule as for sections: the library's own material stays, and the first of several
        // equal names is taken.
        if (library_.Materials.Find(name) || !added.insert(name).second)
            continue;
        auto field = [&](std::size_t first, std::size_t last, const char* what) {
            return Real(Columns(line, first + shift, last + shift), what);
        };
        TMateriaal m;
        m.Name = name;
        m.E = field(13, 22, "E");
        m.G = field(23, 36, "G");
        m.Re = field(37, 46, "Re");
        m.Alpha = field(47, 66, "alfa");
        m.FromDisplayUnits(out_.UnitSystem);
        CheckFits(m, "Material " + name);
        out_.Materials.push_back(m);
    }
}

} // namespace

TStatus ImportTextReport(TStructuur& structure, TLibrary& library, TTextReader& reader) {
    // Making and clearing a structure clears the joints picked with the mouse;
    // a failed import must not.
    const int32_t picked1 = SelectedJoint1, picked2 = SelectedJoint2;
    TImport result;
    TStructuur& s = result.Structure;
    s.Clear();
    // What the report does not carry stays as the user had it.
    s.View = structure.View;
    s.StressMode = structure.StressMode;
    s.DofPerJoint = structure.DofPerJoint;
    try {
        // The reader gets the library as const and writes only to `result`, so on a fault there is
        // nothing to undo but the two picked joints.
        TReportReader(reader, library, result).Read();
    } catch (const TFileFault& fault) {
        SelectedJoint1 = picked1;
        SelectedJoint2 = picked2;
        return fault.Fault;
    }

    // From here on no fault is returned, so the caller's library can be changed.
    library.UnitSystem = result.UnitSystem;
    for (TProfiel& p : result.Sections)
        library.Sections.Add(std::move(p));
    for (TMateriaal& m : result.Materials)
        library.Materials.Add(std::move(m));
    s.Calculated = false;
    // Needs the library with the new sections already in it, as members refer to sections by name.
    // The total weight is asked for after this update and before `s` is moved away.
    s.Members.UpdateGeometry(s.Joints, s.Is3D, library.Sections);
    s.TotalWeight = s.Members.TotalWeight();
    structure = std::move(s);
    // Shown last, when the new structure is already in place.
    for (const std::string& note : result.Notes)
        ShowMessage(note);
    return Success();
}

TStatus ImportTextFile(TStructuur& structure, TLibrary& library, const std::string& fileName) {
    TResult<TTextReader> reader = TTextReader::Open(fileName);
    if (!reader)
        return reader.Fault();
    return ImportTextReport(structure, library, *reader);
}
