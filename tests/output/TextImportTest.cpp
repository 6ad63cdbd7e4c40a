// Text In reads back what Text Out wrote: round trips in every unit system
// within the report's rounding, and the faults of the reader.
#include "output/TextImport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "ReportFixture.h"
#include "model/Units.h"
#include "output/Report.h"
#include "support/TestSupport.h"

namespace {

// Everything but the name, Ax and Iy stays as in the IPE300, so the other columns of such a
// section hold the IPE300 values.
TProfiel Section(const char* name, double ax, double iy) {
    TProfiel s = reporttest::Ipe300();
    s.Name = name;
    s.Ax = ax;
    s.Iy = iy;
    return s;
}

TMateriaal Material(const char* name, double e, double re) {
    TMateriaal m;
    m.Name = name;
    m.E = e;
    // E / 2.6 is E / (2 (1 + 0.3)), the shear modulus for a Poisson ratio of 0.3; 20000 gives
    // about 7692.
    m.G = e / 2.6;
    m.Re = re;
    m.Alpha = 12;
    return m;
}

TLibrary FullLibrary(int units) {
    TLibrary lib = reporttest::Library(units);
    // Thirteen characters fill the name column and shift the row by one.
    lib.Sections.Add(Section("ABCDEFGHIJKLM", 1234.5, 2500));
    lib.Materials.Add(Material("Steel-Grade-X", 20000, 460));
    return lib;
}

// Length and weight remain those of the 2 m fixture member and do not fit the joints of the space
// frame: member 1 runs 3 m. The comparison therefore leaves them out, and the import has to work
// the length out from the joints.
TStaaf Member(int n, int j1, int j2, const char* section, const char* material, char hinge,
              int angle) {
    TStaaf m = reporttest::Member(n, j1, j2);
    m.SectionName = section;
    m.MaterialName = material;
    m.Hinge = hinge;
    m.Angle = angle;
    return m;
}

// Fills the values at the start of the load only. A load of type 5 also needs Fx2, Fy2, Fz2 and B,
// which the caller sets afterwards.
TStaafbelast MemberLoad(int member, int loadCase, int type, char axes, double fx1, double fy1,
                        double fz1, double a) {
    TStaafbelast l;
    l.Member = member;
    l.LoadCase = loadCase;
    l.LoadType = type;
    l.Axes = axes;
    l.Fx1 = fx1;
    l.Fy1 = fy1;
    l.Fz1 = fz1;
    l.A = a;
    return l;
}

// A space frame with every kind of record the report carries.
TStructuur SpaceFrame() {
    TStructuur s;
    s.FileName = "C:\\Halls\\hall.txt";
    s.HeaderLines = {"Hall, axis B", "2D sketch of the roof", "ab"};
    s.Is3D = true;
    s.IsFrame = true;
    s.OwnWeight = true;
    s.DeltaT = 20;
    const double xyz[4][3] = {{0, 0, 0}, {0, 3, 0}, {4, 3, 0.5}, {4, 0, 1.25}};
    for (int j = 0; j < 4; ++j) {
        TKnoop k;
        k.Number = j + 1;
        k.X = xyz[j][0];
        k.Y = xyz[j][1];
        k.Z = xyz[j][2];
        s.Joints.Add(k);
    }
    TSteun fixed;
    fixed.Joint = 1;
    fixed.Codes = {'R', 'R', 'R', 'R', 'R', 'R'};
    s.Supports.Add(fixed);
    TSteun special;
    special.Joint = 4;
    // The third code is R, so its value of 0 has no meaning and is not compared; only D and S
    // carry a value.
    special.Codes = {'D', 'S', 'R', ' ', ' ', ' '};
    special.Values = {0.005, 1234500, 0}; // 5 mm, 12345 kN/cm
    s.Supports.Add(special);
    s.Members.Add(Member(1, 1, 2, "IPE300", "S235", '0', 0));
    s.Members.Add(Member(2, 2, 3, "HEA100", "S235", 'B', 90));
    s.Members.Add(Member(3, 4, 3, "ABCDEFGHIJKLM", "Steel-Grade-X", 'E', -45));
    s.Members.Add(Member(4, 1, 4, "IPE300", "S235", '2', 0));
    // Each joint load has its own pair of joint and case, and each member load its own member,
    // case and type. ExpectSameStructure looks the loads up by these keys, so a duplicate added
    // here would be compared with the wrong record.
    TKnoopBelast big;
    big.Joint = 2;
    big.LoadCase = 1;
    big.Fx = -1000;
    big.Fy = 2.5;
    big.Fz = -3;
    big.Mx = 4;
    big.My = -5;
    big.Mz = 6.25;
    s.JointLoads.Add(big);
    TKnoopBelast wind;
    wind.Joint = 3;
    wind.LoadCase = 3;
    wind.Fy = -12;
    s.JointLoads.Add(wind);
    s.MemberLoads.Add(MemberLoad(1, 1, 1, 'L', 0, -10, 0, 1.5));
    s.MemberLoads.Add(MemberLoad(2, 1, 2, 'G', 0, 0, 3, 2));
    s.MemberLoads.Add(MemberLoad(4, 2, 3, 'G', 0, -1.25, 0, 0));
    s.MemberLoads.Add(MemberLoad(3, 2, 4, 'L', 0, -2, 0, 0.75));
    TStaafbelast linear = MemberLoad(1, 3, 5, 'G', 1, -2, 3, 0.5);
    linear.Fx2 = -1;
    linear.Fy2 = -4;
    linear.Fz2 = 2;
    linear.B = 1;
    s.MemberLoads.Add(linear);
    s.CaseNames[1] = "Dead load";
    s.CaseFactors[2] = 0; // its loads are listed all the same
    s.CaseNames[3] = "Wind r: left";
    s.CaseFactors[3] = 1.35;
    // Case 4 has a factor but no loads, and the factor must come back all the same.
    s.CaseFactors[4] = -0.5;
    return s;
}

std::string ReportText(const TStructuur& s, const TLibrary& lib) {
    TTextSink sink;
    WriteTextReport(sink, s, lib);
    return sink.Text();
}

TStatus Import(const std::string& text, TStructuur& s, TLibrary& lib) {
    // The name given here is the one a fault reports as its file. It has no folder, so it can be
    // told apart from the file name written inside the report.
    TTextReader reader("hall.txt", text);
    return ImportTextReport(s, lib, reader);
}

// Equal within the half unit of the last decimal the report writes, compared
// in display units.
::testing::AssertionResult Rounded(double expected, double actual, int decimals) {
    // With 2 decimals the allowance is 0.5 * 0.01 = 0.005. The extra 1e-9 lets a value pass that
    // was rounded from exactly the half, where floating point noise could push the difference just
    // over.
    return Near(expected, actual, 1e-9, 0.5 * std::pow(10.0, -decimals) + 1e-9);
}

// The order of the arguments matters: `a` is the original and `b` the imported structure. Where a
// plane frame or a truss has no column for a value, `b` must hold zero, whatever `a` holds. The
// ASSERT lines end only this function; the calling test goes on.
void ExpectSameStructure(const TStructuur& a, const TStructuur& b, int u) {
    EXPECT_EQ(a.Is3D, b.Is3D);
    EXPECT_EQ(a.IsFrame, b.IsFrame);
    EXPECT_EQ(a.OwnWeight, b.OwnWeight);
    EXPECT_TRUE(Rounded(a.DeltaT, b.DeltaT, 2));
    ASSERT_EQ(a.Joints.Count(), b.Joints.Count());
    for (int i = 0; i < a.Joints.Count(); ++i) {
        // Converted on copies, because ToDisplayUnits changes the object in place and the
        // originals are used again for the next unit system.
        TKnoop x = a.Joints[i], y = b.Joints[i];
        x.ToDisplayUnits(u);
        y.ToDisplayUnits(u);
        EXPECT_EQ(x.Number, y.Number);
        EXPECT_TRUE(Rounded(x.X, y.X, 2)) << "joint " << x.Number;
        EXPECT_TRUE(Rounded(x.Y, y.Y, 2));
        EXPECT_TRUE(Rounded(a.Is3D ? x.Z : 0, y.Z, 2));
    }
    ASSERT_EQ(a.Supports.Count(), b.Supports.Count());
    for (int i = 0; i < a.Supports.Count(); ++i) {
        TSteun x = a.Supports[i], y = b.Supports[i];
        EXPECT_EQ(x.Joint, y.Joint);
        EXPECT_EQ(x.Codes, y.Codes);
        x.ValuesToDisplayUnits(u);
        y.ValuesToDisplayUnits(u);
        // Only the first three codes, the displacements, have a value beside them. A value stored
        // under another code is not expected back.
        for (std::size_t k = 0; k < 3; ++k)
            if (x.Codes[k] == 'D' || x.Codes[k] == 'S') {
                EXPECT_TRUE(Rounded(x.Values[k], y.Values[k], 2)) << k;
            }
    }
    ASSERT_EQ(a.Members.Count(), b.Members.Count());
    for (int i = 0; i < a.Members.Count(); ++i) {
        const TStaaf &x = a.Members[i], &y = b.Members[i];
        EXPECT_EQ(x.Number, y.Number);
        EXPECT_EQ(x.Joint1, y.Joint1);
        EXPECT_EQ(x.Joint2, y.Joint2);
        EXPECT_EQ(x.SectionName.str(), y.SectionName.str());
        EXPECT_EQ(x.MaterialName.str(), y.MaterialName.str());
        EXPECT_EQ(a.IsFrame ? x.Hinge : '0', y.Hinge);
        EXPECT_EQ(a.IsFrame ? x.Angle : 0, y.Angle);
    }
    for (int c = 1; c <= 9; ++c) {
        const auto k = static_cast<std::size_t>(c);
        // Factors are written with three decimals and have no unit, so they need no conversion.
        EXPECT_TRUE(Rounded(a.CaseFactors[k], b.CaseFactors[k], 3)) << "case " << c;
    }
    ASSERT_EQ(a.JointLoads.Count(), b.JointLoads.Count());
    // The report lists the loads by case; the order within a case stays.
    for (const TKnoopBelast& x0 : a.JointLoads) {
        // Find fills the index. The ASSERT stops before an index of -1 could be used when the load
        // is missing.
        int index = -1;
        ASSERT_TRUE(b.JointLoads.Find(x0.Joint, x0.LoadCase, index)) << x0.Joint;
        TKnoopBelast x = x0, y = b.JointLoads[index];
        x.ToDisplayUnits(u);
        y.ToDisplayUnits(u);
        const double ax[6] = {x.Fx, x.Fy, x.Fz, x.Mx, x.My, x.Mz};
        const double by[6] = {y.Fx, y.Fy, y.Fz, y.Mx, y.My, y.Mz};
        // Which components should survive: Fx and Fy in every structure, Fz in space, Mx and My
        // only in a space frame, Mz in any frame. For the plane cantilever that leaves Fx, Fy and
        // Mz.
        const bool kept[6] = {true,     true, a.Is3D, a.Is3D && a.IsFrame, a.Is3D && a.IsFrame,
                              a.IsFrame};
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(Rounded(kept[k] ? ax[k] : 0, by[k], 2)) << "joint load " << k;
    }
    ASSERT_EQ(a.MemberLoads.Count(), b.MemberLoads.Count());
    for (const TStaafbelast& x0 : a.MemberLoads) {
        int index = -1;
        ASSERT_TRUE(b.MemberLoads.Find(x0.Member, x0.LoadCase, x0.LoadType, index));
        TStaafbelast x = x0, y = b.MemberLoads[index];
        EXPECT_EQ(x.Axes, y.Axes);
        x.ToDisplayUnits(u);
        y.ToDisplayUnits(u);
        EXPECT_TRUE(Rounded(x.Fx1, y.Fx1, 2));
        EXPECT_TRUE(Rounded(x.Fy1, y.Fy1, 2));
        EXPECT_TRUE(Rounded(x.Fz1, y.Fz1, 2));
        // Type 3 has no distance to report, so A must come back as 0 even if the original held
        // one.
        EXPECT_TRUE(Rounded(x.LoadType == 3 ? 0 : x.A, y.A, 2));
        // Only type 5 has its end values compared. The uniform load of the cantilever stores Fy2 =
        // -1.5, but as type 3 it is checked by its start values alone.
        if (x.LoadType == 5) {
            EXPECT_TRUE(Rounded(x.Fx2, y.Fx2, 2));
            EXPECT_TRUE(Rounded(x.Fy2, y.Fy2, 2));
            EXPECT_TRUE(Rounded(x.Fz2, y.Fz2, 2));
            EXPECT_TRUE(Rounded(x.B, y.B, 2));
        }
    }
}

TEST(TextImport, ReportThenImportGivesTheStructureBackInEveryUnitSystem) {
    const TStructuur cases[] = {SpaceFrame(), reporttest::Cantilever(),
                                reporttest::CalculatedCantilever()};
    for (int u = 1; u <= 6; ++u) {
        for (const TStructuur& original : cases) {
            SCOPED_TRACE("unit system " + std::to_string(u) + ", " +
                         (original.Is3D ? "space frame" : "cantilever"));
            const TLibrary written = FullLibrary(u);
            TStructuur s;
            // The library starts in another unit system than the report: 3 for a report in system
            // 1, otherwise 1. The check on UnitSystem below can then pass only if the import set
            // it.
            TLibrary lib = reporttest::Library(u == 1 ? 3 : 1);
            TRecordingMessages messages;
            const TStatus done = Import(ReportText(original, written), s, lib);
            ASSERT_TRUE(done.Ok()) << done.Fault().Text();
            // A complete report must be read without a message to the user; a mismatch between
            // counted and listed loads would appear here.
            EXPECT_TRUE(messages.All().empty());
            EXPECT_EQ(u, lib.UnitSystem);
            ExpectSameStructure(original, s, u);
            // This holds for the calculated cantilever too: the result tables in its report do not
            // make the imported structure a calculated one.
            EXPECT_FALSE(s.Calculated);
        }
    }
}

TEST(TextImport, SummaryHeaderAndCaseNames) {
    TStructuur s;
    TLibrary lib;
    ASSERT_TRUE(Import(ReportText(SpaceFrame(), FullLibrary(1)), s, lib).Ok());
    // The folder shows that the name comes from the report's own text, since the reader was only
    // called "hall.txt". The extension is changed from .txt to .kvl.
    EXPECT_EQ("C:\\Halls\\hall.kvl", s.FileName);
    // A line of two characters is not kept; one that begins like a type is.
    EXPECT_EQ((std::vector<std::string>{"Hall, axis B", "2D sketch of the roof"}), s.HeaderLines);
    EXPECT_EQ("Dead load", s.CaseNames[1].str());
    EXPECT_EQ("LoadCase 2", s.CaseNames[2].str());
    // "r:" in a name does not hide the factor.
    EXPECT_EQ("Wind r: left", s.CaseNames[3].str());
    // Exact comparison is possible because 1.35 and -0.5 fit in the three decimals written, so
    // nothing is lost to rounding.
    EXPECT_EQ(1.35, s.CaseFactors[3]);
    EXPECT_EQ(-0.5, s.CaseFactors[4]);
    EXPECT_EQ(0.0, s.CaseFactors[2]);
    // Geometry is made again: member 3 from joint 4 to 3.
    EXPECT_TRUE(Near(std::sqrt(9 + 0.75 * 0.75), s.Members[2].Length, 1e-12));
}

TEST(TextImport, ValuesComeFromTheColumnsTheyWereWrittenIn) {
    TStructuur s;
    TLibrary lib;
    ASSERT_TRUE(Import(ReportText(SpaceFrame(), FullLibrary(1)), s, lib).Ok());
    // Once read one column off: -1000 came back as +1000 and 12345 kN/cm as 2345.
    EXPECT_EQ(-1000.0, s.JointLoads[0].Fx);
    EXPECT_EQ(6.25, s.JointLoads[0].Mz);
    // The supports pass through a unit conversion both ways, 1234500 to 12345.00 and back, so a
    // tiny relative difference is allowed here where the loads in kN are compared exactly.
    EXPECT_TRUE(Near(1234500, s.Supports[1].Values[1], 1e-12));
    EXPECT_TRUE(Near(0.005, s.Supports[1].Values[0], 1e-12));
    int k = -1;
    ASSERT_TRUE(s.MemberLoads.Find(1, 3, 5, k));
    EXPECT_EQ(-4.0, s.MemberLoads[k].Fy2);
    EXPECT_EQ(1.0, s.MemberLoads[k].B);
    EXPECT_EQ(3.0, s.MemberLoads[k].Fz1);
    EXPECT_EQ('E', s.Members[2].Hinge);
    EXPECT_EQ(-45, s.Members[2].Angle);
}

TEST(TextImport, NewSectionsAndMaterialsJoinTheLibraryAndOldOnesStay) {
    TStructuur s;
    TLibrary lib;
    // A section with the same name but an Ax of 99 instead of 53.8. If the import replaced
    // existing entries, the check on Sections[0] below would see 53.8.
    lib.Sections.Add(Section("IPE300", 99, 99));
    lib.Materials.Add(Material("S235", 21000, 235));
    ASSERT_TRUE(Import(ReportText(SpaceFrame(), FullLibrary(4)), s, lib).Ok());
    ASSERT_EQ(3, lib.Sections.Count()); // IPE300 kept, HEA100 and the long name added
    EXPECT_EQ(99.0, lib.Sections[0].Ax);
    const TProfiel* longName = lib.Sections.Find("ABCDEFGHIJKLM");
    ASSERT_NE(nullptr, longName);
    // Written in square inches with two decimals: 1234.5 cm2 = 191.35 in2.
    EXPECT_TRUE(Near(1234.5, longName->Ax, 0.005 * 2.54 * 2.54 / 1234.5));
    // The same reckoning in inches to the fourth power: 0.005 * 41.62 = 0.208 cm4, about 8.3e-5 of
    // 2500.
    EXPECT_TRUE(Near(2500, longName->Iy, 0.005 * std::pow(2.54, 4) / 2500));
    const TProfiel* hea = lib.Sections.Find("HEA100");
    ASSERT_NE(nullptr, hea);
    // 42.2 is the mass of the IPE300; the fixture's HEA100 is a copy of it with only the name and
    // Ax changed.
    EXPECT_TRUE(Near(42.2, hea->M, 1e-3));
    const TMateriaal* grade = lib.Materials.Find("Steel-Grade-X");
    ASSERT_NE(nullptr, grade);
    EXPECT_TRUE(Near(20000, grade->E, 1e-4));
    EXPECT_TRUE(Near(460, grade->Re, 1e-4));
    EXPECT_EQ(12.0, grade->Alpha);
}

TEST(TextImport, KgSystemWithoutJointLoadsComesBackInKg) {
    for (int u : {5, 6}) {
        SCOPED_TRACE(u);
        TStructuur original = reporttest::Cantilever();
        original.JointLoads.Clear();
        TStructuur s;
        TLibrary lib;
        ASSERT_TRUE(Import(ReportText(original, reporttest::Library(u)), s, lib).Ok());
        EXPECT_EQ(u, lib.UnitSystem);
        // -1.5 kN/m, not 102 times as much.
        int k = -1;
        ASSERT_TRUE(s.MemberLoads.Find(2, 2, 3, k));
        // Half the last decimal in kg, divided by the 101.97 kg that make one kN: about 4.9e-5.
        // Reading the kg figure as kN would miss by a factor of about 102.
        EXPECT_TRUE(Near(-1.5, s.MemberLoads[k].Fy1, 0.005 / 101.97));
    }
}

// Lines of a text with CR LF ends, and back.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return text;
}

TEST(TextImport, AReportThatLeavesOutTheCasesWithFactorZeroStillReads) {
    // Older reports counted the loads of a case with factor 0 but did not list
    // them: the table ends before the count is reached.
    auto lines = Split(ReportText(reporttest::Cantilever(), reporttest::Library(1)));
    const auto caseTwo =
        std::find(lines.begin(), lines.end(), "Load Combination 2: LoadCase 2  Loadfactor: 0.000");
    // Has to come before the erase, which would otherwise move past the end of the list.
    ASSERT_NE(lines.end(), caseTwo);
    lines.erase(caseTwo, caseTwo + 4); // the case line and its three load rows
    TStructuur s;
    TLibrary lib;
    TRecordingMessages messages;
    const TStatus done = Import(Join(lines), s, lib);
    ASSERT_TRUE(done.Ok()) << done.Fault().Text();
    EXPECT_EQ(std::vector<std::string>{"The report counts 2 member loads but lists 0; the listed "
                                       "ones were read."},
              messages.Infos);
    // Both member loads of the cantilever stand in case 2 and went with the erased lines; the one
    // joint load is in case 1 and stays.
    EXPECT_EQ(0, s.MemberLoads.Count());
    EXPECT_EQ(1, s.JointLoads.Count());
    EXPECT_EQ(1, lib.Sections.Count()); // the section table was found after it
}

TEST(TextImport, AFailedImportLeavesStructureAndLibraryAsTheyWere) {
    const std::string good = ReportText(SpaceFrame(), FullLibrary(1));
    struct Case {
        const char* name;
        std::string from, to;
        int line; // where the fault is reported
    };
    const auto lines = Split(good);
    // Counts from 1, as the faults do. The numbers are taken from the good report and still hold
    // in the changed one, because a replacement adds or removes no line.
    auto lineOf = [&](const std::string& text) {
        return static_cast<int>(std::find(lines.begin(), lines.end(), text) - lines.begin()) + 1;
    };
    // The number counted from 1 is used as an index counted from 0, which gives the line below the
    // first rule of 71 underscores: the first member row. Its characters 12 to 18 hold the second
    // joint, so the case below sends member 1 to joint 9 while the frame has only 4.
    const std::string memberRow = lines[static_cast<std::size_t>(lineOf(std::string(71, '_')))];
    const Case cases[] = {
        {"count that is no number", "Number of Joints: 4", "Number of Joints: four",
         lineOf("Number of Joints: 4")},
        {"member at a joint that is not there", memberRow,
         memberRow.substr(0, 12) + "      9" + memberRow.substr(19), lineOf(memberRow)},
        {"load factor that is no number", "Loadfactor: 1.350", "Loadfactor: a lot",
         lineOf("Load Combination 3: Wind r: left  Loadfactor: 1.350")},
        {"file cut before the member table", "Member Data", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = good;
        // Only the first occurrence is changed. An empty `to` stands for a file that ends at this
        // point, and its line of 0 means the fault's line is not checked.
        const std::size_t at = text.find(c.from);
        ASSERT_NE(std::string::npos, at);
        if (c.to.empty())
            text.erase(at);
        else
            text.replace(at, c.from.size(), c.to);

        // Every part starts with contents that differ from the report: 3 joints against 4, unit
        // system 3 against 1, results present. A change made before the fault was found would
        // therefore show in the checks below.
        TStructuur s = reporttest::CalculatedCantilever();
        TLibrary lib = reporttest::Library(3);
        SelectedJoint1 = 2;
        const TStatus done = Import(text, s, lib);
        ASSERT_FALSE(done.Ok());
        EXPECT_EQ("hall.txt", done.Fault().File);
        if (c.line > 0) {
            EXPECT_EQ(c.line, done.Fault().Line) << done.Fault().Text();
        }
        EXPECT_TRUE(s.Calculated);
        EXPECT_EQ(3, s.Joints.Count());
        EXPECT_EQ(2, s.HeaderLines.size());
        EXPECT_EQ(3, lib.UnitSystem);
        EXPECT_EQ(2, lib.Sections.Count());
        EXPECT_EQ(2, SelectedJoint1);
    }
    // SelectedJoint1 is global and outlives this test, so it is set back for the tests that run
    // after it.
    SelectedJoint1 = 0;
}

TEST(TextImport, FromAFileNamedInTheMessage) {
    const auto dir = TestTempDir();
    const std::string path = (dir / "kavelorn_import_hall.txt").string();
    std::string text = ReportText(SpaceFrame(), FullLibrary(2));
    text.replace(text.find("Number of Members: 4"), 20, "Number of Members: ?");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // ImportTextFile opens it.
    std::ofstream(path, std::ios::binary) << text;
    TStructuur s;
    TLibrary lib;
    const TStatus done = ImportTextFile(s, lib, path);
    ASSERT_FALSE(done.Ok());
    EXPECT_EQ(path, done.Fault().File);
    EXPECT_NE(std::string::npos, done.Fault().Text().find(path));
    EXPECT_NE(std::string::npos, done.Fault().Text().find("line 12"));
    std::filesystem::remove(path);

    EXPECT_FALSE(ImportTextFile(s, lib, (dir / "kavelorn_no_such_report.txt").string()).Ok());
    // A text that is no report at all.
    EXPECT_FALSE(Import("Dear reader,\r\nthis is a letter.\r\n", s, lib).Ok());
    // The same structure went through all three failed imports and must still be empty.
    EXPECT_EQ(0, s.Joints.Count());
}

// The report is written with CR LF; with every CR taken out the reader must find the same lines
// and give the same structure.
TEST(TextImport, WrittenFileReadsBackWithLfLineEnds) {
    std::string text = ReportText(reporttest::Cantilever(), reporttest::Library(1));
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    TStructuur s;
    TLibrary lib;
    ASSERT_TRUE(Import(lf, s, lib).Ok());
    ExpectSameStructure(reporttest::Cantilever(), s, 1);
}

} // namespace

namespace {

// Whatever part of a report is missing, the reader ends with a result and
// never reads past a line or a list.
TEST(TextImport, EveryCutAndEveryMissingLineEndsInAResult) {
    const auto lines = Split(ReportText(SpaceFrame(), FullLibrary(5)));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(k);
        // Keeps the lines before k, so the first round imports an empty text. The second variant
        // holds all lines but k, which shifts everything after it up by one.
        const std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<long>(k));
        std::vector<std::string> missing = lines;
        missing.erase(missing.begin() + static_cast<long>(k));
        for (const auto& text : {Join(cut), Join(missing)}) {
            TRecordingMessages messages;
            TStructuur s;
            TLibrary lib;
            // Needs a value beforehand because the assignment happens inside the macro and would
            // be skipped if the import threw.
            TStatus done = Success();
            EXPECT_NO_THROW(done = Import(text, s, lib));
            // Either outcome is allowed, since some lines can be missed without harm. A failure
            // must name the file, carry a message and leave the new structure empty.
            if (!done.Ok()) {
                EXPECT_EQ("hall.txt", done.Fault().File);
                EXPECT_FALSE(done.Fault().Message.empty());
                EXPECT_EQ(0, s.Joints.Count());
            }
        }
    }
}

} // namespace
