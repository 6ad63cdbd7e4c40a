#include "solvers/BerekenRaam3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/Kern.h"
#include "support/TestSupport.h"

namespace {

using V3 = std::array<double, 3>;

V3 Cross(const V3& a, const V3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A space frame built in memory and calculated as the Calculate command does.
class TSpaceFrame {
public:
    TStructuur S;
    TLibrary Lib;
    TRecordingMessages Said;
    double E = 21000, G = 8100, Ax = 20, Ix = 500, Iy = 500, It = 1000, Mass = 15.7;

    TSpaceFrame() {
        S.IsFrame = true;
        S.Is3D = true;
    }
    // Section values may be changed before the first member is added.
    void Library() {
        if (!Lib.Sections.Empty())
            return;
        TProfiel p;
        p.Name = "S";
        p.Ax = Ax;
        p.Ix = Ix;
        p.Iy = Iy;
        p.It = It;
        p.M = Mass;
        Lib.Sections.Add(p);
        TMateriaal m;
        m.Name = "M";
        m.E = E;
        m.G = G;
        m.Alpha = 12;
        Lib.Materials.Add(m);
    }
    double EIz() const { return E * Ix / 10000; }
    double EIy() const { return E * Iy / 10000; }
    double GJ() const { return G * It / 10000; }

    int Joint(double x, double y, double z) {
        TKnoop j;
        j.Number = S.Joints.Count() + 1;
        j.X = x;
        j.Y = y;
        j.Z = z;
        S.Joints.Add(j);
        return j.Number;
    }
    TStaaf& Member(int j1, int j2, char hinge = '0') {
        Library();
        TStaaf m;
        m.Number = S.Members.Count() + 1;
        m.Joint1 = j1;
        m.Joint2 = j2;
        m.Hinge = hinge;
        m.SectionName = "S";
        m.MaterialName = "M";
        m.CreateParts();
        return S.Members.Add(std::move(m));
    }
    // codes: x, y, z, rx, ry, rz, e.g. "RRRRRR"; values for 'D' and 'S' on x, y, z.
    TSteun& Support(int joint, const std::string& codes, V3 values = {}) {
        TSteun s;
        s.Joint = joint;
        for (std::size_t k = 0; k < 6; ++k)
            s.Codes[k] = codes[k];
        s.Values = values;
        return S.Supports.Add(s);
    }
    void JointLoad(int joint, V3 force, V3 moment = {}, int loadCase = 1) {
        TKnoopBelast l;
        l.Joint = joint;
        l.LoadCase = loadCase;
        l.Fx = force[0], l.Fy = force[1], l.Fz = force[2];
        l.Mx = moment[0], l.My = moment[1], l.Mz = moment[2];
        S.JointLoads.Add(l);
    }
    TStaafbelast& MemberLoad(int member, int type, char axes, double a, double b, V3 p1, V3 p2 = {},
                             int loadCase = 1) {
        TStaafbelast l;
        l.Member = member;
        l.LoadCase = loadCase;
        l.LoadType = type;
        l.Axes = axes;
        l.A = a;
        l.B = b;
        l.Fx1 = p1[0], l.Fy1 = p1[1], l.Fz1 = p1[2];
        l.Fx2 = p2[0], l.Fy2 = p2[1], l.Fz2 = p2[2];
        return S.MemberLoads.Add(l);
    }

    bool Solve() {
        Library();
        S.Calculated = false;
        S.Displacements.clear();
        S.Members.ResetResults();
        S.Members.UpdateGeometry(S.Joints, true, Lib.Sections);
        bool ok = false;
        BerekenRaam3(S, Lib, ok);
        return ok;
    }

    // k: 0..2 translations, 3..5 rotations
    double U(int joint, int k) const {
        return S.Displacements.at(static_cast<std::size_t>((S.Joints.SeqOf(joint) - 1) * 6 + k));
    }
    const std::array<double, 12>& Ends(int member) const {
        return S.Members.Member(member).EndForces;
    }
    double R(int supportIndex, int k) const {
        return S.Supports[supportIndex].Reactions[static_cast<std::size_t>(k)];
    }
    bool Told(const std::string& text) const {
        const auto all = Said.All();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

struct TResultant {
    V3 F{}, M{}; // about the origin
    void Force(const V3& at, const V3& p) {
        const V3 m = Cross(at, p);
        for (std::size_t i = 0; i < 3; ++i) {
            F[i] += p[i];
            M[i] += m[i];
        }
    }
    void Moment(const V3& m) {
        for (std::size_t i = 0; i < 3; ++i)
            M[i] += m[i];
    }
};

// The member axes worked out from the geometry: x' along the member, z'
// horizontal, y' = z' x x'; upright members take y' = (-Cy, 0, 0), z' = (0, 0, 1).
std::array<V3, 3> Axes(const V3& p, const V3& q) {
    V3 d = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const V3 x = {d[0] / L, d[1] / L, d[2] / L};
    const double h = std::hypot(x[0], x[2]);
    if (h < 0.0001)
        return {V3{0, x[1], 0}, V3{-x[1], 0, 0}, V3{0, 0, 1}};
    const V3 z = {-x[2] / h, 0, x[0] / h};
    return {x, Cross(z, x), z};
}

V3 Position(const TKnoop& j) {
    return {j.X, j.Y, j.Z};
}

TResultant AppliedLoads(const TSpaceFrame& f) {
    const TStructuur& s = f.S;
    TResultant r;
    for (const TKnoopBelast& l : s.JointLoads) {
        const double k = s.CaseFactors[static_cast<std::size_t>(l.LoadCase)];
        const V3 at = Position(s.Joints.Joint(l.Joint));
        r.Force(at, {k * l.Fx, k * l.Fy, k * l.Fz});
        r.Moment({k * l.Mx, k * l.My, k * l.Mz});
    }
    for (const TStaafbelast& l : s.MemberLoads) {
        const double k = s.CaseFactors[static_cast<std::size_t>(l.LoadCase)];
        const TStaaf& m = s.Members.Member(l.Member);
        const V3 p = Position(s.Joints.Joint(m.Joint1)), q = Position(s.Joints.Joint(m.Joint2));
        const auto ax = Axes(p, q);
        const double L = std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) +
                                   (q[2] - p[2]) * (q[2] - p[2]));
        auto global = [&](V3 v) {
            if (l.Axes == 'G')
                return V3{k * v[0], k * v[1], k * v[2]};
            V3 g{};
            for (std::size_t i = 0; i < 3; ++i)
                g[i] = k * (v[0] * ax[0][i] + v[1] * ax[1][i] + v[2] * ax[2][i]);
            return g;
        };
        auto along = [&](double t) {
            return V3{p[0] + t * (q[0] - p[0]) / L, p[1] + t * (q[1] - p[1]) / L,
                      p[2] + t * (q[2] - p[2]) / L};
        };
        const V3 p1 = {l.Fx1, l.Fy1, l.Fz1}, p2 = {l.Fx2, l.Fy2, l.Fz2};
        auto scaled = [](V3 v, double f) { return V3{v[0] * f, v[1] * f, v[2] * f}; };
        switch (l.LoadType) {
        case 1:
            r.Force(along(l.A), global(p1));
            break;
        case 2:
            r.Moment(global(p1));
            break;
        case 3:
            r.Force(along(L / 2), global(scaled(p1, L)));
            break;
        case 4:
            r.Force(along(L / 2), global(scaled(p1, L - l.A)));
            break;
        case 5:
            r.Force(along(l.A + l.B / 2), global(scaled(p1, l.B)));
            r.Force(along(l.A + 2 * l.B / 3),
                    global(scaled({p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]}, l.B / 2)));
            break;
        }
    }
    if (s.OwnWeight)
        for (const TStaaf& m : s.Members) {
            const V3 p = Position(s.Joints.Joint(m.Joint1)), q = Position(s.Joints.Joint(m.Joint2));
            const double L =
                std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) +
                          (q[2] - p[2]) * (q[2] - p[2]));
            r.Force({(p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2},
                    {0, -f.Mass * 9.81 / 1000 * L, 0});
        }
    // Every released end keeps 1.0 kNm/rad on each rotation of its joint: a spring
    // to the ground that takes -1.0 x the rotation from the joint.
    for (const TStaaf& m : s.Members) {
        auto spring = [&](int joint) {
            r.Moment({-f.U(joint, 3), -f.U(joint, 4), -f.U(joint, 5)});
        };
        if (m.Hinge == 'B' || m.Hinge == '2')
            spring(m.Joint1);
        if (m.Hinge == 'E' || m.Hinge == '2')
            spring(m.Joint2);
    }
    return r;
}

void ExpectEquilibrium(const TSpaceFrame& f) {
    const TResultant p = AppliedLoads(f);
    TResultant r;
    for (const TSteun& s : f.S.Supports) {
        r.Force(Position(f.S.Joints.Joint(s.Joint)),
                {s.Reactions[0], s.Reactions[1], s.Reactions[2]});
        r.Moment({s.Reactions[3], s.Reactions[4], s.Reactions[5]});
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(-p.F[i], r.F[i], 1e-8, 1e-8)) << "force " << i;
        EXPECT_TRUE(Near(-p.M[i], r.M[i], 1e-8, 1e-8)) << "moment " << i;
    }
}

} // namespace

// An L of two members, 3 m along x and 2 m along z, fixed at the origin, 10 kN down
// at the free corner: the corner drops by the bending of both arms plus the twist
// of the first arm times 2 m, 0.2592593 m with E 21000, G 8100.
TEST(SpaceFrame, LShapedFrameUnderAVerticalLoad) {
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(3, 0, 0), c = f.Joint(3, 0, 2);
    f.Member(a, b);
    f.Member(b, c);
    f.Support(a, "RRRRRR");
    f.JointLoad(c, {0, -10, 0});
    ASSERT_TRUE(f.Solve());
    const double drop = 10 * 8 / (3 * f.EIz()) + 10 * 27 / (3 * f.EIz()) + 2 * (20 * 3 / f.GJ());
    EXPECT_TRUE(Near(0.2592593, drop, 0, 5e-8));
    EXPECT_TRUE(Near(-drop, f.U(c, 1), 1e-9));
    const double expected[6] = {0, 10, 0, -20, 0, 30};
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(Near(expected[k], f.R(0, k), 1e-9, 1e-9)) << k;
    EXPECT_TRUE(f.Said.All().empty());
    ExpectEquilibrium(f);
}

// A cantilever of 4 m along x: a tip force in y bends it with Ix, one in z with Iy;
// turned by 90 degrees the two change places.
TEST(SpaceFrame, CantileverBendsAboutTheTurnedSectionAxes) {
    const double L = 4, P = 7;
    for (int angle : {0, 90}) {
        SCOPED_TRACE(angle);
        TSpaceFrame f;
        f.Ix = 8356;
        f.Iy = 603.8;
        const double EIy = (angle == 0 ? f.Ix : f.Iy) * f.E / 10000; // along y
        const double EIz = (angle == 0 ? f.Iy : f.Ix) * f.E / 10000; // along z
        const int a = f.Joint(0, 0, 0), b = f.Joint(L, 0, 0);
        f.Member(a, b).Angle = angle;
        f.Support(a, "RRRRRR");
        f.JointLoad(b, {0, P, P});
        ASSERT_TRUE(f.Solve());
        EXPECT_TRUE(Near(P * L * L * L / (3 * EIy), f.U(b, 1), 1e-6));
        EXPECT_TRUE(Near(P * L * L / (2 * EIy), f.U(b, 5), 1e-6));
        EXPECT_TRUE(Near(P * L * L * L / (3 * EIz), f.U(b, 2), 1e-6));
        EXPECT_TRUE(Near(-P * L * L / (2 * EIz), f.U(b, 4), 1e-6));
        // member axes along global ones: begin Fy = -P, Mz = -P L, My = +P L
        EXPECT_TRUE(Near(-P, f.Ends(1)[1], 1e-9));
        EXPECT_TRUE(Near(-P * L, f.Ends(1)[5], 1e-9));
        EXPECT_TRUE(Near(P * L, f.Ends(1)[4], 1e-9));
        ExpectEquilibrium(f);
    }
}

TEST(SpaceFrame, TorqueOnACantilever) {
    const double L = 3, T = 2;
    {
        TSpaceFrame f;
        const int a = f.Joint(0, 0, 0), b = f.Joint(L, 0, 0);
        f.Member(a, b);
        f.Support(a, "RRRRRR");
        f.JointLoad(b, {}, {T, 0, 0});
        ASSERT_TRUE(f.Solve());
        EXPECT_TRUE(Near(T * L / f.GJ(), f.U(b, 3), 1e-9));
        EXPECT_TRUE(Near(-T, f.Ends(1)[3], 1e-9));
        EXPECT_TRUE(Near(-T, f.R(0, 3), 1e-9));
    }
    {
        // hinged at the free end: its rotations keep only 1.0 kNm/rad each
        TSpaceFrame f;
        const int a = f.Joint(0, 0, 0), b = f.Joint(L, 0, 0);
        f.Member(a, b, 'E');
        f.Support(a, "RRRRRR");
        f.JointLoad(b, {}, {T, 0, 0});
        ASSERT_TRUE(f.Solve());
        EXPECT_TRUE(Near(T, f.U(b, 3), 1e-12));
    }
    {
        // hinged at the fixed end: nothing holds it about its own axis
        TSpaceFrame f;
        const int a = f.Joint(0, 0, 0), b = f.Joint(L, 0, 0);
        f.Member(a, b, 'B');
        f.Support(a, "RRRRRR");
        f.JointLoad(b, {}, {T, 0, 0});
        EXPECT_FALSE(f.Solve());
        EXPECT_TRUE(f.Told("The Construction is not stable."));
    }
}

// An upright column of 3 m: a horizontal load in x bends it in its x'y' plane
// (Iz = Ix at angle 0), one in z in its x'z' plane (Iy).
TEST(SpaceFrame, UprightColumnUsesFixedAxes) {
    const double L = 3, P = 4;
    TSpaceFrame f;
    f.Ix = 8356;
    f.Iy = 603.8;
    const int a = f.Joint(0, 0, 0), b = f.Joint(0, L, 0);
    f.Member(a, b);
    f.Support(a, "RRRRRR");
    f.JointLoad(b, {P, -50, P});
    ASSERT_TRUE(f.Solve());
    EXPECT_TRUE(Near(P * L * L * L / (3 * f.E * f.Ix / 10000), f.U(b, 0), 1e-6));
    EXPECT_TRUE(Near(P * L * L * L / (3 * f.E * f.Iy / 10000), f.U(b, 2), 1e-6));
    EXPECT_TRUE(Near(-50 * L / (f.E * f.Ax), f.U(b, 1), 1e-9));
    // compression: begin Fx positive
    EXPECT_TRUE(Near(50, f.Ends(1)[0], 1e-9));
    ExpectEquilibrium(f);
}

// A column that leans 0.15 mm over 3 m counts as upright for its axes, but its
// axial force reaches the support along the member's own direction: 50 kN down
// at the top gives Rx = 50 x 0.15e-3 / 3 at the base, beside Ry = 50.
TEST(SpaceFrame, NearlyUprightColumnHandsItsAxialForceAlongItsOwnDirection) {
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(1.5e-4, 3, 0);
    f.Member(a, b);
    f.Support(a, "RRRRRR");
    f.JointLoad(b, {0, -50, 0});
    ASSERT_TRUE(f.Solve());
    ASSERT_LT(f.S.Members[0].Cxz, 0.0001);
    const double expected[6] = {0.0025, 50, 0, 0, 0, 0};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_TRUE(Near(expected[k], f.R(0, static_cast<int>(k)), 1e-9, 1e-12)) << k;
}

TEST(SpaceFrame, CountCheckUsesSixFreedomsPerMember) {
    for (const char* codes : {"RRRRRR", "RRRRR "}) {
        SCOPED_TRACE(codes);
        TSpaceFrame f;
        const int a = f.Joint(0, 0, 0), b = f.Joint(2, 0, 0);
        f.Member(a, b);
        f.Support(a, codes);
        f.JointLoad(b, {0, -1, 0});
        const bool ok = f.Solve();
        EXPECT_EQ(std::string(codes) == "RRRRRR", ok);
        EXPECT_EQ(!ok, f.Told("The global Construction is not stable."));
    }
}

// A frame with members of every hinge code: after the solve the released ends'
// moments are exactly 0, and the supports balance the loads.
TEST(SpaceFrame, ReleasedEndsKeepNoMoments) {
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(0, 3, 0), c = f.Joint(4, 3, 0),
              d = f.Joint(4, 0, 0), e = f.Joint(4, 3, 3);
    f.Member(a, b);
    f.Member(b, c, 'B');
    f.Member(d, c, 'E');
    f.Member(c, e, '2');
    f.Member(a, c);
    f.Support(a, "RRRRRR");
    f.Support(d, "RRRRRR");
    f.Support(e, "RRRRRR");
    f.JointLoad(b, {3, -10, 2}, {1, 2, 3});
    f.JointLoad(c, {-2, -5, 4}, {-1, 0.5, 2});
    f.MemberLoad(2, 3, 'G', 0, 0, {1, -3, 2});
    f.MemberLoad(4, 1, 'L', 1, 0, {2, -3, 4});
    ASSERT_TRUE(f.Solve());
    for (int k : {3, 4, 5})
        EXPECT_EQ(0, f.Ends(2)[static_cast<std::size_t>(k)]) << k;
    for (int k : {9, 10, 11})
        EXPECT_EQ(0, f.Ends(3)[static_cast<std::size_t>(k)]) << k;
    for (int k : {3, 4, 5, 9, 10, 11})
        EXPECT_EQ(0, f.Ends(4)[static_cast<std::size_t>(k)]) << k;
    ExpectEquilibrium(f);
}

// Three members hinged at both ends meet at a free apex: a joint moment there
// turns it by M / 3, the 1.0 kNm/rad that each released end keeps.
TEST(SpaceFrame, JointOfHingedMembersTurnsByItsMomentOverUnitStiffnessOfEachReleasedEnd) {
    const double M = 6;
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(4, 0, 0), c = f.Joint(2, 0, 3),
              top = f.Joint(2, 4, 1);
    f.Member(a, top, '2');
    f.Member(b, top, '2');
    f.Member(c, top, '2');
    for (int j : {a, b, c})
        f.Support(j, "RRRRRR");
    f.JointLoad(top, {1, -20, 2}, {M, 0, 0});
    ASSERT_TRUE(f.Solve());
    EXPECT_TRUE(Near(M / 3, f.U(top, 3), 1e-9));
    EXPECT_TRUE(Near(0, f.U(top, 4), 0, 1e-12));
    // the forces are a space truss's: the supports hold them
    V3 sum{};
    for (int s = 0; s < 3; ++s)
        for (std::size_t k = 0; k < 3; ++k)
            sum[k] += f.R(s, static_cast<int>(k));
    EXPECT_TRUE(Near(-1, sum[0], 1e-9));
    EXPECT_TRUE(Near(20, sum[1], 1e-9));
    EXPECT_TRUE(Near(-2, sum[2], 1e-9));
    for (int m = 1; m <= 3; ++m)
        for (int k : {1, 2, 7, 8})
            EXPECT_TRUE(Near(0, f.Ends(m)[static_cast<std::size_t>(k)], 0, 1e-9));
}

// The tip of a cantilever along x rests on a spring in z, and a second one is
// pushed down by a prescribed displacement: P / (k + 3EI/L^3) and 3EI d / L^3.
TEST(SpaceFrame, SpringAndPrescribedDisplacementInZ) {
    const double L = 4, P = -8, k = 300, d = -0.02;
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(L, 0, 0), c = f.Joint(0, 0, 5),
              e = f.Joint(L, 0, 5);
    f.Member(a, b);
    f.Member(c, e);
    f.Support(a, "RRRRRR");
    f.Support(b, "  S   ", {0, 0, k});
    f.Support(c, "RRRRRR");
    f.Support(e, "  D   ", {0, 0, d});
    f.JointLoad(b, {0, 0, P});
    ASSERT_TRUE(f.Solve());
    const double s = 3 * f.EIy() / (L * L * L);
    const double u = P / (k + s);
    EXPECT_TRUE(Near(u, f.U(b, 2), 1e-9));
    EXPECT_TRUE(Near(-k * u, f.R(1, 2), 1e-9));
    EXPECT_EQ(d, f.U(e, 2));
    EXPECT_TRUE(Near(s * d, f.R(3, 2), 1e-9));
    EXPECT_TRUE(Near(-s * d, f.R(2, 2), 1e-9));
    // free rotations of a supported joint get no reaction
    EXPECT_EQ(0, f.R(1, 3));
    EXPECT_EQ(0, f.R(3, 4));
    ExpectEquilibrium(f);
}

TEST(SpaceFrame, OwnWeightOfAFixedSkewMemberAndOfAColumn) {
    {
        TSpaceFrame f;
        const int a = f.Joint(0, 0, 0), b = f.Joint(2, 3, 6);
        f.Member(a, b);
        f.Support(a, "RRRRRR");
        f.Support(b, "RRRRRR");
        f.S.OwnWeight = true;
        ASSERT_TRUE(f.Solve());
        const double w = f.Mass * 9.81 / 1000 * 7;
        EXPECT_TRUE(Near(w, f.R(0, 1) + f.R(1, 1), 1e-9));
        EXPECT_TRUE(Near(w / 2, f.R(0, 1), 1e-9));
        ExpectEquilibrium(f);
    }
    {
        TSpaceFrame f;
        const int a = f.Joint(0, 0, 0), b = f.Joint(0, 4, 0);
        f.Member(a, b);
        f.Support(a, "RRRRRR");
        f.S.OwnWeight = true;
        ASSERT_TRUE(f.Solve());
        const double w = f.Mass * 9.81 / 1000 * 4;
        EXPECT_TRUE(Near(w, f.Ends(1)[0], 1e-9)); // compression at the foot
        EXPECT_TRUE(Near(0, f.Ends(1)[5], 0, 1e-12));
        EXPECT_TRUE(Near(0, f.U(b, 0), 0, 1e-15));
        ExpectEquilibrium(f);
    }
}

// Heating a member held at both ends: compression w = 1e-6 alpha dT A E, and
// equal and opposite reactions of w along the member.
TEST(SpaceFrame, TemperatureOfAHeldSkewMember) {
    const double dT = 25;
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(2, 3, 6);
    f.Member(a, b, 'B');
    f.Support(a, "RRRRRR");
    f.Support(b, "RRRRRR");
    f.S.DeltaT = dT;
    ASSERT_TRUE(f.Solve());
    const double w = 12e-6 * dT * f.Ax * f.E;
    EXPECT_TRUE(Near(w, f.Ends(1)[0], 1e-9));
    EXPECT_TRUE(Near(-w, f.Ends(1)[6], 1e-9));
    const double c[3] = {2.0 / 7, 3.0 / 7, 6.0 / 7};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Near(w * c[k], f.R(0, k), 1e-9));
        EXPECT_TRUE(Near(-w * c[k], f.R(1, k), 1e-9));
    }
    ExpectEquilibrium(f);
}

// A space portal with a skew beam between its column heads: the reactions balance
// every load type, in both axes, for every hinge code of the beam.
TEST(SpaceFrame, PortalReactionsAndUnitSpringsOfReleasedEndsBalanceEveryLoad) {
    struct Load {
        int type;
        double a, b;
        V3 p1, p2;
    };
    const Load loads[] = {
        {1, 2, 0, {3, -12, 4}, {}},
        {2, 1.5, 0, {0, 5, -5}, {}}, // across the member in both axes
        {2, 2.5, 0, {4, 0, 0}, {}},  // a torque in member axes
        {3, 0, 0, {1, -3, 2}, {}},
        {4, 1.5, 0, {2, -5, 1}, {}},
        {5, 0.5, 3.5, {1, -2, 3}, {-2, -8, 1}},
    };
    for (char hinge : {'0', 'B', 'E', '2'})
        for (char axes : {'L', 'G'})
            for (const Load& l : loads) {
                if (hinge == '2' && l.type == 2 && l.p1[0] != 0)
                    continue; // its torque is refused (next test)
                SCOPED_TRACE(testing::Message()
                             << "hinge " << hinge << " axes " << axes << " type " << l.type);
                TSpaceFrame f;
                const int a = f.Joint(0, 0, 0), b = f.Joint(0, 3, 0), c = f.Joint(4, 5, 2),
                          d = f.Joint(4, 0, 2);
                f.Member(a, b);
                f.Member(b, c, hinge);
                f.Member(d, c);
                f.Support(a, "RRRRRR");
                f.Support(d, "RRRRRR");
                f.MemberLoad(2, l.type, axes, l.a, l.b, l.p1, l.p2);
                f.JointLoad(b, {1, -2, 0.5}, {0.3, 0, -0.2});
                ASSERT_TRUE(f.Solve());
                ExpectEquilibrium(f);
            }
}

// A torque about the axis of a member hinged at both ends has no way to the
// supports: the solve refuses it and names the member.
TEST(SpaceFrame, TorsionLoadOnAMemberHingedAtBothEndsIsRefused) {
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(5, 0, 0);
    f.Member(a, b, '2');
    f.Support(a, "RRRRRR");
    f.Support(b, "RRRRRR");
    f.MemberLoad(1, 2, 'L', 2, 0, {8, 0, 0});
    EXPECT_FALSE(f.Solve());
    EXPECT_EQ(f.Said.All(),
              std::vector<std::string>{"Member 1 cannot carry the torque of its member load: it "
                                       "is hinged at both ends."});
}

// A global load on a skew member gives the same results as its member-axes
// components (worked out from the geometry).
TEST(SpaceFrame, GlobalAxesLoadEqualsItsMemberAxesComponents) {
    const V3 g = {3, -10, 2};
    const auto ax = Axes({0, 0, 0}, {2, 3, 6});
    const V3 local = {g[0] * ax[0][0] + g[1] * ax[0][1] + g[2] * ax[0][2],
                      g[0] * ax[1][0] + g[1] * ax[1][1] + g[2] * ax[1][2],
                      g[0] * ax[2][0] + g[1] * ax[2][1] + g[2] * ax[2][2]};
    std::array<double, 6> tip[2];
    for (int i = 0; i < 2; ++i) {
        TSpaceFrame f;
        const int a = f.Joint(0, 0, 0), b = f.Joint(2, 3, 6);
        f.Member(a, b);
        f.Support(a, "RRRRRR");
        f.MemberLoad(1, 1, i == 0 ? 'G' : 'L', 3, 0, i == 0 ? g : local);
        ASSERT_TRUE(f.Solve());
        for (int k = 0; k < 6; ++k)
            tip[i][static_cast<std::size_t>(k)] = f.U(b, k);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(Near(-g[static_cast<std::size_t>(k)], f.R(0, k), 1e-9));
        ExpectEquilibrium(f);
    }
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_TRUE(Near(tip[0][k], tip[1][k], 1e-9, 1e-15)) << k;
}

TEST(SpaceFrame, LoadsOfACaseWithFactorZeroChangeNothing) {
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(3, 0, 0);
    f.Member(a, b);
    f.Support(a, "RRRRRR");
    f.S.CaseFactors[4] = 0;
    f.JointLoad(b, {1, 2, 3}, {4, 5, 6}, 4);
    f.MemberLoad(1, 3, 'G', 0, 0, {0, -5, 0}, {}, 4);
    ASSERT_TRUE(f.Solve());
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(0, f.U(b, k));
        EXPECT_EQ(0, f.R(0, k));
    }
    for (double v : f.Ends(1))
        EXPECT_EQ(0, v);
}

// A member whose material is missing is reported and left out, as one without
// section.
TEST(SpaceFrame, MemberWithoutSectionOrMaterialIsReportedAndLeftOut) {
    struct Case {
        bool section;
        const char* message;
    };
    for (const Case& c : {Case{true, "Section not found"}, Case{false, "Matererial not found"}}) {
        SCOPED_TRACE(c.message);
        const double L = 3, P = -6;
        TSpaceFrame f;
        const int a = f.Joint(0, 0, 0), b = f.Joint(L, 0, 0), e = f.Joint(L, 0, 4);
        f.Member(a, b);
        TStaaf& lost = f.Member(b, e);
        if (c.section)
            lost.SectionName = "none";
        else
            lost.MaterialName = "none";
        f.Support(a, "RRRRRR");
        f.Support(e, "RRRRRR");
        f.JointLoad(b, {0, P, 0});
        ASSERT_TRUE(f.Solve());
        EXPECT_TRUE(f.Told(c.message));
        EXPECT_TRUE(Near(P * L * L * L / (3 * f.EIz()), f.U(b, 1), 1e-9));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(0, f.R(1, k));
        ExpectEquilibrium(f);
    }
}

TEST(SpaceFrame, MemberWithUnknownHingeCodeIsRefused) {
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(3, 0, 0), e = f.Joint(6, 0, 0);
    f.Member(a, b);
    f.Member(b, e, 'Z');
    f.Support(a, "RRRRRR");
    f.Support(e, "RRRRRR");
    EXPECT_FALSE(f.Solve());
    EXPECT_EQ(f.Said.All(), std::vector<std::string>{"Member 2 has the undefined hinge code \"Z\"; "
                                                     "hinge codes are 0, 2, B and E."});
}

// A point force or moment across a member held at both ends gives the same
// reactions as the member cut in two at the load with the load on the joint
// between, in both planes and for every hinge code.
TEST(SpaceFrame, PointLoadsAcrossTheMemberMatchTheMemberCutAtTheLoad) {
    struct Load {
        int type;
        double a;
        V3 p;
    };
    const Load loads[] = {
        {1, 1.5, {0, -10, 4}}, {1, 3.5, {0, 6, -3}}, {2, 1, {0, 5, 8}}, {2, 4, {0, -2, -5}}};
    struct Hinges {
        char whole, first, second;
    };
    const Hinges hinges[] = {{'0', '0', '0'}, {'B', 'B', '0'}, {'E', '0', 'E'}, {'2', 'B', 'E'}};
    const double L = 5;
    for (const Hinges& h : hinges)
        for (const Load& l : loads) {
            SCOPED_TRACE(testing::Message()
                         << "hinge " << h.whole << " type " << l.type << " at " << l.a);
            TSpaceFrame whole;
            whole.Iy = 300;
            const int a = whole.Joint(0, 0, 0), b = whole.Joint(L, 0, 0);
            whole.Member(a, b, h.whole);
            whole.Support(a, "RRRRRR");
            whole.Support(b, "RRRRRR");
            whole.MemberLoad(1, l.type, 'L', l.a, 0, l.p);
            ASSERT_TRUE(whole.Solve());

            TSpaceFrame cut;
            cut.Iy = 300;
            const int p = cut.Joint(0, 0, 0), q = cut.Joint(L, 0, 0), m = cut.Joint(l.a, 0, 0);
            cut.Member(p, m, h.first);
            cut.Member(m, q, h.second);
            cut.Support(p, "RRRRRR");
            cut.Support(q, "RRRRRR");
            // two halves without torsional stiffness: hold the cut about the member axis
            if (h.whole == '2')
                cut.Support(m, "   R  ");
            if (l.type == 1)
                cut.JointLoad(m, l.p);
            else
                cut.JointLoad(m, {}, l.p);
            ASSERT_TRUE(cut.Solve());
            for (int support = 0; support < 2; ++support)
                for (int k = 0; k < 6; ++k)
                    EXPECT_TRUE(Near(cut.R(support, k), whole.R(support, k), 1e-8, 1e-9))
                        << "support " << support << " component " << k;
            ExpectEquilibrium(whole);
        }
}

// Heating a space portal held at its feet: the reactions balance among themselves.
TEST(SpaceFrame, TemperatureInAPortalGivesSelfBalancedReactions) {
    TSpaceFrame f;
    const int a = f.Joint(0, 0, 0), b = f.Joint(0, 3, 0), c = f.Joint(4, 3, 3),
              d = f.Joint(4, 0, 3);
    f.Member(a, b);
    f.Member(b, c);
    f.Member(d, c);
    f.Support(a, "RRRRRR");
    f.Support(d, "RRRRRR");
    f.S.DeltaT = -20;
    ASSERT_TRUE(f.Solve());
    EXPECT_GT(std::fabs(f.Ends(2)[0]), 0.1); // the columns restrain the beam
    ExpectEquilibrium(f);
}

TEST(SpaceFrame, PrescribedDisplacementOrSpringOnARotationIsRefused) {
    for (const char* codes : {"RRRDRR", "RRRRRS"}) {
        SCOPED_TRACE(codes);
        TSpaceFrame f;
        const int a = f.Joint(0, 0, 0), b = f.Joint(4, 0, 0);
        f.Member(a, b);
        f.Support(a, codes);
        f.JointLoad(b, {0, -1, 0});
        EXPECT_FALSE(f.Solve());
        EXPECT_FALSE(f.Said.All().empty());
    }
}
