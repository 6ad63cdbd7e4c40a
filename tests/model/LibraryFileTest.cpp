/*
 * Proves that a TLibrary comes back from its file as it was saved, that a refused load or save
 * leaves library and file alone, and that TProfiel derives its values by shape. GoldenLibrary
 * builds in memory what golden.lbr holds, and ExpectSameLibrary compares it with a loaded library;
 * the same pair shows after a failed load that nothing was changed. Files the tests write go to a
 * TTempFolder, and each test builds its own library, so no test relies on another having run. The
 * Section tests work on profiles filled by hand and call CalcDerived or HasZeroValues directly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "model/FileTestSupport.h"
#include "model/Kern.h"
#include "support/TestSupport.h"

namespace {

// Adjacent string literals are joined at compile time, so KAVELORN_TEST_DATA must expand to a
// quoted literal without a closing slash.
const char* const GoldenName = KAVELORN_TEST_DATA "/golden.lbr";

// Fills a profile by position: the values go to Ax, It, Iy and so on in the order of the pointer
// table. At most sixteen values may be given, because the loop does not check the table's end; a
// shorter list leaves the later fields as constructed. Sy and WebDepth are not in the table, since
// CalcDerived supplies them.
TProfiel Section(const char* name, std::initializer_list<double> values, const char* shape,
                 const char* fabric) {
    TProfiel p;
    p.Name = name;
    double* fields[] = {&p.Ax, &p.It, &p.Iy, &p.Ix, &p.Ex, &p.Ey, &p.Et, &p.M,
                        &p.Wx, &p.Wy, &p.Sx, &p.H,  &p.B,  &p.Tw, &p.Tf, &p.R};
    std::size_t i = 0;
    for (double v : values)
        *fields[i++] = v;
    p.Shape = shape;
    p.Fabric = fabric;
    // Has to follow the values, the shape and the fabric, as the derived values depend on them.
    p.CalcDerived();
    return p;
}

// The modulus 21000 is in kN/cm2 while the yield stress is in N/mm2, so 235 is passed as it stands
// in the grade's name.
TMateriaal Material(const char* name, double re) { return TMateriaal{name, 21000, 8100, re, 12}; }

// Must agree with golden.lbr value for value: one test reads that file against it, another writes
// it and compares the bytes.
TLibrary GoldenLibrary() {
    TLibrary lib;
    lib.Reset();
    lib.UnitSystem = 1;
    lib.DesignMethod = 2;
    lib.Sections.Add(Section("IPE 300",
                             {53.81, 20.12, 603.8, 8356, 150, 75, 10.7, 42.24, 557.1, 80.5, 314.0,
                              300, 150, 7.1, 10.7, 15},
                             "I", "R"));
    // A name with blanks and digits in it, so a reader that ended the name at the first blank
    // would take 1000 for a value. The last value, R, is 0, which gives the web depth 990 - 2 x 31
    // = 928.
    lib.Sections.Add(Section("HE 1000 x 393",
                             {500.6, 1254, 12720, 644700, 495, 150, 40, 393, 13030, 1696, 7496, 990,
                              300, 16.5, 31, 0},
                             "I", "W"));
    lib.Materials.Add(Material("S235", 235));
    lib.Materials.Add(Material("Steel S355 JR", 355));
    lib.Colors.ResultStress = 0x80000005u; // a system colour: negative as a 32-bit integer
    return lib;
}

// Takes the expected library first and the read one second. Version, FileName, Saved and
// DesignMethod are not compared, because they may rightly differ after a load; tests that care
// about them check them on their own.
void ExpectSameLibrary(const TLibrary& a, const TLibrary& b) {
    // Fifteen written digits cost at most about 5e-15 of a value, and unit conversion there and
    // back adds a few roundings; 1e-13 leaves room for both and still catches a wrong digit
    // further up.
    const double rel = 1e-13;
    EXPECT_EQ(a.UnitSystem, b.UnitSystem);
    // The counts are asserted because the loop indexes both lists with one bound. A failed ASSERT
    // leaves this helper, not the test that called it.
    ASSERT_EQ(a.Sections.Count(), b.Sections.Count());
    for (int i = 0; i < a.Sections.Count(); ++i) {
        const TProfiel &p = a.Sections[i], &q = b.Sections[i];
        SCOPED_TRACE(p.Name.str());
        EXPECT_EQ(p.Name.str(), q.Name.str());
        EXPECT_EQ(p.Shape.str(), q.Shape.str());
        EXPECT_EQ(p.Fabric.str(), q.Fabric.str());
        // Sy and WebDepth are in this list too, so the comparison also covers what the load
        // derives. The absolute tolerance serves fields that are zero.
        for (double TProfiel::*f :
             {&TProfiel::Ax, &TProfiel::It, &TProfiel::Iy, &TProfiel::Ix, &TProfiel::Ex,
              &TProfiel::Ey, &TProfiel::Et, &TProfiel::M, &TProfiel::Wx, &TProfiel::Wy,
              &TProfiel::Sx, &TProfiel::Sy, &TProfiel::H, &TProfiel::B, &TProfiel::Tw,
              &TProfiel::Tf, &TProfiel::R, &TProfiel::WebDepth})
            EXPECT_TRUE(Near(p.*f, q.*f, rel, 1e-15));
    }
    ASSERT_EQ(a.Materials.Count(), b.Materials.Count());
    for (int i = 0; i < a.Materials.Count(); ++i) {
        const TMateriaal &m = a.Materials[i], &n = b.Materials[i];
        EXPECT_EQ(m.Name.str(), n.Name.str());
        for (double TMateriaal::*f : {&TMateriaal::E, &TMateriaal::G, &TMateriaal::Re,
                                      &TMateriaal::Alpha})
            EXPECT_TRUE(Near(m.*f, n.*f, rel));
    }
    for (int i = 0; i < TKleur::Count; ++i)
        EXPECT_EQ(a.Colors.At(i), b.Colors.At(i)) << "colour " << i;
    // Compared exactly, so tests have to pick factors that survive the file's decimals unchanged.
    EXPECT_EQ(a.BucklingLoadFactor, b.BucklingLoadFactor);
    EXPECT_EQ(a.BucklingSafetyFactor, b.BucklingSafetyFactor);
}

std::string BelowFirstLine(const std::string& text) { return text.substr(text.find('\n') + 1); }

// The second section also shows the derivation on load: its Sy comes to (31581 + 697500) / 1000 =
// 729.081.
TEST(LibraryFile, GoldenFileReadsAsWritten) {
    TLibrary lib;
    // Differs from the 2 in the golden file, so that a load which did take over the design method
    // would show.
    lib.DesignMethod = 0;
    const TStatus status = lib.LoadFromFile(GoldenName);
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    ExpectSameLibrary(GoldenLibrary(), lib);
    EXPECT_EQ(lib.Version, "version 2.04");
    EXPECT_EQ(lib.FileName, GoldenName);
    EXPECT_TRUE(lib.Saved);
    EXPECT_EQ(lib.DesignMethod, 0); // the file's design method is not read back
    EXPECT_EQ(lib.Sections[1].Fabric.str(), "W");
    // Derived again: (16.5² x 928 / 8 + 300² x 2 x 31 / 8) / 1000, and 990 - 62 - 0.
    EXPECT_TRUE(Near(16.5 * 16.5 * 928 / 8000 + 300.0 * 300 * 62 / 8000, lib.Sections[1].Sy));
    EXPECT_TRUE(Near(928, lib.Sections[1].WebDepth));
}

TEST(LibraryFile, LfOnlyFileReadsLikeCrlf) {
    TTempFolder folder;
    std::string lf;
    // Relies on ReadWholeFile handing over the carriage returns; if they were already dropped, the
    // test would only repeat the golden one.
    for (char c : ReadWholeFile(GoldenName))
        if (c != '\r')
            lf += c;
    WriteWholeFile(folder.File("lf.lbr"), lf);
    TLibrary lib;
    const TStatus status = lib.LoadFromFile(folder.File("lf.lbr"));
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    ExpectSameLibrary(GoldenLibrary(), lib);
}

TEST(LibraryFile, GoldenFileIsWrittenByteForByte) {
    TTempFolder folder;
    TLibrary lib = GoldenLibrary();
    // Saved and FileName get values that the save could not leave by chance: the save must set the
    // first and, unlike the structure's save, leave the second.
    lib.Saved = false;
    lib.FileName = "loaded from";
    const std::string name = folder.File("golden.lbr");
    ASSERT_TRUE(lib.SaveToFile(name).Ok());
    EXPECT_TRUE(lib.Saved);
    EXPECT_EQ(lib.FileName, "loaded from");
    const std::string written = ReadWholeFile(name);
    EXPECT_EQ(written.substr(0, written.find('\r')), name);
    EXPECT_EQ(BelowFirstLine(written), BelowFirstLine(ReadWholeFile(GoldenName)));
}

// Saves, loads and saves again in each unit system. Comparing the values finds a wrong factor on
// one side; comparing the bytes shows that a second pass through the file changes nothing more.
TEST(LibraryFile, RoundTripInEveryUnitSystem) {
    TTempFolder folder;
    const std::string name = folder.File("round trip.lbr");
    for (int unit = 1; unit <= 6; ++unit) {
        SCOPED_TRACE("unit system " + std::to_string(unit));
        TLibrary lib = GoldenLibrary();
        lib.UnitSystem = unit;
        // Both factors are exact in binary and need no more than three decimals, so the exact
        // comparison in ExpectSameLibrary can hold.
        lib.BucklingLoadFactor = 1.75;
        lib.BucklingSafetyFactor = 3.125;
        // Sixteen different values, so two fields swapped in the file cannot pass unnoticed. The
        // fabric is left empty.
        lib.Sections.Add(Section("tube", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                 "R", ""));
        // With name, shape and fabric all empty, the reader has no first word to go by and must
        // still find the values.
        lib.Sections.Add(Section("", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "",
                                 ""));
        ASSERT_TRUE(lib.SaveToFile(name).Ok());
        const std::string first = ReadWholeFile(name);
        TLibrary read;
        // Left out, the second save could write another design-method line and the byte comparison
        // below would fail.
        read.DesignMethod = lib.DesignMethod; // the file's is not read back
        const TStatus status = read.LoadFromFile(name);
        ASSERT_TRUE(status.Ok()) << status.Fault().Text();
        ExpectSameLibrary(lib, read);
        // Saved under the same name, because the path is part of the text that is compared.
        ASSERT_TRUE(read.SaveToFile(name).Ok());
        EXPECT_EQ(ReadWholeFile(name), first);
    }
}

// Searches for leading digits only, since the values are written with an exponent: 30457.94 begins
// with 3.04579 and 34.08388 with 3.40838.
TEST(LibraryFile, ImperialFileHoldsMaterialsInKsi) {
    TTempFolder folder;
    TLibrary lib = GoldenLibrary();
    lib.UnitSystem = 4;
    ASSERT_TRUE(lib.SaveToFile(folder.File("a.lbr")).Ok());
    const std::string text = ReadWholeFile(folder.File("a.lbr"));
    // 21000 kN/cm2 / 4.44822 x 2.54 x 2.54 = 30457.94 ksi; 235 N/mm2 = 34.08388 ksi.
    EXPECT_NE(text.find("        S235    3.04579"), std::string::npos) << text;
    EXPECT_NE(text.find("3.40838"), std::string::npos);
}

TEST(LibraryFile, OldLibraryWithoutVersionLine) {
    TTempFolder folder;
    WriteWholeFile(folder.File("old.lbr"),
                   Crlf("old.lbr\n 3\nSECTIONS\n2\n"
                        "     IPE 300   10 20 30 40 50 60 70 80 anything here\n"
                        "     IPE 400   11 21 31 41 51 61 71 81\n"
                        "MATERIAL\n1\n        S235   21000 8100 235 12\n"));
    // Must exist before the load, as it collects the messages given while the file is read.
    TRecordingMessages messages;
    TLibrary lib;
    const TStatus status = lib.LoadFromFile(folder.File("old.lbr"));
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    EXPECT_EQ(lib.Version, "2.01");
    EXPECT_EQ(lib.UnitSystem, 3);
    // One message for the file, not one per section line.
    EXPECT_EQ(messages.Infos,
              (std::vector<std::string>(1, "This is an old library verion with incomplete data.")));
    ASSERT_EQ(lib.Sections.Count(), 2);
    // Imperial: the file's values are divided by the section factors.
    EXPECT_TRUE(Near(10 / 2.54 / 2.54, lib.Sections[0].Ax));
    // The eighth and last value is M; Wx would be the ninth and keeps its zero.
    EXPECT_EQ(lib.Sections[0].Wx, 0.0);
    EXPECT_TRUE(lib.Sections[0].Shape.empty());
    ASSERT_EQ(lib.Materials.Count(), 1);
}

// Each number on the lines differs from its neighbours, so a shift or swap would show: colour 1 is
// Structure, colour 13 is ResultStress. The closing 0 is the design method, which leaves the
// library's 1 in place.
TEST(LibraryFile, FactorLineIsLoadFactorFirst) {
    TTempFolder folder;
    WriteWholeFile(folder.File("f.lbr"),
                   Crlf("f.lbr\nversion 2.04\n1\nCOLORS\n1 2 3 4 5 6 7 8 9 10 11 12 13\n"
                        "     1.500     2.500\n0\n"));
    TLibrary lib;
    lib.DesignMethod = 1;
    ASSERT_TRUE(lib.LoadFromFile(folder.File("f.lbr")).Ok());
    EXPECT_EQ(lib.BucklingLoadFactor, 1.5);
    EXPECT_EQ(lib.BucklingSafetyFactor, 2.5);
    EXPECT_EQ(lib.Colors.Structure, 1u);
    EXPECT_EQ(lib.Colors.ResultStress, 13u);
    EXPECT_EQ(lib.DesignMethod, 1);
}

TEST(LibraryFile, BrokenFilesLeaveTheLibraryAndSayWhy) {
    TTempFolder folder;
    struct Case {
        const char* what;
        const char* text;
        const char* says;
        int line;
    } cases[] = {
        {"unit system outside 1..6", "x\nversion 2.04\n0\n", "unit system 0", 3},
        {"old line 2 that is no number", "x\nthree\n", "neither", 2},
        {"a value that is no number",
         "x\nversion 2.04\n1\nSECTIONS\n1\n     IPE 300   1 2 3 4 5 6 7 eight\n", "\"eight\"", 6},
        {"a broken section line", "x\nversion 2.04\n1\nSECTIONS\n1\n     IPE 300   1 2 3 4 5 6 7 8\n",
         "line ends", 6},
        {"more sections than lines", "x\nversion 2.04\n1\nSECTIONS\n4\n     IPE 300   1\n",
         "announces 4", 5},
        {"a negative material count", "x\nversion 2.04\n1\nMATERIAL\n-2\n", "negative", 5},
        {"a colour that is no number", "x\nversion 2.04\n1\nCOLORS\n1 2 red\n", "\"red\"", 5},
        {"cut inside a keyword", "x\nversion 2.04\n1\nSECTIONS\n0\nCOLO",
         "incomplete: it ends inside the line \"COLO\"", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(folder.File("b.lbr"), Crlf(c.text));
        // Built anew for each case, so damage from one broken file cannot be blamed on the next.
        TLibrary lib = GoldenLibrary();
        lib.FileName = "current.lbr";
        lib.Saved = false;
        const TStatus status = lib.LoadFromFile(folder.File("b.lbr"));
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.Fault().Message.find(c.says), std::string::npos)
            << status.Fault().Message;
        EXPECT_EQ(status.Fault().Line, c.line) << status.Fault().Text();
        EXPECT_EQ(status.Fault().File, folder.File("b.lbr"));
        // The faults lie at different depths, some after a section count was already accepted, so
        // this shows that nothing read before the fault reaches the library.
        ExpectSameLibrary(GoldenLibrary(), lib);
        EXPECT_EQ(lib.FileName, "current.lbr");
        EXPECT_FALSE(lib.Saved);
    }
    TLibrary lib = GoldenLibrary();
    EXPECT_FALSE(lib.LoadFromFile(folder.File("missing.lbr")).Ok());
    ExpectSameLibrary(GoldenLibrary(), lib);
}

// The design-method line closes the file and is no keyword: without its line
// end the library still opens.
TEST(LibraryFile, LastLineWithoutItsLineEndOpens) {
    TTempFolder folder;
    std::string text = ReadWholeFile(GoldenName);
    // Makes sure the golden file still ends in the design method 2 with its line end; otherwise
    // cutting two bytes would test something else.
    ASSERT_EQ(text.substr(text.size() - 3), "2\r\n");
    text.resize(text.size() - 2);
    WriteWholeFile(folder.File("no_last_line_end.lbr"), text);
    TLibrary lib;
    const TStatus status = lib.LoadFromFile(folder.File("no_last_line_end.lbr"));
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    ExpectSameLibrary(GoldenLibrary(), lib);
}

// 1.7976931348623157E+308 rounded to 15 digits lies above the largest double;
// written so, the library would no longer open.
TEST(LibraryFile, LargestDoubleIsWrittenSoThatItReadsBack) {
    const double largest = std::numeric_limits<double>::max();
    TLibrary lib;
    const TStatus opened = lib.LoadFromFile(KAVELORN_TEST_DATA "/largest_double.lbr");
    ASSERT_TRUE(opened.Ok()) << opened.Fault().Text();
    ASSERT_EQ(lib.Sections.Count(), 1);
    // Exact on purpose: reading must not lose a digit, so the difference found after saving comes
    // from the writer alone.
    EXPECT_EQ(lib.Sections[0].Ax, largest);
    ASSERT_EQ(lib.Materials.Count(), 1);
    EXPECT_EQ(lib.Materials[0].E, largest);

    TTempFolder folder;
    const std::string name = folder.File("saved.lbr");
    // The first round shows the value cut to fifteen digits, the second that the cut value is then
    // stable. Iy checks that an ordinary number beside it is written as usual.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(lib.SaveToFile(name).Ok());
        TLibrary read;
        const TStatus status = read.LoadFromFile(name);
        ASSERT_TRUE(status.Ok()) << status.Fault().Text();
        // The largest 15-digit number that does not exceed it.
        EXPECT_EQ(read.Sections[0].Ax, 1.79769313486231e308);
        EXPECT_EQ(read.Materials[0].E, 1.79769313486231e308);
        EXPECT_EQ(read.Sections[0].Iy, 603.8);
        lib = read;
    }
}

// The refusal must come before the old file is replaced, must name the material at fault, and must
// leave Saved false.
TEST(LibraryFile, NonFiniteValueIsRefusedAndTheOldFileStays) {
    TTempFolder folder;
    const std::string name = folder.File("keep.lbr");
    TLibrary lib = GoldenLibrary();
    ASSERT_TRUE(lib.SaveToFile(name).Ok());
    const std::string before = ReadWholeFile(name);
    lib.Saved = false;
    lib.Materials[1].E = std::numeric_limits<double>::infinity();
    const TStatus status = lib.SaveToFile(name);
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Fault().Message.find("Steel S355 JR"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(name), before);
    EXPECT_FALSE(lib.Saved);
}

TEST(Section, DerivedValuesByShape) {
    const double H = 200, B = 100, Tw = 5.6, Tf = 8.5, R = 12, Ey = 20, Sx = 100;
    // One case per shape letter, in mm with the first moments in cm3. For U, 20 x 8.5 x 20 / 1000
    // = 3.4 and the web is 200 - 17 - 24 = 159. An empty or unknown letter is treated like F, the
    // solid rectangle: 100 x 100 x 200 / 8000 = 250. No fabric is set, and the R case expects the
    // sharp-cornered value although its radius is 12.
    const struct {
        const char* shape;
        double sy;
        double webDepth;
    } cases[] = {
        {"I", 21.967, 159},
        {"U", Ey * Tf * Ey / 1000, H - 2 * Tf - 2 * R},
        {"L", Ey * Tf * Ey / 2000, H - Tf - R},
        {"R", ((B / 2 - Tw) * (B / 2 - Tw) * Tf + H * Tw * (B / 2 - Tw / 2)) / 1000, H - 3 * Tf},
        {"C", Sx, H - 2 * Tf},
        {"T", (Tw * Tw * (H - 2 * Tf) / 8 + B * B * Tf / 8) / 1000, H - Tf - R},
        {"F", B * B * H / 8000, H},
        {"", B * B * H / 8000, H},
        {"i", B * B * H / 8000, H}, // letter case counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("shape \"") + c.shape + "\"");
        TProfiel p;
        p.H = H;
        p.B = B;
        p.Tw = Tw;
        p.Tf = Tf;
        p.R = R;
        p.Ey = Ey;
        p.Sx = Sx;
        p.Shape = c.shape;
        p.CalcDerived();
        EXPECT_TRUE(Near(c.sy, p.Sy, c.shape == std::string("I") ? 2e-5 : 1e-12));
        EXPECT_TRUE(Near(c.webDepth, p.WebDepth));
    }
}

// The minor-axis first moment of a tube of one wall thickness takes its corner
// radii as the major one does: the hot-finished tubes of EN 10210 (outer radius
// 1.5 t, inner radius t) and the cold-formed ones of EN 10219 (fabric W, inner
// radius R - t). Each half section is the outer rounded rectangle less the inner
// one; a rounded rectangle w wide, h deep with radius r, c = h/2 - r, has the
// half first moment w h^2 / 8 - 2 (r ((h/2)^2 - c^2) / 2 - r^3 / 3 - pi c r^2 / 4).
// SHS 200x10: 990666.2 - 725233.0 = 265433.2 mm3, the Sx of the default library.
// RHS 200x100x5 about its minor axis: 248833.2 - 191904.1 = 56929.1 mm3.
// SHS 200x10 cold-formed with R = 25 (inner 15): 974672.8 - 720632.2 = 254040.6 mm3.
// Without a radius the sharp-cornered value stays: SHS 200x10, 271 cm3.
TEST(Section, TubeMinorFirstMomentTakesTheCornerRadii) {
    const struct {
        double h, b, t, r;
        const char* fabric;
        double sy;
    } cases[] = {
        {200, 200, 10, 15, "R", 265.4332},
        {200, 100, 5, 7.5, "R", 56.9291},
        {200, 200, 10, 25, "W", 254.0406},
        {200, 200, 10, 0, "R", 271},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        TProfiel p;
        p.Shape = "R";
        p.Fabric = c.fabric;
        p.H = c.h;
        p.B = c.b;
        p.Tw = p.Tf = c.t;
        p.R = c.r;
        p.CalcDerived();
        // The expected values have four decimals, so rounding alone may cost 0.00005 / 56.9 =
        // 9e-7.
        EXPECT_TRUE(Near(c.sy, p.Sy, 2e-6));
        // Neither fabric nor radius enters here: for 200x100x5 the depth is 200 - 15 = 185 in any
        // case.
        EXPECT_TRUE(Near(c.h - 3 * c.t, p.WebDepth));
    }
    // The default library's square tubes: one plastic modulus about both axes.
    TLibrary lib;
    ASSERT_TRUE(lib.LoadFromFile(std::string(KAVELORN_SOURCE_DIR) + "/data/Kavelorn.lbr"));
    int tubes = 0;
    for (const TProfiel& s : lib.Sections) {
        if (s.Shape.str() != "R" || s.H != s.B)
            continue;
        ++tubes;
        // Sx is read from the file and Sy is derived from the dimensions, so their agreement tests
        // the formula against tabulated values.
        EXPECT_TRUE(Near(s.Sx, s.Sy, 1e-6)) << s.Name.str();
    }
    // Without this the loop would pass even if no tube matched the filter.
    EXPECT_GT(tubes, 10);
}

TEST(Section, ZeroValueCheck) {
    TRecordingMessages messages;
    // A copy, so the profile outlives the temporary library it is taken from.
    TProfiel p = GoldenLibrary().Sections[0];
    EXPECT_FALSE(p.HasZeroValues());
    // These three may be zero in a usable section: R for sharp corners, Sy and WebDepth because
    // they are derived.
    p.R = 0;
    p.Sy = 0;
    p.WebDepth = 0;
    EXPECT_FALSE(p.HasZeroValues());
    EXPECT_TRUE(messages.Infos.empty());
    p.Wx = 0;
    EXPECT_TRUE(p.HasZeroValues());
    p.Wx = 1;
    // Wx is repaired first, so the negative thickness alone must trigger the check. Each call that
    // returns true gives one message, hence the two expected.
    p.Tf = -1;
    EXPECT_TRUE(p.HasZeroValues());
    EXPECT_EQ(messages.Infos,
              (std::vector<std::string>(2, "Section IPE 300 contains zero values.")));
}

} // namespace
