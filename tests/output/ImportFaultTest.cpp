// What Text In and DXF import accept can be saved and opened again byte for
// byte; what would not is refused with its message and changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "ReportFixture.h"
#include "model/FileTestSupport.h"
#include "model/Kern.h"
#include "output/DXF.h"
#include "output/Report.h"
#include "output/TextImport.h"
#include "support/TestSupport.h"

namespace {

// Writes the frame in unit system 3, while the tests import it into a library of system 1. The
// forces therefore have to be converted: the 20 kN at joint 3 stands in the report as 4.50 kip.
std::string CantileverReport() {
    TTextSink sink;
    WriteTextReport(sink, reporttest::Cantilever(), reporttest::Library(3));
    return sink.Text();
}

// Save, open, save again into the same file: the second save gives the bytes of the first.
void ExpectSavesAlike(const TStructuur& s, TLibrary lib, const std::string& fileName) {
    // Works on copies of the structure and the library, so the caller's own stay as they were.
    // Both saves use one file name, which rules the name out as a cause of different bytes. A
    // failed ASSERT ends only this helper, not the test that called it.
    TStructuur first = s;
    ASSERT_TRUE(first.SaveToFile(fileName, lib).Ok());
    const std::string bytes = ReadWholeFile(fileName);
    TStructuur again;
    const TStatus opened = again.LoadFromFile(fileName, false, lib);
    ASSERT_TRUE(opened.Ok()) << opened.Fault().Text();
    ASSERT_TRUE(again.SaveToFile(fileName, lib).Ok());
    EXPECT_EQ(ReadWholeFile(fileName), bytes);
}

// The report line that starts with `start`, changed by `change`.
std::string Changed(std::string text, const std::string& start, void (*change)(std::string&)) {
    // The line end in front of `start` ties the match to the beginning of a line, and the first
    // such line is taken. `begin` skips those two characters. The changed line may have another
    // length, as the old one is cut out by its own.
    const std::size_t at = text.find("\r\n" + start);
    EXPECT_NE(at, std::string::npos) << start;
    const std::size_t begin = at + 2, end = text.find("\r\n", begin);
    std::string line = text.substr(begin, end - begin);
    change(line);
    return text.replace(begin, end - begin, line);
}

} // namespace

TEST(ImportFaults, TextImportSavesAndOpensAlike) {
    TTempFolder folder;
    TStructuur s;
    TLibrary lib = reporttest::Library(1);
    // The reader gets the report from memory; no file c.txt is made.
    TTextReader reader("c.txt", CantileverReport());
    ASSERT_TRUE(ImportTextReport(s, lib, reader).Ok());
    ExpectSavesAlike(s, lib, folder.File("c.kvl"));
}

TEST(ImportFaults, TextImportRefusesControlBytesAndOverflowingValues) {
    const std::string report = CantileverReport();
    const std::string member1 = "    1      1      2   IPE300";
    // The indexes count from 0, so l[53] is column 54 of the message. They follow the report's
    // fixed columns: in the member line IPE300 fills 22 to 27 and l[24] is its E. Replacing
    // characters one for one keeps the later columns in place, so only the intended field is
    // wrong.
    const struct {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"a control byte in a section name",
         Changed(report, member1, [](std::string& l) { l[24] = '\x01'; }), "section name"},
        {"a control byte as hinge", Changed(report, member1, [](std::string& l) { l[53] = '\x1F'; }),
         "hinge in column 54"},
        {"a tab as axes letter", Changed(report, "    2    3     L", [](std::string& l) { l[15] = '\t'; }),
         "axes letter"},
        {"a control byte as support code",
         Changed(report, "     1       R", [](std::string& l) { l[13] = '\x02'; }), "support code"},
        {"a control byte in a load case name",
         Changed(report, "Load Combination 3:", [](std::string& l) { l[24] = '\x7F'; }),
         "load case name \"Load\\x7Fase 3\""},
        // 1e308 kip is 4.4e308 kN, beyond the largest double.
        {"a joint load of 1e308 kip",
         Changed(report, "    3       -4.50", [](std::string& l) { l.replace(12, 5, "1e308"); }),
         "The load at joint 3 has a value that is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from a calculated frame, because a refused import must also keep the results
        // valid, not just the joints.
        TStructuur s = reporttest::CalculatedCantilever();
        TLibrary lib = reporttest::Library(1);
        TTextReader reader("c.txt", c.text);
        const TStatus done = ImportTextReport(s, lib, reader);
        ASSERT_FALSE(done.Ok());
        EXPECT_NE(done.Fault().Message.find(c.says), std::string::npos) << done.Fault().Message;
        EXPECT_GT(done.Fault().Line, 0);
        EXPECT_TRUE(s.Calculated);
        EXPECT_EQ(s.Joints.Count(), 3);
        // The report is in unit system 3, so a library that had been switched before the refusal
        // would show here.
        EXPECT_EQ(lib.UnitSystem, 1);
    }
}

namespace {

const std::string OneLine = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nIPE_300\n"
                            " 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n4.0\n 21\n3.0\n 31\n0.0\n"
                            "  0\nENDSEC\n  0\nEOF\n";

// Expects text with bare LF ends; a CR already there would be copied and stand in front of the new
// line end.
std::string WithLineEnds(const std::string& lf, const char* end) {
    std::string text;
    for (char c : lf) {
        if (c == '\n')
            text += end;
        else
            text += c;
    }
    return text;
}

} // namespace

TEST(ImportFaults, DxfWithByteOrderMarkOrCrLineEndsReadsLikeTheOthers) {
    TTempFolder folder;
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"LF", OneLine},
        {"CRLF with a byte-order mark", "\xEF\xBB\xBF" + WithLineEnds(OneLine, "\r\n")},
        {"CR only", WithLineEnds(OneLine, "\r")},
        {"CR only with a byte-order mark", "\xEF\xBB\xBF" + WithLineEnds(OneLine, "\r")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(folder.File("in.dxf"), c.text);
        TStructuur s;
        const TStatus status = ImportDXF(s, 1, folder.File("in.dxf"));
        ASSERT_TRUE(status.Ok()) << status.Fault().Text();
        ASSERT_EQ(s.Members.Count(), 1);
        EXPECT_EQ(s.Members[0].SectionName.str(), "IPE_300");
        EXPECT_DOUBLE_EQ(s.Joints.Joint(s.Members[0].Joint2).Y, 3.0);
        TLibrary lib;
        // Reading alike is not enough: what came from each variant must also survive a save and a
        // reopening.
        ExpectSavesAlike(s, lib, folder.File("out.kvl"));
    }
}

TEST(ImportFaults, DxfLayerWithAControlByteIsRefused) {
    TTempFolder folder;
    std::string text = OneLine;
    // The literal is split because the hex escape would otherwise take the digits 300 as its own.
    text.replace(text.find("IPE_300"), 7, "IPE\x01" "300");
    WriteWholeFile(folder.File("bad.dxf"), text);
    TStructuur s;
    // A single joint as a marker: the file would bring two, and a cleared structure would have
    // none.
    s.Joints.Add({1, 0, 0, 0, 0});
    const TStatus status = ImportDXF(s, 1, folder.File("bad.dxf"));
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Fault().Message.find("\"IPE\\x01300\" holds a control character"),
              std::string::npos)
        << status.Fault().Message;
    EXPECT_EQ(status.Fault().Line, 8);
    EXPECT_EQ(s.Joints.Count(), 1);

    // A CR inside a layer name of an LF file is a line end, as in every reader of
    // the program: the pairs no longer match and the file is refused.
    text = OneLine;
    // After the cut, 300 is read as a group code with 10 as its value, and 0.0 then stands where
    // the next group code belongs.
    text.replace(text.find("IPE_300"), 7, "IPE\r300");
    WriteWholeFile(folder.File("cr.dxf"), text);
    EXPECT_FALSE(ImportDXF(s, 1, folder.File("cr.dxf")).Ok());
    EXPECT_EQ(s.Joints.Count(), 1);
}

TEST(ImportFaults, DxfFarFromTheOriginImportsInLinearTime) {
    // 40,000 lines beyond 2e12 m, end to end: their joints used to share one merge cell.
    TTempFolder folder;
    std::string text = "  0\nSECTION\n  2\nENTITIES\n";
    const int lines = 40000;
    for (int i = 0; i < lines; ++i) {
        // Each line starts at the x where the one before ended. These whole numbers are exact in a
        // double, so both ends are written with the same digits and must merge, which gives 40,001
        // joints for 40,000 lines.
        const std::string x1 = std::to_string(3e12 + 10.0 * i), x2 = std::to_string(3e12 + 10.0 * (i + 1));
        text += "  0\nLINE\n  8\nL\n 10\n" + x1 + "\n 20\n0\n 11\n" + x2 + "\n 21\n0\n";
    }
    text += "  0\nENDSEC\n  0\nEOF\n";
    WriteWholeFile(folder.File("far.dxf"), text);
    TStructuur s;
    // Times the import alone, without building and writing the text. Comparing each joint with all
    // earlier ones would take some 800 million comparisons here.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ImportDXF(s, 1, folder.File("far.dxf")).Ok());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2.0 * TimeBoundScale);
    EXPECT_EQ(s.Joints.Count(), lines + 1);
    EXPECT_EQ(s.Members.Count(), lines);
}

TEST(ImportFaults, DxfExportSavesThroughTheSharedWriter) {
    TTempFolder folder;
    TStructuur s;
    s.Joints.Add({1, 0, 0, 0, 0});
    s.Joints.Add({2, 0, 4, 0, 0});
    TStaaf m;
    m.CreateParts();
    m.Number = 1;
    m.Joint1 = 1;
    m.Joint2 = 2;
    m.SectionName = "IPE 300";
    s.Members.Add(std::move(m));
    const std::string name = folder.File("out.dxf");
    WriteWholeFile(name, "old");
    // A newly made file gets its mode from the umask, commonly 0644; the narrower 0600 shows
    // whether the export keeps the mode of the file it replaces.
    ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
    // A neighbouring file that happens to have this name is not the export's to use or overwrite.
    WriteWholeFile(name + ".tmp", "the user's");
    ASSERT_TRUE(ExportDXF(s, 1, name).Ok());
    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permission bits, including set-user-ID,
    // set-group-ID and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadWholeFile(name + ".tmp"), "the user's");
    EXPECT_NE(ReadWholeFile(name).find("IPE 300"), std::string::npos);

    // The refused name has no blank, so finding "IPE 300" afterwards means the file of the first
    // export is still there.
    s.Members[0].SectionName = "IPE\x01" "300";
    EXPECT_FALSE(ExportDXF(s, 1, name).Ok());
    EXPECT_NE(ReadWholeFile(name).find("IPE 300"), std::string::npos);
}
