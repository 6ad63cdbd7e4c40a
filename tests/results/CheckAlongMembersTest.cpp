// What the check sees of the forces along a member after a real solve: bending of
// truss members under loads, compression and tension in one member, and the peaks
// at the loads between the evaluation points.
#include <gtest/gtest.h>

#include <cmath>

#include "CheckFixture.h"
#include "results/CheckAllMembers.h"
#include "results/NTM.h"
#include "solvers/BerekenRaam2.h"
#include "solvers/BerekenVak2.h"
#include "solvers/SolverFixtures.h"
#include "support/TestSupport.h"

namespace {

// One member of IPE 200 (or another section) in S235 between two pinned supports.
struct TSpan : TModel {
    explicit TSpan(bool isFrame, double x2, double y2,
                   const TProfiel& section = checktest::Ipe200())
        : TModel(false, isFrame) {
        lib.DesignMethod = 2;
        lib.Sections.Add(section);
        lib.Materials.Add(checktest::Steel());
        const int a = Joint(0, 0), b = Joint(x2, y2);
        Member(a, b, section.Name.str().c_str(), "S235");
        Support(a, "RR");
        Support(b, "RR");
    }
    TStaaf& M() { return s.Members[0]; }
    // Solve, evaluate along the members and check them, as Calculate does.
    bool Checked() {
        EXPECT_TRUE(Solve(s.IsFrame ? BerekenRaam2 : BerekenVak2));
        BerekenAll(s, lib);
        CheckAllMembers(s, lib);
        return M().CheckOK;
    }
};

// A truss bar of 6 m under a uniform load q across it bends as a simple beam:
// M = q L^2 / 8. IPE 200: Mpl = 2 * 110.319 * 0.235 = 51.850 kNm; lateral-torsional
// buckling with C1 = 1.132 (uniform load, pinned): Mcr,0 = 22.9125 kNm,
// lambda_LT = 1.41389, curve a: chi_LT = 0.41118, Mb = 21.320 kNm, reached at
// q = 8 Mb / 36 = 4.7377 kN/m. 15 kN/m gives 67.5 kNm, far beyond even Mpl.
TEST(CheckAlongMembers, TrussMemberUnderALoadBends) {
    const struct {
        double q;
        bool ok;
    } cases[] = {{4.6, true}, {4.9, false}, {15, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.q);
        TSpan t(false, 6, 0);
        t.MemberLoad(1, 3, 'L', 0, 0, 0, -k.q);
        EXPECT_EQ(k.ok, t.Checked());
        EXPECT_TRUE(Near(k.q * 36 / 8, std::fabs(t.M().MaxRecord.Mz), 1e-9));
        EXPECT_TRUE(Near(k.q * 3, std::fabs(t.M().MaxRecord.Ty), 1e-9));
        EXPECT_TRUE(t.M().Points.Empty()); // a truss member has no points to show
    }
}

// Its own weight bends a truss bar as well: w = 22.36 * 9.81 / 1000 = 0.219352 kN/m,
// M = w L^2 / 8 = 0.987085 kNm over 6 m; a load of factor 0 adds nothing.
TEST(CheckAlongMembers, TrussMemberUnderItsOwnWeightBends) {
    TSpan t(false, 6, 0);
    t.s.OwnWeight = true;
    t.s.CaseFactors[3] = 0;
    t.MemberLoad(1, 3, 'L', 0, 0, 0, -15, 0, 0, 0, 0, 3);
    EXPECT_TRUE(t.Checked());
    EXPECT_TRUE(Near(0.219352 * 36 / 8, std::fabs(t.M().MaxRecord.Mz), 1e-5));
}

// A column of 6 m held at both ends along its axis, with an axial load P at 2 m
// pointing to the top: the shorter, stiffer part below takes P (6 - 2) / 6 = 2P/3 in
// tension, the part above P 2 / 6 = P/3 in compression. The compression buckles
// about the minor axis: Ncr,z = pi^2 E Iz / L^2 = 81.960 kN, lambda_z = 2.85781,
// curve b: chi_z = 0.108918, Nb,z = 72.907 kN, reached at P = 3 * 72.907 = 218.72 kN;
// the tension alone would pass far beyond.
TEST(CheckAlongMembers, CompressionAndTensionInOneMemberAreBothJudged) {
    const struct {
        double p;
        bool ok;
    } cases[] = {{216, true}, {222, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.p);
        TSpan t(true, 0, 6);
        t.MemberLoad(1, 1, 'L', 2, 0, k.p, 0);
        EXPECT_EQ(k.ok, t.Checked());
        EXPECT_TRUE(Near(2 * k.p / 3, t.M().MaxRecord.N, 1e-9)); // the larger size
        EXPECT_TRUE(Near(2 * k.p / 3, t.M().MaxTension, 1e-9));
        EXPECT_TRUE(Near(-k.p / 3, t.M().MaxCompression, 1e-9));
    }
}

// A simple span of 4 m with a load between the evaluation points (every 0.2 m):
// P = 10 kN at 1.1 m gives M = P a b / L = 10 * 1.1 * 2.9 / 4 = 7.975 kNm under the
// load, where the points only reach 7.7 (at 1.2 m); a couple of 10 kNm at 1.1 m
// jumps from -10 * 1.1 / 4 = -2.75 to 7.25 kNm, where the points reach 7.0.
TEST(CheckAlongMembers, PeaksAtTheLoadsBetweenThePoints) {
    const struct {
        const char* what;
        int type;
        double fy, fz, mz;
    } cases[] = {{"point load", 1, -10, 0, 7.975}, {"couple", 2, 0, 10, 7.25}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        TSpan t(true, 4, 0);
        t.MemberLoad(1, k.type, 'L', 1.1, 0, 0, k.fy, k.fz);
        t.Checked();
        EXPECT_TRUE(Near(k.mz, std::fabs(t.M().MaxRecord.Mz), 1e-9));
        // The points stay those the windows show.
        ASSERT_EQ(21, t.M().Points.Count());
        EXPECT_TRUE(Near(0.2, t.M().Points[1].Distance, 1e-12));
    }
}

// Under a load spread over part of a span the largest moment lies where the shear
// changes sign, between the points and the ends of the load. A 6 m pinned span
// of SHS 200x10 (Mpl = 2 * 265.433 * 0.235 = 124.754 kNm, class 1, no lateral
// buckling) under q over 1.0 to 1.5 m: R1 = 0.5 q (6 - 1.25) / 6 = 0.39583 q, the
// shear is 0 at x = 1.39583 and M = 0.39583 q * 1.39583 - q 0.39583^2 / 2 =
// 0.47418 q; the points and the load's ends reach 0.46875 q at 1.5 m. Mpl is
// reached at q = 263.09 kN/m: q = 260 is acceptable (0.988), 265 is not (1.007;
// at 1.5 m it read 0.996).
TEST(CheckAlongMembers, PeakWhereTheShearChangesSignUnderAPartialLoad) {
    for (const double q : {260.0, 265.0}) {
        SCOPED_TRACE(q);
        TSpan t(true, 6, 0, checktest::Shs200x10());
        t.MemberLoad(1, 5, 'L', 1.0, 0.5, 0, -q, 0, 0, -q);
        EXPECT_EQ(q < 263.09, t.Checked());
        EXPECT_TRUE(Near(0.47418 * q, std::fabs(t.M().MaxRecord.Mz), 2e-5));
    }
}

// A load rising from 0 at 1 m to q at 2 m on the same span: R1 = (q / 2) (6 -
// 5/3) / 6 = 0.361111 q, the shear is 0 where q d^2 / 2 = R1 (d = 0.849837 m past
// the load's start) and M = R1 (1 + d) - q d^3 / 6 = 0.565701 q; the points reach
// 0.564667 q at 1.8 m.
TEST(CheckAlongMembers, PeakOfARisingLoadBetweenThePoints) {
    const double q = 10, r1 = q / 2 * (6 - 5.0 / 3) / 6, d = std::sqrt(2 * r1 / q);
    const double peak = r1 * (1 + d) - q * d * d * d / 6;
    EXPECT_TRUE(Near(0.565701 * q, peak, 1e-6));
    TSpan t(true, 6, 0);
    t.MemberLoad(1, 5, 'L', 1.0, 1.0, 0, 0, 0, 0, -q);
    t.Checked();
    EXPECT_TRUE(Near(peak, std::fabs(t.M().MaxRecord.Mz), 1e-9));
}

} // namespace
