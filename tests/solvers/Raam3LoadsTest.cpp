#include "solvers/Raam3Loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Kern.h"
#include "support/TestSupport.h"

namespace {

// The components of p lie along x', y' and z': forces for types 1, 3, 4 and 5, moments for type 2.
// For type 5, p2 is the intensity at the far end of a load that starts at a and has length b.
TRaam3Load Load(int type, double a, double b, std::array<double, 3> p,
                std::array<double, 3> p2 = {}) {
    TRaam3Load q;
    q.Type = type;
    q.A = a;
    q.B = b;
    q.P = p;
    q.P2 = p2;
    return q;
}

TRaam3Shares Shares(char hinge, double L, const TRaam3Load& q) {
    TRaam3Shares s{};
    EXPECT_TRUE(Raam3LoadShares(hinge, L, q, s));
    return s;
}

// The order is that of the shares and of the member end forces, which a test below compares slot
// by slot; reordering the names would make the checks read other slots.
enum { F1x, F1y, F1z, M1x, M1y, M1z, F2x, F2y, F2z, M2x, M2y, M2z };

} // namespace

// Beam-table values in both planes; in the x'z' plane a load along +z' turns the
// member about -y', so the end moments change sign against the x'y' plane.
TEST(SpaceFrameLoads, FixedEndValuesOfBeamTablesInBothPlanes) {
    const double L = 6, P = 12, q = 5, m = 9;
    struct Case {
        const char* name;
        char hinge;
        TRaam3Load load;
        std::array<int, 4> at;
        std::array<double, 4> expected;
    };
    const std::array<int, 4> xy = {F1y, F2y, M1z, M2z}, xz = {F1z, F2z, M1y, M2y};
    // The uniform load of 5 on a length of 6 gives 15 at both ends, with moments 15 and -15 about
    // z' but -15 and 15 about y'. A moment load flips the forces instead: 9 at mid-span gives
    // -2.25 and 2.25 along y', 2.25 and -2.25 along z', and end moments of -2.25 in both planes.
    const Case cases[] = {
        {"uniform across y, rigid",
         '0',
         Load(3, 0, 0, {0, q, 0}),
         xy,
         {q * L / 2, q * L / 2, q * L * L / 12, -q * L * L / 12}},
        {"uniform across z, rigid",
         '0',
         Load(3, 0, 0, {0, 0, q}),
         xz,
         {q * L / 2, q * L / 2, -q * L * L / 12, q * L * L / 12}},
        {"uniform across y, hinge at begin",
         'B',
         Load(3, 0, 0, {0, q, 0}),
         xy,
         {3 * q * L / 8, 5 * q * L / 8, 0, -q * L * L / 8}},
        {"uniform across z, hinge at end",
         'E',
         Load(3, 0, 0, {0, 0, q}),
         xz,
         {5 * q * L / 8, 3 * q * L / 8, -q * L * L / 8, 0}},
        {"point at mid-span across z, hinge at begin",
         'B',
         Load(1, 3, 0, {0, 0, P}),
         xz,
         {5 * P / 16, 11 * P / 16, 0, 3 * P * L / 16}},
        {"point at 2 across y, rigid",
         '0',
         Load(1, 2, 0, {0, P, 0}),
         xy,
         {P * 16 * 10 / 216, P * 4 * 14 / 216, P * 2 * 16 / 36, -P * 4 * 4 / 36}},
        {"point at 2 across z, simple beam",
         '2',
         Load(1, 2, 0, {0, 0, P}),
         xz,
         {P * 4 / 6, P * 2 / 6, 0, 0}},
        {"symmetric triangle across y, rigid",
         '0',
         Load(4, 3, 0, {0, q, 0}),
         xy,
         {q * L / 4, q * L / 4, 5 * q * L * L / 96, -5 * q * L * L / 96}},
        {"triangle rising across y, hinge at begin",
         'B',
         Load(5, 0, L, {0, 0, 0}, {0, q, 0}),
         xy,
         {q * L / 10, 2 * q * L / 5, 0, -q * L * L / 15}},
        {"triangle rising across z, rigid",
         '0',
         Load(5, 0, L, {0, 0, 0}, {0, 0, q}),
         xz,
         {3 * q * L / 20, 7 * q * L / 20, -q * L * L / 30, q * L * L / 20}},
        {"moment about z' at mid-span, rigid",
         '0',
         Load(2, 3, 0, {0, 0, m}),
         xy,
         {-1.5 * m / L, 1.5 * m / L, -m / 4, -m / 4}},
        {"moment about y' at mid-span, rigid",
         '0',
         Load(2, 3, 0, {0, m, 0}),
         xz,
         {1.5 * m / L, -1.5 * m / L, -m / 4, -m / 4}},
        {"moment about z' at the hinged begin",
         'B',
         Load(2, 0, 0, {0, 0, m}),
         xy,
         {-1.5 * m / L, 1.5 * m / L, 0, -m / 2}},
        {"moment about z', simple beam", '2', Load(2, 2, 0, {0, 0, m}), xy, {-m / L, m / L, 0, 0}},
        {"moment about y', simple beam", '2', Load(2, 2, 0, {0, m, 0}), xz, {m / L, -m / L, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRaam3Shares s = Shares(c.hinge, L, c.load);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(Near(c.expected[i], s[static_cast<std::size_t>(c.at[i])], 1e-12, 1e-12))
                << "share " << c.at[i];
    }
}

// For every hinge code and load type the shares carry the load's resultant and
// its moments about the begin joint in both planes; released ends take no moment.
TEST(SpaceFrameLoads, SharesAreStaticallyEquivalentToTheLoadInBothPlanes) {
    const double L = 7, a = 2.5, b = 3;
    struct Case {
        TRaam3Load load;
        double fy, fz; // resultants along y' and z'
        double mz, my; // moments about z' and y' at the begin joint
    };
    const double py = -4, pz = 3, p2y = -10, p2z = 7, my = 5, mz = -6;
    // The linear load is split into a uniform part acting at a + b / 2 and a triangle of the
    // difference acting at a + 2b / 3. Across y' that is -12 at 4 and -9 at 4.5, so linY = -21 and
    // armY = -88.5.
    const double linY = (py + p2y) / 2 * b, linZ = (pz + p2z) / 2 * b;
    const double armY = py * b * (a + b / 2) + (p2y - py) * b / 2 * (a + 2 * b / 3);
    const double armZ = pz * b * (a + b / 2) + (p2z - pz) * b / 2 * (a + 2 * b / 3);
    const Case cases[] = {
        {Load(1, a, 0, {1, py, pz}), py, pz, py * a, -pz * a},
        {Load(2, a, 0, {0, my, mz}), 0, 0, mz, my},
        {Load(3, 0, 0, {1, py, pz}), py * L, pz * L, py * L * L / 2, -pz * L * L / 2},
        {Load(4, a, 0, {1, py, pz}), py * (L - a), pz * (L - a), py * (L - a) * L / 2,
         -pz * (L - a) * L / 2},
        {Load(5, a, b, {1, py, pz}, {2, p2y, p2z}), linY, linZ, armY, -armZ},
    };
    for (char hinge : {'0', 'B', 'E', '2'})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "hinge " << hinge << " type " << c.load.Type);
            const TRaam3Shares s = Shares(hinge, L, c.load);
            EXPECT_TRUE(Near(c.fy, s[F1y] + s[F2y], 1e-12, 1e-12));
            EXPECT_TRUE(Near(c.fz, s[F1z] + s[F2z], 1e-12, 1e-12));
            EXPECT_TRUE(Near(c.mz, s[F2y] * L + s[M1z] + s[M2z], 1e-12, 1e-12));
            // A force along +z' at distance L has the moment -L * Fz about y', hence the minus
            // sign that the check about z' does not have.
            EXPECT_TRUE(Near(c.my, -s[F2z] * L + s[M1y] + s[M2y], 1e-12, 1e-12));
            if (hinge == 'B' || hinge == '2') {
                EXPECT_EQ(0, s[M1x]);
                EXPECT_EQ(0, s[M1y]);
                EXPECT_EQ(0, s[M1z]);
            }
            if (hinge == 'E' || hinge == '2') {
                EXPECT_EQ(0, s[M2x]);
                EXPECT_EQ(0, s[M2y]);
                EXPECT_EQ(0, s[M2z]);
            }
        }
}

// Along the member the load goes to the ends as to those of a bar held axially
// at both ends, whatever the hinges: by the lever rule of its resultant.
TEST(SpaceFrameLoads, AxialSharesFollowTheLoadsPosition) {
    const double L = 6;
    struct Case {
        TRaam3Load load;
        double begin, end;
    };
    const Case cases[] = {
        {Load(1, 1, 0, {10, 0, 0}), 50.0 / 6, 10.0 / 6},
        {Load(2, 1, 0, {10, 0, 0}), 0, 0},
        {Load(3, 0, 0, {2, 0, 0}), 6, 6},
        {Load(4, 1.5, 0, {2, 0, 0}), 4.5, 4.5},
        // 8 kN with its centroid 1 + 2 (2 + 12) / 24 = 13/6 m from the begin.
        {Load(5, 1, 2, {2, 0, 0}, {6, 0, 0}), 8 - 8 * 13.0 / 36, 8 * 13.0 / 36},
    };
    for (char hinge : {'0', 'B', 'E', '2'})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "hinge " << hinge << " type " << c.load.Type);
            const TRaam3Shares s = Shares(hinge, L, c.load);
            EXPECT_TRUE(Near(c.begin, s[F1x]));
            EXPECT_TRUE(Near(c.end, s[F2x]));
        }
}

// A torque of 8 kNm at 1 m on a 6 m member: a shaft held at both ends takes
// 8 x 5/6 at the begin and 8 x 1/6 at the end. Hinged at one end, the member
// carries no torsion beyond what statics gives the held end: all of it. Hinged at
// both ends it has no share here; the solve refuses such a load.
TEST(SpaceFrameLoads, TorsionOfAMomentLoadFollowsItsPosition) {
    const TRaam3Load torque = Load(2, 1, 0, {8, 0, 0});
    struct Case {
        char hinge;
        double m1x, m2x;
    };
    const Case cases[] = {{'0', 40.0 / 6, 8.0 / 6}, {'B', 0, 8}, {'E', 8, 0}, {'2', 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hinge);
        const TRaam3Shares s = Shares(c.hinge, 6, torque);
        EXPECT_TRUE(Near(c.m1x, s[M1x], 1e-12, 0));
        EXPECT_TRUE(Near(c.m2x, s[M2x], 1e-12, 0));
        EXPECT_EQ(0, s[F1y]);
        EXPECT_EQ(0, s[F1z]);
    }
    // Line loads and forces never twist.
    const TRaam3Shares s = Shares('0', 6, Load(3, 0, 0, {5, 5, 5}));
    EXPECT_EQ(0, s[M1x]);
    EXPECT_EQ(0, s[M2x]);
}

TEST(SpaceFrameLoads, UnknownHingeOrTypeGivesNoShares) {
    TRaam3Shares s{};
    EXPECT_FALSE(Raam3LoadShares('X', 5, Load(3, 0, 0, {0, 1, 0}), s));
    EXPECT_FALSE(Raam3LoadShares('0', 5, Load(6, 0, 0, {0, 1, 0}), s));
    EXPECT_FALSE(Raam3OwnWeightShares('x', MemberRotation(1, 0, 0, 1), -1, 5, s));
}

// Here q = -0.414 and qL / 2 = -1.242; with L = 6, qL2 / 12 has the same value, so M1z equals F1y.
// Weight acts along global -y, which is across a lying member and along an upright one.
TEST(SpaceFrameLoads, OwnWeightOfHorizontalAndVerticalMembers) {
    const double M = 42.2, L = 6, q = -M * 9.81 / 1000;
    TRaam3Shares s{};
    ASSERT_TRUE(Raam3OwnWeightShares('0', MemberRotation(1, 0, 0, 1), q, L, s));
    EXPECT_TRUE(Near(-M * 9.81 * L / 2000, s[F1y]));
    EXPECT_TRUE(Near(-M * 9.81 * L / 2000, s[F2y]));
    EXPECT_TRUE(Near(-M * 9.81 * L * L / 12000, s[M1z]));
    EXPECT_TRUE(Near(M * 9.81 * L * L / 12000, s[M2z]));
    EXPECT_EQ(0, s[F1x]);
    EXPECT_EQ(0, s[M1y]);
    // Standing upright: all of it along the member, no moments.
    ASSERT_TRUE(Raam3OwnWeightShares('0', MemberRotation(0, 1, 0, 0), q, L, s));
    // The same s is filled a second time, so the zeros below also show that the bending shares of
    // the lying member were overwritten.
    EXPECT_TRUE(Near(-M * 9.81 * L / 2000, s[F1x]));
    EXPECT_TRUE(Near(-M * 9.81 * L / 2000, s[F2x]));
    for (int i : {F1y, F1z, M1x, M1y, M1z, F2y, F2z, M2x, M2y, M2z})
        EXPECT_EQ(0, s[static_cast<std::size_t>(i)]) << i;
}

// In the x-y plane at 30 degrees, hinged at the begin: the joints get x loads of
// +-Cx Cy q L / 8 and y loads that add up to the weight.
TEST(SpaceFrameLoads, OwnWeightOfAnInclinedMemberHingedAtOneEnd) {
    const double cx = std::sqrt(3.0) / 2, cy = 0.5, L = 4, q = -0.8;
    const TRotation r = MemberRotation(cx, cy, 0, cx);
    TRaam3Shares s{};
    ASSERT_TRUE(Raam3OwnWeightShares('B', r, q, L, s));
    double fb[6] = {}, fe[6] = {};
    std::array<double, 12> ends{};
    Raam3ApplyShares(s, 'B', r, fb, fe, ends);
    // The begin shares are F1x = q cy L / 2 = -0.8 and F1y = 3/8 q cx L = -1.039. In global x that
    // makes cx * -0.8 + cy * 1.039 = -0.173; the end joint gets the opposite amount because weight
    // has no x component.
    EXPECT_TRUE(Near(cx * cy * q * L / 8, fb[0]));
    EXPECT_TRUE(Near(-cx * cy * q * L / 8, fe[0]));
    EXPECT_TRUE(Near(q * L, fb[1] + fe[1]));
    EXPECT_TRUE(Near(0, fb[2] + fe[2], 0, 1e-15));
    EXPECT_EQ(0, fb[5]);
    EXPECT_TRUE(Near(-cx * q * L * L / 8, fe[5]));
    // Member end forces are the negated shares, left in member axes, so the comparison can be
    // exact.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(-s[i], ends[i]) << i;
}

TEST(SpaceFrameLoads, MemberHingedAtBothEndsPassesNoMomentsToItsJoints) {
    TRaam3Shares s{};
    // Distinct values 1 to 12 show which slot landed where, and the identity rotation leaves the
    // begin forces as 1, 2, 3. Raam3ApplyShares itself drops the moments 4 to 6 and 10 to 12, for
    // the joints as well as for the member end forces.
    for (std::size_t i = 0; i < 12; ++i)
        s[i] = static_cast<double>(i + 1);
    double fb[6] = {}, fe[6] = {};
    std::array<double, 12> ends{};
    Raam3ApplyShares(s, '2', MemberRotation(1, 0, 0, 1), fb, fe, ends);
    EXPECT_EQ(1, fb[0]);
    EXPECT_EQ(2, fb[1]);
    EXPECT_EQ(3, fb[2]);
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(0, fb[i]);
        EXPECT_EQ(0, fe[i]);
        EXPECT_EQ(0, ends[i]);
        EXPECT_EQ(0, ends[i + 6]);
    }
    EXPECT_EQ(-7, ends[6]);
}

// A thermal force of 10 along (2, 3, 6) / 7 pushes the begin joint back by 10 * 2/7 in x and the
// end joint forward by 10 * 6/7 in z. The member end forces stay in member axes, so 10 and -10
// appear undivided in the axial slots 0 and 6.
TEST(SpaceFrameLoads, TemperatureActsAlongTheMember) {
    double fb[6] = {}, fe[6] = {};
    std::array<double, 12> ends{};
    Raam3ApplyTemperature(10, 2.0 / 7, 3.0 / 7, 6.0 / 7, fb, fe, ends);
    EXPECT_TRUE(Near(-20.0 / 7, fb[0]));
    EXPECT_TRUE(Near(-30.0 / 7, fb[1]));
    EXPECT_TRUE(Near(60.0 / 7, fe[2]));
    EXPECT_EQ(10, ends[0]);
    EXPECT_EQ(-10, ends[6]);
    EXPECT_EQ(0, fb[3]);
}
