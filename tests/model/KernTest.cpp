/*
 * Checks the model as it stands in memory: structures, members, finders, supports and libraries,
 * with no file read or written. Two small builders supply joints and members, and the tests then
 * compare fields before and after an operation. A member holds joint numbers only, so its
 * direction and length come out of the joint list handed to it in the call. The selected joint is
 * a variable outside the structure, which the tests therefore share.
 */
#include "model/Kern.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

// Joints are numbered from 1 in the order of the list, so a test can name its points 1 and 2. The
// z value is stored as well, which lets the same builder serve the space cases.
TStructuur PlaneStructure(std::initializer_list<std::array<double, 3>> points) {
    TStructuur s;
    int n = 0;
    for (const auto& p : points)
        s.Joints.Add(TKnoop{++n, 0, p[0], p[1], p[2]});
    return s;
}

// Sets the ends and the hinge but no section name or length; a test that needs geometry has to
// call UpdateGeometry with the joints itself.
TStaaf MemberBetween(int number, int j1, int j2, char hinge = '0') {
    TStaaf m;
    m.Number = number;
    m.Joint1 = j1;
    m.Joint2 = j2;
    m.Hinge = hinge;
    m.CreateParts();
    return m;
}

TEST(Structure, CreationDefaults) {
    TStructuur s;
    EXPECT_EQ(s.CaseNames[1].str(), "LoadCase 1");
    EXPECT_EQ(s.CaseNames[9].str(), "LoadCase 9");
    EXPECT_EQ(s.CaseFactors[5], 1.0);
    EXPECT_TRUE(s.Saved);
    EXPECT_FALSE(s.Calculated);
    EXPECT_EQ(s.View.AngleH, 20);
    EXPECT_EQ(s.View.DisplacementFactor, 10.0);
}

// Clear empties the model but leaves the settings that belong to the user's session. It differs
// from creation in the case names, which become one blank instead of "LoadCase 1".
TEST(Structure, ClearKeepsOwnWeightTemperatureAndView) {
    TStructuur s = PlaneStructure({{0, 0, 0}, {1, 0, 0}});
    s.OwnWeight = true;
    s.DeltaT = 30;
    s.View.AngleH = 45;
    s.CaseFactors[2] = 1.5;
    s.Saved = false;
    // The selection is not a field of the structure, yet Clear has to reset it: joint 2 no longer
    // exists afterwards.
    SelectedJoint1 = 2;
    s.Clear();
    EXPECT_EQ(s.CaseNames[1].str(), " ");
    EXPECT_EQ(s.CaseFactors[2], 1.0);
    EXPECT_TRUE(s.OwnWeight);
    EXPECT_EQ(s.DeltaT, 30);
    EXPECT_EQ(s.View.AngleH, 45);
    EXPECT_TRUE(s.Joints.Empty());
    EXPECT_TRUE(s.Saved);
    EXPECT_EQ(SelectedJoint1, 0);
}

// The first end must be the one with the smaller x, then the smaller y, then the smaller z. From
// (1,5,0) to (1,2,9) the x values tie and 5 > 2 swaps the ends, although z runs the other way.
// Coinciding points stay as they are. On a swap 'B' and 'E' change places, because the hinge stays
// at its joint; '2' and '0' read the same from both sides.
TEST(Member, OrientationSwapsEndsAndHinge) {
    struct Case {
        std::array<double, 3> p1, p2;
        char hinge;
        int joint1;
        char hingeAfter;
    } cases[] = {
        {{5, 0, 0}, {1, 0, 0}, 'B', 2, 'E'},
        {{5, 0, 0}, {1, 0, 0}, 'E', 2, 'B'},
        {{5, 0, 0}, {1, 0, 0}, '2', 2, '2'},
        {{1, 0, 0}, {5, 0, 0}, 'B', 1, 'B'},
        {{1, 2, 3}, {1, 2, 1}, '0', 2, '0'},
        {{1, 2, 3}, {1, 2, 3}, 'B', 1, 'B'},
        {{1, 5, 0}, {1, 2, 9}, '0', 2, '0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hinge);
        TStructuur s = PlaneStructure({c.p1, c.p2});
        TStaaf m = MemberBetween(1, 1, 2, c.hinge);
        m.OrderEnds(s.Joints);
        EXPECT_EQ(m.Joint1, c.joint1);
        EXPECT_EQ(m.Hinge, c.hingeAfter);
    }
}

// Both ends are joint 4, which exists, and the answer is true; an end that is not in the joint
// list gives false.
TEST(Member, OrderEndsReportsDegenerateMember) {
    TStructuur s = PlaneStructure({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    TStaaf m = MemberBetween(1, 4, 4);
    EXPECT_TRUE(m.OrderEnds(s.Joints));
}

// In the plane the z difference of 12 is ignored: sqrt(9 + 16) = 5, and the weight is 5 x 42.2 =
// 211. In space the length is sqrt(9 + 16 + 144) = 13.
TEST(Member, GeometryPlaneAndSpace) {
    TStructuur s = PlaneStructure({{0, 0, 0}, {3, 4, 12}});
    TProfielColl sections;
    TProfiel ipe;
    ipe.Name = "IPE 300";
    ipe.M = 42.2;
    sections.Add(ipe);
    TStaaf m = MemberBetween(1, 1, 2);
    m.SectionName = "IPE 300";
    m.UpdateGeometry(s.Joints, false, sections);
    EXPECT_DOUBLE_EQ(m.Length, 5.0);
    EXPECT_DOUBLE_EQ(m.Cx, 0.6);
    EXPECT_DOUBLE_EQ(m.Cy, 0.8);
    EXPECT_EQ(m.Cz, 0.0);
    EXPECT_EQ(m.Cxz, m.Cx);
    EXPECT_DOUBLE_EQ(m.Weight, 211.0);

    // The same member is updated again, so the plane values must be overwritten, Cz = 0 included.
    m.UpdateGeometry(s.Joints, true, sections);
    EXPECT_DOUBLE_EQ(m.Length, 13.0);
    EXPECT_DOUBLE_EQ(m.Cz, 12.0 / 13.0);
    EXPECT_DOUBLE_EQ(m.Cxz, std::sqrt(9.0 + 144.0) / 13.0);
}

// The points differ in z alone, so the plane length is 0. The direction values must then be 0 too,
// and not the result of a division by zero.
TEST(Member, PlaneMemberOnOnePointHasNoDirection) {
    TStructuur s = PlaneStructure({{2, 3, 0}, {2, 3, 7}});
    TStaaf m = MemberBetween(1, 1, 2);
    m.Weight = 12;
    m.UpdateGeometry(s.Joints, false, TProfielColl());
    EXPECT_EQ(m.Length, 0.0);
    EXPECT_EQ(m.Cx, 0.0);
    EXPECT_EQ(m.Cy, 0.0);
    EXPECT_EQ(m.Cxz, 0.0);
    EXPECT_EQ(m.Weight, 12.0); // section unknown: weight kept
}

// The distance in MaxRecord outlives the reset while the forces in the same record go to zero, so
// the record cannot simply be replaced by a new one. CheckOK returns to true.
TEST(Member, ResetResultsKeepsMaxDistance) {
    TStaaf m = MemberBetween(1, 1, 2);
    m.EndForces[3] = 5;
    m.CheckOK = false;
    m.MaxRecord.Distance = 2.5;
    m.MaxRecord.My = 7;
    m.ResistanceRecord.N = 100;
    m.ResetResults();
    EXPECT_EQ(m.EndForces[3], 0.0);
    EXPECT_TRUE(m.CheckOK);
    EXPECT_EQ(m.MaxRecord.Distance, 2.5);
    EXPECT_EQ(m.MaxRecord.My, 0.0);
    EXPECT_EQ(m.ResistanceRecord.N, 0.0);
}

TEST(Finders, FirstMatchWins) {
    TStaafColl members;
    members.Add(MemberBetween(1, 1, 2));
    members.Add(MemberBetween(2, 7, 3));
    members.Add(MemberBetween(3, 3, 7));
    int index = -1;
    // The order of the joints does not matter: member 2 runs from 7 to 3 and is found at index 1,
    // before member 3 at index 2.
    EXPECT_TRUE(members.FindByJoints(3, 7, index));
    EXPECT_EQ(index, 1);
    index = -1;
    // A failed search leaves the index as the caller set it.
    EXPECT_FALSE(members.FindByJoints(1, 3, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(members.JointSharedByOther(1, 7));
    // Joint 1 is used by member 1 alone, so no other member shares it.
    EXPECT_FALSE(members.JointSharedByOther(1, 1));

    TKnoopBelastColl loads;
    loads.Add(TKnoopBelast{5, 3, 1, 0, 0, 0, 0, 0});
    loads.Add(TKnoopBelast{5, 1, 2, 0, 0, 0, 0, 0});
    // A second argument of 0 accepts any load case, which gives the first load at joint 5; asking
    // for 1 skips that one.
    EXPECT_TRUE(loads.Find(5, 0, index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(loads.Find(5, 1, index));
    EXPECT_EQ(index, 1);
}

// The search text is cut in the same way as the stored name. Both shrink to "ABCDEFGHIJKLM", so
// names that differ only from the 14th character on count as equal.
TEST(Finders, SectionNamesAreCutAndCaseSensitive) {
    TProfielColl sections;
    TProfiel p;
    p.Name = "ABCDEFGHIJKLMNO"; // cut to 13
    sections.Add(p);
    int index = -1;
    EXPECT_TRUE(sections.FindByName("ABCDEFGHIJKLMXY", index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(sections.FindByName("abcdefghijklm", index));
}

// The two flags decide how many of the six codes take part: 2, 3, 3 or 6. The count of 6 shows
// that 'S' and 'D' restrain a direction just as 'R' does.
TEST(Supports, RestraintCountUsesTheDirectionsOfTheType) {
    TSteunColl supports;
    TSteun s;
    s.Joint = 1;
    s.Codes = {'R', 'S', 'D', 'R', 'R', 'R'};
    supports.Add(s);
    EXPECT_EQ(supports.RestraintCount(false, false), 2);
    EXPECT_EQ(supports.RestraintCount(true, false), 3);
    EXPECT_EQ(supports.RestraintCount(false, true), 3);
    EXPECT_EQ(supports.RestraintCount(true, true), 6);
}

// A new library has no colours and counts as unsaved; Reset fills in the colours and marks it
// saved.
TEST(Library, ResetSetsDefaultsAndKeepsVersion) {
    TLibrary lib;
    EXPECT_EQ(lib.Colors.Background, 0u);
    EXPECT_FALSE(lib.Saved);
    lib.Version = "version 2.03";
    lib.UnitSystem = 4;
    lib.Sections.Add(TProfiel());
    lib.Reset();
    EXPECT_TRUE(lib.Sections.Empty());
    EXPECT_EQ(lib.UnitSystem, 1);
    EXPECT_EQ(lib.Version, "version 2.03");
    EXPECT_EQ(lib.Colors.Background, RGBColor(240, 250, 255));
    EXPECT_EQ(lib.Colors.Forces, 0x0000FFu);
    EXPECT_TRUE(lib.Saved);
}

TEST(Members, TotalWeightOfNoMembersIsZero) { EXPECT_EQ(TStaafColl().TotalWeight(), 0.0); }

} // namespace

namespace {
// Joint 7 is not in the list, so the ends cannot be compared and stay in place. The old length of
// 3 must not survive, or later steps would work with geometry that no joints support.
TEST(Member, EndsThatDoNotExistLeaveTheMemberWithoutGeometry) {
    TStructuur s;
    s.Joints.Add(TKnoop{1, 0, 5, 0, 0});
    s.Joints.Add(TKnoop{2, 0, 1, 0, 0});
    TStaaf m;
    m.Number = 1;
    m.Joint1 = 1;
    m.Joint2 = 7;
    m.Length = 3;
    EXPECT_FALSE(m.OrderEnds(s.Joints));
    m.UpdateGeometry(s.Joints, false, TProfielColl());
    EXPECT_EQ(m.Joint1, 1);
    EXPECT_EQ(m.Joint2, 7);
    EXPECT_EQ(m.Length, 0.0);
}
} // namespace

namespace {
// The window runs Init on the program-wide objects when it is created; they must
// come out as new ones, whatever an earlier run left in them.
TEST(Structure, InitOnAUsedStructureGivesTheCreationState) {
    // Init goes further than Clear: own weight, temperature and view are reset as well, and case 3
    // gets its numbered name back instead of a blank.
    TStructuur s;
    s.Joints.Add(TKnoop{1, 0, 1, 2, 3});
    s.OwnWeight = true;
    s.DeltaT = 25;
    s.TotalWeight = 1234;
    s.DofPerJoint = 6;
    s.StressMode = true;
    s.Is3D = s.IsFrame = s.Calculated = true;
    s.Saved = false;
    s.FileName = "a.kvl";
    s.HeaderLines = {"x"};
    s.CaseNames[3] = "wind";
    s.CaseFactors[3] = 0;
    s.View.ShowNTM = true;
    s.Displacements = {1, 2};

    s.Init();

    EXPECT_FALSE(s.OwnWeight);
    EXPECT_EQ(s.DeltaT, 0.0);
    EXPECT_EQ(s.TotalWeight, 0.0);
    EXPECT_EQ(s.DofPerJoint, 0);
    EXPECT_FALSE(s.StressMode);
    EXPECT_FALSE(s.Is3D || s.IsFrame || s.Calculated);
    EXPECT_TRUE(s.Saved);
    EXPECT_TRUE(s.FileName.empty() && s.HeaderLines.empty() && s.Displacements.empty());
    EXPECT_TRUE(s.Joints.Empty());
    EXPECT_EQ(s.CaseNames[3].str(), "LoadCase 3");
    EXPECT_EQ(s.CaseFactors[3], 1.0);
    EXPECT_FALSE(s.View.ShowNTM);
}

// Unlike Reset, Init also replaces the version text, and it leaves the colours at 0 and the
// library unsaved.
TEST(Library, InitOnAUsedLibraryGivesTheCreationState) {
    TLibrary lib;
    lib.Reset(); // colours set, saved
    lib.FileName = "own.lbr";
    lib.DesignMethod = 2;
    lib.Version = "version 2.03";
    lib.BucklingSafetyFactor = 3;
    lib.Materials.Add(TMateriaal{});

    lib.Init();

    EXPECT_TRUE(lib.FileName.empty());
    EXPECT_FALSE(lib.Saved);
    EXPECT_EQ(lib.Colors.Background, 0u);
    EXPECT_EQ(lib.DesignMethod, 0);
    EXPECT_EQ(lib.Version, "version 2.04");
    EXPECT_EQ(lib.BucklingSafetyFactor, 2.5);
    EXPECT_TRUE(lib.Materials.Empty());
}
} // namespace
