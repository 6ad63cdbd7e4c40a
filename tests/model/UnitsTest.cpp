/*
 * Checks the conversions between the units the model stores and the units of display systems 1 to
 * 6, from the scalar functions up to whole records. In the cases here, odd and even systems differ
 * in how lengths are shown (m or mm, ft or in), while the pairs 1-2, 3-4 and 5-6 share a force
 * unit: kN, kip and kilogram-force. The records convert in place, so a test fills one with model
 * values, calls a To... method, and compares the members or converts back. The fixture functions
 * return a fresh record by value, so no state passes from one test to another.
 */
#include "model/Units.h"

#include <gtest/gtest.h>

#include "model/Kern.h"
#include "support/TestSupport.h"

namespace {

TEST(Units, LengthInEverySystem) {
    // Each row gives what 1 m becomes, for example 1 / 0.3048 = 3.2808 ft in system 3 and 1 /
    // 0.0254 = 39.37 in in system 4. The loop runs the table both ways, so the inverse is checked
    // on the same numbers.
    const struct {
        int system;
        double shown;
    } cases[] = {{1, 1.0}, {2, 1000.0}, {3, 3.280839895}, {4, 39.37007874}, {5, 1.0}, {6, 1000.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        EXPECT_TRUE(Near(c.shown, LengthToDisplayUnits(1.0, c.system), 1e-10));
        EXPECT_TRUE(Near(1.0, LengthFromDisplayUnits(c.shown, c.system), 1e-10));
    }
}

TEST(Units, ForceKilogramsTakeOneFactorForForcesAndMoments) {
    // 1 kN = 1000 / 9.80665 kgf, for a kNm just as for a kN.
    EXPECT_TRUE(Near(101.9716213, ForceToDisplayUnits(1.0, 5), 1e-9));
    // System 6 shows lengths in mm, yet its moments stay in kilogram-metres, which is why no
    // factor of 1000 for the length appears here.
    EXPECT_TRUE(Near(101.9716213, MomentToDisplayUnits(1.0, 6), 1e-9));
    EXPECT_TRUE(Near(1.0, KgToKN(101.9716213), 1e-9));
}

TEST(Units, ImperialHandValues) {
    EXPECT_TRUE(Near(34.08388, NPerMm2ToKsi(235), 1e-6));
    // 1 kip = 4.44822 kN, 1 kip ft = 4.44822 * 0.3048 kNm.
    EXPECT_TRUE(Near(1.0, ForceToDisplayUnits(4.44822, 3), 1e-12));
    // System 4 shows lengths in inches but moments in kip-feet, the same moment unit as system 3.
    EXPECT_TRUE(Near(1.0, MomentToDisplayUnits(4.44822 * 0.3048, 4), 1e-12));
    EXPECT_TRUE(Near(1.0, KNPerMToKipPerFt(4.44822 / 0.3048), 1e-12));
    // Displacements go to inches even in system 3, where lengths are in feet: 0.3048 m is 1 ft,
    // shown as 12.
    EXPECT_TRUE(Near(12.0, DisplacementToDisplayUnits(0.3048, 3), 1e-12));
    EXPECT_TRUE(Near(1.0, MmToDisplayUnits(25.4, 4), 1e-12));
    // This converts only kilograms to pounds; the step from per metre to per foot is made in the
    // section record.
    EXPECT_TRUE(Near(1.0, WeightToDisplayUnits(0.45359237, 3), 1e-12));
    EXPECT_TRUE(Near(5000.0, KipPerInToKNPerM(28.55074614), 1e-9));
}

TEST(Units, MetricDisplacementsAndMassesKeepTheirUnit) {
    // Model displacements are in metres and metric systems show mm, even system 1, whose lengths
    // stay in metres.
    EXPECT_EQ(DisplacementToDisplayUnits(0.012, 1), 12.0);
    EXPECT_EQ(DisplacementToDisplayUnits(0.012, 6), 12.0);
    EXPECT_EQ(MmToDisplayUnits(300, 2), 300.0);
    EXPECT_EQ(WeightToDisplayUnits(42.2, 5), 42.2);
}

TEST(Units, UnknownSystemGivesZeroFromTheScalarConverters) {
    // 0 and 7 lie just outside the valid range 1 to 6. The input is 2.0, so a result of 0 can't be
    // mistaken for the value passed through unchanged.
    for (int system : {0, 7, -1}) {
        SCOPED_TRACE(system);
        EXPECT_EQ(LengthToDisplayUnits(2.0, system), 0.0);
        EXPECT_EQ(LengthFromDisplayUnits(2.0, system), 0.0);
        EXPECT_EQ(ForceToDisplayUnits(2.0, system), 0.0);
        EXPECT_EQ(MomentToDisplayUnits(2.0, system), 0.0);
        EXPECT_EQ(DisplacementToDisplayUnits(2.0, system), 0.0);
        EXPECT_EQ(MmToDisplayUnits(2.0, system), 0.0);
        EXPECT_EQ(WeightToDisplayUnits(2.0, system), 0.0);
    }
}

// Values[i] is read according to Codes[i]: here a free direction holding a stray 7.0, a prescribed
// displacement of 0.02 m and a spring of 5000 kN/m.
TSteun SupportWithValues() {
    TSteun s;
    s.Joint = 1;
    s.Codes = {' ', 'D', 'S', 'R', ' ', ' '};
    s.Values = {7.0, 0.02, 5000.0};
    return s;
}

TEST(Units, SupportValuesFollowTheirOwnCodes) {
    TSteun s = SupportWithValues();
    s.ValuesToDisplayUnits(1);
    EXPECT_EQ(s.Values[0], 7.0); // free: kept on the way out
    EXPECT_TRUE(Near(20.0, s.Values[1]));
    EXPECT_TRUE(Near(50.0, s.Values[2])); // 5000 kN/m = 50 kN/cm
    s.ValuesFromDisplayUnits(1);
    EXPECT_EQ(s.Values[0], 0.0); // free: cleared on the way in
    EXPECT_TRUE(Near(0.02, s.Values[1]));
    EXPECT_TRUE(Near(5000.0, s.Values[2]));

    TSteun imperial = SupportWithValues();
    imperial.ValuesToDisplayUnits(4);
    EXPECT_TRUE(Near(0.02 / 0.0254, imperial.Values[1]));
    // 5000 kN/m / 4.44822 * 0.0254 = 28.55 kip/in, so imperial springs are per inch.
    EXPECT_TRUE(Near(28.5507461, imperial.Values[2], 1e-8));
}

// Unlike the scalar converters, the records don't turn to zero for an unknown system: deflections
// and support values take the metric display units, and the other members checked here keep their
// model values.
TEST(Units, UnknownSystemConvertsSupportValuesAndDeflectionsAsMetric) {
    TSteun s = SupportWithValues();
    s.ValuesToDisplayUnits(9);
    EXPECT_TRUE(Near(20.0, s.Values[1]));
    EXPECT_TRUE(Near(50.0, s.Values[2]));

    Tntm t;
    t.Distance = 2.0;
    t.N = 3.0;
    t.DeflectionY = 0.004;
    t.SNx = 100.0;
    t.ToDisplayUnits(0);
    EXPECT_EQ(t.Distance, 2.0);
    EXPECT_EQ(t.N, 3.0);
    EXPECT_TRUE(Near(4.0, t.DeflectionY));
    EXPECT_EQ(t.SNx, 100.0);

    TKnoop k{1, 0, 1.5, 2.5, 3.5};
    k.ToDisplayUnits(0);
    EXPECT_EQ(k.X, 1.5);
    EXPECT_EQ(k.Z, 3.5);
}

TEST(Units, MaterialInKsi) {
    TMateriaal m;
    m.E = 21000;
    m.G = 8100;
    m.Re = 235;
    m.Alpha = 12;
    m.ToDisplayUnits(3);
    // E and G are stored in kN/cm2 and Re in N/mm2, so their factors differ by ten: 21000 /
    // 4.44822 * 6.4516 = 30457.9 ksi, but 235 / 4.44822 * 0.64516 = 34.08 ksi.
    EXPECT_TRUE(Near(30457.936, m.E, 1e-8));
    EXPECT_TRUE(Near(8100.0 / 4.44822 * 6.4516, m.G, 1e-12));
    EXPECT_TRUE(Near(34.08388, m.Re, 1e-6));
    EXPECT_EQ(m.Alpha, 12.0);

    TMateriaal metric;
    metric.E = 21000;
    metric.ToDisplayUnits(5);
    EXPECT_EQ(metric.E, 21000.0);
}

// Model units are mixed: area, section moduli and moments of inertia are in powers of cm, H in mm
// and M in kg/m.
TProfiel Ipe300() {
    TProfiel p;
    p.Name = "IPE 300";
    p.Ax = 53.8;
    p.Ix = 8356;
    p.Iy = 603.8;
    p.It = 20.1;
    p.Wx = 557;
    p.Wy = 80.5;
    p.Sx = 314;
    p.Sy = 62.6;
    p.H = 300;
    p.B = 150;
    p.Tw = 7.1;
    p.Tf = 10.7;
    p.R = 15;
    p.WebDepth = 248.6;
    p.Ex = 75;
    p.Ey = 150;
    p.Et = 5;
    p.M = 42.2;
    return p;
}

TEST(Units, SectionInInchUnitsAgainstImperialTables) {
    TProfiel p = Ipe300();
    p.ToDisplayUnits(4);
    // Published imperial values of IPE 300: 8.34 in2, 200.8 in4, 34.0 in3, 11.81 in, 28.4 lb/ft.
    EXPECT_TRUE(Near(8.339, p.Ax, 1e-3));
    EXPECT_TRUE(Near(200.75, p.Ix, 1e-3));
    EXPECT_TRUE(Near(33.99, p.Wx, 1e-3));
    EXPECT_TRUE(Near(11.811, p.H, 1e-4));
    // Mass per length needs two steps: 42.2 / 0.45359237 * 0.3048 = 28.357 lb/ft. It's per foot
    // even in the inch system.
    EXPECT_TRUE(Near(28.357, p.M, 1e-4));
    EXPECT_EQ(p.Name.str(), "IPE 300");
    // One division per power of the inch, so stored library files agree to the last digit.
    EXPECT_EQ(p.Ix, 8356.0 / 2.54 / 2.54 / 2.54 / 2.54);
    EXPECT_EQ(p.Wx, 557.0 / 2.54 / 2.54 / 2.54);
}

TEST(Units, SectionInMetricSystemsIsNotConverted) {
    for (int system : {1, 2, 5, 6}) {
        SCOPED_TRACE(system);
        TProfiel p = Ipe300();
        p.ToDisplayUnits(system);
        EXPECT_EQ(p.Ax, 53.8);
        EXPECT_EQ(p.H, 300.0);
        EXPECT_EQ(p.M, 42.2);
    }
}

TEST(Units, MemberLoadValuesByType) {
    // LoadType decides what the numbers mean. Type 1 converts Fx1 as a force, type 2 as a moment,
    // and both leave the second value at 10. Types 3 and 4 are per length in the kip systems: 10 /
    // 4.44822 * 0.3048 = 0.685 kip/ft. For type 3 the second value follows in system 4 but stays
    // 10 in system 6, so the kip and kg rows don't reduce to one rule.
    struct Case {
        int system, type;
        double a, fx1, fx2; // shown values for a = 2 m, Fx1 = Fx2 = 10
    };
    const double kip = 10 / 4.44822;
    const double kg = 10 / 9.80665 * 1000;
    const Case cases[] = {
        {1, 3, 2.0, 10, 10},
        {2, 5, 2000.0, 10, 10},
        {4, 3, 78.74015748, 0.6852179074, 0.6852179074}, // a in inches, values kip/ft
        {3, 1, 6.561679790, kip, 10},
        {3, 2, 6.561679790, kip / 0.3048, 10},
        {3, 4, 6.561679790, 0.6852179074, 0.6852179074},
        {5, 1, 2.0, kg, 10},
        {6, 3, 2000.0, kg, 10},
        {5, 4, 2.0, kg, kg},
        {6, 5, 2000.0, kg, kg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << " type " << c.type);
        TStaafbelast l;
        l.LoadType = c.type;
        l.A = 2.0;
        l.Fx1 = l.Fx2 = l.Fz1 = l.Fz2 = 10;
        l.ToDisplayUnits(c.system);
        EXPECT_TRUE(Near(c.a, l.A, 1e-9));
        EXPECT_TRUE(Near(c.fx1, l.Fx1, 1e-9));
        EXPECT_TRUE(Near(c.fx1, l.Fz1, 1e-9));
        EXPECT_TRUE(Near(c.fx2, l.Fx2, 1e-9));
        EXPECT_TRUE(Near(c.fx2, l.Fz2, 1e-9));
    }
}

TEST(Units, InternalForcesInKipsAndKsi) {
    Tntm t;
    t.Distance = 1.0;
    t.N = 4.44822;
    t.My = 4.44822 * 0.3048;
    t.DeflectionZ = 0.0254;
    t.SNx = 235;
    t.SRes = -235;
    t.ToDisplayUnits(4);
    EXPECT_TRUE(Near(39.37007874, t.Distance, 1e-9));
    EXPECT_TRUE(Near(1.0, t.N));
    // 4.44822 * 0.3048 kNm is 1 kip-ft, though Distance in this system is in inches.
    EXPECT_TRUE(Near(1.0, t.My));
    EXPECT_TRUE(Near(1.0, t.DeflectionZ));
    EXPECT_TRUE(Near(34.08388, t.SNx, 1e-6));
    EXPECT_TRUE(Near(-34.08388, t.SRes, 1e-6));

    Tntm k;
    k.N = 1.0;
    k.Mz = 1.0;
    k.SNx = 235;
    k.DeflectionY = 0.001;
    k.ToDisplayUnits(5);
    EXPECT_TRUE(Near(101.9716213, k.N, 1e-9));
    EXPECT_TRUE(Near(101.9716213, k.Mz, 1e-9));
    // The kg systems leave stresses in N/mm2; only forces and moments change.
    EXPECT_EQ(k.SNx, 235.0);
    EXPECT_TRUE(Near(1.0, k.DeflectionY));
}

TEST(Units, JointLoadsAndReactions) {
    TKnoopBelast l;
    l.Fy = -4.44822;
    l.Mz = 4.44822 * 0.3048;
    l.ToDisplayUnits(3);
    EXPECT_TRUE(Near(-1.0, l.Fy));
    EXPECT_TRUE(Near(1.0, l.Mz));

    TSteun s;
    // Forces and moments share one factor in system 6, so all six reactions must give the same
    // number.
    s.Reactions = {1, 1, 1, 1, 1, 1};
    s.ReactionsToDisplayUnits(6);
    for (double r : s.Reactions)
        EXPECT_TRUE(Near(101.9716213, r, 1e-9));
}

// Every record out to display units and back gives the model values again.
TEST(Units, RoundTripsInEverySystem) {
    for (int system = 1; system <= 6; ++system) {
        // The load type selects the conversion, so each type needs its own trip out and back.
        for (int type = 1; type <= 5; ++type) {
            SCOPED_TRACE(testing::Message() << "system " << system << " type " << type);
            TStaafbelast l;
            l.LoadType = type;
            l.A = 1.25;
            l.B = 3.5;
            l.Fx1 = 1.5, l.Fx2 = -2.5, l.Fy1 = 3.25, l.Fy2 = -4.75, l.Fz1 = 5.5, l.Fz2 = 6.125;
            const TStaafbelast model = l;
            l.ToDisplayUnits(system);
            l.FromDisplayUnits(system);
            for (auto f :
                 {&TStaafbelast::A, &TStaafbelast::B, &TStaafbelast::Fx1, &TStaafbelast::Fx2,
                  &TStaafbelast::Fy1, &TStaafbelast::Fy2, &TStaafbelast::Fz1, &TStaafbelast::Fz2})
                EXPECT_TRUE(Near(model.*f, l.*f, 1e-14));
        }
        SCOPED_TRACE(testing::Message() << "system " << system);

        TKnoop k{3, 0, 12.5, -3.75, 0.125};
        k.ToDisplayUnits(system);
        k.FromDisplayUnits(system);
        EXPECT_TRUE(Near(12.5, k.X, 1e-14));
        EXPECT_TRUE(Near(-3.75, k.Y, 1e-14));
        EXPECT_TRUE(Near(0.125, k.Z, 1e-14));

        TSteun s = SupportWithValues();
        // The fixture's 7.0 sits in a free direction and would be cleared on the way back, so it
        // starts at zero to let the comparison hold.
        s.Values[0] = 0;
        s.Reactions = {10, -20, 30, -40, 50, -60};
        const TSteun sModel = s;
        s.ValuesToDisplayUnits(system);
        s.ReactionsToDisplayUnits(system);
        s.ValuesFromDisplayUnits(system);
        s.ReactionsFromDisplayUnits(system);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(Near(sModel.Values[i], s.Values[i], 1e-14));
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_TRUE(Near(sModel.Reactions[i], s.Reactions[i], 1e-14));

        TKnoopBelast jl;
        jl.Fx = 1.5, jl.Fy = -2.5, jl.Fz = 3.5, jl.Mx = -4.5, jl.My = 5.5, jl.Mz = -6.5;
        const TKnoopBelast jlModel = jl;
        jl.ToDisplayUnits(system);
        jl.FromDisplayUnits(system);
        for (auto f : {&TKnoopBelast::Fx, &TKnoopBelast::Fy, &TKnoopBelast::Fz, &TKnoopBelast::Mx,
                       &TKnoopBelast::My, &TKnoopBelast::Mz})
            EXPECT_TRUE(Near(jlModel.*f, jl.*f, 1e-14));

        TProfiel p = Ipe300();
        p.ToDisplayUnits(system);
        p.FromDisplayUnits(system);
        // A fresh fixture serves as the reference because p has been converted in place.
        const TProfiel pModel = Ipe300();
        for (auto f : {&TProfiel::Ax, &TProfiel::It, &TProfiel::Iy, &TProfiel::Ix, &TProfiel::Ex,
                       &TProfiel::Ey, &TProfiel::Et, &TProfiel::M, &TProfiel::Wx, &TProfiel::Wy,
                       &TProfiel::Sx, &TProfiel::Sy, &TProfiel::H, &TProfiel::B, &TProfiel::Tw,
                       &TProfiel::Tf, &TProfiel::R, &TProfiel::WebDepth})
            EXPECT_TRUE(Near(pModel.*f, p.*f, 1e-14));

        TMateriaal m;
        m.E = 21000, m.G = 8100, m.Re = 355, m.Alpha = 12;
        m.ToDisplayUnits(system);
        m.FromDisplayUnits(system);
        EXPECT_TRUE(Near(21000, m.E, 1e-14));
        EXPECT_TRUE(Near(8100, m.G, 1e-14));
        EXPECT_TRUE(Near(355, m.Re, 1e-14));
        EXPECT_EQ(m.Alpha, 12.0);
    }
}

// A double that overflows becomes infinity. FitsInUnits must reject a record that already holds
// one, and also a finite record whose display value would overflow.
TEST(Units, RecordsThatOverflowInTheConversionDoNotFit) {
    // The largest double is 1.797e308.
    TSteun spring;
    spring.Codes = {'S', ' ', ' ', ' ', ' ', ' '};
    // Metric springs are shown per cm: 1.7e306 kN/cm is 1.7e308 kN/m, 1.8e306 is beyond.
    spring.Values = {1.7e306 * 100, 0, 0};
    EXPECT_TRUE(FitsInUnits(spring, 1));
    spring.Values = {1.8e306, 0, 0};
    spring.ValuesFromDisplayUnits(1);
    EXPECT_FALSE(FitsInUnits(spring, 1));

    // 4e307 kip = 1.78e308 kN fits; 1e308 kip = 4.45e308 kN does not.
    TKnoopBelast load;
    load.Fx = 4e307;
    load.FromDisplayUnits(3);
    EXPECT_TRUE(FitsInUnits(load, 3));
    // KipToKN already overflows here, so the infinity is in the record before the check.
    load.Fx = KipToKN(1e308);
    EXPECT_FALSE(FitsInUnits(load, 3));
    // 1.8e306 kN holds in kN but not as 1.8e306 x 101.97 = 1.84e308 kg.
    load.Fx = 1.8e306;
    EXPECT_TRUE(FitsInUnits(load, 1));
    EXPECT_FALSE(FitsInUnits(load, 5));

    // A yield stress of 1e308 ksi is 6.9e309 N/mm2.
    TMateriaal steel{"S235", 21000, 8100, 235, 12};
    EXPECT_TRUE(FitsInUnits(steel, 3));
    steel.Re = 1e308;
    steel.FromDisplayUnits(3);
    EXPECT_FALSE(FitsInUnits(steel, 3));

    TKnoop far{1, 0, 1e308, 0, 0};
    EXPECT_TRUE(FitsInUnits(far, 1));
    EXPECT_FALSE(FitsInUnits(far, 2)); // 1e311 mm
    TStaafbelast line;
    line.LoadType = 3;
    // 1e308 kN/m is finite, but times 101.97 it passes the largest double in the kg system.
    line.Fy1 = 1e308;
    EXPECT_TRUE(FitsInUnits(line, 1));
    EXPECT_FALSE(FitsInUnits(line, 5));
}

} // namespace

// The captions must match the converters: moments read per foot in system 4 and per metre in
// systems 2 and 6, whatever the length unit. EXPECT_STREQ compares the text, not the pointers.
TEST(Units, ForceAndMomentCaptions) {
    const int systems[] = {1, 2, 3, 4, 5, 6};
    const char* forces[] = {"[kN]", "[kN]", "[Kip]", "[Kip]", "[kg]", "[kg]"};
    const char* moments[] = {"[kNm]", "[kNm]", "[Kip-ft]", "[Kip-ft]", "[kgm]", "[kgm]"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(forces[i], ForceUnitLabel(systems[i]));
        EXPECT_STREQ(moments[i], MomentUnitLabel(systems[i]));
    }
}
