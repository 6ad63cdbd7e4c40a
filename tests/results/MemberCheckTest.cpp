#include "results/MemberCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "CheckFixture.h"
#include "model/NumberText.h"
#include "results/BucklingReductions.h"
#include "results/SectionClass.h"
#include "support/TestSupport.h"

using namespace checktest;

namespace {

// Worked by hand with pi = 3.1415, E = 21000 kN/cm2, fy = 235 N/mm2:
// Ncr,z = pi^2 E Iz / L^2 / 10000 = 500.549 kN, lambda_z = sqrt(A fy / Ncr,z / 10)
// = 1.5893, curve b (alpha 0.34): phi = 1.99909, chi = 0.31136, Nb = chi A fy / 10.
TEST(FlexuralBuckling, PinnedIpe300ColumnOfFiveMetres) {
    const TProfiel s = Ipe300();
    const TMateriaal m = Steel();
    TStaaf member = Member(5.0);
    TFlexuralBuckling fb;
    // ASSERT ends the test on a false return, so the comparisons below never run on results that
    // were not reported as valid.
    ASSERT_TRUE(FlexuralBuckling(member, s, m, s.Ax, fb));
    EXPECT_TRUE(Near(500.549, fb.NcrZ, 1e-5));
    EXPECT_TRUE(Near(1.5893, fb.LambdaZ, 1e-4));
    // The expected value is rounded from 0.31136 to 0.3114, which is why the tolerance is wider
    // here than for the slenderness.
    EXPECT_TRUE(Near(0.3114, fb.ChiZ, 2e-4));
    EXPECT_TRUE(Near(393.65, fb.ChiZ * s.Ax * 235 / 10, 1e-4));
    // Major axis: Ncr,y = 6927.1 kN, lambda_y = 0.42722, curve a (0.21): chi 0.94548.
    EXPECT_TRUE(Near(6927.1, fb.NcrY, 1e-5));
    EXPECT_TRUE(Near(0.42722, fb.LambdaY, 1e-4));
    EXPECT_TRUE(Near(0.94548, fb.ChiY, 1e-4));
}

} // namespace

namespace {

// Owns everything one check needs, starting from a 5 m member without forces. The check writes
// into the member, so tests that compare independent cases build a new setup for each one.
struct TCheckSetup {
    TStructuur structure;
    TProfiel section = Ipe300();
    TMateriaal material = Steel();
    TStaaf member = Member(5.0);
    TReportLines lines;

    TCheckResult Run(int unitSystem = 1) {
        // Makes line indexes count from this run's first line, also when a test runs the same
        // setup twice.
        lines.clear();
        return CheckMemberResult(member, section, material, structure, unitSystem, &lines);
    }
};

// A beam-column in tension: every line worked by hand.
// NRd = 53.8 * 235 / 10 = 1264.3; Mpl = 2 * 314 * 235 / 1000 = 147.58;
// (H - Tf) / Tw = 289.3 / 7.1 = 40.746 < 72 / 1.2 = 60;
// Av = max(1.2 * 278.6 * 7.1 / 100, 53.8 - (2*150*10.7 - (7.1 + 30) * 10.7) / 100) = 25.6697,
// VRd = 0.57735 * 25.6697 * 235 / 10 = 348.279; 40 < 0.5 VRd;
// 0.25 A fy / 10 = 316.075 and 0.5 (H - 2Tf) Tw fy / 1000 = 232.422, both above 200;
// Iw = Iz ((H - Tf)/20)^2 = 126336.8 cm6, Mcr = 115.723 kNm with C1 = 1,
// lambda_LT = sqrt(147.58 / 115.723) = 1.12929, alpha_LT 0.21 (H/B = 2): chi_LT = 0.57614,
// Mb = 85.026; deflection 5 / 0.02 = 250.
TEST(MemberCheck, JustificationOfATensionMemberWithBending) {
    TCheckSetup c;
    c.member.MaxRecord.N = 200;
    c.member.MaxRecord.Ty = 40;
    c.member.MaxRecord.Mz = 50;
    c.member.MaxRecord.DeflectionY = 0.02;
    const TCheckResult result = c.Run();
    EXPECT_TRUE(result.Ok);
    EXPECT_TRUE(result.Checked);
    const TReportLines expected = {
        "   200.000  <  1264.300 [kN]  => Tension resistance (plastic resistance): acceptable",
        "    50.000  <   147.580 [kNm]  => Bending moment resistance major axis: based on full "
        "plastic section modulus: acceptable",
        "    40.746 <    60.000  => Shear Buckling does not need to be considered",
        "    40.000  <   348.279 [kN]  => Plastic shear resistance major axis: acceptable",
        "Applied shear force < 0.5 plastic shear resistance of the cross-section: no reduced "
        "moment resistance",
        "   200.000  <   316.075 [kN]  => no reduction for axial force in the major plastic moment "
        "resistance necessary  ",
        "   200.000  <   232.422 [kN]  => no reduction for axial force in the major plastic moment "
        "resistance necessary  ",
        "    50.000  <    85.026 [kNm]  => Laterial torsional buckling: acceptable",
        "   250.000  >  200  => Major axis deflection: acceptable",
        "   999.000  >  200  => Minor axis deflection: acceptable",
        " ",
        "Global result: IPE300 is acceptable",
    };
    // Compares the whole report at once, so an added, dropped or reordered line fails here even if
    // the verdict stays the same.
    EXPECT_EQ(expected, c.lines);

    const Tntm& r = c.member.ResistanceRecord;
    EXPECT_TRUE(Near(1264.3, r.N, 1e-9));
    EXPECT_TRUE(Near(348.279, r.Ty, 1e-5));
    EXPECT_TRUE(Near(85.026, r.Mz, 1e-4)); // lowered to the buckling resistance
    // The minor axis resistance is recorded although no My acts: twice Sy times fy gives 29.11
    // kNm.
    EXPECT_TRUE(Near(2 * 61.9434 * 235 / 1000, r.My, 1e-5));
    // The deflection slot holds the limit L / 200 = 5 / 200 = 0.025 m, not a force.
    EXPECT_TRUE(Near(0.025, r.DeflectionY, 1e-12));
    const Tntm& m = c.member.MaxRecord;
    EXPECT_TRUE(Near(200 / 53.8 * 10, m.SNx, 1e-9));
    // The stress comes from the plastic modulus 2 * Sx = 628 cm3, not from the elastic Wx of 557:
    // 50 / 628 * 1000 = 79.6 N/mm2.
    EXPECT_TRUE(Near(50.0 / 628 * 1000, m.SMz, 1e-9));
    EXPECT_TRUE(Near(40 / 25.6697 * 10, m.STy, 1e-5));
}

// The pairs put one force or moment just below and just above its resistance and leave the others
// at zero, so the flip belongs to that one check. The last row repeats the failing moment with a
// negative sign, to show that the magnitude decides.
TEST(MemberCheck, VerdictFlipsAtTheResistance) {
    struct Case {
        const char* what;
        double length, n, ty, mx, mz;
        bool ok;
    };
    // Tension NRd = 1264.3; buckling of the 5 m column 393.65 (minor axis);
    // VRd = 348.279; torsion 0.58 * 235 * 20.1 / 10.7 / 100 = 2.5604 kNm; at 0.5 m
    // lambda_LT = 0.142 < 0.2, so the full plastic moment 147.58 holds.
    const Case cases[] = {
        {"tension below", 5, 1264, 0, 0, 0, true},
        {"tension above", 5, 1265, 0, 0, 0, false},
        {"buckling below", 5, -393.6, 0, 0, 0, true},
        {"buckling above", 5, -393.7, 0, 0, 0, false},
        {"shear below", 5, 0, 348.2, 0, 0, true},
        {"shear above", 5, 0, 348.3, 0, 0, false},
        {"torsion below", 5, 0, 0, 2.560, 0, true},
        {"torsion above", 5, 0, 0, 2.561, 0, false},
        {"bending below", 0.5, 0, 0, 0, 147.57, true},
        {"bending above", 0.5, 0, 0, 0, 147.59, false},
        {"negative bending above", 0.5, 0, 0, 0, -147.59, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TCheckSetup c;
        c.member.Length = k.length;
        c.member.MaxRecord.N = k.n;
        c.member.MaxRecord.Ty = k.ty;
        c.member.MaxRecord.Mx = k.mx;
        c.member.MaxRecord.Mz = k.mz;
        EXPECT_EQ(k.ok, c.Run().Ok);
        // The closing report line has to agree with the returned verdict in both directions.
        EXPECT_EQ(k.ok ? "Global result: IPE300 is acceptable"
                       : "Global result: IPE300 is NOT acceptable",
                  c.lines.back());
    }
}

// A shear force far above VRd leaves no moment resistance: with Ty = 700 kN,
// rho = (2 * 700 / 348.279 - 1)^2 = 9.11896 and
// MV = (628 - rho * (278.6 * 7.1)^2 / (4000 * 7.1)) * 0.235 = -147.659 kNm, which
// no moment can stay below.
TEST(MemberCheck, ShearBeyondTheResistanceLeavesNoMomentResistance) {
    TCheckSetup c;
    // At 0.5 m lateral torsional buckling does not lower the moment resistance, so the record
    // still holds the value reduced for shear when it is compared below.
    c.member.Length = 0.5;
    c.member.MaxRecord.Ty = 700;
    c.member.MaxRecord.Mz = 10;
    c.Run();
    // The report prints the magnitude 147.659 while the record keeps the minus sign. The line
    // therefore reads as 10 < 147.659 and still ends in a rejection; the words carry the verdict,
    // not the printed numbers.
    const std::string expected = "    10.000  <   147.659 [kNm]  => Moment resistance with reduced "
                                 "design strength for the shear area: NOT aceptable";
    EXPECT_NE(c.lines.end(), std::find(c.lines.begin(), c.lines.end(), expected));
    EXPECT_TRUE(Near(-147.659, c.member.ResistanceRecord.Mz, 1e-5));
}

TEST(MemberCheck, BucklingLinesOfThePinnedColumn) {
    TCheckSetup c;
    // Compression is negative in MaxRecord; the report prints its magnitude.
    c.member.MaxRecord.N = -300;
    ASSERT_TRUE(c.Run().Ok);
    // Nb,y = 1264.3 * 0.94548 = 1195.37, Nb,z = 393.65; the axial slot keeps the smaller.
    EXPECT_EQ("   300.000  <  1264.300 [kN]  => Compression resistance: based on: gross "
              "cross-sectional area acceptable",
              c.lines[0]);
    EXPECT_EQ("   300.000  <  1195.367 [kN]  => Compression buckling major axis: acceptable",
              c.lines[1]);
    EXPECT_EQ("   300.000  <   393.648 [kN]  => Compression buckling minor axis: acceptable",
              c.lines[2]);
    EXPECT_TRUE(Near(393.648, c.member.ResistanceRecord.N, 1e-5));
}

TEST(MemberCheck, ShortStrutNeedsNoBucklingCheck) {
    TCheckSetup c;
    // The major axis drops as well, to 0.42722 * 0.4 / 5 = 0.034. With both axes below 0.2, one
    // line takes the place at index 1 where the major axis buckling line otherwise stands.
    c.member.Length = 0.4; // lambda_z = 1.5893 * 0.4 / 5 = 0.127
    c.member.MaxRecord.N = -100;
    ASSERT_TRUE(c.Run().Ok);
    EXPECT_EQ("Buckling slendereness < 0.2: no buckling calculation required", c.lines[1]);
}

// N = 0 is the border between the two axial branches and belongs to compression. Tests that set no
// axial force therefore find the compression line at index 0 and their own lines after it.
TEST(MemberCheck, ZeroAxialForceRunsTheCompressionStep) {
    TCheckSetup c;
    ASSERT_TRUE(c.Run().Ok);
    EXPECT_EQ("     0.000  <  1264.300 [kN]  => Compression resistance: based on: gross "
              "cross-sectional area acceptable",
              c.lines[0]);
}

// Tension with bending is checked for the combination too: with N = 1000 kN
// (n = 0.79095) the criteria ask for the reduction, a = min(0.5, (53.8 - 32.1) / 53.8)
// = 0.40335 and MN = (1 - n) * 147.58 / (1 - a / 2) = 38.645 kNm < 140.
TEST(MemberCheck, TensionWithBendingIsCheckedForTheCombination) {
    TCheckSetup c;
    // The short length keeps lateral torsional buckling from lowering the resistance, so 38.645
    // can only come from the axial force.
    c.member.Length = 0.5;
    c.member.MaxRecord.N = 1000;
    c.member.MaxRecord.Mz = 140;
    EXPECT_FALSE(c.Run().Ok);
    // The "<" is fixed text: it is printed although 1000 exceeds 316.075, and the wording after it
    // tells that the reduction applies.
    EXPECT_EQ("  1000.000  <   316.075 [kN]  => reduction for axial force in the major plastic "
              "moment resistance necessary  ",
              c.lines[2]);
    EXPECT_EQ("   140.000  <    38.645 [kNm]  => design moment should be less then reduced moment "
              "capacity: NOT aceptable",
              c.lines[4]);
    EXPECT_TRUE(Near(38.645, c.member.ResistanceRecord.Mz, 1e-4));

    // Reuses the same setup. 100 kN is below both 316.075 and 232.422, so the full plastic moment
    // counts again and 140 < 147.58 passes.
    c.member.MaxRecord.N = 100; // below every criterion: no reduction
    EXPECT_TRUE(c.Run().Ok);
}

// Deflections are reported as L / |deflection| against 200. Exactly 200 is still acceptable (5 /
// 0.025), while 5 / 0.03 = 166.667 is rejected in its line and yet leaves the overall verdict
// positive.
TEST(MemberCheck, DeflectionLinesDoNotDecide) {
    TCheckSetup c;
    c.member.MaxRecord.DeflectionY = 0.025; // exactly L / 200
    c.member.MaxRecord.DeflectionZ = -0.03;
    EXPECT_TRUE(c.Run().Ok);
    // Counts back from the end, where the two deflection lines are followed by a blank line and
    // the global result; the number of lines before them depends on which checks ran.
    const std::size_t n = c.lines.size();
    EXPECT_EQ("   200.000  >  200  => Major axis deflection: acceptable", c.lines[n - 4]);
    EXPECT_EQ("   166.667  >  200  => Minor axis deflection: NOT aceptable", c.lines[n - 3]);
}

// At 90 degrees the check works in the axes of the turned section. Afterwards the forces in
// MaxRecord must read as they were entered, while the stresses and resistances stay in section
// axes, so Ty and STy do not describe the same direction here.
TEST(MemberCheck, TurnedSectionAndRecordsRestored) {
    TCheckSetup c;
    c.member.Angle = 90;
    c.member.MaxRecord.Tz = 100; // along the web once turned
    c.member.MaxRecord.My = 20;
    EXPECT_TRUE(c.Run().Ok);
    const Tntm& m = c.member.MaxRecord;
    EXPECT_EQ(0.0, m.Ty);
    EXPECT_EQ(100.0, m.Tz);
    EXPECT_EQ(20.0, m.My);
    EXPECT_EQ(0.0, m.Mz);
    // Ty' = -Tz: the major shear area carries it; Mz' = My.
    EXPECT_TRUE(Near(348.279, c.member.ResistanceRecord.Ty, 1e-5));
    // The turn reverses the sign of the shear, and the stress keeps it: -100 / 25.6697 * 10 =
    // -38.96 N/mm2.
    EXPECT_TRUE(Near(-100 / 25.6697 * 10, m.STy, 1e-5));
    EXPECT_TRUE(Near(20.0 / 628 * 1000, m.SMz, 1e-6));
}

TEST(MemberCheck, ReportChangesNothingElse) {
    TCheckSetup a, b;
    // Both setups get identical input combining compression, shear and bending about both axes.
    // The end moments of -60 and 30 have opposite signs as joint forces but mean -60 and -30 along
    // the member, because the moment at the far end is taken with its sign reversed.
    for (TCheckSetup* c : {&a, &b}) {
        c->member.MaxRecord.N = -250;
        c->member.MaxRecord.Mz = 60;
        c->member.MaxRecord.My = 5;
        c->member.MaxRecord.Ty = 30;
        c->member.EndForces[5] = -60;
        c->member.EndForces[11] = 30;
    }
    const TCheckResult withReport = a.Run();
    // This call takes no report. The records are compared exactly, without a tolerance, because
    // writing lines must not alter any computed value.
    const bool without = CheckMember(b.member, b.section, b.material, b.structure, 1);
    EXPECT_EQ(withReport.Ok, without);
    for (int i = 0; i < Tntm::Count; ++i) {
        EXPECT_EQ(a.member.ResistanceRecord.At(i), b.member.ResistanceRecord.At(i));
        EXPECT_EQ(a.member.MaxRecord.At(i), b.member.MaxRecord.At(i));
    }
}

TEST(MemberCheck, ZeroValuesAreNotChecked) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each one changes
        // the section or the material and ignores the other argument.
        void (*spoil)(TProfiel&, TMateriaal&);
        const char* reason;
    };
    const Case cases[] = {
        {"Wy", [](TProfiel& s, TMateriaal&) { s.Wy = 0; },
         "section IPE300 contains zero values (Wy)."},
        {"area and torsion",
         [](TProfiel& s, TMateriaal&) {
             // Two zeros at once show that the reason names every zero value it finds, in one
             // list, instead of stopping at the first.
             s.Ax = 0;
             s.It = 0;
         },
         "section IPE300 contains zero values (Ax, It)."},
        {"thickness", [](TProfiel& s, TMateriaal&) { s.Tf = 0; },
         "section IPE300 contains zero values (Tf)."},
        {"yield stress", [](TProfiel&, TMateriaal& m) { m.Re = 0; },
         "material S235 contains zero values (yield stress)."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TCheckSetup c;
        k.spoil(c.section, c.material);
        c.member.MaxRecord.N = -10;
        const TCheckResult r = c.Run();
        // Ok and Checked are both false: a member that could not be checked is told apart from one
        // that failed by Checked alone.
        EXPECT_FALSE(r.Ok);
        EXPECT_FALSE(r.Checked);
        EXPECT_EQ(k.reason, r.Reason);
        const TReportLines expected = {std::string("Not checked: ") + k.reason, " ",
                                       "Global result: IPE300 is not checked"};
        EXPECT_EQ(expected, c.lines);
        // The plain bool has no third state, so a member that is not checked comes back as not
        // acceptable.
        EXPECT_FALSE(CheckMember(c.member, c.section, c.material, c.structure, 1));
    }
}

TEST(MemberCheck, FaultOfTheEvaluationAlongTheMemberIsNotChecked) {
    TCheckSetup c;
    c.member.MaxRecord.N = -10;
    // The fault is set by hand, without running the evaluation. The 10 kN alone would pass, so the
    // refusal comes from this text, which must appear unchanged in the report.
    c.member.NtmFault = "Member load of type 5 in load case 1 has no length (b = 0); it carries "
                        "nothing.";
    const TCheckResult r = c.Run();
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Checked);
    const TReportLines expected = {"Not checked: " + c.member.NtmFault, " ",
                                   "Global result: IPE300 is not checked"};
    EXPECT_EQ(expected, c.lines);
}

// With Ix raised to 45000 cm4 the torsional buckling force of the 5 m member,
// (pi^2 E Iw / (100 L)^2 + G It) A / (Ix + Iz) = 267543.6 * 53.8 / 45603.8 = 315.627 kN,
// is below the axial force of 350 kN, where CmLT has no value.
TEST(MemberCheck, AxialForceBeyondTorsionalBucklingIsNotChecked) {
    TCheckSetup c;
    // Ix + Iz is the divisor, so raising Ix lowers the force: with the table value 8356 it would
    // be about 1606 kN. The 350 kN stays below the 393.65 kN of minor axis buckling, so flexural
    // buckling is not what stops the check.
    c.section.Ix = 45000;
    c.member.MaxRecord.N = -350;
    c.member.MaxRecord.Mz = 10;
    const TCheckResult r = c.Run();
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Checked);
    EXPECT_EQ("the axial force reaches the elastic torsional buckling force 315.627 [kN].",
              r.Reason);
    EXPECT_EQ("Global result: IPE300 is not checked", c.lines.back());
}

// Shear areas by shape, on the IPE 300 dimensions (H 300, B 150, Tw 7.1, Tf 10.7,
// R 15, A 53.8): VRd = 0.57735 Av fy / 10 in both directions.
TEST(MemberCheck, ShearResistanceOfEveryShape) {
    struct Case {
        const char* shape;
        const char* fabric;
        double avMajor, avMinor;
    };
    const double web = 278.6 * 7.1 / 100;  // (H - 2 Tf) Tw
    const double stem = 289.3 * 7.1 / 100; // (H - Tf) Tw
    const Case cases[] = {
        {"I", "R", 53.8 - (2 * 150 * 10.7 - (7.1 + 30) * 10.7) / 100, 53.8 - web},
        {"I", "W", 1.2 * web, 53.8 - web},
        {"U", "R", web, 53.8 - web},
        {"L", "R", stem, 53.8 - stem},
        {"T", "R", stem, 53.8 - stem},
        {"R", "R", 53.8 * 300 / 450, 53.8 * 150 / 450},
        {"C", "R", 2 * 53.8 / 3.1415, 2 * 53.8 / 3.1415},
        {"F", "R", 53.8, 53.8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.shape) + k.fabric);
        TCheckSetup c;
        c.section.Shape = k.shape;
        c.section.Fabric = k.fabric;
        c.member.MaxRecord.Ty = 10;
        c.member.MaxRecord.Tz = -10;
        EXPECT_TRUE(c.Run().Ok);
        EXPECT_TRUE(Near(0.57735 * k.avMajor * 23.5, c.member.ResistanceRecord.Ty, 1e-12));
        EXPECT_TRUE(Near(0.57735 * k.avMinor * 23.5, c.member.ResistanceRecord.Tz, 1e-12));
        EXPECT_TRUE(Near(-10 / k.avMinor * 10, c.member.MaxRecord.STz, 1e-12));
        EXPECT_EQ("    40.746 <    60.000  => Shear Buckling does not need to be considered",
                  c.lines[1]);
    }
}

// Torsion lowers the shear resistance by its stress tau = Mx Et / It * 100, whatever
// its sense: open sections by sqrt(1 - tau / (1.25 * 0.58 fy)).
TEST(MemberCheck, ShearWithTorsionOfEitherSense) {
    for (double mx : {1.0, -1.0}) {
        SCOPED_TRACE(mx);
        TCheckSetup c;
        c.member.MaxRecord.Ty = 10;
        c.member.MaxRecord.Mx = mx;
        EXPECT_TRUE(c.Run().Ok);
        const double tau = 1.0 * 10.7 / 20.1 * 100; // 53.234 N/mm2
        // The ratio is 53.234 / 170.375 = 0.31245, so the factor is 0.8292 and VRd falls from
        // 348.279 to about 288.8 kN. The factor uses the magnitude of Mx, while the recorded TMx
        // below keeps its sign.
        const double factor = std::sqrt(1 - tau / (1.25 * 0.58 * 235));
        EXPECT_TRUE(Near(348.279 * factor, c.member.ResistanceRecord.Ty, 1e-5));
        EXPECT_TRUE(Near(mx * tau, c.member.MaxRecord.TMx, 1e-12));
    }
}

} // namespace

namespace {

// Shear buckling of the web is needed beyond (H - Tf) / Tw = 72 eps / 1.2, which
// this check does not compute: such a member is never acceptable. IPE 300
// (H - Tf = 289.3) with a thinner web; the limit is 60 in S235 and
// 72 * sqrt(235 / 355) / 1.2 = 48.817 in S355.
TEST(MemberCheck, SlenderWebInShearIsNotChecked) {
    struct Case {
        const char* what;
        double tw, fy, ty;
        const char* line;
        const char* global;
    };
    const Case cases[] = {
        {"below the limit", 4.83, 235, 10,
         "    59.896 <    60.000  => Shear Buckling does not need to be considered",
         "Global result: IPE300 is acceptable"},
        {"beyond the limit", 4.8, 235, 10,
         "    60.271 >    60.000  => Shear Buckling needs to be considered: not covered by this "
         "check",
         "Global result: IPE300 is not checked"},
        {"beyond the limit in S355", 5.9, 355, 10,
         "    49.034 >    48.817  => Shear Buckling needs to be considered: not covered by this "
         "check",
         "Global result: IPE300 is not checked"},
        // A member that fails a step is not acceptable, whatever the check left out.
        {"beyond the limit and failing", 4.8, 235, 400,
         "    60.271 >    60.000  => Shear Buckling needs to be considered: not covered by this "
         "check",
         "Global result: IPE300 is NOT acceptable"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TCheckSetup c;
        c.section.Tw = k.tw;
        c.material = Steel(k.fy);
        c.member.MaxRecord.Ty = k.ty;
        const TCheckResult r = c.Run();
        EXPECT_EQ(k.line, c.lines[1]);
        EXPECT_EQ(k.global, c.lines.back());
        const bool pass = std::string(k.global).find(" is acceptable") != std::string::npos;
        EXPECT_EQ(pass, r.Ok);
        EXPECT_EQ(pass, CheckMember(c.member, c.section, c.material, c.structure, 1));
    }
}

// Torsion whose shear stress reaches the shear strength leaves no shear
// resistance. IPE 300 (open): tau = Mx Et / It * 100 = 3.3 * 10.7 / 20.1 * 100 =
// 175.672 > 1.25 * 0.58 * 235 = 170.375. SHS 200x10 (closed):
// tau = 90 * 107.397 / 7030.57 * 100 = 137.48 > 0.58 * 235 = 136.3.
TEST(MemberCheck, TorsionThatUsesUpTheShearStrengthLeavesNoShearResistance) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        TCheckSetup c;
        if (closed)
            c.section = Shs200x10();
        c.member.MaxRecord.Ty = 10;
        c.member.MaxRecord.Mx = closed ? 90 : 3.3;
        c.member.MaxRecord.Mz = 1;
        EXPECT_FALSE(c.Run().Ok);
        EXPECT_EQ(0.0, c.member.ResistanceRecord.Ty);
        const std::string line = "    10.000  <     0.000 [kN]  => Combined shear force and "
                                 "torsional moment: reduced plastic shear resistance: NOT "
                                 "acceptable";
        EXPECT_NE(c.lines.end(), std::find(c.lines.begin(), c.lines.end(), line));
    }
}

} // namespace

namespace {

// Lateral-torsional buckling of a pinned IPE 300 of 6 m: Mcr,0 = 90.4848 kNm,
// Mpl = 147.58, curve a (0.21). Mb = chi_LT Mpl for a moment factor C1:
// C1 = 1: lambda_LT = 1.27710, chi_LT = 0.48337, Mb = 71.336;
// C1 of a shape by its quarter-point moments, 12.5 Mmax / (2.5 Mmax + 3 MA +
// 4 MB + 3 MC): a uniform moment M0 with a midspan load P (M = M0 + P L / 4 at
// midspan, M0 + P L / 8 at the quarter points); P alone gives C1 = 12.5 / 9.5,
// lambda_LT = 1.11337, chi_LT = 0.58690, Mb = 86.615.
TEST(MemberCheck, MomentFactorFollowsTheLoadsThatActAndTheActualShape) {
    struct Case {
        const char* what;
        double m0, p, factor; // the point load in load case 2 with this factor
        double mb;
        bool ok;
    };
    const Case cases[] = {
        {"uniform moment below", 71.0, 0, 1, 71.336, true},
        {"uniform moment above", 72.0, 0, 1, 71.336, false},
        // A load that does not act changes nothing (it made C1 = 1.365, Mb 88.66).
        {"load of factor 0 below", 71.0, 10, 0, 71.336, true},
        {"load of factor 0 above", 72.0, 10, 0, 71.336, false},
        // 80 kNm with 1 kN: Mmax 81.5, C1 = 1.00444, Mb 71.577 (not 88.66).
        {"small load on a large uniform moment", 80.0, 1, 1, 71.577, false},
        // 10 kN: flips at M0 = 59.066 (Mmax 74.066, C1 = 1.05109); at 58 C1 = 1.05187,
        // Mb = 74.107 > 73; at 60 C1 = 1.05042, Mb = 74.031 < 75.
        {"point load on a uniform moment below", 58.0, 10, 1, 74.107, true},
        {"point load on a uniform moment above", 60.0, 10, 1, 74.031, false},
        // P alone flips at P L / 4 = 86.615: P = 57.74 kN.
        {"point load alone below", 0, 57.0, 1, 86.615, true},
        {"point load alone above", 0, 58.5, 1, 86.615, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TCheckSetup c;
        c.member.Length = 6;
        c.structure.CaseFactors[2] = k.factor;
        if (k.p != 0) {
            TStaafbelast load;
            load.Member = 1;
            load.LoadCase = 2;
            load.LoadType = 1;
            load.Axes = 'L';
            load.A = 3;
            load.Fy1 = -k.p;
            c.structure.MemberLoads.Add(load);
        }
        const double p = k.factor != 0 ? k.p : 0; // what the solver would carry
        c.member.EndForces[1] = c.member.EndForces[7] = p / 2;
        c.member.EndForces[5] = -k.m0;
        c.member.EndForces[11] = k.m0;
        c.member.MaxRecord.Mz = -(k.m0 + p * 6 / 4);
        c.member.MaxRecord.Ty = -p / 2;
        EXPECT_EQ(k.ok, c.Run().Ok);
        bool found = false;
        for (const std::string& line : c.lines)
            if (line.find("Laterial torsional buckling") != std::string::npos) {
                found = true;
                EXPECT_TRUE(Near(k.mb, std::stod(line.substr(13, 10)), 0, 0.0015)) << line;
            }
        EXPECT_TRUE(found);
    }
}

// SHS 200x4.5 in S235 (A = 34.973 cm2, Wel = 222.038 cm3, Wpl = 255.823 cm3), 1 m
// long, bent about its major axis: the compressed flange has c/t = (200 - 13.5) /
// 4.5 = 41.44, above 38 and not above 42 (EN 1993-1-1 Table 5.2, internal part in
// compression): class 3, Mc,Rd = Wel fy = 52.179 kNm (6.2.5). At 1.06 Mel the
// utilisation is 1.06, not acceptable (with Wpl it read 0.92); at 0.98 Mel it is
// 0.98, acceptable.
TEST(MemberCheck, TubeWithAClassThreeFlangeTakesItsElasticModulus) {
    const TProfiel s = HotFinishedTube("SHS 200x4.5", 200, 200, 4.5);
    ASSERT_TRUE(Near(222.038, s.Wx, 1e-5));
    for (const double used : {1.06, 0.98}) {
        SCOPED_TRACE(used);
        TCheckSetup c;
        c.section = s;
        c.member.Length = 1;
        c.member.MaxRecord.Mz = used * 222.038 * 0.235;
        TLibrary library;
        library.DesignMethod = 2;
        ClassifySection(c.member, s, c.material, library);
        EXPECT_EQ(3, c.member.SectionClass);
        EXPECT_EQ(used < 1, c.Run().Ok);
        bool found = false;
        for (const std::string& line : c.lines)
            if (line.find("Bending moment resistance major axis") != std::string::npos) {
                found = true;
                EXPECT_NE(line.find("elastic section modulus"), std::string::npos) << line;
                EXPECT_TRUE(Near(52.179, std::stod(line.substr(13, 10)), 0, 0.0015)) << line;
            }
        EXPECT_TRUE(found);
    }
}

// SHS 200x5 in S355 as a pinned column of 4 m under N alone: class 4 (c/t = 37 >
// 42 eps = 34.17), Aeff = 35.247 cm2 (walls as internal elements, EN 1993-1-5
// 4.4), Ncr = pi^2 E I / L^2 = 3167.83 kN with I = 2445.48 cm4, lambda =
// sqrt(Aeff fy / Ncr) = 0.62848, curve a: chi = 0.87887, Nb = chi Aeff fy =
// 1099.69 kN (EN 1993-1-1 6.3.1). N = 900: 0.818; 1080: 0.982, acceptable; 1120:
// 1.018, not acceptable.
TEST(MemberCheck, ClassFourTubeColumnWithInternalWalls) {
    const TProfiel s = HotFinishedTube("SHS 200x5", 200, 200, 5);
    for (const double n : {900.0, 1080.0, 1120.0}) {
        SCOPED_TRACE(n);
        TCheckSetup c;
        c.section = s;
        c.material = Steel(355);
        c.member.Length = 4;
        c.member.MaxRecord.N = -n;
        TLibrary library;
        library.DesignMethod = 2;
        ClassifySection(c.member, s, c.material, library);
        EXPECT_EQ(4, c.member.SectionClass);
        EXPECT_EQ(n < 1099.68, c.Run().Ok);
        EXPECT_TRUE(Near(1099.68, c.member.ResistanceRecord.N, 0, 0.01));
    }
}

// SHS 200x4.5 in S355 bent about its major axis, 1 m: class 4 (c/t = 41.44 >
// 34.17), Weff = 201.056 cm3, Mc,Rd = Weff fy = 71.375 kNm (EN 1993-1-1 6.2.5).
// The program's class-4 stress sum, with its factor 1.1 on the safe side of
// EN 6.2.5, decides: 1.1 M / Weff = fy at M = 64.886 kNm; 0.98 of it is
// acceptable, 1.02 is not.
TEST(MemberCheck, ClassFourTubeInBending) {
    const TProfiel s = HotFinishedTube("SHS 200x4.5", 200, 200, 4.5);
    for (const double used : {0.98, 1.02}) {
        SCOPED_TRACE(used);
        TCheckSetup c;
        c.section = s;
        c.material = Steel(355);
        c.member.Length = 1;
        c.member.MaxRecord.Mz = used * 64.886;
        TLibrary library;
        library.DesignMethod = 2;
        ClassifySection(c.member, s, c.material, library);
        EXPECT_EQ(4, c.member.SectionClass);
        EXPECT_EQ(used < 1, c.Run().Ok);
        EXPECT_TRUE(Near(71.375, c.member.ResistanceRecord.Mz, 0, 0.001));
    }
}

// An IPE 300 cantilever of 6 m in S235, fixed at its root, free at its tip, with
// a load P at the tip through the shear centre (EN 1993-1-1 6.3.2.2). Either way
// round the member lies it has one lateral-torsional buckling resistance: with
// the factor of the member itself C1 = 1.0 over its length, Mcr = 90.485 kNm
// (below the 152.2 kNm of an eigen solution of the cantilever), lambda_LT =
// sqrt(147.58 / 90.485) = 1.27710, curve a (H/B = 2): chi_LT = 0.48337,
// Mb = 71.336 kNm. At the root M = P L: 70 kNm is acceptable (0.981), 73 kNm is
// not (1.023). The end moments alone made C1 = 1.88 (Mb = 105.22) when the root
// was the member's end joint.
TEST(MemberCheck, CantileverBucklesLaterallyAlikeEitherWayRound) {
    struct Case {
        const char* what;
        bool rootAtBegin;
        double m;
        bool ok;
    };
    const Case cases[] = {
        {"root at the begin joint, below", true, 70, true},
        {"root at the begin joint, above", true, 73, false},
        {"root at the end joint, below", false, 70, true},
        {"root at the end joint, above", false, 73, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TCheckSetup c;
        c.structure.IsFrame = true;
        c.member.Length = 6;
        c.structure.Members.Add(c.member);
        TSteun root;
        root.Joint = k.rootAtBegin ? 1 : 2;
        root.Codes = {'R', 'R', 'R', 'R', 'R', 'R'};
        c.structure.Supports.Add(root);
        BucklingLengthFactor(c.member, c.structure);
        ASSERT_EQ(2.0, c.member.BucklingFactor);
        const double p = k.m / 6;
        // The tip load P downwards: the root carries P and the moment P L.
        if (k.rootAtBegin) {
            c.member.EndForces[1] = p;
            c.member.EndForces[5] = k.m;
        } else {
            c.member.EndForces[7] = p;
            c.member.EndForces[11] = -k.m;
        }
        c.member.MaxRecord.Mz = k.rootAtBegin ? k.m : -k.m;
        c.member.MaxRecord.Ty = -p;
        EXPECT_EQ(k.ok, c.Run().Ok);
        bool found = false;
        for (const std::string& line : c.lines)
            if (line.find("Laterial torsional buckling") != std::string::npos) {
                found = true;
                EXPECT_TRUE(Near(71.336, std::stod(line.substr(13, 10)), 0, 0.0015)) << line;
            }
        EXPECT_TRUE(found);
    }
}

} // namespace

namespace {

// A member with 150 kN of tension in one part and 150 kN of compression in
// another (the record keeps the tension, met first): both axial lines are
// written, and the compression buckles (Nb,z = 393.648 kN for the 5 m IPE 300,
// so 400 kN fails while the tension of 400 kN would pass).
TEST(MemberCheck, TensionAndCompressionOfOneMemberAreBothChecked) {
    for (double size : {150.0, 400.0}) {
        SCOPED_TRACE(size);
        TCheckSetup c;
        c.member.MaxRecord.N = size;
        c.member.MaxTension = size;
        c.member.MaxCompression = -size;
        const bool ok = c.Run().Ok;
        EXPECT_EQ(size < 393.648, ok);
        EXPECT_EQ(c.member.MaxRecord.N, size); // the record is left as it was
        EXPECT_EQ(FormatFixed(10, 3, size) +
                      "  <  1264.300 [kN]  => Tension resistance (plastic resistance): "
                      "acceptable",
                  c.lines[0]);
        EXPECT_EQ(FormatFixed(10, 3, size) +
                      "  <  1264.300 [kN]  => Compression resistance: based on: gross "
                      "cross-sectional area acceptable",
                  c.lines[1]);
        EXPECT_EQ(FormatFixed(10, 3, size) +
                      "  <   393.648 [kN]  => Compression buckling minor axis: " +
                      (ok ? "acceptable" : "NOT aceptable"),
                  c.lines[3]);
        EXPECT_TRUE(Near(size / 53.8 * 10, c.member.MaxRecord.SNx, 1e-12));
    }
}

} // namespace
