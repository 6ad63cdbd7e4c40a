// The structure data of the report: summary, joints, supports, members, loads by
// load case, sections, materials and the material list.
#include "output/Report.h"

#include <cmath>
#include <set>
#include <string_view>

#include "model/TextFile.h"
#include "model/Units.h"
#include "output/ReportLine.h"

using report::Separator;
using report::Underline;

namespace {

// The member's length from its joints as they stand now, so that the report
// agrees with the joint table even when the structure was changed after the
// last calculation; the stored length when a joint is missing.
double CurrentLength(const TStructuur& structure, const TStaaf& member) {
    const int n = structure.Joints.Count();
    // Joint numbers count from 1, and they are tested before the lookup because a member may name
    // a joint that does not exist.
    if (member.Joint1 < 1 || member.Joint1 > n || member.Joint2 < 1 || member.Joint2 > n)
        return member.Length;
    const TKnoop& a = structure.Joints.Joint(member.Joint1);
    const TKnoop& b = structure.Joints.Joint(member.Joint2);
    // Z counts only in a 3D structure; in a plane one any stored Z is left out. Joints at (0, 0)
    // and (3, 4) give a length of 5.
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = structure.Is3D ? b.Z - a.Z : 0.0;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Length in the display unit: whole millimetres in unit systems 2 and 6.
void LengthField(TReportLine& line, double metres, int units) {
    // The column stays 8 wide in every unit system; only the decimals differ. A length of 4.5 m is
    // written as 4500 in system 2 and as 4.50 in system 1.
    const int decimals = (units == 2 || units == 6) ? 0 : 2;
    line.F(8, decimals, LengthToDisplayUnits(metres, units));
}

// The case number is the index itself, without subtracting 1. The tables in this report ask for
// cases 1 to 9, so element 0 is not used by them.
double CaseFactor(const TStructuur& structure, int loadCase) {
    return structure.CaseFactors[static_cast<std::size_t>(loadCase)];
}

// The load rows below this line do not carry their case number, so this heading is what ties them
// to a case.
void LoadCaseLine(TLineSink& f, const TStructuur& structure, int loadCase) {
    TReportLine line;
    line.Text("Load Combination")
        .I(loadCase, 2)
        .Text(": ")
        .Text(structure.CaseNames[static_cast<std::size_t>(loadCase)].str())
        .Text("  Loadfactor: ")
        .F(5, 3, CaseFactor(structure, loadCase));
    f.WriteLine(line.str());
}

// A case is listed when its factor is not 0, and also with factor 0 when it
// holds loads: the count lines include those loads and the text import must
// find every load it was told of.
template <class List> bool CaseListed(const TStructuur& structure, const List& loads, int c) {
    // A factor other than 0 is enough, even without loads; such a case gets its heading and no
    // rows. With factor 0, a single load in the case is enough.
    if (CaseFactor(structure, c) != 0)
        return true;
    for (const auto& load : loads)
        if (load.LoadCase == c)
            return true;
    return false;
}

// The load is taken by value, so converting it leaves the structure's own load in model units.
void JointLoadRow(TLineSink& f, const TStructuur& structure, TKnoopBelast load, int units) {
    load.ToDisplayUnits(units);
    TReportLine line;
    line.I(load.Joint, 5).F(12, 2, load.Fx).F(10, 2, load.Fy);
    // A component that does not apply is replaced by blanks of the same width, so that later
    // columns stay in place. In a plane frame Fz takes 10 blanks and Mx and My together 20, which
    // leaves Mz under its heading. Without frame action the moments end the row and need no
    // filling.
    if (structure.Is3D)
        line.F(10, 2, load.Fz);
    else
        line.B(10);
    if (structure.IsFrame) {
        if (structure.Is3D)
            line.F(10, 2, load.Mx).F(10, 2, load.My);
        else
            line.B(20);
        line.F(10, 2, load.Mz);
    }
    f.WriteLine(line.str());
}

// Loads of a type outside 1 to 5 get no row. The second table column holds the load type, not the
// load case, which stands in the heading line above the rows.
void MemberLoadRows(TLineSink& f, TStaafbelast load, int units) {
    if (load.LoadType < 1 || load.LoadType > 5)
        return;
    load.ToDisplayUnits(units);
    TReportLine line;
    line.I(load.Member, 5).I(load.LoadType, 5).B(5).Char(load.Axes);
    line.F(10, 2, load.Fx1).F(10, 2, load.Fy1).F(10, 2, load.Fz1);
    // Type 3 has no distance, so its row ends after the three load values.
    if (load.LoadType != 3)
        line.F(10, 2, load.A);
    f.WriteLine(line.str());
    if (load.LoadType == 5) {
        TReportLine second;
        // The second line carries the values at the other end of a type 5 load. Its first width of
        // 26 equals 5 + 5 + 5 + 1 + 10 of the line above, so Fx2 stands right under Fx1 and B
        // under A.
        second.F(26, 2, load.Fx2).F(10, 2, load.Fy2).F(10, 2, load.Fz2).F(10, 2, load.B);
        f.WriteLine(second.str());
    }
}

// A support value: the prescribed displacement or spring constant of a "D" or
// "S" direction, blanks for any other code.
void SupportValue(TReportLine& line, char code, double value) {
    if (code == 'D' || code == 'S')
        line.F(11, 2, value);
    else
        line.B(11);
}

// Codes 0 to 2 are the displacement directions and 3 to 5 the rotations. The support is a copy, so
// its values can be converted in place.
void SupportRow(TLineSink& f, const TStructuur& structure, TSteun support, int units) {
    support.ValuesToDisplayUnits(units);
    const auto& c = support.Codes;
    TReportLine line;
    line.I(support.Joint, 6).B(7).Char(c[0]).B(2).Char(c[1]);
    // Both branches take the same width, which keeps the values further right in their columns: 2
    // blanks and a code make 3, and the two rotation codes with their blanks make 7. A structure
    // that is not a frame fills 7 + 3 = 10 blanks.
    if (structure.Is3D)
        line.B(2).Char(c[2]);
    else
        line.B(3);
    if (structure.IsFrame) {
        if (structure.Is3D)
            line.B(3).Char(c[3]).B(2).Char(c[4]);
        else
            line.B(7);
        line.B(2).Char(c[5]);
    } else {
        line.B(10);
    }
    line.B(2);
    // Values are written for the three displacements, under the headings Dx, Dy and Dz.
    for (std::size_t k = 0; k < 3; ++k)
        SupportValue(line, c[k], support.Values[k]);
    f.WriteLine(line.str());
}

const char* JointLoadTitle(int units) {
    if (IsImperial(units))
        return "Joint Loads [Kips] and Moments [Kips-ft]";
    if (IsKg(units))
        return "Joint Loads [kg] and Moments [kgm]";
    return "Joint Loads [kN] and Moments [kNm]";
}

// Shared by the table with loads and by the empty one written for the kg systems, so both have the
// same title and columns.
void JointLoadTableHead(TLineSink& f, int units) {
    f.WriteLine(JointLoadTitle(units));
    Separator(f);
    f.WriteLine(" Joint No.   Fx        Fy        Fz        Mx        My        Mz");
    Underline(f, 70);
}

// The names of the sections and materials the members use.
std::set<std::string, std::less<>> SectionsUsed(const TStructuur& structure) {
    // The set keeps each name once, however many members use it. It serves as a filter while the
    // library is walked, so the order of the table is that of the library.
    std::set<std::string, std::less<>> names;
    for (const TStaaf& m : structure.Members)
        names.insert(m.SectionName.str());
    return names;
}

std::set<std::string, std::less<>> MaterialsUsed(const TStructuur& structure) {
    std::set<std::string, std::less<>> names;
    for (const TStaaf& m : structure.Members)
        names.insert(m.MaterialName.str());
    return names;
}

} // namespace

void WriteStructureData(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                        bool /*toPrinter*/) {
    const int units = library.UnitSystem;
    f.WriteLine(report::StructureType(structure));
    Separator(f);
    // The counts are those of the lists in the structure, not of the rows written further down.
    f.WriteLine(TReportLine().Text("Number of Joints: ").I(structure.Joints.Count()).str());
    f.WriteLine(TReportLine().Text("Number of Members: ").I(structure.Members.Count()).str());
    f.WriteLine(TReportLine().Text("Number of Restraints: ").I(structure.Supports.Count()).str());
    f.WriteLine(
        TReportLine().Text("Number of Joint Loads: ").I(structure.JointLoads.Count()).str());
    f.WriteLine(
        TReportLine().Text("Number of Member Loads: ").I(structure.MemberLoads.Count()).str());
    f.WriteLine(structure.OwnWeight ? "Own Weight is calculated." : "Own Weight is neglected.");
    // The comparison uses the absolute value, so a drop in temperature is reported as well as a
    // rise. For a difference of 0 the line is left out.
    if (std::fabs(structure.DeltaT) > 1e-20)
        f.WriteLine(TReportLine()
                        .Text("All Members are subjected to a differance in Temperature of:")
                        .F(8, 2, structure.DeltaT)
                        .Text(" K")
                        .str());

    Separator(f);
    // Systems 1 and 5 share the metre heading through the default branch, which also takes any
    // unknown code.
    switch (units) {
    case 2:
    case 6:
        f.WriteLine("Joint Data [mm]");
        break;
    case 3:
        f.WriteLine("Joint Data [ft]");
        break;
    case 4:
        f.WriteLine("Joint Data [in]");
        break;
    default:
        f.WriteLine("Joint Data [m]");
    }
    Separator(f);
    f.WriteLine(" Joint No.    x          y          z");
    Underline(f, 40);
    // The loop variable is a copy on purpose: ToDisplayUnits changes the joint it is called on. A
    // reference would not compile here, because the structure is const.
    for (TKnoop joint : structure.Joints) {
        joint.ToDisplayUnits(units);
        TReportLine line;
        line.I(joint.Number, 6).F(11, 2, joint.X).F(11, 2, joint.Y);
        if (structure.Is3D)
            line.F(11, 2, joint.Z);
        else
            line.B(11);
        f.WriteLine(line.str());
    }

    Separator(f);
    Separator(f);
    f.WriteLine("Support Joints");
    if (IsImperial(units)) {
        f.WriteLine("                                       Displacements [inch] or");
        f.WriteLine("                 Restraints          Spring constants [Kips/inch]");
    } else {
        f.WriteLine("                                        Displacements [mm] or");
        f.WriteLine("                 Restraints            Spring constants [kN/cm]");
    }
    f.WriteLine("Joint No.   rx ry rz  mx my mz          Dx         Dy         Dz");
    Underline(f, 67);
    for (const TSteun& support : structure.Supports)
        SupportRow(f, structure, support, units);

    Separator(f);
    Separator(f);
    f.WriteLine("Member Data");
    Separator(f);
    f.WriteLine(" Member Begin   End   Section        Material     Hinge  Angle  Length");
    Underline(f, 71);
    for (const TStaaf& m : structure.Members) {
        TReportLine line;
        line.I(m.Number, 5).I(m.Joint1, 7).I(m.Joint2, 7).B(3);
        line.T(m.SectionName.str(), 13).B(2).T(m.MaterialName.str(), 13);
        if (structure.IsFrame)
            line.B(3).Char(m.Hinge == '\0' ? '0' : m.Hinge).B(3).I(m.Angle, 4);
        else
            line.B(11);
        LengthField(line, CurrentLength(structure, m), units);
        f.WriteLine(line.str());
    }
    Separator(f);
    Separator(f);

    if (!structure.JointLoads.Empty()) {
        JointLoadTableHead(f, units);
        // Going through the case numbers groups the rows by case, whatever the order of the list;
        // within one case the loads keep their list order.
        for (int c = 1; c <= 9; ++c) {
            if (!CaseListed(structure, structure.JointLoads, c))
                continue;
            LoadCaseLine(f, structure, c);
            for (const TKnoopBelast& load : structure.JointLoads)
                if (load.LoadCase == c)
                    JointLoadRow(f, structure, load, units);
        }
        Separator(f);
        Separator(f);
    } else if (IsKg(units)) {
        // Nothing else in the structure data tells kg from kN: an empty table
        // keeps the unit system for the text import.
        JointLoadTableHead(f, units);
        Separator(f);
        Separator(f);
    }

    if (!structure.MemberLoads.Empty()) {
        f.WriteLine("Member Load");
        Separator(f);
        f.WriteLine("Member  Case  L/G      qx        qy        qz      Distance");
        Underline(f, 62);
        // Same grouping as for the joint loads. The heading line must come before the rows of its
        // case, since they depend on it for the case number.
        for (int c = 1; c <= 9; ++c) {
            if (!CaseListed(structure, structure.MemberLoads, c))
                continue;
            LoadCaseLine(f, structure, c);
            for (const TStaafbelast& load : structure.MemberLoads)
                if (load.LoadCase == c)
                    MemberLoadRows(f, load, units);
        }
        Separator(f);
        Separator(f);
    }
}

void WriteSectionData(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                      bool /*toPrinter*/) {
    const int units = library.UnitSystem;
    f.WriteLine("Section Data");
    if (IsImperial(units))
        f.WriteLine("               [in2]    [in4]     [in4]    [in4]   [in]  [in]  [lb/ft]");
    else
        f.WriteLine("               [cm2]    [cm4]     [cm4]    [cm4]   [mm]  [mm]  [kg/m]");
    f.WriteLine("Name             Ax       Ix        Iy        It     ex    ey     M  ");
    Underline(f, 71);
    const auto used = SectionsUsed(structure);
    // The walk is over the library, so a section name that members use but the library lacks gives
    // no row. Each section is a copy, converted after the filter.
    for (TProfiel section : library.Sections) {
        if (used.find(section.Name.str()) == used.end())
            continue;
        section.ToDisplayUnits(units);
        TReportLine line;
        line.T(section.Name.str(), 12).F(7, 2, section.Ax).F(10, 2, section.Ix);
        line.F(10, 2, section.Iy).F(10, 2, section.It).F(7, 1, section.Ex).F(7, 1, section.Ey);
        line.F(7, 2, section.M);
        f.WriteLine(line.str());
    }
    Separator(f);
    Separator(f);
}

void WriteMaterialData(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                       bool /*toPrinter*/) {
    const int units = library.UnitSystem;
    f.WriteLine("Material Data");
    f.WriteLine(std::string(12, ' '));
    if (IsImperial(units))
        f.WriteLine("Name           E [kip/in2]  G [kip/in2]  Re [kip/in2] alfa [106 1/K]");
    else
        f.WriteLine("Name           E [kN/cm2]   G [kN/cm2]   Re [N/mm2]   alfa [106 1/K]");
    Underline(f, 69);
    const auto used = MaterialsUsed(structure);
    // Filtered and copied like the sections: library order, used materials only, and the library
    // itself stays in model units.
    for (TMateriaal material : library.Materials) {
        if (used.find(material.Name.str()) == used.end())
            continue;
        material.ToDisplayUnits(units);
        TReportLine line;
        line.T(material.Name.str(), 12).F(10, 0, material.E).F(14, 0, material.G);
        line.F(10, 2, material.Re).F(16, 2, material.Alpha);
        f.WriteLine(line.str());
    }
    Separator(f);
    Separator(f);
}

void WriteMaterialList(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                       bool /*toPrinter*/) {
    const int units = library.UnitSystem;
    f.WriteLine("Material List");
    Separator(f);
    switch (units) {
    case 2:
    case 6:
        f.WriteLine(" Member Section        Material     Length [mm]  Weight [kg]");
        break;
    case 3:
        f.WriteLine(" Member Section        Material     Length [ft]  Weight [Lbs]");
        break;
    case 4:
        f.WriteLine(" Member Section        Material     Length [in]  Weight [Lbs]");
        break;
    default:
        f.WriteLine(" Member Section        Material     Length [m]   Weight [kg]");
    }
    Underline(f, 64);
    // The total is the sum of the rows, from the structure as it stands, not the
    // figure of the last calculation.
    double total = 0;
    for (const TStaaf& m : structure.Members) {
        const TProfiel* section = library.Sections.Find(m.SectionName.str());
        // A member whose section is not in the library has no weight per length to work with. It
        // is skipped before the sum, so it is missing from the rows and the total alike.
        if (!section)
            continue;
        const double length = CurrentLength(structure, m);
        // Both factors are still in model units here: 20 kg/m over 3 m gives 60 kg. Conversion
        // waits until a figure is written.
        const double weight = section->M * length;
        // The sum takes unrounded weights and is converted once at the end, so it can differ in
        // the last digit from the printed rows added by hand. Three members of 0.0004 kg each
        // print as 0.000, while the total prints as 0.001.
        total += weight;
        TReportLine line;
        line.I(m.Number, 5).B(3).T(m.SectionName.str(), 13).B(2).T(m.MaterialName.str(), 13);
        LengthField(line, length, units);
        line.F(14, 3, WeightToDisplayUnits(weight, units));
        f.WriteLine(line.str());
    }
    Separator(f);
    Separator(f);
    f.WriteLine(
        TReportLine().Text("Total Weight: ").F(14, 3, WeightToDisplayUnits(total, units)).str());
    Separator(f);
    Separator(f);
}

void WriteReportBody(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                     bool toPrinter) {
    WriteStructureData(f, structure, library, toPrinter);
    WriteSectionData(f, structure, library, toPrinter);
    WriteMaterialData(f, structure, library, toPrinter);
    WriteMaterialList(f, structure, library, toPrinter);
    // Results exist only after a calculation; otherwise the report ends with the material list.
    // The first four parts are written in either case.
    if (structure.Calculated) {
        WriteResults(f, structure, library, toPrinter);
        WriteMemberNTMTables(f, structure, library, toPrinter);
    }
}

void WriteTextReport(TLineSink& f, const TStructuur& structure, const TLibrary& library) {
    f.WriteLine("Kavelorn for Windows version 2.04");
    f.WriteLine("");
    f.WriteLine(structure.FileName);
    f.WriteLine("");
    for (const std::string& header : structure.HeaderLines)
        f.WriteLine(header);
    // This blank line separates the header lines from the body and is written even when there are
    // no header lines.
    f.WriteLine("");
    WriteReportBody(f, structure, library, false);
}

// Differs from the text report in its first line and in leaving out the header lines; the body
// comes from the same routine.
void WritePrintedReport(TLineSink& f, const TStructuur& structure, const TLibrary& library) {
    f.WriteLine("Kavelorn for Windows v2.04");
    f.WriteLine("");
    f.WriteLine(structure.FileName);
    f.WriteLine("");
    WriteReportBody(f, structure, library, true);
}

TStatus WriteTextFile(const TStructuur& structure, const TLibrary& library,
                      const std::string& fileName) {
    // The report is complete in memory before the disk is touched, and the outcome of the file
    // write is handed to the caller as it is.
    TTextSink sink;
    WriteTextReport(sink, structure, library);
    return WriteFileReplacing(fileName, sink.Text());
}
