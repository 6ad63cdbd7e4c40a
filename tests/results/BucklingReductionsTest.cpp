/*
 * Tests the reductions for lateral-torsional and flexural buckling, the moment interaction factors
 * built on them, and two small helpers for end moments and member loads. LateralTorsionalBuckling
 * and FlexuralBuckling each fill a result struct, and InteractionFactors takes both, so the
 * interaction tests call these two first. Two tests then run the whole member check and compare
 * its report lines with the same factors. Expected values come from hand calculations with pi =
 * 3.1415. In the sections Ix is the major axis and Iy the minor one, while the results use the
 * suffixes Y and Z for them.
 */
#include "results/BucklingReductions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CheckFixture.h"
#include "results/MemberCheck.h"
#include "support/TestSupport.h"

using namespace checktest;

namespace {

// Warping constant of an I-section in cm6, from the minor-axis Iy in cm4. Dividing by 20 turns the
// distance between the flange centres from mm into half that distance in cm: (300 - 10.7) / 20 =
// 14.465 for the IPE 300.
double Iw(const TProfiel& s) {
    return s.Iy * std::pow((s.H - s.Tf) / 20, 2);
}

// IPE 300, 5 m: Iw = 603.8 * (289.3 / 20)^2 = 126336.8 cm6,
// Mcr,0 = pi^2 E Iz / L^2 / 10000 * sqrt(Iw / (Iz 10000) + L^2 G It / (pi^2 E Iz)) = 115.723 kNm.
TEST(LateralTorsionalBuckling, UniformMomentOfIpe300) {
    const TProfiel s = Ipe300();
    TStaaf m = Member(5);
    TStructuur structure;
    TLateralBuckling lt;
    ASSERT_TRUE(LateralTorsionalBuckling(m, s, Steel(), structure, Iw(s), 147.58, lt));
    // No member load gives kind 0, and two zero end moments count as a uniform moment, hence C1 =
    // 1 exactly.
    EXPECT_EQ(0, lt.LoadKind);
    EXPECT_EQ(1.0, lt.C1);
    EXPECT_TRUE(Near(115.723, lt.Mcr0, 1e-5));
    EXPECT_TRUE(Near(1.12929, lt.LambdaLT, 1e-5));
    EXPECT_TRUE(Near(0.21, lt.AlphaLT, 1e-12)); // rolled, H/B = 2 is not above 2
    EXPECT_TRUE(Near(0.57614, lt.ChiLT, 1e-4));

    // A short member: lambda_LT = sqrt(147.58 / 7296.5) = 0.142.
    m.Length = 0.5;
    // False is the answer for a member too stocky for this reduction, so callers have to look at
    // the return value before using the result.
    EXPECT_FALSE(LateralTorsionalBuckling(m, s, Steel(), structure, Iw(s), 147.58, lt));
}

// The end moments give C1 = 1.88 - 1.40 psi + 0.52 psi^2, at most 2.7, and a member load gives a
// fixed factor that depends on its kind and on the buckling factor. The larger of the two counts:
// in the last row 2.7 from the end moments beats 1.132 from the uniform load, yet the load kind is
// still reported as 3.
TEST(LateralTorsionalBuckling, MomentFactor) {
    struct Case {
        const char* what;
        double mz1, mz2;
        int loadType; // 0 none
        double beta;
        double c1;
        int kind;
    };
    const Case cases[] = {
        {"uniform moment", 10, -10, 0, 1, 1.0, 0},
        // psi = -1: 1.88 + 1.40 + 0.52 = 3.80, limited
        {"double curvature", 10, 10, 0, 1, 2.7, 0},
        // psi = 0
        {"one end moment", 0, 10, 0, 1, 1.88, 0},
        {"no end moment at the end", 10, 0, 0, 1, 1.0, 0},
        // psi = -5 / 10 turned: psi = 0.5 -> 1.88 - 0.70 + 0.13 = 1.31
        {"end moments 5 and -10", 5, -10, 0, 1, 1.31, 0},
        {"point load, both ends fixed", 0, 0, 1, 0.5, 1.565, 1},
        {"point load", 0, 0, 1, 1, 1.365, 1},
        {"uniform load, both ends fixed", 0, 0, 3, 0.5, 1.285, 3},
        {"uniform load", 0, 0, 3, 1, 1.132, 3},
        {"end moments above the load factor", 10, 10, 3, 1, 2.7, 3},
    };
    const TProfiel s = Ipe300();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TStaaf m = Member(5);
        // The twelve end forces are six per member end, so 5 and 11 are the major-axis moments at
        // the begin and at the end.
        m.EndForces[5] = k.mz1;
        m.EndForces[11] = k.mz2;
        m.BucklingFactor = k.beta;
        TStructuur structure;
        TStaafBelastColl& loads = structure.MemberLoads;
        if (k.loadType) {
            // A point load on another member comes first in the list. It must not count for member
            // 1, otherwise the rows with a uniform load would report kind 1.
            TStaafbelast other;
            other.Member = 2;
            other.LoadType = 1;
            loads.Add(other);
            TStaafbelast load;
            load.Member = 1;
            load.LoadCase = 4;
            load.LoadType = k.loadType;
            loads.Add(load);
        }
        TLateralBuckling lt;
        LateralTorsionalBuckling(m, s, Steel(), structure, Iw(s), 147.58, lt);
        EXPECT_TRUE(Near(k.c1, lt.C1, 1e-12));
        EXPECT_EQ(k.kind, lt.LoadKind);
        // LambdaLT includes C1 and LambdaLT0 leaves it out. With C1 = 2.7 the first is sqrt(147.58
        // / 312.45) = 0.687, while the second stays 1.129 in every row.
        EXPECT_TRUE(Near(std::sqrt(147.58 / (k.c1 * 115.723)), lt.LambdaLT, 1e-5));
        EXPECT_TRUE(Near(std::sqrt(147.58 / 115.723), lt.LambdaLT0, 1e-5));
    }
}

// The expected factors are those of the Eurocode buckling curves: 0.13 (a0), 0.21 (a), 0.34 (b),
// 0.49 (c) and 0.76 (d). The choice depends on shape, fabrication, H/B, flange thickness and steel
// grade; the welded rows with Tf 40 and 41 lie on either side of a thickness limit.
TEST(FlexuralBuckling, ImperfectionFactors) {
    struct Case {
        const char* what;
        const char* shape;
        const char* fabric;
        double h, b, tf, fy;
        double ay, az;
    };
    const Case cases[] = {
        {"rolled I, H/B 1.5, S460", "I", "R", 300, 200, 20, 460, 0.13, 0.13},
        {"rolled I, H/B 1.5", "I", "R", 300, 200, 20, 235, 0.21, 0.34},
        {"rolled I, Tf 40", "I", "R", 300, 200, 40, 235, 0.34, 0.49},
        {"rolled I, Tf 40, S460", "I", "R", 300, 200, 40, 460, 0.21, 0.21},
        {"rolled I, Tf 100", "I", "R", 500, 450, 100, 235, 0.76, 0.76},
        {"rolled I, Tf 100, S460", "I", "R", 500, 450, 100, 460, 0.49, 0.49},
        {"welded I, Tf 40", "I", "W", 300, 200, 40, 235, 0.34, 0.49},
        {"welded I, Tf 41", "I", "W", 300, 200, 41, 235, 0.49, 0.76},
        {"welded box", "R", "W", 200, 200, 8, 235, 0.49, 0.49},
        {"rolled tube", "C", "R", 200, 200, 8, 235, 0.21, 0.21},
        {"angle", "L", "R", 100, 100, 10, 235, 0.34, 0.34},
        {"tee", "T", "R", 150, 150, 10, 235, 0.49, 0.49},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Only the fields that select the curve are replaced. Area and moments of inertia remain
        // those of the IPE 300, so at 5 m the slenderness stays well above 0.2 and the call
        // returns true for each row.
        TProfiel s = Ipe300();
        s.Shape = k.shape;
        s.Fabric = k.fabric;
        s.H = k.h;
        s.B = k.b;
        s.Tf = k.tf;
        TFlexuralBuckling fb;
        ASSERT_TRUE(FlexuralBuckling(Member(5), s, Steel(k.fy), s.Ax, fb));
        EXPECT_EQ(k.ay, fb.AlphaY);
        EXPECT_EQ(k.az, fb.AlphaZ);
        EXPECT_LE(fb.ChiY, 1.0);
        EXPECT_LE(fb.ChiZ, 1.0);
    }
}

TEST(FlexuralBuckling, NoCheckUpToSlenderness02) {
    const TProfiel s = Ipe300();
    TStaaf m = Member(1);
    // lambda_z = 1.5893 * L / 5 is 0.2 at L = 0.62921 m.
    m.Length = 0.2 * 5 / 1.58929;
    TFlexuralBuckling fb;
    EXPECT_FALSE(FlexuralBuckling(m, s, Steel(), s.Ax, fb));
    // A length 0.1 % greater brings lambda_z to about 0.2002. The major axis is still near 0.054,
    // so one axis above the limit is enough for true. The reduction starts from 1 without a jump.
    m.Length *= 1.001;
    EXPECT_TRUE(FlexuralBuckling(m, s, Steel(), s.Ax, fb));
    EXPECT_TRUE(Near(1.0, fb.ChiZ, 1e-3));
}

// End forces of opposite sign mean a uniform moment, so the ratio is the negated quotient of the
// smaller moment over the larger, whichever end holds it: 5 and -10 give 0.5, as do 10 and -5. Two
// zero moments give 1 instead of 0 / 0.
TEST(EndMomentRatio, BetweenMinusOneAndOne) {
    EXPECT_EQ(1.0, EndMomentRatio(10, -10));
    EXPECT_EQ(-1.0, EndMomentRatio(10, 10));
    EXPECT_EQ(0.5, EndMomentRatio(5, -10));
    EXPECT_EQ(0.5, EndMomentRatio(10, -5));
    EXPECT_EQ(0.0, EndMomentRatio(10, 0));
    EXPECT_EQ(1.0, EndMomentRatio(0, 0));
}

// A circular tube (CHS 219.1 x 8) whose It = 2 I exceeds Ix: aLT = 0, so
// Cmy = Cmy,0 = 0.79 + 0.21 psi + 0.36 (psi - 0.33) n / Ncr with psi = 1 (no
// member load, no end moments), CmLT = 1, and for
// class 3 kyy = Cmy mu_y / (1 - n / Ncr,y) = Cmy / (1 - chi n / Ncr).
TEST(InteractionFactors, ClosedTubeWithoutTorsionalTerm) {
    TProfiel s = Ipe300("CHS219");
    s.Shape = "C";
    s.Ax = 53.1;
    s.Ix = s.Iy = 2960;
    s.It = 5920;
    s.Wx = s.Wy = 270;
    s.Sx = 178.5;
    s.H = s.B = 219.1;
    s.Tw = s.Tf = 8;
    s.R = 0;
    s.Ex = s.Ey = s.Et = 109.55;
    Derive(s);
    const TMateriaal mat = Steel();
    TStaaf m = Member(20);
    m.SectionClass = 3;
    m.MaxRecord.N = -100;
    m.MaxRecord.Mz = 20;

    // 9.86902225 is 3.1415 squared. A more exact pi would miss the tolerance of 1e-12 below.
    const double ncr = 9.86902225 * 21000 * 2960 / 400 / 10000; // 153.37 kN
    const double lambda = std::sqrt(53.1 * 235 / ncr / 10);
    const double phi = 0.5 * (1 + 0.21 * (lambda - 0.2) + lambda * lambda);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lambda * lambda));

    TFlexuralBuckling fb;
    ASSERT_TRUE(FlexuralBuckling(m, s, mat, s.Ax, fb));
    EXPECT_TRUE(Near(ncr, fb.NcrY, 1e-12));
    EXPECT_TRUE(Near(chi, fb.ChiY, 1e-12));
    TLateralBuckling lt;
    ASSERT_TRUE(LateralTorsionalBuckling(m, s, mat, TStructuur(), Iw(s), 270 * 0.235, lt));
    TInteraction k;
    ASSERT_TRUE(InteractionFactors(m, s, mat, m.MaxRecord, lt, fb, s.Ax, s.Wx, Iw(s), k));
    // With psi = 1 the formula becomes 0.79 + 0.21 = 1 plus 0.36 * 0.67 = 0.2412 times n / Ncr.
    // Both axes of the tube are alike, so one value serves for Kyy, Kzz and Kyz.
    const double cm = 1 + 0.2412 * 100 / ncr;
    EXPECT_TRUE(Near(cm, k.CmY, 1e-12));
    EXPECT_EQ(1.0, k.CmLT);
    EXPECT_TRUE(Near(cm / (1 - chi * 100 / ncr), k.Kyy, 1e-12));
    EXPECT_TRUE(Near(cm / (1 - chi * 100 / ncr), k.Kzz, 1e-12));
    EXPECT_TRUE(Near(cm / (1 - chi * 100 / ncr), k.Kyz, 1e-12));

    // In the check: S1 = n / (chi Npl) + kyy Mz / (chi_LT My,Rk), class 3: My,Rk = Wel fy.
    TStructuur structure;
    TReportLines lines;
    CheckMemberResult(m, s, mat, structure, 1, &lines);
    const double s1 = 100 / (chi * 53.1 * 23.5) + k.Kyy * 20 / (lt.ChiLT * 270 * 0.235);
    // Without this flag the test would pass unnoticed if the report had no such line.
    bool found = false;
    for (const std::string& line : lines)
        if (line.find("buckling resistance bending major axis") != std::string::npos) {
            found = true;
            // The value fills the first ten characters with three decimals, so the tolerance is
            // half a unit of the last one.
            EXPECT_TRUE(Near(s1, std::stod(line.substr(0, 10)), 0, 0.0005)) << line;
        }
    EXPECT_TRUE(found);
}

// An IPE 300 column of 5 m, class 1, N = -200 kN with a uniform major moment of
// 50 kNm (end moments 50 and -50: psi = 1, C1 = 1, no member load, beta = 1),
// worked through the Annex A method with pi = 3.1415:
// Ncr,y = 6927.106, Ncr,z = 500.549, lambda_y = 0.427218, lambda_z = 1.589285,
// chi_y = 0.945477 (0.21), chi_z = 0.311357 (0.34); Mcr,0 = 115.7231,
// lambda_LT = 1.129285, chi_LT = 0.576138; end moments, psi = 1 (psi_z = 1 with
// no minor end moments): Cmy,0 = 1 + 0.2412 * 200 / Ncr,y = 1.006964,
// Cmz = Cmz,0 = 1 + 0.2412 * 200 / Ncr,z = 1.096374;
// eps_y = 50 / 200 * 53.8 / 557 * 100 = 2.414722, aLT = 1 - 20.1 / 8356,
// Ncr,T = 1606.488, Cmy = 1.002731, CmLT = 1.383436; mu_y = 0.998382,
// mu_z = 0.685750; wy = 628 / 557, wz = 1.5 (at most); npl = 200 / 1264.3;
// cLT = 0.655629, eLT = 0.173331 (bLT = dLT = 0 without minor moment);
// Cyy = 0.921929, Cyz = 0.449695, Czy = 0.646814, Czz = 0.727152;
// kyy = 1.546913, kyz = 2.805520, kzy = 0.787792, kzz = 1.721990;
// S1 = 200 / (chi_y 1264.3) + kyy 50 / (chi_LT 147.58) = 1.076978,
// S2 = 200 / (chi_z 1264.3) + kzy 50 / (chi_LT 147.58) = 0.971331.
TEST(InteractionFactors, OpenSectionWithTorsionalTerms) {
    const TProfiel s = Ipe300();
    const TMateriaal mat = Steel();
    TStaaf m = Member(5);
    m.SectionClass = 1;
    m.MaxRecord.N = -200;
    m.MaxRecord.Mz = 50;
    m.EndForces[5] = 50;
    m.EndForces[11] = -50;

    TFlexuralBuckling fb;
    ASSERT_TRUE(FlexuralBuckling(m, s, mat, s.Ax, fb));
    TLateralBuckling lt;
    ASSERT_TRUE(LateralTorsionalBuckling(m, s, mat, TStructuur(), Iw(s), 147.58, lt));
    EXPECT_TRUE(Near(0.576138, lt.ChiLT, 1e-5));
    TInteraction k;
    // Class 1 uses the plastic modulus 2 Sx = 628 cm3, which matches the 147.58 kNm passed above;
    // a class 3 section takes Wx here.
    ASSERT_TRUE(InteractionFactors(m, s, mat, m.MaxRecord, lt, fb, s.Ax, 2 * s.Sx, Iw(s), k));
    EXPECT_TRUE(Near(1606.488, k.NcrT, 1e-6));
    EXPECT_TRUE(Near(1.002731, k.CmY, 1e-6));
    EXPECT_TRUE(Near(1.096374, k.CmZ, 1e-6));
    EXPECT_TRUE(Near(1.383436, k.CmLT, 1e-6));
    EXPECT_TRUE(Near(1.546913, k.Kyy, 1e-6));
    EXPECT_TRUE(Near(2.805520, k.Kyz, 1e-6));
    EXPECT_TRUE(Near(0.787792, k.Kzy, 1e-6));
    EXPECT_TRUE(Near(1.721990, k.Kzz, 1e-6));

    TStructuur structure;
    TReportLines lines;
    CheckMemberResult(m, s, mat, structure, 1, &lines);
    auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // Whole lines are compared, so column width and wording count too. One failed criterion,
    // 1.077, decides the global result although the other passes.
    EXPECT_TRUE(has("     1.077  <  1  => buckling resistance bending major axis: NOT aceptable"));
    EXPECT_TRUE(has("     0.971  <  1  => buckling resistance bending minor axis: acceptable"));
    EXPECT_EQ("Global result: IPE300 is NOT acceptable", lines.back());
}

// Each row breaks one condition only: the sign of N, a major moment, or N below Ncr,z, which
// -500.6 just exceeds. These refusals must leave BeyondTorsionalCritical unset, as NcrT is about
// 1606 kN and is not reached.
TEST(InteractionFactors, OnlyForCompressionWithBendingBelowTheCriticalForces) {
    const TProfiel s = Ipe300();
    const TMateriaal mat = Steel();
    struct Case {
        const char* what;
        double n, mz;
    };
    // Ncr,z of the 5 m member is 500.5 kN.
    const Case cases[] = {
        {"tension", 100, 50}, {"no major moment", -100, 0}, {"at Ncr,z", -500.6, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStaaf m = Member(5);
        m.MaxRecord.N = c.n;
        m.MaxRecord.Mz = c.mz;
        TFlexuralBuckling fb;
        FlexuralBuckling(m, s, mat, s.Ax, fb);
        TLateralBuckling lt;
        LateralTorsionalBuckling(m, s, mat, TStructuur(), Iw(s), 147.58, lt);
        TInteraction k;
        EXPECT_FALSE(InteractionFactors(m, s, mat, m.MaxRecord, lt, fb, s.Ax, s.Wx, Iw(s), k));
        EXPECT_FALSE(k.BeyondTorsionalCritical);
    }
}

} // namespace

namespace {
// Kind 0 means no load, 1 a point load and 3 any other load, so type 5 on member 3 gives 3. Member
// 2 has its point load added last, which shows that the order in the list does not matter.
TEST(MemberLoadKind, PointLoadWinsOverOtherLoadsInAnyCase) {
    TStructuur structure;
    TStaafBelastColl& loads = structure.MemberLoads;
    auto add = [&](int member, int type, int loadCase) {
        TStaafbelast l;
        l.Member = member;
        l.LoadType = type;
        l.LoadCase = loadCase;
        loads.Add(l);
    };
    add(2, 3, 1);
    add(2, 1, 9);
    add(3, 5, 2);
    EXPECT_EQ(MemberLoadKind(structure, 1), 0);
    EXPECT_EQ(MemberLoadKind(structure, 2), 1);
    EXPECT_EQ(MemberLoadKind(structure, 3), 3);
    // The second form looks only at the loads in the given pointer range: the first entry alone is
    // the uniform load, and an empty range gives 0.
    std::vector<const TStaafbelast*> own = {&loads[0], &loads[1]};
    EXPECT_EQ(MemberLoadKind(structure, own.data(), own.data() + own.size()), 1);
    EXPECT_EQ(MemberLoadKind(structure, own.data(), own.data() + 1), 3);
    EXPECT_EQ(MemberLoadKind(structure, own.data(), own.data()), 0);

    // A load in a case of factor 0 does not act.
    structure.CaseFactors[9] = 0;
    EXPECT_EQ(MemberLoadKind(structure, 2), 3);
    structure.CaseFactors[1] = 0;
    EXPECT_EQ(MemberLoadKind(structure, 2), 0);
}
} // namespace
