// The text report against files written from the layouts: the golden files
// tests/data/report_cantilever_<units>.txt come from
// tests/data/make_report_golden.py, which builds the cantilever of
// ReportFixture.h on its own, from the column layouts, titles and unit
// conversions of the report (not from this program's writer); rerun it there
// when the frame changes. The other tests check single rows by their columns.
#include "output/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "model/Result.h"
#include "support/TestSupport.h"

namespace {

// Binary mode keeps the CR LF pairs as they are on disk, which the byte comparison with the golden
// files needs. A file that cannot be opened gives an empty string, not an error, so the caller has
// to check for that itself.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string TempPath(const std::string& name) {
    return (TestTempDir() / ("kavelorn_report_" + name)).string();
}

// Cuts at CR LF only. Text after the last CR LF is dropped, so "a\r\nb" gives just "a", and a lone
// LF stays inside its line, where the whole-line comparisons then show it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    return lines;
}

std::vector<std::string> Report(const TStructuur& s, const TLibrary& lib) {
    TTextSink sink;
    WriteTextReport(sink, s, lib);
    return Lines(sink.Text());
}

// The line after the one equal to `title`, `offset` lines on.
std::string After(const std::vector<std::string>& lines, const std::string& title, int offset) {
    // The first title that still has a line `offset` further on wins. The bound is part of the
    // match, so an offset past the end falls through to the text below and never indexes outside
    // the list.
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k] == title && k + static_cast<std::size_t>(offset) < lines.size())
            return lines[k + static_cast<std::size_t>(offset)];
    // The placeholder carries the title, so a failed EXPECT_EQ shows which title was not found.
    return "(no " + title + ")";
}

// Compares whole lines, not parts of them: a title with one more blank or another unit counts as
// absent.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

TEST(Report, CalculatedFrameMatchesTheGoldenFileInEveryUnitSystem) {
    for (int units = 1; units <= 6; ++units) {
        SCOPED_TRACE(units);
        const std::string path = TempPath(std::to_string(units) + ".txt");
        const TStatus written =
            WriteTextFile(reporttest::CalculatedCantilever(), reporttest::Library(units), path);
        ASSERT_TRUE(written.Ok()) << written.Fault().Text();
        const std::string golden =
            ReadBytes(std::string(KAVELORN_TEST_DATA) + "/report_cantilever_" +
                      std::to_string(units) + ".txt");
        // ReadBytes gives an empty string for a golden file that is not there; stopping here tells
        // that apart from a wrong report.
        ASSERT_FALSE(golden.empty());
        const std::string text = ReadBytes(path);
        EXPECT_EQ(golden, text);
        // Windows-1252: the degree and squared signs are one byte each.
        EXPECT_NE(std::string::npos, text.find("Rotations [\xB0]\r\n"));
        EXPECT_NE(std::string::npos, text.find("\xB2]"));
        std::filesystem::remove(path);
    }
}

TEST(Report, PrintedReportHasItsOwnFirstLinesAndNoHeader) {
    TTextSink sink;
    WritePrintedReport(sink, reporttest::Cantilever(), reporttest::Library(1));
    const auto lines = Lines(sink.Text());
    // The lines below are indexed directly, so the test has to stop here when fewer than five were
    // written.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ("Kavelorn for Windows v2.04", lines[0]);
    EXPECT_EQ("", lines[1]);
    EXPECT_EQ("C:\\Frames\\cantilever.kvl", lines[2]);
    EXPECT_EQ("", lines[3]);
    EXPECT_EQ("2D Frame", lines[4]);
    // Not calculated: no results.
    EXPECT_FALSE(Contains(lines, "Member Forces [kN] and Moments [kNm]"));
}

// The three values each test one rule. Code D prints 0.005 m as 5.00 mm, and code S prints 1234500
// as 12345.00, divided by 100. The 7 belongs to a blank code, so its column must stay eleven
// blanks wide although a value is stored.
TEST(Report, SupportValuesStandInTheirColumns) {
    TStructuur s = reporttest::Cantilever();
    s.Is3D = true;
    TSteun& support = s.Supports[0];
    support.Codes = {'D', ' ', 'S', 'R', 'R', 'R'};
    support.Values = {0.005, 7, 1234500}; // 5 mm; a free y; 12345 kN/cm
    const auto lines = Report(s, reporttest::Library(1));
    const std::string row =
        After(lines, "Joint No.   rx ry rz  mx my mz          Dx         Dy         Dz", 2);
    // Joint 1-6, codes in 14, 17, 20, 24, 27, 30, values in 33-43, 44-54, 55-65.
    const std::string expected = std::string("     1") + "       D" + "  " + " " + "  S" + "   R" +
                                 "  R" + "  R" + "  " + "       5.00" + std::string(11, ' ') +
                                 "   12345.00";
    EXPECT_EQ(expected, row);
}

// Both load lists are emptied so that the count line reads "Number of Member Loads: 0" and can
// serve as the anchor. The own weight line must follow it directly and the temperature line comes
// second.
TEST(Report, TemperatureLineAndTrussRows) {
    TStructuur s = reporttest::Cantilever();
    s.IsFrame = false;
    s.DeltaT = 20;
    s.OwnWeight = true;
    s.JointLoads.Clear();
    s.MemberLoads.Clear();
    const auto lines = Report(s, reporttest::Library(2));
    EXPECT_EQ("Own Weight is calculated.", After(lines, "Number of Member Loads: 0", 1));
    EXPECT_EQ("All Members are subjected to a differance in Temperature of:   20.00 K",
              After(lines, "Number of Member Loads: 0", 2));
    // A truss member: eleven blanks for hinge and angle; unit system 2: whole mm.
    const std::string names = std::string("   ") + "IPE300       " + "  " + "S235         ";
    const std::string row1 = "    1      1      2" + names + std::string(11, ' ') + "    2000";
    const std::string row2 = "    2      2      3" + names + std::string(11, ' ') + "    2000";
    EXPECT_EQ(
        row1,
        After(lines, " Member Begin   End   Section        Material     Hinge  Angle  Length", 2));
    // No loads: the member table's separators are followed by the section table.
    EXPECT_EQ("Section Data", After(lines, row2, 3));
}

// With no joint loads the kN system leaves the whole table out, but a kg system still writes its
// title, column heads and rule. The import test for systems 5 and 6 without joint loads depends on
// this, since it must get the unit system back from such a report.
TEST(Report, KgSystemsWithoutJointLoadsStillNameTheUnit) {
    TStructuur s = reporttest::Cantilever();
    s.JointLoads.Clear();
    const auto kgLines = Report(s, reporttest::Library(5));
    EXPECT_EQ(" Joint No.   Fx        Fy        Fz        Mx        My        Mz",
              After(kgLines, "Joint Loads [kg] and Moments [kgm]", 2));
    EXPECT_EQ(std::string(70, '_'), After(kgLines, "Joint Loads [kg] and Moments [kgm]", 3));
    EXPECT_EQ("Member Load", After(kgLines, "Joint Loads [kg] and Moments [kgm]", 6));
    const auto knLines = Report(s, reporttest::Library(1));
    EXPECT_FALSE(Contains(knLines, "Joint Loads [kN] and Moments [kNm]"));
}

TEST(Report, PlaneTrussResultsHoldOnlyTheAxialValues) {
    TStructuur s = reporttest::CalculatedCantilever();
    s.IsFrame = false;
    s.DofPerJoint = 2;
    s.MemberLoads.Clear();
    // Two values per joint, in step with DofPerJoint = 2: joint 2 owns the entries 0.001 and
    // -0.002 m, printed as 1.000 and -2.000 mm. Offset 3 below skips the rule and the row of joint
    // 1.
    s.Displacements = {0, 0, 0.001, -0.002, 0.003, -0.004};
    const auto lines = Report(s, reporttest::Library(1));
    const std::string displ = " Joint     x-displ   y-displ   z-displ    x-rot     y-rot     z-rot";
    EXPECT_EQ("    2       1.000    -2.000", After(lines, displ, 3));
    const std::string forces = " Member Joint     Fx       Fy       Fz       Mx       My       Mz";
    // Only the end rows, with Fx.
    EXPECT_EQ("    1      2   -20.00", After(lines, forces, 2));
    EXPECT_EQ("    2      3   -20.00", After(lines, forces, 3));
    // The stress follows from the end force and the section: -20 kN / 53.8 cm2 = -0.372 kN/cm2,
    // which is -3.7 N/mm2. The single blank expected after the second row shows that no further
    // member rows follow.
    const std::string stresses =
        " Member Joint    SAx     SDy     SDz     STx     SBy     SBz    SRes";
    EXPECT_EQ("    1      2    -3.7", After(lines, stresses, 2));
    EXPECT_EQ("    2      3    -3.7", After(lines, stresses, 3));
    EXPECT_EQ(" ", After(lines, stresses, 4));
}

TEST(Report, SpaceFrameStressTable) {
    TStructuur s = reporttest::CalculatedCantilever();
    s.Is3D = true;
    s.StressMode = true;
    s.DofPerJoint = 6;
    // Three joints with six values each, to agree with DofPerJoint = 6 set above.
    s.Displacements.assign(18, 0.0);
    TStaaf& m = s.Members[1];
    m.Points.Clear();
    // Distance is not set in either point; the rows are still expected at 0.00 and 2.00, the two
    // ends of the 2 m member. The deflection of -0.0038 m is printed as -3.80 mm.
    Tntm p;
    p.SNx = -3.72;
    p.STy = 5.29;
    p.STz = 1;
    p.TMx = 2;
    p.SMy = 3;
    p.SMz = 35.9;
    p.DeflectionY = -0.0038;
    p.SRes = 39.04;
    m.Points.Add(p);
    // Only the bending stress changes between the two points. The first row must still show 35.90,
    // so a row that repeats its neighbour's values is noticed.
    p.SMz = 0;
    m.Points.Add(p);
    const auto lines = Report(s, reporttest::Library(1));
    // The hex escape ends at the bracket because that is no hex digit. A digit or a letter from a
    // to f directly after it would be read as part of the escape.
    const std::string title = "Axial-, Shear- and Bending Stress [N/mm\xB2] , Deflection [mm]";
    EXPECT_EQ(" distance  SNx     Ty      Tz     TMx     SMy     SMz      fy    SRes",
              After(lines, title, 4));
    EXPECT_EQ(std::string(71, '_'), After(lines, title, 5));
    EXPECT_EQ("  0.00   -3.72    5.29    1.00    2.00    3.00   35.90   -3.80   39.04",
              After(lines, title, 6));
    // Two points: the second at the whole length.
    EXPECT_EQ("  2.00   -3.72    5.29    1.00    2.00    3.00    0.00   -3.80   39.04",
              After(lines, title, 7));
}

// The missing parent folder makes the write fail. The last check also demands that the writer
// leaves nothing behind at that path.
TEST(Report, AFileThatCannotBeWrittenIsAFault) {
    const std::string path =
        (TestTempDir() / "kavelorn_no_such_folder" / "r.txt").string();
    const TStatus written = WriteTextFile(reporttest::Cantilever(), reporttest::Library(1), path);
    EXPECT_FALSE(written.Ok());
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
