#include "results/SectionClass.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CheckFixture.h"
#include "support/TestSupport.h"

using namespace checktest;

namespace {

// Builds a section straight from its dimensions in mm, so that a row can aim at an exact
// width-to-thickness ratio. The shape letter also serves as the name. Ax, Wx and Wy are free
// inputs, not computed from the dimensions: they matter only where stresses enter the class, as in
// the psi rows below.
TProfiel Plate(const char* shape, double h, double b, double tw, double tf, double r,
               double ax = 50, double wx = 300, double wy = 100) {
    TProfiel s;
    s.Name = shape;
    s.Shape = shape;
    s.Fabric = "R";
    s.H = h;
    s.B = b;
    s.Tw = tw;
    s.Tf = tf;
    s.R = r;
    s.Ax = ax;
    s.Wx = wx;
    s.Wy = wy;
    s.Ex = h / 2;
    s.Ey = b / 2;
    s.Sx = wx;
    // Comes last because it works from the fields set above; a dimension changed after this call
    // would leave the derived values behind.
    Derive(s);
    return s;
}

// Classifies a new member under one set of forces, with compression as negative n. Method 2 is the
// default because it is the one that compares ratios with limits.
int ClassOf(const TProfiel& s, double fy, double n, double mz, double my = 0, int method = 2) {
    TLibrary library;
    library.DesignMethod = method;
    TStaaf m = Member(5);
    m.MaxRecord.N = n;
    m.MaxRecord.Mz = mz;
    m.MaxRecord.My = my;
    // Member() hands out a member that already has class 1. Starting from 0 keeps a call that
    // writes nothing from passing as class 1.
    m.SectionClass = 0;
    ClassifySection(m, s, Steel(fy), library);
    return m.SectionClass;
}

// The flange ratio of 14.5 would give class 4 under method 2, so the results 1 and 3 show that
// methods 0 and 1 ignore the dimensions.
TEST(SectionClass, DesignMethodDecidesWithoutLimits) {
    TProfiel slender = Plate("I", 300, 300, 10, 10, 0); // flange c/t = 14.5
    EXPECT_EQ(1, ClassOf(slender, 235, -100, 0, 0, 0));
    EXPECT_EQ(3, ClassOf(slender, 235, -100, 0, 0, 1));

    // An unknown method is set back to 0 in the library itself. ClassOf keeps its library local,
    // so this case is written out to read the method afterwards.
    TLibrary library;
    library.DesignMethod = 7;
    TStaaf m = Member(5);
    m.MaxRecord.N = -100;
    ClassifySection(m, slender, Steel(), library);
    EXPECT_EQ(1, m.SectionClass);
    EXPECT_EQ(0, library.DesignMethod);
}

// eps = sqrt(235 / fy). Ratios: IPE 300 web d/Tw = 248.6 / 7.1 = 35.01, flange
// c/t = ((150 - 7.1) / 2 - 15) / 10.7 = 5.28.
TEST(SectionClass, WidthToThicknessLimits) {
    struct Case {
        const char* what;
        TProfiel section;
        double fy, n, mz, my;
        int expected;
    };
    const Case cases[] = {
        // web 35.01 in compression: above 33, not above 38
        {"IPE 300 compressed", Ipe300(), 235, -100, 0, 0, 2},
        // eps 0.8136: 42 eps = 34.17 < 35.01
        {"IPE 300 compressed S355", Ipe300(), 355, -100, 0, 0, 4},
        {"IPE 300 bent", Ipe300(), 235, 0, 50, 0, 1},
        // |Mz| of 0.0001 counts as no bending
        {"IPE 300 nearly no moment", Ipe300(), 235, -100, 0.0001, 0, 2},
        // alpha = (150 + 29.967 - 25.7) / 248.6 = 0.6205: 396 / (13 alpha - 1) = 56.0
        {"IPE 300 compressed and bent", Ipe300(), 235, -100, 0.01, 0, 1},
        // flange c/t = 145 / 10 = 14.5 > 14, even in tension
        {"slender flange in tension", Plate("I", 300, 300, 10, 10, 0), 235, 100, 0, 0, 4},
        // c/t = 135 / 10 = 13.5
        {"class 3 flange in tension", Plate("I", 300, 280, 10, 10, 0), 235, 100, 0, 0, 3},
        {"no forces: flanges not examined", Plate("I", 300, 300, 10, 10, 0), 235, 0, 0, 0, 1},
        // d/Tw = 360 / 5 = 72 in bending with tension, then 360 / 4.99 = 72.14
        {"web at 72", Plate("I", 380, 100, 5, 10, 0), 235, 10, 50, 0, 1},
        {"web above 72", Plate("I", 380, 100, 4.99, 10, 0), 235, 10, 50, 0, 2},
        // d/Tw = 570 / 6.5 = 87.7, alpha = (285 + 32.733) / 570 = 0.5574: above
        // 456 / (13 alpha - 1) = 73.0, so class 3 is refined with
        // psi = (10.616 - 49.500) / (10.616 + 49.500) = -0.6468: 42 / (0.67 + 0.33 psi) = 91.99
        {"web class 3 by psi", Plate("I", 600, 200, 6.5, 15, 0, 94.2, 2020.2), 235, -100, 100, 0,
         3},
        // d/Tw = 95 > 91.99
        {"web class 4 by psi", Plate("I", 600, 200, 6, 15, 0, 94.2, 2020.2), 235, -100, 100, 0, 4},
        // UPN 200: web 154 / 8.5 = 18.1, flange ((75 - 8.5) / 2 - 11.5) / 11.5 = 1.89
        {"channel", Plate("U", 200, 75, 8.5, 11.5, 11.5), 235, -100, 0, 0, 1},
        // web 190 / 5 = 38, flange 97.5 / 5 = 19.5 > 14
        {"slender channel", Plate("U", 200, 200, 5, 5, 0), 235, -100, 0, 0, 4},
        // web 124.3 / 7.1 = 17.5 in bending, flange 5.28
        {"tee", Plate("T", 150, 150, 7.1, 10.7, 15), 235, 0, 10, 0, 1},
        // H/Tw = 10 < 15, (B + H) / (2 Tf) = 12 > 11.5
        {"angle with a slender leg", Plate("L", 100, 100, 10, 200.0 / 24, 0), 235, -10, 0, 0, 4},
        {"angle", Plate("L", 100, 100, 10, 10, 0), 235, -10, 0, 0, 3},
        // 50, 70, 90 eps^2 with eps^2 = 0.662: 33.1, 46.3, 59.6, all below 60
        {"tube 60 in S355", Plate("C", 300, 300, 5, 5, 0), 355, -100, 0, 0, 4},
        {"tube 60", Plate("C", 300, 300, 5, 5, 0), 235, -100, 0, 0, 2},
        {"tube 40", Plate("C", 300, 300, 7.5, 7.5, 0), 235, -100, 0, 0, 1},
        {"tube 80", Plate("C", 320, 320, 4, 4, 0), 235, 0, 10, 0, 3},
        {"slender tube in tension", Plate("C", 300, 300, 3, 3, 0), 235, 100, 0, 0, 1},
        // d = H - 3 Tf = 185, 185 / 5 = 37 for web and flange
        {"square tube", Plate("R", 200, 200, 5, 5, 0), 235, -100, 0, 0, 2},
        // 188 / 4 = 47 > 42
        {"slender square tube", Plate("R", 200, 200, 4, 4, 0), 235, -100, 0, 0, 4},
        // the compressed flange, an internal part: 47 > 42 as well
        {"slender square tube bent", Plate("R", 200, 200, 4, 4, 0), 235, 0, 20, 0, 4},
        {"full section", Plate("F", 100, 50, 50, 100, 0), 235, -100, 0, 0, 2},
        {"unknown shape", Plate("X", 100, 50, 5, 5, 0), 235, -100, 0, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.expected, ClassOf(k.section, k.fy, k.n, k.mz, k.my));
    }
}

// Rectangular tubes: every wall is an internal part in compression where the
// forces press it evenly (EN 1993-1-1 Table 5.2, limits 33, 38 and 42 eps, c =
// b - 3 t). Major bending presses the flange, minor bending one web, compression
// all four walls. Ratios of the square tubes 200 x t: (200 - 3 t) / t = 30.33
// (t 6), 37 (t 5), 41.44 (t 4.5), 47 (t 4). eps = 1 in S235; 0.8136 in S355, with
// the limits 26.85, 30.92 and 34.17.
TEST(SectionClass, TubeWallsAreInternalParts) {
    struct Case {
        const char* what;
        double t, fy, n, mz, my;
        int expected;
    };
    const Case cases[] = {
        {"t 4.5 S235 bent", 4.5, 235, 0, 50, 0, 3},
        {"t 4.5 S235 compressed", 4.5, 235, -500, 0, 0, 3},
        {"t 4.5 S235 bent about the minor axis", 4.5, 235, 0, 0, 50, 3},
        {"t 4.5 S355 bent", 4.5, 355, 0, 50, 0, 4},
        {"t 4.5 S355 compressed", 4.5, 355, -500, 0, 0, 4},
        {"t 4 S235 bent", 4, 235, 0, 50, 0, 4},
        {"t 5 S235 bent", 5, 235, 0, 50, 0, 2},
        {"t 5 S235 compressed", 5, 235, -500, 0, 0, 2},
        {"t 5 S355 bent", 5, 355, 0, 50, 0, 4},
        {"t 6 S235 bent", 6, 235, 0, 50, 0, 1},
        {"t 6 S355 bent", 6, 355, 0, 50, 0, 2},
        {"t 6 S355 compressed", 6, 355, -500, 0, 0, 2},
        // tension larger than what the moment takes away leaves no wall pressed:
        // sigma N = 10 * 600 / 34.97 = 171.6 > sigma M = 1000 * 30 / 222.04 = 135.1
        {"t 4.5 S235 tension above the moment", 4.5, 235, 600, 30, 0, 1},
        // the web in bending with tension (41.44 < 72): class 1; the pressed flange 3
        {"t 4.5 S235 tension below the moment", 4.5, 235, 100, 50, 0, 3},
        {"t 4.5 S235 in tension alone", 4.5, 235, 100, 0, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const TProfiel s = HotFinishedTube("SHS", 200, 200, k.t);
        EXPECT_EQ(k.expected, ClassOf(s, k.fy, k.n, k.mz, k.my));
    }
    // RHS 200 x 100 x 5: webs (200 - 15) / 5 = 37, flanges (100 - 15) / 5 = 17. Bent
    // about the major axis the webs bend (37 < 72) and the flange is pressed (17):
    // class 1; bent about the minor axis one web is pressed: 37, class 2.
    const TProfiel rhs = HotFinishedTube("RHS", 200, 100, 5);
    EXPECT_EQ(1, ClassOf(rhs, 235, 0, 30, 0));
    EXPECT_EQ(2, ClassOf(rhs, 235, 0, 0, 10));
}

TEST(SectionClass, AllMembersOnlyWithValidResults) {
    TStructuur structure;
    TLibrary library;
    // Method 1 gives class 3 whatever the ratios, so the outcome depends only on whether a member
    // is reached and its section found.
    library.DesignMethod = 1;
    library.Sections.Add(Ipe300());
    library.Materials.Add(Steel());
    structure.Members.Add(Member(5, 1));
    TStaaf unknown = Member(5, 2);
    unknown.SectionName = "HEA100";
    // Differs from the starting class 1 and from the 3 that method 1 gives, so a 0 afterwards
    // proves the member was skipped.
    unknown.SectionClass = 0;
    structure.Members.Add(unknown);

    ClassifyAllMembers(structure, library);
    EXPECT_EQ(1, structure.Members[0].SectionClass); // untouched: no results
    structure.Calculated = true;
    ClassifyAllMembers(structure, library);
    EXPECT_EQ(3, structure.Members[0].SectionClass);
    EXPECT_EQ(0, structure.Members[1].SectionClass); // section not in the library
}

// Joint 1 on a pinned support, member 1 from 1 to 2, member 2 from 2 to 3, joint 3 free.
TEST(BucklingLength, EndConditions) {
    // Despite its name this is 0.7071, the factor for one end that can turn and one that is held.
    const double half = std::sqrt(2.0) / 2;
    struct Case {
        const char* what;
        char hinge;
        char rotation; // My and Mz codes of the support at joint 1
        int member;
        double expected;
    };
    // Joint 2 has no support, but the second member meeting there holds it against turning, so it
    // counts as fixed until a hinge releases it. That is why 'E' raises the factor from 0.7071 to
    // 1.0, while 'B' changes nothing at a support that already turns. Member 2 ends at the
    // unsupported joint 3 and becomes a cantilever with factor 2.0.
    const Case cases[] = {
        {"pinned and continuous", '0', ' ', 1, half},
        {"hinged at the continuous end", 'E', ' ', 1, 1.0},
        {"hinged at the pinned end", 'B', ' ', 1, half},
        {"both hinged", '2', ' ', 1, 1.0},
        {"fixed and continuous", '0', 'R', 1, 0.5},
        {"free end", '0', ' ', 2, 2.0},
        {"other hinge code", 'X', ' ', 1, 0.25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TStructuur structure;
        structure.IsFrame = true;
        TStaaf a = Member(2, 1);
        a.Hinge = k.hinge;
        TStaaf b = Member(2, 2);
        b.Joint1 = 2;
        b.Joint2 = 3;
        structure.Members.Add(a);
        structure.Members.Add(b);
        TSteun support;
        support.Joint = 1;
        support.Codes = {'R', 'R', ' ', ' ', k.rotation, k.rotation};
        structure.Supports.Add(support);
        TStaaf& m = structure.Members.Member(k.member);
        // No end condition gives 0.25, so the row with hinge code 'X' can show that an unknown
        // code leaves the factor as it was.
        m.BucklingFactor = 0.25;
        BucklingLengthFactor(m, structure);
        EXPECT_TRUE(Near(k.expected, m.BucklingFactor, 1e-15));
        // The index built once for all members gives the same factor.
        TStaaf indexed = m;
        // The copy already holds the first result; without this reset a second call that did
        // nothing would still compare equal.
        indexed.BucklingFactor = 0.25;
        BucklingLengthFactor(indexed, structure, TJointUse(structure));
        EXPECT_EQ(m.BucklingFactor, indexed.BucklingFactor);
    }
}

TEST(BucklingLength, PinnedBothEndsAndTruss) {
    TStructuur structure;
    structure.IsFrame = true;
    structure.Members.Add(Member(3, 1));
    for (int joint : {1, 2}) {
        TSteun support;
        support.Joint = joint;
        support.Codes = {'R', 'R', ' ', ' ', ' ', ' '};
        structure.Supports.Add(support);
    }
    TStaaf& m = structure.Members[0];
    BucklingLengthFactor(m, structure);
    EXPECT_EQ(1.0, m.BucklingFactor);

    // With the supports gone, the end conditions can no longer account for a factor of 1.0: it has
    // to come from the structure being a truss.
    structure.IsFrame = false;
    structure.Supports.Clear();
    // Clears the 1.0 left by the first half, which would otherwise satisfy the last check by
    // itself.
    m.BucklingFactor = 0;
    BucklingLengthFactor(m, structure);
    EXPECT_EQ(1.0, m.BucklingFactor);
}

} // namespace
