/*
 * Checks the section calculations first one profile at a time, then as a complete library. Single
 * profiles are worked out from their dimensions and held against printed tables or closed forms.
 * The library tests then build everything from the tables folder, compare it with the stored file,
 * and load that file on its own to look for known sections and steels. Dimensions go in as mm,
 * while areas and moments of inertia come out in cm2 and cm4.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "SectionProperties.h"
#include "SectionTables.h"
#include "support/TestSupport.h"

namespace {

// KAVELORN_SOURCE_DIR has to be a string literal, as the compiler joins it to the text that
// follows.
const std::string Tables = KAVELORN_SOURCE_DIR "/tools/sections";
const std::string DefaultFile = KAVELORN_SOURCE_DIR "/data/Kavelorn.lbr";
constexpr double Pi = 3.14159265358979323846;

// Binary mode keeps the carriage returns that the library test looks for. A file that cannot be
// opened gives an empty string, so callers check for that.
std::string ReadWholeFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Published table values, to the digits the tables print.
struct Published {
    const char* field;
    // A pointer to member lets one loop check whichever number of the profile a test names.
    double TProfiel::*value;
    double expected;
    double tolerance;
};

void ExpectPublished(const TProfiel& p, std::initializer_list<Published> values) {
    for (const Published& v : values) {
        SCOPED_TRACE(std::string(p.Name.str()) + " " + v.field);
        // The relative part is 0, so the tolerance is absolute: 53.8 with 0.05 accepts what rounds
        // to the printed digits.
        EXPECT_TRUE(Near(v.expected, p.*v.value, 0, v.tolerance));
    }
}

TEST(Sections, Ipe300AgainstThePublishedTable) {
    // Depth, width, web, flange and root radius. The tables call the strong axis y where TProfiel
    // has x, so the printed Iy is compared with Ix.
    const TProfiel p = sections::ISection("IPE 300", {300, 150, 7.1, 10.7, 15});
    ExpectPublished(p, {{"A", &TProfiel::Ax, 53.8, 0.05},
                        {"Iy", &TProfiel::Ix, 8356, 0.5},
                        {"Iz", &TProfiel::Iy, 603.8, 0.05},
                        {"It", &TProfiel::It, 20.1, 0.05},
                        {"Wel,y", &TProfiel::Wx, 557, 0.5},
                        {"mass", &TProfiel::M, 42.2, 0.05}});
    // Sx is the first moment of half the section, about 314 cm3 here; both halves together give
    // the plastic modulus.
    EXPECT_TRUE(Near(628, 2 * p.Sx, 0, 0.5)); // Wpl,y
    EXPECT_EQ(p.Shape.str(), "I");
    // The straight part of the web between the fillets: 300 - 21.4 - 30 = 248.6 mm.
    EXPECT_TRUE(Near(300 - 2 * 10.7 - 2 * 15, p.WebDepth));
}

TEST(Sections, Hea100AgainstThePublishedTable) {
    const TProfiel p = sections::ISection("HEA 100", {96, 100, 5, 8, 12});
    ExpectPublished(p, {{"A", &TProfiel::Ax, 21.2, 0.05},
                        {"Iy", &TProfiel::Ix, 349, 0.5},
                        {"Iz", &TProfiel::Iy, 134, 0.5},
                        {"It", &TProfiel::It, 5.24, 0.005}});
}

TEST(Sections, OutlineAreaEqualsTheClosedForm) {
    // Two flanges, the web between them and four fillets of (1 - pi/4) r2.
    const double h = 300, b = 150, tw = 7.1, tf = 10.7, r = 15;
    const sections::TArea a = sections::PolygonArea(sections::IOutline({h, b, tw, tf, r}));
    // In numbers 3210 + 1978.1 + 193.1 = 5381.2 mm2, the 53.8 cm2 of the IPE 300 above.
    EXPECT_TRUE(Near(2 * b * tf + (h - 2 * tf) * tw + (4 - Pi) * r * r, a.A, 1e-7));
    // Both first moments vanish only if the outline is centred on the origin.
    EXPECT_TRUE(Near(0, a.Sx, 0, 1e-6));
    EXPECT_TRUE(Near(0, a.Sy, 0, 1e-6));
}

TEST(Sections, ChannelAgainstThePublishedTable) {
    const TProfiel p = sections::USection("UPN 200", {200, 75, 8.5, 11.5, 11.5, 6, 0.08});
    ExpectPublished(p, {{"A", &TProfiel::Ax, 32.2, 0.05},
                        {"Iy", &TProfiel::Ix, 1910, 5},
                        {"Iz", &TProfiel::Iy, 148, 0.5},
                        {"Wel,z", &TProfiel::Wy, 27.0, 0.1},
                        {"mass", &TProfiel::M, 25.3, 0.05}});
    // The centroid stands 20.1 mm from the back of the web.
    EXPECT_TRUE(Near(75 - 20.1, p.Ey, 0, 0.05));
}

TEST(Sections, HollowSectionsAgainstTheirClosedFormsAndTables) {
    const double D = 168.3, t = 6.3, d = D - 2 * t;
    const TProfiel c = sections::CircularHollow("CHS 168.3x6.3", D, t);
    // Division by 100 turns mm2 into cm2, and by 1e4 below turns mm4 into cm4.
    EXPECT_TRUE(Near(Pi / 4 * (D * D - d * d) / 100, c.Ax));
    EXPECT_TRUE(Near(Pi / 64 * (std::pow(D, 4) - std::pow(d, 4)) / 1e4, c.Ix));
    // For a round tube the torsion constant is the polar moment, Ix + Iy, and the two are equal.
    EXPECT_TRUE(Near(2 * c.Ix, c.It));
    EXPECT_TRUE(Near(c.Sx, c.Sy));
    const TProfiel s = sections::RectangularHollow("SHS 100x5", 100, 100, 5);
    ExpectPublished(s, {{"A", &TProfiel::Ax, 18.7, 0.05},
                        {"I", &TProfiel::Ix, 279, 0.5},
                        {"Wel", &TProfiel::Wx, 55.9, 0.05},
                        {"mass", &TProfiel::M, 14.7, 0.05}});
    EXPECT_TRUE(Near(66.4, 2 * s.Sx, 0, 0.05));
    EXPECT_TRUE(Near(s.Ix, s.Iy, 1e-9));
}

TEST(DefaultLibrary, CheckedInFileIsWhatTheTablesGive) {
    TResult<TLibrary> made = sections::DefaultLibrary(Tables);
    ASSERT_TRUE(made.Ok()) << made.Fault().Text();
    const std::string stored = ReadWholeFile(DefaultFile);
    ASSERT_FALSE(stored.empty());
    // The first line holds the file's own name and must end in a carriage return; without one,
    // substr would return the whole file.
    EXPECT_EQ(stored.substr(0, stored.find('\r')), "Kavelorn.lbr");
    // Compared by value, not by byte: the last digit may differ between maths libraries.
    TLibrary lib;
    ASSERT_TRUE(lib.LoadFromFile(DefaultFile).Ok());
    // This must stop the test on a difference, because the loop uses one index for both lists. It
    // also makes the order of the sections count.
    ASSERT_EQ(lib.Sections.Count(), made->Sections.Count())
        << "regenerate with: cmake --build build --target default_library";
    for (int i = 0; i < lib.Sections.Count(); ++i) {
        const TProfiel &p = made->Sections[i], &q = lib.Sections[i];
        SCOPED_TRACE(p.Name.str());
        EXPECT_EQ(p.Name.str(), q.Name.str());
        EXPECT_EQ(p.Shape.str(), q.Shape.str());
        for (double TProfiel::*f :
             {&TProfiel::Ax, &TProfiel::It, &TProfiel::Iy, &TProfiel::Ix, &TProfiel::Ex,
              &TProfiel::Ey, &TProfiel::Et, &TProfiel::M, &TProfiel::Wx, &TProfiel::Wy,
              &TProfiel::Sx, &TProfiel::H, &TProfiel::B, &TProfiel::Tw, &TProfiel::Tf,
              &TProfiel::R})
            EXPECT_TRUE(Near(p.*f, q.*f, 1e-12));
    }
}

TEST(DefaultLibrary, LoadsWithEverySeriesAndSteel) {
    // Has to exist before the load, since its constructor registers it as the receiver of
    // messages.
    TRecordingMessages messages;
    TLibrary lib;
    const TStatus status = lib.LoadFromFile(DefaultFile);
    ASSERT_TRUE(status.Ok()) << status.Fault().Text();
    for (const char* name : {"IPE 300", "HEA 100", "HEB 300", "HEM 1000", "UPN 200",
                             "CHS 168.3x6.3", "SHS 100x5", "RHS 200x100x8"})
        EXPECT_NE(lib.Sections.Find(name), nullptr) << name;
    for (const TProfiel& p : lib.Sections)
        EXPECT_FALSE(p.HasZeroValues());
    EXPECT_TRUE(messages.Infos.empty());
    // The exact count means that a steel added to the library must be added here too.
    ASSERT_EQ(lib.Materials.Count(), 4);
    for (const char* name : {"S235", "S275", "S355", "S460"}) {
        const TMateriaal* m = lib.Materials.Find(name);
        ASSERT_NE(m, nullptr) << name;
        // The elastic constants are the same for each steel; E is in kN/cm2, so 21000 stands for
        // 210000 N/mm2.
        EXPECT_EQ(m->E, 21000);
        EXPECT_EQ(m->G, 8100);
        EXPECT_EQ(m->Alpha, 12);
    }
    // Re is in N/mm2, unlike E, and matches the number in the steel's name.
    EXPECT_EQ(lib.Materials.Find("S355")->Re, 355);
}

} // namespace
