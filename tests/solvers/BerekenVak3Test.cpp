#include "solvers/BerekenVak3.h"

#include <gtest/gtest.h>

#include "solvers/SolverFixtures.h"
#include "support/TestSupport.h"

namespace {

// Apex (0, 4, 0) on three pinned feet (3, 0, 0), (-3, 0, 0), (0, 0, 3), all
// bars 5 m, load (5, -30, 6) at the apex. By hand, with e the unit vectors
// from the apex to the feet: z gives N3 = -10, x gives N1 - N2 = -25/3, y gives
// N1 + N2 + N3 = -37.5; so N1 = -17.91667, N2 = -9.58333.
TEST(SpaceTruss, TripodByHand) {
    TRecordingMessages messages;
    TModel t(true);
    const int apex = t.Joint(0, 4, 0);
    const int feet[3] = {t.Joint(3, 0, 0), t.Joint(-3, 0, 0), t.Joint(0, 0, 3)};
    for (int f : feet) {
        t.Member(apex, f);
        t.Support(f, "RRR");
    }
    t.JointLoad(apex, 5, -30, 6);
    ASSERT_TRUE(t.Solve(BerekenVak3));
    EXPECT_TRUE(messages.All().empty());
    EXPECT_EQ(t.s.DofPerJoint, 3);
    const double n[3] = {-17.5 - 5.0 / 12, -10 + 5.0 / 12, -10};
    const double e[3][3] = {{0.6, -0.8, 0}, {-0.6, -0.8, 0}, {0, -0.8, 0.6}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(n[i], t.N(i + 1), 1e-9));
        // The support holds its foot against the bar: N e.
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(Near(n[i] * e[i][k], t.Reaction(feet[i], k), 1e-9, 1e-9));
    }
    EXPECT_TRUE(Near(-5, t.ReactionSum(0), 1e-9));
    EXPECT_TRUE(Near(30, t.ReactionSum(1), 1e-9));
    EXPECT_TRUE(Near(-6, t.ReactionSum(2), 1e-9));
}

// A vertical post held sideways at its top: the axial force reaches the base
// reaction in y without any division by its zero horizontal projection.
TEST(SpaceTruss, VerticalMember) {
    TModel t(true);
    const int base = t.Joint(0, 0, 0), top = t.Joint(0, 3, 0);
    t.Member(base, top);
    t.Support(base, "RRR");
    t.Support(top, "R R");
    t.JointLoad(top, 0, -10, 0);
    ASSERT_TRUE(t.Solve(BerekenVak3));
    EXPECT_TRUE(Near(-10, t.N(1), 1e-12));
    EXPECT_TRUE(Near(10, t.Reaction(base, 1), 1e-12));
    EXPECT_TRUE(Near(-10 * 3 / 210000.0, t.U(top, 1), 1e-12));
}

// A bar that leans 0.15 mm over 3 m counts as vertical, yet its axial force
// reaches the supports along its own direction: 50 kN down at the top gives
// +-50 x 0.15e-3 / 3 in x at the two ends.
TEST(SpaceTruss, NearlyVerticalMemberHandsItsForceAlongItsOwnDirection) {
    TModel t(true);
    const int base = t.Joint(0, 0, 0), top = t.Joint(1.5e-4, 3, 0);
    t.Member(base, top);
    t.Support(base, "RRR");
    t.Support(top, "R R");
    t.JointLoad(top, 0, -50, 0);
    ASSERT_TRUE(t.Solve(BerekenVak3));
    ASSERT_LT(t.s.Members[0].Cxz, 0.0001);
    EXPECT_TRUE(Near(0.0025, t.Reaction(base, 0), 1e-9, 1e-12));
    EXPECT_TRUE(Near(50, t.Reaction(base, 1), 1e-9));
    EXPECT_TRUE(Near(0, t.Reaction(base, 2), 0, 1e-12));
    EXPECT_TRUE(Near(-0.0025, t.Reaction(top, 0), 1e-9, 1e-12));
    EXPECT_TRUE(Near(0, t.Reaction(top, 2), 0, 1e-12));
}

TEST(SpaceTruss, TooFewRestraintsAndMembers) {
    TRecordingMessages messages;
    TModel t(true);
    const int a = t.Joint(0, 0, 0), b = t.Joint(1, 0, 0);
    t.Member(a, b);
    t.Support(a, "RRR");
    t.Support(b, "RR "); // 5 + 1 < 6
    t.s.Calculated = true;
    EXPECT_FALSE(t.Solve(BerekenVak3));
    EXPECT_EQ(messages.Infos, std::vector<std::string>{"The Construction is not stable."});
    EXPECT_FALSE(t.s.Calculated);
}

// A plane truss entered as a space truss needs its z held at every joint.
TEST(SpaceTruss, PlaneTrussWithoutZRestraintIsRefused) {
    TRecordingMessages messages;
    TModel t(true);
    const int a = t.Joint(0, 0, 0), b = t.Joint(4, 0, 0), c = t.Joint(4, 3, 0);
    t.Member(a, b);
    t.Member(b, c);
    t.Member(a, c);
    t.Support(a, "RRR");
    t.Support(b, "RRR");
    t.Support(c, "RR "); // its z has no stiffness
    t.JointLoad(c, 1, 0, 0);
    EXPECT_FALSE(t.Solve(BerekenVak3));
    EXPECT_EQ(messages.Infos, std::vector<std::string>{"The Construction is not stable."});
}

} // namespace

namespace {

// A file can hold a member load in case 0 or above 9; it is refused with a
// message rather than quietly moved to case 1.
TEST(SpaceTruss, MemberLoadCaseOutsideOneToNineIsRefused) {
    for (int loadCase : {0, 10, -1}) {
        SCOPED_TRACE(loadCase);
        TRecordingMessages messages;
        TModel t(true);
        const int a = t.Joint(0, 0, 0), b = t.Joint(3, 0, 0);
        t.Member(a, b);
        t.Support(a, "RRR");
        t.Support(b, "RRR");
        t.MemberLoad(1, 3, 'L', 0, 0, 0, -1).LoadCase = loadCase;
        EXPECT_FALSE(t.Solve(BerekenVak3));
        EXPECT_EQ(messages.All(),
                  std::vector<std::string>{"A member load on member 1 has load case " +
                                           std::to_string(loadCase) +
                                           "; load cases run from 1 to 9."});
        EXPECT_EQ(t.s.MemberLoads[0].LoadCase, loadCase);
    }
}

} // namespace
