// Structures that engineers calculate every day are calculated, however their
// members are scaled: loaded by a settlement alone, with a very short or very
// stiff member, finely subdivided. Only what rounding decides is refused. Every
// value is worked out by hand in the test, and every structure's reactions
// balance its factored loads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solvers/BerekenRaam2.h"
#include "solvers/BerekenRaam3.h"
#include "solvers/BerekenVak2.h"
#include "solvers/BerekenVak3.h"
#include "solvers/SolverFixtures.h"
#include "support/TestSupport.h"

namespace {

const std::string NotStable = "The Construction is not stable.";

struct TKind {
    const char* Name;
    TSolverEntry Solve;
    bool Is3D, IsFrame;
};

const TKind PlaneTruss{"plane truss", BerekenVak2, false, false};
const TKind SpaceTruss{"space truss", BerekenVak3, true, false};
const TKind PlaneFrame{"plane frame", BerekenRaam2, false, true};
const TKind SpaceFrame{"space frame", BerekenRaam3, true, true};

// Forces and moments of the factored joint loads, own weight and member loads
// of a structure about the origin, and of its reactions: they cancel.
struct TResultant {
    double F[3] = {0, 0, 0};
    double M[3] = {0, 0, 0};

    void Add(const TKnoop& at, const double* f, const double* m) {
        const double r[3] = {at.X, at.Y, at.Z};
        for (int k = 0; k < 3; ++k) {
            F[k] += f[k];
            M[k] += m[k];
        }
        M[0] += r[1] * f[2] - r[2] * f[1];
        M[1] += r[2] * f[0] - r[0] * f[2];
        M[2] += r[0] * f[1] - r[1] * f[0];
    }
};

// The joint loads (with their factors) and the reactions; the structures here
// carry no member loads.
void ExpectBalance(const TModel& t, double rel = 1e-9, double abs = 1e-9) {
    TResultant loads, reactions;
    for (const TKnoopBelast& l : t.s.JointLoads) {
        const double f = t.s.CaseFactors[static_cast<std::size_t>(l.LoadCase)];
        const double force[3] = {f * l.Fx, f * l.Fy, f * l.Fz};
        const double moment[3] = {f * l.Mx, f * l.My, f * l.Mz};
        loads.Add(t.s.Joints[l.Joint - 1], force, moment);
    }
    for (const TSteun& s : t.s.Supports)
        reactions.Add(t.s.Joints[s.Joint - 1], s.Reactions.data(), s.Reactions.data() + 3);
    const bool frame = t.s.IsFrame;
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Near(-loads.F[k], reactions.F[k], rel, abs)) << "force " << k;
        if (frame) {
            EXPECT_TRUE(Near(-loads.M[k], reactions.M[k], rel, abs)) << "moment " << k;
        }
    }
}

void ExpectNoForces(const TModel& t, double abs) {
    for (const TStaaf& m : t.s.Members)
        for (double f : m.EndForces)
            EXPECT_TRUE(Near(0, f, 0, abs)) << "member " << m.Number;
    for (const TSteun& s : t.s.Supports)
        for (double r : s.Reactions)
            EXPECT_TRUE(Near(0, r, 0, abs)) << "support of joint " << s.Joint;
}

// A rigid turn by `theta` about global z through (0, 0): every joint moves by
// theta (-y, x); a frame's joints also turn by theta.
void ExpectRigidTurn(const TModel& t, double theta) {
    for (const TKnoop& j : t.s.Joints) {
        EXPECT_TRUE(Near(-theta * j.Y, t.U(j.Number, 0), 1e-9, 1e-15)) << "joint " << j.Number;
        EXPECT_TRUE(Near(theta * j.X, t.U(j.Number, 1), 1e-9, 1e-15)) << "joint " << j.Number;
        if (t.s.Is3D) {
            EXPECT_TRUE(Near(0, t.U(j.Number, 2), 0, 1e-15)) << "joint " << j.Number;
        }
        if (t.s.IsFrame) {
            EXPECT_TRUE(Near(theta, t.U(j.Number, t.s.Is3D ? 5 : 2), 1e-9, 1e-15))
                << "joint " << j.Number;
        }
    }
}

} // namespace

// A simply supported beam of 6 m whose roller settles 10 mm, without any load:
// it turns by -0.01 / 6 rad about the pin, and nothing in it carries a force.
// The trusses: a triangle, and a tetrahedron on a triangle in the x-y plane,
// pinned at (0, 0), on a roller at (6, 0) that settles, and held across at the
// third corner; they turn the same way.
TEST(SoundStructure, SettlementAloneTurnsTheStructureWithoutForces) {
    const double settlement = -0.01, theta = settlement / 6;
    for (const TKind& kind : {PlaneFrame, SpaceFrame, PlaneTruss, SpaceTruss}) {
        SCOPED_TRACE(kind.Name);
        TRecordingMessages messages;
        TModel t(kind.Is3D, kind.IsFrame);
        const int a = t.Joint(0, 0), b = t.Joint(6, 0);
        if (kind.IsFrame) {
            const int m = t.Joint(3, 0);
            t.Member(a, m);
            t.Member(m, b);
            // The pin holds the three translations and, in space, the turn
            // about the beam; the roller the two translations across it.
            t.Support(a, kind.Is3D ? "RRRR  " : "RR    ");
            t.Support(b, kind.Is3D ? " DR   " : " D    ", 0, settlement);
        } else if (!kind.Is3D) {
            const int c = t.Joint(3, 2);
            t.Member(a, b);
            t.Member(a, c);
            t.Member(b, c);
            t.Support(a, "RR");
            t.Support(b, " D", 0, settlement);
        } else {
            const int c = t.Joint(3, 3), d = t.Joint(3, 1, 2);
            for (auto [p, q] : {std::pair{a, b}, {a, c}, {b, c}, {a, d}, {b, d}, {c, d}})
                t.Member(p, q);
            t.Support(a, "RRR");
            t.Support(b, " DR", 0, settlement);
            t.Support(c, "  R");
        }
        ASSERT_TRUE(t.Solve(kind.Solve));
        EXPECT_TRUE(messages.All().empty());
        EXPECT_EQ(settlement, t.U(b, 1));
        ExpectRigidTurn(t, theta);
        ExpectNoForces(t, 1e-9);
        ExpectBalance(t);
    }
}

// A plane truss of four panels of 3 m, 3 m high, pinned at its left end, its
// right end pushed up 1 mm; the loads stand in case 1, whose factor is 0. It
// turns by 0.001 / 12 rad about the pin, and no bar carries anything.
TEST(SoundStructure, PrescribedSupportWithLoadsOfFactorZeroMovesATrussRigidly) {
    TRecordingMessages messages;
    TModel t;
    std::vector<int> bottom, top;
    for (int i = 0; i <= 4; ++i)
        bottom.push_back(t.Joint(3.0 * i, 0));
    for (int i = 1; i <= 3; ++i)
        top.push_back(t.Joint(3.0 * i, 3));
    for (int i = 0; i < 4; ++i)
        t.Member(bottom[static_cast<std::size_t>(i)], bottom[static_cast<std::size_t>(i + 1)]);
    for (int i = 0; i < 2; ++i)
        t.Member(top[static_cast<std::size_t>(i)], top[static_cast<std::size_t>(i + 1)]);
    for (int i = 0; i < 3; ++i)
        t.Member(bottom[static_cast<std::size_t>(i + 1)], top[static_cast<std::size_t>(i)]);
    t.Member(bottom[0], top[0]);
    t.Member(top[2], bottom[4]);
    t.Member(top[0], bottom[2]);
    t.Member(bottom[2], top[2]);
    t.Support(bottom[0], "RR");
    t.Support(bottom[4], " D", 0, 0.001);
    for (int j : top)
        t.JointLoad(j, 5, -20);
    t.s.CaseFactors[1] = 0;
    ASSERT_TRUE(t.Solve(BerekenVak2));
    EXPECT_TRUE(messages.All().empty());
    ExpectRigidTurn(t, 0.001 / 12);
    ExpectNoForces(t, 1e-9);
    ExpectBalance(t);
}

// A portal of two columns 4 m high and a beam of 6 m of HEA 100 (A 21.2 cm2,
// I 349.22 cm4), fixed at both feet, 10 kN sideways at the top of the left
// column. By slope deflection, with c = EI/4 of the columns and b = EI/6 of
// the beam (k = b / c = 2/3), the sway is H h^3 / (24 EI) x (4 + 6k) / (1 + 6k);
// the columns' axial strain adds well under 0.1 %. A member of 1 mm at a knee
// is some 1e10 times stiffer than the sway, one of 0.1 mm some 1e13 times (its
// pivots keep 1e-14 of their diagonals): the portal sways within 0.5 % of the
// hand value and of the same portal without it, and its reactions balance the
// load. Aslant, the turn of a 0.1 mm member into global axes leaves its
// stiffness at a rigid movement a rounding of some 0.03 kN, which the
// reactions would show: it is tried at 1 mm only.
TEST(SoundStructure, PortalWithAVeryShortMemberAtAKnee) {
    const double H = 10, h = 4, L = 6, ei = 21000 * 349.22 / 10000, k = (ei / L) / (ei / h);
    const double hand = H * h * h * h / (24 * ei) * (4 + 6 * k) / (1 + 6 * k);
    struct Knee {
        const char* Name;
        double Dx, Dy;   // from the knee to the other end of the short member, per metre
        bool InColumn;   // the short member tops the column, else it starts the beam
        double Shortest; // the shortest member tried
    } knees[] = {
        {"none", 0, 0, false, 0},
        {"top of the left column", 0, -1, true, 1e-4},
        {"start of the beam", 1, 0, false, 1e-4},
        {"across the corner", std::sqrt(0.5), std::sqrt(0.5), false, 1e-3},
    };
    for (const TKind& kind : {PlaneFrame, SpaceFrame})
        for (double length : {1e-3, 1e-4})
            for (const Knee& knee : knees) {
                if (length < knee.Shortest)
                    continue;
                SCOPED_TRACE(testing::Message()
                             << kind.Name << ", short member of " << length << " m: " << knee.Name);
                TRecordingMessages messages;
                TModel t(kind.Is3D, kind.IsFrame, 21.2);
                t.lib.Sections[0].Ix = 349.22;
                t.lib.Sections[0].Iy = 133.8;
                t.lib.Sections[0].It = 5.24;
                const int a = t.Joint(0, 0), b = t.Joint(0, h), c = t.Joint(L, h),
                          d = t.Joint(L, 0);
                const double dx = length * knee.Dx, dy = length * knee.Dy;
                if (knee.Dx == 0 && knee.Dy == 0) {
                    t.Member(a, b);
                    t.Member(b, c);
                } else if (knee.InColumn) {
                    const int below = t.Joint(dx, h + dy);
                    t.Member(a, below);
                    t.Member(below, b);
                    t.Member(b, c);
                } else {
                    const int beside = t.Joint(dx, h + dy);
                    t.Member(a, b);
                    t.Member(b, beside);
                    t.Member(beside, c);
                }
                t.Member(d, c);
                t.Support(a, "RRRRRR");
                t.Support(d, "RRRRRR");
                t.JointLoad(b, H, 0);
                ASSERT_TRUE(t.Solve(kind.Solve));
                EXPECT_TRUE(messages.All().empty());
                EXPECT_TRUE(Near(hand, t.U(b, 0), 0.005));
                ExpectBalance(t, 1e-7);
            }
}

// A cantilever of 10 m of HEA 100 (EI = 21000 x 349.22 / 10000 = 733.36 kNm2)
// divided into 1,000 to 10,000 equal members, 1 kN down at its tip: the tip
// deflects P L^3 / 3EI = 454.52 mm and the root holds 1 kN and 10 kNm. Cubic
// members are exact at their joints under joint loads, so every joint at x
// lies on the hand curve P x^2 (3L - x) / 6EI and turns by P x (2L - x) / 2EI.
TEST(SoundStructure, FinelySubdividedCantilever) {
    const double L = 10, P = 1, ei = 21000 * 349.22 / 10000;
    for (const TKind& kind : {PlaneFrame, SpaceFrame})
        for (int members : {1000, 5000, 10000}) {
            SCOPED_TRACE(testing::Message() << kind.Name << ", " << members << " members");
            TRecordingMessages messages;
            TModel t(kind.Is3D, kind.IsFrame, 21.2);
            t.lib.Sections[0].Ix = 349.22;
            t.lib.Sections[0].Iy = 133.8;
            t.lib.Sections[0].It = 5.24;
            int previous = t.Joint(0, 0);
            for (int i = 1; i <= members; ++i) {
                const int next = t.Joint(L * i / members, 0);
                t.Member(previous, next);
                previous = next;
            }
            t.Support(1, "RRRRRR");
            t.JointLoad(previous, 0, -P);
            ASSERT_TRUE(t.Solve(kind.Solve));
            EXPECT_TRUE(messages.All().empty());
            EXPECT_TRUE(Near(-P * L * L * L / (3 * ei), t.U(previous, 1), 1e-6));
            EXPECT_TRUE(Near(0.45452, -t.U(previous, 1), 0, 1e-5));
            for (int j = 1; j <= members + 1; j += members / 10) {
                const double x = t.s.Joints[j - 1].X;
                EXPECT_TRUE(Near(-P * x * x * (3 * L - x) / (6 * ei), t.U(j, 1), 1e-6, 1e-12))
                    << "joint " << j;
                EXPECT_TRUE(
                    Near(-P * x * (2 * L - x) / (2 * ei), t.U(j, kind.Is3D ? 5 : 2), 1e-6, 1e-12))
                    << "joint " << j;
            }
            EXPECT_TRUE(Near(P, t.Reaction(1, 1), 1e-9));
            EXPECT_TRUE(Near(P * L, t.Reaction(1, 5), 1e-7));
            ExpectBalance(t, 1e-7);
        }
}

// A beam on a pin and on a roller that holds it only sideways, level with the
// pin: every reaction passes through the pin, and the beam turns about it. A
// roller 3e-8 m above the pin's level leaves a lever that rounding decides.
// Both are refused; 1 cm above it, the lever is real.
TEST(SoundStructure, SupportsWhoseLinesMeetAtOnePointAreNotStable) {
    for (const TKind& kind : {PlaneFrame, SpaceFrame, PlaneTruss})
        for (double above : {0.0, 3e-8, 0.01}) {
            SCOPED_TRACE(testing::Message() << kind.Name << ", roller " << above << " m above");
            TRecordingMessages messages;
            TModel t(kind.Is3D, kind.IsFrame);
            const int a = t.Joint(0, 0), m = t.Joint(3, above / 2), b = t.Joint(6, above);
            t.Member(a, m);
            t.Member(m, b);
            if (!kind.IsFrame) {
                const int top = t.Joint(3, 2);
                t.Member(a, top);
                t.Member(top, b);
                t.Member(m, top);
            }
            t.Support(a, kind.Is3D ? "RRRRR " : "RR");
            t.Support(b, kind.Is3D ? "R R   " : "R ");
            t.JointLoad(m, 0, -20);
            t.s.Calculated = true;
            const bool ok = t.Solve(kind.Solve);
            if (above < 0.01) {
                EXPECT_FALSE(ok);
                EXPECT_EQ(messages.All(), std::vector<std::string>{NotStable});
                EXPECT_FALSE(t.s.Calculated);
                EXPECT_TRUE(t.s.Displacements.empty());
            } else {
                // The roller's lever of 1 cm: it pushes 20 x 3 / 0.01 = 6000 kN.
                ASSERT_TRUE(ok);
                EXPECT_TRUE(Near(-6000, t.Reaction(b, 0), 1e-6));
                ExpectBalance(t, 1e-9, 1e-6);
            }
        }
}

// A member of 1e8 m under its own weight (100 kg/m: 98.1e6 kN) moves by
// more than the distance to the sun: either rounding decides it and it is
// refused, or its supports carry its weight.
TEST(SoundStructure, AMemberOfAHundredThousandKilometresCarriesItsWeightOrIsRefused) {
    const double L = 1e8, weight = 100 * 9.81 / 1000 * L;
    const double directions[][3] = {{1, 0, 0}, {0.6, 0.8, 0}, {0, 1, 0}, {0.48, 0.6, 0.64}};
    for (const TKind& kind : {PlaneTruss, SpaceTruss, PlaneFrame, SpaceFrame})
        for (const auto& d : directions)
            for (bool cantilever : {false, true}) {
                if ((!kind.Is3D && d[2] != 0) || (!kind.IsFrame && cantilever))
                    continue;
                SCOPED_TRACE(testing::Message()
                             << kind.Name << ", towards (" << d[0] << ", " << d[1] << ", " << d[2]
                             << ")" << (cantilever ? ", cantilever" : ""));
                TRecordingMessages messages;
                TModel t(kind.Is3D, kind.IsFrame);
                const int a = t.Joint(0, 0), b = t.Joint(L * d[0], L * d[1], L * d[2]);
                t.Member(a, b);
                t.s.OwnWeight = true;
                const char* held =
                    kind.IsFrame ? (kind.Is3D ? "RRRRRR" : "RR   R") : (kind.Is3D ? "RRR" : "RR");
                t.Support(a, held);
                if (!cantilever)
                    t.Support(b, held);
                if (t.Solve(kind.Solve)) {
                    EXPECT_TRUE(messages.All().empty());
                    EXPECT_TRUE(Near(weight, t.ReactionSum(1), 1e-6));
                    EXPECT_TRUE(Near(0, t.ReactionSum(0), 0, 1e-6 * weight));
                    EXPECT_TRUE(Near(0, t.ReactionSum(2), 0, 1e-6 * weight));
                } else {
                    EXPECT_EQ(messages.All(), std::vector<std::string>{NotStable});
                }
            }
}
