// Axial force with bending within the member check.
#include <gtest/gtest.h>

#include <cmath>

#include "CheckFixture.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "results/MemberCheck.h"
#include "support/TestSupport.h"

using namespace checktest;

namespace {

TReportLines Check(TStaaf& m, const TProfiel& s, bool& ok, int unitSystem = 1) {
    TStructuur structure;
    TReportLines lines;
    ok = CheckMember(m, s, Steel(), structure, unitSystem, &lines);
    return lines;
}

std::string LineWith(const TReportLines& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return line;
    return "(no line with " + text + ")";
}

double Value(const std::string& line) {
    return std::stod(line.substr(0, 10));
}

// IPE 300 at 0.5 m (no lateral-torsional buckling), N = +100, Mz = 50, My = 10:
// n = 100 / 1264.3 = 0.0791, no criterion asks for a reduction (316.075, 232.422,
// B Tw fy / 1000 = 250.275), beta = max(1, 5n) = 1, MyRd = 2 Sy fy / 1000 = 29.1134:
// Q = (50 / 147.58)^2 + 10 / 29.1134 = 0.11478 + 0.34349.
TEST(AxialWithBending, BiAxialInTensionWithExponentOne) {
    TStaaf m = Member(0.5);
    m.MaxRecord.N = 100;
    m.MaxRecord.Mz = 50;
    m.MaxRecord.My = 10;
    bool ok = false;
    const TReportLines lines = Check(m, Ipe300(), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ("   100.000  <   250.275 [kN]  => no reduction for axial force in the major plastic "
              "moment resistance necessary  ",
              LineWith(lines, "250.275"));
    EXPECT_EQ(FormatFixed(10, 3, 0.11478 + 0.34349) + "  <  1  => bi-axial bending: acceptable",
              LineWith(lines, "bi-axial"));
    EXPECT_TRUE(Near(147.58, m.ResistanceRecord.Mz, 1e-12)); // not reduced
}

// Class 2 IPE 300 in tension, n = 0.3 (N = 379.29): the criterion 316.075 asks for
// the reduction, a = 0.40335, MN,z = 0.7 * 147.58 / (1 - a/2) = 129.403,
// MN,y = (1 - ((0.3 - a) / (1 - a))^2) * 29.1134 = 28.2399 (the program reduces
// the minor axis below n = a too, on the safe side of EN 6.2.9.1(5)). EN 6.41 with
// alpha = 2 and beta = 5n = 1.5 as it stands (rounding it up to 2 would be unsafe):
// My = 10: Q = (50 / 129.403)^2 + (10 / 28.2399)^1.5 = 0.14930 + 0.21072 = 0.36002;
// My = 24: Q = 0.14930 + 0.84987^1.5 = 0.14930 + 0.78348 = 0.93278, acceptable;
// My = 26: Q = 0.14930 + 0.92069^1.5 = 0.14930 + 0.88342 = 1.03272, not acceptable
// (with beta 2 it would pass at 0.99697).
TEST(AxialWithBending, ISectionExponentIsFiveN) {
    struct Case {
        double my, q;
        bool ok;
    };
    for (const Case k :
         {Case{10, 0.36002, true}, Case{24, 0.93278, true}, Case{26, 1.03272, false}}) {
        SCOPED_TRACE(k.my);
        TStaaf m = Member(0.5);
        m.SectionClass = 2;
        m.MaxRecord.N = 0.3 * 1264.3;
        m.MaxRecord.Mz = 50;
        m.MaxRecord.My = k.my;
        bool ok = !k.ok;
        const TReportLines lines = Check(m, Ipe300(), ok);
        EXPECT_EQ(k.ok, ok);
        EXPECT_TRUE(Near(129.403, m.ResistanceRecord.Mz, 1e-5));
        EXPECT_TRUE(Near(28.2399, m.ResistanceRecord.My, 1e-5));
        EXPECT_TRUE(Near(k.q, Value(LineWith(lines, "bi-axial")), 0, 0.0011));
    }
}

// A square tube, class 1, n = 0.5 in tension: beta = 1.66 / (1 - 1.13 * 0.25) = 2.31359.
// a = (60 - 32) / 60 = 0.46667, MzRd = 0.5 * 103.4 / (1 - a/2) = 67.435 and
// MyRd = 0.5 * 104.017 / (1 - a/2) = 67.837 (2 Sy fy / 1000 = 104.017 with Sy = 221.312):
// Q = (30 / 67.435)^2.31359 + (20 / 67.837)^2.31359.
TEST(AxialWithBending, SquareTubeExponent) {
    TProfiel s = Ipe300("SHS200");
    s.Shape = "R";
    s.Ax = 60;
    s.Ix = s.Iy = 3700;
    s.It = 5900;
    s.Wx = s.Wy = 370;
    s.Sx = 220;
    s.H = s.B = 200;
    s.Tw = s.Tf = 8;
    s.R = 0;
    s.Ex = s.Ey = 100;
    s.Et = 8;
    Derive(s);
    ASSERT_TRUE(Near(221.312, s.Sy, 1e-12));
    TStaaf m = Member(0.5);
    m.MaxRecord.N = 0.5 * 60 * 23.5;
    m.MaxRecord.Mz = 30;
    m.MaxRecord.My = 20;
    bool ok = false;
    const TReportLines lines = Check(m, s, ok);
    const double mz = 0.5 * 103.4 / (1 - 0.46667 / 2), my = 0.5 * 104.01664 / (1 - 0.46667 / 2);
    EXPECT_TRUE(Near(mz, m.ResistanceRecord.Mz, 1e-5));
    EXPECT_TRUE(Near(my, m.ResistanceRecord.My, 1e-5));
    const double beta = 1.66 / (1 - 1.13 * 0.25);
    const double q = std::pow(30 / mz, beta) + std::pow(20 / my, beta);
    EXPECT_TRUE(Near(q, Value(LineWith(lines, "bi-axial")), 0, 0.0006));
}

// SHS 200x10 with sharp corners (Wpl = 2 Sy = 2 Sx = 542 cm3, Mpl = 127.37 kNm),
// class 1, no axial force: EN 1993-1-1 6.41 with alpha = beta = 1.66. At 0.69 Mpl
// about both axes Q = 2 * 0.69^1.66 = 1.0803, not acceptable (the rounded exponent 2
// gave 0.952); at 0.65 Mpl Q = 2 * 0.65^1.66 = 0.9783, acceptable. The flip lies at
// 0.5^(1 / 1.66) = 0.6587 Mpl.
TEST(AxialWithBending, TubeExponentUnrounded) {
    TProfiel s = Ipe300("SHS200x10");
    s.Shape = "R";
    s.Ax = 76;
    s.Ix = s.Iy = 4585.333;
    s.It = 6859;
    s.Wx = s.Wy = 458.533;
    s.Sx = 271;
    s.H = s.B = 200;
    s.Tw = s.Tf = 10;
    s.R = 0;
    s.Ex = s.Ey = 100;
    s.Et = 10;
    Derive(s);
    ASSERT_TRUE(Near(271, s.Sy, 1e-12));
    struct Case {
        double used, q;
        bool ok;
    };
    for (const Case k : {Case{0.69, 1.0803, false}, Case{0.65, 0.9783, true}}) {
        SCOPED_TRACE(k.used);
        TStaaf m = Member(0.5);
        m.MaxRecord.Mz = m.MaxRecord.My = k.used * 542 * 0.235;
        bool ok = !k.ok;
        const TReportLines lines = Check(m, s, ok);
        EXPECT_EQ(k.ok, ok);
        EXPECT_TRUE(Near(k.q, Value(LineWith(lines, "bi-axial")), 0, 0.0006));
    }
}

// Class 3: sigma = 1000 * 50 / 557 + 10 * 100 / 53.8 = 89.767 + 18.587 = 108.354 N/mm2,
// in compression and, as the combination applies to either sign, in tension.
TEST(AxialWithBending, ElasticStressSum) {
    for (double n : {-100.0, 100.0}) {
        SCOPED_TRACE(n);
        TStaaf m = Member(0.5);
        m.SectionClass = 3;
        m.MaxRecord.N = n;
        m.MaxRecord.Mz = 50;
        bool ok = false;
        const TReportLines lines = Check(m, Ipe300(), ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ("   108.354  <     235.000 [N/mm\xB2]  => combined bending and axial force: "
                  "acceptable",
                  LineWith(lines, "combined bending"));
    }
}

TEST(AxialWithBending, ElasticStressSumInKsi) {
    TStaaf m = Member(0.5);
    m.SectionClass = 3;
    m.MaxRecord.N = -100;
    m.MaxRecord.Mz = 50;
    bool ok = false;
    const TReportLines lines = Check(m, Ipe300(), ok, 4);
    // 108.354 N/mm2 = 15.715 ksi, 235 N/mm2 = 34.084 ksi
    EXPECT_EQ("    15.715  <      34.084 [Kips/in\xB2]  => combined bending and axial force: "
              "acceptable",
              LineWith(lines, "combined bending"));
    EXPECT_EQ(FormatFixed(10, 3, NPerMm2ToKsi(235)), "    34.084");
}

// The tube's effective moduli are 0.66 W: with N = 0 the stress sum is
// 1000 Mz / (0.66 * 270), and the section fails once 1.1 sigma exceeds fy.
TEST(AxialWithBending, EffectiveSectionFactor) {
    TProfiel s = Ipe300("CHS219");
    s.Shape = "C";
    s.Wx = s.Wy = 270;
    s.Ex = s.Ey = 109.55;
    Derive(s);
    struct Case {
        double fraction; // sigma / fy
        bool ok;
    };
    for (const Case k : {Case{0.95, false}, Case{0.9, true}}) {
        SCOPED_TRACE(k.fraction);
        TStaaf m = Member(0.5);
        m.SectionClass = 4;
        m.MaxRecord.Mz = k.fraction * 235 * 0.66 * 270 / 1000;
        bool ok = true;
        const TReportLines lines = Check(m, s, ok);
        EXPECT_EQ(k.ok, ok);
        const std::string line = LineWith(lines, "combined bending");
        EXPECT_TRUE(Near(1.1 * k.fraction * 235, Value(line), 0, 0.0006)) << line;
        EXPECT_EQ(k.ok, line.ends_with(": acceptable")) << line;
    }
}

// Minor-axis bending alone with a large axial force is judged by the combination
// too: class 3, sigma = 1000 * 15 / 80.5 + 10 * 1000 / 53.8 = 186.34 + 185.87 > 235.
TEST(AxialWithBending, MinorBendingAloneIsCombined) {
    TStaaf m = Member(0.5);
    m.SectionClass = 3;
    m.MaxRecord.N = 1000;
    m.MaxRecord.My = 15;
    bool ok = true;
    const TReportLines lines = Check(m, Ipe300(), ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Near(372.21, Value(LineWith(lines, "combined bending")), 0, 0.006));
}

} // namespace
