#include "solvers/BerekenVak2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "solvers/SolverFixtures.h"
#include "support/TestSupport.h"

namespace {

const std::string NotStable = "The Construction is not stable.";

// EA of the default section: 10 cm2 x 21000 kN/cm2.
constexpr double EA = 210000;

// Right triangle 4 x 3 with a pin at joint 1, a roller at joint 2 and the load
// at the top (10, -20). Joint equilibrium by hand: N13 = +12.5 (tension),
// N23 = -27.5, N12 = 0; reactions R1 = (-10, -7.5), R2y = 27.5.
struct TThreeBar : TModel {
    int j1, j2, j3, m12, m23, m13;
    TThreeBar() {
        j1 = Joint(0, 0);
        j2 = Joint(4, 0);
        j3 = Joint(4, 3);
        m12 = Member(j1, j2);
        m23 = Member(j2, j3);
        m13 = Member(j1, j3);
        Support(j1, "RR");
        Support(j2, " R");
        JointLoad(j3, 10, -20);
    }
};

TEST(PlaneTruss, ThreeBarForcesFromJointEquilibrium) {
    TRecordingMessages messages;
    TThreeBar t;
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_TRUE(messages.All().empty());
    EXPECT_EQ(t.s.DofPerJoint, 2);
    EXPECT_TRUE(Near(12.5, t.N(t.m13), 1e-9));
    EXPECT_TRUE(Near(-27.5, t.N(t.m23), 1e-9));
    EXPECT_TRUE(Near(0, t.N(t.m12), 0, 1e-9));
    // A bar in tension: the joint pulls its begin end backwards.
    EXPECT_TRUE(Near(-12.5, t.s.Members.Member(t.m13).EndForces[0], 1e-9));
    EXPECT_TRUE(Near(-10, t.Reaction(t.j1, 0), 1e-9));
    EXPECT_TRUE(Near(-7.5, t.Reaction(t.j1, 1), 1e-9));
    EXPECT_TRUE(Near(27.5, t.Reaction(t.j2, 1), 1e-9));
    EXPECT_EQ(t.Reaction(t.j2, 0), 0.0);
    // Elongations N L / EA: bar 2-3 shortens 82.5 / EA, bar 1-3 stretches 62.5 / EA.
    EXPECT_TRUE(Near(140 / EA, t.U(t.j3, 0), 1e-9));
    EXPECT_TRUE(Near(-82.5 / EA, t.U(t.j3, 1), 1e-9));
    EXPECT_EQ(t.U(t.j1, 0), 0.0);
    EXPECT_EQ(t.U(t.j2, 1), 0.0);
}

TEST(PlaneTruss, CaseFactorsScaleOrRemoveTheLoad) {
    struct Case {
        double factor;
    } cases[] = {{2.0}, {0.0}, {-0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        TThreeBar t;
        t.s.JointLoads[0].LoadCase = 3;
        t.s.CaseFactors[3] = c.factor;
        ASSERT_TRUE(t.Solve(BerekenVak2));
        EXPECT_TRUE(Near(12.5 * c.factor, t.N(t.m13), 1e-9, 1e-12));
        EXPECT_TRUE(Near(27.5 * c.factor, t.Reaction(t.j2, 1), 1e-9, 1e-12));
        EXPECT_TRUE(Near(140 / EA * c.factor, t.U(t.j3, 0), 1e-9, 1e-15));
    }
}

// Four panels of 3 m, 3 m high, 10 kN at each inner bottom joint. By joints:
// bottom chord +15, top chord -20, end posts -15 sqrt 2, outer verticals +10,
// middle vertical 0, diagonals +5 sqrt 2; reactions 15 each.
TEST(PlaneTruss, PrattTruss) {
    TRecordingMessages messages;
    TModel t;
    int b[5], top[3];
    for (int i = 0; i < 5; ++i)
        b[i] = t.Joint(3.0 * i, 0);
    for (int i = 0; i < 3; ++i)
        top[i] = t.Joint(3.0 * (i + 1), 3);
    struct Bar {
        int a, b;
        double n;
    };
    const double r2 = std::sqrt(2.0);
    const Bar bars[] = {
        {b[0], b[1], 15},         {b[1], b[2], 15},         {b[2], b[3], 15},
        {b[3], b[4], 15},         {top[0], top[1], -20},    {top[1], top[2], -20},
        {b[0], top[0], -15 * r2}, {top[2], b[4], -15 * r2}, {b[1], top[0], 10},
        {b[2], top[1], 0},        {b[3], top[2], 10},       {top[0], b[2], 5 * r2},
        {b[2], top[2], 5 * r2},
    };
    for (const Bar& bar : bars)
        t.Member(bar.a, bar.b);
    t.Support(b[0], "RR");
    t.Support(b[4], " R");
    for (int i = 1; i <= 3; ++i)
        t.JointLoad(b[i], 0, -10);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_TRUE(messages.All().empty());
    for (int m = 1; m <= 13; ++m) {
        SCOPED_TRACE(m);
        EXPECT_TRUE(Near(bars[m - 1].n, t.N(m), 1e-9, 1e-9));
        EXPECT_TRUE(Near(-bars[m - 1].n, t.s.Members.Member(m).EndForces[0], 1e-9, 1e-9));
    }
    EXPECT_TRUE(Near(15, t.Reaction(b[0], 1), 1e-9));
    EXPECT_TRUE(Near(15, t.Reaction(b[4], 1), 1e-9));
    EXPECT_TRUE(Near(0, t.ReactionSum(0), 0, 1e-9));
    EXPECT_TRUE(Near(30, t.ReactionSum(1), 1e-12));
}

// A bar in series with a spring: u = P / (EA/L + k); the spring carries k u,
// and its reaction holds the joint against the load.
TEST(PlaneTruss, SpringSupport) {
    TModel t;
    const int a = t.Joint(0, 0), b = t.Joint(2, 0);
    t.Member(a, b);
    t.Support(a, "RR");
    t.Support(b, "SR", 50000);
    t.JointLoad(b, 100, -7);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    const double kBar = EA / 2, u = 100 / (kBar + 50000);
    EXPECT_TRUE(Near(u, t.U(b, 0), 1e-12));
    EXPECT_TRUE(Near(-50000 * u, t.Reaction(b, 0), 1e-9));
    EXPECT_TRUE(Near(-kBar * u, t.Reaction(a, 0), 1e-9));
    EXPECT_TRUE(Near(-100, t.ReactionSum(0), 1e-12));
    EXPECT_TRUE(Near(7, t.ReactionSum(1), 1e-12));
}

TEST(PlaneTruss, SpringAloneTakesTheLoadAcrossTheBar) {
    TModel t;
    const int a = t.Joint(0, 0), b = t.Joint(2, 0);
    t.Member(a, b);
    t.Support(a, "RR");
    t.Support(b, " S", 0, 5000);
    t.JointLoad(b, 0, -10);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_TRUE(Near(-10.0 / 5000, t.U(b, 1), 1e-12));
    EXPECT_TRUE(Near(10, t.Reaction(b, 1), 1e-12));
}

// A prescribed pull of 3 mm at the end of a 3 m bar: N = EA/L * 0.003, held
// by the support that prescribes it.
TEST(PlaneTruss, PrescribedDisplacementOfABar) {
    TModel t;
    const int a = t.Joint(0, 0), b = t.Joint(3, 0);
    t.Member(a, b);
    t.Support(a, "RR");
    t.Support(b, "DR", 0.003);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    const double n = EA / 3 * 0.003;
    EXPECT_EQ(t.U(b, 0), 0.003);
    EXPECT_TRUE(Near(n, t.N(1), 1e-12));
    EXPECT_TRUE(Near(n, t.Reaction(b, 0), 1e-12));
    EXPECT_TRUE(Near(-n, t.Reaction(a, 0), 1e-12));
}

// Two bars hanging a joint from two pins: statically determinate, so a
// settlement v of one pin moves the joint by (2v/3, v/2) without any force.
TEST(PlaneTruss, SettlementOfADeterminateTrussGivesNoForce) {
    TModel t;
    const int p1 = t.Joint(-3, 4), p2 = t.Joint(3, 4), low = t.Joint(0, 0);
    t.Member(p1, low);
    t.Member(low, p2);
    t.Support(p1, "RR");
    t.Support(p2, "RD", 0, -0.012);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_EQ(t.U(p2, 1), -0.012);
    EXPECT_TRUE(Near(2 * -0.012 / 3, t.U(low, 0), 1e-9));
    EXPECT_TRUE(Near(-0.012 / 2, t.U(low, 1), 1e-9));
    EXPECT_TRUE(Near(0, t.N(1), 0, 1e-6));
    EXPECT_TRUE(Near(0, t.N(2), 0, 1e-6));
}

TEST(PlaneTruss, UnstableAndInconsistentStructures) {
    struct Case {
        const char* name;
        void (*build)(TModel&);
        std::string message;
    } cases[] = {
        {"too few restraints and members",
         [](TModel& t) {
             t.Joint(0, 0);
             t.Joint(1, 0);
             t.Joint(0, 1);
             t.Member(1, 2);
             t.Member(1, 3);
             t.Support(1, "RR");
             t.Support(2, " ");
         },
         NotStable},
        {"begin joint held in x only",
         [](TModel& t) {
             t.Joint(0, 0);
             t.Joint(2, 0);
             t.Member(1, 2);
             t.Support(1, "R ");
             t.Support(2, "RR");
         },
         NotStable},
        // The pivot left at the free joint is round-off, +7e-12 against 5e4.
        {"free joint between two collinear bars",
         [](TModel& t) {
             t.Joint(0, 0);
             t.Joint(2, 7);
             t.Joint(4, 14);
             t.Member(1, 2);
             t.Member(2, 3);
             t.Support(1, "RR");
             t.Support(3, "RR");
             t.JointLoad(2, 1, 0);
         },
         NotStable},
        {"joint 1 without member",
         [](TModel& t) {
             t.Joint(0, 0);
             t.Joint(1, 0);
             t.Joint(2, 0);
             t.Member(2, 3);
             t.Support(1, "RR");
             t.Support(2, "RR");
             t.Support(3, "RR");
         },
         "The structure is not consistent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingMessages messages;
        TModel t;
        c.build(t);
        t.s.Calculated = true;
        EXPECT_FALSE(t.Solve(BerekenVak2));
        ASSERT_FALSE(messages.Infos.empty());
        EXPECT_EQ(messages.Infos.front(), c.message);
        if (c.message == NotStable) {
            EXPECT_FALSE(t.s.Calculated);
        }
        EXPECT_EQ(t.s.DofPerJoint, 2);
    }
}

TEST(PlaneTruss, ZeroDiagonalIsReportedForEachFailingDirectionOfTheFirstJoint) {
    TRecordingMessages messages;
    TModel t;
    t.Joint(0, 0);
    t.Joint(2, 0);
    t.Joint(4, 0);
    t.Member(1, 2);
    t.Member(2, 3);
    t.Support(1, "RR");
    t.Support(2, " S", 0, 0); // a spring of 0 gives no stiffness
    t.Support(3, "RS", 0, 0);
    EXPECT_FALSE(t.Solve(BerekenVak2));
    EXPECT_EQ(messages.Infos, std::vector<std::string>{NotStable});
}

// Faults only a file can bring: nothing is calculated, the user is told what.
TEST(PlaneTruss, FaultyDataIsRefusedBeforeAnyArithmetic) {
    struct Case {
        const char* name;
        void (*spoil)(TThreeBar&);
        const char* message;
    } cases[] = {
        {"member of zero length",
         [](TThreeBar& t) { t.s.Joints.Joint(3).X = 4, t.s.Joints.Joint(3).Y = 0; },
         "Member 2 has zero length."},
        {"member on a missing joint", [](TThreeBar& t) { t.Member(3, 9); },
         "Member 4 refers to joint 9, which does not exist."},
        {"coordinate not a number", [](TThreeBar& t) { t.s.Joints.Joint(2).Y = NAN; },
         "Joint 2 has a coordinate that is not a number."},
        {"load on a missing member", [](TThreeBar& t) { t.MemberLoad(7, 3, 'L', 0, 0, 0, -1); },
         "A member load refers to member 7, which does not exist."},
        {"joint load case 0", [](TThreeBar& t) { t.s.JointLoads[0].LoadCase = 0; },
         "A joint load on joint 3 has load case 0; load cases run from 1 to 9."},
        {"member load case 10",
         [](TThreeBar& t) { t.MemberLoad(1, 3, 'L', 0, 0, 0, -1).LoadCase = 10; },
         "A member load on member 1 has load case 10; load cases run from 1 to 9."},
        {"member load type 6", [](TThreeBar& t) { t.MemberLoad(1, 6, 'L', 0, 0, 0, -1); },
         "A member load on member 1 has load type 6; load types run from 1 to 5."},
        {"infinite load", [](TThreeBar& t) { t.s.JointLoads[0].Fy = INFINITY; },
         "A joint load on joint 3 has a value that is not a number."},
        {"spring not a number",
         [](TThreeBar& t) {
             t.s.Supports[1].Codes[0] = 'S';
             t.s.Supports[1].Values[0] = NAN;
         },
         "The support of joint 2 has a displacement or spring constant that is not a number."},
        {"support on a missing joint", [](TThreeBar& t) { t.Support(12, "RR"); },
         "A support refers to joint 12, which does not exist."},
        {"unknown support code", [](TThreeBar& t) { t.s.Supports[0].Codes[1] = 'X'; },
         "The support of joint 1 has the unknown code \"X\"."},
        {"section value not a number", [](TThreeBar& t) { t.lib.Sections[0].Ax = NAN; },
         "Section S has a value that is not a number."},
        {"case factor not a number", [](TThreeBar& t) { t.s.CaseFactors[4] = NAN; },
         "The factor of load case 4 is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingMessages messages;
        TThreeBar t;
        c.spoil(t);
        t.s.Calculated = true;
        EXPECT_FALSE(t.Solve(BerekenVak2));
        EXPECT_FALSE(t.s.Calculated);
        EXPECT_EQ(messages.All(), std::vector<std::string>{c.message});
        for (const TStaaf& m : t.s.Members)
            EXPECT_EQ(m.EndForces[0], 0.0);
    }
}

// A member whose section is not in the library gives no stiffness and is left
// out silently; the rest of the truss still stands.
TEST(PlaneTruss, MemberWithoutSectionIsLeftOut) {
    TRecordingMessages messages;
    TThreeBar t;
    t.Member(t.j2, t.j3, "NONE"); // a second, unknown post beside 2-3
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_TRUE(messages.All().empty());
    EXPECT_TRUE(Near(-27.5, t.N(t.m23), 1e-9));
    EXPECT_EQ(t.N(4), 0.0);
}

} // namespace

namespace {

// A second support record for a joint (only a file can hold one) is passed
// over: the first record decides codes, springs and reactions.
TEST(PlaneTruss, FirstSupportRecordOfAJointWins) {
    TModel t;
    const int a = t.Joint(0, 0), b = t.Joint(2, 0);
    t.Member(a, b);
    t.Support(a, "RR");
    t.Support(b, " S", 0, 5000);
    t.Support(b, "RS", 0, 1e9);
    t.JointLoad(b, 0, -10);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_TRUE(Near(-10.0 / 5000, t.U(b, 1), 1e-12));
    EXPECT_TRUE(Near(10, t.Reaction(b, 1), 1e-12));
}

} // namespace
