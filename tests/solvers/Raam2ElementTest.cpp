/*
 * Checks the plane frame element routines against a reference built independently here from small
 * dense matrices. The reference starts as the member-axis beam matrix, has its released rotations
 * condensed out and is then turned to global axes, where it must match the element matrix entry by
 * entry. End forces are then checked against that element matrix, against rigid body motion and
 * against fixed-end values already in the array. The tests share one inclined member, whose
 * direction cosines 0.6 and 0.8 are repeated as literals in the calls, so the two must change
 * together.
 */
#include "solvers/Raam2Element.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Kern.h"
#include "support/TestSupport.h"

namespace {

using Matrix = std::vector<std::vector<double>>;

Matrix Zero(int n) {
    return Matrix(static_cast<std::size_t>(n),
                  std::vector<double>(static_cast<std::size_t>(n), 0.0));
}

// Both matrices must be square and of equal size, since the size of a sets every loop bound.
Matrix Product(const Matrix& a, const Matrix& b) {
    const std::size_t n = a.size();
    Matrix r(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t j = 0; j < n; ++j)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

Matrix Transposed(const Matrix& a) {
    Matrix r = a;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a.size(); ++j)
            r[i][j] = a[j][i];
    return r;
}

// The textbook beam element in member axes (u, v, theta at each end), EI in kNm2.
Matrix TextbookLocal(double EA, double EI, double L) {
    Matrix k = Zero(6);
    const double a = EA / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L,
                 e = 2 * EI / L;
    k[0][0] = k[3][3] = a;
    k[0][3] = k[3][0] = -a;
    k[1][1] = k[4][4] = b;
    k[1][4] = k[4][1] = -b;
    // A positive rotation at either end gives shear +c at the begin and -c at the end, so the two
    // shears balance.
    k[1][2] = k[2][1] = k[1][5] = k[5][1] = c;
    k[2][4] = k[4][2] = k[4][5] = k[5][4] = -c;
    k[2][2] = k[5][5] = d;
    k[2][5] = k[5][2] = e;
    return k;
}

// Static condensation of one rotation (the moment there stays 0).
Matrix Condensed(const Matrix& k, std::size_t r) {
    // Results go into a copy because each entry needs the old row and column r. Those become zero
    // themselves, as k[i][r] - k[i][r] * k[r][r] / k[r][r] = 0; k[r][r] must not be zero.
    Matrix out = k;
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 6; ++j)
            out[i][j] = k[i][j] - k[i][r] * k[r][j] / k[r][r];
    return out;
}

// Turns global components into member axes, one 3 x 3 block per end; the rotation about the
// plane's normal is the same in both systems.
Matrix Rotation(double c, double s) {
    Matrix t = Zero(6);
    for (std::size_t e = 0; e < 6; e += 3) {
        t[e][e] = c;
        t[e][e + 1] = s;
        t[e + 1][e] = -s;
        t[e + 1][e + 1] = c;
        t[e + 2][e + 2] = 1;
    }
    return t;
}

Matrix ToGlobal(const Matrix& local, double c, double s) {
    const Matrix t = Rotation(c, s);
    return Product(Transposed(t), Product(local, t));
}

struct TMember {
    TStaaf member;
    TProfiel section;
    TMateriaal material;
};

// With length 5 the end joint lies at (3, 4) from the begin joint. The angle is in degrees and
// decides which moment of inertia governs bending.
TMember Inclined(int angle = 0) {
    TMember m;
    m.member.Length = 5;
    m.member.Cx = 0.6;
    m.member.Cy = 0.8;
    m.member.Angle = angle;
    m.section.Ax = 53.8;
    m.section.Ix = 8356;
    m.section.Iy = 603.8;
    m.material.E = 21000;
    return m;
}

void ExpectMatrix(const Matrix& expected, const TRaam2Matrix& ke) {
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 6; ++j) {
            SCOPED_TRACE(testing::Message() << "entry " << i << "," << j);
            EXPECT_TRUE(Near(expected[i][j], ke[i][j], 1e-10, 1e-6));
        }
}

} // namespace

TEST(PlaneFrameElement, StiffnessValuesInKilonewtonMetre) {
    const TMember m = Inclined();
    const TRaam2Stiffness k = Raam2Stiffness(m.member, m.section, m.material);
    // The division by 10000 turns kN/cm2 times cm4 into kNm2: 21000 x 8356 / 10000 = 17547.6.
    const double EI = 21000.0 * 8356 / 10000; // kNm2
    EXPECT_TRUE(Near(53.8 * 21000 / 5, k.k1));
    EXPECT_TRUE(Near(2 * EI / 5, k.k2));
    EXPECT_TRUE(Near(6 * EI / 25, k.k3));
    EXPECT_TRUE(Near(12 * EI / 125, k.k4));
}

TEST(PlaneFrameElement, TurnedSectionBendsAboutItsMinorAxis) {
    const TMember m = Inclined(90);
    const TRaam2Stiffness k = Raam2Stiffness(m.member, m.section, m.material);
    // EI is now 21000 x 603.8 / 10000 = 1267.98, so k2 = 2 x 1267.98 / 5 = 507.192.
    EXPECT_TRUE(Near(2 * 21000.0 * 603.8 / 10000 / 5, k.k2, 1e-8));
}

TEST(PlaneFrameElement, RigidMemberIsTheTextbookBeamTurnedToGlobalAxes) {
    const TMember m = Inclined();
    const TRaam2Stiffness k = Raam2Stiffness(m.member, m.section, m.material);
    TRaam2Matrix ke;
    ASSERT_TRUE(Raam2ElementMatrix('0', 0.6, 0.8, k, ke));
    // EA and EI are recovered from the stiffness terms: k1 = EA / L and k2 = 2 EI / L, with L = 5.
    ExpectMatrix(ToGlobal(TextbookLocal(k.k1 * 5, k.k2 * 5 / 2, 5), 0.6, 0.8), ke);
}

TEST(PlaneFrameElement, HingedEndsAreCondensedAndKeepUnitRotationalStiffness) {
    const TMember m = Inclined();
    const TRaam2Stiffness k = Raam2Stiffness(m.member, m.section, m.material);
    const Matrix rigid = TextbookLocal(k.k1 * 5, k.k2 * 5 / 2, 5);
    struct Case {
        char hinge;
        std::vector<std::size_t> released;
    };
    const Case cases[] = {{'B', {2}}, {'E', {5}}, {'2', {2, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hinge);
        Matrix local = rigid;
        for (std::size_t r : c.released)
            local = Condensed(local, r);
        // Condensing leaves a zero row and column for the released rotation; the 1.0 on its
        // diagonal keeps the matrix from being singular there.
        for (std::size_t r : c.released)
            local[r][r] = 1.0;
        TRaam2Matrix ke;
        ASSERT_TRUE(Raam2ElementMatrix(c.hinge, 0.6, 0.8, k, ke));
        ExpectMatrix(ToGlobal(local, 0.6, 0.8), ke);
    }
}

TEST(PlaneFrameElement, UnknownHingeCodeGivesNoMatrix) {
    const TMember m = Inclined();
    const TRaam2Stiffness k = Raam2Stiffness(m.member, m.section, m.material);
    TRaam2Matrix ke{};
    // A marker value, to show that a refused hinge code leaves this entry of the output as it was.
    ke[0][0] = 7;
    EXPECT_FALSE(Raam2ElementMatrix('X', 0.6, 0.8, k, ke));
    EXPECT_EQ(ke[0][0], 7);
    EXPECT_FALSE(Raam2HingeDefined('\0'));
}

// End forces from displacements agree with ke * d turned into member axes, and
// a released end's moment is 0, for every hinge code.
TEST(PlaneFrameElement, EndForcesAreTheElementResponseInMemberAxes) {
    const TMember m = Inclined();
    const TRaam2Stiffness k = Raam2Stiffness(m.member, m.section, m.material);
    const TRaam2Vector d = {0.001, -0.002, 0.0005, 0.003, 0.001, -0.0007};
    for (char hinge : {'0', 'B', 'E'}) {
        SCOPED_TRACE(hinge);
        TRaam2Matrix ke;
        ASSERT_TRUE(Raam2ElementMatrix(hinge, 0.6, 0.8, k, ke));
        double global[6] = {};
        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t j = 0; j < 6; ++j)
                global[i] += ke[i][j] * d[j];
        // Must start at zero, because the end forces are added to what the array holds.
        std::array<double, 12> f{};
        Raam2AddEndForces(hinge, 0.6, 0.8, k, d, f);
        // Places of the plane components among the twelve end forces: two forces and the moment at
        // slots 0, 1, 5 for the begin and 6, 7, 11 for the end.
        const std::size_t at[6] = {0, 1, 5, 6, 7, 11};
        for (std::size_t e = 0; e < 6; e += 3) {
            EXPECT_TRUE(Near(0.6 * global[e] + 0.8 * global[e + 1], f[at[e]], 1e-9, 1e-6));
            EXPECT_TRUE(Near(-0.8 * global[e] + 0.6 * global[e + 1], f[at[e + 1]], 1e-9, 1e-6));
        }
        // Where the rotation is released its 1.0 of stiffness is no moment of the member.
        EXPECT_TRUE(Near(hinge == 'B' ? 0.0 : global[2], f[5], 1e-9, 1e-6));
        // With hinge 'E', global[5] is 1.0 x -0.0007, a product of the unit diagonal alone, so 0
        // is expected instead.
        EXPECT_TRUE(Near(hinge == 'E' ? 0.0 : global[5], f[11], 1e-9, 1e-6));
    }
}

TEST(PlaneFrameElement, RigidBodyMotionGivesNoEndForces) {
    const TMember m = Inclined();
    const TRaam2Stiffness k = Raam2Stiffness(m.member, m.section, m.material);
    // Translation (0.01, 0.02) and a small turn 0.001 about the begin joint.
    const double t = 0.001;
    // The turn moves the end at (3, 4) by (-0.004, 0.003). Along the member that is -0.004 x 0.6 +
    // 0.003 x 0.8 = 0, and across it 0.005 = 0.001 x 5, so the member neither stretches nor bends.
    const TRaam2Vector d = {0.01, 0.02, t, 0.01 - t * 4, 0.02 + t * 3, t};
    for (char hinge : {'0', 'B', 'E', '2'}) {
        SCOPED_TRACE(hinge);
        std::array<double, 12> f{};
        Raam2AddEndForces(hinge, 0.6, 0.8, k, d, f);
        for (double v : f)
            EXPECT_TRUE(Near(0, v, 0, 1e-7));
    }
}

TEST(PlaneFrameElement, BarKeepsFixedEndShearAndClearsMoments) {
    const TMember m = Inclined();
    const TRaam2Stiffness k = Raam2Stiffness(m.member, m.section, m.material);
    std::array<double, 12> f{};
    // Stands for fixed-end forces already present; the shears differ so that a swap would show,
    // and the moments are nonzero so that clearing them is visible.
    f[1] = 3, f[7] = 4, f[5] = 9, f[11] = -9;
    // Stretched by 1 mm along the member.
    const TRaam2Vector d = {0, 0, 0.2, 0.0006, 0.0008, -0.1};
    // The stretch is 0.0006 x 0.6 + 0.0008 x 0.8 = 0.001, with no movement across the member. The
    // large end rotations must have no effect, as both ends are hinged.
    Raam2AddEndForces('2', 0.6, 0.8, k, d, f);
    EXPECT_TRUE(Near(-k.k1 * 0.001, f[0]));
    EXPECT_TRUE(Near(k.k1 * 0.001, f[6]));
    EXPECT_EQ(f[1], 3);
    EXPECT_EQ(f[7], 4);
    EXPECT_EQ(f[5], 0);
    EXPECT_EQ(f[11], 0);
}
