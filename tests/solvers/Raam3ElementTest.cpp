/*
 * Checks the space-frame element against matrices built a second way. TextbookLocal gives the 12 x
 * 12 beam matrix in member axes, Released condenses a hinged end out of it, and Transformation,
 * Transposed and Product turn it to global axes as T^t k T, to be compared entry by entry with
 * Raam3ElementMatrix. The later tests check the member end forces against that matrix, against a
 * rigid motion and against values already in the array. Slots run three translations, then three
 * rotations, begin joint first.
 */
#include "solvers/Raam3Element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/Kern.h"
#include "support/TestSupport.h"

namespace {

using Matrix = std::vector<std::vector<double>>;

Matrix Zero() {
    return Matrix(12, std::vector<double>(12, 0.0));
}

Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix r = Zero();
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t k = 0; k < 12; ++k)
            for (std::size_t j = 0; j < 12; ++j)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

Matrix Transposed(const Matrix& a) {
    Matrix r = Zero();
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = 0; j < 12; ++j)
            r[i][j] = a[j][i];
    return r;
}

// The textbook space beam in member axes (u v w tx ty tz at each end); stiffnesses
// EA, GJ in kN and kNm, EIz, EIy in kNm2.
Matrix TextbookLocal(double EA, double GJ, double EIz, double EIy, double L) {
    Matrix k = Zero();
    // Writing both halves at once keeps k symmetric, so the lines below list entries on and above
    // the diagonal; what is not set stays 0.
    auto set = [&k](std::size_t i, std::size_t j, double v) { k[i][j] = k[j][i] = v; };
    // The coupling terms change sign between the planes, +6 EIz / L2 at (1,5) but -6 EIy / L2 at
    // (2,4), because a positive rotation about y' swings the member towards -z'.
    const double L2 = L * L, L3 = L2 * L;
    set(0, 0, EA / L), set(6, 6, EA / L), set(0, 6, -EA / L);
    set(3, 3, GJ / L), set(9, 9, GJ / L), set(3, 9, -GJ / L);
    // bending in x'y' (v, tz)
    set(1, 1, 12 * EIz / L3), set(7, 7, 12 * EIz / L3), set(1, 7, -12 * EIz / L3);
    set(1, 5, 6 * EIz / L2), set(1, 11, 6 * EIz / L2);
    set(5, 7, -6 * EIz / L2), set(7, 11, -6 * EIz / L2);
    set(5, 5, 4 * EIz / L), set(11, 11, 4 * EIz / L), set(5, 11, 2 * EIz / L);
    // bending in x'z' (w, ty)
    set(2, 2, 12 * EIy / L3), set(8, 8, 12 * EIy / L3), set(2, 8, -12 * EIy / L3);
    set(2, 4, -6 * EIy / L2), set(2, 10, -6 * EIy / L2);
    set(4, 8, 6 * EIy / L2), set(8, 10, 6 * EIy / L2);
    set(4, 4, 4 * EIy / L), set(10, 10, 4 * EIy / L), set(4, 10, 2 * EIy / L);
    return k;
}

// Condenses the three rotations of one end out (their moments stay 0) and puts
// the unit rotational stiffness in their place.
Matrix Released(Matrix k, std::size_t first) {
    // Each pass empties row and column r and softens the rest: at the other end 4EI / L drops to
    // 4EI / L - (2EI / L)^2 / (4EI / L) = 3EI / L, and the torsion term GJ / L drops to 0.
    for (std::size_t r = first; r < first + 3; ++r) {
        const double d = k[r][r];
        if (d == 0)
            continue;
        // The update reads row and column r while it overwrites all of k, so it needs the values
        // from before this pass.
        const Matrix old = k;
        for (std::size_t i = 0; i < 12; ++i)
            for (std::size_t j = 0; j < 12; ++j)
                k[i][j] = old[i][j] - old[i][r] * old[r][j] / d;
    }
    // The released rows are empty by now; a 1 on the diagonal gives these rotations a pivot
    // without coupling them to anything.
    for (std::size_t r = first; r < first + 3; ++r)
        k[r][r] = 1.0;
    return k;
}

// The rows of the rotation are the member axes in global components, so t takes a global vector to
// member axes, with one 3 x 3 block for each triple of slots.
Matrix Transformation(const TRotation& a) {
    const TRotation& R = a;
    Matrix t = Zero();
    for (std::size_t b = 0; b < 12; b += 3)
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j)
                t[b + i][b + j] = R[i][j];
    return t;
}

struct TMember {
    TStaaf member;
    TProfiel section;
    TMateriaal material;
};

// No direction cosine is zero, so a wrong term in the turned matrix cannot hide behind one. Cxz is
// the horizontal part of the direction, sqrt(2^2 + 6^2) / 7, and has to agree with Cx and Cz.
// Hinge keeps its default; tests that need a code set it on a copy.
TMember Skew(int angle = 0) {
    TMember m;
    // From (0,0,0) to (2,3,6): length 7.
    m.member.Length = 7;
    m.member.Cx = 2.0 / 7;
    m.member.Cy = 3.0 / 7;
    m.member.Cz = 6.0 / 7;
    m.member.Cxz = std::sqrt(40.0) / 7;
    m.member.Angle = angle;
    m.section.Ax = 53.8;
    m.section.Ix = 8356;
    m.section.Iy = 603.8;
    m.section.It = 20.1;
    m.material.E = 21000;
    m.material.G = 8100;
    return m;
}

void ExpectMatrix(const Matrix& expected, const TRaam3Matrix& ke) {
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = 0; j < 12; ++j) {
            SCOPED_TRACE(testing::Message() << "entry " << i << "," << j);
            EXPECT_TRUE(Near(expected[i][j], ke[i][j], 1e-10, 1e-6));
        }
}

} // namespace

TEST(SpaceFrameAxes, MemberAxesAreRightHandedWithZHorizontal) {
    const TRotation r = MemberRotation(Skew().member);
    const auto &x = r[0], &y = r[1], &z = r[2];
    EXPECT_TRUE(Near(z[0], x[1] * y[2] - x[2] * y[1]));
    EXPECT_TRUE(Near(z[1], x[2] * y[0] - x[0] * y[2], 0, 1e-15));
    EXPECT_TRUE(Near(z[2], x[0] * y[1] - x[1] * y[0]));
    EXPECT_TRUE(Near(1, y[0] * y[0] + y[1] * y[1] + y[2] * y[2]));
}

// A vertical member has no horizontal projection to derive z' from. Its axes are x' = (0,1,0), y'
// = (-1,0,0) and z' = (0,0,1), which takes (5,-10,2) to (-10,-5,2) and back. The conversions
// overwrite their arguments, so each step starts from the result of the one before; with 'L' the
// components already are in member axes and stay as they are.
TEST(SpaceFrameAxes, VerticalMemberTakesFixedAxes) {
    TStaaf up;
    up.Cy = 1;
    double x = 5, y = -10, z = 2;
    const TRotation r = MemberRotation(up);
    Raam3LoadToLocal(r, 'G', x, y, z);
    EXPECT_EQ(-10, x);
    EXPECT_EQ(-5, y);
    EXPECT_EQ(2, z);
    Raam3LocalToGlobal(r, x, y, z);
    EXPECT_EQ(5, x);
    EXPECT_EQ(-10, y);
    EXPECT_EQ(2, z);
    Raam3LoadToLocal(r, 'L', x, y, z);
    EXPECT_EQ(5, x);
}

TEST(SpaceFrameElement, StiffnessValuesInKilonewtonMetre) {
    const TMember m = Skew(90);
    const TRaam3Stiffness k = Raam3Stiffness(m.member, m.section, m.material);
    EXPECT_TRUE(Near(53.8 * 21000 / 7, k.EA));
    EXPECT_TRUE(Near(8100 * 20.1 / 7 / 10000, k.GJ));
    // Turned by 90 degrees: the minor axis bends in the x'y' plane.
    EXPECT_TRUE(Near(4 * 21000 * 603.8 / 10000 / 7, k.k4z, 1e-8));
    EXPECT_TRUE(Near(12 * 21000.0 * 8356 / 10000 / 343, k.k12y, 1e-8));
}

TEST(SpaceFrameElement, RigidMemberIsTheTextbookBeamTurnedToGlobalAxes) {
    for (int angle : {0, 30}) {
        SCOPED_TRACE(angle);
        const TMember m = Skew(angle);
        const TRaam3Stiffness k = Raam3Stiffness(m.member, m.section, m.material);
        const TRotation r = MemberRotation(m.member);
        TStaaf member = m.member;
        member.Hinge = '0';
        TRaam3Matrix ke;
        ASSERT_TRUE(Raam3ElementMatrix(member, r, k, ke));
        const double L = 7;
        const Matrix t = Transformation(r);
        // The fields hold EA / L, GJ / L and 2EI / L, so multiplying by L, or by L / 2 for
        // bending, gives back what TextbookLocal expects. This comparison covers how the matrix is
        // put together, not the stiffness values themselves.
        const Matrix local = TextbookLocal(k.EA * L, k.GJ * L, k.k2z * L / 2, k.k2y * L / 2, L);
        ExpectMatrix(Product(Transposed(t), Product(local, t)), ke);
        // one term written out: r21 r31 (k6z - k6y)
        EXPECT_TRUE(Near(r[1][0] * r[2][0] * (k.k6z - k.k6y), ke[0][3], 1e-10, 1e-9));
    }
}

TEST(SpaceFrameElement, HingedEndIsCondensedWithoutTorsionAndKeepsUnitRotations) {
    const TMember m = Skew(20);
    const TRaam3Stiffness k = Raam3Stiffness(m.member, m.section, m.material);
    const TRotation r = MemberRotation(m.member);
    const double L = 7;
    const Matrix t = Transformation(r);
    const Matrix rigid = TextbookLocal(k.EA * L, k.GJ * L, k.k2z * L / 2, k.k2y * L / 2, L);
    for (char hinge : {'B', 'E'}) {
        SCOPED_TRACE(hinge);
        TStaaf member = m.member;
        member.Hinge = hinge;
        TRaam3Matrix ke;
        ASSERT_TRUE(Raam3ElementMatrix(member, r, k, ke));
        // The second argument is the first rotation slot of the hinged end. The unit block placed
        // there is an identity, and R^t I R is again the identity, so the ones survive the turn to
        // global axes.
        const Matrix local = Released(rigid, hinge == 'B' ? 3 : 9);
        ExpectMatrix(Product(Transposed(t), Product(local, t)), ke);
        // no torsion about the member axis at the held end either
        const std::size_t held = hinge == 'B' ? 9 : 3;
        // The product x'^t K x' over the held end's rotation block is its stiffness against twist;
        // with the other end free to turn it must vanish.
        double torsion = 0;
        const auto& x = r[0];
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j)
                torsion += x[i] * ke[held + i][held + j] * x[j];
        EXPECT_TRUE(Near(0, torsion, 0, 1e-9));
    }
}

TEST(SpaceFrameElement, MemberHingedAtBothEndsIsABarWithUnitRotations) {
    const TMember m = Skew();
    const TRaam3Stiffness k = Raam3Stiffness(m.member, m.section, m.material);
    TStaaf member = m.member;
    member.Hinge = '2';
    TRaam3Matrix ke;
    ASSERT_TRUE(Raam3ElementMatrix(member, MemberRotation(member), k, ke));
    const double c[3] = {2.0 / 7, 3.0 / 7, 6.0 / 7};
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = 0; j < 12; ++j) {
            // Slots 0-2 and 6-8 are translations. Their terms are +EA ci cj within a joint and -EA
            // ci cj between the joints: entry (0,7) is -161400 * 2/7 * 3/7 = -19763.
            const bool ti = i % 6 < 3, tj = j % 6 < 3;
            double expected = 0;
            if (ti && tj)
                expected = ((i < 6) == (j < 6) ? 1 : -1) * k.EA * c[i % 6] * c[j % 6];
            else if (i == j)
                expected = 1.0;
            EXPECT_TRUE(Near(expected, ke[i][j], 1e-12, 1e-12)) << i << "," << j;
        }
}

TEST(SpaceFrameElement, UnknownHingeCodeGivesNoMatrix) {
    const TMember m = Skew();
    TStaaf member = m.member;
    member.Hinge = 'Q';
    TRaam3Matrix ke{};
    EXPECT_FALSE(Raam3ElementMatrix(member, MemberRotation(member),
                                    Raam3Stiffness(member, m.section, m.material), ke));
}

TEST(SpaceFrameElement, EndForcesAreTheElementResponseInMemberAxes) {
    const TMember m = Skew(15);
    const TRaam3Stiffness k = Raam3Stiffness(m.member, m.section, m.material);
    const TRotation r = MemberRotation(m.member);
    const TRaam3Vector d = {0.001, -0.002, 0.0015, 0.0005,  -0.0003, 0.0002,
                            0.003, 0.001,  -0.001, -0.0007, 0.0004,  0.0009};
    for (char hinge : {'0', 'B', 'E'}) {
        SCOPED_TRACE(hinge);
        TStaaf member = m.member;
        member.Hinge = hinge;
        TRaam3Matrix ke;
        ASSERT_TRUE(Raam3ElementMatrix(member, r, k, ke));
        TRaam3Vector global{};
        for (std::size_t i = 0; i < 12; ++i)
            for (std::size_t j = 0; j < 12; ++j)
                global[i] += ke[i][j] * d[j];
        // The product ke * d is in global axes, whereas Raam3AddEndForces delivers member axes, so
        // each triple is turned in place before the comparison.
        for (std::size_t b = 0; b < 12; b += 3)
            Raam3LoadToLocal(r, 'G', global[b], global[b + 1], global[b + 2]);
        std::array<double, 12> f{};
        Raam3AddEndForces(hinge, r, k, d, f);
        for (std::size_t i = 0; i < 12; ++i) {
            // At a released end the product still holds the unit stiffness times the rotation,
            // 0.0005 in slot 3 before the turn. That is no moment in the member, so 0 is expected
            // there.
            const bool released = (hinge == 'B' && i >= 3 && i < 6) || (hinge == 'E' && i >= 9);
            SCOPED_TRACE(i);
            EXPECT_TRUE(Near(released ? 0.0 : global[i], f[i], 1e-9, 1e-6));
        }
    }
}

TEST(SpaceFrameElement, RigidBodyMotionGivesNoEndForces) {
    const TMember m = Skew(15);
    const TRaam3Stiffness k = Raam3Stiffness(m.member, m.section, m.material);
    const TRotation r = MemberRotation(m.member);
    const double u[3] = {0.01, -0.02, 0.005}, t[3] = {0.001, -0.002, 0.0015};
    const double x[3] = {2, 3, 6}; // from begin to end
    // The rotation t moves the end joint by t x x = (-0.0165, -0.003, 0.007). This is
    // perpendicular to the member, so the length is unchanged to first order; with the product
    // reversed the member would bend.
    const double cross[3] = {t[1] * x[2] - t[2] * x[1], t[2] * x[0] - t[0] * x[2],
                             t[0] * x[1] - t[1] * x[0]};
    TRaam3Vector d{};
    for (std::size_t i = 0; i < 3; ++i) {
        d[i] = u[i];
        d[3 + i] = t[i];
        d[6 + i] = u[i] + cross[i];
        d[9 + i] = t[i];
    }
    for (char hinge : {'0', 'B', 'E', '2'}) {
        SCOPED_TRACE(hinge);
        std::array<double, 12> f{};
        Raam3AddEndForces(hinge, r, k, d, f);
        for (double v : f)
            EXPECT_TRUE(Near(0, v, 0, 1e-6));
    }
}

// Zero displacements add nothing, so the result shows the hinge alone: it clears the three moments
// of a released end. Other values already in the array survive the call, also when the code is
// unknown.
TEST(SpaceFrameElement, ReleasedEndForcesKeepWhatTheHingeLeaves) {
    const TMember m = Skew();
    const TRaam3Stiffness k = Raam3Stiffness(m.member, m.section, m.material);
    const TRotation r = MemberRotation(m.member);
    const TRaam3Vector still{};
    struct Case {
        char hinge;
        std::array<double, 12> after;
    };
    const std::array<double, 12> before = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Case cases[] = {
        {'0', before},
        {'B', {1, 2, 3, 0, 0, 0, 7, 8, 9, 10, 11, 12}},
        {'E', {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}},
        {'2', {1, 2, 3, 0, 0, 0, 7, 8, 9, 0, 0, 0}},
        {'?', before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hinge);
        std::array<double, 12> f = before;
        Raam3AddEndForces(c.hinge, r, k, still, f);
        EXPECT_EQ(c.after, f);
    }
}
