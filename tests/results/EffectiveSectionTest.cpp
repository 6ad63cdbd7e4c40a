#include "results/EffectiveSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CheckFixture.h"
#include "support/TestSupport.h"

using namespace checktest;

namespace {

// A welded girder with a slender web: H 600, B 200, Tw 6, Tf 15, no root, d = 570,
// with the gross values of its plates.
TProfiel Girder(double tw = 6, double b = 200, double tf = 15) {
    TProfiel s = Ipe300("GIRDER");
    s.H = 600;
    s.B = b;
    s.Tw = tw;
    s.Tf = tf;
    s.R = 0;
    const double web = 600 - 2 * tf;
    s.Ax = (2 * b * tf + web * tw) / 100;
    s.Ix = (b * 600.0 * 600 * 600 - (b - tw) * web * web * web) / 12 / 1e4;
    s.Iy = (2 * tf * b * b * b + web * tw * tw * tw) / 12 / 1e4;
    s.Ex = 300;
    s.Ey = b / 2;
    s.Wx = s.Ix / 30;
    s.Wy = s.Iy / s.Ey * 10;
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

// The effective section of an I section is its gross section less the strips that
// do not carry (EN 1993-1-5 4.3). The girder in compression: the web loses
// 570 (1 - rho) = 274.03 mm in its middle (rho = 0.51925), so the axis stays at
// 300 mm and I = Ix - 6 * 274.03^3 / 12. In bending (psi = -1) the web carries
// whole (lambda_p = 0.685 is below 0.5 + sqrt(0.085 + 0.055) = 0.874) and the
// effective modulus is the elastic one, 2020.155 cm3; the plates added once more
// below the tension zone made it 4 % more.
TEST(EffectiveProps, MajorAxisOfISection) {
    const TProfiel s = Girder();
    ASSERT_TRUE(Near(2020.155, s.Wx, 1e-6));
    const TEffectiveWidths w = EffectiveWidths(s, Steel(), 1, 1);
    const double lp = 95 / 56.8, rho = (lp - 0.22) / (lp * lp), lost = 570 * (1 - rho);
    const TEffectiveProps p = EffectivePropsMajor(s, 1, w);
    EXPECT_TRUE(Near(300, p.Z, 1e-12));
    EXPECT_TRUE(Near((s.Ix * 1e4 - 6 * lost * lost * lost / 12) / 300 / 1000, p.Weff, 1e-12));
    const TEffectiveWidths bent = EffectiveWidths(s, Steel(), -1, 1);
    const TEffectiveProps q = EffectivePropsMajor(s, bent.PsiW, bent);
    EXPECT_TRUE(Near(300, q.Z, 1e-12));
    EXPECT_TRUE(Near(s.Wx, q.Weff, 1e-12));
}

// About the minor axis the compressed tip of each flange loses half of what the
// compressed flange does not carry: the program's rule, which takes the widths of
// compression and so lies on the safe side of the effective section of minor
// bending alone (EN 1993-1-5 4.3(4): tips lost at psi = 0, the web whole). Girder in compression: flanges whole, the
// web strip at the axis: I = Iy - 274.03 * 6^3 / 12. A girder with flanges of
// 400 x 10 (c = 197, c/t = 19.7, lambda_p = 19.7 / (28.4 * sqrt 0.43) = 1.05782,
// rho = (1.05782 - 0.188) / 1.05782^2 = 0.77734) loses 0.22266 * 197 = 43.864 mm
// at the compressed tip of each flange; its web d/t = 96.667, lambda_p = 1.70188,
// rho = 0.51163, loses 283.25 mm at the axis. Gross A = 11480 mm2, Iy =
// 106677107 mm4 about 200: the strips move the axis to e and I is taken about it.
TEST(EffectiveProps, MinorAxisOfISection) {
    const TProfiel s = Girder();
    const TEffectiveWidths w = EffectiveWidths(s, Steel(), 1, 1);
    const double lp = 95 / 56.8, rho = (lp - 0.22) / (lp * lp), lost = 570 * (1 - rho);
    const TEffectiveProps p = EffectivePropsMinor(s, w);
    EXPECT_TRUE(Near(100, p.Z, 1e-12));
    EXPECT_TRUE(Near((s.Iy * 1e4 - lost * 6 * 6 * 6 / 12) / 100 / 1000, p.Weff, 1e-12));

    const TProfiel wide = Girder(6, 400, 10);
    ASSERT_TRUE(Near(106677107, wide.Iy * 1e4, 1e-8));
    const TEffectiveWidths ww = EffectiveWidths(wide, Steel(), 1, 1);
    const double lf = 19.7 / (28.4 * std::sqrt(0.43)), rf = (lf - 0.188) / (lf * lf);
    const double tip = (1 - rf) * 197;
    const double lw = (580 / 6.0) / 56.8, rw = (lw - 0.22) / (lw * lw), web = 580 * (1 - rw);
    EXPECT_TRUE(Near(43.864, tip, 1e-4));
    EXPECT_TRUE(Near(283.25, web, 1e-4));
    const double a = 11480 - 2 * 10 * tip - web * 6;
    const double e = (11480 * 200 - 2 * 10 * tip * (400 - tip / 2) - web * 6 * 200) / a;
    const double i =
        wide.Iy * 1e4 + 11480 * (200 - e) * (200 - e) -
        2 * (10 * tip * (400 - tip / 2 - e) * (400 - tip / 2 - e) + 10 * tip * tip * tip / 12) -
        (web * 6 * (200 - e) * (200 - e) + web * 6 * 6 * 6 / 12);
    const TEffectiveProps q = EffectivePropsMinor(wide, ww);
    EXPECT_TRUE(Near(std::max(e, 400 - e), q.Z, 1e-9));
    EXPECT_TRUE(Near(i / q.Z / 1000, q.Weff, 1e-9));
    EXPECT_LT(q.Weff, wide.Wy);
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
