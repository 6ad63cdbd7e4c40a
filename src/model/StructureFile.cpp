// The structure file (.kvl): header, view, the five lists and load cases, and the
// results of a calculated structure. Values stand in the display units of the
// unit system written in the header.
#include <cmath>
#include <utility>

#include "model/Kern.h"
#include "model/NumberText.h"
#include "model/TextFile.h"
#include "model/Units.h"

namespace {

// Loads and saves a whole structure as sectioned text. On loading, ReadHeader finds the version
// line and the switches under it, TStructureReader fills the lists section by section and checks
// the references at the end, and LoadFromFile then replaces the current structure or combines with
// it. On saving, WriteStructure sets out the same sections in the same field order, so a change of
// order or width on one side needs the same change on the other. Faults in the text travel as
// TFileFault and leave LoadFromFile and SaveToFile as a status.
constexpr const char* CurrentVersion = "version 2.04";

// This is the number of displacements per joint and so the stride of the Displacements vector: 6
// for a space frame, 3 for a space truss, 3 for a plane frame and 2 for a plane truss. Reader and
// writer must both take it from here, or the blocks shift.
int DofOf(bool is3D, bool isFrame) { return is3D ? (isFrame ? 6 : 3) : (isFrame ? 3 : 2); }

// A match on the first characters makes the line a candidate, no more: a header line such as "21
// houses" passes too. ReadHeader decides by trying the values below it.
bool IsVersionLine(std::string_view line) {
    const std::string_view t = TrimText(line);
    return StartsWith(t, "21") || StartsWith(t, "version");
}

// The two Has fields tell a value that the file gave from one that its version does not carry.
// Without a unit system the caller falls back on the library's, and without a design method the
// library keeps its own.
struct THeader {
    std::string Version;
    bool Is3D = false, IsFrame = false, OwnWeight = false, Calculated = false;
    bool HasUnitSystem = false;
    int32_t UnitSystem = 0;
    double DeltaT = 0;
    bool HasDesignMethod = false;
    int32_t DesignMethod = 0;
};

// The lines below the version line, for the version `version`.
THeader ReadHeaderValues(TTextReader& r, const std::string& version) {
    THeader h;
    h.Version = version;
    h.Is3D = r.ReadFlag("the space switch");
    r.SkipLine();
    h.IsFrame = r.ReadFlag("the frame switch");
    r.SkipLine();
    h.OwnWeight = r.ReadFlag("the own-weight switch");
    r.SkipLine();
    h.Calculated = r.ReadFlag("the calculated switch");
    r.SkipLine();
    // The comparison is by character. Among the lines that IsVersionLine lets through, "21" alone
    // is not greater than "21" and has no unit system; "21b" is greater because it is longer, and
    // "version 2.04" because 'v' sorts after '2'.
    if (version > std::string("21")) {
        h.HasUnitSystem = true;
        h.UnitSystem = r.ReadInt("the unit system");
        // Within ReadHeader this failure also rejects a false candidate, so the search for the
        // version line can go on below it.
        if (h.UnitSystem < 1 || h.UnitSystem > 6)
            r.Fail("The unit system " + std::to_string(h.UnitSystem) + " is not one of 1 to 6.");
        r.SkipLine();
    }
    h.DeltaT = r.ReadReal("the temperature change");
    r.SkipLine();
    // A "21b" file has a unit system but no design method; reading one there would take the first
    // line after the header for a number.
    if (StartsWith(version, "version")) {
        h.HasDesignMethod = true;
        h.DesignMethod = r.ReadInt("the design method");
        r.SkipLine();
    }
    return h;
}

// Header lines may themselves begin with "21" or "version": the version line is
// the first such line below which a valid header follows.
THeader ReadHeader(TTextReader& r, std::vector<std::string>& headerLines) {
    // Lines passed on the way are gathered here and handed to headerLines on success, so a failed
    // search leaves the caller's list untouched.
    std::vector<std::string> lines;
    TFault furthest;
    bool candidate = false;
    while (!r.Eof()) {
        const std::string line = r.ReadLine();
        if (!IsVersionLine(line)) {
            lines.push_back(line);
            continue;
        }
        candidate = true;
        // The place just below the candidate is kept because a failed attempt may already have
        // read several lines, and the true version line can be among them.
        const TTextReader::TPosition below = r.Position();
        try {
            THeader h = ReadHeaderValues(r, std::string(TrimText(line)));
            headerLines = std::move(lines);
            return h;
        } catch (const TFileFault& fault) {
            // Of several failed candidates, the one whose values were read furthest down the file
            // is the likeliest header, so its fault is the one reported. On equal lines the later
            // fault wins.
            if (fault.Fault.Line >= furthest.Line)
                furthest = fault.Fault;
        }
        // Going back makes the loop scan the lines of the failed attempt again, as header lines or
        // as new candidates. The candidate itself becomes a header line.
        r.Seek(below);
        lines.push_back(line);
    }
    // With a candidate found but none valid, the user gets the fault in its values; the general
    // message below is for a file without any such line.
    if (candidate)
        throw TFileFault{furthest};
    r.FailAt(1, "No version line: this is no structure file.");
}

// Entry i of each vector is the line on which item i of the matching list begins. CheckReferences
// runs when the reader is at the end of the file and needs these lines to point at the faulty
// item, so each item read must add exactly one entry.
struct TLineNumbers {
    std::vector<int> Joints, Members, Supports, JointLoads, MemberLoads;
};

// Reads the sections below the header into a structure, in whatever order the lists come, since
// references are checked after the last line. Results are the exception: they are matched to
// members, supports and joints already read. It holds references to the reader and the structure,
// which must both outlive it, and converts values from the file's unit system as each record is
// read.
class TStructureReader {
public:
    TStructureReader(TTextReader& r, TStructuur& s, int unitSystem, const std::string& version)
        : r_(r), s_(s), unit_(unitSystem), version_(version) {}

    // Each pass takes one line and hands over to the section it names, which reads its own lines
    // and stops at the start of a line. When the view or the results are not wanted, their keyword
    // falls through to the last branch and the lines below it go the same way, one by one.
    void Read(bool readView, bool readResults) {
        while (!r_.Eof()) {
            const std::string line = r_.ReadLine();
            if (line == "JOINTS")
                ReadJoints();
            else if (line == "MEMBERS")
                ReadMembers();
            else if (line == "SUPPORTS")
                ReadSupports();
            else if (line == "LOADCASE")
                ReadLoadCases();
            else if (line == "JOINTLOADS")
                ReadJointLoads();
            else if (line == "MEMBERLOADS")
                ReadMemberLoads();
            else if (line == "VIEW" && readView)
                ReadView();
            else if (line == "RESULTMEMBERFORCES" && readResults)
                ReadMemberResults();
            else if (line == "REACTIONS" && readResults)
                ReadReactions();
            else if (line == "DISPLACEMENTS" && readResults)
                ReadDisplacements();
            else if (line == "TOTAL WEIGHT" && readResults) {
                s_.TotalWeight = r_.ReadReal("the total weight", false);
                r_.SkipLine();
            } else {
                r_.RefuseCutKeyword(line,
                                    {"JOINTS", "MEMBERS", "SUPPORTS", "LOADCASE", "JOINTLOADS",
                                     "MEMBERLOADS", "VIEW", "RESULTMEMBERFORCES", "REACTIONS",
                                     "DISPLACEMENTS", "TOTAL WEIGHT"});
            }
        }
        // This waits for the end of the file because a load may stand above the member or joint it
        // refers to.
        CheckReferences();
    }

private:
    // The count line of a list section; a count that the file cannot hold is refused.
    int32_t ReadCount(const char* what, bool oneLineEach = true) {
        const int32_t count = r_.ReadInt((std::string("the number of ") + what).c_str(), false);
        // The line number is taken before SkipLine moves on, so that both messages below point at
        // the count itself.
        const int countLine = r_.LineNumber();
        r_.SkipLine();
        if (count < 0)
            r_.FailAt(countLine, "The number of " + std::string(what) + " is negative.");
        // The check comes after the one for a negative count, as -1 cast to size_t would be a huge
        // number. It also stops a damaged count, say 2000000000 in a file of 50 lines, before a
        // loop starts on it.
        if (oneLineEach && static_cast<std::size_t>(count) > r_.LinesLeft())
            r_.FailAt(countLine, "The section announces " + std::to_string(count) + " " + what +
                                     ", but only " + std::to_string(r_.LinesLeft()) +
                                     " lines follow.");
        return count;
    }

    // A fixed-width text field, blanks around removed. A control byte inside it
    // would not come back from the next save: refused.
    std::string TextField(std::size_t width, const std::string& what) {
        const std::string field = r_.ReadChars(width);
        const std::string_view text = TrimText(field);
        if (HasControlChar(text))
            r_.Fail(what + " " + QuoteText(text) + " holds a control character.");
        // The trimmed text is a view into the local field, so it is copied before the field goes.
        return std::string(text);
    }

    // A record converted to model units must hold there and back again.
    template <class R> void CheckFits(const R& record, int line, const std::string& what) const {
        // The line is passed in because the callers have already skipped to the next line when
        // they check the converted record.
        if (!FitsInUnits(record, unit_))
            r_.FailAt(line, what + " has a value that is out of range in the units of the model.");
    }

    // The first token of an item may stand below empty lines; its line number is kept.
    int32_t ReadFirst(const char* field, std::vector<int>* lines) {
        const int32_t value = r_.ReadInt(field, false);
        // The number is noted after the read, since the read may have passed empty lines. The
        // callers rely on this when they take the last entry as the line of the current item.
        if (lines)
            lines->push_back(r_.LineNumber());
        return value;
    }

    void ReadJoints() {
        const int32_t count = ReadCount("joints");
        for (int32_t i = 0; i < count; ++i) {
            TKnoop k;
            k.Number = ReadFirst("the joint number", &lines_.Joints);
            k.Seq = r_.ReadInt("the joint's place");
            k.X = r_.ReadReal("X");
            k.Y = r_.ReadReal("Y");
            k.Z = r_.ReadReal("Z");
            r_.SkipLine();
            // Conversion must come before the check and before Add: the list holds model units,
            // and the check is about the converted values.
            k.FromDisplayUnits(unit_);
            CheckFits(k, lines_.Joints.back(), "Joint " + std::to_string(k.Number));
            s_.Joints.Add(k);
        }
    }

    void ReadMembers() {
        const int32_t count = ReadCount("members");
        for (int32_t i = 0; i < count; ++i) {
            TStaaf m;
            m.CreateParts();
            m.Number = ReadFirst("the member number", &lines_.Members);
            m.Joint1 = r_.ReadInt("the first joint");
            m.Joint2 = r_.ReadInt("the second joint");
            const std::string what = "Member " + std::to_string(m.Number) + ": the ";
            // The three text fields are taken by width, not by blanks, so a name such as "HEA 100"
            // stays whole. They begin directly after the second joint number, which the writer
            // ends at a fixed column; a separator put between them would shift all three.
            m.SectionName = TextField(20, what + "section name");
            m.MaterialName = TextField(20, what + "material name");
            const std::string hinge = TextField(20, what + "hinge");
            m.Hinge = hinge.empty() ? ' ' : hinge.front();
            m.Angle = r_.ReadInt("the angle");
            r_.SkipLine();
            s_.Members.Add(std::move(m));
        }
    }

    void ReadSupports() {
        const int32_t count = ReadCount("supports");
        for (int32_t i = 0; i < count; ++i) {
            TSteun sup;
            sup.Joint = ReadFirst("the support's joint", &lines_.Supports);
            // Each code is a field of five characters of which the first non-blank one counts: "
            // S  " gives 'S'. A blank field and 'F' both become ' ', the form held in memory, and
            // the writer turns ' ' back into 'F'.
            for (char& code : sup.Codes) {
                const std::string field = r_.ReadChars(5);
                if (HasControlChar(field))
                    r_.Fail("The support code " + QuoteText(field) +
                            " holds a control character.");
                std::string_view t = field;
                while (!t.empty() && t.front() == ' ')
                    t.remove_prefix(1);
                code = t.empty() || t.front() == 'F' ? ' ' : t.front();
            }
            for (double& v : sup.Values)
                v = r_.ReadReal("a support value");
            r_.SkipLine();
            // This converts the prescribed values alone; the reactions come from their own section
            // and are converted there.
            sup.ValuesFromDisplayUnits(unit_);
            CheckFits(sup, lines_.Supports.back(),
                      "The support at joint " + std::to_string(sup.Joint));
            s_.Supports.Add(sup);
        }
    }

    void ReadLoadCases() {
        // The section has no count line: there are nine cases, numbered from 1, and the same
        // number is the index in both arrays.
        for (std::size_t k = 1; k <= 9; ++k) {
            // Without a count to compare with the lines left, the end of the file has to be looked
            // for at each case.
            if (r_.Eof())
                r_.Fail("The file ends within the nine load cases.");
            s_.CaseNames[k] = TextField(20, "The name of load case " + std::to_string(k));
            s_.CaseFactors[k] = r_.ReadReal("the load factor");
            r_.SkipLine();
        }
    }

    void ReadJointLoads() {
        const int32_t count = ReadCount("joint loads");
        for (int32_t i = 0; i < count; ++i) {
            TKnoopBelast l;
            l.Joint = ReadFirst("the joint of a joint load", &lines_.JointLoads);
            l.LoadCase = r_.ReadInt("the load case");
            // The order of this list is the order of the columns in the file and must stay equal
            // to the list in WriteStructure.
            for (double* v : {&l.Fx, &l.Fy, &l.Fz, &l.Mx, &l.My, &l.Mz})
                *v = r_.ReadReal("a load value");
            r_.SkipLine();
            l.FromDisplayUnits(unit_);
            CheckFits(l, lines_.JointLoads.back(),
                      "The load at joint " + std::to_string(l.Joint));
            s_.JointLoads.Add(l);
        }
    }

    void ReadMemberLoads() {
        const int32_t count = ReadCount("member loads");
        for (int32_t i = 0; i < count; ++i) {
            TStaafbelast l;
            l.Member = ReadFirst("the member of a member load", &lines_.MemberLoads);
            // The first character of the field is kept, 'G' for global axes; an empty field is
            // held as a blank, which the load conversion treats as member axes.
            const std::string axes = TextField(5, "The axes of a member load");
            l.Axes = axes.empty() ? ' ' : axes.front();
            l.LoadCase = r_.ReadInt("the load case");
            l.LoadType = r_.ReadInt("the load type");
            // The eight columns are the first three components with A, then the second three with
            // B. WriteStructure lists them in the same order.
            for (double* v : {&l.Fx1, &l.Fy1, &l.Fz1, &l.A, &l.Fx2, &l.Fy2, &l.Fz2, &l.B})
                *v = r_.ReadReal("a load value");
            r_.SkipLine();
            l.FromDisplayUnits(unit_);
            CheckFits(l, lines_.MemberLoads.back(),
                      "The load on member " + std::to_string(l.Member));
            s_.MemberLoads.Add(l);
        }
    }

    void ReadView() {
        const std::string flags = r_.ReadLine();
        // A line too short for the fourteen switches leaves the view as it is, and reading goes on
        // with the next line in the main loop.
        if (flags.size() < 14)
            return;
        TView& v = s_.View;
        // Position in this array is position in the line of switches, so a new switch or another
        // order here must be matched in WriteStructure.
        bool* fields[14] = {&v.ShowStructure,     &v.ShowJointNumbers, &v.ShowMemberNumbers,
                            &v.ShowForces,        &v.ShowMoments,      &v.ShowRestraints,
                            &v.ShowDisplacements, &v.ShowNTM,          &v.ShowAxial,
                            &v.ShowShear,         &v.ShowBending,      &v.ShowTorsion,
                            &v.ShowDeflection,    &v.ShowResultStress};
        for (std::size_t i = 0; i < 14; ++i) {
            // '0' is off and any other digit is on. On a fault the line reported is one back,
            // because ReadLine has already moved to the next line.
            const char c = flags[i];
            if (c < '0' || c > '9')
                r_.FailAt(r_.LineNumber() - 1, "The view switches must be digits 0 or 1.");
            *fields[i] = c != '0';
        }
        // This switch has no place in the file, so it is set off rather than left at an earlier
        // value.
        v.ShowSections = false;
        v.AngleH = r_.ReadInt("the horizontal view angle", false);
        v.AngleV = r_.ReadInt("the vertical view angle");
        r_.SkipLine();
        v.ForceFactor = r_.ReadReal("the force factor", false);
        v.DisplacementFactor = r_.ReadReal("the displacement factor");
        v.NTMFactor = r_.ReadReal("the internal-force factor");
        r_.SkipLine();
    }

    // Results belong to the members, supports and joints read before them; lines
    // that do not match are skipped.
    void ReadMemberResults() {
        const int32_t count = ReadCount("member results");
        for (int32_t i = 0; i < count; ++i) {
            const int32_t number = r_.ReadInt("the member number", false);
            // Result i belongs to member i, and the number must agree as well. The index is tested
            // first, so that a section longer than the member list does not reach past its end.
            if (i >= s_.Members.Count() || s_.Members[i].Number != number) {
                r_.SkipLine();
                continue;
            }
            TStaaf& m = s_.Members[i];
            for (double* v : {&m.Length, &m.Cx, &m.Cy, &m.Cz, &m.Cxz})
                *v = r_.ReadReal("a member geometry value");
            for (double& f : m.EndForces)
                f = r_.ReadReal("an end force");
            m.CheckOK = r_.ReadFlag("the check result");
            for (std::size_t k = 0; k < 12; ++k) {
                // The twelve values are two ends of six, forces before moments: k = 0 to 2 and 6
                // to 8 are forces, 3 to 5 and 9 to 11 moments. For k = 10, 10 % 6 = 4, a moment,
                // which in imperial units has its own factor.
                const bool moment = k % 6 >= 3;
                double& f = m.EndForces[k];
                if (IsImperial(unit_))
                    f = moment ? KipFtToKNm(f) : KipToKN(f);
                else if (IsKg(unit_))
                    f = KgToKN(f);
                // The number read was finite, but the conversion factor can carry a very large one
                // past the range of a double.
                if (!std::isfinite(f))
                    r_.Fail("An end force of member " + std::to_string(number) +
                            " is out of range in the units of the model.");
            }
            if (version_ == "21b")
                m.Weight = r_.ReadReal("the member weight");
            r_.SkipLine();
        }
    }

    void ReadReactions() {
        const int32_t count = ReadCount("reactions");
        for (int32_t i = 0; i < count; ++i) {
            const int32_t joint = r_.ReadInt("the support's joint", false);
            if (i < s_.Supports.Count() && s_.Supports[i].Joint == joint) {
                TSteun& sup = s_.Supports[i];
                for (double& v : sup.Reactions)
                    v = r_.ReadReal("a reaction");
                sup.ReactionsFromDisplayUnits(unit_);
                // The check is made while the reader is still on the line, so Fail can be used
                // without a kept line number.
                if (!FitsInUnits(sup, unit_))
                    r_.Fail("A reaction at joint " + std::to_string(joint) +
                            " is out of range in the units of the model.");
            }
            // This stands outside the condition so that a line without a matching support is
            // passed over too.
            r_.SkipLine();
        }
    }

    // A joint without a place has no line, so the section may end before the count.
    void ReadDisplacements() {
        // The call is needed to get past the count line; its value is not used, because the loop
        // is bounded by the joints read and by the end of the section.
        ReadCount("displacements", false);
        const int dof = DofOf(s_.Is3D, s_.IsFrame);
        const int translations = s_.Is3D ? 3 : 2;
        const int32_t joints = s_.Joints.Count();
        // Zeros are laid down for all joints first, so a joint without a line in the file has zero
        // displacements and the vector has its full length.
        s_.Displacements.assign(static_cast<std::size_t>(joints) * static_cast<std::size_t>(dof),
                                0.0);
        for (int32_t i = 0; i < joints && !r_.Eof(); ++i) {
            // The line is looked at before anything is taken from it. If its first word is not an
            // integer, the section is over and the line is left for the main loop, which may find
            // the next keyword there.
            const std::string_view line = TrimText(r_.PeekRest());
            int32_t ignored = 0;
            if (!TryReadInt(line.substr(0, line.find_first_of(" \t")), ignored))
                break;
            const int32_t j = r_.ReadInt("the joint number");
            // The range is tested before SeqOf is asked, and 0 stands for a joint that does not
            // exist. Such a line is skipped below.
            const int32_t seq = j >= 1 && j <= joints ? s_.Joints.SeqOf(j) : 0;
            if (seq > 0 && seq <= joints) {
                // The block is placed by the joint's place, not by its number. In a space frame,
                // place 3 starts at (3 - 1) * 6 = 12 and fills 12 to 17.
                const std::size_t base =
                    static_cast<std::size_t>(seq - 1) * static_cast<std::size_t>(dof);
                for (int k = 0; k < dof; ++k) {
                    double v = r_.ReadReal("a displacement");
                    // The first components are lengths and are converted; what follows them are
                    // rotations, which are the same in all unit systems. In a plane frame that is
                    // k = 0 and 1 against k = 2.
                    if (k < translations)
                        v = LengthFromDisplayUnits(v, unit_);
                    s_.Displacements[base + static_cast<std::size_t>(k)] = v;
                }
            }
            r_.SkipLine();
        }
    }

    // The numbering is checked before the references, because existence is judged by range: joint
    // j exists if it lies between 1 and the count, which holds only when the joints are numbered
    // 1, 2, 3 without gaps or duplicates. LoadFromFile leans on the same rule when it combines two
    // structures by adding an offset. The first fault found ends the load.
    void CheckReferences() const {
        const int32_t joints = s_.Joints.Count();
        const int32_t members = s_.Members.Count();
        const auto jointExists = [joints](int32_t j) { return j >= 1 && j <= joints; };
        const auto caseValid = [](int32_t c) { return c >= 1 && c <= 9; };
        for (int32_t i = 0; i < joints; ++i)
            if (s_.Joints[i].Number != i + 1)
                r_.FailAt(lines_.Joints[static_cast<std::size_t>(i)],
                          "Joint " + std::to_string(s_.Joints[i].Number) +
                              " is out of order: the joints must be numbered 1, 2, 3 ...");
        for (int32_t i = 0; i < members; ++i) {
            const TStaaf& m = s_.Members[i];
            const int line = lines_.Members[static_cast<std::size_t>(i)];
            if (m.Number != i + 1)
                r_.FailAt(line, "Member " + std::to_string(m.Number) +
                                    " is out of order: the members must be numbered 1, 2, 3 ...");
            for (int32_t j : {m.Joint1, m.Joint2})
                if (!jointExists(j))
                    r_.FailAt(line, "Member " + std::to_string(m.Number) + " refers to joint " +
                                        std::to_string(j) + ", which does not exist.");
        }
        for (int32_t i = 0; i < s_.Supports.Count(); ++i)
            if (!jointExists(s_.Supports[i].Joint))
                r_.FailAt(lines_.Supports[static_cast<std::size_t>(i)],
                          "A support refers to joint " + std::to_string(s_.Supports[i].Joint) +
                              ", which does not exist.");
        for (int32_t i = 0; i < s_.JointLoads.Count(); ++i) {
            const TKnoopBelast& l = s_.JointLoads[i];
            const int line = lines_.JointLoads[static_cast<std::size_t>(i)];
            if (!jointExists(l.Joint))
                r_.FailAt(line, "A joint load refers to joint " + std::to_string(l.Joint) +
                                    ", which does not exist.");
            if (!caseValid(l.LoadCase))
                r_.FailAt(line, "Load case " + std::to_string(l.LoadCase) +
                                    " of a joint load is not one of 1 to 9.");
        }
        for (int32_t i = 0; i < s_.MemberLoads.Count(); ++i) {
            const TStaafbelast& l = s_.MemberLoads[i];
            const int line = lines_.MemberLoads[static_cast<std::size_t>(i)];
            if (l.Member < 1 || l.Member > members)
                r_.FailAt(line, "A member load refers to member " + std::to_string(l.Member) +
                                    ", which does not exist.");
            if (!caseValid(l.LoadCase))
                r_.FailAt(line, "Load case " + std::to_string(l.LoadCase) +
                                    " of a member load is not one of 1 to 9.");
            if (l.LoadType < 1 || l.LoadType > 5)
                r_.FailAt(line, "Load type " + std::to_string(l.LoadType) +
                                    " of a member load is not one of 1 to 5.");
        }
    }

    TTextReader& r_;
    TStructuur& s_;
    int unit_;
    std::string version_;
    TLineNumbers lines_;
};

// ---- writing

void WriteStructure(TTextWriter& w, const TStructuur& s, const std::string& fileName,
                    int unit, int32_t designMethod) {
    const auto flag = [&w](bool b) { w.Line(b ? "1" : "0"); };
    const auto sep = [&w](std::size_t n) { w.Blanks(n); };
    // The blanks after the number keep it apart from the next one, as the reader splits the values
    // of a line at blanks.
    const auto realS3 = [&w](double x, const std::string& what) {
        w.Real(x, what);
        w.Blanks(3);
    };
    // A code that was never set is a zero byte; it is written as a blank, which the reader gives
    // back as ' '.
    const auto codeChar = [](char c) { return c == '\0' ? ' ' : c; };

    // LoadFromFile takes the first line as the file name before it looks for the version line, so
    // this line must be written even though the header lines follow it.
    w.ToldLine(fileName);
    for (const std::string& line : s.HeaderLines)
        w.WholeLine(line, "A header line");
    w.Line(CurrentVersion);
    flag(s.Is3D);
    flag(s.IsFrame);
    flag(s.OwnWeight);
    flag(s.Calculated);
    // The unit system, the temperature change and the design method all follow because
    // CurrentVersion begins with "version"; ReadHeaderValues expects them in this order.
    w.Int(unit);
    w.LineEnd();
    w.Real(s.DeltaT, "The temperature change");
    w.LineEnd();
    w.Int(designMethod);
    w.LineEnd();

    const TView& v = s.View;
    w.Line("VIEW");
    for (bool b : {v.ShowStructure, v.ShowJointNumbers, v.ShowMemberNumbers, v.ShowForces,
                   v.ShowMoments, v.ShowRestraints, v.ShowDisplacements, v.ShowNTM, v.ShowAxial,
                   v.ShowShear, v.ShowBending, v.ShowTorsion, v.ShowDeflection,
                   v.ShowResultStress})
        w.Text(b ? "1" : "0");
    w.LineEnd();
    w.Int(v.AngleH, 5);
    sep(2);
    w.Int(v.AngleV, 5);
    w.LineEnd();
    w.Real15(v.ForceFactor, "The force factor of the view");
    w.Real15(v.DisplacementFactor, "The displacement factor of the view");
    w.Real15(v.NTMFactor, "The internal-force factor of the view");
    w.LineEnd();

    w.Line("JOINTS");
    w.Int(s.Joints.Count());
    w.LineEnd();
    for (const TKnoop& joint : s.Joints) {
        // The conversion is done on a copy, here and in the other lists, so that a save leaves the
        // structure in model units.
        TKnoop k = joint;
        k.ToDisplayUnits(unit);
        const std::string what = "Joint " + std::to_string(k.Number) + ": ";
        w.Int(k.Number);
        sep(3);
        w.Int(k.Seq);
        sep(3);
        w.Real(k.X, what + "X");
        sep(3);
        w.Real(k.Y, what + "Y");
        sep(3);
        w.Real(k.Z, what + "Z");
        w.LineEnd();
    }

    w.Line("MEMBERS");
    w.Int(s.Members.Count());
    w.LineEnd();
    for (const TStaaf& m : s.Members) {
        const std::string what = "Member " + std::to_string(m.Number) + ": the ";
        w.Int(m.Number, 15);
        w.Int(m.Joint1, 15);
        // The section name must start right after this number, without a separator, since the
        // reader takes its twenty characters from there.
        w.Int(m.Joint2, 15);
        w.Field(m.SectionName.str(), 20, what + "section name");
        w.Field(m.MaterialName.str(), 20, what + "material name");
        w.Field(std::string(1, codeChar(m.Hinge)), 20, what + "hinge");
        sep(3);
        w.Int(m.Angle);
        w.LineEnd();
    }

    w.Line("SUPPORTS");
    w.Int(s.Supports.Count());
    w.LineEnd();
    for (const TSteun& support : s.Supports) {
        TSteun sup = support;
        sup.ValuesToDisplayUnits(unit);
        w.Int(sup.Joint, 8);
        for (char c : sup.Codes)
            w.Field(std::string(1, c == ' ' || c == '\0' ? 'F' : c), 5,
                    "The support at joint " + std::to_string(sup.Joint) + ": a code");
        for (double x : sup.Values)
            realS3(x, "The support at joint " + std::to_string(sup.Joint) + ": a value");
        w.LineEnd();
    }

    w.Line("LOADCASE");
    for (std::size_t k = 1; k <= 9; ++k) {
        // Trimmed as the reader gives it back, so that the next save writes the same bytes.
        w.Field(TrimText(s.CaseNames[k].str()), 20, "The name of load case " + std::to_string(k));
        w.Real(s.CaseFactors[k], "The factor of load case " + std::to_string(k));
        w.LineEnd();
    }

    w.Line("JOINTLOADS");
    w.Int(s.JointLoads.Count());
    w.LineEnd();
    for (const TKnoopBelast& load : s.JointLoads) {
        TKnoopBelast l = load;
        l.ToDisplayUnits(unit);
        w.Int(l.Joint);
        sep(3);
        w.Int(l.LoadCase);
        sep(3);
        for (double x : {l.Fx, l.Fy, l.Fz, l.Mx, l.My, l.Mz})
            realS3(x, "The load at joint " + std::to_string(l.Joint) + ": a value");
        w.LineEnd();
    }

    w.Line("MEMBERLOADS");
    w.Int(s.MemberLoads.Count());
    w.LineEnd();
    for (const TStaafbelast& load : s.MemberLoads) {
        TStaafbelast l = load;
        l.ToDisplayUnits(unit);
        w.Int(l.Member, 10);
        w.Field(std::string(1, codeChar(l.Axes)), 5,
                "The load on member " + std::to_string(l.Member) + ": the axes");
        w.Int(l.LoadCase, 5);
        sep(2);
        w.Int(l.LoadType, 5);
        sep(2);
        for (double x : {l.Fx1, l.Fy1, l.Fz1, l.A, l.Fx2, l.Fy2, l.Fz2, l.B})
            realS3(x, "The load on member " + std::to_string(l.Member) + ": a value");
        w.LineEnd();
    }

    // A structure without results ends here. The reader looks for results only if the calculated
    // switch in the header is on, so the two stay in step.
    if (!s.Calculated)
        return;

    w.Line("RESULTMEMBERFORCES");
    w.Int(s.Members.Count());
    w.LineEnd();
    for (const TStaaf& m : s.Members) {
        const std::string what = "The results of member " + std::to_string(m.Number);
        w.Int(m.Number);
        sep(3);
        for (double x : {m.Length, m.Cx, m.Cy, m.Cz})
            realS3(x, what);
        realS3(m.Cxz, what);
        for (std::size_t k = 0; k < 12; ++k) {
            const bool moment = k % 6 >= 3;
            double f = m.EndForces[k];
            // These conversions are the inverse of those in ReadMemberResults and must change
            // together with them.
            if (IsImperial(unit))
                f = moment ? KNmToKipFt(f) : KNToKip(f);
            else if (IsKg(unit))
                f = KNToKg(f);
            realS3(f, what);
        }
        w.Text(m.CheckOK ? "1" : "0");
        w.Real(m.Weight, what);
        w.LineEnd();
    }

    w.Line("REACTIONS");
    w.Int(s.Supports.Count());
    w.LineEnd();
    for (const TSteun& support : s.Supports) {
        TSteun sup = support;
        sup.ReactionsToDisplayUnits(unit);
        w.Int(sup.Joint, 8);
        sep(3);
        for (double x : sup.Reactions)
            realS3(x, "The reaction at joint " + std::to_string(sup.Joint));
        w.LineEnd();
    }

    w.Line("DISPLACEMENTS");
    w.Int(s.Joints.Count());
    w.LineEnd();
    const int dof = DofOf(s.Is3D, s.IsFrame);
    const int translations = s.Is3D ? 3 : 2;
    for (const TKnoop& k : s.Joints) {
        // The reader gives every joint with a place a block, zeros where the file
        // has none; a vector that falls short is written so, to read back alike.
        if (k.Seq <= 0 || k.Seq > s.Joints.Count())
            continue;
        // Places count from 1, hence the subtraction; the test above keeps it from going below
        // zero.
        const std::size_t base = static_cast<std::size_t>(k.Seq - 1) * static_cast<std::size_t>(dof);
        w.Int(k.Number);
        sep(3);
        for (int i = 0; i < dof; ++i) {
            const std::size_t at = base + static_cast<std::size_t>(i);
            double x = at < s.Displacements.size() ? s.Displacements[at] : 0.0;
            if (i < translations)
                x = LengthToDisplayUnits(x, unit);
            realS3(x, "The displacement of joint " + std::to_string(k.Number));
        }
        w.LineEnd();
    }
    // The empty line closes the displacements: the reader finds no joint number on it and stops
    // there.
    w.LineEnd();
    w.Line("TOTAL WEIGHT");
    w.Real(s.TotalWeight, "The total weight");
    w.LineEnd();
}

} // namespace

// With merge off, the file replaces the structure and sets the library's version, units and design
// method; with merge on, its items are added and the library is not touched. In both cases the
// work is done on a separate structure that is moved into this one as a last step, so a fault
// anywhere in the file leaves the present data as it was.
TStatus TStructuur::LoadFromFile(const std::string& fileName, bool merge, TLibrary& library) {
    TResult<TTextReader> opened = TTextReader::Open(fileName);
    if (!opened)
        return opened.Fault();
    TTextReader& r = opened.Value();

    const int32_t selected1 = SelectedJoint1, selected2 = SelectedJoint2;
    try {
        // The file is read into a structure of its own; this one changes only at the end.
        TStructuur f = *this;
        f.Clear();
        // Clearing the new structure must not cost the user the present selection, so it is
        // written back at once.
        SelectedJoint1 = selected1;
        SelectedJoint2 = selected2;
        f.FileName = r.ReadLine();
        const THeader h = ReadHeader(r, f.HeaderLines);
        // A file of version "21" does not name its units, so its values are read in those the
        // library now uses.
        const int unit = h.HasUnitSystem ? h.UnitSystem : library.UnitSystem;
        f.Is3D = h.Is3D;
        f.IsFrame = h.IsFrame;
        f.OwnWeight = h.OwnWeight;
        f.Calculated = h.Calculated;
        f.DeltaT = h.DeltaT;
        // When combining, the current view is kept and results are not read, as they would no
        // longer hold for the combined structure.
        TStructureReader(r, f, unit, h.Version).Read(!merge, !merge && h.Calculated);

        if (!merge) {
            // The file keeps that diagrams were shown, not of which members:
            // all of them, so that the structure is drawn again.
            if (f.View.ShowNTM)
                for (TStaaf& m : f.Members)
                    m.NtmSelected = true;
            f.Saved = true;
            *this = std::move(f);
            // The library is changed after the whole file has been accepted, so a refused file
            // cannot leave it with other units than the structure on screen.
            library.Version = h.Version;
            library.UnitSystem = unit;
            if (h.HasDesignMethod)
                library.DesignMethod = h.DesignMethod;
            // The selected joints belonged to the structure just replaced; their numbers could
            // point at other joints now, or at none.
            SelectedJoint1 = SelectedJoint2 = 0;
            return Success();
        }

        // Combine: the file's items are numbered on after the current ones.
        TStructuur combined = *this;
        // The offsets are the present counts. With 10 joints here, joint 1 of the file becomes 11,
        // and a member from 1 to 2 then runs from 11 to 12. Every reference below must get the
        // offset of the list it points into: joints for members, supports and joint loads, members
        // for member loads.
        const int32_t jointOffset = Joints.Count();
        const int32_t memberOffset = Members.Count();
        for (TKnoop k : f.Joints) {
            k.Number += jointOffset;
            combined.Joints.Add(k);
        }
        for (TStaaf& m : f.Members) {
            m.Number += memberOffset;
            m.Joint1 += jointOffset;
            m.Joint2 += jointOffset;
            combined.Members.Add(std::move(m));
        }
        for (TSteun sup : f.Supports) {
            sup.Joint += jointOffset;
            combined.Supports.Add(sup);
        }
        for (TKnoopBelast l : f.JointLoads) {
            l.Joint += jointOffset;
            combined.JointLoads.Add(l);
        }
        for (TStaafbelast l : f.MemberLoads) {
            l.Member += memberOffset;
            combined.MemberLoads.Add(l);
        }
        // The wider kind wins: a plane structure combined with a space structure gives a space
        // structure, and a truss with a frame gives a frame.
        combined.Is3D = Is3D || f.Is3D;
        combined.IsFrame = IsFrame || f.IsFrame;
        combined.Saved = true;
        *this = std::move(combined);
        return Success();
    } catch (const TFileFault& fault) {
        // The assignments to this structure come after all reading, so the selection is what is
        // left to restore before the fault is returned.
        SelectedJoint1 = selected1;
        SelectedJoint2 = selected2;
        return fault.Fault;
    }
}

// The text is built in full in memory before the disk is touched, so a value that cannot be
// written ends the save with the old file still in place. The name and the library's version are
// updated once the write has succeeded.
TStatus TStructuur::SaveToFile(const std::string& fileName, TLibrary& library) {
    const int unit = library.UnitSystem;
    // ReadHeaderValues accepts 1 to 6, so a file with another unit system could not be opened
    // again.
    if (unit < 1 || unit > 6)
        return TFault{"The unit system " + std::to_string(unit) +
                          " is not one of 1 to 6; nothing was written.",
                      fileName, 0};
    TTextWriter w;
    try {
        WriteStructure(w, *this, fileName, unit, library.DesignMethod);
    } catch (TFileFault& fault) {
        // The text writer is not given a file name, so it is filled in here for the message.
        fault.Fault.File = fileName;
        return fault.Fault;
    }
    if (TStatus written = WriteFileReplacing(fileName, w.Result()); !written)
        return written;
    FileName = fileName;
    library.Version = CurrentVersion;
    if (Calculated)
        Saved = true;
    return Success();
}
