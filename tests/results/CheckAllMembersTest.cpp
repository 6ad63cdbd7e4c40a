#include "results/CheckAllMembers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "CheckFixture.h"
#include "model/WorkerPool.h"
#include "support/TestSupport.h"

using namespace checktest;

namespace {

TProfiel Sized(const char* name, double area) {
    TProfiel s = Ipe300(name);
    s.Ax = area;
    return s;
}

// A tension member of 1000 kN needs A >= 1000 / 23.5 = 42.55 cm2 in S235; the
// other steps do not run, so only the areas decide.
struct TSeries {
    TStructuur structure;
    TLibrary library;

    TSeries() {
        library.DesignMethod = 2;
        library.Materials.Add(Steel());
        for (const TProfiel& s :
             {Sized("HEA100", 21.2), Sized("IPE200", 28.5), Sized("IPE240", 39.1),
              Sized("HE43", 43.0), Sized("IPE270", 45.9), Sized("IPE270B", 45.9),
              Sized("IPE300", 53.8), Sized("IPE330", 62.6), Sized("I", 43.5), Sized("IP", 50.0),
              Sized("1X", 44.0)})
            library.Sections.Add(s);
        TStaaf m = Member(2);
        m.MaxRecord.N = 1000;
        structure.Members.Add(m);
    }

    std::string Proposal(const char* own, double n = 1000) {
        TStaaf& m = structure.Members[0];
        m.SectionName = own;
        m.MaxRecord.N = n;
        TProfiel result;
        result.Name = "unchanged";
        SmallestSection(m, result, structure, library);
        return result.Name.str();
    }
};

TEST(SmallestSection, SmallestPassingAreaOfTheSeries) {
    TSeries t;
    // HE43 passes with a smaller area but is of another series; IPE270 comes before
    // IPE270B of the same area.
    EXPECT_EQ("IPE270", t.Proposal("IPE300"));
    EXPECT_EQ("IPE270", t.Proposal("IPE200")); // the member's own section fails
}

TEST(SmallestSection, SeriesKey) {
    EXPECT_EQ(3, SeriesKeyLength("IPE300"));
    EXPECT_EQ(3, SeriesKeyLength("hea100"));
    EXPECT_EQ(2, SeriesKeyLength("HE43"));
    EXPECT_EQ(0, SeriesKeyLength("1X"));
    EXPECT_EQ(1, SeriesKeyLength("I"));
    EXPECT_EQ(2, SeriesKeyLength("IP"));
    EXPECT_EQ(0, SeriesKeyLength(""));

    TSeries t;
    // A digit first: every section competes.
    EXPECT_EQ("HE43", t.Proposal("1X"));
    // A name shorter than three letters: its own letters are the key, and the
    // shorter name "I" is not of the series "IP".
    EXPECT_EQ("IPE270", t.Proposal("IP"));
}

TEST(SmallestSection, OwnSectionWhenNothingPasses) {
    TSeries t;
    EXPECT_EQ("IPE300", t.Proposal("IPE300", 5000));
}

TEST(SmallestSection, OwnSectionFirstAmongEqualAreas) {
    TSeries t;
    EXPECT_EQ("IPE270B", t.Proposal("IPE270B"));
}

TEST(SmallestSection, NoProposalWithoutSectionOrMaterial) {
    TSeries t;
    EXPECT_EQ("unchanged", t.Proposal("HEB200"));
    t.structure.Members[0].MaterialName = "S355";
    EXPECT_EQ("unchanged", t.Proposal("IPE300"));
}

TEST(SmallestSection, MemberKeepsTheClassOfTheLastSectionTried) {
    TSeries t;
    TProfiel slender = Sized("XSLENDER", 100);
    slender.B = 400; // flange c/t far above 14: class 4 in tension
    t.library.Sections.Add(slender);
    t.Proposal("IPE300");
    EXPECT_EQ(4, t.structure.Members[0].SectionClass);
}

TEST(CheckAllMembers, VerdictFactorAndClassOfEveryKnownMember) {
    TSeries t;
    t.structure.IsFrame = false;
    TStaaf& first = t.structure.Members[0];
    first.SectionName = "IPE240"; // 1000 kN > 39.1 * 23.5 = 918.85 kN
    first.BucklingFactor = 0;
    first.SectionClass = 0;
    TStaaf light = Member(2, 2);
    light.SectionName = "IPE240";
    light.MaxRecord.N = 900;
    light.CheckOK = false;
    t.structure.Members.Add(light);
    TStaaf unknown = Member(2, 3);
    unknown.SectionName = "HEB200";
    unknown.CheckOK = true;
    unknown.MaxRecord.N = 1e6;
    t.structure.Members.Add(unknown);

    CheckAllMembers(t.structure, t.library);
    EXPECT_FALSE(t.structure.Members[0].CheckOK);
    EXPECT_EQ(1.0, t.structure.Members[0].BucklingFactor);
    EXPECT_EQ(1, t.structure.Members[0].SectionClass);
    EXPECT_TRUE(t.structure.Members[1].CheckOK);
    EXPECT_TRUE(t.structure.Members[2].CheckOK); // skipped: its section is not in the library
}

TEST(CheckAllMembers, UncheckableMemberIsNotAcceptable) {
    TSeries t;
    t.library.Sections[1].Wy = 0; // IPE200
    TStaaf& m = t.structure.Members[0];
    m.SectionName = "IPE200";
    m.MaxRecord.N = 1;
    m.CheckOK = true;
    CheckAllMembers(t.structure, t.library);
    EXPECT_FALSE(m.CheckOK);
}

TEST(CheckAllMembers, BucklingLengthFactorsFromTheEndsOfEveryMember) {
    TSeries t;
    t.structure.IsFrame = true;
    t.structure.Members.Clear();
    struct Case {
        int joint1, joint2;
        char hinge;
        double expected;
    };
    const double half = std::sqrt(2.0) / 2;
    // Pinned supports at 1, 6, 8, 10 and 11, fixed ones at 4, 5, 7 and 9; joint 2
    // is shared by members 1 and 2, joint 3 is free.
    const Case cases[] = {
        {1, 2, '0', half},  // pinned begin, continuous end
        {2, 3, '0', 2.0},   // free end
        {4, 5, '0', 0.5},   // both ends fixed
        {6, 7, 'E', 1.0},   // hinge at the end, pinned begin
        {8, 9, 'B', half},  // hinge at the begin, fixed end
        {10, 11, '0', 1.0}, // both ends pinned
    };
    int number = 1;
    for (const Case& k : cases) {
        TStaaf m = Member(2, number++);
        m.Joint1 = k.joint1;
        m.Joint2 = k.joint2;
        m.Hinge = k.hinge;
        t.structure.Members.Add(m);
    }
    for (int joint : {1, 4, 5, 6, 7, 8, 9, 10, 11}) {
        const bool fixed = joint == 4 || joint == 5 || joint == 7 || joint == 9;
        const char rotation = fixed ? 'R' : ' ';
        TSteun s;
        s.Joint = joint;
        s.Codes = {'R', 'R', ' ', ' ', rotation, rotation};
        t.structure.Supports.Add(s);
    }
    CheckAllMembers(t.structure, t.library);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(Near(cases[i].expected, t.structure.Members[static_cast<int>(i)].BucklingFactor,
                         1e-15));
    }
}

TEST(CheckAllMembers, SameVerdictsAndRecordsOnAnyNumberOfThreads) {
    // Tension members of IPE240 (39.1 cm2: 918.85 kN in S235) and IPE300
    // (53.8 cm2: 1264.3 kN) under forces from 600 to 1368 kN; every seventh has
    // a section not in the library and keeps the verdict it had.
    TSeries t;
    t.structure.IsFrame = false;
    t.structure.Members.Clear();
    const int count = 3001;
    for (int i = 0; i < count; ++i) {
        TStaaf m = Member(2, i + 1);
        m.SectionName = i % 7 == 3 ? "HEB200" : i % 2 == 0 ? "IPE240" : "IPE300";
        m.MaxRecord.N = 600 + (i % 97) * 8;
        m.CheckOK = i % 3 == 0;
        t.structure.Members.Add(m);
    }
    auto expected = [](int i) {
        if (i % 7 == 3)
            return i % 3 == 0;
        const double area = i % 2 == 0 ? 39.1 : 53.8;
        return 600 + (i % 97) * 8 <= area * 23.5;
    };
    const TStructuur before = t.structure;
    TStructuur single = before;
    SetSolverThreads(1);
    CheckAllMembers(single, t.library);
    for (unsigned threads : {2u, 5u, 16u}) {
        SCOPED_TRACE(threads);
        SetSolverThreads(threads);
        TStructuur many = before;
        CheckAllMembers(many, t.library);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const TStaaf& a = single.Members[i];
            const TStaaf& b = many.Members[i];
            ASSERT_EQ(expected(i), b.CheckOK);
            ASSERT_EQ(a.CheckOK, b.CheckOK);
            ASSERT_EQ(a.BucklingFactor, b.BucklingFactor);
            ASSERT_EQ(a.SectionClass, b.SectionClass);
            for (int q = 0; q < Tntm::Count; ++q) {
                ASSERT_EQ(a.ResistanceRecord.At(q), b.ResistanceRecord.At(q)) << q;
                ASSERT_EQ(a.MaxRecord.At(q), b.MaxRecord.At(q)) << q;
            }
        }
    }
    SetSolverThreads(0);
}

TEST(CheckAllMembers, UnknownDesignMethodIsPlasticForEveryMemberOnManyThreads) {
    TSeries t;
    t.structure.IsFrame = false;
    t.structure.Members.Clear();
    for (int i = 0; i < 2000; ++i) {
        TStaaf m = Member(2, i + 1);
        m.SectionClass = 0;
        t.structure.Members.Add(m);
    }
    t.library.DesignMethod = 7;
    SetSolverThreads(4);
    CheckAllMembers(t.structure, t.library);
    SetSolverThreads(0);
    EXPECT_EQ(0, t.library.DesignMethod);
    for (const TStaaf& m : t.structure.Members)
        ASSERT_EQ(1, m.SectionClass);
}

} // namespace
