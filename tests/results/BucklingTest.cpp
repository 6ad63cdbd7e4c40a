#include "results/Buckling.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

// IPE 300 in S235 (E 21000 kN/cm2 = 210000 N/mm2), 5 m long.
// Hand values: LambdaE = 3.1416 sqrt(210000 / (0.7 * 235)) = 112.248;
// i = sqrt(603.8 / 53.8) = 3.3501 cm.
struct TColumn {
    TLibrary lib;
    TStaaf m;

    explicit TColumn(double beta = 1.0) {
        TProfiel p;
        p.Name = "IPE 300";
        p.Ax = 53.8;
        p.Iy = 603.8;
        p.Ix = 8356;
        lib.Sections.Add(p);
        TMateriaal steel;
        steel.Name = "S235";
        steel.E = 21000;
        steel.Re = 235;
        lib.Materials.Add(steel);
        m.Number = 1;
        m.Joint1 = 1;
        m.Joint2 = 2;
        m.SectionName = "IPE 300";
        m.MaterialName = "S235";
        m.Length = 5;
        m.BucklingFactor = beta;
        m.EndForces[0] = 100; // 100 kN of compression
        m.EndForces[6] = -100;
    }
};

TEST(Buckling, AllowableStressInEachRange) {
    struct Case {
        const char* name;
        double beta;
        double lambda, sigmaK, nk;
    } cases[] = {
        // 500 / 3.3501 = 149.25 >= LambdaE: 3.1416^2 * 210000 / 149.25^2 / 2.5 * 1.5.
        {"Euler", 1.0, 149.250, 55.8269, 300.348},
        // 74.625: 235 - 54.625 * (235 - 98.7) / (112.248 - 20).
        {"straight line", 0.5, 74.625, 154.289, 830.076},
        // 14.925 <= 20: Re / 1.5 * 1.5 = Re with the default factors.
        {"short", 0.1, 14.925, 235.0, 1264.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TColumn col(c.beta);
        TKnik k;
        ASSERT_TRUE(Berekenknik(col.lib, col.m, k));
        EXPECT_TRUE(Near(112.248, k.LambdaE, 1e-5));
        EXPECT_TRUE(Near(c.lambda, k.Lambda, 1e-5));
        EXPECT_TRUE(Near(c.sigmaK, k.SigmaK, 1e-5));
        EXPECT_TRUE(Near(c.nk, k.Nk, 1e-5));
        EXPECT_TRUE(Near(1000 / 53.8, k.Sigma));
        EXPECT_FALSE(k.Exceeded());
        EXPECT_TRUE(k.Fault.empty());
    }
}

TEST(Buckling, ContinuousAtTheEulerLimit) {
    // Just below and just above LambdaE both give about 0.7 Re LF / SF = 98.7.
    for (double lambda : {112.2477, 112.2478}) {
        TColumn col(lambda * std::sqrt(603.8 / 53.8) / 500);
        TKnik k;
        ASSERT_TRUE(Berekenknik(col.lib, col.m, k));
        EXPECT_TRUE(Near(98.7, k.SigmaK, 1e-5));
    }
}

TEST(Buckling, OnlyMembersInCompression) {
    struct Case {
        const char* name;
        double f1x, f2x;
        bool listed;
        double sigma;
    } cases[] = {
        {"unloaded", 0, 0, false, 0},
        {"tension", -50, 50, false, 0},
        {"compression at the begin only", 53.8, 0, true, 10},
        {"compression at the end only", 0, -107.6, true, 20},
        {"larger at the end", 53.8, -107.6, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TColumn col;
        col.m.EndForces[0] = c.f1x;
        col.m.EndForces[6] = c.f2x;
        TKnik k;
        k.Sigma = -1;
        EXPECT_EQ(c.listed, Berekenknik(col.lib, col.m, k));
        EXPECT_TRUE(Near(c.listed ? c.sigma : -1, k.Sigma));
    }
    TColumn missing;
    missing.m.SectionName = "NONE";
    TKnik k;
    EXPECT_FALSE(Berekenknik(missing.lib, missing.m, k));
}

TEST(Buckling, MarkedOnlyAboveTheAllowableStress) {
    // Euler range: 55.8269 N/mm2 allowed; 300.348 kN reaches it.
    TColumn col;
    col.m.EndForces[0] = 400;
    TKnik k;
    ASSERT_TRUE(Berekenknik(col.lib, col.m, k));
    EXPECT_TRUE(k.Exceeded());
    k.Sigma = k.SigmaK;
    EXPECT_FALSE(k.Exceeded());
}

TEST(Buckling, DisplayUnits) {
    TColumn imperial;
    imperial.lib.UnitSystem = 4;
    TKnik k;
    ASSERT_TRUE(Berekenknik(imperial.lib, imperial.m, k));
    const double ksi = 25.4 * 25.4 / 1000 / 4.44822;
    EXPECT_TRUE(Near(55.8269 * ksi, k.SigmaK, 1e-5));
    EXPECT_TRUE(Near(1000 / 53.8 * ksi, k.Sigma));
    EXPECT_TRUE(Near(300.348 / 4.44822, k.Nk, 1e-5));
    EXPECT_TRUE(Near(149.250, k.Lambda, 1e-5));

    TColumn kg;
    kg.lib.UnitSystem = 6;
    ASSERT_TRUE(Berekenknik(kg.lib, kg.m, k));
    EXPECT_TRUE(Near(55.8269, k.SigmaK, 1e-5));
    EXPECT_TRUE(Near(300.348 * 1000 / 9.80665, k.Nk, 1e-5));
}

TEST(Buckling, NoSafetyFactorAllowsNothing) {
    for (double beta : {1.0, 0.5}) {
        SCOPED_TRACE(beta);
        TColumn col(beta);
        col.lib.BucklingSafetyFactor = 0;
        TKnik k;
        ASSERT_TRUE(Berekenknik(col.lib, col.m, k));
        EXPECT_EQ(0.0, k.SigmaK);
        EXPECT_TRUE(k.Exceeded());
    }
}

TEST(Buckling, MissingMaterialOrZeroValuesStillListTheMember) {
    TColumn missing;
    missing.m.MaterialName = "S999";
    TKnik k;
    ASSERT_TRUE(Berekenknik(missing.lib, missing.m, k));
    EXPECT_NE(std::string::npos, k.Fault.find("S999"));
    EXPECT_EQ(0.0, k.SigmaK);
    EXPECT_TRUE(Near(1000 / 53.8, k.Sigma));
    EXPECT_TRUE(k.Exceeded());

    struct Case {
        const char* name;
        double TProfiel::*section;
        double TMateriaal::*material;
    } cases[] = {{"area", &TProfiel::Ax, nullptr},
                 {"inertia", &TProfiel::Iy, nullptr},
                 {"yield stress", nullptr, &TMateriaal::Re},
                 {"modulus", nullptr, &TMateriaal::E}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TColumn col;
        if (c.section)
            col.lib.Sections[0].*c.section = 0;
        if (c.material)
            col.lib.Materials[0].*c.material = 0;
        ASSERT_TRUE(Berekenknik(col.lib, col.m, k));
        EXPECT_FALSE(k.Fault.empty());
        for (double v : {k.LambdaE, k.Lambda, k.SigmaK, k.Sigma, k.Nk})
            EXPECT_TRUE(std::isfinite(v));
    }
}

} // namespace
