/*
 * Writes the member axes of a structure as DXF LINE entities and turns LINE and 3DFACE entities
 * back into joints and members. An import first splits the text into pairs of a group code and a
 * value, then walks those pairs from the ENTITIES section on. Coordinates in the file are in
 * display units, so a joint is converted just before it is written and converted back before it is
 * added. The import fills a copy and moves it over the caller's structure as its last step, after
 * all checks.
 */
#include "output/DXF.h"

#include <array>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

#include "model/Editing.h"
#include "model/Kern.h"
#include "model/NumberText.h"
#include "model/TextFile.h"
#include "model/Units.h"

namespace {

// Blanks, tabs and carriage returns go from both ends, so the padded code "  8" is read as "8"; a
// text of nothing else gives an empty string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Group code lines are written right-justified in three characters.
std::string Code(int code) {
    // Code 8 becomes "  8" and 10 becomes " 10". The padding count is unsigned, so a code must
    // have at most three characters; the export passes values from 0 to 31.
    std::string text = std::to_string(code);
    return std::string(3 - text.size(), ' ') + text;
}

struct TPair {
    int Code = 0;
    std::string Value;
    int Line = 0; // line of the code
};

// Reads the file as code/value pairs; CRLF, LF, CR and CR CR LF line ends and a
// leading byte-order mark alike, as the other readers of the program.
TResult<std::vector<TPair>> ReadPairs(const std::string& fileName) {
    TResult<TTextReader> opened = TTextReader::Open(fileName);
    if (!opened)
        return opened.Fault();
    TTextReader& in = opened.Value();
    std::vector<TPair> pairs;
    while (!in.Eof()) {
        // Taken before the read, so that it is the line of the code and not of its value.
        const int line = in.LineNumber();
        const std::string codeText = Trim(in.ReadLine());
        if (codeText.empty() && in.Eof())
            break; // blank last line
        int32_t code = 0;
        if (!TryReadInt(codeText, code))
            return TFault{"Group code expected, found " + QuoteText(codeText), fileName, line};
        if (in.Eof())
            return TFault{"The file ends after a group code", fileName, line};
        // The value is on the line below its code, which is why faults in a value are reported at
        // Line + 1.
        pairs.push_back(TPair{code, Trim(in.ReadLine()), line});
    }
    return pairs;
}

} // namespace

// The whole text is built in memory first, so a return on a faulty member or joint comes before
// the file on disk is touched.
TStatus ExportDXF(const TStructuur& structure, int unitSystem, const std::string& fileName) {
    std::ostringstream out;
    auto line = [&out](const std::string& text) { out << text << "\r\n"; };
    line(Code(0));
    line("SECTION");
    line(Code(2));
    line("ENTITIES");
    // This 0 belongs to whatever follows. Each member ends by writing the 0 of the next entity, so
    // with no members at all the ENDSEC still has its code.
    line(Code(0));
    for (const TStaaf& member : structure.Members) {
        std::string layer = member.SectionName.str();
        if (HasControlChar(layer))
            return TFault{"Member " + std::to_string(member.Number) +
                              ": the section name holds a control character",
                          fileName, 0};
        // Section "A.B" goes out as layer "A_B"; the import takes the layer as it stands and does
        // not bring the point back.
        for (char& c : layer)
            if (c == '.')
                c = '_';
        line("LINE");
        line(Code(8));
        line(layer);
        const int32_t ends[2] = {member.Joint1, member.Joint2};
        for (int end = 0; end < 2; ++end) {
            TKnoop joint;
            joint.Assign(structure.Joints.Joint(ends[end]));
            // The conversion changes the joint in place, so it is done on the local one.
            joint.ToDisplayUnits(unitSystem);
            const double xyz[3] = {joint.X, joint.Y, joint.Z};
            for (int axis = 0; axis < 3; ++axis) {
                if (!std::isfinite(xyz[axis]))
                    return TFault{"Joint " + std::to_string(ends[end]) +
                                      " has a coordinate that is not a number",
                                  fileName, 0};
                // The axis gives the tens and the end the units: the first joint gets 10, 20 and
                // 30, the second 11, 21 and 31.
                line(Code(10 * (axis + 1) + end));
                line(FormatFixed(12, 6, xyz[axis]));
            }
        }
        line(Code(0));
    }
    line("ENDSEC");
    line(Code(0));
    line("EOF");
    return WriteFileReplacing(fileName, out.str());
}

TStatus ImportDXF(TStructuur& structure, int unitSystem, const std::string& fileName) {
    TResult<std::vector<TPair>> read = ReadPairs(fileName);
    if (!read)
        return read.Fault();
    const std::vector<TPair>& pairs = read.Value();

    TStructuur imported = structure;
    imported.Clear();

    std::size_t i = 0;
    // Everything before the ENTITIES section (header, tables, blocks) is passed over.
    while (i < pairs.size() && !(pairs[i].Code == 2 && pairs[i].Value == "ENTITIES"))
        ++i;
    for (; i < pairs.size(); ++i) {
        const TPair& start = pairs[i];
        // The search above stops on the pair 2/ENTITIES itself, which is passed over here. Without
        // that pair i is already at the end, and the import ends in the fault for no members.
        if (start.Code != 0)
            continue;
        if (start.Value == "ENDSEC" || start.Value == "EOF")
            break;
        const bool face = start.Value == "3DFACE";
        if (!face && start.Value != "LINE")
            continue;
        const int corners = face ? 4 : 2;
        // Corners start at zero, so a coordinate that the entity leaves out, such as z in a flat
        // drawing, counts as 0.
        std::array<std::array<double, 3>, 4> xyz{};
        std::string layer;
        bool hasZ = false;
        std::size_t j = i + 1;
        for (; j < pairs.size() && pairs[j].Code != 0; ++j) {
            const TPair& p = pairs[j];
            if (p.Code == 8) {
                // The layer becomes a section name, which the files keep as text.
                if (HasControlChar(p.Value))
                    return TFault{"The layer name " + QuoteText(p.Value) +
                                      " holds a control character",
                                  fileName, p.Line + 1};
                layer = p.Value;
                continue;
            }
            // Code 21 gives axis 1 and corner 1, the y of the second corner; code 33 gives axis 2
            // and corner 3, the z of the fourth.
            const int axis = p.Code / 10 - 1;
            const int corner = p.Code % 10;
            // Codes below 10 would give a negative axis. The corner test depends on the entity:
            // code 12 is the third corner of a face but is skipped in a LINE.
            if (p.Code < 10 || axis > 2 || corner >= corners)
                continue;
            double value = 0;
            if (!TryReadReal(p.Value, value))
                return TFault{"Coordinate expected, found " + QuoteText(p.Value), fileName,
                              p.Line + 1};
            xyz[static_cast<std::size_t>(corner)][static_cast<std::size_t>(axis)] = value;
            // The presence of a z code counts, not its value: a z of 0 also makes the whole model
            // 3D.
            if (axis == 2)
                hasZ = true;
        }
        i = j - 1; // the next entity starts at the code 0 that ended this one
        if (hasZ)
            imported.Is3D = true;

        // Numbers go on from the joints already there: with 6 present, a LINE gets joints 7 and 8
        // and one member between them.
        const int32_t firstJoint = imported.Joints.Count() + 1;
        for (int c = 0; c < corners; ++c) {
            TKnoop joint;
            joint.Number = firstJoint + c;
            joint.X = xyz[static_cast<std::size_t>(c)][0];
            joint.Y = xyz[static_cast<std::size_t>(c)][1];
            joint.Z = xyz[static_cast<std::size_t>(c)][2];
            joint.FromDisplayUnits(unitSystem);
            if (!FitsInUnits(joint, unitSystem))
                return TFault{"A corner of the entity has a coordinate that is out of range",
                              fileName, start.Line};
            imported.Joints.Add(joint);
        }
        for (int e = 0; e + 1 < corners; ++e) {
            TStaaf member;
            member.CreateParts();
            member.Number = imported.Members.Count() + 1;
            member.Joint1 = firstJoint + e;
            member.Joint2 = firstJoint + e + 1;
            member.SectionName = layer;
            member.MaterialName = "MATERIAL";
            member.Angle = 0;
            member.Hinge = '0';
            imported.Members.Add(std::move(member));
        }
    }

    RenumberJoints(imported);
    MergeCoincidentJoints(imported);
    RenumberJoints(imported);
    MergeCoincidentJoints(imported);
    // Comes after the merging, because ends at the same point still have two different joint
    // numbers until then.
    RemoveDegenerateMembers(imported);
    // Tested after the removal, so a file with nothing but zero-length lines is refused too.
    if (imported.Members.Empty())
        return TFault{"The file holds no LINE or 3DFACE entity that gives a member", fileName, 0};
    structure = std::move(imported);
    return Success();
}
