/*
 * Checks the conversion between global axes and a member's own axes with values that can be worked
 * out by hand. The first test turns section values through an angle, the others turn load
 * components with the direction cosines cx, cy, cz and cxz. Space cases go to local axes and back,
 * so the two conversions must undo each other. A last argument of false selects the plane case.
 */
#include "model/MemberAxes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/TestSupport.h"

namespace {

TEST(MemberAxes, RotatedSectionValues) {
    struct Case {
        const char* name;
        double (*op)(double, double, double);
        double a, b, angle, expected;
    } cases[] = {
        {"inertia z at 0", RotatedInertiaZ, 100, 20, 0, 100},
        {"inertia y at 0", RotatedInertiaY, 100, 20, 0, 20},
        {"inertia z at 90", RotatedInertiaZ, 100, 20, 90, 20},
        {"inertia y at 90", RotatedInertiaY, 100, 20, 90, 100},
        // cos^2 45 = sin^2 45 = 1/2
        {"inertia z at 45", RotatedInertiaZ, 100, 20, 45, 60},
        {"fibre z at 0", RotatedFibreDistanceZ, 150, 75, 0, 150},
        {"fibre z at 90", RotatedFibreDistanceZ, 150, 75, 90, 75},
        {"fibre y at 0", RotatedFibreDistanceY, 150, 75, 0, 75},
        {"fibre y at 90", RotatedFibreDistanceY, 150, 75, 90, 150},
        // cos 180 = -1, sin 180 ~ 0: the signed comparison picks the sine term.
        {"fibre z at 180 compares signed", RotatedFibreDistanceZ, 150, 75, 180, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The absolute tolerance serves the row that expects 0, where sin 180 leaves a tiny
        // remainder.
        EXPECT_TRUE(Near(c.expected, c.op(c.a, c.b, c.angle), 1e-8, 1e-6));
    }
}

TEST(MemberAxes, LoadToLocal2D) {
    double x = 0, y = 0;
    // Axes code 'L' says the load is already local, so it passes through unchanged and is compared
    // exactly.
    LoadToLocal2D(x, y, 'L', 3, 4, 0.6, 0.8);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    // Member at 3-4-5 slope; a vertical load of -10 splits into -8 along and -6 across.
    LoadToLocal2D(x, y, 'G', 0, -10, 0.6, 0.8);
    EXPECT_TRUE(Near(-8, x));
    EXPECT_TRUE(Near(-6, y));
}

TEST(MemberAxes, LoadToLocal3DAndBack) {
    struct Case {
        const char* name;
        double cx, cy, cz, cxz;
        double f[3];
        double local[3];
    } cases[] = {
        {"horizontal along x", 1, 0, 0, 1, {0, -10, 0}, {0, -10, 0}},
        {"vertical", 0, 1, 0, 0, {5, -10, 2}, {-10, -5, 2}},
        // Along z: y stays global y, z points to -x.
        {"horizontal along z", 0, 0, 1, 1, {1, 2, 3}, {3, 2, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double x = 0, y = 0, z = 0;
        LoadToLocal3D(x, y, z, c.f[0], c.f[1], c.f[2], c.cx, c.cy, c.cz, c.cxz, 'G', true);
        EXPECT_TRUE(Near(c.local[0], x));
        EXPECT_TRUE(Near(c.local[1], y));
        EXPECT_TRUE(Near(c.local[2], z));
        // x, y and z go in as local and come out as global components. The vertical row has cxz =
        // 0, so a formula that divides by cxz cannot serve it.
        LocalToGlobal3D(x, y, z, c.cx, c.cy, c.cz, c.cxz, true);
        EXPECT_TRUE(Near(c.f[0], x));
        EXPECT_TRUE(Near(c.f[1], y));
        EXPECT_TRUE(Near(c.f[2], z));
    }
}

TEST(MemberAxes, SkewMemberAxesAreOrthonormal) {
    const double d[3] = {2, 3, -6}; // length 7
    const TRotation r = MemberRotation(d[0] / 7, d[1] / 7, d[2] / 7, std::sqrt(40.0) / 7);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double dot = 0;
            for (int k = 0; k < 3; ++k)
                dot += r[i][k] * r[j][k];
            EXPECT_TRUE(Near(i == j ? 1.0 : 0.0, dot, 0, 1e-14));
        }
    // The local z axis has no global y part; this entry has to be exactly 0, not merely small.
    EXPECT_EQ(r[2][1], 0.0);
}

TEST(MemberAxes, PlaneStructure) {
    double x = 7, y = 7, z = 7;
    LoadToLocal3D(x, y, z, 0, -10, 5, 0.6, 0.8, 0, 0.6, 'G', false);
    EXPECT_TRUE(Near(-8, x));
    EXPECT_TRUE(Near(-6, y));
    EXPECT_EQ(z, 7); // left as it was
    LoadToLocal3D(x, y, z, 1, 2, 3, 0.6, 0.8, 0, 0.6, 'L', false);
    // With 'L' the z component is copied too, even for a plane structure.
    EXPECT_EQ(z, 3);
    LocalToGlobal3D(x, y, z, 0.6, 0.8, 0, 0.6, false);
    EXPECT_TRUE(Near(0.6 - 1.6, x));
    EXPECT_TRUE(Near(0.8 + 1.2, y));
    // z goes in as 3 and comes out as 0: the way back clears it.
    EXPECT_EQ(z, 0);
}

} // namespace
