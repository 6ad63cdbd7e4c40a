#include "results/EffectiveSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CheckFixture.h"
#include "support/TestSupport.h"

using namespace checktest;

namespace {

// A welded girder with a slender web: H 600, B 200, Tw 6, Tf 15, no root, d = 570.
TProfiel Girder(double tw = 6) {
    TProfiel s = Ipe300("GIRDER");
    s.H = 600;
    s.B = 200;
    s.Tw = tw;
    s.Tf = 15;
    s.R = 0;
    s.Ax = 94.2;
    s.Wx = 2020.2;
    Derive(s);
    return s;
}

// Pure compression, fy 235 (eps 1):
// flange c = 97, k = 0.43, lambda_p = (97/15) / (28.4 sqrt 0.43) = 0.34724 -> rho 1, bf = 200;
// web k = 8.2 / 2.05 = 4, lambda_p = 95 / 56.8 = 1.67254,
// rho = (1.67254 - 0.055 * 4) / 1.67254^2 = 0.51925, beff = 295.97, halves 147.99.
TEST(EffectiveWidths, SlenderWebInCompression) {
    const TProfiel s = Girder();
    const TEffectiveWidths w = EffectiveWidths(s, Steel(), 1, 1);
    const double lp = 95 / 56.8;
    const double rho = (lp - 0.22) / (lp * lp);
    EXPECT_TRUE(Near(0.51925, rho, 1e-4));
    EXPECT_TRUE(Near(200, w.Bf, 1e-12));
    EXPECT_TRUE(Near(rho * 570 / 2 + 15, w.Be1, 1e-12));
    EXPECT_TRUE(Near(rho * 570 / 2 + 15, w.Be2, 1e-12));
    EXPECT_TRUE(Near(rho * 570 + 30, w.Hw, 1e-12));
    EXPECT_TRUE(Near((200 * 15 + (rho * 570 + 30) * 6 + 15 * 200) / 100, w.Aeff, 1e-12));
    EXPECT_TRUE(Near(79.558, w.Aeff, 1e-4));
}

TEST(EffectiveWidths, ReductionStaysBetweenTenthAndOne) {
    // d/Tw = 1140: lambda_p = 20.07 gives 0.049, raised to 0.1.
    const TProfiel s = Girder(0.5);
    const TEffectiveWidths w = EffectiveWidths(s, Steel(), 1, 1);
    EXPECT_TRUE(Near(0.1 * 570 / 2 + 15, w.Be1, 1e-12));
    // A stocky web keeps its full depth.
    const TProfiel stocky = Girder(30);
    EXPECT_TRUE(Near(570 + 30, EffectiveWidths(stocky, Steel(), 1, 1).Hw, 1e-12));
}

// A plate carries its whole width up to lambda_p = 0.673 (internal, uniform
// compression) or 0.748 (outstand), EN 1993-1-5 4.4 (2): below, the reduction
// formula falls again. The girder with flanges 40 thick: c/t = 2.425, lambda_p =
// 0.130, bf = B = 200 (the formula gave rho < 0, raised to 0.1: bf = 25.4). SHS
// 200x10 walls in S235: c/t = 17, lambda_p = 0.299, whole (the formula: 0.885).
TEST(EffectiveWidths, StockyPlatesCarryWhole) {
    TProfiel s = Girder();
    s.Tf = 40;
    Derive(s);
    EXPECT_TRUE(Near(200, EffectiveWidths(s, Steel(), 1, 1).Bf, 1e-12));
    const TProfiel tube = HotFinishedTube("SHS 200x10", 200, 200, 10);
    const TEffectiveWidths w = EffectiveWidths(tube, Steel(), 1, 1);
    EXPECT_TRUE(Near(200, w.Bf, 1e-12));
    EXPECT_EQ(0, w.WebLost);
}

TEST(EffectiveWidths, WebInBendingUsesShiftedNeutralAxis) {
    const TProfiel s = Girder();
    // With bf = B the effective section is symmetric: e = H / 2 and psi = -1,
    // k = 7.81 + 6.29 + 9.78 = 23.88, lambda_p = 95 / (28.4 sqrt 23.88) = 0.68453,
    // rho = (0.68453 - 0.11) / 0.68453^2 = 1.226 -> 1: beff = 570 / 2, be1 = 0.4 beff.
    const TEffectiveWidths w = EffectiveWidths(s, Steel(), -0.5, 1);
    EXPECT_TRUE(Near(-1.0, w.PsiW, 1e-12));
    EXPECT_TRUE(Near(0.4 * 285 + 15, w.Be1, 1e-12));
    EXPECT_TRUE(Near(0.6 * 285 + 15, w.Be2, 1e-12));
}

// The girder in compression: rectangles at their centroid heights above the
// tension fibre, compression flange bf x Tf at H - Tf/2, tension flange B x Tf at
// Tf/2, web Tw x be1 at H - Tf - R - be1/2 and web Tw x be2 at be2/2;
// e = sum(A y) / sum(A), I = sum(A (y - e)^2 + b h^3 / 12), z = max(e, H - e).
TEST(EffectiveProps, MajorAxisOfISection) {
    const TProfiel s = Girder();
    const TEffectiveWidths w = EffectiveWidths(s, Steel(), 1, 1);
    const TEffectiveProps p = EffectivePropsMajor(s, 1, w);
    const double be = w.Be1; // = Be2
    const double a[4] = {3000, 3000, 6 * be, 6 * be};
    const double y[4] = {592.5, 7.5, 585 - be / 2, be / 2};
    const double own[4] = {200 * 15.0 * 15 * 15 / 12, 200 * 15.0 * 15 * 15 / 12,
                           6 * be * be * be / 12, 6 * be * be * be / 12};
    const double e =
        (a[0] * y[0] + a[1] * y[1] + a[2] * y[2] + a[3] * y[3]) / (a[0] + a[1] + a[2] + a[3]);
    double i = 0;
    for (int k = 0; k < 4; ++k)
        i += a[k] * (y[k] - e) * (y[k] - e) + own[k];
    const double z = std::max(e, 600 - e);
    EXPECT_TRUE(Near(z, p.Z, 1e-12));
    EXPECT_TRUE(Near(i / z / 1000, p.Weff, 1e-12));
}

TEST(EffectiveProps, MinorAxisOfISection) {
    const TProfiel s = Girder();
    const TEffectiveWidths w = EffectiveWidths(s, Steel(), 1, 1);
    const TEffectiveProps p = EffectivePropsMinor(s, w);
    // web about its own axis, tension flange in two halves at B/4, compression
    // flange in two halves at bf/2.
    const double i = w.Hw * 6.0 * 6 * 6 / 12 +
                     2 * (15 * 100 * 50.0 * 50 + 15 * 100.0 * 100 * 100 / 12) +
                     2 * (15 * 100 * 100.0 * 100 + 15 * 100.0 * 100 * 100 / 12);
    EXPECT_TRUE(Near(100, p.Z, 1e-12));
    EXPECT_TRUE(Near(i / 100 / 1000, p.Weff, 1e-12));
}

TEST(EffectiveProps, CircularTubeUsesFixedFractions) {
    TProfiel s = Ipe300("CHS");
    s.Shape = "C";
    s.Ex = 110;
    s.Ey = 110;
    s.Wx = s.Wy = 270;
    Derive(s);
    for (double psi : {1.0, 0.3, -0.8}) {
        SCOPED_TRACE(psi);
        const TEffectiveWidths w = EffectiveWidths(s, Steel(), psi, 1);
        const TEffectiveProps major = EffectivePropsMajor(s, psi, w);
        const TEffectiveProps minor = EffectivePropsMinor(s, w);
        EXPECT_TRUE(Near(82.5, major.Z, 1e-12));
        EXPECT_TRUE(Near(178.2, major.Weff, 1e-12));
        EXPECT_TRUE(Near(82.5, minor.Z, 1e-12));
        EXPECT_TRUE(Near(178.2, minor.Weff, 1e-12));
    }
}

// Tube walls are internal elements (EN 1993-1-5 Table 4.1, k = 4.0 in uniform
// compression) and the effective section is the gross one, corners included,
// less the parts that do not carry.
// SHS 200x5 in S355 (eps 0.81362), compressed: c = d = 185, c/t = 37,
// lambda_p = 37 / (28.4 eps 2) = 0.80063, rho = (0.80063 - 0.22) / 0.80063^2
// = 0.90580; each wall loses 0.09420 * 185 = 17.42 mm: Aeff = 38.732 - 4 * 17.42
// * 5 / 100 = 35.247 cm2 (the outstand factor 0.43 gave 26.65).
TEST(EffectiveWidths, TubeWallsAreInternalElements) {
    const TProfiel s = HotFinishedTube("SHS 200x5", 200, 200, 5);
    ASSERT_TRUE(Near(38.7317, s.Ax, 1e-5));
    const TEffectiveWidths w = EffectiveWidths(s, Steel(355), 1, 1);
    EXPECT_TRUE(Near(35.2465, w.Aeff, 1e-5));
    EXPECT_TRUE(Near(200 - 0.094195 * 185, w.Bf, 1e-5));
    // Stocky walls lose nothing: the gross area, not the sum of the flat plates.
    const TProfiel stocky = HotFinishedTube("SHS 200x10", 200, 200, 10);
    EXPECT_TRUE(Near(stocky.Ax, EffectiveWidths(stocky, Steel(355), 1, 1).Aeff, 1e-12));
}

// SHS 200x4.5 in S355 bent about the major axis: the compressed flange c/t =
// 41.444, lambda_p = 0.89680, rho = 0.84153, a strip of 29.555 mm x 4.5 mm at
// 197.75 mm from the tension face does not carry; the webs (psi = -0.926 from the
// shifted axis, k = 22.02, lambda_p = 0.382) carry whole. Gross A = 34.973 cm2, I =
// 2220.381 cm4: A = 3364.27 mm2, e = 96.136 mm, I = 20882529 mm4, z = 103.864 mm,
// Weff = 201.056 cm3 (Wel 222.038). Bent about the minor axis it is the same tube
// turned: one web pressed, the same Weff.
TEST(EffectiveProps, TubeIsTheGrossSectionLessItsStrips) {
    const TProfiel s = HotFinishedTube("SHS 200x4.5", 200, 200, 4.5);
    const TEffectiveWidths major = EffectiveWidths(s, Steel(355), -1, 1);
    const TEffectiveProps pm = EffectivePropsMajor(s, major.PsiW, major);
    EXPECT_TRUE(Near(103.864, pm.Z, 1e-5));
    EXPECT_TRUE(Near(201.056, pm.Weff, 1e-5));
    const TEffectiveWidths minor = EffectiveWidths(s, Steel(355), 1, -1);
    const TEffectiveProps pn = EffectivePropsMinor(s, minor);
    EXPECT_TRUE(Near(103.864, pn.Z, 1e-5));
    EXPECT_TRUE(Near(201.056, pn.Weff, 1e-5));
    // Fully effective walls give the elastic moduli of the tube.
    const TProfiel stocky = HotFinishedTube("SHS 200x10", 200, 200, 10);
    const TEffectiveWidths full = EffectiveWidths(stocky, Steel(), -1, -1);
    EXPECT_TRUE(Near(stocky.Wx, EffectivePropsMajor(stocky, full.PsiW, full).Weff, 1e-12));
    EXPECT_TRUE(Near(stocky.Wy, EffectivePropsMinor(stocky, full).Weff, 1e-12));
}

} // namespace
