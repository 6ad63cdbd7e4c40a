#include "solvers/BerekenRaam2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/Kern.h"
#include "support/TestSupport.h"

namespace {

constexpr double E = 21000;           // kN/cm2
constexpr double Ax = 53.8;           // cm2
constexpr double Ix = 8356;           // cm4
constexpr double Iy = 603.8;          // cm4
constexpr double Mass = 42.2;         // kg/m
constexpr double EI = E * Ix / 10000; // kNm2

// A plane frame built in memory and calculated as the Calculate command does.
class TPlaneFrame {
public:
    TStructuur S;
    TLibrary Lib;
    TRecordingMessages Said;

    TPlaneFrame() {
        S.IsFrame = true;
        S.Is3D = false;
        TProfiel p;
        p.Name = "IPE 300";
        p.Ax = Ax;
        p.Ix = Ix;
        p.Iy = Iy;
        p.It = 20.1;
        p.M = Mass;
        Lib.Sections.Add(p);
        TMateriaal m;
        m.Name = "S235";
        m.E = E;
        m.G = 8100;
        m.Alpha = 12;
        Lib.Materials.Add(m);
    }

    int Joint(double x, double y) {
        TKnoop j;
        j.Number = S.Joints.Count() + 1;
        j.X = x;
        j.Y = y;
        S.Joints.Add(j);
        return j.Number;
    }
    TStaaf& Member(int j1, int j2, char hinge = '0') {
        TStaaf m;
        m.Number = S.Members.Count() + 1;
        m.Joint1 = j1;
        m.Joint2 = j2;
        m.Hinge = hinge;
        m.SectionName = "IPE 300";
        m.MaterialName = "S235";
        m.CreateParts();
        return S.Members.Add(std::move(m));
    }
    // codes: x, y, rz, e.g. "RR " or "R R"; values for 'D' and 'S' on x and y.
    TSteun& Support(int joint, const std::string& codes, double vx = 0, double vy = 0) {
        TSteun s;
        s.Joint = joint;
        s.Codes = {codes[0], codes[1], ' ', ' ', ' ', codes[2]};
        s.Values = {vx, vy, 0};
        return S.Supports.Add(s);
    }
    void JointLoad(int joint, double fx, double fy, double mz, int loadCase = 1) {
        TKnoopBelast l;
        l.Joint = joint;
        l.LoadCase = loadCase;
        l.Fx = fx;
        l.Fy = fy;
        l.Mz = mz;
        S.JointLoads.Add(l);
    }
    TStaafbelast& MemberLoad(int member, int type, char axes, double a, double b, double fx1,
                             double fy1, double fz1 = 0, double fx2 = 0, double fy2 = 0,
                             int loadCase = 1) {
        TStaafbelast l;
        l.Member = member;
        l.LoadCase = loadCase;
        l.LoadType = type;
        l.Axes = axes;
        l.A = a;
        l.B = b;
        l.Fx1 = fx1;
        l.Fy1 = fy1;
        l.Fz1 = fz1;
        l.Fx2 = fx2;
        l.Fy2 = fy2;
        return S.MemberLoads.Add(l);
    }

    bool Solve() {
        S.Calculated = false;
        S.Displacements.clear();
        S.Members.ResetResults();
        S.Members.UpdateGeometry(S.Joints, false, Lib.Sections);
        bool ok = false;
        BerekenRaam2(S, Lib, ok);
        return ok;
    }

    // k: 0 ux, 1 uy, 2 rz
    double U(int joint, int k) const {
        return S.Displacements.at(static_cast<std::size_t>((S.Joints.SeqOf(joint) - 1) * 3 + k));
    }
    const std::array<double, 12>& Ends(int member) const {
        return S.Members.Member(member).EndForces;
    }
    double R(int supportIndex, int k) const {
        return S.Supports[supportIndex].Reactions[static_cast<std::size_t>(k)];
    }
};

// Resultant of forces and moments about the origin.
struct TResultant {
    double Fx = 0, Fy = 0, Mz = 0;
    void Force(double x, double y, double px, double py) {
        Fx += px;
        Fy += py;
        Mz += x * py - y * px;
    }
};

// The factored loads on the structure, worked out from the model by statics.
TResultant AppliedLoads(const TPlaneFrame& f) {
    const TStructuur& s = f.S;
    TResultant r;
    for (const TKnoopBelast& l : s.JointLoads) {
        const double k = s.CaseFactors[static_cast<std::size_t>(l.LoadCase)];
        const TKnoop& j = s.Joints.Joint(l.Joint);
        r.Force(j.X, j.Y, k * l.Fx, k * l.Fy);
        r.Mz += k * l.Mz;
    }
    for (const TStaafbelast& l : s.MemberLoads) {
        const double k = s.CaseFactors[static_cast<std::size_t>(l.LoadCase)];
        const TStaaf& m = s.Members.Member(l.Member);
        const TKnoop& p = s.Joints.Joint(m.Joint1);
        const TKnoop& q = s.Joints.Joint(m.Joint2);
        const double L = std::hypot(q.X - p.X, q.Y - p.Y);
        const double c = (q.X - p.X) / L, sn = (q.Y - p.Y) / L;
        // global components of an intensity given in the load's axes
        auto gx = [&](double x, double y) { return l.Axes == 'G' ? x : x * c - y * sn; };
        auto gy = [&](double x, double y) { return l.Axes == 'G' ? y : x * sn + y * c; };
        auto at = [&](double t, double x, double y) {
            r.Force(p.X + t * c, p.Y + t * sn, k * gx(x, y), k * gy(x, y));
        };
        switch (l.LoadType) {
        case 1:
            at(l.A, l.Fx1, l.Fy1);
            break;
        case 2:
            r.Mz += k * l.Fz1;
            break;
        case 3:
            at(L / 2, l.Fx1 * L, l.Fy1 * L);
            break;
        case 4:
            at(L / 2, l.Fx1 * (L - l.A), l.Fy1 * (L - l.A));
            break;
        case 5:
            at(l.A + l.B / 2, l.Fx1 * l.B, l.Fy1 * l.B);
            at(l.A + 2 * l.B / 3, (l.Fx2 - l.Fx1) * l.B / 2, (l.Fy2 - l.Fy1) * l.B / 2);
            break;
        }
    }
    if (s.OwnWeight)
        for (const TStaaf& m : s.Members) {
            const TKnoop& p = s.Joints.Joint(m.Joint1);
            const TKnoop& q = s.Joints.Joint(m.Joint2);
            const double L = std::hypot(q.X - p.X, q.Y - p.Y);
            r.Force((p.X + q.X) / 2, (p.Y + q.Y) / 2, 0, -Mass * 9.81 / 1000 * L);
        }
    // Every released end keeps 1.0 kNm/rad on its joint's rotation: a spring to the
    // ground that takes -1.0 x rz from the joint.
    for (const TStaaf& m : s.Members) {
        if (m.Hinge == 'B' || m.Hinge == '2')
            r.Mz -= f.U(m.Joint1, 2);
        if (m.Hinge == 'E' || m.Hinge == '2')
            r.Mz -= f.U(m.Joint2, 2);
    }
    return r;
}

TResultant Reactions(const TPlaneFrame& f) {
    TResultant r;
    for (const TSteun& s : f.S.Supports) {
        const TKnoop& j = f.S.Joints.Joint(s.Joint);
        r.Force(j.X, j.Y, s.Reactions[0], s.Reactions[1]);
        r.Mz += s.Reactions[5];
    }
    return r;
}

// The reactions hold the factored loads, and the unit springs of released ends,
// in equilibrium.
void ExpectEquilibrium(const TPlaneFrame& f) {
    const TResultant p = AppliedLoads(f), r = Reactions(f);
    EXPECT_TRUE(Near(-p.Fx, r.Fx, 1e-8, 1e-8)) << "sum of x forces";
    EXPECT_TRUE(Near(-p.Fy, r.Fy, 1e-8, 1e-8)) << "sum of y forces";
    EXPECT_TRUE(Near(-p.Mz, r.Mz, 1e-8, 1e-8)) << "sum of moments";
}

} // namespace

// Two spans of 6 m on three supports, a load growing linearly from 10 to 20 kN/m
// downward between 1 m and 5 m of the first span. By the three-moment equation
// the moment over the middle support is 29.3611 kNm (hogging).
TEST(PlaneFrame, TwoSpanContinuousBeamWithLinearPartialLoad) {
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(6, 0), c = f.Joint(12, 0);
    f.Member(a, b);
    f.Member(b, c);
    f.Support(a, "RR ");
    f.Support(b, " R ");
    f.Support(c, " R ");
    f.MemberLoad(1, 5, 'G', 1, 4, 0, -10, 0, 0, -20);
    ASSERT_TRUE(f.Solve());
    EXPECT_TRUE(f.Said.All().empty());
    EXPECT_TRUE(Near(-29.3611, f.Ends(1)[11], 0, 1e-4));
    EXPECT_TRUE(Near(29.3611, f.Ends(2)[5], 0, 1e-4));
    EXPECT_TRUE(Near(22.8843, f.R(0, 1), 0, 1e-4));
    EXPECT_TRUE(Near(42.0093, f.R(1, 1), 0, 1e-4));
    EXPECT_TRUE(Near(-4.8935, f.R(2, 1), 0, 1e-4));
    EXPECT_TRUE(Near(0, f.R(0, 0), 0, 1e-9));
    EXPECT_EQ(0, f.U(a, 0));
    EXPECT_EQ(0, f.U(b, 1));
    ExpectEquilibrium(f);
}

// Cantilever of 4 m fixed at its begin, P = 10 kN up at the tip:
// uy = P L^3 / 3EI, rz = P L^2 / 2EI, begin shear -P and moment -P L.
TEST(PlaneFrame, CantileverWithTipLoad) {
    const double L = 4, P = 10;
    for (int angle : {0, 90}) {
        SCOPED_TRACE(angle);
        const double ei = angle == 0 ? EI : E * Iy / 10000;
        TPlaneFrame f;
        const int a = f.Joint(0, 0), b = f.Joint(L, 0);
        f.Member(a, b).Angle = angle;
        f.Support(a, "RRR");
        f.JointLoad(b, 0, P, 0);
        ASSERT_TRUE(f.Solve());
        EXPECT_TRUE(Near(P * L * L * L / (3 * ei), f.U(b, 1), 1e-6));
        EXPECT_TRUE(Near(P * L * L / (2 * ei), f.U(b, 2), 1e-6));
        EXPECT_TRUE(Near(0, f.U(b, 0), 0, 1e-15));
        EXPECT_TRUE(Near(-P, f.Ends(1)[1], 1e-9));
        EXPECT_TRUE(Near(-P * L, f.Ends(1)[5], 1e-9));
        EXPECT_TRUE(Near(0, f.Ends(1)[11], 0, 1e-9));
        EXPECT_TRUE(Near(-P, f.R(0, 1), 1e-9));
        EXPECT_TRUE(Near(-P * L, f.R(0, 5), 1e-9));
        ExpectEquilibrium(f);
    }
}

// A cantilever of 4 m carries, through a hinge at its tip, a 6 m beam on a roller
// with a uniform load q: the beam hands q L2 / 2 to the tip. The beam's released
// end keeps 1.0 kNm/rad on the tip's rotation, so the tip is the cantilever's end
// with that spring: K = [12EI/L^3, -6EI/L^2; -6EI/L^2, 4EI/L + 1]. Built both ways
// round so that both one-end hinge codes are used.
TEST(PlaneFrame, HingedBeamOnACantileverTipWithUnitRotationalStiffnessAtTheHinge) {
    const double L1 = 4, L2 = 6, q = -5, V = q * L2 / 2;
    const double k11 = 12 * EI / (L1 * L1 * L1), k12 = 6 * EI / (L1 * L1), k22 = 4 * EI / L1 + 1;
    const double v = V * k22 / (k11 * k22 - k12 * k12);
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "hinge at the end of the beam" : "hinge at the begin of the beam");
        TPlaneFrame f;
        const double sign = mirrored ? -1 : 1;
        const int fixed = f.Joint(0, 0), tip = f.Joint(sign * L1, 0),
                  roller = f.Joint(sign * (L1 + L2), 0);
        f.Member(fixed, tip);
        f.Member(tip, roller, 'B');
        f.Support(fixed, "RRR");
        f.Support(roller, " R ");
        f.MemberLoad(2, 3, 'L', 0, 0, 0, q);
        ASSERT_TRUE(f.Solve());
        EXPECT_EQ(mirrored ? 'E' : 'B', f.S.Members.Member(2).Hinge);
        const double theta = sign * k12 * v / k22;
        EXPECT_TRUE(Near(v, f.U(tip, 1), 1e-9));
        EXPECT_TRUE(Near(theta, f.U(tip, 2), 1e-9));
        EXPECT_TRUE(Near(-V, f.R(1, 1), 1e-9));
        EXPECT_TRUE(Near(-V, f.R(0, 1), 1e-9));
        EXPECT_TRUE(Near(-sign * V * L1 + theta, f.R(0, 5), 1e-9));
        // the beam takes no moment at the hinge; the cantilever only the spring's
        EXPECT_EQ(0, mirrored ? f.Ends(2)[11] : f.Ends(2)[5]);
        EXPECT_TRUE(Near(-theta, mirrored ? f.Ends(1)[5] : f.Ends(1)[11], 1e-9));
        ExpectEquilibrium(f);
    }
}

// Two equal cantilevers meet at a joint where both are hinged: a load P there is
// shared half and half, and a joint moment turns only the joint, by M over the
// 1.0 kNm/rad that each released end keeps.
TEST(PlaneFrame, JointHingedOnBothSidesTurnsByItsMomentOverUnitStiffnessOfEachReleasedEnd) {
    const double L = 3, P = -12, M = 4;
    TPlaneFrame f;
    const int a = f.Joint(0, 0), hinge = f.Joint(L, 0), b = f.Joint(2 * L, 0);
    f.Member(a, hinge, 'E');
    f.Member(hinge, b, 'B');
    f.Support(a, "RRR");
    f.Support(b, "RRR");
    f.JointLoad(hinge, 0, P, M);
    ASSERT_TRUE(f.Solve());
    EXPECT_TRUE(Near(P / 2 * L * L * L / (3 * EI), f.U(hinge, 1), 1e-8));
    EXPECT_TRUE(Near(M / 2.0, f.U(hinge, 2), 1e-9));
    EXPECT_EQ(0, f.Ends(1)[11]);
    EXPECT_EQ(0, f.Ends(2)[5]);
    EXPECT_TRUE(Near(-P / 2 * L, f.R(0, 5), 1e-8));
    // The moment on the hinge joint reaches no support: that is the departure from
    // statics that the unit stiffness brings.
    EXPECT_TRUE(Near(-P / 2, f.R(0, 1), 1e-9));
    EXPECT_TRUE(Near(-P / 2, f.R(1, 1), 1e-9));
}

// A triangle of members hinged at both ends is a truss: bar forces from statics,
// no end moments, and the apex turns by M / 2 under a joint moment M.
TEST(PlaneFrame, MembersHingedAtBothEndsCarryOnlyAxialForceAndKeepUnitRotations) {
    const double P = -30, M = 2;
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(8, 0), top = f.Joint(4, 3);
    f.Member(a, top, '2');
    f.Member(top, b, '2');
    f.Member(a, b, '2');
    f.Support(a, "RR ");
    f.Support(b, " R ");
    f.JointLoad(top, 0, P, M);
    ASSERT_TRUE(f.Solve());
    // each diagonal (5 m, sin 0.6) carries P / 2 / 0.6 in compression, the tie 2/3 of it
    const double diagonal = P / 2 / 0.6; // negative: compression
    const double tie = -diagonal * 0.8;
    EXPECT_TRUE(Near(-diagonal, f.Ends(1)[0], 1e-9));
    EXPECT_TRUE(Near(diagonal, f.Ends(2)[6], 1e-9));
    EXPECT_TRUE(Near(-tie, f.Ends(3)[0], 1e-9));
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(0, f.Ends(m)[5]);
        EXPECT_EQ(0, f.Ends(m)[11]);
        EXPECT_TRUE(Near(0, f.Ends(m)[1], 0, 1e-9));
    }
    EXPECT_TRUE(Near(M / 2, f.U(top, 2), 1e-9));
    EXPECT_TRUE(Near(-P / 2, f.R(0, 1), 1e-9));
    EXPECT_TRUE(Near(-P / 2, f.R(1, 1), 1e-9));
}

// The tip of a cantilever rests on a spring k: it moves P / (k + 3EI/L^3) and the
// spring's reaction is -k times that.
TEST(PlaneFrame, CantileverTipOnASpring) {
    const double L = 5, P = -20, k = 800;
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(L, 0);
    f.Member(a, b);
    f.Support(a, "RRR");
    f.Support(b, " S ", 0, k);
    f.JointLoad(b, 0, P, 0);
    ASSERT_TRUE(f.Solve());
    const double d = P / (k + 3 * EI / (L * L * L));
    EXPECT_TRUE(Near(d, f.U(b, 1), 1e-9));
    EXPECT_TRUE(Near(-k * d, f.R(1, 1), 1e-9));
    ExpectEquilibrium(f);
}

// A spring alone under a joint load: the joint moves P / k.
TEST(PlaneFrame, SpringInXAloneMovesTheLoadOverItsConstant) {
    const double P = 15, k = 5000;
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(0, 4);
    f.Member(a, b, 'E');
    f.Support(a, "RRR");
    f.Support(b, "S  ", k, 0);
    f.JointLoad(b, P, 0, 0);
    ASSERT_TRUE(f.Solve());
    // the column is hinged at its head: 3EI/L^3 beside the spring
    EXPECT_TRUE(Near(P / (k + 3 * EI / 64), f.U(b, 0), 1e-9));
    ExpectEquilibrium(f);
}

// Two spans L on three supports, the middle one settling by d: by the
// superposition of a simple beam of 2L the middle moment is 3EI d / L^2.
TEST(PlaneFrame, SettlementOfTheMiddleSupport) {
    const double L = 5, d = -0.01;
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(L, 0), c = f.Joint(2 * L, 0);
    f.Member(a, b);
    f.Member(b, c);
    f.Support(a, "RR ");
    f.Support(b, " D ", 0, d);
    f.Support(c, " R ");
    ASSERT_TRUE(f.Solve());
    EXPECT_EQ(d, f.U(b, 1));
    const double Mmid = 3 * EI * d / (L * L); // negative: sagging over the settled support
    EXPECT_TRUE(Near(Mmid, -f.Ends(1)[11], 1e-8));
    const double R = 6 * EI * d / (L * L * L);
    EXPECT_TRUE(Near(R, f.R(1, 1), 1e-8));
    EXPECT_TRUE(Near(-R / 2, f.R(0, 1), 1e-8));
    EXPECT_TRUE(Near(-R / 2, f.R(2, 1), 1e-8));
    ExpectEquilibrium(f);
}

// A beam held at both ends under its own weight q: qL/2 and qL^2/12 at each end.
TEST(PlaneFrame, OwnWeightOfAFixedBeam) {
    const double L = 6, q = Mass * 9.81 / 1000;
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(L, 0);
    f.Member(a, b);
    f.Support(a, "RRR");
    f.Support(b, "RRR");
    f.S.OwnWeight = true;
    ASSERT_TRUE(f.Solve());
    EXPECT_TRUE(Near(q * L * L / 12, f.Ends(1)[5], 1e-9));
    EXPECT_TRUE(Near(-q * L * L / 12, f.Ends(1)[11], 1e-9));
    EXPECT_TRUE(Near(q * L / 2, f.R(0, 1), 1e-9));
    EXPECT_TRUE(Near(q * L / 2, f.R(1, 1), 1e-9));
    EXPECT_TRUE(Near(q * L * L / 12, f.R(0, 5), 1e-9));
    ExpectEquilibrium(f);
}

// An inclined portal under its own weight, with a column hinged at its head: the
// supports carry the whole weight.
TEST(PlaneFrame, OwnWeightOfAnInclinedPortal) {
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(0, 3), c = f.Joint(4, 6), d = f.Joint(4, 0);
    f.Member(a, b);
    f.Member(b, c);
    f.Member(d, c, 'E');
    f.Support(a, "RRR");
    f.Support(d, "RR ");
    f.S.OwnWeight = true;
    ASSERT_TRUE(f.Solve());
    const double weight = Mass * 9.81 / 1000 * (3 + 5 + 6);
    EXPECT_TRUE(Near(weight, f.R(0, 1) + f.R(1, 1), 1e-9));
    EXPECT_EQ(0, f.Ends(3)[11]);
    ExpectEquilibrium(f);
}

TEST(PlaneFrame, TemperatureCompressesAHeldMemberAndLengthensAFreeOne) {
    const double L = 4, dT = 30, w = 12e-6 * dT * Ax * E;
    {
        TPlaneFrame f;
        const int a = f.Joint(0, 0), b = f.Joint(L, 0);
        f.Member(a, b);
        f.Support(a, "RRR");
        f.Support(b, "RRR");
        f.S.DeltaT = dT;
        ASSERT_TRUE(f.Solve());
        EXPECT_TRUE(Near(w, f.Ends(1)[0], 1e-9));
        EXPECT_TRUE(Near(-w, f.Ends(1)[6], 1e-9));
        EXPECT_TRUE(Near(w, f.R(0, 0), 1e-9));
        EXPECT_TRUE(Near(-w, f.R(1, 0), 1e-9));
        EXPECT_TRUE(Near(0, f.Ends(1)[5], 0, 1e-9));
        ExpectEquilibrium(f);
    }
    {
        TPlaneFrame f;
        const int a = f.Joint(0, 0), b = f.Joint(L, 0);
        f.Member(a, b, 'B');
        f.Support(a, "RRR");
        f.Support(b, " R ");
        f.S.DeltaT = dT;
        ASSERT_TRUE(f.Solve());
        EXPECT_TRUE(Near(12e-6 * dT * L, f.U(b, 0), 1e-9));
        for (double v : f.Ends(1))
            EXPECT_TRUE(Near(0, v, 0, 1e-9));
        EXPECT_TRUE(Near(0, f.R(0, 0), 0, 1e-9));
    }
}

// An inclined simple beam (pinned at (0,0), on a roller at (4,3)) is statically
// determinate: whatever its hinge code, every load type in member or global axes
// gives the reactions of statics, and a released end keeps no moment.
TEST(PlaneFrame, SimpleBeamReactionsForEveryHingeLoadTypeAndAxes) {
    struct Load {
        int type;
        double a, b, fx1, fy1, fz1, fx2, fy2;
    };
    const Load loads[] = {
        {1, 1.5, 0, 3, -10, 0, 0, 0}, {2, 2, 0, 0, 0, 7, 0, 0},      {3, 0, 0, 1, -4, 0, 0, 0},
        {4, 1.2, 0, -1, -6, 0, 0, 0}, {5, 1, 3, 2, -10, 0, -1, -20},
    };
    for (char hinge : {'0', 'B', 'E', '2'})
        for (char axes : {'L', 'G'})
            for (const Load& l : loads) {
                SCOPED_TRACE(testing::Message()
                             << "hinge " << hinge << " axes " << axes << " type " << l.type);
                TPlaneFrame f;
                const int a = f.Joint(0, 0), b = f.Joint(4, 3);
                f.Member(a, b, hinge);
                f.Support(a, "RR ");
                f.Support(b, " R ");
                f.MemberLoad(1, l.type, axes, l.a, l.b, l.fx1, l.fy1, l.fz1, l.fx2, l.fy2);
                ASSERT_TRUE(f.Solve());
                const TResultant p = AppliedLoads(f);
                // moments about the pin: Ry(b) * 4 + Mz of the loads about (0,0) = 0
                const double rb = -p.Mz / 4;
                EXPECT_TRUE(Near(rb, f.R(1, 1), 1e-9, 1e-9));
                EXPECT_TRUE(Near(-p.Fy - rb, f.R(0, 1), 1e-9, 1e-9));
                EXPECT_TRUE(Near(-p.Fx, f.R(0, 0), 1e-9, 1e-9));
                if (hinge == 'B' || hinge == '2') {
                    EXPECT_EQ(0, f.Ends(1)[5]);
                }
                if (hinge == 'E' || hinge == '2') {
                    EXPECT_EQ(0, f.Ends(1)[11]);
                }
                // both ends are free to turn: no end moment in any case
                EXPECT_TRUE(Near(0, f.Ends(1)[5], 0, 1e-7));
                EXPECT_TRUE(Near(0, f.Ends(1)[11], 0, 1e-7));
            }
}

// A portal held at both feet with the loaded beam between its column heads: the
// reactions balance every load type, in both axes, for every hinge code of the beam.
TEST(PlaneFrame, PortalReactionsAndUnitSpringsOfReleasedEndsBalanceEveryLoad) {
    struct Load {
        int type;
        double a, b, fx1, fy1, fz1, fx2, fy2;
    };
    const Load loads[] = {
        {1, 2, 0, 5, -12, 0, 0, 0}, {2, 1, 0, 0, 0, -9, 0, 0},    {3, 0, 0, 2, -3, 0, 0, 0},
        {4, 2, 0, 1, -5, 0, 0, 0},  {5, 0.5, 4, 1, -2, 0, 3, -8},
    };
    for (char hinge : {'0', 'B', 'E', '2'})
        for (char axes : {'L', 'G'})
            for (const Load& l : loads) {
                SCOPED_TRACE(testing::Message()
                             << "hinge " << hinge << " axes " << axes << " type " << l.type);
                TPlaneFrame f;
                const int a = f.Joint(0, 0), b = f.Joint(0, 3), c = f.Joint(4, 6),
                          d = f.Joint(4, 0);
                f.Member(a, b);
                f.Member(b, c, hinge);
                f.Member(d, c);
                f.Support(a, "RRR");
                f.Support(d, "RRR");
                f.MemberLoad(2, l.type, axes, l.a, l.b, l.fx1, l.fy1, l.fz1, l.fx2, l.fy2);
                f.JointLoad(b, 1, -2, 0.5);
                ASSERT_TRUE(f.Solve());
                ExpectEquilibrium(f);
            }
}

// A load given in global axes on an inclined member is the same load as its
// member-axes components.
TEST(PlaneFrame, GlobalAxesLoadEqualsItsMemberAxesComponents) {
    const double c = 0.8, s = 0.6, px = 3, py = -10;
    double ux[2], rz[2], mb[2];
    for (int i = 0; i < 2; ++i) {
        TPlaneFrame f;
        const int a = f.Joint(0, 0), b = f.Joint(4, 3);
        f.Member(a, b);
        f.Support(a, "RRR");
        if (i == 0)
            f.MemberLoad(1, 3, 'G', 0, 0, px, py);
        else
            f.MemberLoad(1, 3, 'L', 0, 0, px * c + py * s, -px * s + py * c);
        ASSERT_TRUE(f.Solve());
        ux[i] = f.U(b, 0);
        rz[i] = f.U(b, 2);
        mb[i] = f.Ends(1)[5];
        // a cantilever: the support holds the whole load
        EXPECT_TRUE(Near(-px * 5, f.R(0, 0), 1e-9));
        EXPECT_TRUE(Near(-py * 5, f.R(0, 1), 1e-9));
        ExpectEquilibrium(f);
    }
    EXPECT_TRUE(Near(ux[0], ux[1], 1e-9));
    EXPECT_TRUE(Near(rz[0], rz[1], 1e-9));
    EXPECT_TRUE(Near(mb[0], mb[1], 1e-9));
}

TEST(PlaneFrame, LoadCaseFactorsScaleEveryLoad) {
    auto build = [](TPlaneFrame& f) {
        const int a = f.Joint(0, 0), b = f.Joint(5, 0);
        f.Member(a, b);
        f.Support(a, "RRR");
        f.Support(b, " R ");
        f.JointLoad(b, 0, 0, 3, 2);
        f.MemberLoad(1, 1, 'L', 2, 0, 0, -10, 0, 0, 0, 2);
    };
    TPlaneFrame one;
    build(one);
    ASSERT_TRUE(one.Solve());
    TPlaneFrame twice;
    build(twice);
    twice.S.CaseFactors[2] = 2;
    ASSERT_TRUE(twice.Solve());
    TPlaneFrame none;
    build(none);
    none.S.CaseFactors[2] = 0;
    ASSERT_TRUE(none.Solve());
    EXPECT_TRUE(Near(2 * one.U(2, 2), twice.U(2, 2), 1e-12));
    EXPECT_TRUE(Near(2 * one.R(0, 5), twice.R(0, 5), 1e-12));
    EXPECT_TRUE(Near(2 * one.Ends(1)[5], twice.Ends(1)[5], 1e-12));
    EXPECT_EQ(0, none.U(2, 2));
    EXPECT_EQ(0, none.R(0, 1));
    for (double v : none.Ends(1))
        EXPECT_EQ(0, v);
    ExpectEquilibrium(twice);
}

TEST(PlaneFrame, TooFewRestraintsForTheMembersIsRefused) {
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(4, 0), c = f.Joint(8, 0);
    f.Member(a, b);
    f.Member(b, c);
    f.Support(a, "RR "); // 2 + 3 * 2 < 3 * 3
    EXPECT_FALSE(f.Solve());
    EXPECT_FALSE(f.S.Calculated);
    ASSERT_FALSE(f.Said.All().empty());
    EXPECT_EQ("The Construction is not stable.", f.Said.All().front());
}

TEST(PlaneFrame, MemberWithoutSectionIsReportedAndLeftOut) {
    const double L = 4, P = -10;
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(L, 0), c = f.Joint(L, 3);
    f.Member(a, b);
    f.Member(b, c).SectionName = "missing";
    f.Support(a, "RRR");
    f.Support(c, "RRR");
    f.JointLoad(b, 0, P, 0);
    ASSERT_TRUE(f.Solve());
    ASSERT_FALSE(f.Said.All().empty());
    EXPECT_EQ("Section not found", f.Said.All().front());
    // the cantilever alone carries the load
    EXPECT_TRUE(Near(P * L * L * L / (3 * EI), f.U(b, 1), 1e-9));
    for (double v : f.Ends(2))
        EXPECT_EQ(0, v);
    ExpectEquilibrium(f);
}

// Left out, the member would take its 20 kN of load with it: the data check
// refuses it before anything is calculated.
TEST(PlaneFrame, MemberWithUnknownHingeCodeIsRefused) {
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(4, 0), c = f.Joint(8, 0);
    f.Member(a, b);
    f.Member(b, c, 'X');
    f.Support(a, "RRR");
    f.Support(c, "RRR");
    f.JointLoad(b, 0, -10, 0);
    f.MemberLoad(2, 3, 'L', 0, 0, 0, -5);
    EXPECT_FALSE(f.Solve());
    EXPECT_EQ(f.Said.All(), std::vector<std::string>{"Member 2 has the undefined hinge code \"X\"; "
                                                     "hinge codes are 0, 2, B and E."});
}

// A point force or moment on a member held at both ends gives the same reactions
// as the member cut in two at the load with the load on the joint between: a check
// of the fixed-end shares of every hinge code against the element itself.
TEST(PlaneFrame, PointLoadsMatchTheMemberCutAtTheLoad) {
    struct Load {
        int type;
        double a, fy, mz;
    };
    const Load loads[] = {{1, 1.5, -10, 0}, {1, 3.5, 6, 0}, {2, 1, 0, 8}, {2, 4, 0, -5}};
    // hinge of the whole member, and of its two halves
    struct Hinges {
        char whole, first, second;
    };
    const Hinges hinges[] = {{'0', '0', '0'}, {'B', 'B', '0'}, {'E', '0', 'E'}, {'2', 'B', 'E'}};
    const double c = 0.8, s = 0.6; // from (0,0) to (4,3)
    for (const Hinges& h : hinges)
        for (const Load& l : loads) {
            SCOPED_TRACE(testing::Message()
                         << "hinge " << h.whole << " type " << l.type << " at " << l.a);
            TPlaneFrame whole;
            const int a = whole.Joint(0, 0), b = whole.Joint(4, 3);
            whole.Member(a, b, h.whole);
            whole.Support(a, "RRR");
            whole.Support(b, "RRR");
            whole.MemberLoad(1, l.type, 'L', l.a, 0, 0, l.fy, l.mz);
            ASSERT_TRUE(whole.Solve());

            TPlaneFrame cut;
            const int p = cut.Joint(0, 0), q = cut.Joint(4, 3), m = cut.Joint(l.a * c, l.a * s);
            cut.Member(p, m, h.first);
            cut.Member(m, q, h.second);
            cut.Support(p, "RRR");
            cut.Support(q, "RRR");
            cut.JointLoad(m, -l.fy * s, l.fy * c, l.mz);
            ASSERT_TRUE(cut.Solve());
            for (int support = 0; support < 2; ++support)
                for (int k : {0, 1, 5})
                    EXPECT_TRUE(Near(cut.R(support, k), whole.R(support, k), 1e-8, 1e-9))
                        << "support " << support << " component " << k;
            ExpectEquilibrium(whole);
        }
}

// Heating a portal held at both feet: the beam's lengthening bends the columns,
// and the reactions balance among themselves.
TEST(PlaneFrame, TemperatureInAPortalGivesSelfBalancedReactions) {
    TPlaneFrame f;
    const int a = f.Joint(0, 0), b = f.Joint(0, 3), c = f.Joint(5, 3), d = f.Joint(5, 0);
    f.Member(a, b);
    f.Member(b, c);
    f.Member(d, c);
    f.Support(a, "RRR");
    f.Support(d, "RRR");
    f.S.DeltaT = 40;
    ASSERT_TRUE(f.Solve());
    // the beam pushes the heads apart: the feet pull inwards
    EXPECT_GT(f.R(0, 0), 0);
    EXPECT_LT(f.R(1, 0), 0);
    EXPECT_GT(std::fabs(f.Ends(2)[5]), 1);
    // symmetric: the heads move apart by equal amounts
    EXPECT_TRUE(Near(-f.U(b, 0), f.U(c, 0), 1e-9));
    ExpectEquilibrium(f);
}

TEST(PlaneFrame, PrescribedDisplacementOrSpringOnARotationIsRefused) {
    for (char code : {'D', 'S'}) {
        SCOPED_TRACE(code);
        TPlaneFrame f;
        const int a = f.Joint(0, 0), b = f.Joint(4, 0);
        f.Member(a, b);
        f.Support(a, std::string("RR") + code);
        f.Support(b, " R ");
        f.JointLoad(b, 0, 0, 1);
        EXPECT_FALSE(f.Solve());
        EXPECT_FALSE(f.Said.All().empty());
        EXPECT_TRUE((f.S.Members.Member(1).EndForces == std::array<double, 12>{}));
    }
}
