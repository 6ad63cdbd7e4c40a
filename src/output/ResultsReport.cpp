// The results of the report: joint displacements, member end forces and
// stresses, the buckling table, the reactions and the internal-force tables of
// the members chosen in the internal-force window.
#include <cstddef>

#include "model/Units.h"
#include "output/Report.h"
#include "output/ReportLine.h"
#include "results/Buckling.h"
#include "results/StaafSpanning.h"

using report::Separator;
using report::Underline;

namespace {

// Rotations are shown in degrees; the factor is 180/pi to double precision.
constexpr double RadianToDegree = 57.29577951307855;

// The number of unknowns per joint, and so the distance between the blocks of two joints in the
// displacement vector. A 3D frame has three translations and three rotations, a 3D truss three
// translations, a 2D frame two translations and one rotation, a 2D truss two translations.
int DofPerJoint(const TStructuur& structure) {
    if (structure.Is3D)
        return structure.IsFrame ? 6 : 3;
    return structure.IsFrame ? 3 : 2;
}

// Whether a member's begin end carries more than the axial force of its end.
bool BeginRowWritten(const TStructuur& structure) {
    // In a truss without member loads or own weight the axial force is the same along the member,
    // so the row of the end joint tells everything. Forces and stresses both use this test, so
    // their tables agree on which ends they show.
    return structure.IsFrame || !structure.MemberLoads.Empty() || structure.OwnWeight;
}

// Gives one row per joint in the order of the joint numbers, while the values are stored in the
// solver's sequence; SeqOf leads from one to the other.
void Displacements(TLineSink& f, const TStructuur& structure, int units) {
    // \xB0 is the degree sign in Windows-1252. The bracket behind it also ends the escape: a digit
    // or a letter from a to f there would be read as part of the number.
    f.WriteLine(IsImperial(units) ? "Joint Displacements [inch] and Rotations [\xB0]"
                                  : "Joint Displacements [mm] and Rotations [\xB0]");
    Separator(f);
    f.WriteLine(" Joint     x-displ   y-displ   z-displ    x-rot     y-rot     z-rot");
    Underline(f, 69);
    const int dof = DofPerJoint(structure);
    const std::size_t size = structure.Displacements.size();
    for (int j = 1; j <= structure.Joints.Count(); ++j) {
        // The joint's block in the solver's order: translations, then rotations.
        double u[6] = {0, 0, 0, 0, 0, 0};
        const int seq = structure.Joints.SeqOf(j);
        // A joint without a positive sequence number keeps its zeros and still gets a row. In a 3D
        // frame sequence 3 starts at index (3 - 1) * 6 = 12 and takes 12 to 17; places beyond the
        // end of the vector stay zero as well.
        if (seq > 0) {
            const std::size_t first =
                static_cast<std::size_t>(seq - 1) * static_cast<std::size_t>(dof);
            for (int k = 0; k < dof; ++k)
                if (first + static_cast<std::size_t>(k) < size)
                    u[k] = structure.Displacements[first + static_cast<std::size_t>(k)];
        }
        double x = u[0], y = u[1], z = 0, rx = 0, ry = 0, rz = 0;
        if (structure.Is3D) {
            z = u[2];
            if (structure.IsFrame) {
                rx = u[3];
                ry = u[4];
                rz = u[5];
            }
        } else if (structure.IsFrame) {
            // The third unknown of a 2D frame is the rotation about z, where a 3D structure has
            // the z translation.
            rz = u[2];
        }
        TReportLine line;
        line.I(j, 5).F(12, 3, DisplacementToDisplayUnits(x, units));
        line.F(10, 3, DisplacementToDisplayUnits(y, units));
        if (structure.Is3D)
            line.F(10, 3, DisplacementToDisplayUnits(z, units));
        else if (structure.IsFrame)
            line.B(10);
        // Values that a 2D frame does not have are left as blanks of the same width, 10 for z and
        // 20 for the rotations about x and y, so that the last rotation stays under its heading. A
        // 2D truss row ends after y.
        if (structure.IsFrame) {
            if (structure.Is3D)
                line.F(10, 3, rx * RadianToDegree).F(10, 3, ry * RadianToDegree);
            else
                line.B(20);
            line.F(10, 3, rz * RadianToDegree);
        }
        f.WriteLine(line.str());
    }
}

// The end forces are taken as stored with the member and only converted to display units here.
void MemberForces(TLineSink& f, const TStructuur& structure, int units) {
    if (IsImperial(units))
        f.WriteLine("Member Forces [Kips] and Moments [Kips-ft]");
    else if (IsKg(units))
        f.WriteLine("Member Forces [kg] and Moments [kgm]");
    else
        f.WriteLine("Member Forces [kN] and Moments [kNm]");
    Separator(f);
    f.WriteLine(" Member Joint     Fx       Fy       Fz       Mx       My       Mz");
    Underline(f, 69);
    const bool both = BeginRowWritten(structure);
    for (const TStaaf& m : structure.Members) {
        for (int end = 0; end < 2; ++end) {
            if (end == 0 && !both)
                continue;
            // Six places per end, the begin end from 0 and the other from 6, in the order of the
            // headings. The places are the same for all structure types: the moment about z is at
            // 5 in a 2D frame too, unlike in the packed displacement vector.
            const double* v = &m.EndForces[end == 0 ? 0 : 6];
            TReportLine line;
            line.I(m.Number, 5).I(end == 0 ? m.Joint1 : m.Joint2, 7);
            line.F(9, 2, ForceToDisplayUnits(v[0], units));
            // A single row holds Fx alone. With both rows a truss adds the transverse forces, and
            // only a frame adds moments.
            if (both) {
                line.F(9, 2, ForceToDisplayUnits(v[1], units));
                if (structure.Is3D)
                    line.F(9, 2, ForceToDisplayUnits(v[2], units));
                else
                    line.B(9);
                if (structure.IsFrame) {
                    if (structure.Is3D)
                        line.F(9, 2, MomentToDisplayUnits(v[3], units))
                            .F(9, 2, MomentToDisplayUnits(v[4], units));
                    else
                        line.B(18);
                    line.F(9, 2, MomentToDisplayUnits(v[5], units));
                }
            }
            f.WriteLine(line.str());
        }
    }
}

// Unlike the end forces, the stresses are worked out here from the member and its section in the
// library, and written as they come back, without a conversion in this routine.
void MemberStresses(TLineSink& f, const TStructuur& structure, const TLibrary& library, int units) {
    f.WriteLine(IsImperial(units) ? "Member Stress [Kips/inch\xB2]" : "Member Stress [N/mm\xB2]");
    Separator(f);
    f.WriteLine(" Member Joint    SAx     SDy     SDz     STx     SBy     SBz    SRes");
    Underline(f, 70);
    const bool both = BeginRowWritten(structure);
    for (const TStaaf& m : structure.Members) {
        TMemberStresses s;
        Berekenstaafspanning(structure, library, m, s);
        // Without its section a member has no stresses to show.
        if (!s.SectionFound)
            continue;
        for (int end = 0; end < 2; ++end) {
            if (end == 0 && !both)
                continue;
            const TEndStresses& e = end == 0 ? s.Begin : s.End;
            TReportLine line;
            line.I(m.Number, 5).I(end == 0 ? m.Joint1 : m.Joint2, 7).F(8, 1, e.SAx);
            if (both) {
                line.F(8, 1, e.SDy);
                if (structure.Is3D)
                    line.F(8, 1, e.SDz);
                else
                    line.B(8);
                // The resulting stress goes with the bending stresses, so trusses do not show it.
                // In a 2D frame 16 blanks stand for STx and SBy, which keeps SBz and SRes in their
                // columns.
                if (structure.IsFrame) {
                    if (structure.Is3D)
                        line.F(8, 1, e.STx).F(8, 1, e.SBy);
                    else
                        line.B(16);
                    line.F(8, 1, e.SBz).F(8, 1, e.SRes);
                }
            }
            f.WriteLine(line.str());
        }
    }
}

// A member for which Berekenknik returns false gets no row, so the table can have fewer rows than
// there are members.
void BucklingTable(TLineSink& f, const TStructuur& structure, const TLibrary& library, int units) {
    f.WriteLine(IsImperial(units) ? "Buckling Stress [Kips/inch\xB2] and Buckling Force [Kips]"
                                  : "Buckling Stress [N/mm\xB2] and Buckling Force [kN]");
    f.WriteLine("                                          Maximum          Maximum");
    f.WriteLine(" Member begin   end    Limit- Slenderness   Buckl. Stress   Buckl. F.");
    Underline(f, 71);
    for (const TStaaf& m : structure.Members) {
        TBucklingValues v;
        if (!Berekenknik(library, m, v))
            continue;
        // The title names kN in the kg systems too, so the load is given in kN there.
        const double nk = IsKg(units) ? KgToKN(v.Nk) : v.Nk;
        TReportLine line;
        line.I(m.Number, 5).I(m.Joint1, 7).I(m.Joint2, 7);
        // The columns end at characters 5, 12, 19, 29, 38, 48, 58 and 68. A number too wide for
        // its field is written whole and moves the rest of its row to the right.
        line.F(10, 1, v.LambdaE).F(9, 1, v.Lambda).F(10, 1, v.SigmaK).F(10, 1, v.Sigma);
        line.F(10, 2, nk);
        f.WriteLine(line.str());
    }
}

// One row per support, in the order in which the structure holds them and not by joint number.
void Reactions(TLineSink& f, const TStructuur& structure, int units) {
    if (IsImperial(units))
        f.WriteLine("Reaction Forces [Kips] and Moments [Kips-ft]");
    else if (IsKg(units))
        f.WriteLine("Reaction Forces [kg] and Moments [kgm]");
    else
        f.WriteLine("Reaction Forces [kN] and Moments [kNm]");
    Separator(f);
    f.WriteLine(" Joint      Rx        Ry        Rz        Rmx       Rmy       Rmz");
    Underline(f, 69);
    for (const TSteun& s : structure.Supports) {
        // Six fixed places as in the end forces of a member: forces at 0 to 2, moments at 3 to 5,
        // whatever the structure type.
        const auto& r = s.Reactions;
        TReportLine line;
        line.I(s.Joint, 5).F(11, 2, ForceToDisplayUnits(r[0], units));
        line.F(10, 2, ForceToDisplayUnits(r[1], units));
        if (structure.Is3D)
            line.F(10, 2, ForceToDisplayUnits(r[2], units));
        else
            line.B(10);
        if (structure.IsFrame) {
            if (structure.Is3D)
                line.F(10, 2, MomentToDisplayUnits(r[3], units))
                    .F(10, 2, MomentToDisplayUnits(r[4], units));
            else
                line.B(20);
            line.F(10, 2, MomentToDisplayUnits(r[5], units));
        }
        f.WriteLine(line.str());
    }
}

// Stresses have no title of their own for the kg systems, which share N/mm\xB2 with the kN ones;
// only the force titles tell the three apart.
const char* NtmTitle(bool stresses, int units) {
    if (stresses)
        return IsImperial(units)
                   ? "Axial-, Shear- and Bending Stress [Kips/inch\xB2] , Deflection [inch]"
                   : "Axial-, Shear- and Bending Stress [N/mm\xB2] , Deflection [mm]";
    if (IsImperial(units))
        return "Axial- and Shear Forces [Kips], Moments [Kips-ft] , Deflection [inch]";
    if (IsKg(units))
        return "Axial- and Shear Forces [kg], Moments [kgm] , Deflection [mm]";
    return "Axial- and Shear Forces [kN], Moments [kNm] , Deflection [mm]";
}

// StressMode and Is3D together choose the title, the headings, the length of the underline and the
// values of a row. A column added or moved in one of the four layouts has to change in its heading
// and in its value list alike.
void NtmTable(TLineSink& f, const TStructuur& structure, const TStaaf& m, int units) {
    const bool stresses = structure.StressMode;
    f.WriteLine(NtmTitle(stresses, units));
    Separator(f);
    f.WriteLine(TReportLine()
                    .Text("Member No. ")
                    .I(m.Number)
                    .Text(":")
                    .Text("       Joint No. ")
                    .I(m.Joint1)
                    .Text(" to ")
                    .I(m.Joint2)
                    .str());
    Separator(f);
    if (structure.Is3D) {
        // Both 3D layouts have eight value columns; with stresses the last one is the resulting
        // stress in place of the deflection in z.
        f.WriteLine(stresses
                        ? " distance  SNx     Ty      Tz     TMx     SMy     SMz      fy    SRes"
                        : " distance  N      Ty      Tz      Mx      My      Mz      fy      fz");
        Underline(f, 71);
    } else if (stresses) {
        f.WriteLine(" distance     SNx       Ty       SMz        fy       SRes");
        Underline(f, 60);
    } else {
        f.WriteLine(" distance     N        Ty        Mz        fy");
        Underline(f, 49);
    }
    const int n = m.Points.Count();
    // The points are taken as evenly spaced with one at each end: a length of 5 with 11 points
    // gives 5 / 10 = 0.5, and the last row stands at 10 * 0.5 = 5. The test avoids a division by
    // zero for a single point, which then stands at distance 0. Without points the table is only
    // its headings.
    const double step = n > 1 ? LengthToDisplayUnits(m.Length / (n - 1), units) : 0.0;
    for (int i = 0; i < n; ++i) {
        // A copy, because ToDisplayUnits changes the point in place and the member has to keep its
        // own units.
        Tntm p = m.Points[i];
        p.ToDisplayUnits(units);
        TReportLine line;
        if (structure.Is3D) {
            // A 3D row takes 6 + 8 * 8 = 70 characters, just within the underline of 71.
            line.F(6, 2, i * step);
            if (stresses)
                for (double v : {p.SNx, p.STy, p.STz, p.TMx, p.SMy, p.SMz, p.DeflectionY, p.SRes})
                    line.F(8, 2, v);
            else
                for (double v : {p.N, p.Ty, p.Tz, p.Mx, p.My, p.Mz, p.DeflectionY, p.DeflectionZ})
                    line.F(8, 2, v);
        } else {
            // The 2D rows have room for wider fields: 7 + 5 * 10 = 57 characters with stresses and
            // 7 + 4 * 10 = 47 with forces, under lines of 60 and 49.
            line.F(7, 2, i * step);
            if (stresses)
                for (double v : {p.SNx, p.STy, p.SMz, p.DeflectionY, p.SRes})
                    line.F(10, 2, v);
            else
                for (double v : {p.N, p.Ty, p.Mz, p.DeflectionY})
                    line.F(10, 2, v);
        }
        f.WriteLine(line.str());
    }
    // Closes the table with a blank line, so that the tables of several members stay apart.
    Separator(f);
}

} // namespace

// Writes the type of structure and then five tables in a fixed order, with two separators between
// one table and the next. The units come from the library and are handed to each table, so that
// all of them use the same system.
void WriteResults(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                  bool /*toPrinter*/) {
    const int units = library.UnitSystem;
    f.WriteLine(report::StructureType(structure));
    Separator(f);
    Displacements(f, structure, units);
    Separator(f);
    Separator(f);
    MemberForces(f, structure, units);
    Separator(f);
    Separator(f);
    MemberStresses(f, structure, library, units);
    Separator(f);
    Separator(f);
    BucklingTable(f, structure, library, units);
    Separator(f);
    Separator(f);
    Reactions(f, structure, units);
}

// Writes one table for each member marked with NtmSelected, in the order of the members, and
// nothing at all when none is marked.
void WriteMemberNTMTables(TLineSink& f, const TStructuur& structure, const TLibrary& library,
                          bool /*toPrinter*/) {
    for (const TStaaf& m : structure.Members)
        if (m.NtmSelected)
            NtmTable(f, structure, m, library.UnitSystem);
}
