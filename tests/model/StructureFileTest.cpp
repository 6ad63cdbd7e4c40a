/*
 * Proves that a TStructuur survives its file in each unit system and structure type, that a file
 * can be opened or combined into a model, and that a failed load or save changes neither model nor
 * library nor the old file. FullStructure and GoldenStructure build models in metres and kN,
 * SaveToFile converts them to the library's unit system, LoadFromFile converts back, and
 * ExpectSameStructure compares the two ends. The second argument of LoadFromFile chooses between
 * replacing the model and appending to it. The TextFile tests at the end check the number formats
 * and the line reader on which these results rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "model/Editing.h"
#include "model/Kern.h"
#include "model/NumberText.h"
#include "model/TextFile.h"
#include "model/FileTestSupport.h"
#include "support/TestSupport.h"

namespace {

// The sections have a name and a mass but no dimensions, which is enough for UpdateGeometry to
// give members a weight.
TLibrary SectionLibrary() {
    TLibrary lib;
    lib.Reset();
    // The masses are all written as doubles, 393.0 included, because the list in the loop needs
    // pairs of one type.
    for (auto [name, mass] : {std::pair{"IPE 300", 42.2}, std::pair{"HEA 100", 16.7},
                              std::pair{"HE 1000 x 393", 393.0}}) {
        TProfiel p;
        p.Name = name;
        p.M = mass;
        lib.Sections.Add(p);
    }
    return lib;
}

// A structure that touches every field the file holds.
// `variant` turns the view switches over, so that a loop over variants sets each both ways.
TStructuur FullStructure(bool is3D, bool isFrame, bool calculated, int variant = 0) {
    TStructuur s;
    // Chosen to tempt the reader: lines that begin with 21 or with the word version but are not a
    // version line, an empty line, leading blanks, and single bytes above 127. Each must stay a
    // header line.
    s.HeaderLines = {"Warehouse roof, grid A-C", "", "   indented, with a degree sign \xB0 and m\xB2",
                     "21 tons of steel", "  21", "version of the client's drawing"};
    s.Is3D = is3D;
    s.IsFrame = isFrame;
    s.OwnWeight = true;
    s.DeltaT = -12.5;
    TView& v = s.View;
    bool* flags[] = {&v.ShowStructure,  &v.ShowJointNumbers, &v.ShowMemberNumbers,
                     &v.ShowForces,     &v.ShowMoments,      &v.ShowRestraints,
                     &v.ShowDisplacements, &v.ShowNTM,       &v.ShowAxial,
                     &v.ShowShear,      &v.ShowBending,      &v.ShowTorsion,
                     &v.ShowDeflection, &v.ShowResultStress};
    int i = 0;
    // Turns every third switch off. With variant 0 these are indexes 1, 4, 7 and so on, with
    // variant 1 they are 0, 3, 6; three variants in a row therefore switch each flag off once and
    // on twice.
    for (bool* f : flags)
        *f = ((i++ + variant) % 3) != 1;
    // Full turns both ways, whose texts are longer than those of common angles.
    v.AngleH = -360;
    v.AngleV = 360;
    v.ForceFactor = 2.5;
    v.DisplacementFactor = -123.456; // a negative value glued to the one before
    v.NTMFactor = -1e-3;

    // Mixes plain values with 1e-7 and with a number that has more digits than the file keeps,
    // which is why coordinates are compared with a tolerance. A plane structure gets Z = 0.
    const double xyz[][3] = {{0, 0, 0}, {6.125, 0, 0}, {6.125, 4.5, -2.25}, {0, 4.5, 1e-7},
                             {-3.3333333333333335, 12.75, 100.0}};
    // The places differ from the joint numbers: joint 4 stands at place 5 and joint 5 at place 4.
    // Displacements are stored by place, so a mix-up of the two would show.
    const int seq[] = {2, 1, 3, 5, 4};
    for (int k = 0; k < 5; ++k)
        s.Joints.Add(TKnoop{k + 1, seq[k], xyz[k][0], xyz[k][1], is3D ? xyz[k][2] : 0.0});

    // Together the members cover names with blanks, a section and a material that are empty,
    // numeric, letter and blank hinge codes, and angles from -360 to 360.
    const struct {
        int j1, j2;
        const char* section;
        const char* material;
        char hinge;
        int angle;
    } members[] = {{1, 2, "IPE 300", "S235", '0', 0},
                   {2, 3, "HE 1000 x 393", "Steel S355 JR", '2', 360},
                   {3, 4, "HEA 100", "S235", 'B', -360},
                   {1, 4, "IPE 300", "S 355", 'E', 45},
                   {4, 5, "", "", ' ', -90}};
    int n = 0;
    for (const auto& d : members) {
        TStaaf m;
        m.CreateParts();
        m.Number = ++n;
        m.Joint1 = d.j1;
        m.Joint2 = d.j2;
        m.SectionName = d.section;
        m.MaterialName = d.material;
        m.Hinge = d.hinge;
        m.Angle = d.angle;
        s.Members.Add(m);
    }

    // Every code in every direction; values only where a code gives them meaning.
    const char* codes[] = {"RRRRRR", " RDS R", "DS RSD", "SD  DS"};
    int joint = 1;
    for (const char* c : codes) {
        TSteun sup;
        sup.Joint = joint++;
        for (int k = 0; k < 6; ++k)
            sup.Codes[static_cast<std::size_t>(k)] = c[k];
        // Values exist for the first three directions only. For " RDS R" the D at index 2 gives
        // -0.0125 x 3 = -0.0375, while the S at index 3 has no value to go with it.
        for (int k = 0; k < 3; ++k) {
            const char code = c[k];
            sup.Values[static_cast<std::size_t>(k)] =
                code == 'D' ? -0.0125 * (k + 1) : code == 'S' ? 1500.0 * (k + 1) : 0.0;
        }
        s.Supports.Add(sup);
    }

    // Load cases 1, 5 and 9 on joints 2, 1 and 5: both ends of the allowed range and its middle.
    for (int lc = 1; lc <= 9; lc += 4)
        s.JointLoads.Add(TKnoopBelast{lc % 5 + 1, lc, -10.5 * lc, 20.25, -3.0, 1.5, -2.5, 0.125});

    n = 0;
    // Five load types with two axis systems give ten loads. Members are visited twice each, and
    // the tenth load wraps round to load case 1. Types 4 and 5 alone use the distance B and the
    // second set of forces; for the others these stay zero.
    for (int type = 1; type <= 5; ++type)
        for (char axes : {'L', 'G'}) {
            TStaafbelast l;
            l.Member = n % 5 + 1;
            l.LoadCase = n % 9 + 1;
            l.LoadType = type;
            l.Axes = axes;
            l.A = 0.5 * type;
            l.B = type >= 4 ? 1.25 : 0.0;
            l.Fx1 = -1.0 * type;
            l.Fy1 = -12.5;
            l.Fz1 = 3.75;
            l.Fx2 = type >= 4 ? -2.0 : 0.0;
            l.Fy2 = type >= 4 ? -25.0 : 0.0;
            l.Fz2 = type >= 4 ? 7.5 : 0.0;
            s.MemberLoads.Add(l);
            ++n;
        }

    // Index 0 is a filler, as load cases count from 1. TrimText takes off the blanks around the
    // seventh name; the double blanks inside it stay and must come back from the file.
    const char* names[] = {"", "Dead load", "Live load roof", "Wind from north-east", "Snow",
                           "Temperature", "Crane", "  two  inner  blanks", "LoadCase 8", "x"};
    const double factors[] = {0, 1.35, 1.5, -0.9, 0, 1.0, 0.75, 1e-3, 2.0, 1.0};
    for (std::size_t k = 1; k <= 9; ++k) {
        s.CaseNames[k] = std::string(TrimText(names[k]));
        s.CaseFactors[k] = factors[k];
    }

    // The results are invented, not calculated. They need to differ from one another and to have
    // both signs, so that a swapped column or a lost minus is noticed.
    if (calculated) {
        s.Calculated = true;
        const TLibrary lib = SectionLibrary();
        // Comes before the weights are added up, because it supplies each member's length,
        // direction and weight from the joints and the section list.
        s.Members.UpdateGeometry(s.Joints, is3D, lib.Sections);
        int m = 0;
        for (TStaaf& member : s.Members) {
            // Even indexes are positive and odd ones negative: the first member starts with 0.55,
            // -1.65, 2.75.
            for (std::size_t k = 0; k < 12; ++k)
                member.EndForces[k] = (k % 2 ? -1.0 : 1.0) * (m + 1) * (k + 0.5) * 1.1;
            member.CheckOK = m % 2 == 0;
            ++m;
        }
        for (TSteun& sup : s.Supports)
            for (std::size_t k = 0; k < 6; ++k)
                sup.Reactions[k] = (k % 2 ? -1.0 : 1.0) * (sup.Joint + 0.25 * k) * 3.3;
        // Plane truss 2, space truss 3, plane frame 3, space frame 6. The displacement list is
        // this number times the five joints, so it has 10 to 30 entries.
        const int dof = is3D ? (isFrame ? 6 : 3) : (isFrame ? 3 : 2);
        s.DofPerJoint = dof;
        s.Displacements.resize(5u * static_cast<std::size_t>(dof));
        // The sign pattern has period three, giving 0.001, -0.002, -0.003, 0.004 and so on.
        for (std::size_t k = 0; k < s.Displacements.size(); ++k)
            s.Displacements[k] = (k % 3 ? -1.0 : 1.0) * 1e-3 * static_cast<double>(k + 1);
        s.TotalWeight = s.Members.TotalWeight();
    }
    return s;
}

// Takes the expected structure first. Pass results as false for a structure that was not
// calculated; geometry, end forces, reactions, displacements and total weight are then left out.
// FileName, Saved and the weight of single members are not compared in either case.
void ExpectSameStructure(const TStructuur& a, const TStructuur& b, bool results) {
    const double rel = 1e-13, abs = 1e-15;
    EXPECT_EQ(a.HeaderLines, b.HeaderLines);
    EXPECT_EQ(a.Is3D, b.Is3D);
    EXPECT_EQ(a.IsFrame, b.IsFrame);
    EXPECT_EQ(a.OwnWeight, b.OwnWeight);
    EXPECT_EQ(a.Calculated, b.Calculated);
    EXPECT_TRUE(Near(a.DeltaT, b.DeltaT, rel, abs));
    const TView &va = a.View, &vb = b.View;
    // Compares the fourteen switches in one go; both lists must name them in the same order. If
    // one differs, the message shows the two tuples rather than the name of the switch.
    EXPECT_EQ(std::tie(va.ShowStructure, va.ShowJointNumbers, va.ShowMemberNumbers, va.ShowForces,
                       va.ShowMoments, va.ShowRestraints, va.ShowDisplacements, va.ShowNTM,
                       va.ShowAxial, va.ShowShear, va.ShowBending, va.ShowTorsion,
                       va.ShowDeflection, va.ShowResultStress),
              std::tie(vb.ShowStructure, vb.ShowJointNumbers, vb.ShowMemberNumbers, vb.ShowForces,
                       vb.ShowMoments, vb.ShowRestraints, vb.ShowDisplacements, vb.ShowNTM,
                       vb.ShowAxial, vb.ShowShear, vb.ShowBending, vb.ShowTorsion,
                       vb.ShowDeflection, vb.ShowResultStress));
    EXPECT_EQ(va.AngleH, vb.AngleH);
    EXPECT_EQ(va.AngleV, vb.AngleV);
    // Looser than the rest, because the view factors stand in the file with seven digits and
    // rounding can cost up to 5e-7 of the value.
    EXPECT_TRUE(Near(va.ForceFactor, vb.ForceFactor, 1e-6));
    EXPECT_TRUE(Near(va.DisplacementFactor, vb.DisplacementFactor, 1e-6));
    EXPECT_TRUE(Near(va.NTMFactor, vb.NTMFactor, 1e-6));

    ASSERT_EQ(a.Joints.Count(), b.Joints.Count());
    for (int i = 0; i < a.Joints.Count(); ++i) {
        SCOPED_TRACE("joint " + std::to_string(i + 1));
        EXPECT_EQ(a.Joints[i].Number, b.Joints[i].Number);
        EXPECT_EQ(a.Joints[i].Seq, b.Joints[i].Seq);
        EXPECT_TRUE(Near(a.Joints[i].X, b.Joints[i].X, rel, abs));
        EXPECT_TRUE(Near(a.Joints[i].Y, b.Joints[i].Y, rel, abs));
        EXPECT_TRUE(Near(a.Joints[i].Z, b.Joints[i].Z, rel, abs));
    }
    ASSERT_EQ(a.Members.Count(), b.Members.Count());
    for (int i = 0; i < a.Members.Count(); ++i) {
        SCOPED_TRACE("member " + std::to_string(i + 1));
        const TStaaf &ma = a.Members[i], &mb = b.Members[i];
        EXPECT_EQ(std::tie(ma.Number, ma.Joint1, ma.Joint2, ma.Angle, ma.Hinge),
                  std::tie(mb.Number, mb.Joint1, mb.Joint2, mb.Angle, mb.Hinge));
        EXPECT_EQ(ma.SectionName.str(), mb.SectionName.str());
        EXPECT_EQ(ma.MaterialName.str(), mb.MaterialName.str());
        // These fields are filled by a calculation and stored in the result section, so without
        // one there is nothing to compare.
        if (results) {
            for (double TStaaf::*f : {&TStaaf::Length, &TStaaf::Cx, &TStaaf::Cy, &TStaaf::Cz,
                                      &TStaaf::Cxz})
                EXPECT_TRUE(Near(ma.*f, mb.*f, rel, abs));
            for (std::size_t k = 0; k < 12; ++k)
                EXPECT_TRUE(Near(ma.EndForces[k], mb.EndForces[k], rel, abs)) << "force " << k;
            EXPECT_EQ(ma.CheckOK, mb.CheckOK);
        }
    }
    ASSERT_EQ(a.Supports.Count(), b.Supports.Count());
    for (int i = 0; i < a.Supports.Count(); ++i) {
        SCOPED_TRACE("support " + std::to_string(i + 1));
        EXPECT_EQ(a.Supports[i].Joint, b.Supports[i].Joint);
        // Compares the six codes as stored, with a blank for a free direction, although the file
        // shows such a direction as F.
        EXPECT_EQ(a.Supports[i].Codes, b.Supports[i].Codes);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_TRUE(Near(a.Supports[i].Values[k], b.Supports[i].Values[k], rel, abs));
        if (results) {
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_TRUE(Near(a.Supports[i].Reactions[k], b.Supports[i].Reactions[k], rel, abs));
        }
    }
    ASSERT_EQ(a.JointLoads.Count(), b.JointLoads.Count());
    for (int i = 0; i < a.JointLoads.Count(); ++i) {
        const TKnoopBelast &la = a.JointLoads[i], &lb = b.JointLoads[i];
        EXPECT_EQ(la.Joint, lb.Joint);
        EXPECT_EQ(la.LoadCase, lb.LoadCase);
        for (double TKnoopBelast::*f : {&TKnoopBelast::Fx, &TKnoopBelast::Fy, &TKnoopBelast::Fz,
                                        &TKnoopBelast::Mx, &TKnoopBelast::My, &TKnoopBelast::Mz})
            EXPECT_TRUE(Near(la.*f, lb.*f, rel, abs));
    }
    ASSERT_EQ(a.MemberLoads.Count(), b.MemberLoads.Count());
    for (int i = 0; i < a.MemberLoads.Count(); ++i) {
        SCOPED_TRACE("member load " + std::to_string(i + 1));
        const TStaafbelast &la = a.MemberLoads[i], &lb = b.MemberLoads[i];
        EXPECT_EQ(std::tie(la.Member, la.LoadCase, la.LoadType, la.Axes),
                  std::tie(lb.Member, lb.LoadCase, lb.LoadType, lb.Axes));
        for (double TStaafbelast::*f :
             {&TStaafbelast::A, &TStaafbelast::B, &TStaafbelast::Fx1, &TStaafbelast::Fx2,
              &TStaafbelast::Fy1, &TStaafbelast::Fy2, &TStaafbelast::Fz1, &TStaafbelast::Fz2})
            EXPECT_TRUE(Near(la.*f, lb.*f, rel, abs));
    }
    // Starts at 1, since entry 0 belongs to no load case.
    for (std::size_t k = 1; k <= 9; ++k) {
        EXPECT_EQ(a.CaseNames[k].str(), b.CaseNames[k].str());
        EXPECT_TRUE(Near(a.CaseFactors[k], b.CaseFactors[k], rel, abs));
    }
    if (results) {
        ASSERT_EQ(a.Displacements.size(), b.Displacements.size());
        for (std::size_t k = 0; k < a.Displacements.size(); ++k)
            EXPECT_TRUE(Near(a.Displacements[k], b.Displacements[k], rel, abs)) << "dof " << k;
        EXPECT_TRUE(Near(a.TotalWeight, b.TotalWeight, rel, abs));
    }
}

// Drops line 1 (the path the file was written under).
std::string BelowFirstLine(const std::string& text) { return text.substr(text.find('\n') + 1); }

// Runs through 6 x 2 x 2 x 2 = 48 combinations. Each one is saved, loaded into an empty structure,
// compared, and saved again for a comparison of the bytes.
TEST(StructureFile, RoundTripOverEveryUnitSystemAndStructureType) {
    TTempFolder folder;
    TRecordingMessages messages;
    for (int unit = 1; unit <= 6; ++unit)
        for (bool is3D : {false, true})
            for (bool isFrame : {false, true})
                for (bool calculated : {false, true}) {
                    SCOPED_TRACE("unit system " + std::to_string(unit) + (is3D ? " space" : " plane") +
                                 (isFrame ? " frame" : " truss") +
                                 (calculated ? " calculated" : ""));
                    const std::string name = folder.File("round trip.kvl");
                    // The unit system doubles as the variant, so over the six runs each view
                    // switch is seen both on and off.
                    TStructuur original = FullStructure(is3D, isFrame, calculated, unit);
                    TLibrary lib = SectionLibrary();
                    lib.UnitSystem = unit;
                    lib.DesignMethod = 2;
                    ASSERT_TRUE(original.SaveToFile(name, lib).Ok());
                    EXPECT_EQ(original.FileName, name);
                    const std::string first = ReadWholeFile(name);

                    TStructuur read;
                    read.Clear();
                    TLibrary readLib = SectionLibrary();
                    // Set to 1 so that for units 2 to 6 the loaded value can only come from the
                    // file. The load must then convert with the file's unit system, not with this
                    // one.
                    readLib.UnitSystem = 1;
                    const TStatus status = read.LoadFromFile(name, false, readLib);
                    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
                    EXPECT_EQ(readLib.UnitSystem, unit);
                    EXPECT_EQ(readLib.DesignMethod, 2);
                    EXPECT_EQ(readLib.Version, "version 2.04");
                    EXPECT_EQ(read.FileName, name);
                    EXPECT_TRUE(read.Saved);
                    // The weights do not come back from a file of this version: the Open
                    // command recomputes them.
                    for (int m = 0; m < read.Members.Count(); ++m) {
                        EXPECT_EQ(read.Members[m].Weight, 0.0);
                        // ExpectSameStructure ignores this field. It is put back for the second
                        // save, whose bytes have to equal the first.
                        read.Members[m].Weight = original.Members[m].Weight;
                    }
                    ExpectSameStructure(original, read, calculated);

                    ASSERT_TRUE(read.SaveToFile(name, readLib).Ok());
                    EXPECT_EQ(ReadWholeFile(name), first);
                }
    // Saving and loading sound files must not give the user a single message in any of the runs.
    EXPECT_TRUE(messages.All().empty());
}

// Looks at the text itself, because a round trip would also pass if both directions used the same
// wrong factor. 1.5 m must appear as 1500 and -0.25 m as -250; a positive number has a blank where
// the minus would stand.
TEST(StructureFile, UnitSystemTwoHoldsCoordinatesInMillimetres) {
    TTempFolder folder;
    TStructuur s;
    s.Joints.Add(TKnoop{1, 1, 1.5, -0.25, 0});
    TLibrary lib;
    lib.UnitSystem = 2;
    ASSERT_TRUE(s.SaveToFile(folder.File("mm.kvl"), lib).Ok());
    const std::string text = ReadWholeFile(folder.File("mm.kvl"));
    EXPECT_NE(text.find("JOINTS\r\n1\r\n1   1    1.50000000000000E+0003   -2.50000000000000E+0002"
                        "    0.00000000000000E+0000\r\n"),
              std::string::npos)
        << text;
}

// Fixes the order of the lines before the first keyword. After the version come four lines of 0
// for the type, own weight and calculated switches, then unit system 1, the temperature difference
// and the design method.
TEST(StructureFile, NoHeaderLinesPutsTheVersionOnLineTwo) {
    TTempFolder folder;
    TStructuur s;
    TLibrary lib;
    ASSERT_TRUE(s.SaveToFile(folder.File("a.kvl"), lib).Ok());
    const std::string text = ReadWholeFile(folder.File("a.kvl"));
    EXPECT_EQ(text.substr(0, text.find("VIEW")),
              folder.File("a.kvl") + "\r\nversion 2.04\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"
                                     " 0.00000000000000E+0000\r\n0\r\n");
}

// The small golden file: a calculated plane frame in unit system 2 (kN, mm), written by hand.
const char* const GoldenName = KAVELORN_TEST_DATA "/golden.kvl";

// Values are in metres and kN, though the file holds them in other units. Two tests depend on it:
// reading the file must give this structure, and writing this structure must give the file.
TStructuur GoldenStructure() {
    TStructuur s;
    s.HeaderLines = {"Portal frame", ""};
    s.IsFrame = true;
    s.Calculated = true;
    s.DeltaT = 20;
    // Starts from the default view, so only the settings that differ need naming below.
    s.View = TView();
    s.View.ShowMemberNumbers = true;
    s.View.ShowNTM = true;
    s.View.ShowForces = false;
    s.View.ShowTorsion = false;
    s.View.AngleH = 30;
    s.View.AngleV = -15;
    s.View.ForceFactor = 1.5;
    s.View.DisplacementFactor = 50;
    s.View.NTMFactor = -0.5;
    s.Joints.Add(TKnoop{1, 1, 0, 0, 0});
    s.Joints.Add(TKnoop{2, 2, 4, 3, 0});
    TStaaf m;
    m.CreateParts();
    m.Number = 1;
    m.Joint1 = 1;
    m.Joint2 = 2;
    m.SectionName = "IPE 300";
    m.MaterialName = "S235";
    m.Hinge = 'E';
    m.Angle = -90;
    // Follows from the joints (0, 0) and (4, 3): the length is 5, the cosines are 4 / 5 and 3 / 5,
    // and with no Z part Cxz equals Cx. The weight 211 is 5 m times the 42.2 kg/m of an IPE 300.
    m.Length = 5;
    m.Cx = 0.8;
    m.Cy = 0.6;
    m.Cxz = 0.8;
    m.EndForces = {-12.5, 10, 0, 0, 0, 25, 12.5, -10, 0, 0, 0, 0};
    m.CheckOK = true;
    m.Weight = 211;
    s.Members.Add(m);
    TSteun sup;
    sup.Joint = 1;
    // Fixed in the first direction, a spring in the second, and fixed against rotation in the
    // last. The spring of 2000 kN/m sits at the same index as its S and stands in the file as 20
    // kN/cm.
    sup.Codes = {'R', 'S', ' ', ' ', ' ', 'R'};
    sup.Values = {0, 2000, 0};
    sup.Reactions = {-3.5, 0.25, 0, 0, 0, -1e-5};
    s.Supports.Add(sup);
    // Gives the nine cases an empty name and factor 1 first; cases 1 and 2 are overwritten
    // afterwards.
    for (std::size_t k = 1; k <= 9; ++k) {
        s.CaseNames[k] = "";
        s.CaseFactors[k] = 1;
    }
    s.CaseNames[1] = "Dead load";
    s.CaseFactors[1] = 1.35;
    s.CaseNames[2] = "Wind";
    s.CaseFactors[2] = 1.5;
    // Joint 2, load case 1, Fx = 10, Fy = -5 and, as the last value, the moment Mz = 2.5.
    s.JointLoads.Add(TKnoopBelast{2, 1, 10, -5, 0, 0, 0, 2.5});
    TStaafbelast l;
    l.Member = 1;
    l.Axes = 'G';
    l.LoadCase = 2;
    l.LoadType = 3;
    l.Fy1 = -4;
    s.MemberLoads.Add(l);
    s.DofPerJoint = 3;
    // Three values per place: joint 1 turns by 0.001 without moving, joint 2 has all three.
    s.Displacements = {0, 0, 0.001, 0.0125, -0.0025, -0.003};
    s.TotalWeight = 211;
    return s;
}

// Neither the unit system nor the design method is set beforehand, so both have to come from the
// file.
TEST(StructureFile, GoldenFileReadsAsWritten) {
    TStructuur read;
    read.Clear();
    TLibrary lib;
    const TStatus status = read.LoadFromFile(GoldenName, false, lib);
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    EXPECT_EQ(lib.UnitSystem, 2);
    EXPECT_EQ(lib.DesignMethod, 1);
    const TStructuur golden = GoldenStructure();
    ExpectSameStructure(golden, read, true);
    // Coordinates and the spring stood in mm and kN/cm in the file.
    EXPECT_TRUE(Near(4.0, read.Joints[1].X));
    EXPECT_TRUE(Near(2000.0, read.Supports[0].Values[1]));
    EXPECT_TRUE(Near(5.0, read.Members[0].Length));
}

TEST(StructureFile, GoldenFileIsWrittenByteForByte) {
    TTempFolder folder;
    TStructuur s = GoldenStructure();
    TLibrary lib;
    // Unlike the structure, these two settings live in the library, and both must match the golden
    // file or its header and converted values would differ.
    lib.UnitSystem = 2;
    lib.DesignMethod = 1;
    const std::string name = folder.File("golden.kvl");
    ASSERT_TRUE(s.SaveToFile(name, lib).Ok());
    const std::string written = ReadWholeFile(name);
    EXPECT_EQ(written.substr(0, written.find('\r')), name);
    EXPECT_EQ(BelowFirstLine(written), BelowFirstLine(ReadWholeFile(GoldenName)));
}

// Removing each carriage return must change nothing in what is read, so the result is held against
// the same structure as the CRLF file.
TEST(StructureFile, LfOnlyFileReadsLikeCrlf) {
    TTempFolder folder;
    std::string text = ReadWholeFile(GoldenName);
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    WriteWholeFile(folder.File("lf.kvl"), lf);
    TStructuur read;
    TLibrary lib;
    const TStatus status = read.LoadFromFile(folder.File("lf.kvl"), false, lib);
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    ExpectSameStructure(GoldenStructure(), read, true);
}

TEST(StructureFile, MemberNameColumnsAndSupportCodes) {
    TTempFolder folder;
    TStructuur s = GoldenStructure();
    // Leaves the result sections out; the altered support and section name are not meant to fit
    // the golden results.
    s.Calculated = false;
    s.Members[0].SectionName = "HE 1000 x 393";
    s.Supports[0].Codes = {'R', ' ', 'S', ' ', ' ', ' '};
    TLibrary lib;
    ASSERT_TRUE(s.SaveToFile(folder.File("a.kvl"), lib).Ok());
    const std::string text = ReadWholeFile(folder.File("a.kvl"));
    // A section name is set to the right in twenty columns: seven blanks and the thirteen
    // characters of this name. Cutting by columns is what lets a name with blanks be read back
    // whole.
    EXPECT_NE(text.find("              2       HE 1000 x 393"), std::string::npos);
    // A blank code is written as F, and the load turns F into a blank again, as the last check
    // shows.
    EXPECT_NE(text.find("       1    R    F    S    F    F    F"), std::string::npos);
    TStructuur read;
    ASSERT_TRUE(read.LoadFromFile(folder.File("a.kvl"), false, lib).Ok());
    EXPECT_EQ(read.Members[0].SectionName.str(), "HE 1000 x 393");
    EXPECT_EQ(read.Supports[0].Codes, (std::array<char, 6>{'R', ' ', 'S', ' ', ' ', ' '}));
}

// Version 21 has neither a unit system nor a design method line, 21b has the first, and 2.04 has
// both. Reading a line that the version does not have would shift everything after it, which the
// temperature check would reveal.
TEST(StructureFile, OlderVersionsReadWithoutTheirMissingLines) {
    TTempFolder folder;
    const std::string body = "JOINTS\n1\n1   1    1.00000000000000E+0000    2.00000000000000E+0000"
                             "    0.00000000000000E+0000\n";
    struct Case {
        const char* header;
        int unitSystem;
        int designMethod;
    } cases[] = {
        {"old.kvl\n21\n0\n1\n0\n0\n 5.00000000000000E+0000\n", 3, 0},
        {"old.kvl\n21b\n0\n1\n0\n0\n4\n 5.00000000000000E+0000\n", 4, 0},
        {"old.kvl\nversion 2.04\n0\n1\n0\n0\n2\n 5.00000000000000E+0000\n2\n", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        WriteWholeFile(folder.File("old.kvl"), Crlf(std::string(c.header) + body));
        TStructuur read;
        TLibrary lib;
        // The expected unit system of the version 21 file is 3 as well, the value set here, since
        // that file names none.
        lib.UnitSystem = 3;
        const TStatus status = read.LoadFromFile(folder.File("old.kvl"), false, lib);
        ASSERT_TRUE(status.Ok()) << status.Fault().Text();
        EXPECT_EQ(lib.UnitSystem, c.unitSystem);
        EXPECT_EQ(lib.DesignMethod, c.designMethod);
        EXPECT_TRUE(read.IsFrame);
        EXPECT_TRUE(Near(5.0, read.DeltaT));
        ASSERT_EQ(read.Joints.Count(), 1);
        // Metres per length unit of the file: feet for 3, inches for 4, millimetres for 2. The
        // joint's Y of 2 becomes 0.6096, 0.0508 or 0.002.
        const double foot = c.unitSystem == 3 ? 0.3048 : c.unitSystem == 4 ? 0.0254 : 0.001;
        EXPECT_TRUE(Near(2.0 * foot, read.Joints[0].Y));
    }
}

// In this version a result line ends with the member's weight. After the member number come the
// length, four direction values, twelve end forces and the check flag. On the second line the
// weight is glued to that flag, so 0-1.5E+0001 must be split into 0 and -15.
TEST(StructureFile, WeightsOfA21bFileComeFromTheResultLines) {
    TTempFolder folder;
    const std::string text =
        "w.kvl\n21b\n0\n0\n0\n1\n1\n 0.00000000000000E+0000\n"
        "JOINTS\n2\n1   1    0.00000000000000E+0000    0.00000000000000E+0000    0\n"
        "2   2    3.00000000000000E+0000    0.00000000000000E+0000    0\n"
        "MEMBERS\n2\n              1              1              2"
        "             IPE 300                S235                   0   0\n"
        "              2              1              2"
        "             IPE 300                S235                   0   0\n"
        "RESULTMEMBERFORCES\n2\n"
        "7   1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 1 99\n" // not member 1: skipped
        "2   3 1 0 0 1 -1 0 0 0 0 0 1 0 0 0 0 0 0-1.50000000000000E+0001\n";
    WriteWholeFile(folder.File("w.kvl"), Crlf(text));
    TStructuur read;
    TLibrary lib;
    const TStatus status = read.LoadFromFile(folder.File("w.kvl"), false, lib);
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    ASSERT_EQ(read.Members.Count(), 2);
    // The first result line carries number 7 where member 1 is expected, so member 1 keeps its
    // zeros. The line must still be consumed, or the second one would be matched to the wrong
    // member.
    EXPECT_EQ(read.Members[0].Length, 0.0);
    EXPECT_EQ(read.Members[0].Weight, 0.0);
    EXPECT_TRUE(Near(3.0, read.Members[1].Length));
    EXPECT_TRUE(Near(-1.0, read.Members[1].EndForces[0]));
    EXPECT_FALSE(read.Members[1].CheckOK);
    EXPECT_TRUE(Near(-15.0, read.Members[1].Weight));
}

TEST(StructureFile, JointWithoutPlaceWritesNoDisplacementLine) {
    TTempFolder folder;
    TStructuur s = FullStructure(false, false, true);
    // Place 0 means the joint takes no part in the displacement list. It used to have place 5,
    // whose two values now belong to no joint.
    s.Joints[3].Seq = 0; // joint 4
    TLibrary lib = SectionLibrary();
    ASSERT_TRUE(s.SaveToFile(folder.File("a.kvl"), lib).Ok());
    const std::string text = ReadWholeFile(folder.File("a.kvl"));
    // The count stays 5, the number of joints, although four lines follow. A reader that trusted
    // it as a line count would run into the total weight.
    const std::size_t at = text.find("DISPLACEMENTS\r\n5\r\n");
    ASSERT_NE(at, std::string::npos);
    // Cut out on its own, because a line beginning with 4 also occurs in other sections.
    const std::string section = text.substr(at, text.find("TOTAL WEIGHT") - at);
    EXPECT_EQ(section.find("\r\n4   "), std::string::npos);
    EXPECT_NE(section.find("\r\n5   "), std::string::npos);
    TStructuur read;
    const TStatus status = read.LoadFromFile(folder.File("a.kvl"), false, lib);
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    // Shows that the reader stopped at the right line and still found the section behind the
    // displacements.
    EXPECT_TRUE(Near(s.TotalWeight, read.TotalWeight));
    // Joint 5 (place 4) got its values; place 5 belonged to the joint without a line.
    EXPECT_TRUE(Near(s.Displacements[6], read.Displacements[6]));
    EXPECT_EQ(read.Displacements[8], 0.0);
}

TEST(StructureFile, UncalculatedFileEndsAfterTheMemberLoads) {
    TTempFolder folder;
    TStructuur s = FullStructure(true, true, false);
    TLibrary lib;
    ASSERT_TRUE(s.SaveToFile(folder.File("a.kvl"), lib).Ok());
    const std::string text = ReadWholeFile(folder.File("a.kvl"));
    EXPECT_EQ(text.find("RESULTMEMBERFORCES"), std::string::npos);
    EXPECT_EQ(text.find("TOTAL WEIGHT"), std::string::npos);
    // The last record ends in blanks followed by its line end, and nothing comes after it.
    EXPECT_EQ(text.substr(text.size() - 5), "   \r\n");
}

// A keyword counts only if the whole line matches, letter case and blanks included. The decoys
// carry joint 9, which would raise the count or be refused as out of order if one were read. The
// lines below an unknown keyword are passed over one by one in the same way.
TEST(StructureFile, UnknownAndMisspelledKeywordsAreSkipped) {
    TTempFolder folder;
    const std::string text =
        "k.kvl\nversion 2.04\n0\n0\n0\n0\n1\n0\n0\n"
        "FOREIGN SECTION\n2\n"
        "JOINTS \n1\n9   9   0 0 0\n" // trailing blank: not the keyword
        "joints\n1\n9   9   0 0 0\n"
        "\nJOINTS\n1\n1   1   0 0 0\n";
    WriteWholeFile(folder.File("k.kvl"), Crlf(text));
    TStructuur read;
    TLibrary lib;
    const TStatus status = read.LoadFromFile(folder.File("k.kvl"), false, lib);
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    EXPECT_EQ(read.Joints.Count(), 1);
}

// Four switches stand where fourteen are needed, so the view is left as it was, the well-formed
// angles and factors below included. The first digit is 0, which would have switched the structure
// off.
TEST(StructureFile, ShortViewLineLeavesTheView) {
    TTempFolder folder;
    const std::string text = "v.kvl\nversion 2.04\n0\n0\n0\n0\n1\n0\n0\nVIEW\n0101\n   30     40\n"
                             " 2.000000E+0000 2.000000E+0000 2.000000E+0000\n";
    WriteWholeFile(folder.File("v.kvl"), Crlf(text));
    TStructuur read;
    TLibrary lib;
    ASSERT_TRUE(read.LoadFromFile(folder.File("v.kvl"), false, lib).Ok());
    EXPECT_EQ(read.View.AngleH, TView().AngleH);
    EXPECT_EQ(read.View.ForceFactor, TView().ForceFactor);
    EXPECT_TRUE(read.View.ShowStructure);
}

// ---- combine

TEST(StructureFile, CombineAppendsNumberedOnInTheFilesOwnUnits) {
    TTempFolder folder;
    // Three joints and two members in mm, with loads and a support.
    TStructuur part;
    // The part is a space structure and the model a plane frame. After combining, the model must
    // be both three-dimensional and a frame.
    part.Is3D = true;
    for (int k = 1; k <= 3; ++k)
        part.Joints.Add(TKnoop{k, k, 1.0 * k, 2.0, 0.5});
    for (int k = 1; k <= 2; ++k) {
        TStaaf m;
        m.CreateParts();
        m.Number = k;
        m.Joint1 = k;
        m.Joint2 = k + 1;
        m.SectionName = "IPE 300";
        m.Hinge = '0';
        part.Members.Add(m);
    }
    TSteun sup;
    sup.Joint = 3;
    sup.Codes = {'R', 'R', 'R', ' ', ' ', ' '};
    part.Supports.Add(sup);
    part.JointLoads.Add(TKnoopBelast{2, 1, 0, -10, 0, 0, 0, 0});
    TStaafbelast l;
    l.Member = 2;
    l.LoadCase = 1;
    l.LoadType = 1;
    l.A = 0.25;
    l.Fy1 = -5;
    part.MemberLoads.Add(l);
    // This name and the angle below differ from those of the model, so it would show if Combine
    // took over load case names or the view from the added file.
    part.CaseNames[1] = "From the part";
    part.View.AngleH = 77;
    TLibrary partLib;
    // The part is saved in millimetres and the model works in unit system 1, so Combine has to
    // convert with the file's unit and then leave the library's own unit as it was.
    partLib.UnitSystem = 2;
    ASSERT_TRUE(part.SaveToFile(folder.File("part.kvl"), partLib).Ok());

    // Brings five joints and five members, so each number in the part is raised by five.
    TStructuur s = FullStructure(false, true, false);
    TLibrary lib = SectionLibrary();
    lib.UnitSystem = 1;
    lib.DesignMethod = 1;
    const TStatus status = s.LoadFromFile(folder.File("part.kvl"), true, lib);
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();

    EXPECT_EQ(lib.UnitSystem, 1);
    EXPECT_EQ(lib.DesignMethod, 1);
    EXPECT_TRUE(s.Is3D);
    EXPECT_TRUE(s.IsFrame);
    EXPECT_EQ(s.CaseNames[1].str(), "Dead load");
    EXPECT_EQ(s.View.AngleH, -360);
    // Five joints and three added ones.
    ASSERT_EQ(s.Joints.Count(), 8);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(s.Joints.Joint(5 + k).Number, 5 + k);
        EXPECT_TRUE(Near(1.0 * k, s.Joints.Joint(5 + k).X)); // metres, not 1000 times more
    }
    ASSERT_EQ(s.Members.Count(), 7);
    // Member 2 of the part ran from joint 2 to joint 3. It becomes member 7 from joint 7 to joint
    // 8, and the support and both loads must follow the same shift.
    EXPECT_EQ(s.Members[6].Number, 7);
    EXPECT_EQ(s.Members[6].Joint1, 7);
    EXPECT_EQ(s.Members[6].Joint2, 8);
    EXPECT_EQ(s.Supports[s.Supports.Count() - 1].Joint, 8);
    EXPECT_EQ(s.JointLoads[s.JointLoads.Count() - 1].Joint, 7);
    EXPECT_EQ(s.MemberLoads[s.MemberLoads.Count() - 1].Member, 7);
    EXPECT_TRUE(Near(0.25, s.MemberLoads[s.MemberLoads.Count() - 1].A));
    EXPECT_TRUE(s.Saved);
}

TEST(StructureFile, CombineThenRenumberAndMergeJoinsTheParts) {
    TTempFolder folder;
    // A column saved in mm whose foot stands on the end of the current beam.
    TStructuur column;
    // The joints have place 0, meaning no place was given out yet; RenumberJoints is called for
    // that after combining.
    column.Joints.Add(TKnoop{1, 0, 4, 0, 0});
    column.Joints.Add(TKnoop{2, 0, 4, 3, 0});
    TStaaf m;
    m.CreateParts();
    m.Number = 1;
    m.Joint1 = 1;
    m.Joint2 = 2;
    column.Members.Add(m);
    TSteun top;
    top.Joint = 2;
    top.Codes = {'R', ' ', ' ', ' ', ' ', ' '};
    column.Supports.Add(top);
    TLibrary mm;
    mm.UnitSystem = 2;
    ASSERT_TRUE(column.SaveToFile(folder.File("column.kvl"), mm).Ok());

    TStructuur beam;
    beam.Joints.Add(TKnoop{1, 0, 0, 0, 0});
    beam.Joints.Add(TKnoop{2, 0, 4, 0, 0});
    // The same member object serves in both structures, running from joint 1 to joint 2 in each.
    beam.Members.Add(m);
    TLibrary metres;
    ASSERT_TRUE(beam.LoadFromFile(folder.File("column.kvl"), true, metres).Ok());
    // At this point there are four joints, and numbers 2 and 3 both lie at (4, 0). Merging drops
    // one of them and moves joint 4 down to 3, so the column runs from 2 to 3 and its support ends
    // up at 3.
    RenumberJoints(beam);
    MergeCoincidentJoints(beam);

    ASSERT_EQ(beam.Joints.Count(), 3);
    EXPECT_TRUE(Near(3.0, beam.Joints.Joint(3).Y));
    ASSERT_EQ(beam.Members.Count(), 2);
    EXPECT_EQ(std::tie(beam.Members[1].Number, beam.Members[1].Joint1, beam.Members[1].Joint2),
              std::make_tuple(2, 2, 3));
    ASSERT_EQ(beam.Supports.Count(), 1);
    EXPECT_EQ(beam.Supports[0].Joint, 3);
}

// ---- broken files

TEST(StructureFile, BrokenFilesLeaveTheModelAndSayWhy) {
    TTempFolder folder;
    const std::string head = "b.kvl\nversion 2.04\n0\n1\n0\n0\n1\n 0.00000000000000E+0000\n0\n";
    const std::string joints = "JOINTS\n2\n1   1    0.0E+0000    0.0E+0000    0.0E+0000\n"
                               "2   2    4.0E+0000    0.0E+0000    0.0E+0000\n";
    const std::string member = "MEMBERS\n1\n              1              1              2"
                               "             IPE 300                S235                   0   0\n";
    struct Case {
        const char* what;
        std::string text;
        const char* says;
        int line;
        bool alsoCombine = true;
    } cases[] = {
        {"unit system outside 1..6",
         "b.kvl\nversion 2.04\n0\n1\n0\n0\n7\n 0.0E+0000\n0\n" + joints, "unit system 7", 7},
        {"a number that is no number",
         head + "JOINTS\n1\n1   1    0.0E+0000    zero    0.0E+0000\n", "\"zero\"", 12},
        {"a number out of range",
         head + "JOINTS\n1\n1   1    0.0E+0000    1.0E+9999    0.0E+0000\n", "\"1.0E+9999\" is not", 12},
        {"a broken line", head + "JOINTS\n2\n1   1    0.0E+0000\n2   2   0 0 0\n", "line ends", 12},
        {"a count larger than the lines that follow", head + "JOINTS\n5\n1   1   0 0 0\n",
         "announces 5 joints", 11},
        {"a count that runs into the next section", head + "JOINTS\n3\n1   1   0 0 0\n" + member,
         "\"MEMBERS\"", 13},
        {"a negative count", head + "JOINTS\n-1\n", "negative", 11},
        {"a member at a joint that does not exist",
         head + joints +
             "MEMBERS\n1\n              1              1              3"
             "             IPE 300                S235                   0   0\n",
         "joint 3", 16},
        {"a support at a joint that does not exist",
         head + joints + "SUPPORTS\n1\n       9    R    R    F    F    F    F 0 0 0\n", "joint 9",
         16},
        {"a joint load in load case 10",
         head + joints + "JOINTLOADS\n1\n2   10   0 0 0 0 0 0\n", "Load case 10", 16},
        {"a joint load at a joint that does not exist",
         head + joints + "JOINTLOADS\n1\n3   1   0 0 0 0 0 0\n", "joint 3", 16},
        {"a member load in load case 0",
         head + joints + member + "MEMBERLOADS\n1\n         1    L    0      1  0 0 0 0 0 0 0 0\n",
         "Load case 0", 19},
        {"a member load on a member that does not exist",
         head + joints + member + "MEMBERLOADS\n1\n         2    L    1      1  0 0 0 0 0 0 0 0\n",
         "member 2", 19},
        {"joints out of order",
         head + "JOINTS\n2\n2   1   0 0 0\n1   2   0 0 0\n", "out of order", 12},
        {"no version line", "b.kvl\nPortal\nJOINTS\n0\n", "No version line", 1},
        // Combine does not read the view, so only Open meets this one.
        {"a view switch that is no digit", head + "VIEW\n1111x111111111\n 20 20\n1 1 1\n",
         "digits", 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = folder.File("b.kvl");
        WriteWholeFile(name, Crlf(c.text));
        // One structure serves both the failed open and the failed combine, so anything the first
        // left behind would still be seen in the second.
        TStructuur s = FullStructure(true, true, true);
        s.FileName = "current.kvl";
        TLibrary lib = SectionLibrary();
        // Unit system, design method and version all differ from those in the broken files, so a
        // setting taken over before the fault would be noticed.
        lib.UnitSystem = 4;
        lib.DesignMethod = 1;
        lib.Version = "21b";
        for (bool merge : {false, true}) {
            if (merge && !c.alsoCombine)
                continue;
            // Selection is global state. A load that succeeds may change it, one that fails must
            // not; it is put back to 0 afterwards so that later tests find nothing selected.
            SelectedJoint1 = 2;
            const TStatus status = s.LoadFromFile(name, merge, lib);
            ASSERT_FALSE(status.Ok());
            EXPECT_NE(status.Fault().Message.find(c.says), std::string::npos)
                << status.Fault().Message;
            EXPECT_EQ(status.Fault().File, name);
            EXPECT_EQ(status.Fault().Line, c.line) << status.Fault().Text();
            // The text shown to the user has to contain the line number, not just the separate
            // field.
            EXPECT_NE(status.Fault().Text().find("line " + std::to_string(c.line)),
                      std::string::npos);
            EXPECT_EQ(s.FileName, "current.kvl");
            EXPECT_EQ(lib.UnitSystem, 4);
            EXPECT_EQ(lib.DesignMethod, 1);
            EXPECT_EQ(lib.Version, "21b");
            EXPECT_EQ(SelectedJoint1, 2);
            SelectedJoint1 = 0;
            // Compared with a newly built structure, results included, so a list cleared or partly
            // filled before the fault would show up.
            ExpectSameStructure(FullStructure(true, true, true), s, true);
        }
    }
}

// A file cut short inside a keyword: the section behind it would be missing
// without a word, so the file is refused as incomplete.
TEST(StructureFile, FileCutInsideAKeywordIsRefusedAndTheModelStays) {
    const std::string cutName = KAVELORN_TEST_DATA "/cut_in_supports.kvl";
    const std::string cut = ReadWholeFile(cutName);
    // Guards the test data: the file must end in the four letters with no line end, or the case
    // would no longer be the one described.
    ASSERT_EQ(cut.substr(cut.size() - 6), "\r\nSUPP");
    // Both ways of loading have to refuse the file, as either would otherwise lose the supports
    // silently.
    for (bool merge : {false, true}) {
        SCOPED_TRACE(merge ? "combine" : "open");
        TStructuur s = FullStructure(true, true, true);
        s.FileName = "current.kvl";
        TLibrary lib = SectionLibrary();
        lib.UnitSystem = 4;
        const TStatus status = s.LoadFromFile(cutName, merge, lib);
        ASSERT_FALSE(status.Ok());
        EXPECT_EQ(status.Fault().Message,
                  "The file is incomplete: it ends inside the line \"SUPP\", where a keyword is "
                  "expected.");
        EXPECT_EQ(status.Fault().Line, 20);
        EXPECT_EQ(s.FileName, "current.kvl");
        EXPECT_EQ(lib.UnitSystem, 4);
        ExpectSameStructure(FullStructure(true, true, true), s, true);
    }

    // Its sound neighbours open: the keyword whole, the last record without its
    // line end, a foreign line between sections, a trailing end-of-file byte.
    TTempFolder folder;
    // Takes off the four letters and keeps the line end before them, which leaves a complete file
    // without supports.
    const std::string upToCut = cut.substr(0, cut.size() - 4);
    const std::string supports = "SUPPORTS\r\n1\r\n       1    R    R    R    F    F    F "
                                 "0.0E+0000    0.0E+0000    0.0E+0000";
    // What separates these from the refused file is the state of the last line: an unknown word
    // with its line end is a foreign line and is skipped, whereas SUPP breaks off without one. The
    // third case cuts the line end of a full record, which loses no data.
    const struct {
        const char* what;
        std::string text;
        int supports;
    } sound[] = {
        {"the keyword whole", upToCut + supports + "\r\n", 1},
        {"the last record without its line end", upToCut + supports, 1},
        {"the last member without its line end", upToCut.substr(0, upToCut.size() - 2), 0},
        {"a foreign line last", upToCut + "REMARK checked by J.\r\n", 0},
        {"a foreign line between sections", upToCut + "REMARK\r\n" + supports, 1},
        {"an end-of-file byte", upToCut + "\x1A", 0},
    };
    for (const auto& c : sound) {
        SCOPED_TRACE(c.what);
        const std::string name = folder.File("sound.kvl");
        WriteWholeFile(name, c.text);
        for (bool merge : {false, true}) {
            // Starts empty in both modes, so opening and combining must arrive at the same counts.
            TStructuur s;
            TLibrary lib = SectionLibrary();
            const TStatus status = s.LoadFromFile(name, merge, lib);
            ASSERT_TRUE(status.Ok()) << status.Fault().Text();
            EXPECT_EQ(s.Joints.Count(), 3);
            EXPECT_EQ(s.Members.Count(), 2);
            EXPECT_EQ(s.Supports.Count(), c.supports);
        }
    }
}

// A calculated file ends with the total weight, which Combine passes over in
// the keyword loop: without its line end it is still no cut keyword.
TEST(StructureFile, CalculatedFileWithoutTheLastLineEndOpensAndCombines) {
    TTempFolder folder;
    std::string text = ReadWholeFile(GoldenName);
    // Makes sure that the two bytes removed next are the line end and not part of the last number.
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    text.resize(text.size() - 2);
    const std::string name = folder.File("no_last_line_end.kvl");
    WriteWholeFile(name, text);
    for (bool merge : {false, true}) {
        TStructuur s;
        TLibrary lib;
        const TStatus status = s.LoadFromFile(name, merge, lib);
        ASSERT_TRUE(status.Ok()) << status.Fault().Text();
        EXPECT_EQ(s.Joints.Count(), 2);
    }
}

// 1.7976931348623157E+308 rounded to 15 digits lies above the largest double;
// written so, the file would no longer open.
TEST(StructureFile, LargestDoubleIsWrittenSoThatItReadsBack) {
    const double largest = std::numeric_limits<double>::max();
    TStructuur s;
    TLibrary lib;
    ASSERT_TRUE(s.LoadFromFile(KAVELORN_TEST_DATA "/largest_double.kvl", false, lib).Ok());
    ASSERT_EQ(s.Joints.Count(), 2);
    // Read exactly, so the change seen after saving is due to the writing. The joint load holds
    // the negative counterpart, which must be handled in the same way.
    EXPECT_EQ(s.Joints[1].X, largest);
    ASSERT_EQ(s.JointLoads.Count(), 1);
    EXPECT_EQ(s.JointLoads[0].Fx, -largest);

    TTempFolder folder;
    const std::string name = folder.File("saved.kvl");
    // After the first save the value has fifteen digits; the second round shows that saving it
    // again does not lower it further.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.SaveToFile(name, lib).Ok());
        // Normal rounding would give 1.79769313486232E+0308, which no double can hold, so the
        // digits are cut instead of rounded up.
        EXPECT_NE(ReadWholeFile(name).find(" 1.79769313486231E+0308"), std::string::npos);
        TStructuur read;
        const TStatus status = read.LoadFromFile(name, false, lib);
        ASSERT_TRUE(status.Ok()) << status.Fault().Text();
        // The largest 15-digit number that does not exceed it.
        EXPECT_EQ(read.Joints[1].X, 1.79769313486231e308);
        EXPECT_EQ(read.JointLoads[0].Fx, -1.79769313486231e308);
        s = read;
    }
}

TEST(StructureFile, MissingFileSaysSo) {
    TStructuur s = FullStructure(false, false, false);
    TLibrary lib;
    // The folder does not exist either, so opening fails before anything is read. The model must
    // keep its five joints.
    const TStatus status = s.LoadFromFile("/no/such/folder/x.kvl", false, lib);
    ASSERT_FALSE(status.Ok());
    EXPECT_EQ(status.Fault().File, "/no/such/folder/x.kvl");
    EXPECT_EQ(s.Joints.Count(), 5);
}

// ---- saving safely

TEST(StructureFile, NonFiniteValueIsRefusedAndTheOldFileStays) {
    TTempFolder folder;
    const std::string name = folder.File("keep.kvl");
    TStructuur s = FullStructure(false, true, false);
    TLibrary lib;
    ASSERT_TRUE(s.SaveToFile(name, lib).Ok());
    const std::string before = ReadWholeFile(name);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        // Works on a copy, so the infinity case does not inherit the NaN of the case before it.
        TStructuur t = s;
        t.FileName = "old name";
        // Index 2 is joint number 3, which is the number the message has to give.
        t.Joints[2].Y = bad;
        const TStatus status = t.SaveToFile(name, lib);
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.Fault().Message.find("Joint 3"), std::string::npos)
            << status.Fault().Message;
        EXPECT_EQ(ReadWholeFile(name), before);
        EXPECT_EQ(t.FileName, "old name");
    }
    // Counts the entries of the folder: the kept file must be the single one, with no half-written
    // file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("")),
                            std::filesystem::directory_iterator()),
              1);
}

// A successful save sets FileName to the new path. Here the save fails, so the old name must
// remain and the fault must name the path that could not be written.
TEST(StructureFile, UnwritableFolderFailsWithoutTouchingAnything) {
    TStructuur s = FullStructure(false, true, false);
    s.FileName = "old name";
    TLibrary lib;
    const TStatus status = s.SaveToFile("/no/such/folder/x.kvl", lib);
    ASSERT_FALSE(status.Ok());
    EXPECT_EQ(status.Fault().File, "/no/such/folder/x.kvl");
    EXPECT_EQ(s.FileName, "old name");
}

TEST(TextFile, RealFormats) {
    // The first column is a minus or a blank, and the exponent has a sign and four digits.
    // FormatReal gives fifteen significant digits; FormatReal15 gives seven and is fifteen
    // characters long. Negative zero is written without its minus, and 2 / 3 shows the last digit
    // rounded up.
    const struct {
        double x;
        const char* full;
        const char* short15;
    } cases[] = {
        {1.0, " 1.00000000000000E+0000", " 1.000000E+0000"},
        {0.0, " 0.00000000000000E+0000", " 0.000000E+0000"},
        {-0.0, " 0.00000000000000E+0000", " 0.000000E+0000"},
        {-1234.5, "-1.23450000000000E+0003", "-1.234500E+0003"},
        {1e-300, " 1.00000000000000E-0300", " 1.000000E-0300"},
        {2.0 / 3.0, " 6.66666666666667E-0001", " 6.666667E-0001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FormatReal(c.x), c.full);
        EXPECT_EQ(FormatReal15(c.x), c.short15);
    }
}

// Every finite value is written so that it reads back as a finite number, as
// close as its digits allow.
TEST(TextFile, EveryFiniteValueReadsBack) {
    const double largest = std::numeric_limits<double>::max();
    // Gathers the places where rounding can go wrong: values just below the largest double, values
    // whose nines carry over into the next power of ten, and the smallest numbers of either kind.
    const double values[] = {largest,
                             -largest,
                             std::nextafter(largest, 0.0),
                             1.797693134862315e308,
                             1.7976931348623149e308,
                             9.999999999999999e307,
                             9.9999999e307,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::min(),
                             1.0};
    for (double x : values) {
        SCOPED_TRACE(x);
        // Both formats are put through the same check, each with the number of significant digits
        // it keeps.
        for (auto [text, digits] : {std::pair{FormatReal(x), 15}, std::pair{FormatReal15(x), 7}}) {
            SCOPED_TRACE(text);
            double read = 0;
            ASSERT_TRUE(TryReadReal(text, read));
            EXPECT_TRUE(std::isfinite(read));
            // Allows 1e-14 of the value for fifteen digits and 1e-6 for seven, enough for a cut
            // instead of a rounding at the top. For the smallest denormal the allowance itself
            // underflows to zero, so that value must come back exactly.
            EXPECT_LE(std::fabs(read - x), std::fabs(x) * std::pow(10.0, 1 - digits));
        }
    }
    EXPECT_EQ(FormatReal(largest), " 1.79769313486231E+0308");
    EXPECT_EQ(FormatReal(-largest), "-1.79769313486231E+0308");
    // Needs no special care at seven digits: 1.7976931 rounds down to 1.797693 by itself.
    EXPECT_EQ(FormatReal15(largest), " 1.797693E+0308");
    // Below the top the digits are rounded as always.
    EXPECT_EQ(FormatReal(9.999999999999999e307), " 1.00000000000000E+0308");
}

TEST(TextFile, LineEnds) {
    // CR CR LF is one line end; two CRs alone end two lines.
    TTextReader r("t", "a\r\r\nb\r\nc\nd\r\re\r\r\r\nf");
    for (const char* line : {"a", "b", "c", "d", "", "e", "f"})
        EXPECT_EQ(r.ReadLine(), line);
    EXPECT_TRUE(r.Eof());
}

TEST(TextFile, GluedValuesAreSplitAtTheirSign) {
    // A minus starts a new value unless it follows the E, so -2.000000E-0003-3.0E+0000 holds two
    // numbers, not three. An integer ends at such a sign too: 1-1.5E+0001 is 1 and then -15.
    TTextReader r("t", " 1.000000E+0000-2.000000E-0003-3.0E+0000\n1-1.5E+0001 7x\n");
    EXPECT_EQ(r.ReadReal("a"), 1.0);
    EXPECT_EQ(r.ReadReal("b"), -2e-3);
    EXPECT_EQ(r.ReadReal("c"), -3.0);
    // Moves on to the second line of the text before the next reads.
    r.SkipLine();
    EXPECT_EQ(r.ReadInt("d"), 1);
    EXPECT_EQ(r.ReadReal("e"), -15.0);
    // The 7 is not accepted on its own, because the x is glued to it. The reader throws here,
    // whereas LoadFromFile reports its faults through a TStatus.
    EXPECT_THROW(r.ReadInt("f"), TFileFault);
}

} // namespace
