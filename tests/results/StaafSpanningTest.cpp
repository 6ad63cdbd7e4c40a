#include "results/StaafSpanning.h"

#include <gtest/gtest.h>

#include <cmath>

#include "results/NTM.h"
#include "support/TestSupport.h"

namespace {

// One member of 4 m along x; a section whose stresses per unit force are round:
// A 10 cm2 -> 1 N/mm2 per kN; Sx 100, Tw 10 mm, Ix 500 -> 2 N/mm2 per kN of
// shear; Ex 100 mm over Ix 500 -> 20 per kNm about z; Ey 50 over Iy 200 -> 25
// per kNm about y; Et 8 over It 40 -> 20 per kNm of torsion.
struct TMember {
    TStructuur s;
    TLibrary lib;

    explicit TMember(bool frame = true, bool is3D = false) {
        s.IsFrame = frame;
        s.Is3D = is3D;
        s.DofPerJoint = is3D ? 6 : 3;
        TProfiel p;
        p.Name = "BOX";
        p.Ax = 10;
        p.Sx = 100;
        p.Tw = 10;
        p.Ix = 500;
        p.Ex = 100;
        p.Iy = 200;
        p.Ey = 50;
        p.It = 40;
        p.Et = 8;
        p.M = 10;
        lib.Sections.Add(p);
        TMateriaal steel;
        steel.Name = "S235";
        steel.E = 21000;
        steel.Re = 235;
        lib.Materials.Add(steel);
        s.Joints.Add(TKnoop{1, 1, 0, 0, 0});
        s.Joints.Add(TKnoop{2, 2, 4, 0, 0});
        TStaaf m;
        m.Number = 1;
        m.Joint1 = 1;
        m.Joint2 = 2;
        m.SectionName = "BOX";
        m.MaterialName = "S235";
        m.Hinge = '0';
        m.CreateParts();
        s.Members.Add(m);
        s.Members.UpdateGeometry(s.Joints, is3D, lib.Sections);
        s.Displacements.assign(static_cast<std::size_t>(2 * s.DofPerJoint), 0.0);
    }
    TStaaf& M() { return s.Members[0]; }
    bool Stresses(TStaafSpanning& out) { return Berekenstaafspanning(s, lib, M(), out); }
};

TEST(MemberStress, PureTensionHasOppositeSignsAtTheEnds) {
    TMember m;
    m.M().EndForces[0] = -100;
    m.M().EndForces[6] = 100;
    TStaafSpanning st;
    EXPECT_TRUE(m.Stresses(st));
    EXPECT_TRUE(Near(-100, st.Begin.SAx));
    EXPECT_TRUE(Near(100, st.End.SAx));
    EXPECT_TRUE(Near(100, st.Begin.SRes));
    EXPECT_TRUE(Near(100, st.End.SRes));
    EXPECT_TRUE(st.Fault.empty());
}

TEST(MemberStress, EveryStressFromItsEndForce) {
    TMember m(true, true);
    m.M().EndForces = {-1, 2, 3, 4, 5, 6, 7, -8, -9, -10, -11, -12};
    TStaafSpanning st;
    m.Stresses(st);
    const TEndStresses& b = st.Begin;
    EXPECT_TRUE(Near(-1, b.SAx));
    EXPECT_TRUE(Near(4, b.SDy));
    EXPECT_TRUE(Near(6, b.SDz));
    EXPECT_TRUE(Near(80, b.STx));
    EXPECT_TRUE(Near(125, b.SBy));
    EXPECT_TRUE(Near(120, b.SBz));
    // Normal stresses add: 1 + 125 + 120; shear 3 (80^2 + 4^2 + 6^2).
    EXPECT_TRUE(Near(std::sqrt(246.0 * 246 + 3 * (6400 + 16 + 36)), b.SRes));
    EXPECT_TRUE(Near(7, st.End.SAx));
    EXPECT_TRUE(Near(-240, st.End.SBz));
}

TEST(MemberStress, ResultingStressMatchesTheEvaluationAtBothEnds) {
    // A plane cantilever with a uniform load and an axial force: the end
    // stresses of the end forces are the evaluation's at x = 0 and x = L.
    for (bool space : {false, true}) {
        SCOPED_TRACE(space);
        TMember m(true, space);
        const double q = 3, L = 4;
        TStaafbelast load{};
        load.Member = 1;
        load.LoadCase = 1;
        load.LoadType = 3;
        load.Fy1 = -q;
        load.Fz1 = space ? 2 : 0;
        m.s.MemberLoads.Add(load);
        auto& F = m.M().EndForces;
        F = {};
        F[0] = 40; // compression
        F[6] = -40;
        F[1] = q * L; // held at the begin, free at the end
        F[5] = q * L * L / 2;
        if (space) {
            F[2] = -2 * L;
            F[4] = 2 * L * L / 2;
        }
        Berekenen(m.s, m.lib, m.M(), 4);
        TStaafSpanning st;
        m.Stresses(st);
        EXPECT_TRUE(Near(m.M().Points[0].SRes, st.Begin.SRes, 1e-12));
        EXPECT_TRUE(Near(m.M().Points[4].SRes, st.End.SRes, 1e-12));
        EXPECT_TRUE(Near(40 + 20 * q * L * L / 2 + (space ? 25 * 2 * L * L / 2 : 0),
                         std::sqrt(st.Begin.SRes * st.Begin.SRes - 3 * st.Begin.SDy * st.Begin.SDy -
                                   3 * st.Begin.SDz * st.Begin.SDz),
                         1e-12));
    }
}

TEST(MemberStress, LimitsAreExceededOnlyBeyondThem) {
    // fy 235: normal and bending 235, shear and torsion 136.3, resulting 282.
    const double fy = 235;
    struct Case {
        const char* name;
        double axial, bending, torsion; // N/mm2 wanted at the begin
        bool ok;
    } cases[] = {
        {"resulting 1.1 fy", 0.55 * fy, 0.55 * fy, 0, true},
        {"resulting 1.21 fy", 0.605 * fy, 0.605 * fy, 0, false},
        {"axial at fy", fy, 0, 0, true},
        {"axial above fy", 1.01 * fy, 0, 0, false},
        {"torsion 0.6 fy", 0, 0, 0.6 * fy, false},
        {"torsion 0.5 fy", 0, 0, 0.5 * fy, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMember m(true, true);
        auto& F = m.M().EndForces;
        F = {};
        F[0] = -c.axial;       // 1 N/mm2 per kN, tension at the begin
        F[5] = c.bending / 20; // 20 per kNm
        F[3] = c.torsion / 20;
        TStaafSpanning st;
        EXPECT_EQ(c.ok, m.Stresses(st));
        EXPECT_EQ(c.ok, !ExceededStresses(st.Begin, fy).Any());
    }
    TEndStresses s;
    s.SRes = 1.2 * fy;
    EXPECT_FALSE(ExceededStresses(s, fy).SRes);
    s.SDy = 0.59 * fy;
    EXPECT_TRUE(ExceededStresses(s, fy).SDy);
}

TEST(MemberStress, ImperialUnitsAfterTheTest) {
    // 200 N/mm2 is within 235 whatever the unit shown; 29.0076 ksi.
    TMember m;
    m.lib.UnitSystem = 4;
    m.M().EndForces[0] = -200;
    TStaafSpanning st;
    EXPECT_TRUE(m.Stresses(st));
    EXPECT_TRUE(Near(200 / 4.44822 * 25.4 * 25.4 / 1000, st.Begin.SAx * -1, 1e-12));
    EXPECT_TRUE(Near(235 / 4.44822 * 25.4 * 25.4 / 1000, YieldStressToDisplayUnits(235, 4)));
    EXPECT_EQ(235.0, YieldStressToDisplayUnits(235, 6));
}

TEST(MemberStress, MissingMaterialNeverFails) {
    TMember m;
    m.M().MaterialName = "S999";
    m.M().EndForces[0] = -1000;
    TStaafSpanning st;
    EXPECT_TRUE(m.Stresses(st));
    EXPECT_TRUE(Near(-1000, st.Begin.SAx));
}

TEST(MemberStress, MissingSectionOrZeroValuesAreNotAPass) {
    TMember missing;
    missing.M().SectionName = "NONE";
    TStaafSpanning st;
    EXPECT_FALSE(missing.Stresses(st));
    EXPECT_NE(std::string::npos, st.Fault.find("NONE"));
    EXPECT_EQ(0.0, st.Begin.SAx);

    TMember zero(true, true);
    zero.lib.Sections[0].Tw = 0;
    zero.M().EndForces = {-1, 2, 3, 4, 5, 6, 7, -8, -9, -10, -11, -12};
    EXPECT_FALSE(zero.Stresses(st));
    EXPECT_NE(std::string::npos, st.Fault.find("Sx/Tw/Ix"));
    for (const TEndStresses* s : {&st.Begin, &st.End})
        for (double v : {s->SAx, s->SDy, s->SDz, s->STx, s->SBy, s->SBz, s->SRes})
            EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(0.0, st.Begin.SDy);
}

TEST(MemberStress, TrussHasNoResultingStressAndNeedsNoBendingValues) {
    TMember m(false);
    m.lib.Sections[0].Ix = 0; // a bar needs its area only
    m.lib.Sections[0].Tw = 0;
    m.M().EndForces[0] = -50;
    m.M().EndForces[6] = 50;
    TStaafSpanning st;
    EXPECT_TRUE(m.Stresses(st));
    EXPECT_TRUE(Near(50, st.End.SAx));
    EXPECT_EQ(0.0, st.Begin.SRes);
    EXPECT_EQ(0.0, st.End.SRes);
    EXPECT_TRUE(st.Fault.empty());
}

TEST(MemberStress, TurnedSectionKeepsItsBendingStress) {
    for (int angle : {0, 180}) {
        SCOPED_TRACE(angle);
        TMember m;
        m.M().Angle = angle;
        m.M().EndForces[5] = 2;
        TStaafSpanning st;
        m.Stresses(st);
        EXPECT_TRUE(Near(40, st.Begin.SBz, 1e-9));
    }
}

} // namespace
