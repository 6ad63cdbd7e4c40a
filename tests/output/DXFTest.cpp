/*
 * Compares what ExportDXF puts on disk with exact bytes, and what ImportDXF makes of DXF texts
 * with the expected joints, members and messages. The tests go through real files in the test
 * folder: they build a structure or a text, write it, run the call and then look at its status and
 * at the file or the structure. Portal is the common sample, both as a source for exports and as a
 * filled target that a refused import must leave alone. Where dxflib is available, its reader
 * checks the exported file independently of ImportDXF.
 */
#include "output/DXF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/Kern.h"
#include "support/TestSupport.h"

#ifdef KAVELORN_HAVE_DXFLIB
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#endif

namespace {

// Only builds the name and makes no file. The tests remove their files themselves as their last
// step.
std::string TempPath(const std::string& name) {
    return (TestTempDir() / ("kavelorn_dxf_" + name)).string();
}

// Binary mode leaves CR and LF as they stand in the file, so that comparisons also cover the line
// ends. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The unnamed stream closes at the end of the statement, so the whole text is written before the
// next call opens the file.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The material, hinge 'B' and angle 90 differ from what an import fills in ("MATERIAL", '0' and
// 0). The round trip can therefore tell a value set by the import from one that was exported.
TStaaf Member(int number, int j1, int j2, const char* section) {
    TStaaf m;
    m.CreateParts();
    m.Number = number;
    m.Joint1 = j1;
    m.Joint2 = j2;
    m.SectionName = section;
    m.MaterialName = "S235";
    m.Hinge = 'B';
    m.Angle = 90;
    return m;
}

// A portal: a column and a beam.
TStructuur Portal() {
    TStructuur s;
    s.Joints.Add({1, 0, 0.0, 0.0, 0.0});
    s.Joints.Add({2, 0, 0.0, 3.0, 0.0});
    s.Joints.Add({3, 0, 1.5, 3.0, 0.0});
    // The two names cover both treatments of a layer name: the points of "HE.200.A" are written as
    // underscores, the blank in "IPE 300" stays. Both members use joint 2, so an import has to
    // merge two equal end points.
    s.Members.Add(Member(1, 1, 2, "HE.200.A"));
    s.Members.Add(Member(2, 2, 3, "IPE 300"));
    return s;
}

// Pins the layout byte for byte. Code 8 carries the section name as layer, codes 10, 20 and 30 the
// first end, and 11, 21 and 31 the second. Unit 2 multiplies metres by 1000, so y = 3.0 becomes "
// 3000.000000", with one blank to fill the 12 columns.
TEST(ExportDXF, WritesOneLinePerMemberInDisplayUnits) {
    const std::string path = TempPath("portal.dxf");
    ASSERT_TRUE(ExportDXF(Portal(), 2, path).Ok());
    // Written by hand from the layout: coordinates in mm, 12 columns, 6 decimals.
    const std::string expected =
        "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\n"
        "LINE\r\n  8\r\nHE_200_A\r\n"
        " 10\r\n    0.000000\r\n 20\r\n    0.000000\r\n 30\r\n    0.000000\r\n"
        " 11\r\n    0.000000\r\n 21\r\n 3000.000000\r\n 31\r\n    0.000000\r\n  0\r\n"
        "LINE\r\n  8\r\nIPE 300\r\n"
        " 10\r\n    0.000000\r\n 20\r\n 3000.000000\r\n 30\r\n    0.000000\r\n"
        " 11\r\n 1500.000000\r\n 21\r\n 3000.000000\r\n 31\r\n    0.000000\r\n  0\r\n"
        "ENDSEC\r\n  0\r\nEOF\r\n";
    EXPECT_EQ(ReadFile(path), expected);
    std::remove(path.c_str());
}

// No members is a success, not a fault: the ENTITIES section is still opened and closed.
TEST(ExportDXF, StructureWithoutMembersGivesOpeningAndClosingLines) {
    const std::string path = TempPath("empty.dxf");
    ASSERT_TRUE(ExportDXF(TStructuur(), 1, path).Ok());
    EXPECT_EQ(ReadFile(path),
              "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    std::remove(path.c_str());
}

TEST(ExportDXF, FailedWriteKeepsTheOldFile) {
    const std::string path = TempPath("old.dxf");
    WriteFile(path, "old contents");
    TStructuur s = Portal();
    // This joint is the far end of the second member, so the first member is still writable when
    // the export meets the bad number. The old contents must survive even then.
    s.Joints[2].X = std::nan("");
    EXPECT_FALSE(ExportDXF(s, 1, path).Ok());
    EXPECT_EQ(ReadFile(path), "old contents");
    std::remove(path.c_str());
}

#ifdef KAVELORN_HAVE_DXFLIB
// Gathers the LINE entities dxflib reports; the adapter's empty handlers drop the other kinds. The
// layer is not part of DL_LineData but of the adapter's current attributes, so it has to be
// fetched during the callback. Entry i of both vectors belongs to the same line.
struct TLineCollector : DL_CreationAdapter {
    std::vector<DL_LineData> lines;
    std::vector<std::string> layers;
    void addLine(const DL_LineData& data) override {
        lines.push_back(data);
        layers.push_back(getAttributes().getLayer());
    }
};

TEST(ExportDXF, AnIndependentReaderSeesLayersAndCoordinates) {
    const std::string path = TempPath("independent.dxf");
    TStructuur s = Portal();
    s.Is3D = true;
    s.Joints[2].Z = 2.0;
    ASSERT_TRUE(ExportDXF(s, 3, path).Ok()); // feet
    TLineCollector collector;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(path, &collector));
    ASSERT_EQ(collector.lines.size(), 2u);
    EXPECT_EQ(collector.layers[0], "HE_200_A");
    EXPECT_EQ(collector.layers[1], "IPE 300");
    // The file holds six decimals, so a value read back may be off by half of the last one. Here 3
    // m is 9.84251968... ft, written as 9.842520, about 0.0000003 away and within the tolerance.
    EXPECT_TRUE(Near(3.0 / 0.3048, collector.lines[0].y2, 1e-6));
    EXPECT_TRUE(Near(1.5 / 0.3048, collector.lines[1].x2, 1e-6));
    EXPECT_TRUE(Near(2.0 / 0.3048, collector.lines[1].z2, 1e-6));
    std::remove(path.c_str());
}
#endif

// The file carries only layers and coordinates, so the other member data come back as import
// defaults. Joints are numbered as they first appear: member 1 brings joints 1 and 2, member 2
// starts at the existing joint 2 and adds joint 3.
TEST(ImportDXF, RoundTripGivesTheSameMembers) {
    const std::string path = TempPath("roundtrip.dxf");
    ASSERT_TRUE(ExportDXF(Portal(), 1, path).Ok());
    TStructuur s;
    s.OwnWeight = true;
    ASSERT_TRUE(ImportDXF(s, 1, path).Ok());
    ASSERT_EQ(s.Joints.Count(), 3);
    ASSERT_EQ(s.Members.Count(), 2);
    EXPECT_TRUE(s.Is3D); // the z codes are always written
    EXPECT_FALSE(s.IsFrame);
    // The changed layer name is taken as it is; the points of "HE.200.A" do not return.
    EXPECT_EQ(s.Members[0].SectionName.str(), "HE_200_A");
    EXPECT_EQ(s.Members[1].SectionName.str(), "IPE 300");
    for (const TStaaf& m : s.Members) {
        EXPECT_EQ(m.MaterialName.str(), "MATERIAL");
        EXPECT_EQ(m.Hinge, '0');
        EXPECT_EQ(m.Angle, 0);
    }
    EXPECT_EQ(s.Members[1].Joint1, 2);
    EXPECT_EQ(s.Members[1].Joint2, 3);
    EXPECT_DOUBLE_EQ(s.Joints[2].X, 1.5);
    EXPECT_TRUE(s.OwnWeight); // kept, as clearing the structure keeps it
    std::remove(path.c_str());
}

// Written by another program: LF line ends, handles, a HEADER and a TABLES
// section (with a layer named LINE), codes without leading blanks, a TEXT
// whose value is "LINE", a polyline and a 3DFACE whose last two corners
// coincide.
const char* const ForeignDXF =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n"
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nLINE\n70\n0\n0\nENDTAB\n"
    "0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nTEXT\n5\n2A\n8\nNOTES\n10\n9.0\n20\n9.0\n1\nLINE\n"
    "0\nLINE\n5\n2B\n8\nIPE.300\n10\n0\n20\n0\n11\n4\n21\n0\n"
    "0\nLINE\n5\n2C\n8\nIPE.300\n11\n4.0004\n21\n0\n10\n4\n20\n3\n"
    "0\nPOLYLINE\n8\nX\n10\n50\n20\n50\n"
    "0\n3DFACE\n8\nCHS\n10\n0\n20\n0\n30\n5\n11\n4\n21\n0\n31\n5\n"
    "12\n4\n22\n3\n32\n5\n13\n4\n23\n3\n33\n5\n"
    "0\nENDSEC\n0\nEOF\n";

// Neither the layer named LINE nor the text with that value may become a member; the word counts
// only as an entity type, after code 0 in the ENTITIES section. The polyline is passed over.
TEST(ImportDXF, ReadsWhatAnotherProgramWrote) {
    const std::string path = TempPath("foreign.dxf");
    WriteFile(path, ForeignDXF);
    TStructuur s;
    TStatus status = ImportDXF(s, 1, path);
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    // The two lines share (4,0,0): three joints. The face adds (0,0,5),
    // (4,0,5) and (4,3,5) twice; its third edge has no length and goes.
    EXPECT_TRUE(s.Is3D);
    // The x of 4.0004 lies 0.4 mm from 4 and must merge with it. Without that merge there would be
    // seven joints.
    EXPECT_EQ(s.Joints.Count(), 6);
    // Two lines and two face edges. The side from the last corner of the face back to the first
    // gives no member.
    ASSERT_EQ(s.Members.Count(), 4);
    EXPECT_EQ(s.Members[0].SectionName.str(), "IPE.300");
    EXPECT_EQ(s.Members[1].SectionName.str(), "IPE.300");
    EXPECT_EQ(s.Members[2].SectionName.str(), "CHS");
    EXPECT_EQ(s.Members[3].SectionName.str(), "CHS");
    for (int i = 0; i < s.Members.Count(); ++i)
        EXPECT_EQ(s.Members[i].Number, i + 1);
    // The second line's end (4, 3, 0) is the joint after the shared one.
    const TKnoop& top = s.Joints.Joint(s.Members[1].Joint2);
    // In the file this point stands under codes 10 and 20, after codes 11 and 21 of the shared
    // point; the member is expected to have it as Joint2.
    EXPECT_DOUBLE_EQ(top.Y, 3.0);
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty string is found at every position and the
// loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Some Windows tools end every line with CR CR LF. The same file with the
// other line ends, and behind a byte-order mark, reads alike.
TEST(ImportDXF, ReadsEveryLineEndAndAByteOrderMark) {
    const std::string crcrlf = ReadFile(KAVELORN_TEST_DATA "/crcrlf.dxf");
    // Guards the data file itself: if a tool had normalised its line ends, the cases below would
    // no longer differ as their names say.
    ASSERT_NE(crcrlf.find("\r\r\n"), std::string::npos);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"CR CR LF", crcrlf},
        {"CR LF", Replaced(crcrlf, "\r\r\n", "\r\n")},
        {"LF", Replaced(crcrlf, "\r\r\n", "\n")},
        {"CR", Replaced(crcrlf, "\r\r\n", "\r")},
        {"byte-order mark and CR CR LF", "\xEF\xBB\xBF" + crcrlf},
    };
    // Taking each CR of CR CR LF as a line end of its own would put empty lines between codes and
    // values and shift the pairs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = TempPath("line_ends.dxf");
        WriteFile(path, c.text);
        TStructuur s;
        const TStatus status = ImportDXF(s, 1, path);
        ASSERT_TRUE(status.Ok()) << status.Fault().Text();
        // Two lines meeting at (4, 0, 0): three joints.
        EXPECT_TRUE(s.Is3D);
        ASSERT_EQ(s.Joints.Count(), 3);
        ASSERT_EQ(s.Members.Count(), 2);
        EXPECT_EQ(s.Members[0].SectionName.str(), "IPE.300");
        EXPECT_EQ(s.Members[1].SectionName.str(), "HEA 100");
        const TKnoop& a = s.Joints.Joint(s.Members[0].Joint1);
        const TKnoop& b = s.Joints.Joint(s.Members[0].Joint2);
        const TKnoop& top = s.Joints.Joint(s.Members[1].Joint2);
        EXPECT_EQ(std::tie(a.X, a.Y, a.Z), std::make_tuple(0.0, 0.0, 0.0));
        EXPECT_EQ(std::tie(b.X, b.Y, b.Z), std::make_tuple(4.0, 0.0, 0.0));
        EXPECT_EQ(std::tie(top.X, top.Y, top.Z), std::make_tuple(4.0, 3.0, 0.0));
        EXPECT_EQ(s.Members[1].Joint1, s.Members[0].Joint2);
        std::remove(path.c_str());
    }

    // A control byte inside a value is still refused.
    const std::string path = TempPath("control_byte.dxf");
    // The byte is added as a separate character because a hex escape takes in all hex digits that
    // follow: "\x01100" would be one escape.
    WriteFile(path, Replaced(crcrlf, "HEA 100", std::string("HEA") + '\x01' + "100"));
    TStructuur s = Portal();
    const TStatus status = ImportDXF(s, 1, path);
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Fault().Message.find("control character"), std::string::npos)
        << status.Fault().Text();
    EXPECT_EQ(s.Members.Count(), 2);
    std::remove(path.c_str());
}

TEST(ImportDXF, FailuresLeaveTheStructureAsItWas) {
    struct Case {
        const char* name;
        const char* content; // nullptr: no file
        const char* message;
    } cases[] = {
        {"missing", nullptr, "Cannot open the file"},
        {"no_entities", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n", "no LINE or 3DFACE"},
        {"only_a_polyline", "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n10\n1\n0\nENDSEC\n0\nEOF\n",
         "no LINE or 3DFACE"},
        {"bad_number", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1,5\n0\nENDSEC\n0\nEOF\n",
         "Coordinate expected"},
        {"bad_code", "0\nSECTION\n2\nENTITIES\nLINE\n0\nEOF\n", "Group code expected"},
        {"truncated", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n", "ends after a group code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = TempPath(std::string("bad_") + c.name);
        // Clears what an earlier run may have left, so that the case without content really has no
        // file.
        std::remove(path.c_str());
        if (c.content)
            WriteFile(path, c.content);
        // A filled structure with a file name shows an import that clears its target before it
        // knows the file is good.
        TStructuur s = Portal();
        s.FileName = "portal.kvl";
        TStatus status = ImportDXF(s, 1, path);
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.Fault().Text().find(c.message), std::string::npos)
            << status.Fault().Text();
        EXPECT_NE(status.Fault().Text().find(path), std::string::npos);
        EXPECT_EQ(s.Joints.Count(), 3);
        EXPECT_EQ(s.Members.Count(), 2);
        EXPECT_EQ(s.FileName, "portal.kvl");
        std::remove(path.c_str());
    }
}

} // namespace
