// Files that the program writes open again byte for byte; inputs that would
// give a file the program cannot read are refused where they come in; the
// shared writer replaces files safely; the shared reader stays linear.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "model/Editing.h"
#include "model/FileTestSupport.h"
#include "model/Kern.h"
#include "model/TextFile.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

TStaaf Member(int number, int j1, int j2, const std::string& section) {
    TStaaf m;
    m.CreateParts();
    m.Number = number;
    m.Joint1 = j1;
    m.Joint2 = j2;
    m.SectionName = section;
    m.MaterialName = "S235";
    m.Hinge = '0';
    return m;
}

TStructuur Bar(const std::string& section) {
    TStructuur s;
    s.Joints.Add({1, 1, 0, 0, 0});
    s.Joints.Add({2, 2, 4, 0, 0});
    s.Members.Add(Member(1, 1, 2, section));
    return s;
}

TLibrary SteelLibrary() {
    TLibrary lib;
    lib.Reset();
    TProfiel p;
    p.Name = "HEA 100";
    p.M = 16.7;
    lib.Sections.Add(p);
    lib.Materials.Add(TMateriaal{"S235", 21000, 8100, 235, 12});
    return lib;
}

// Save, open, save again into the same file: the second save gives the bytes of the first.
void ExpectStructureSavesAlike(TStructuur s, TLibrary lib, const std::string& fileName) {
    ASSERT_TRUE(s.SaveToFile(fileName, lib).Ok());
    const std::string first = ReadWholeFile(fileName);
    TStructuur again;
    TStatus opened = again.LoadFromFile(fileName, false, lib);
    ASSERT_TRUE(opened.Ok()) << opened.Fault().Text();
    ASSERT_TRUE(again.SaveToFile(fileName, lib).Ok());
    EXPECT_EQ(ReadWholeFile(fileName), first);
}

void ExpectLibrarySavesAlike(TLibrary lib, const std::string& fileName) {
    ASSERT_TRUE(lib.SaveToFile(fileName).Ok());
    const std::string first = ReadWholeFile(fileName);
    TLibrary again;
    TStatus loaded = again.LoadFromFile(fileName);
    ASSERT_TRUE(loaded.Ok()) << loaded.Fault().Text();
    ASSERT_TRUE(again.SaveToFile(fileName).Ok());
    EXPECT_EQ(ReadWholeFile(fileName), first);
}

const std::string Head = "b.kvl\nversion 2.04\n0\n0\n0\n0\n1\n 0.0E+0000\n0\n";
const std::string TwoJoints = "JOINTS\n2\n1   1   0 0 0\n2   2   4 0 0\n";

std::string MemberLine(const std::string& section) {
    return "              1              1              2" +
           std::string(20 - std::min<std::size_t>(section.size(), 20), ' ') + section +
           "                S235                   0   0\n";
}

} // namespace

// ---- names

TEST(FileFaults, NameCutToThirteenCharactersIsFoundBeforeAndAfterASave) {
    TTempFolder folder;
    // "HEA 100" and six blanks make 13 characters; the 14th is cut away.
    TStructuur s = Bar("HEA 100      X");
    TLibrary lib = SteelLibrary();
    EXPECT_EQ(s.Members[0].SectionName.str(), "HEA 100");
    TRecordingMessages messages;
    EXPECT_TRUE(CheckSectionsAndMaterials(s, lib));
    int index = -1;
    EXPECT_TRUE(lib.Sections.FindByName("  HEA 100   ", index));
    EXPECT_EQ(index, 0);
    ExpectStructureSavesAlike(s, lib, folder.File("a.kvl"));
    TStructuur again;
    ASSERT_TRUE(again.LoadFromFile(folder.File("a.kvl"), false, lib).Ok());
    EXPECT_EQ(again.Members[0].SectionName.str(), "HEA 100");
    EXPECT_TRUE(CheckSectionsAndMaterials(again, lib));
    EXPECT_TRUE(messages.Infos.empty());

    // A load case name with blanks after it reads back without them: the first
    // save already writes it so.
    TStructuur cases = Bar("HEA 100");
    cases.CaseNames[2] = "Wind ";
    cases.CaseNames[3] = " ";
    ExpectStructureSavesAlike(cases, lib, folder.File("c.kvl"));

    TLibrary named = SteelLibrary();
    named.Sections[0].Name = "HEA 100      X";
    EXPECT_EQ(named.Sections[0].Name.str(), "HEA 100");
    named.Sections[0].Shape = " "; // a blank shape letter reads back as none
    named.Sections[0].Fabric = "W";
    ExpectLibrarySavesAlike(named, folder.File("a.lbr"));
}

TEST(FileFaults, CalculatedStructureWithoutDisplacementsSavesAlike) {
    // A file whose displacement section is lost opens with zeros for every
    // joint; the save writes those zeros at once.
    TTempFolder folder;
    TStructuur s = Bar("HEA 100");
    s.Calculated = true;
    s.Displacements.clear();
    ExpectStructureSavesAlike(s, SteelLibrary(), folder.File("c.kvl"));
    EXPECT_NE(ReadWholeFile(folder.File("c.kvl"))
                  .find("DISPLACEMENTS\r\n2\r\n1    0.00000000000000E+0000    "
                        "0.00000000000000E+0000   \r\n2 "),
              std::string::npos);
}

// ---- control bytes

TEST(FileFaults, ControlByteInAFieldIsRefusedWhenReadAndWhenWritten) {
    TTempFolder folder;
    const std::string name = folder.File("b.kvl");
    struct Case {
        const char* what;
        std::string text;
        const char* says;
        int line;
    } cases[] = {
        {"a section name with a tab inside", Head + TwoJoints + "MEMBERS\n1\n" + MemberLine("HEA\t100"),
         "\"HEA\\x09100\" holds a control character", 16},
        {"a section name with an escape byte", Head + TwoJoints + "MEMBERS\n1\n" + MemberLine("HE\x1B" "A"),
         "\\x1B", 16},
        {"a load case name with a control byte",
         Head + "LOADCASE\n" + std::string(15, ' ') + "De\x01" "ad 1.0E+0000\n", "load case 1", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(name, Crlf(c.text));
        TStructuur s = Bar("HEA 100");
        TLibrary lib = SteelLibrary();
        const TStatus status = s.LoadFromFile(name, false, lib);
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.Fault().Message.find(c.says), std::string::npos) << status.Fault().Message;
        EXPECT_EQ(status.Fault().Line, c.line);
        EXPECT_EQ(s.Joints.Count(), 2);
        EXPECT_EQ(s.Members[0].SectionName.str(), "HEA 100");
    }

    // What a window might still let in is refused on saving; the old file stays.
    TStructuur good = Bar("HEA 100");
    TLibrary lib = SteelLibrary();
    ASSERT_TRUE(good.SaveToFile(name, lib).Ok());
    const std::string before = ReadWholeFile(name);
    for (auto change : {+[](TStructuur& s) { s.Members[0].SectionName = "HEA\r100"; },
                        +[](TStructuur& s) { s.Members[0].Hinge = '\t'; },
                        +[](TStructuur& s) { s.CaseNames[3] = "Wi\nnd"; },
                        +[](TStructuur& s) { s.HeaderLines = {"two\rlines"}; }}) {
        TStructuur bad = good;
        change(bad);
        const TStatus status = bad.SaveToFile(name, lib);
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.Fault().Message.find("nothing was written"), std::string::npos)
            << status.Fault().Message;
        EXPECT_EQ(ReadWholeFile(name), before);
    }
    TLibrary badLib = SteelLibrary();
    badLib.Materials[0].Name = "S2\x01" "35";
    EXPECT_FALSE(badLib.SaveToFile(folder.File("x.lbr")).Ok());
    EXPECT_FALSE(fs::exists(folder.File("x.lbr")));
}

TEST(FileFaults, LineBreakInTheFileNameDoesNotMoveTheLinesBelow) {
    TTempFolder folder;
    TStructuur s = Bar("HEA 100");
    TLibrary lib = SteelLibrary();
    const std::string kvl = folder.File("two\nlines\r.kvl");
    ExpectStructureSavesAlike(s, lib, kvl);
    std::string told = kvl;
    for (char& c : told)
        if (c == '\n' || c == '\r')
            c = '?';
    EXPECT_EQ(ReadWholeFile(kvl).substr(0, told.size() + 2), told + "\r\n");
    ExpectLibrarySavesAlike(lib, folder.File("two\nlines.lbr"));
}

// ---- the library writer

TEST(FileFaults, WideColoursAndFactorsReadBackFromTheLibrary) {
    TTempFolder folder;
    const struct {
        const char* what;
        void (*change)(TLibrary&);
    } cases[] = {
        {"a safety factor of 100000",
         [](TLibrary& l) { l.BucklingSafetyFactor = 100000; }},
        {"both factors of 123456.789",
         [](TLibrary& l) { l.BucklingLoadFactor = l.BucklingSafetyFactor = 123456.789; }},
        {"a colour of ten digits", [](TLibrary& l) { l.Colors.Moments = 1234567890u; }},
        {"ten-digit colours side by side",
         [](TLibrary& l) { l.Colors.Forces = l.Colors.Moments = 2147483647u; }},
        {"negative neighbours", [](TLibrary& l) {
             l.Colors.Forces = l.Colors.Moments = 0x80000000u;
             l.BucklingSafetyFactor = -99999.5;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TLibrary lib = SteelLibrary();
        c.change(lib);
        ExpectLibrarySavesAlike(lib, folder.File("w.lbr"));
        TLibrary back;
        ASSERT_TRUE(back.LoadFromFile(folder.File("w.lbr")).Ok());
        for (int i = 0; i < TKleur::Count; ++i)
            EXPECT_EQ(back.Colors.At(i), lib.Colors.At(i)) << i;
        EXPECT_EQ(back.BucklingLoadFactor, lib.BucklingLoadFactor);
        EXPECT_EQ(back.BucklingSafetyFactor, lib.BucklingSafetyFactor);
    }
    // Values that fit keep the layout: ten columns each, no blank added.
    TLibrary plain = SteelLibrary();
    ASSERT_TRUE(plain.SaveToFile(folder.File("p.lbr")).Ok());
    EXPECT_NE(ReadWholeFile(folder.File("p.lbr")).find("\r\n     1.500     2.500\r\n"),
              std::string::npos);
}

// ---- values that overflow in the conversion

TEST(FileFaults, ValueInfiniteAfterConversionIsRefusedWithItsLine) {
    TTempFolder folder;
    const std::string kvl = folder.File("b.kvl");
    // Metric springs stand per cm: 1.9e306 kN/cm is 1.9e308 kN/m, beyond the largest double.
    const std::string support = "SUPPORTS\n1\n       1    S    R    F    F    F    F 1.9E+0306 0 0\n";
    const std::string kipHead = "b.kvl\nversion 2.04\n0\n0\n0\n0\n3\n 0.0E+0000\n0\n";
    struct Case {
        const char* what;
        std::string text;
        const char* says;
        int line;
    } cases[] = {
        {"a spring of 1.9e306 kN/cm", Head + TwoJoints + support, "support at joint 1", 16},
        {"a joint load of 1e308 kip",
         kipHead + TwoJoints + "JOINTLOADS\n1\n2   1   1.0E+0308 0 0 0 0 0\n", "load at joint 2", 16},
        {"a member load of 1e308 kip/ft",
         kipHead + TwoJoints + "MEMBERS\n1\n" + MemberLine("HEA 100") +
             "MEMBERLOADS\n1\n         1    L    1      3  0 1.0E+0308 0 0 0 0 0 0\n",
         "load on member 1", 19},
        {"a moment of 1e308 kip ft",
         kipHead + TwoJoints + "JOINTLOADS\n1\n2   1   0 0 0 0 0 1.0E+0308\n", "load at joint 2", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(kvl, Crlf(c.text));
        TStructuur s = Bar("HEA 100");
        TLibrary lib = SteelLibrary();
        const TStatus status = s.LoadFromFile(kvl, false, lib);
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.Fault().Message.find(c.says), std::string::npos) << status.Fault().Message;
        EXPECT_NE(status.Fault().Message.find("out of range"), std::string::npos);
        EXPECT_EQ(status.Fault().Line, c.line);
        EXPECT_EQ(s.Joints.Count(), 2);
        EXPECT_EQ(lib.UnitSystem, 1);
    }

    // A yield stress of 1e308 ksi in an imperial library.
    const std::string lbr = folder.File("b.lbr");
    WriteWholeFile(lbr, Crlf("b.lbr\nversion 2.04\n3\nMATERIAL\n1\n        S235   30000 11000 "
                             "1.0E+0308 12\n"));
    TLibrary lib = SteelLibrary();
    const TStatus status = lib.LoadFromFile(lbr);
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Fault().Message.find("Material S235"), std::string::npos)
        << status.Fault().Message;
    EXPECT_EQ(status.Fault().Line, 6);
    EXPECT_EQ(lib.Sections.Count(), 1);
}

// ---- the shared reader

TEST(FileFaults, GluedTokenIsReadInLinearTime) {
    // "11...1x--...-": every sign used to re-read the prefix before it; 160 KB took seconds.
    const std::string token = std::string(80000, '1') + "x" + std::string(80000, '-');
    TTextReader r("t.kvl", token + "\r\n");
    const auto start = std::chrono::steady_clock::now();
    try {
        r.ReadReal("a value");
        FAIL() << "no fault";
    } catch (const TFileFault& fault) {
        // The quote in the message is capped.
        EXPECT_LT(fault.Fault.Message.size(), 130u) << fault.Fault.Message;
        EXPECT_NE(fault.Fault.Message.find("\"" + std::string(80, '1') + "...\""),
                  std::string::npos);
    }
    try {
        TTextReader(std::string("t.kvl"), token).ReadInt("a number");
        FAIL() << "no fault";
    } catch (const TFileFault&) {
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.0 * TimeBoundScale);
}

TEST(FileFaults, QuotedTextIsCappedAndShowsControlBytes) {
    EXPECT_EQ(QuoteText("abc"), "\"abc\"");
    EXPECT_EQ(QuoteText("a\tb\x7F"), "\"a\\x09b\\x7F\"");
    EXPECT_EQ(QuoteText(std::string(81, 'x')), "\"" + std::string(80, 'x') + "...\"");
    EXPECT_EQ(QuoteText(std::string(80, 'x')), "\"" + std::string(80, 'x') + "\"");
    // A broken line in a file is quoted the same way.
    TTextReader r("t.kvl", std::string(500, 'z') + "\x01");
    try {
        r.ReadReal("X");
        FAIL() << "no fault";
    } catch (const TFileFault& fault) {
        EXPECT_EQ(fault.Fault.Message, "X: \"" + std::string(80, 'z') + "...\" is not a valid number.");
    }
}

TEST(FileFaults, ByteOrderMarkIsNoPartOfTheText) {
    TTextReader r("t", "\xEF\xBB\xBFSECTIONS\r2");
    EXPECT_EQ(r.ReadLine(), "SECTIONS");
    EXPECT_EQ(r.ReadInt("a count", false), 2);
}

// ---- merging far from the origin

TEST(FileFaults, JointsFarOutMergeInLinearTime) {
    // 2 x 60,000 joints beyond 2e12 m used to share one merge cell (seconds, now a tenth).
    TStructuur s;
    const int pairs = 60000;
    for (int i = 0; i < pairs; ++i) {
        const double x = 3e12 + 16.0 * i; // 16 m apart; doubles here lie 1/2048 m apart
        s.Joints.Add({2 * i + 1, 0, x, 1e13, -5e12});
        s.Joints.Add({2 * i + 2, 0, x, 1e13, -5e12}); // the same point again
    }
    for (int i = 0; i + 1 < pairs; ++i)
        s.Members.Add(Member(i + 1, 2 * i + 2, 2 * i + 3, "HEA 100"));
    const auto start = std::chrono::steady_clock::now();
    MergeCoincidentJoints(s);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2.0 * TimeBoundScale);
    ASSERT_EQ(s.Joints.Count(), pairs);
    EXPECT_EQ(s.Members[0].Joint1, 1);
    EXPECT_EQ(s.Members[0].Joint2, 2);
    EXPECT_EQ(s.Members[pairs - 2].Joint2, pairs);
}

TEST(FileFaults, FarJointsCloserThanAMillimetreStillMerge) {
    // Beyond 4.4e12 m neighbouring doubles lie more than 1 mm apart: only equal
    // coordinates coincide. Below, 0.5 mm apart is close enough, 1.5 mm is not.
    TStructuur s;
    s.Joints.Add({1, 0, 1e17, 0, 0});
    s.Joints.Add({2, 0, 1e17, 0, 0});
    s.Joints.Add({3, 0, 1e17 + 16, 0, 0});
    s.Joints.Add({4, 0, 1e9, 0, 0});
    s.Joints.Add({5, 0, 1e9 + 0.0005, 0, 0});
    s.Joints.Add({6, 0, 1e9 + 0.0015, 0, 0});
    s.Joints.Add({7, 0, std::numeric_limits<double>::max(), 0, 0});
    s.Joints.Add({8, 0, std::numeric_limits<double>::max(), 0, 0});
    MergeCoincidentJoints(s);
    ASSERT_EQ(s.Joints.Count(), 5);
    EXPECT_EQ(s.Joints[1].X, 1e17 + 16);
    EXPECT_EQ(s.Joints[2].X, 1e9);
    EXPECT_EQ(s.Joints[3].X, 1e9 + 0.0015);
}

// ---- the shared writer

TEST(FileFaults, SavingOverAFileKeepsItsModeAndItsLink) {
    TTempFolder folder;
    TStructuur s = Bar("HEA 100");
    TLibrary lib = SteelLibrary();

    const std::string kept = folder.File("kept.kvl");
    WriteWholeFile(kept, "old");
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    ASSERT_TRUE(s.SaveToFile(kept, lib).Ok());
    struct stat st {};
    ASSERT_EQ(::stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A new file gets what the umask leaves of 666.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const std::string fresh = folder.File("fresh.kvl");
    ASSERT_TRUE(s.SaveToFile(fresh, lib).Ok());
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);

    // Through a link the target is written and the link stays.
    fs::create_directories(folder.File("real"));
    const std::string target = folder.File("real/target.kvl");
    WriteWholeFile(target, "old");
    const std::string link = folder.File("link.kvl");
    fs::create_symlink(target, link);
    ASSERT_TRUE(s.SaveToFile(link, lib).Ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(link));
    EXPECT_NE(ReadWholeFile(target), "old");

    // Files of the user with the old temporary names stay untouched.
    const std::string user = folder.File("user.kvl");
    WriteWholeFile(user + ".tmp~", "mine");
    WriteWholeFile(user + ".tmp", "mine too");
    ASSERT_TRUE(s.SaveToFile(user, lib).Ok());
    EXPECT_EQ(ReadWholeFile(user + ".tmp~"), "mine");
    EXPECT_EQ(ReadWholeFile(user + ".tmp"), "mine too");

    // Names of up to 255 bytes can be saved; nothing else is left in the folder.
    for (std::size_t length : {251u, 255u}) {
        const std::string longName = folder.File(std::string(length - 4, 'n') + ".kvl");
        const TStatus status = s.SaveToFile(longName, lib);
        ASSERT_TRUE(status.Ok()) << status.Fault().Text();
        ASSERT_TRUE(s.SaveToFile(longName, lib).Ok());
        EXPECT_TRUE(fs::exists(longName));
    }
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder.File(""))) {
        EXPECT_NE(entry.path().filename().string().substr(0, 3), ".kv");
        ++files;
    }
    EXPECT_EQ(files, 9); // kept, fresh, real/, link, user and its two, two long names
}
