// Every load reaches the supports: loads between the joints are shared out as
// a member held at both ends would share them, loads that no member can carry
// and bad data are refused, and a solve that breaks down is never reported as
// calculated. Every value is worked out by hand in the test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "solvers/BerekenRaam2.h"
#include "solvers/BerekenRaam3.h"
#include "solvers/BerekenVak2.h"
#include "solvers/BerekenVak3.h"
#include "solvers/SolverFixtures.h"
#include "support/TestSupport.h"

namespace {

struct TKind {
    const char* Name;
    TSolverEntry Solve;
    bool Is3D, IsFrame;
    const char* Held; // support codes that hold a joint completely
};

const TKind Kinds[] = {
    {"plane truss", BerekenVak2, false, false, "RR"},
    {"space truss", BerekenVak3, true, false, "RRR"},
    {"plane frame", BerekenRaam2, false, true, "RR   R"},
    {"space frame", BerekenRaam3, true, true, "RRRRRR"},
};

// The sum of the reactions in x, y, z is minus the sum of the loads.
void ExpectBalance(const TModel& t, double fx, double fy, double fz = 0) {
    EXPECT_TRUE(Near(-fx, t.ReactionSum(0), 1e-9, 1e-9));
    EXPECT_TRUE(Near(-fy, t.ReactionSum(1), 1e-9, 1e-9));
    EXPECT_TRUE(Near(-fz, t.ReactionSum(2), 1e-9, 1e-9));
}

// A column 4 m high, held at both ends, loaded along its axis off centre: a
// bar held axially at both ends hands a point load P at a to its ends as
// P (L - a) / L and P a / L, a distributed one by the same lever rule.
TEST(LoadPath, OffCentreAxialLoadOnAColumnHeldAtBothEnds) {
    struct Load {
        const char* Name;
        int Type;
        char Axes;
        double A, B, P1, P2;
        double Bottom, Top; // the vertical reactions
    };
    const Load loads[] = {
        // 30 kN down at 1 m above the foot: 30 x 3/4 and 30 x 1/4.
        {"point load in global axes", 1, 'G', 1, 0, -30, 0, 22.5, 7.5},
        // 6 to 12 kN/m down from 1 m to 3 m: 18 kN whose centroid stands
        // 1 + 2 (6 + 2 x 12) / (3 x 18) = 19/9 m above the foot.
        {"linear load in member axes", 5, 'L', 1, 2, -6, -12, 18 - 9.5, 18 * 19.0 / 9 / 4},
        // 4 kN/m down over the whole column: half to each end.
        {"uniform load", 3, 'L', 0, 0, -4, 0, 8, 8},
    };
    for (const TKind& kind : Kinds)
        for (const Load& l : loads) {
            SCOPED_TRACE(testing::Message() << kind.Name << ", " << l.Name);
            TRecordingMessages messages;
            TModel t(kind.Is3D, kind.IsFrame);
            const int foot = t.Joint(0, 0), top = t.Joint(0, 4);
            t.Member(foot, top);
            t.Support(foot, kind.Held);
            t.Support(top, kind.Held);
            // Along global y, which is the member's own x.
            if (l.Axes == 'G')
                t.MemberLoad(1, l.Type, 'G', l.A, l.B, 0, l.P1, 0, 0, l.P2);
            else
                t.MemberLoad(1, l.Type, 'L', l.A, l.B, l.P1, 0, 0, l.P2);
            ASSERT_TRUE(t.Solve(kind.Solve));
            EXPECT_TRUE(Near(l.Bottom, t.Reaction(foot, 1)));
            EXPECT_TRUE(Near(l.Top, t.Reaction(top, 1)));
            // Fixed-end forces: the joints push up on both ends.
            EXPECT_TRUE(Near(l.Bottom, t.s.Members[0].EndForces[0]));
            EXPECT_TRUE(Near(l.Top, t.s.Members[0].EndForces[6]));
            ExpectBalance(t, 0, -(l.Bottom + l.Top));
        }
}

// A member from (0,0) to (3,4), 5 m long, held at both ends, with 20 kN down
// in global axes at a = 1 m. Along the member that is -16 kN, across it -12 kN.
// Truss (pinned ends): axial -12.8 and -3.2, across -9.6 and -2.4; turned back
// to global axes the supports take 16 and 4 kN straight up, the lever rule of
// the load's horizontal distance (0.6 of 3 m).
// Frame (fixed ends): axial as the truss; across, the beam tables give
// Vb = -12 x 4^2 (3 + 4) / 5^3 = -10.752, Ve = -12 x 1^2 (12 + 1) / 5^3 = -1.248,
// Mb = -12 x 1 x 4^2 / 5^2 = -7.68, Me = 12 x 4 x 1 / 5^2 = 1.92.
TEST(LoadPath, InclinedMemberHeldAtBothEndsWithAGlobalPointLoad) {
    struct Expected {
        double Rx1, Ry1, Mz1, Rx2, Ry2, Mz2;
    };
    const Expected truss = {0, 16, 0, 0, 4, 0};
    const double c = 0.6, s = 0.8;
    const double nb = -12.8, ne = -3.2, vb = -10.752, ve = -1.248;
    const Expected frame = {-(nb * c - vb * s), -(nb * s + vb * c), 7.68,
                            -(ne * c - ve * s), -(ne * s + ve * c), -1.92};
    for (const TKind& kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        TRecordingMessages messages;
        TModel t(kind.Is3D, kind.IsFrame);
        const int a = t.Joint(0, 0), b = t.Joint(3, 4);
        t.Member(a, b);
        t.Support(a, kind.Held);
        t.Support(b, kind.Held);
        t.MemberLoad(1, 1, 'G', 1, 0, 0, -20);
        ASSERT_TRUE(t.Solve(kind.Solve));
        const Expected& e = kind.IsFrame ? frame : truss;
        EXPECT_TRUE(Near(e.Rx1, t.Reaction(a, 0), 1e-9, 1e-12));
        EXPECT_TRUE(Near(e.Ry1, t.Reaction(a, 1), 1e-9, 1e-12));
        EXPECT_TRUE(Near(e.Rx2, t.Reaction(b, 0), 1e-9, 1e-12));
        EXPECT_TRUE(Near(e.Ry2, t.Reaction(b, 1), 1e-9, 1e-12));
        if (kind.IsFrame) {
            EXPECT_TRUE(Near(e.Mz1, t.Reaction(a, 5), 1e-9));
            EXPECT_TRUE(Near(e.Mz2, t.Reaction(b, 5), 1e-9));
            // The moments of the reactions about the begin joint balance the
            // load's -20 x 0.6 = -12 kNm.
            EXPECT_TRUE(Near(12, 3 * e.Ry2 - 4 * e.Rx2 + e.Mz1 + e.Mz2, 1e-12));
        }
        ExpectBalance(t, 0, -20);
    }
}

// A torque of 10 kNm about the axis of a 4 m member at a = 1 m: a shaft held at
// both ends takes T (L - a) / L = 7.5 at the begin and T a / L = 2.5 at the end.
// With the end free, all of it reaches the begin, and the free end turns by the
// twist of the loaded metre alone, T x 1 / GJ.
TEST(LoadPath, OffCentreTorqueOnASpaceFrameMember) {
    for (bool endHeld : {true, false}) {
        SCOPED_TRACE(endHeld ? "held at both ends" : "free at the end");
        TRecordingMessages messages;
        TModel t(true, true);
        const int a = t.Joint(0, 0), b = t.Joint(4, 0);
        t.Member(a, b);
        t.Support(a, "RRRRRR");
        if (endHeld)
            t.Support(b, "RRRRRR");
        t.MemberLoad(1, 2, 'L', 1, 0, 10, 0, 0);
        ASSERT_TRUE(t.Solve(BerekenRaam3));
        if (endHeld) {
            EXPECT_TRUE(Near(-7.5, t.Reaction(a, 3)));
            EXPECT_TRUE(Near(-2.5, t.Reaction(b, 3)));
            EXPECT_TRUE(Near(-7.5, t.s.Members[0].EndForces[3]));
            EXPECT_TRUE(Near(-2.5, t.s.Members[0].EndForces[9]));
        } else {
            const double GJ = 8100 * 100 / 10000.0; // G It in kNm2
            EXPECT_TRUE(Near(-10, t.Reaction(a, 3)));
            EXPECT_TRUE(Near(10 * 1 / GJ, t.U(b, 3)));
            // Beyond the load the member is not twisted.
            EXPECT_TRUE(Near(0, t.s.Members[0].EndForces[9], 0, 1e-9));
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(Near(0, t.ReactionSum(k), 0, 1e-12));
    }
}

// A torque on a member that cannot carry torsion has no way to the supports:
// it is refused, the member named, before anything is calculated. In a case
// with factor 0 it does not act, and a moment across the member is a couple of
// transverse forces that the supports balance.
TEST(LoadPath, TorqueOnAMemberWithoutTorsionIsRefused) {
    struct Case {
        const char* Name;
        bool Is3D, IsFrame;
        const char* Held;
        std::string Said;
    };
    const Case cases[] = {
        {"space frame hinged at both ends", true, true, "RRRRRR",
         "Member 1 cannot carry the torque of its member load: it is hinged at both ends."},
        {"space truss", true, false, "RRR",
         "Member 1 cannot carry the torque of its member load: a truss member carries no "
         "torsion."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto build = [&](TModel& t) {
            const int a = t.Joint(0, 0), b = t.Joint(3, 4);
            t.Member(a, b);
            t.s.Members[0].Hinge = '2';
            t.Support(a, c.Held);
            t.Support(b, c.Held);
        };
        TSolverEntry solve = c.IsFrame ? BerekenRaam3 : BerekenVak3;
        {
            // A global moment about x has 0.6 of itself about the member axis.
            TRecordingMessages messages;
            TModel t(c.Is3D, c.IsFrame);
            build(t);
            t.MemberLoad(1, 2, 'G', 2, 0, 5, 0, 0);
            t.s.Calculated = true;
            EXPECT_FALSE(t.Solve(solve));
            EXPECT_EQ(messages.All(), std::vector<std::string>{c.Said});
            EXPECT_FALSE(t.s.Calculated);
        }
        {
            TRecordingMessages messages;
            TModel t(c.Is3D, c.IsFrame);
            build(t);
            t.MemberLoad(1, 2, 'L', 2, 0, 5, 0, 0, 0, 0, 0, 3);
            t.s.CaseFactors[3] = 0;
            EXPECT_TRUE(t.Solve(solve));
            EXPECT_TRUE(messages.All().empty());
        }
        {
            // 10 kNm about global z, across the member: +-2 kN across it, which
            // in global axes is (1.6, -1.2) at one end and the opposite at the other.
            TRecordingMessages messages;
            TModel t(c.Is3D, c.IsFrame);
            build(t);
            t.MemberLoad(1, 2, 'G', 2, 0, 0, 0, 10);
            ASSERT_TRUE(t.Solve(solve));
            EXPECT_TRUE(messages.All().empty());
            ExpectBalance(t, 0, 0);
            EXPECT_TRUE(Near(1.6, std::fabs(t.Reaction(1, 0)), 1e-9));
            EXPECT_TRUE(Near(1.2, std::fabs(t.Reaction(1, 1)), 1e-9));
        }
    }
}

// A 6 m beam under 20 kN/m with a hinge code that is none of 0, 2, B, E: the
// member used to drop out with its 120 kN, and the supports held nothing.
TEST(LoadPath, UndefinedHingeCodeIsRefusedWithTheMemberNamed) {
    struct Case {
        char Hinge;
        std::string Shown;
    };
    const Case codes[] = {{' ', "\" \""}, {'b', "\"b\""}, {'X', "\"X\""}, {'\0', "(character 0)"}};
    for (bool space : {false, true})
        for (const Case& c : codes) {
            SCOPED_TRACE(testing::Message()
                         << (space ? "space" : "plane") << " frame, " << c.Shown);
            TRecordingMessages messages;
            TModel t(space, true);
            const int a = t.Joint(0, 0), b = t.Joint(3, 0), d = t.Joint(9, 0);
            t.Member(a, b);
            t.Member(b, d);
            t.s.Members[1].Hinge = c.Hinge;
            t.Support(a, space ? "RRRRRR" : "RR   R");
            t.Support(d, space ? "RRRRRR" : "RR   R");
            t.MemberLoad(2, 3, 'G', 0, 0, 0, -20);
            EXPECT_FALSE(t.Solve(space ? BerekenRaam3 : BerekenRaam2));
            EXPECT_EQ(messages.All(),
                      std::vector<std::string>{"Member 2 has the undefined hinge code " + c.Shown +
                                               "; hinge codes are 0, 2, B and E."});
            EXPECT_FALSE(t.s.Calculated);
        }
    // A truss has no hinges: the code plays no part there.
    TRecordingMessages messages;
    TModel t;
    const int a = t.Joint(0, 0), b = t.Joint(4, 3);
    t.Member(a, b);
    t.s.Members[0].Hinge = ' ';
    t.Support(a, "RR");
    t.Support(b, "RR");
    t.MemberLoad(1, 3, 'G', 0, 0, 0, -2);
    ASSERT_TRUE(t.Solve(BerekenVak2));
    ExpectBalance(t, 0, -10);
}

// Values that are each a number but whose products overflow: the solve ends
// with a message and nothing of it stays in the model as a result.
TEST(LoadPath, ResultsThatOverflowAreNotReportedAsCalculated) {
    struct Case {
        const char* Name;
        void (*Make)(TModel&);
    };
    const Case cases[] = {
        {"factor 1e200 on a load of 1e200",
         [](TModel& t) {
             t.JointLoad(2, 0, 1e200, 0, 2);
             t.s.CaseFactors[2] = 1e200;
         }},
        // 1e-6 x 12 x 1e308 x 10 x 21000 is beyond the largest double.
        {"thermal force", [](TModel& t) { t.s.DeltaT = 1e308; }},
    };
    for (const TKind& kind : Kinds)
        for (const Case& c : cases)
            for (bool cantilever : {false, true}) {
                if (!kind.IsFrame && cantilever)
                    continue; // a truss stands on both ends
                SCOPED_TRACE(testing::Message()
                             << kind.Name << ", " << c.Name << (cantilever ? ", cantilever" : ""));
                TRecordingMessages messages;
                TModel t(kind.Is3D, kind.IsFrame);
                const int a = t.Joint(0, 0), b = t.Joint(4, 0);
                t.Member(a, b);
                t.Support(a, kind.Held);
                if (!cantilever)
                    t.Support(b, kind.Held);
                c.Make(t);
                t.s.Calculated = true;
                EXPECT_FALSE(t.Solve(kind.Solve));
                EXPECT_EQ(messages.All(), std::vector<std::string>{
                                              "The results are too large to be calculated: a "
                                              "load, factor, position or temperature is out of "
                                              "range."});
                EXPECT_FALSE(t.s.Calculated);
                EXPECT_TRUE(t.s.Displacements.empty());
                for (double v : t.s.Members[0].EndForces)
                    EXPECT_EQ(0, v);
                for (const TSteun& support : t.s.Supports)
                    for (double v : support.Reactions)
                        EXPECT_EQ(0, v);
            }
}

// A member load that stands outside its member would be lost along it, or
// amplified by the ratio of the lengths (10 kN at 0.8 m of a cantilever of
// 1e-8 m: 0.8 / 1e-8 = 8e7 times). It is refused before anything is calculated,
// with the member and the load named, whatever its case factor, and the model
// keeps it as it was.
TEST(LoadPath, MemberLoadOutsideItsMemberIsRefused) {
    struct Case {
        const char* Name;
        double L;
        int Type;
        double A, B;
        int LoadCase;
        const char* Message;
    };
    const Case cases[] = {
        {"point load before the begin", 4, 1, -0.1, 0, 1,
         "A member load on member 1 (type 1 in load case 1) has a negative distance a = -0.1 m."},
        {"point load past the end", 4, 1, 4.1, 0, 1,
         "A member load on member 1 (type 1 in load case 1) stands outside the member, at "
         "a = 4.1 m; the member is 4 m long."},
        {"point load far away", 4, 1, 1e200, 0, 1,
         "A member load on member 1 (type 1 in load case 1) stands outside the member, at "
         "a = 1e+200 m; the member is 4 m long."},
        {"couple past the end", 4, 2, 5, 0, 1,
         "A member load on member 1 (type 2 in load case 1) stands outside the member, at "
         "a = 5 m; the member is 4 m long."},
        {"trapezoid with slopes beyond half", 4, 4, 2.5, 0, 1,
         "A member load on member 1 (type 4 in load case 1) has slopes longer than half the "
         "member, a = 2.5 m; the member is 4 m long."},
        {"linear load past the end", 4, 5, 2, 3, 1,
         "A member load on member 1 (type 5 in load case 1) reaches beyond the member, to "
         "a + b = 5 m; the member is 4 m long."},
        {"linear load of negative length", 4, 5, 2, -1, 1,
         "A member load on member 1 (type 5 in load case 1) has a negative length b = -1 m."},
        {"in a case whose factor is 0", 4, 1, 4.1, 0, 3,
         "A member load on member 1 (type 1 in load case 3) stands outside the member, at "
         "a = 4.1 m; the member is 4 m long."},
        {"on a cantilever of 1e-6 m", 1e-6, 1, 0.8, 0, 1,
         "A member load on member 1 (type 1 in load case 1) stands outside the member, at "
         "a = 0.8 m; the member is 1e-06 m long."},
        {"on a cantilever of 1e-8 m", 1e-8, 1, 0.8, 0, 1,
         "A member load on member 1 (type 1 in load case 1) stands outside the member, at "
         "a = 0.8 m; the member is 1e-08 m long."},
    };
    for (const TKind& kind : Kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kind.Name << ", " << c.Name);
            TRecordingMessages messages;
            TModel t(kind.Is3D, kind.IsFrame);
            const int a = t.Joint(0, 0), b = t.Joint(c.L, 0);
            t.Member(a, b);
            t.Support(a, kind.Held);
            if (!kind.IsFrame)
                t.Support(b, kind.Held);
            t.MemberLoad(1, c.Type, 'L', c.A, c.B, 0, -10, 0, 0, -10, 0, c.LoadCase);
            t.s.CaseFactors[3] = 0;
            t.s.Calculated = true;
            EXPECT_FALSE(t.Solve(kind.Solve));
            EXPECT_EQ(messages.All(), std::vector<std::string>{c.Message});
            EXPECT_FALSE(t.s.Calculated);
            EXPECT_EQ(c.A, t.s.MemberLoads[0].A);
            EXPECT_EQ(c.B, t.s.MemberLoads[0].B);
        }
}

// The load table keeps three decimals of a metre: a load at the end of a
// member 3.605551 m long (from (0, 0) to (2, 3)) comes back at 3.606. That is
// still the end. A cantilever held at (0, 0), 10 kN down there: the root holds
// 10 kN and 10 x 2 = 20 kNm, as for a load at the end itself; 5 kN/m down
// over the whole member (a = 0, b = 3.606) hold 5 x 3.605551 kN at a lever of
// 1 m.
TEST(LoadPath, LoadAtTheEndAsTheTableKeepsItActsAtTheEnd) {
    const double L = std::sqrt(13.0);
    struct Case {
        const char* Name;
        int Type;
        double A, B;
        double Force, Moment;
    } cases[] = {
        {"point load at the end", 1, L, 0, 10, 20},
        {"point load three decimals past it", 1, 3.606, 0, 10, 20},
        {"linear load over the whole member", 5, 0, 3.606, 5 * L, 5 * L},
        {"linear load from the end", 5, 3.606, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingMessages messages;
        TModel t(false, true);
        const int a = t.Joint(0, 0), b = t.Joint(2, 3);
        t.Member(a, b);
        t.Support(a, "RR   R");
        const double q = c.Type == 1 ? -10 : -5;
        t.MemberLoad(1, c.Type, 'G', c.A, c.B, 0, q, 0, 0, q);
        ASSERT_TRUE(t.Solve(BerekenRaam2));
        EXPECT_TRUE(messages.All().empty());
        EXPECT_TRUE(Near(c.Force, t.Reaction(a, 1), 1e-12, 1e-12));
        EXPECT_TRUE(Near(c.Moment, t.Reaction(a, 5), 1e-12, 1e-12));
        EXPECT_TRUE(Near(0, t.Reaction(a, 0), 0, 1e-12));
    }
}

// Two bars from (4.2,-2.4) and (-4.3,-2.5) meet at a joint 3e-8 m off the
// straight line between them. Across the line the joint has next to no
// stiffness: the factorisation meets no zero pivot, but the "solution" moves
// the joint some 5e11 m and leaves 0.6 kN of the 20 kN load unbalanced. The
// same with frame members hinged at both ends.
TEST(LoadPath, NearMechanismIsNotStable) {
    for (bool frame : {false, true}) {
        SCOPED_TRACE(frame ? "plane frame" : "plane truss");
        TRecordingMessages messages;
        TModel t(false, frame);
        const double x1 = 4.2, y1 = -2.4, x2 = -4.3, y2 = -2.5;
        const int a = t.Joint(x1, y1), b = t.Joint(x2, y2),
                  m = t.Joint(x1 + 0.1 * (x2 - x1), y1 + 0.1 * (y2 - y1) + 3e-8);
        t.Member(a, m);
        t.Member(m, b);
        for (TStaaf& member : t.s.Members)
            member.Hinge = '2';
        t.Support(a, "RR");
        t.Support(b, "RR");
        t.JointLoad(m, 0, -20);
        t.s.Calculated = true;
        EXPECT_FALSE(t.Solve(frame ? BerekenRaam2 : BerekenVak2));
        EXPECT_EQ(messages.All(), std::vector<std::string>{"The Construction is not stable."});
        EXPECT_FALSE(t.s.Calculated);
    }
}

// The equilibrium check reckons with everything the stiffness holds: spring
// supports, prescribed displacements without any load, and the 1.0 kNm/rad a
// released end keeps on its joint.
TEST(LoadPath, SpringsPrescribedDisplacementsAndReleasedEndsPassTheEquilibriumCheck) {
    {
        SCOPED_TRACE("spring under a cantilever tip, moment on a hinged joint");
        TRecordingMessages messages;
        TModel t(false, true);
        const int a = t.Joint(0, 0), b = t.Joint(3, 0), c = t.Joint(6, 0);
        t.Member(a, b);
        t.Member(b, c);
        t.s.Members[1].Hinge = 'E';
        t.Support(a, "RR   R");
        t.Support(c, " S", 0, 500);
        t.JointLoad(c, 0, -10);
        t.MemberLoad(1, 3, 'L', 0, 0, 0, -2);
        ASSERT_TRUE(t.Solve(BerekenRaam2));
        EXPECT_TRUE(messages.All().empty());
        ExpectBalance(t, 0, -16);
    }
    {
        SCOPED_TRACE("support settlement alone");
        TRecordingMessages messages;
        TModel t(true, true);
        const int a = t.Joint(0, 0), b = t.Joint(5, 0), c = t.Joint(10, 0);
        t.Member(a, b);
        t.Member(b, c);
        t.Support(a, "RRRRRR");
        t.Support(b, "RDRR  ", 0, -0.01);
        t.Support(c, "RRRRRR");
        ASSERT_TRUE(t.Solve(BerekenRaam3));
        EXPECT_TRUE(messages.All().empty());
        EXPECT_TRUE(Near(-0.01, t.U(b, 1)));
        ExpectBalance(t, 0, 0);
    }
}

} // namespace
