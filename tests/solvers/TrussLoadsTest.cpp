#include <gtest/gtest.h>

#include <cmath>

#include "solvers/BerekenVak2.h"
#include "solvers/BerekenVak3.h"
#include "solvers/SolverFixtures.h"
#include "support/TestSupport.h"

namespace {

// One member pinned at both ends: every load between the joints goes straight
// to the supports, so the reactions are minus the joint shares and the end
// forces are the fixed-end forces alone.
struct TPinnedBar : TModel {
    int a, b, m;
    TPinnedBar(double x2, double y2, bool is3D = false, double z2 = 0) : TModel(is3D) {
        a = Joint(0, 0, 0);
        b = Joint(x2, y2, z2);
        m = Member(a, b);
        Support(a, is3D ? "RRR" : "RR");
        Support(b, is3D ? "RRR" : "RR");
    }
    const TStaaf& Bar() const { return s.Members.Member(m); }
};

TEST(TrussLoads, PointLoadInGlobalAxes) {
    TPinnedBar t(4, 0);
    t.MemberLoad(t.m, 1, 'G', 1, 0, 0, -10);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_TRUE(Near(7.5, t.Bar().EndForces[1]));
    EXPECT_TRUE(Near(2.5, t.Bar().EndForces[7]));
    EXPECT_TRUE(Near(7.5, t.Reaction(t.a, 1)));
    EXPECT_TRUE(Near(2.5, t.Reaction(t.b, 1)));
}

// Transverse loads on a 6 m bar in member axes; the shares are the reactions
// of a simply supported beam worked out by hand.
TEST(TrussLoads, TransverseSharesOfEveryLoadType) {
    struct Case {
        const char* name;
        int type;
        double a, b, v1, v2;
        double begin, end; // what the supports take
    } cases[] = {
        {"point load at 2 m", 1, 2, 0, -12, 0, 8, 4},
        {"uniform", 3, 0, 0, -5, 0, 15, 15},
        // Trapezoid with 1 m ramps: 5 m of full load in all.
        {"symmetric trapezoid", 4, 1, 0, -4, 0, 10, 10},
        // 60 kN with its centroid 2 2/9 m beyond a = 1.
        {"linear from 1 m to 5 m", 5, 1, 4, -10, -20, 250.0 / 9, 290.0 / 9},
        // A couple of 12 kNm over 6 m.
        {"moment", 2, 2, 0, 0, 0, 2, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPinnedBar t(6, 0);
        if (c.type == 2)
            t.MemberLoad(t.m, 2, 'L', c.a, 0, 0, 0, 12);
        else
            t.MemberLoad(t.m, c.type, 'L', c.a, c.b, 0, c.v1, 0, 0, c.v2);
        ASSERT_TRUE(t.Solve(BerekenVak2));
        EXPECT_TRUE(Near(c.begin, t.Reaction(t.a, 1), 1e-12));
        EXPECT_TRUE(Near(c.end, t.Reaction(t.b, 1), 1e-12));
        EXPECT_TRUE(Near(c.begin, t.Bar().EndForces[1], 1e-12));
        EXPECT_TRUE(Near(c.end, t.Bar().EndForces[7], 1e-12));
        EXPECT_TRUE(Near(0, t.ReactionSum(0), 0, 1e-12));
    }
}

// 8 kN along a 6 m bar at a = 1 m: a bar held axially at both ends hands
// 8 x 5/6 to the near joint and 8 x 1/6 to the far one.
TEST(TrussLoads, AxialPointLoadIsSharedByTheLeverRule) {
    TPinnedBar t(6, 0);
    t.MemberLoad(t.m, 1, 'L', 1, 0, 8, 0);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_TRUE(Near(-8 * 5.0 / 6, t.Reaction(t.a, 0)));
    EXPECT_TRUE(Near(-8 / 6.0, t.Reaction(t.b, 0)));
    EXPECT_TRUE(Near(-8 * 5.0 / 6, t.Bar().EndForces[0]));
    EXPECT_TRUE(Near(-8 / 6.0, t.Bar().EndForces[6]));
    EXPECT_TRUE(Near(-8, t.ReactionSum(0)));
}

// 2 kN/m downward along a 3-4-5 bar: 10 kN in all, half to each joint.
TEST(TrussLoads, UniformGlobalLoadOnAnInclinedBar) {
    TPinnedBar t(3, 4);
    t.MemberLoad(t.m, 3, 'G', 0, 0, 0, -2);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    for (int j : {t.a, t.b}) {
        EXPECT_TRUE(Near(0, t.Reaction(j, 0), 0, 1e-12));
        EXPECT_TRUE(Near(5, t.Reaction(j, 1), 1e-12));
    }
    // Along the bar -1.6 kN/m, across it -1.2 kN/m.
    EXPECT_TRUE(Near(4, t.Bar().EndForces[0], 1e-12));
    EXPECT_TRUE(Near(3, t.Bar().EndForces[1], 1e-12));
}

TEST(TrussLoads, LoadInACaseWithFactorZeroChangesNothing) {
    TPinnedBar t(4, 0);
    t.MemberLoad(t.m, 3, 'L', 0, 0, 0, -10).LoadCase = 2;
    t.s.CaseFactors[2] = 0;
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_EQ(t.Reaction(t.a, 1), 0.0);
    EXPECT_EQ(t.Bar().EndForces[1], 0.0);
}

// 100 kg/m over 2 m: 0.981 kN on each joint (9.81, not 9.80665).
TEST(TrussLoads, OwnWeight) {
    {
        SCOPED_TRACE("horizontal");
        TPinnedBar t(2, 0);
        t.s.OwnWeight = true;
        ASSERT_TRUE(t.Solve(BerekenVak2));
        EXPECT_TRUE(Near(0.981, t.Bar().EndForces[1], 1e-12));
        EXPECT_TRUE(Near(0.981, t.Bar().EndForces[7], 1e-12));
        EXPECT_EQ(t.Bar().EndForces[0], 0.0);
        EXPECT_TRUE(Near(0.981, t.Reaction(t.a, 1), 1e-12));
        EXPECT_TRUE(Near(1.962, t.ReactionSum(1), 1e-12));
    }
    {
        SCOPED_TRACE("vertical");
        TPinnedBar t(0, 2);
        t.s.OwnWeight = true;
        ASSERT_TRUE(t.Solve(BerekenVak2));
        EXPECT_TRUE(Near(0.981, t.Bar().EndForces[0], 1e-12));
        EXPECT_TRUE(Near(0.981, t.Bar().EndForces[6], 1e-12));
        EXPECT_EQ(t.Bar().EndForces[1], 0.0);
        EXPECT_TRUE(Near(1.962, t.ReactionSum(1), 1e-12));
    }
    {
        SCOPED_TRACE("space truss, skew");
        TPinnedBar t(2, 3, true, 6);
        t.s.OwnWeight = true;
        ASSERT_TRUE(t.Solve(BerekenVak3));
        EXPECT_TRUE(Near(7 * 0.981, t.ReactionSum(1), 1e-12));
        EXPECT_TRUE(Near(0, t.ReactionSum(0), 0, 1e-12));
        EXPECT_TRUE(Near(0, t.ReactionSum(2), 0, 1e-12));
    }
}

// w = 1e-6 x alpha x dT x A x E = 1e-6 x 12 x 30 x 10 x 21000 = 75.6 kN.
TEST(TrussLoads, TemperatureRise) {
    {
        SCOPED_TRACE("held at both ends");
        TPinnedBar t(4, 0);
        t.s.DeltaT = 30;
        ASSERT_TRUE(t.Solve(BerekenVak2));
        EXPECT_TRUE(Near(75.6, t.Bar().EndForces[0], 1e-12));
        EXPECT_TRUE(Near(-75.6, t.Bar().EndForces[6], 1e-12));
        // The bar pushes its supports apart; they push back.
        EXPECT_TRUE(Near(75.6, t.Reaction(t.a, 0), 1e-12));
    }
    {
        SCOPED_TRACE("free to slide");
        TPinnedBar t(4, 0);
        t.s.Supports[1].Codes[0] = ' ';
        t.s.DeltaT = 30;
        ASSERT_TRUE(t.Solve(BerekenVak2));
        EXPECT_TRUE(Near(0, t.N(t.m), 0, 1e-9));
        EXPECT_TRUE(Near(12e-6 * 30 * 4, t.U(t.b, 0), 1e-12));
    }
    {
        SCOPED_TRACE("space truss held at both ends");
        TPinnedBar t(2, 3, true, 6);
        t.s.DeltaT = 30;
        ASSERT_TRUE(t.Solve(BerekenVak3));
        EXPECT_TRUE(Near(75.6, t.Bar().EndForces[0], 1e-12));
        EXPECT_TRUE(Near(75.6 * 2 / 7, t.Reaction(t.a, 0), 1e-12));
        EXPECT_TRUE(Near(75.6 * 6 / 7, t.Reaction(t.a, 2), 1e-12));
    }
    {
        SCOPED_TRACE("no change");
        TPinnedBar t(4, 0);
        t.s.DeltaT = 0;
        ASSERT_TRUE(t.Solve(BerekenVak2));
        EXPECT_EQ(t.Bar().EndForces[0], 0.0);
    }
}

// 1 kN/m downward along a skew space bar of 7 m: 3.5 kN to each joint, all
// vertical, whatever the member axes in between.
TEST(TrussLoads, SpaceTrussGlobalLoadComesBackGlobal) {
    TPinnedBar t(2, 3, true, 6);
    t.MemberLoad(t.m, 3, 'G', 0, 0, 0, -1);
    ASSERT_TRUE(t.Solve(BerekenVak3));
    for (int j : {t.a, t.b}) {
        EXPECT_TRUE(Near(0, t.Reaction(j, 0), 0, 1e-12));
        EXPECT_TRUE(Near(3.5, t.Reaction(j, 1), 1e-12));
        EXPECT_TRUE(Near(0, t.Reaction(j, 2), 0, 1e-12));
    }
    // Axial component -3/7 kN/m over 7 m, half to each end.
    EXPECT_TRUE(Near(1.5, t.Bar().EndForces[0], 1e-12));
}

// A moment about member y on a bar along x: a couple of z forces, +My/L at
// the begin and -My/L at the end.
TEST(TrussLoads, SpaceTrussMomentBecomesACouple) {
    TPinnedBar t(3, 0, true, 0);
    t.MemberLoad(t.m, 2, 'L', 1, 0, 0, 6, 0);
    ASSERT_TRUE(t.Solve(BerekenVak3));
    EXPECT_TRUE(Near(-2, t.Bar().EndForces[2], 1e-12));
    EXPECT_TRUE(Near(2, t.Bar().EndForces[8], 1e-12));
    EXPECT_TRUE(Near(-2, t.Reaction(t.a, 2), 1e-12));
    EXPECT_TRUE(Near(2, t.Reaction(t.b, 2), 1e-12));
}

} // namespace
