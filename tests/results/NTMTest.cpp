#include "results/NTM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "support/TestSupport.h"

namespace {

constexpr double E = 21000;            // kN/cm2
constexpr double Ix = 8356;            // cm4
constexpr double Iy = 603.8;           // cm4
constexpr double EIz = E * Ix / 10000; // kNm2, section at angle 0
constexpr double EIy = E * Iy / 10000;

TProfiel TestSection() {
    TProfiel p;
    p.Name = "IPE 300";
    p.Ax = 53.8;
    p.It = 20.1;
    p.Iy = Iy;
    p.Ix = Ix;
    p.Ex = 150;
    p.Ey = 75;
    p.Et = 10.7;
    p.M = 42.2;
    p.Wx = 557;
    p.Wy = 80.5;
    p.Sx = 314;
    p.H = 300;
    p.B = 150;
    p.Tw = 7.1;
    p.Tf = 10.7;
    p.R = 15;
    return p;
}

// One member from joint 1 to joint 2 of a frame, both joints numbered in order,
// all displacements 0. End forces and displacements are set by each test from
// beam theory.
struct TBeam {
    TStructuur s;
    TLibrary lib;

    explicit TBeam(double length, bool is3D = false, char hinge = '0',
                   std::array<double, 3> end = {0, 0, 0}) {
        s.Is3D = is3D;
        s.IsFrame = true;
        s.DofPerJoint = is3D ? 6 : 3;
        lib.Sections.Add(TestSection());
        TMateriaal steel;
        steel.Name = "S235";
        steel.E = E;
        steel.G = 8100;
        steel.Re = 235;
        lib.Materials.Add(steel);
        if (end == std::array<double, 3>{0, 0, 0})
            end = {length, 0, 0};
        s.Joints.Add(TKnoop{1, 1, 0, 0, 0});
        s.Joints.Add(TKnoop{2, 2, end[0], end[1], end[2]});
        TStaaf m;
        m.Number = 1;
        m.Joint1 = 1;
        m.Joint2 = 2;
        m.SectionName = "IPE 300";
        m.MaterialName = "S235";
        m.Hinge = hinge;
        m.CreateParts();
        s.Members.Add(m);
        s.Members.UpdateGeometry(s.Joints, is3D, lib.Sections);
        s.Displacements.assign(static_cast<std::size_t>(2 * s.DofPerJoint), 0.0);
    }

    TStaaf &M() { return s.Members[0]; }
    double *Joint(int n) {
        return s.Displacements.data() + static_cast<std::size_t>((n - 1) * s.DofPerJoint);
    }
    TStaafbelast &Load(int type, double a, double b, std::array<double, 3> v1,
                       std::array<double, 3> v2 = {0, 0, 0}, char axes = 'L', int loadCase = 1) {
        TStaafbelast l;
        l.Member = 1;
        l.LoadCase = loadCase;
        l.LoadType = type;
        l.Axes = axes;
        l.A = a;
        l.B = b;
        l.Fx1 = v1[0];
        l.Fy1 = v1[1];
        l.Fz1 = v1[2];
        l.Fx2 = v2[0];
        l.Fy2 = v2[1];
        l.Fz2 = v2[2];
        return s.MemberLoads.Add(l);
    }
    void Evaluate(int divisions = 20) { Berekenen(s, lib, M(), divisions); }
};

// ---- an independent oracle: beam theory from equilibrium and the textbook
// deflections of a unit force, integrated over the load (Simpson).

// Transverse load on a beam in member y, upward positive: a distributed part on
// [from, to], point forces and counter-clockwise couples.
struct TTransverseLoad {
    std::function<double(double)> W = [](double) { return 0.0; };
    double From = 0, To = 0;
    std::vector<std::pair<double, double>> Forces;  // (position, force)
    std::vector<std::pair<double, double>> Couples; // (position, couple)
    std::vector<double> Kinks;                      // where W changes slope
};

double Integrate(const std::function<double(double)> &f, double lo, double hi) {
    if (hi <= lo)
        return 0;
    const int n = 400;
    const double h = (hi - lo) / n;
    double sum = f(lo) + f(hi);
    for (int i = 1; i < n; ++i)
        sum += f(lo + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

// Integral of W(xi) g(xi) over the loaded part of [lo, hi], in pieces between
// the kinks of W and x, where g may have a kink.
double OverLoad(const TTransverseLoad &q, double lo, double hi, double x,
                const std::function<double(double)> &g) {
    auto f = [&](double xi) { return q.W(xi) * g(xi); };
    lo = std::max(lo, q.From);
    hi = std::min(hi, q.To);
    if (hi <= lo)
        return 0;
    std::vector<double> cuts{lo, hi, x};
    cuts.insert(cuts.end(), q.Kinks.begin(), q.Kinks.end());
    for (double &c : cuts)
        c = std::clamp(c, lo, hi);
    std::sort(cuts.begin(), cuts.end());
    double sum = 0;
    for (std::size_t i = 1; i < cuts.size(); ++i)
        sum += Integrate(f, cuts[i - 1], cuts[i]);
    return sum;
}

struct TExpected {
    double Ty, Mz, V; // V: deflection along member y
};

// Cantilever held at x = 0, free at x = L: everything from the part right of x.
TExpected Cantilever(const TTransverseLoad &q, double x, double EI) {
    TExpected r{};
    const double L = 1e9; // past the free end: everything loaded
    r.Ty = OverLoad(q, x, L, x, [](double) { return 1.0; });
    double sag = OverLoad(q, x, L, x, [x](double xi) { return xi - x; });
    for (auto [a, F] : q.Forces) {
        r.Ty += a > x ? F : 0;
        sag += a > x ? F * (a - x) : 0;
    }
    for (auto [a, C] : q.Couples)
        sag += a > x ? C : 0;
    r.Mz = -sag;
    // Deflection at x under a unit upward force at xi.
    auto g = [x](double xi) {
        return xi <= x ? xi * xi * (3 * x - xi) / 6 : x * x * (3 * xi - x) / 6;
    };
    double v = OverLoad(q, 0, L, x, g);
    for (auto [a, F] : q.Forces)
        v += F * g(a);
    for (auto [a, C] : q.Couples)
        v += C * (x <= a ? x * x / 2 : a * a / 2 + a * (x - a));
    r.V = v / EI;
    return r;
}

// Simply supported beam: reaction from the moments about the far end, then the
// part left of x.
TExpected SimpleBeam(const TTransverseLoad &q, double L, double x, double EI) {
    double r1 = OverLoad(q, 0, L, x, [L](double xi) { return -(L - xi) / L; });
    for (auto [a, F] : q.Forces)
        r1 -= F * (L - a) / L;
    for (auto [a, C] : q.Couples)
        r1 += C / L;
    TExpected r{};
    double shear = r1 + OverLoad(q, 0, x, x, [](double) { return 1.0; });
    double sag = r1 * x + OverLoad(q, 0, x, x, [x](double xi) { return x - xi; });
    for (auto [a, F] : q.Forces) {
        shear += a <= x ? F : 0;
        sag += a <= x ? F * (x - a) : 0;
    }
    for (auto [a, C] : q.Couples)
        sag -= a <= x ? C : 0;
    r.Ty = -shear;
    r.Mz = -sag;
    auto g = [x, L](double xi) {
        return xi <= x ? xi * (L - x) * (2 * L * x - x * x - xi * xi) / (6 * L)
                       : x * (L - xi) * (2 * L * xi - xi * xi - x * x) / (6 * L);
    };
    double v = OverLoad(q, 0, L, x, g);
    for (auto [a, F] : q.Forces)
        v += F * g(a);
    for (auto [a, C] : q.Couples) {
        const double b = L - a, xp = L - x;
        v += x <= a ? C * x * (x * x + 3 * a * a - 6 * a * L + 2 * L * L) / (6 * L)
                    : -C * xp * (xp * xp + 3 * b * b - 6 * b * L + 2 * L * L) / (6 * L);
    }
    r.V = v / EI;
    return r;
}

// End forces the joints exert on the member at its begin (Fy, Mz), from
// equilibrium of the whole member: cantilever held at the begin, or simple beam.
std::pair<double, double> BeginForces(const TTransverseLoad &q, double L, bool cantilever) {
    if (!cantilever) {
        const TExpected at0 = SimpleBeam(q, L, 0, 1);
        return {-at0.Ty, 0.0};
    }
    double total = OverLoad(q, 0, L, 0, [](double) { return 1.0; });
    double moment = OverLoad(q, 0, L, 0, [](double xi) { return xi; });
    for (auto [a, F] : q.Forces) {
        total += F;
        moment += F * a;
    }
    for (auto [a, C] : q.Couples)
        moment += C;
    return {-total, -moment};
}

// A member load as the oracle sees it: its transverse part in member y.
struct TLoadCase {
    const char *Name;
    int Type;
    double A, B;
    double P1, P2; // value 1 and 2 along member y (type 2: the couple)
};

TTransverseLoad Transverse(const TLoadCase &c, double L) {
    TTransverseLoad q;
    const double a = c.A, b = c.B, p1 = c.P1, p2 = c.P2;
    switch (c.Type) {
    case 1:
        q.Forces.push_back({a, p1});
        break;
    case 2:
        q.Couples.push_back({a, p1});
        break;
    case 3:
        q.W = [p1](double) { return p1; };
        q.To = L;
        break;
    case 4:
        q.W = [=](double xi) { return p1 * std::min({xi / a, 1.0, (L - xi) / a}); };
        q.To = L;
        q.Kinks = {a, L - a};
        break;
    case 5:
        q.W = [=](double xi) { return p1 + (p2 - p1) * (xi - a) / b; };
        q.From = a;
        q.To = a + b;
        break;
    }
    return q;
}

const TLoadCase LoadCases[] = {
    {"point load", 1, 2.3, 0, -40, 0},
    {"point load at the far end", 1, 6.0, 0, -25, 0},
    {"couple", 2, 3.7, 0, 60, 0},
    {"uniform", 3, 0, 0, -12, 0},
    {"trapezoid", 4, 1.7, 0, -9, 0},
    {"trapezoid, triangle", 4, 3.0, 0, -9, 0},
    {"linear, partial", 5, 1.1, 3.3, -4, -15},
    {"linear, whole member, rising", 5, 0, 6, 0, -10},
    {"linear, falling to the far end", 5, 2.2, 3.8, 7, -3},
};

void ApplyTransverse(TBeam &beam, const TLoadCase &c) {
    if (c.Type == 2)
        beam.Load(2, c.A, c.B, {0, 0, c.P1});
    else
        beam.Load(c.Type, c.A, c.B, {0, c.P1, 0}, {0, c.P2, 0});
}

void ExpectAlong(const TStaaf &m, const std::function<TExpected(double)> &expected,
                 double tolerance = 1e-7) {
    ASSERT_FALSE(m.Points.Empty());
    for (const Tntm &pt : m.Points) {
        SCOPED_TRACE("x = " + std::to_string(pt.Distance));
        const TExpected e = expected(pt.Distance);
        EXPECT_TRUE(Near(e.Ty, pt.Ty, tolerance, 1e-9));
        EXPECT_TRUE(Near(e.Mz, pt.Mz, tolerance, 1e-9));
        EXPECT_TRUE(Near(e.V, pt.DeflectionY, tolerance, 1e-12));
    }
}

class NtmTest : public ::testing::Test {
protected:
    void SetUp() override { ResetNTMMaxValue(); }
    void TearDown() override { ResetNTMMaxValue(); }
};

// ---- forces, moments and deflections against beam theory

TEST_F(NtmTest, CantileverUnderEachLoadType) {
    const double L = 6;
    for (const TLoadCase &c : LoadCases) {
        SCOPED_TRACE(c.Name);
        TBeam beam(L);
        ApplyTransverse(beam, c);
        const TTransverseLoad q = Transverse(c, L);
        const auto [f1y, m1z] = BeginForces(q, L, true);
        beam.M().EndForces[1] = f1y;
        beam.M().EndForces[5] = m1z;
        beam.Evaluate();
        ExpectAlong(beam.M(), [&](double x) { return Cantilever(q, x, EIz); });
        EXPECT_TRUE(beam.M().NtmFault.empty()) << beam.M().NtmFault;
    }
}

TEST_F(NtmTest, SimpleBeamUnderEachLoadTypeWithHingesAtBothEnds) {
    const double L = 6;
    for (const TLoadCase &c : LoadCases) {
        SCOPED_TRACE(c.Name);
        TBeam beam(L, false, '2');
        ApplyTransverse(beam, c);
        const TTransverseLoad q = Transverse(c, L);
        beam.M().EndForces[1] = BeginForces(q, L, false).first;
        // The joint rotation at a hinge is not the member's: the line is turned
        // to end at the end joint whatever the begin joint did.
        beam.Joint(1)[2] = 0.0123;
        beam.Evaluate();
        ExpectAlong(beam.M(), [&](double x) { return SimpleBeam(q, L, x, EIz); });
    }
}

TEST_F(NtmTest, SimpleBeamClosedForms) {
    // Midspan values of the textbook: uniform 5qL^4/384EI and qL^2/8; symmetric
    // trapezoid q(5L^2 - 4a^2)^2/1920EI and q(3L^2 - 4a^2)/24; point load at
    // midspan PL^3/48EI and PL/4.
    const double L = 8, q = 10, a = 2, P = 30;
    struct Case {
        const char *name;
        int type;
        double a, value, moment, deflection;
    } cases[] = {
        {"uniform", 3, 0, -q, q * L * L / 8, 5 * q * std::pow(L, 4) / (384 * EIz)},
        {"trapezoid", 4, a, -q, q * (3 * L * L - 4 * a * a) / 24,
         q * std::pow(5 * L * L - 4 * a * a, 2) / (1920 * EIz)},
        {"point", 1, L / 2, -P, P * L / 4, P * std::pow(L, 3) / (48 * EIz)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TBeam beam(L, false, '2');
        beam.Load(c.type, c.a, 0, {0, c.value, 0});
        const double total = c.type == 1 ? P : c.type == 3 ? q * L : q * (L - a);
        beam.M().EndForces[1] = total / 2;
        beam.Evaluate(4);
        const Tntm &mid = beam.M().Points[2];
        EXPECT_TRUE(Near(L / 2, mid.Distance));
        EXPECT_TRUE(Near(-c.moment, mid.Mz)); // sagging is negative Mz
        EXPECT_TRUE(Near(-c.deflection, mid.DeflectionY));
        EXPECT_TRUE(Near(total / 2, beam.M().Points[4].Ty)); // -(R1 - total)
    }
}

TEST_F(NtmTest, RigidMemberCarriesTheJointMotion) {
    // A member inclined at 30 degrees, no forces: its begin joint moves (dx, dy)
    // and turns by theta; the line is the translation across the member plus the
    // turn.
    const double L = 4, c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    TBeam beam(L, false, '0', {L * c, L * s, 0});
    const double dx = 0.002, dy = -0.005, theta = 0.001;
    beam.Joint(1)[0] = dx;
    beam.Joint(1)[1] = dy;
    beam.Joint(1)[2] = theta;
    beam.Evaluate(8);
    const double across = -s * dx + c * dy;
    for (const Tntm &pt : beam.M().Points)
        EXPECT_TRUE(Near(across + theta * pt.Distance, pt.DeflectionY, 1e-9, 1e-15));
}

TEST_F(NtmTest, UnloadedMemberEndsAtTheEndJoint) {
    // A cantilever pushed at its tip by a joint load P: the member carries no
    // member load; its deflection line must end where the solver put the tip.
    const double L = 5, P = 20;
    TBeam beam(L);
    beam.M().EndForces[1] = P; // the support holds up the tip load
    beam.M().EndForces[5] = P * L;
    beam.Joint(2)[1] = -P * L * L * L / (3 * EIz);
    beam.Joint(2)[2] = -P * L * L / (2 * EIz);
    beam.Evaluate();
    const Tntm &last = beam.M().Points[20];
    EXPECT_TRUE(Near(L, last.Distance));
    EXPECT_TRUE(Near(beam.Joint(2)[1], last.DeflectionY));
    for (const Tntm &pt : beam.M().Points) {
        EXPECT_TRUE(Near(-P, pt.Ty));
        EXPECT_TRUE(Near(P * (L - pt.Distance), pt.Mz, 1e-12, 1e-9));
    }
}

TEST_F(NtmTest, HingeAtBeginCorrectsOnlyTheDeflectionLine) {
    // Propped cantilever: hinge at the begin joint (v = 0), held at the end.
    // Uniform q: R1 = 3qL/8, deflection max 0.00541 qL^4/EI at 0.4215 L.
    const double L = 6, q = 10;
    TBeam beam(L, false, 'B');
    beam.Load(3, 0, 0, {0, -q, 0});
    beam.M().EndForces[1] = 3 * q * L / 8;
    beam.Joint(1)[2] = 0.02; // the joint turns freely
    beam.Evaluate(1000);
    const TStaaf &m = beam.M();
    EXPECT_EQ(m.Points.Count(), 1001);
    EXPECT_EQ(m.Points[0].DeflectionY, 0.0);
    EXPECT_TRUE(Near(0.0, m.Points[1000].DeflectionY, 0, 1e-15));
    EXPECT_TRUE(Near(q * L * L / 8, m.Points[1000].Mz)); // -qL^2/8 hogging at the held end
    double lowest = 0;
    for (const Tntm &pt : m.Points)
        lowest = std::min(lowest, pt.DeflectionY);
    const double coefficient = (39 + 55 * std::sqrt(33.0)) / 65536; // 0.005416 at 0.4215 L
    EXPECT_TRUE(Near(-coefficient * q * std::pow(L, 4) / EIz, lowest, 1e-5));
}

TEST_F(NtmTest, LoadOnAPointTakesEffectThereExceptTheLinearLoad) {
    const double L = 4;
    struct Case {
        int type;
        bool carried;
    } cases[] = {{1, true}, {2, true}, {5, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        TBeam beam(L);
        beam.Load(c.type, 1.0, 2.0, {0, -10, -10}, {0, -10, -10});
        beam.Evaluate(4); // a point at x = 1.0
        const Tntm &at = beam.M().Points[1];
        const bool carries = at.Ty != 0 || at.Mz != 0;
        EXPECT_EQ(c.carried, carries);
    }
}

TEST_F(NtmTest, AxialLoadsAndTheSignOfN) {
    // A bar in tension has a negative begin Fx; loads along the member.
    const double L = 5;
    TBeam beam(L);
    beam.M().EndForces[0] = -100;
    beam.Load(1, 2.0, 0, {30, 0, 0});
    beam.Load(3, 0, 0, {4, 0, 0});
    beam.Evaluate(5);
    for (const Tntm &pt : beam.M().Points) {
        const double x = pt.Distance;
        EXPECT_TRUE(Near(100 - 4 * x - (x >= 2 ? 30 : 0), pt.N, 1e-12, 1e-9));
    }
}

TEST_F(NtmTest, GlobalLoadOnAnInclinedMember) {
    // A vertical global load q on a member at 30 degrees: -q sin along the
    // member, -q cos across it.
    const double L = 4, c = std::cos(M_PI / 6), s = std::sin(M_PI / 6), q = 10;
    TBeam global(L, false, '0', {L * c, L * s, 0});
    global.Load(3, 0, 0, {0, -q, 0}, {}, 'G');
    TBeam local(L, false, '0', {L * c, L * s, 0});
    local.Load(3, 0, 0, {-q * s, -q * c, 0}, {}, 'L');
    global.Evaluate(4);
    local.Evaluate(4);
    for (int i = 0; i <= 4; ++i) {
        const Tntm &g = global.M().Points[i];
        const Tntm &l = local.M().Points[i];
        EXPECT_TRUE(Near(l.N, g.N));
        EXPECT_TRUE(Near(l.Ty, g.Ty));
        EXPECT_TRUE(Near(l.Mz, g.Mz));
        EXPECT_TRUE(Near(l.DeflectionY, g.DeflectionY));
    }
    EXPECT_TRUE(Near(q * s * L, global.M().Points[4].N));
}

TEST_F(NtmTest, CaseFactorsScaleAndZeroSkips) {
    const double L = 4;
    TBeam beam(L);
    beam.s.CaseFactors[2] = 1.5;
    beam.s.CaseFactors[3] = 0;
    beam.Load(3, 0, 0, {0, -10, 0}, {}, 'L', 2);
    beam.Load(3, 0, 0, {0, -1000, 0}, {}, 'L', 3);
    beam.Evaluate(2);
    EXPECT_TRUE(Near(15 * L, beam.M().Points[2].Ty));
}

TEST_F(NtmTest, OwnWeightIsAUniformLoadButNotAtTheBegin) {
    const double L = 6, w = 42.2 * 9.81 / 1000;
    TBeam weighed(L);
    weighed.s.OwnWeight = true;
    TBeam loaded(L);
    loaded.Load(3, 0, 0, {0, -w, 0});
    for (TBeam *b : {&weighed, &loaded}) {
        b->M().EndForces[1] = w * L;
        b->M().EndForces[5] = w * L * L / 2;
        b->Evaluate();
    }
    for (int i = 0; i <= 20; ++i) {
        const Tntm &a = weighed.M().Points[i];
        const Tntm &b = loaded.M().Points[i];
        EXPECT_TRUE(Near(b.Ty, a.Ty, 1e-12, 1e-12));
        EXPECT_TRUE(Near(b.Mz, a.Mz, 1e-12, 1e-12));
        EXPECT_TRUE(Near(b.DeflectionY, a.DeflectionY, 1e-12, 1e-15));
    }
    EXPECT_EQ(weighed.M().Points[0].Ty, -w * L);
    EXPECT_EQ(weighed.M().Points[0].Mz, w * L * L / 2);
}

TEST_F(NtmTest, DivisionsGiveEquallySpacedPoints) {
    TBeam beam(3);
    beam.Evaluate(1);
    ASSERT_EQ(beam.M().Points.Count(), 2);
    EXPECT_EQ(beam.M().Points[0].Distance, 0.0);
    EXPECT_EQ(beam.M().Points[1].Distance, 3.0);
    beam.Evaluate(3);
    ASSERT_EQ(beam.M().Points.Count(), 4);
    EXPECT_TRUE(Near(2.0, beam.M().Points[2].Distance));
}

// ---- space frame

TEST_F(NtmTest, SpaceCantileverBendsAboutBothAxes) {
    // Member along global x: member axes are the global ones. A load along z
    // carries the same shear and moment as along y with the signs of the z
    // conventions (Tz and My opposite), and bends with Iy.
    const double L = 6;
    for (const TLoadCase &c : LoadCases) {
        if (c.Type == 2)
            continue; // couples below
        SCOPED_TRACE(c.Name);
        TBeam beam(L, true);
        beam.Load(c.Type, c.A, c.B, {0, 0, c.P1}, {0, 0, c.P2});
        const TTransverseLoad q = Transverse(c, L);
        const auto [f1, m1] = BeginForces(q, L, true);
        beam.M().EndForces[2] = f1;
        beam.M().EndForces[4] = -m1;
        beam.Evaluate();
        for (const Tntm &pt : beam.M().Points) {
            const TExpected e = Cantilever(q, pt.Distance, EIy);
            EXPECT_TRUE(Near(-e.Ty, pt.Tz, 1e-7, 1e-9));
            EXPECT_TRUE(Near(-e.Mz, pt.My, 1e-7, 1e-9));
            EXPECT_TRUE(Near(e.V, pt.DeflectionZ, 1e-7, 1e-12));
            EXPECT_EQ(0.0, pt.Ty);
            EXPECT_EQ(0.0, pt.DeflectionY);
        }
    }
}

// The maxima of a space member take the moments where each shear changes sign:
// a patch of 100 kN/m across both member axes over 1.0 to 1.5 m of a 6 m simple
// span. Each begin shear is 0.5 * 100 * (6 - 1.25) / 6 = 39.583 kN, each shear is
// 0 at 1 + 39.583 / 100 m and the moments peak at 39.583 * 1.39583 - 100 *
// 0.39583^2 / 2 = 47.418 kNm; the points and the ends of the load reach 46.875.
TEST_F(NtmTest, MaximaWhereTheShearsChangeSign) {
    const double q = 100, r1 = 0.5 * q * (6 - 1.25) / 6, x0 = 1 + r1 / q;
    const double peak = r1 * x0 - q * (x0 - 1) * (x0 - 1) / 2;
    TBeam beam(6, true);
    beam.Load(5, 1.0, 0.5, {0, -q, -q}, {0, -q, -q});
    beam.M().EndForces[1] = r1;
    beam.M().EndForces[2] = r1;
    BerekenAll(beam.s, beam.lib);
    EXPECT_TRUE(Near(-peak, beam.M().MaxRecord.Mz, 1e-9));
    EXPECT_TRUE(Near(peak, beam.M().MaxRecord.My, 1e-9));
    EXPECT_EQ(21, beam.M().Points.Count()); // the windows' points stay as they were
}

TEST_F(NtmTest, SpaceCouplesAndTorsion) {
    // Moments at a = 2 on a cantilever of 5 m: about x a torque, about y and z
    // bending with the curvature of a constant moment beyond the held end.
    const double L = 5, a = 2, T = 7, Cy = 11, Cz = 13;
    TBeam beam(L, true);
    beam.Load(2, a, 0, {T, Cy, Cz});
    beam.M().EndForces[3] = -T;
    beam.M().EndForces[4] = -Cy;
    beam.M().EndForces[5] = -Cz;
    beam.Evaluate(10);
    for (const Tntm &pt : beam.M().Points) {
        const double x = pt.Distance;
        const bool before = x < a;
        EXPECT_TRUE(Near(before ? T : 0, pt.Mx, 0, 1e-12));
        EXPECT_TRUE(Near(before ? -Cy : 0, pt.My, 0, 1e-12));
        EXPECT_TRUE(Near(before ? -Cz : 0, pt.Mz, 0, 1e-12));
        const double bend = before ? x * x / 2 : a * a / 2 + a * (x - a);
        EXPECT_TRUE(Near(Cz * bend / EIz, pt.DeflectionY, 1e-12, 1e-15));
        EXPECT_TRUE(Near(-Cy * bend / EIy, pt.DeflectionZ, 1e-12, 1e-15));
        EXPECT_TRUE(Near(before ? 100 * T * 10.7 / 20.1 : 0, pt.TMx, 1e-12, 1e-12));
    }
}

TEST_F(NtmTest, SpaceVerticalMemberTakesItsWeightAxially) {
    const double L = 3, w = 42.2 * 9.81 / 1000;
    TBeam beam(L, true, '0', {0, L, 0});
    beam.s.OwnWeight = true;
    beam.M().EndForces[0] = w * L; // the joint below holds the member up
    beam.Evaluate(3);
    for (const Tntm &pt : beam.M().Points) {
        EXPECT_TRUE(Near(-w * (L - pt.Distance), pt.N, 1e-12, 1e-12)); // compression
        EXPECT_EQ(0.0, pt.Ty);
        EXPECT_EQ(0.0, pt.Mz);
        EXPECT_EQ(0.0, pt.DeflectionY);
    }
}

TEST_F(NtmTest, SpaceGlobalLoadOnAMemberAlongZ) {
    // Member along global z: member x = global z, member y = global y and
    // member z = -global x. A global load along -x is a load along member +z.
    const double L = 4;
    TBeam global(L, true, '0', {0, 0, L});
    global.Load(3, 0, 0, {-5, 0, 0}, {}, 'G');
    TBeam local(L, true, '0', {0, 0, L});
    local.Load(3, 0, 0, {0, 0, 5}, {}, 'L');
    global.Evaluate(4);
    local.Evaluate(4);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(Near(local.M().Points[i].Tz, global.M().Points[i].Tz));
        EXPECT_TRUE(Near(local.M().Points[i].My, global.M().Points[i].My));
    }
    EXPECT_TRUE(Near(20, global.M().Points[4].Tz));
}

// ---- stresses

TEST_F(NtmTest, StressesByHand) {
    // A = 10 cm2, Sx/(Tw Ix) chosen so that 1 kN gives 2 N/mm2 of shear:
    // Sx 100 cm3, Tw 10 mm (1 cm), Ix 500 cm4 -> 10 * 100 / (1 * 500) = 2.
    // Bending: ez 100 mm over Iz 500 cm4 -> 100 * 100 / 500 = 20 N/mm2 per kNm.
    TBeam beam(2);
    TProfiel &p = beam.lib.Sections[0];
    p.Ax = 10;
    p.Sx = 100;
    p.Tw = 10;
    p.Ix = 500;
    p.Ex = 100;
    struct Case {
        const char *name;
        double f1x, f1y, m1z;
        double sn, st, smz, sres;
    } cases[] = {
        {"tension", -100, 0, 0, 100, 0, 0, 100},
        {"compression", 100, 0, 0, -100, 0, 0, 100},
        {"bending", 0, 0, 5, 0, 0, 100, 100},
        // Axial and bending stresses add at the extreme fibre.
        {"tension and bending", -100, 0, 5, 100, 0, 100, 200},
        {"compression and hogging", 100, 0, -5, -100, 0, -100, 200},
        {"shear", 0, -10, 0, 0, 20, 0, std::sqrt(3.0) * 20},
        {"axial and shear", -30, -10, 0, 30, 20, 0, std::sqrt(900 + 3 * 400.0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        beam.M().EndForces = {};
        beam.M().EndForces[0] = c.f1x;
        beam.M().EndForces[1] = c.f1y;
        beam.M().EndForces[5] = c.m1z;
        beam.Evaluate(1);
        const Tntm &pt = beam.M().Points[0];
        EXPECT_TRUE(Near(c.sn, pt.SNx));
        EXPECT_TRUE(Near(c.st, pt.STy));
        EXPECT_TRUE(Near(c.smz, pt.SMz));
        EXPECT_TRUE(Near(c.sres, pt.SRes));
        EXPECT_TRUE(beam.M().NtmFault.empty());
    }
}

TEST_F(NtmTest, SpaceResultingStressAddsAllNormalStresses) {
    TBeam beam(2, true);
    TProfiel &p = beam.lib.Sections[0];
    p.Ax = 1;   // 10 N/mm2 per kN
    p.Ix = 500; // with Ex 100: 20 per kNm about z
    p.Ex = 100;
    p.Iy = 200; // with Ey 50: 25 per kNm about y
    p.Ey = 50;
    p.It = 40; // with Et 8: 20 per kNm of torsion
    p.Et = 8;
    p.Sx = 100; // 2 N/mm2 per kN of shear, either direction
    p.Tw = 10;
    beam.M().EndForces = {-10, -1, 2, -3, 4, 5, 0, 0, 0, 0, 0, 0};
    beam.Evaluate(1);
    const Tntm &pt = beam.M().Points[0];
    EXPECT_TRUE(Near(100, pt.SNx));
    EXPECT_TRUE(Near(2, pt.STy));
    EXPECT_TRUE(Near(4, pt.STz));
    EXPECT_TRUE(Near(60, pt.TMx));
    EXPECT_TRUE(Near(100, pt.SMy));
    EXPECT_TRUE(Near(100, pt.SMz));
    EXPECT_TRUE(Near(std::sqrt(300.0 * 300 + 3 * (4 + 16 + 3600)), pt.SRes));
}

TEST_F(NtmTest, TurnedSectionKeepsItsFibreDistances) {
    // Ex 150 (strong axis), Ey 75. A turn of 180 or 270 degrees is the section
    // of 0 or 90 again; bending stress must not vanish.
    const TProfiel p = TestSection();
    struct Case {
        int angle;
        double iz, ez;
    } cases[] = {{0, Ix, 150}, {90, Iy, 75}, {180, Ix, 150}, {270, Iy, 75}, {-90, Iy, 75}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        const TRotatedSection r = TRotatedSection::Of(p, c.angle);
        EXPECT_TRUE(Near(c.iz, r.Iz, 1e-6));
        EXPECT_TRUE(Near(c.ez, r.Ez, 1e-6));
        TBeam beam(2);
        beam.M().Angle = c.angle;
        beam.M().EndForces[5] = 10;
        beam.Evaluate(1);
        EXPECT_TRUE(Near(10.0 / c.iz * c.ez * 100, beam.M().Points[0].SMz, 1e-6));
    }
    // Between 0 and 90 the larger projection counts.
    const TRotatedSection r45 = TRotatedSection::Of(p, 45);
    EXPECT_TRUE(Near(150 * std::cos(M_PI / 4), r45.Ez, 1e-6));
    EXPECT_TRUE(Near(150 * std::sin(M_PI / 4), r45.Ey, 1e-6));
}

// ---- faults a user can cause

TEST_F(NtmTest, TrapezoidWithoutSlopesIsUniform) {
    TBeam trapezoid(5);
    trapezoid.Load(4, 0, 0, {2, -8, 0});
    TBeam uniform(5);
    uniform.Load(3, 0, 0, {2, -8, 0});
    trapezoid.Evaluate();
    uniform.Evaluate();
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(uniform.M().Points[i].Mz, trapezoid.M().Points[i].Mz);
        EXPECT_EQ(uniform.M().Points[i].N, trapezoid.M().Points[i].N);
        EXPECT_EQ(uniform.M().Points[i].DeflectionY, trapezoid.M().Points[i].DeflectionY);
    }
    EXPECT_TRUE(trapezoid.M().NtmFault.empty());
}

TEST_F(NtmTest, TrapezoidWithSlopesBeyondHalfTheMemberIsFlagged) {
    // Slopes of 4 m on 6 m meet at 2/4 of the intensity: the load is the
    // trapezoid with slopes 2 m at half the intensity (resultant p (L - a)).
    const double L = 6;
    TBeam beam(L);
    beam.Load(4, 4, 0, {0, -12, 0});
    TBeam same(L);
    same.Load(4, 2, 0, {0, -6, 0});
    beam.Evaluate();
    same.Evaluate();
    for (int i = 0; i <= 20; ++i) {
        EXPECT_TRUE(Near(same.M().Points[i].Ty, beam.M().Points[i].Ty, 1e-12, 1e-12));
        EXPECT_TRUE(Near(same.M().Points[i].Mz, beam.M().Points[i].Mz, 1e-12, 1e-12));
    }
    EXPECT_TRUE(Near(12 * (L - 4), beam.M().Points[20].Ty));
    EXPECT_NE(std::string::npos, beam.M().NtmFault.find("longer than half the member"));
    EXPECT_TRUE(same.M().NtmFault.empty());
}

TEST_F(NtmTest, LoadsThatCannotBeCarriedAreFlaggedAndStayFinite) {
    struct Case {
        const char *name;
        int type;
        double a, b;
        const char *reason;
    } cases[] = {
        {"trapezoid longer than the member", 4, 7, 0, "do not fit"},
        {"negative slope", 4, -1, 0, "do not fit"},
        {"linear load without length", 5, 2, 0, "no length"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TBeam beam(6, true);
        beam.Load(c.type, c.a, c.b, {1, -10, 3}, {1, -20, 3});
        beam.Evaluate();
        EXPECT_NE(std::string::npos, beam.M().NtmFault.find(c.reason)) << beam.M().NtmFault;
        for (const Tntm &pt : beam.M().Points)
            for (int k = 1; k < Tntm::Count; ++k)
                EXPECT_EQ(0.0, pt.At(k)) << k; // the load is left out
    }
}

TEST_F(NtmTest, ZeroSectionValuesAreFlaggedNotNaN) {
    struct Case {
        const char *name;
        double TProfiel::*field;
        const char *value;
    } cases[] = {
        {"area", &TProfiel::Ax, "Ax"},          {"web", &TProfiel::Tw, "Tw"},
        {"inertia", &TProfiel::Ix, "Ix"},       {"torsion", &TProfiel::It, "It"},
        {"minor inertia", &TProfiel::Iy, "Iy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TBeam beam(4, true);
        beam.lib.Sections[0].*c.field = 0;
        beam.M().EndForces = {-10, -1, 2, -3, 4, 5, 0, 0, 0, 0, 0, 0};
        beam.Load(3, 0, 0, {0, -3, 2});
        beam.Evaluate(4);
        EXPECT_NE(std::string::npos, beam.M().NtmFault.find(c.value)) << beam.M().NtmFault;
        for (const Tntm &pt : beam.M().Points)
            for (int k = 0; k < Tntm::Count; ++k)
                EXPECT_TRUE(std::isfinite(pt.At(k))) << k;
    }
}

TEST_F(NtmTest, MissingSectionKeepsOnlyTheEndForces) {
    TBeam beam(4);
    beam.s.OwnWeight = true;
    beam.Load(3, 0, 0, {0, -10, 0});
    beam.Joint(1)[1] = 0.01;
    beam.M().EndForces[1] = 20;
    beam.M().SectionName = "HEB 999";
    beam.Evaluate(4);
    for (const Tntm &pt : beam.M().Points) {
        EXPECT_EQ(-20.0, pt.Ty);
        EXPECT_EQ(-20 * pt.Distance, pt.Mz);
        EXPECT_EQ(0.0, pt.DeflectionY);
        EXPECT_EQ(0.0, pt.SRes);
    }
    EXPECT_NE(std::string::npos, beam.M().NtmFault.find("HEB 999"));
}

TEST_F(NtmTest, MissingMaterialLeavesDeflectionsAtZero) {
    TBeam beam(4);
    beam.Load(3, 0, 0, {0, -10, 0});
    beam.M().EndForces[1] = 40;
    beam.M().EndForces[5] = 80;
    beam.M().MaterialName = "S999";
    beam.Evaluate(4);
    const Tntm &mid = beam.M().Points[2];
    EXPECT_TRUE(Near(20, mid.Mz));
    EXPECT_EQ(0.0, mid.DeflectionY);
    EXPECT_GT(mid.SRes, 0.0);
    EXPECT_NE(std::string::npos, beam.M().NtmFault.find("S999"));
}

// ---- maxima

TEST_F(NtmTest, MaximaKeepTheSignedLargestAndTheEarlierRow) {
    // Simple beam, point load at midspan: |Mz| peaks once; shear has equal
    // magnitudes on both halves, the earlier row wins.
    const double L = 4, P = 10;
    TBeam beam(L, false, '2');
    beam.Load(1, L / 2, 0, {0, -P, 0});
    beam.M().EndForces[1] = P / 2;
    beam.Evaluate(4);
    const TNtmMaxRows rows = Zoekmax(beam.M(), false);
    const Tntm &max = beam.M().MaxRecord;
    EXPECT_TRUE(Near(-P * L / 4, max.Mz));
    EXPECT_EQ(2, rows.Mz);
    EXPECT_TRUE(Near(-P / 2, max.Ty));
    EXPECT_EQ(0, rows.Ty);
    EXPECT_TRUE(Near(-P * L * L * L / (48 * EIz), max.DeflectionY));
    EXPECT_EQ(2, rows.DeflectionY);
    EXPECT_EQ(-1, rows.Tz);
    EXPECT_TRUE(Near(P * L / 4, NTMMaxValue));
    // The member check writes the component stresses, not the search.
    EXPECT_EQ(0.0, max.SMz);
    EXPECT_GT(max.SRes, 0.0);

    // A second search with smaller values keeps the larger record.
    beam.M().EndForces[1] = P / 4;
    beam.s.MemberLoads[0].Fy1 = -P / 2;
    beam.Evaluate(4);
    Zoekmax(beam.M(), false);
    EXPECT_TRUE(Near(-P * L / 4, beam.M().MaxRecord.Mz));
    EXPECT_TRUE(Near(P * L / 8, NTMMaxValue));
}

TEST_F(NtmTest, DiagramScaleIsThatOfTheLastMember) {
    TBeam beam(4);
    EXPECT_EQ(1.0, NTMMaxValue);
    beam.Evaluate(2);
    Zoekmax(beam.M(), false);
    EXPECT_EQ(1e-10, NTMMaxValue); // a member without forces
}

TEST_F(NtmTest, AllMembersOfAFrame) {
    // Two cantilevers side by side; the scale follows the second.
    TBeam beam(4);
    TStaaf second = beam.M();
    second.Number = 2;
    beam.s.Members.Add(second);
    beam.s.Members[0].EndForces[1] = 50; // tip load 50 on member 1
    beam.s.Members[0].EndForces[5] = 200;
    beam.s.Members[1].EndForces[1] = 5;
    beam.s.Members[1].EndForces[5] = 20;
    TStaafbelast load{};
    load.Member = 2;
    load.LoadCase = 1;
    load.LoadType = 3;
    load.Fy1 = -1;
    beam.s.MemberLoads.Add(load);
    beam.s.Members[1].EndForces[1] = 9;  // 5 + 4 of the load
    beam.s.Members[1].EndForces[5] = 28; // 20 + 1 * 4^2 / 2
    BerekenAll(beam.s, beam.lib, 0);
    EXPECT_EQ(21, beam.s.Members[0].Points.Count());
    EXPECT_EQ(21, beam.s.Members[1].Points.Count());
    EXPECT_TRUE(Near(200, beam.s.Members[0].MaxRecord.Mz));
    EXPECT_TRUE(Near(28, beam.s.Members[1].MaxRecord.Mz));
    EXPECT_TRUE(Near(-9, beam.s.Members[1].MaxRecord.Ty));
    EXPECT_TRUE(Near(0, beam.s.Members[1].Points[20].Mz, 0, 1e-9));
    EXPECT_TRUE(Near(28, NTMMaxValue));
    BerekenAll(beam.s, beam.lib, 5);
    EXPECT_EQ(6, beam.s.Members[0].Points.Count());
}

TEST_F(NtmTest, TrussKeepsItsBeginForcesAsMaxima) {
    TBeam beam(4);
    beam.s.IsFrame = false;
    beam.M().EndForces = {-30, -1, 2, -3, 4, 5, 30, 1, -2, 3, -4, -5};
    NTMMaxValue = 7;
    BerekenAll(beam.s, beam.lib);
    const Tntm &max = beam.M().MaxRecord;
    EXPECT_EQ(30.0, max.N); // tension positive
    EXPECT_EQ(1.0, max.Ty);
    EXPECT_EQ(2.0, max.Tz);
    EXPECT_EQ(3.0, max.Mx);
    EXPECT_EQ(4.0, max.My);
    EXPECT_EQ(5.0, max.Mz);
    EXPECT_EQ(0.0, max.SRes);
    EXPECT_EQ(0.0, max.DeflectionY);
    EXPECT_TRUE(beam.M().Points.Empty());
    EXPECT_EQ(7.0, NTMMaxValue);
}

TEST_F(NtmTest, LoadIndexKeepsListOrderPerMember) {
    TStructuur s;
    for (int n = 1; n <= 3; ++n) {
        TStaaf m;
        m.Number = n;
        s.Members.Add(m);
    }
    for (int member : {3, 1, 3, 7, 0, 1}) {
        TStaafbelast l{};
        l.Member = member;
        s.MemberLoads.Add(l);
    }
    const TMemberLoadIndex index(s);
    auto list = [&](int n) {
        std::vector<const TStaafbelast *> v(index.Begin(n), index.End(n));
        return v;
    };
    EXPECT_EQ((std::vector<const TStaafbelast *>{&s.MemberLoads[1], &s.MemberLoads[5]}), list(1));
    EXPECT_TRUE(list(2).empty());
    EXPECT_EQ((std::vector<const TStaafbelast *>{&s.MemberLoads[0], &s.MemberLoads[2]}), list(3));
    EXPECT_TRUE(list(7).empty());
    EXPECT_TRUE(list(0).empty());
}

} // namespace
