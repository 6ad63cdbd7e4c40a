/*
 * Checks how a load on one plane-frame member is turned into forces and moments at its two ends,
 * and how these reach the joints. Load builds the input and Shares runs the calculation and
 * reports a refusal; the results are then held against beam tables, against statics and against
 * the lever rule. The later tests carry shares or a thermal force on into the joint arrays fb and
 * fe and the twelve member end values. The tests share no state, so they can run in any order.
 */
#include "solvers/Raam2Loads.h"

#include <gtest/gtest.h>

#include "model/Kern.h"
#include "support/TestSupport.h"

namespace {

// What a and b mean depends on the type: the position of a point load or moment (1, 2), the ramp
// length at either end of a trapezoid (4), or the start and length of a linear load (5). The axial
// intensities A1 and A2 are not parameters; a test that needs them sets them afterwards.
TRaam2Load Load(int type, double a, double b, double T1, double T2 = 0, double M = 0) {
    TRaam2Load q;
    q.Type = type;
    q.A = a;
    q.B = b;
    q.T1 = T1;
    q.T2 = T2;
    q.M = M;
    return q;
}

// A refused load is recorded as a failure but s is still returned, because GoogleTest's fatal
// ASSERT macros need a function that returns void.
TRaam2Shares Shares(char hinge, double L, const TRaam2Load& q) {
    TRaam2Shares s;
    EXPECT_TRUE(Raam2LoadShares(hinge, L, q, s));
    return s;
}

// The table rows fill this by position, so the order of the fields matters. Moments count
// counter-clockwise: an upward load on a fixed member gives a positive Mb and a negative Me.
struct Expected {
    double Vb, Ve, Mb, Me;
};

void ExpectShares(const Expected& e, const TRaam2Shares& s) {
    EXPECT_TRUE(Near(e.Vb, s.Vb, 1e-12, 1e-12)) << "Vb";
    EXPECT_TRUE(Near(e.Ve, s.Ve, 1e-12, 1e-12)) << "Ve";
    EXPECT_TRUE(Near(e.Mb, s.Mb, 1e-12, 1e-12)) << "Mb";
    EXPECT_TRUE(Near(e.Me, s.Me, 1e-12, 1e-12)) << "Me";
}

} // namespace

// Textbook fixed-end values (beam tables), L = 6, loads upward positive.
TEST(PlaneFrameLoads, FixedEndValuesOfBeamTables) {
    const double L = 6, P = 12, q = 5, M = 9;
    struct Case {
        const char* name;
        char hinge;
        TRaam2Load load;
        Expected expected;
    };
    // For the point load at 2 the distances to the ends are 2 and 4, so Vb = 12 x 16 x 10 / 216 =
    // 8.89 and Ve = 12 x 4 x 14 / 216 = 3.11, together the 12 applied. The rows with a = 0, and
    // with equal intensities at both ends, take a general load type to its limit, where it has to
    // agree with the uniform load.
    const Case cases[] = {
        {"point at mid-span, fixed both",
         '0',
         Load(1, 3, 0, P),
         {P / 2, P / 2, P * L / 8, -P * L / 8}},
        {"point at 2, fixed both",
         '0',
         Load(1, 2, 0, P),
         {P * 16 * 10 / 216, P * 4 * 14 / 216, P * 2 * 16 / 36, -P * 4 * 4 / 36}},
        {"point at mid-span, propped (hinge at begin)",
         'B',
         Load(1, 3, 0, P),
         {5 * P / 16, 11 * P / 16, 0, -3 * P * L / 16}},
        {"point at mid-span, propped (hinge at end)",
         'E',
         Load(1, 3, 0, P),
         {11 * P / 16, 5 * P / 16, 3 * P * L / 16, 0}},
        {"point at 2, simple beam", '2', Load(1, 2, 0, P), {P * 4 / 6, P * 2 / 6, 0, 0}},
        {"uniform, fixed both",
         '0',
         Load(3, 0, 0, q),
         {q * L / 2, q * L / 2, q * L * L / 12, -q * L * L / 12}},
        {"uniform, hinge at begin",
         'B',
         Load(3, 0, 0, q),
         {3 * q * L / 8, 5 * q * L / 8, 0, -q * L * L / 8}},
        {"uniform, hinge at end",
         'E',
         Load(3, 0, 0, q),
         {5 * q * L / 8, 3 * q * L / 8, q * L * L / 8, 0}},
        {"uniform, simple beam", '2', Load(3, 0, 0, q), {q * L / 2, q * L / 2, 0, 0}},
        {"moment at mid-span, fixed both",
         '0',
         Load(2, 3, 0, 0, 0, M),
         {-1.5 * M / L, 1.5 * M / L, -M / 4, -M / 4}},
        {"moment at the hinged begin",
         'B',
         Load(2, 0, 0, 0, 0, M),
         {-1.5 * M / L, 1.5 * M / L, 0, -M / 2}},
        {"moment at the hinged end",
         'E',
         Load(2, L, 0, 0, 0, M),
         {-1.5 * M / L, 1.5 * M / L, -M / 2, 0}},
        {"moment, simple beam", '2', Load(2, 2, 0, 0, 0, M), {-M / L, M / L, 0, 0}},
        {"symmetric triangle (trapezoid with a = L/2), fixed both",
         '0',
         Load(4, 3, 0, q),
         {q * L / 4, q * L / 4, 5 * q * L * L / 96, -5 * q * L * L / 96}},
        {"symmetric triangle, hinge at begin",
         'B',
         Load(4, 3, 0, q),
         {q * L / 4 - 5 * q * L / 64, q * L / 4 + 5 * q * L / 64, 0, -5 * q * L * L / 64}},
        {"trapezoid with a = 0 is uniform",
         'E',
         Load(4, 0, 0, q),
         {5 * q * L / 8, 3 * q * L / 8, q * L * L / 8, 0}},
        {"triangle rising over the whole member",
         '0',
         Load(5, 0, L, 0, q),
         {3 * q * L / 20, 7 * q * L / 20, q * L * L / 30, -q * L * L / 20}},
        {"triangle rising, hinge at begin",
         'B',
         Load(5, 0, L, 0, q),
         {q * L / 10, 2 * q * L / 5, 0, -q * L * L / 15}},
        {"linear over the whole member equals uniform",
         '0',
         Load(5, 0, L, q, q),
         {q * L / 2, q * L / 2, q * L * L / 12, -q * L * L / 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectShares(c.expected, Shares(c.hinge, L, c.load));
    }
}

// For every hinge code and load type the shares carry the load's resultant and its
// moment about the begin joint, and a released end takes no moment.
TEST(PlaneFrameLoads, SharesAreStaticallyEquivalentToTheLoad) {
    // Statics alone cannot tell whether fixed-end moments are divided correctly between the ends;
    // the beam-table values cover that.
    const double L = 7;
    struct Case {
        TRaam2Load load;
        double force;  // transverse resultant
        double moment; // about the begin joint, counter-clockwise
    };
    const double P = -8, q = -3, q2 = -11, M = 6, a = 2.5, b = 3;
    // The linear load is split into a rectangle and a triangle. In the last row, -10 to -20 over 4
    // m from 1 m, these are -40 at 3 m and -20 at 1 + 8/3 m: force -60, moment -193.3.
    const Case cases[] = {
        {Load(1, a, 0, P), P, P * a},
        {Load(2, a, 0, 0, 0, M), 0, M},
        {Load(3, 0, 0, q), q * L, q * L * L / 2},
        {Load(4, a, 0, q), q * (L - a), q * (L - a) * L / 2},
        {Load(5, a, b, q, q2), (q + q2) / 2 * b,
         q * b * (a + b / 2) + (q2 - q) * b / 2 * (a + 2 * b / 3)},
        {Load(5, 1, 4, -10, -20), -60, -10 * 4 * 3 - 5 * 4 * (1 + 8.0 / 3)},
    };
    for (char hinge : {'0', 'B', 'E', '2'})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "hinge " << hinge << " type " << c.load.Type);
            const TRaam2Shares s = Shares(hinge, L, c.load);
            EXPECT_TRUE(Near(c.force, s.Vb + s.Ve, 1e-12, 1e-12));
            // Vb acts at the begin joint and so has no lever arm here.
            EXPECT_TRUE(Near(c.moment, s.Ve * L + s.Mb + s.Me, 1e-12, 1e-12));
            if (hinge == 'B' || hinge == '2') {
                // Compared exactly: a released end has to hold zero itself, not a rounding
                // residue.
                EXPECT_EQ(0, s.Mb);
            }
            if (hinge == 'E' || hinge == '2') {
                EXPECT_EQ(0, s.Me);
            }
        }
}

// Along the member the load goes to the ends as to those of a bar held axially
// at both ends, whatever the hinges: by the lever rule of its resultant.
TEST(PlaneFrameLoads, AxialSharesFollowTheLoadsPosition) {
    const double L = 6;
    struct Case {
        TRaam2Load load;
        double begin, end;
    };
    TRaam2Load point = Load(1, 1, 0, 0);
    point.A1 = 10; // 10 x 5/6 and 10 x 1/6
    TRaam2Load uniform = Load(3, 0, 0, 0);
    uniform.A1 = 2;
    TRaam2Load trapezoid = Load(4, 1.5, 0, 0);
    trapezoid.A1 = 2; // 9 kN, symmetric
    TRaam2Load linear = Load(5, 1, 2, 0);
    linear.A1 = 2;
    linear.A2 = 6; // 8 kN with its centroid 1 + 2 (2 + 12) / 24 = 13/6 m from the begin
    // The axial value on a moment load must have no effect, hence the zero shares expected for it.
    TRaam2Load moment = Load(2, 1, 0, 0, 0, 5);
    moment.A1 = 10;
    const Case cases[] = {{point, 50.0 / 6, 10.0 / 6},
                          {uniform, 6, 6},
                          {trapezoid, 4.5, 4.5},
                          {linear, 8 - 8 * 13.0 / 36, 8 * 13.0 / 36},
                          {moment, 0, 0}};
    for (char hinge : {'0', 'B', 'E', '2'})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "hinge " << hinge << " type " << c.load.Type);
            const TRaam2Shares s = Shares(hinge, L, c.load);
            EXPECT_TRUE(Near(c.begin, s.Nb));
            EXPECT_TRUE(Near(c.end, s.Ne));
        }
}

// Types 0 and 6 lie just outside the valid range 1 to 5. Each call has a single invalid argument,
// so each refusal has one cause.
TEST(PlaneFrameLoads, UnknownHingeOrTypeGivesNoShares) {
    TRaam2Shares s;
    EXPECT_FALSE(Raam2LoadShares('X', 5, Load(3, 0, 0, 1), s));
    EXPECT_FALSE(Raam2LoadShares('0', 5, Load(6, 0, 0, 1), s));
    EXPECT_FALSE(Raam2LoadShares('0', 5, Load(0, 0, 0, 1), s));
    EXPECT_FALSE(Raam2OwnWeightShares('?', -1, 5, 1, 0, s));
}

// A member at 30 degrees hinged at its begin: the weight splits 3/8 : 5/8 across
// and 1/2 : 1/2 along, so the joints get equal and opposite x loads of W c s / 8.
TEST(PlaneFrameLoads, OwnWeightOfAnInclinedMemberHingedAtOneEnd) {
    const double L = 4, w = -0.5, c = std::sqrt(3.0) / 2, s = 0.5, W = w * L;
    TRaam2Shares sh;
    ASSERT_TRUE(Raam2OwnWeightShares('B', w, L, c, s, sh));
    EXPECT_TRUE(Near(W * s / 2, sh.Nb));
    EXPECT_TRUE(Near(3 * W * c / 8, sh.Vb));
    EXPECT_TRUE(Near(5 * W * c / 8, sh.Ve));
    EXPECT_TRUE(Near(-W * c * L / 8, sh.Me));
    double fb[3] = {}, fe[3] = {};
    std::array<double, 12> ends{};
    Raam2ApplyShares(sh, 'B', c, s, fb, fe, ends);
    // Turned to global axes, the x load at the begin is Nb c - Vb s = W c s (1/2 - 3/8). With W =
    // -2 that is -0.108, and the end joint gets the opposite.
    EXPECT_TRUE(Near(W * c * s / 8, fb[0]));
    EXPECT_TRUE(Near(-W * c * s / 8, fe[0]));
    EXPECT_TRUE(Near(W, fb[1] + fe[1]));
    EXPECT_EQ(0, fb[2]);
    EXPECT_TRUE(Near(-W * c * L / 8, fe[2]));
    // The member end values are the shares with their sign reversed: begin axial, transverse and
    // moment at 0, 1 and 5, the end's at 6, 7 and 11.
    EXPECT_TRUE(Near(-sh.Nb, ends[0]));
    EXPECT_TRUE(Near(-sh.Ve, ends[7]));
    EXPECT_TRUE(Near(W * c * L / 8, ends[11]));
}

TEST(PlaneFrameLoads, MemberHingedAtBothEndsKeepsNoFixedEndMoments) {
    TRaam2Shares sh;
    sh.Vb = 1, sh.Ve = 2, sh.Mb = 3, sh.Me = 4; // moments of a malformed share are ignored
    double fb[3] = {}, fe[3] = {};
    std::array<double, 12> ends{};
    // With cosines 1 and 0 the member axes coincide with the global ones. The transverse shares
    // still come through, reversed in sign.
    Raam2ApplyShares(sh, '2', 1, 0, fb, fe, ends);
    EXPECT_EQ(-1, ends[1]);
    EXPECT_EQ(-2, ends[7]);
    EXPECT_EQ(0, ends[5]);
    EXPECT_EQ(0, ends[11]);
}

TEST(PlaneFrameLoads, TemperaturePushesTheJointsApartAndCompressesTheMember) {
    TProfiel section;
    section.Ax = 20;
    TMateriaal material;
    material.E = 21000;
    material.Alpha = 12;
    const double w = ThermalForce(section, material, 30);
    // Alpha is given in millionths per degree: 12e-6 x 30 x 20 x 21000 = 151.2.
    EXPECT_TRUE(Near(12e-6 * 30 * 20 * 21000, w));
    double fb[3] = {}, fe[3] = {};
    std::array<double, 12> ends{};
    Raam2ApplyTemperature(w, 0.6, 0.8, fb, fe, ends);
    EXPECT_TRUE(Near(-0.6 * w, fb[0]));
    EXPECT_TRUE(Near(-0.8 * w, fb[1]));
    EXPECT_TRUE(Near(0.6 * w, fe[0]));
    EXPECT_TRUE(Near(0.8 * w, fe[1]));
    EXPECT_EQ(0, fb[2]);
    // Compression shows as a positive axial value at the begin and a negative one at the end, each
    // opposite to the push on its joint.
    EXPECT_TRUE(Near(w, ends[0]));
    EXPECT_TRUE(Near(-w, ends[6]));
}
