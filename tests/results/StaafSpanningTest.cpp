// Member end stresses from the end forces: the expected values are the
// textbook N/A, V S/(t I), M/W and Mt t/It worked out by hand for the section
// below, not numbers read from the code.
#include <gtest/gtest.h>

#include "results/StaafSpanning.h"

#include "results/NTM.h"
#include "support/TestSupport.h"

namespace {

// IPE 300 with the values the stresses use: A 53.8 cm2, Ix 8356 cm4, Iy 603.8
// cm4, It 20.1 cm4, fibre distances 150 and 75 mm, Sx 314 cm3, web 7.1 mm,
// flange 10.7 mm (the torsion stress takes Et).
TProfiel Section() {
    TProfiel s;
    s.Name = "IPE300";
    s.Ax = 53.8;
    s.Ix = 8356;
    s.Iy = 603.8;
    s.It = 20.1;
    s.Ex = 150;
    s.Ey = 75;
    s.Et = 10.7;
    s.Sx = 314;
    s.Tw = 7.1;
    return s;
}

struct Fixture {
    TStructuur structure;
    TLibrary library;
    TStaaf member;

    Fixture(bool is3D, bool isFrame) {
        structure.Is3D = is3D;
        structure.IsFrame = isFrame;
        library.Sections.Add(Section());
        TMateriaal steel;
        steel.Name = "S235";
        steel.E = 21000;
        steel.Re = 235;
        library.Materials.Add(steel);
        member.Number = 1;
        member.Joint1 = 1;
        member.Joint2 = 2;
        member.SectionName = "IPE300";
        member.MaterialName = "S235";
        member.Angle = 0;
    }
};

TEST(StaafSpanning, PlaneFrameStressesAreTheTextbookOnes) {
    Fixture f(false, true);
    // Begin: compression 100 kN, shear 50 kN, moment 10 kNm.
    f.member.EndForces = {100, 50, 0, 0, 0, 10, -100, -50, 0, 0, 0, 40};
    TMemberStresses s;
    EXPECT_TRUE(Berekenstaafspanning(f.structure, f.library, f.member, s));
    ASSERT_TRUE(s.SectionFound);
    // 100 kN / 5380 mm2.
    EXPECT_TRUE(Near(18.587360594795538, s.Begin.SAx, 1e-12));
    EXPECT_TRUE(Near(-18.587360594795538, s.End.SAx, 1e-12));
    // V S / (t I) = 50 * 314 / (0.71 * 8356) kN/cm2.
    EXPECT_TRUE(Near(26.463231278528042, s.Begin.SDy, 1e-10));
    // M / W with W = 8356 / 15 cm3.
    EXPECT_TRUE(Near(17.951172809, s.Begin.SBz, 1e-9));
    EXPECT_TRUE(Near(4 * 17.951172809, s.End.SBz, 1e-9));
    // Plane frame: axial and bending stresses add at the extreme fibre, then
    // combine with the shear: sqrt((|a| + |b|)^2 + 3 t^2) at either end.
    const double a = 18.587360594795538, b = 17.951172809, t = 26.463231278528042;
    EXPECT_TRUE(Near(std::sqrt((a + b) * (a + b) + 3 * t * t), s.Begin.SRes, 1e-9));
    const double be = 4 * b;
    EXPECT_TRUE(Near(std::sqrt((a + be) * (a + be) + 3 * t * t), s.End.SRes, 1e-9));
    EXPECT_EQ(0.0, s.Begin.SDz);
    EXPECT_EQ(0.0, s.Begin.STx);
}

TEST(StaafSpanning, TensionGivesOppositeSignsAndTheAxialStressAsResult) {
    Fixture f(false, true);
    f.member.EndForces = {-100, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0};
    TMemberStresses s;
    EXPECT_TRUE(Berekenstaafspanning(f.structure, f.library, f.member, s));
    EXPECT_TRUE(Near(-18.587360594795538, s.Begin.SAx, 1e-12));
    EXPECT_TRUE(Near(18.587360594795538, s.End.SAx, 1e-12));
    EXPECT_TRUE(Near(18.587360594795538, s.Begin.SRes, 1e-12));
    EXPECT_TRUE(Near(18.587360594795538, s.End.SRes, 1e-12));
}

TEST(StaafSpanning, SpaceFrameTorsionAndMinorAxisBending) {
    Fixture f(true, true);
    // Mx 1 kNm: 1/20.1 * 10.7 * 100; My 2 kNm about the weak axis: M / (603.8 / 7.5).
    f.member.EndForces = {0, 0, 0, 1, 2, 0, 0, 0, 0, -1, -2, 0};
    TMemberStresses s;
    EXPECT_TRUE(Berekenstaafspanning(f.structure, f.library, f.member, s));
    const double tx = 100 * 10.7 / 20.1;
    const double by = 2.0 / (603.8 / 7.5) * 1000;
    EXPECT_TRUE(Near(tx, s.Begin.STx, 1e-12));
    EXPECT_TRUE(Near(by, s.Begin.SBy, 1e-12));
    EXPECT_TRUE(Near(std::sqrt(by * by + 3 * tx * tx), s.Begin.SRes, 1e-12));
    EXPECT_TRUE(Near(std::sqrt(by * by + 3 * tx * tx), s.End.SRes, 1e-12));
}

TEST(StaafSpanning, TrussHasNoResultingStress) {
    Fixture f(false, false);
    f.member.EndForces = {-100, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0};
    TMemberStresses s;
    Berekenstaafspanning(f.structure, f.library, f.member, s);
    EXPECT_EQ(0.0, s.Begin.SRes);
    EXPECT_EQ(0.0, s.End.SRes);
}

TEST(StaafSpanning, LimitsAreStrict) {
    const double fy = 235;
    struct Case {
        const char* name;
        TEndStresses stresses;
        int exceeded; // index into the order of TEndStresses, -1 none
    };
    const Case cases[] = {
        {"axial at fy", {235, 0, 0, 0, 0, 0, 0}, -1},
        {"axial above fy", {-235.01, 0, 0, 0, 0, 0, 0}, 0},
        {"shear at 0.58 fy", {0, 0.58 * 235, 0, 0, 0, 0, 0}, -1},
        {"shear z above", {0, 0, -137, 0, 0, 0, 0}, 2},
        {"torsion 0.6 fy", {0, 0, 0, 0.6 * 235, 0, 0, 0}, 3},
        {"bending y above", {0, 0, 0, 0, 236, 0, 0}, 4},
        {"bending z above", {0, 0, 0, 0, 0, -236, 0}, 5},
        {"result 1.1 fy", {0, 0, 0, 0, 0, 0, 1.1 * 235}, -1},
        {"result 1.21 fy", {0, 0, 0, 0, 0, 0, 1.21 * 235}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto marks = ExceededStresses(c.stresses, fy);
        for (int i = 0; i < TEndStresses::Count; ++i)
            EXPECT_EQ(i == c.exceeded, marks[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(StaafSpanning, VerdictFailsAtEitherEnd) {
    Fixture f(true, true);
    TProfiel small;
    small.Name = "SMALL";
    small.Ax = 10;
    small.Ix = small.Iy = 100;
    small.It = 20;
    small.Et = 10;
    small.Ex = small.Ey = 50;
    small.Sx = 10;
    small.Tw = 5;
    f.library.Sections.Add(small);
    f.member.SectionName = "SMALL";
    TMemberStresses s;
    // 235 kN on 10 cm2 is exactly fy: passes.
    f.member.EndForces = {-235, 0, 0, 0, 0, 0, 235, 0, 0, 0, 0, 0};
    EXPECT_TRUE(Berekenstaafspanning(f.structure, f.library, f.member, s));
    f.member.EndForces[6] = 236;
    EXPECT_FALSE(Berekenstaafspanning(f.structure, f.library, f.member, s));
    // Torsion 0.6 fy at the begin: Mx = 141 * 20 / 1000 / 1.
    f.member.EndForces = {0, 0, 0, 2.82, 0, 0, 0, 0, 0, -2.82, 0, 0};
    EXPECT_FALSE(Berekenstaafspanning(f.structure, f.library, f.member, s));
    EXPECT_TRUE(Near(141, s.Begin.STx, 1e-12));
    // Without the material nothing is compared.
    f.member.MaterialName = "NONE";
    EXPECT_TRUE(Berekenstaafspanning(f.structure, f.library, f.member, s));
}

TEST(StaafSpanning, ImperialUnitsInKsiAfterTheCheck) {
    Fixture f(false, true);
    f.library.UnitSystem = 4;
    // 235 N/mm2 on 53.8 cm2 is 1264.3 kN: at the limit in N/mm2, so it passes.
    f.member.EndForces = {-1264.3, 0, 0, 0, 0, 0, 1264.3, 0, 0, 0, 0, 0};
    TMemberStresses s;
    EXPECT_TRUE(Berekenstaafspanning(f.structure, f.library, f.member, s));
    // 235 / 4.44822 * 25.4 * 25.4 / 1000.
    EXPECT_TRUE(Near(34.08388074330856, s.End.SAx, 1e-9));
    EXPECT_TRUE(Near(34.08388074330856, s.End.SRes, 1e-9));
    double fy = 0;
    ASSERT_TRUE(YieldInDisplayUnits(f.member, f.library, fy));
    EXPECT_TRUE(Near(34.08388074330856, fy, 1e-12));
}

TEST(StaafSpanning, AxialAndBendingStressesAdd) {
    // 100 N/mm2 axial with 100 N/mm2 bending is 200 at the extreme fibre, in
    // tension or compression, at either end. With fy 235 the resulting limit
    // is 282: 0.55 fy + 0.55 fy passes, 0.605 fy + 0.605 fy fails.
    Fixture f(false, true);
    const double perKN = 10 / 53.8;           // axial N/mm2 per kN
    const double perKNm = 100 * 150 / 8356.0; // bending N/mm2 per kNm
    struct Case {
        const char* name;
        double axial, bending; // N/mm2 at both ends
        double result;
        bool ok;
    } cases[] = {
        {"100 and 100", 100, 100, 200, true},
        {"compression and hogging", -100, -100, 200, true},
        {"opposite signs still meet at one fibre", 100, -100, 200, true},
        {"1.1 fy", 0.55 * 235, 0.55 * 235, 1.1 * 235, true},
        {"1.21 fy", 0.605 * 235, 0.605 * 235, 1.21 * 235, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double n = c.axial / perKN, m = c.bending / perKNm;
        f.member.EndForces = {n, 0, 0, 0, 0, m, -n, 0, 0, 0, 0, -m};
        TMemberStresses s;
        EXPECT_EQ(c.ok, Berekenstaafspanning(f.structure, f.library, f.member, s));
        EXPECT_TRUE(Near(c.result, s.Begin.SRes, 1e-12));
        EXPECT_TRUE(Near(c.result, s.End.SRes, 1e-12));
    }
}

TEST(StaafSpanning, TurnedSectionKeepsItsFibreDistances) {
    // 10 kNm about z: 10 / 8356 * 150 * 100 at 0 and 180 degrees, about the weak
    // axis (603.8 cm4, 75 mm) at 90 and 270.
    struct Case {
        int angle;
        double stress;
    } cases[] = {{0, 10 / 8356.0 * 150 * 100},
                 {180, 10 / 8356.0 * 150 * 100},
                 {90, 10 / 603.8 * 75 * 100},
                 {270, 10 / 603.8 * 75 * 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Fixture f(false, true);
        f.member.Angle = c.angle;
        f.member.EndForces[5] = 10;
        TMemberStresses s;
        Berekenstaafspanning(f.structure, f.library, f.member, s);
        EXPECT_TRUE(Near(c.stress, s.Begin.SBz, 1e-6));
    }
}

TEST(StaafSpanning, EndsAgreeWithTheEvaluationAlongTheMember) {
    // A cantilever of 4 m, held at the begin, with a uniform load and an axial
    // force: the resulting stresses from the end forces are those of the first
    // and last point along the member.
    for (bool space : {false, true}) {
        SCOPED_TRACE(space);
        Fixture f(space, true);
        const double q = 3, L = 4;
        TStructuur& st = f.structure;
        st.DofPerJoint = space ? 6 : 3;
        st.Joints.Add(TKnoop{1, 1, 0, 0, 0});
        st.Joints.Add(TKnoop{2, 2, L, 0, 0});
        f.member.Hinge = '0';
        f.member.CreateParts();
        st.Members.Add(f.member);
        st.Members.UpdateGeometry(st.Joints, space, f.library.Sections);
        st.Displacements.assign(static_cast<std::size_t>(2 * st.DofPerJoint), 0.0);
        TStaafbelast load{};
        load.Member = 1;
        load.LoadCase = 1;
        load.LoadType = 3;
        load.Axes = 'L';
        load.Fy1 = -q;
        load.Fz1 = space ? 2 : 0;
        st.MemberLoads.Add(load);
        TStaaf& m = st.Members[0];
        m.EndForces = {};
        m.EndForces[0] = 40; // compression
        m.EndForces[6] = -40;
        m.EndForces[1] = q * L;
        m.EndForces[5] = q * L * L / 2;
        if (space) {
            m.EndForces[2] = -2 * L;
            m.EndForces[4] = 2 * L * L / 2;
        }
        Berekenen(st, f.library, m, 4);
        TMemberStresses s;
        Berekenstaafspanning(st, f.library, m, s);
        EXPECT_TRUE(Near(m.Points[0].SRes, s.Begin.SRes, 1e-12));
        EXPECT_TRUE(Near(m.Points[4].SRes, s.End.SRes, 1e-12));
    }
}

TEST(StaafSpanning, MissingSectionGivesNothingToList) {
    Fixture f(false, true);
    f.member.SectionName = "NONE";
    f.member.EndForces[0] = 1e6;
    TMemberStresses s;
    EXPECT_TRUE(Berekenstaafspanning(f.structure, f.library, f.member, s));
    EXPECT_FALSE(s.SectionFound);
    EXPECT_EQ(0.0, s.Begin.SAx);
}

} // namespace
