// Allowable-stress buckling values. Hand values for IPE 300 (A 53.8 cm2,
// Iy 603.8 cm4, so i = sqrt(603.8 / 53.8) = 3.35009 cm) in S235 with E 21000
// kN/cm2, pi taken as 3.1416: the Euler limit pi sqrt(210000 / (0.7 * 235)) =
// 112.2477; SF 2.5 and LF 1.5.
#include <gtest/gtest.h>

#include "results/Buckling.h"
#include "support/TestSupport.h"

namespace {

// A library with one section and one material, and a member that refers to them by name. Length is
// left open, so each test sets it before the call.
struct Fixture {
    TLibrary library;
    TStaaf member;

    Fixture() {
        TProfiel s;
        s.Name = "IPE300";
        s.Ax = 53.8;
        s.Ix = 8356;
        s.Iy = 603.8;
        library.Sections.Add(s);
        TMateriaal steel;
        steel.Name = "S235";
        steel.E = 21000;
        steel.Re = 235;
        library.Materials.Add(steel);
        member.SectionName = "IPE300";
        member.MaterialName = "S235";
        member.BucklingFactor = 1.0;
        member.EndForces[0] = 100; // compression: 100 kN / 5380 mm2 at the begin
        member.EndForces[6] = -100;
    }
};

// The allowable stress follows from lambda = 100 L / i: constant up to 20, a straight line up to
// the Euler limit, the Euler stress beyond. For 2.5 m it is 235 - (74.625 - 20) / (112.248 - 20) *
// (235 - 98.7) = 154.29 N/mm2.
TEST(Buckling, ThreeRangesOfTheAllowableStress) {
    struct Case {
        double length;
        double lambda;
        double sigmaK;
    };
    const Case cases[] = {
        // Euler: pi^2 * 210000 / lambda^2 / 2.5 * 1.5.
        {5.0, 149.25008523624868, 55.82685286424743},
        // Straight line from 235 at 20 to 0.7 * 235 / 2.5 * 1.5 = 98.7 at the limit.
        {2.5, 74.62504261812434, 154.2891473481872},
        // Short: Re / 1.5 * 1.5 = Re.
        {0.5, 14.925008523624868, 235.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Fixture f;
        f.member.Length = c.length;
        TBucklingValues v;
        ASSERT_TRUE(Berekenknik(f.library, f.member, v));
        EXPECT_TRUE(Near(112.24773452672878, v.LambdaE, 1e-12));
        EXPECT_TRUE(Near(c.lambda, v.Lambda, 1e-12));
        EXPECT_TRUE(Near(c.sigmaK, v.SigmaK, 1e-12));
        // Nk is the allowable stress times 5380 mm2, divided by 1000 for kN. The actual stress
        // checked next does not depend on the length.
        EXPECT_TRUE(Near(c.sigmaK * 5.38, v.Nk, 1e-12));
        EXPECT_TRUE(Near(18.587360594795538, v.Sigma, 1e-12));
    }
}

TEST(Buckling, ContinuousAtTheEulerLimit) {
    // Straight line and Euler curve meet at 98.7 N/mm2, so it does not matter on which side of the
    // limit rounding puts the slenderness.
    Fixture f;
    // lambda = lambdaE: 100 L / i = 112.2477...
    f.member.Length = 112.24773452672878 * std::sqrt(603.8 / 53.8) / 100;
    TBucklingValues v;
    ASSERT_TRUE(Berekenknik(f.library, f.member, v));
    EXPECT_TRUE(Near(0.7 * 235 * 1.5 / 2.5, v.SigmaK, 1e-9));
}

// Compression is positive at the begin and negative at the end. When both ends push, the larger
// force counts: 150 against 120 kN gives 1500 / 53.8 = 27.88 N/mm2.
TEST(Buckling, OnlyMembersInCompression) {
    struct Case {
        const char* name;
        double f1x, f2x;
        bool counted;
        double sigma;
    };
    const Case cases[] = {
        {"unloaded", 0, 0, false, 0},
        {"tension", -100, 100, false, 0},
        {"compression at the end only", 0, -120, true, 1200 / 53.8},
        {"compression at the begin larger", 150, -120, true, 1500 / 53.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.member.Length = 2.5;
        f.member.EndForces[0] = c.f1x;
        f.member.EndForces[6] = c.f2x;
        TBucklingValues v;
        // The marker value shows that a refused member leaves Sigma untouched.
        v.Sigma = -1;
        EXPECT_EQ(c.counted, Berekenknik(f.library, f.member, v));
        if (c.counted)
            EXPECT_TRUE(Near(c.sigma, v.Sigma, 1e-12));
        else
            EXPECT_EQ(-1.0, v.Sigma);
    }
}

TEST(Buckling, MissingSectionOrMaterialGivesNoValues) {
    Fixture f;
    f.member.Length = 2.5;
    TBucklingValues v;
    f.member.SectionName = "NONE";
    EXPECT_FALSE(Berekenknik(f.library, f.member, v));
    // The section is put back first, so that the missing material alone causes the second refusal.
    f.member.SectionName = "IPE300";
    f.member.MaterialName = "NONE";
    EXPECT_FALSE(Berekenknik(f.library, f.member, v));
}

TEST(Buckling, DisplayUnits) {
    Fixture f;
    f.member.Length = 0.5; // sigmaK = 235 N/mm2, Nk = 1264.3 kN
    TBucklingValues v;
    // System 4 gives ksi and kips: 1264.3 / 4.44822 = 284.2 kips. The slenderness has no unit and
    // stays the same.
    f.library.UnitSystem = 4;
    ASSERT_TRUE(Berekenknik(f.library, f.member, v));
    EXPECT_TRUE(Near(34.08388074330856, v.SigmaK, 1e-9));
    EXPECT_TRUE(Near(1264.3 / 4.44822, v.Nk, 1e-9));
    EXPECT_TRUE(Near(14.925008523624868, v.Lambda, 1e-12));
    // System 6 keeps the stress in N/mm2 and converts only the force.
    f.library.UnitSystem = 6;
    ASSERT_TRUE(Berekenknik(f.library, f.member, v));
    EXPECT_TRUE(Near(235, v.SigmaK, 1e-12));
    EXPECT_TRUE(Near(1264.3 / 9.80665 * 1000, v.Nk, 1e-9));
}

// With a zero factor there is nothing to divide by, so SigmaK becomes 0 while the call still
// succeeds. The short range does not use this factor and keeps its 235 N/mm2.
TEST(Buckling, NoSafetyFactorGivesNoAllowableStressBeyondTheShortRange) {
    Fixture f;
    f.library.BucklingSafetyFactor = 0;
    TBucklingValues v;
    f.member.Length = 5.0;
    ASSERT_TRUE(Berekenknik(f.library, f.member, v));
    EXPECT_EQ(0.0, v.SigmaK);
    f.member.Length = 0.5;
    ASSERT_TRUE(Berekenknik(f.library, f.member, v));
    EXPECT_TRUE(Near(235, v.SigmaK, 1e-12));
}

} // namespace
