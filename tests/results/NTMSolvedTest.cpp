// The evaluation along the members after a real solve: what it integrates from
// the begin end must arrive at what the solver found at the other end (end
// forces and the end joint's displacement), for every load type.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "results/NTM.h"
#include "solvers/BerekenRaam2.h"
#include "solvers/BerekenRaam3.h"
#include "solvers/SolverFixtures.h"
#include "support/TestSupport.h"

namespace {

struct TLoad {
    const char* Name;
    int Type;
    char Axes;
    double A, B;
    double V1[3], V2[3];
};

const TLoad Loads[] = {
    {"point across", 1, 'L', 1.3, 0, {2, -30, 7}, {}},
    {"couple", 2, 'L', 2.2, 0, {5, 11, 17}, {}},
    {"uniform", 3, 'L', 0, 0, {1, -8, 3}, {}},
    {"uniform global", 3, 'G', 0, 0, {2, -8, 3}, {}},
    {"trapezoid", 4, 'L', 1.1, 0, {1, -9, 4}, {}},
    // Slopes of half the member's 4.5 m: a triangle, the most a trapezoid takes.
    {"trapezoid, slopes of half the member", 4, 'L', 2.25, 0, {1, -9, 4}, {}},
    {"linear", 5, 'L', 0.7, 2.6, {1, -4, 2}, {-2, -12, 6}},
    // 0.4 mm past the end, as three decimals can leave a load at the end: the
    // solver takes it at the end, and so does the evaluation.
    {"point at the end, rounded past it", 1, 'L', 4.5004, 0, {2, -30, 7}, {}},
    {"linear to the end, rounded past it", 5, 'L', 0.7, 3.8004, {1, -4, 2}, {-2, -12, 6}},
    {"linear global", 5, 'G', 0.7, 2.6, {1, -4, 2}, {-2, -12, 6}},
};

// A member of 4.5 m at an angle, held fully at its begin, then a second member
// so that the end joint of the first carries end forces.
struct TFrame : TModel {
    TRecordingMessages said;

    TFrame(bool is3D, char hinge, bool propped) : TModel(is3D, true) {
        TProfiel& p = lib.Sections[0];
        p.Ex = 100;
        p.Ey = 60;
        p.Et = 8;
        p.Sx = 80;
        p.Tw = 6;
        const int a = Joint(0, 0, 0);
        const int b = is3D ? Joint(3.6, 2.7, 0.0) : Joint(3.6, 2.7);
        const int c = is3D ? Joint(6.0, 2.7, 1.5) : Joint(6.0, 2.7);
        Member(a, b);
        s.Members[0].Hinge = hinge;
        Member(b, c);
        Support(a, "RRRRRR");
        if (propped)
            Support(c, "RRRR"); // no turning about the line through a and c
    }
};

void ExpectEndsMeet(const TStructuur& s, const TStaaf& m, bool space) {
    const Tntm& last = m.Points[m.Points.Count() - 1];
    const auto& F = m.EndForces;
    const double tol = 1e-9 * (1 + std::fabs(F[1]) + std::fabs(F[5]));
    EXPECT_TRUE(Near(m.Length, last.Distance, 1e-12));
    EXPECT_TRUE(Near(F[6], last.N, 1e-9, tol));
    EXPECT_TRUE(Near(F[7], last.Ty, 1e-9, tol));
    EXPECT_TRUE(Near(-F[11], last.Mz, 1e-9, tol));
    // The end joint's translation across the member.
    const TMemberAxes axes = TMemberAxes::Of(m, space);
    const int k = space ? 6 : 3;
    const double* d =
        s.Displacements.data() + static_cast<std::size_t>((s.Joints.SeqOf(m.Joint2) - 1) * k);
    const auto u = TransformToLocal(axes, d[0], d[1], space ? d[2] : 0.0, 'G');
    EXPECT_TRUE(Near(u[1], last.DeflectionY, 1e-7, 1e-12));
    if (space) {
        EXPECT_TRUE(Near(-F[8], last.Tz, 1e-9, tol));
        EXPECT_TRUE(Near(-F[10], last.My, 1e-9, tol));
        EXPECT_TRUE(Near(F[9], last.Mx, 1e-9, tol));
        EXPECT_TRUE(Near(u[2], last.DeflectionZ, 1e-7, 1e-12));
    }
}

TEST(NtmAfterSolve, EndValuesMeetTheSolverForEveryLoad) {
    for (bool space : {false, true})
        for (char hinge : {'0', 'E', 'B'})
            for (bool propped : {false, true})
                for (const TLoad& l : Loads) {
                    if (hinge == 'B' && !propped)
                        continue; // a mechanism
                    SCOPED_TRACE(std::string(space ? "space " : "plane ") + hinge +
                                 (propped ? " propped " : " cantilever ") + l.Name);
                    TFrame f(space, hinge, propped);
                    f.s.OwnWeight = true;
                    f.MemberLoad(1, l.Type, l.Axes, l.A, l.B, l.V1[0], l.V1[1], l.V1[2], l.V2[0],
                                 l.V2[1], l.V2[2]);
                    ASSERT_TRUE(f.Solve(space ? BerekenRaam3 : BerekenRaam2));
                    BerekenAll(f.s, f.lib);
                    ExpectEndsMeet(f.s, f.s.Members[0], space);
                    ExpectEndsMeet(f.s, f.s.Members[1], space);
                }
}

} // namespace
