#include "results/Calculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/BandFactor.h"
#include "model/Kern.h"
#include "model/WorkerPool.h"
#include "results/CheckFixture.h"
#include "solvers/SolverPipeline.h"
#include "support/TestSupport.h"

namespace {

// The section name has a space here, and the default name in Bar must match it to be found.
TLibrary SteelLibrary() {
    TLibrary library;
    library.Sections.Add(checktest::Ipe300("IPE 300"));
    library.Materials.Add(checktest::Steel());
    return library;
}

TStaaf Bar(int number, int j1, int j2, const char* section = "IPE 300") {
    TStaaf m;
    m.CreateParts();
    m.Number = number;
    m.Joint1 = j1;
    m.Joint2 = j2;
    m.SectionName = section;
    m.MaterialName = "S235";
    // The character '0', not the number, stands for no hinge.
    m.Hinge = '0';
    return m;
}

TSteun Pinned(int joint) {
    TSteun s;
    s.Joint = joint;
    // The first two codes hold x and y; the blanks leave the rotations free.
    s.Codes = {'R', 'R', ' ', ' ', ' ', ' '};
    return s;
}

// Two bars from supports at (0,0) and (8,0) to the apex (4,3), 100 kN down.
// Each bar is 5 m long; by statics each carries 100 / 2 / (3/5) = 83.333 kN
// compression.
TStructuur TwoBarTruss() {
    TStructuur s;
    // The third and fourth values are x and y in m.
    s.Joints.Add({1, 0, 0, 0, 0});
    s.Joints.Add({2, 0, 8, 0, 0});
    s.Joints.Add({3, 0, 4, 3, 0});
    s.Members.Add(Bar(1, 1, 3));
    s.Members.Add(Bar(2, 2, 3));
    s.Supports.Add(Pinned(1));
    s.Supports.Add(Pinned(2));
    TKnoopBelast load;
    load.Joint = 3;
    load.LoadCase = 1;
    load.Fy = -100;
    s.JointLoads.Add(load);
    return s;
}

// The beep function points to its own fixture, so a copy would still count in the original.
struct Fixture {
    TRecordingMessages messages;
    int beeps = 0;
    std::function<void()> beep = [this] { ++beeps; };
};

TEST(Calculate, NeedsTwoJointsAndAMember) {
    Fixture f;
    TLibrary library = SteelLibrary();
    TStructuur s;
    s.Joints.Add({1, 0, 0, 0, 0});
    s.Members.Add(Bar(1, 1, 1));
    // Old results are put in to show that they are cleared even when the run stops at once.
    s.Displacements = {1, 2};
    EXPECT_EQ(Calculate(s, library, f.beep), TCalculation::NoData);
    EXPECT_EQ(f.messages.Infos, std::vector<std::string>{"First enter Joint and Member data."});
    EXPECT_EQ(f.beeps, 0);
    EXPECT_TRUE(s.Displacements.empty());
    EXPECT_FALSE(s.Calculated);
}

TEST(Calculate, MissingSectionStopsBeforeTheSolver) {
    Fixture f;
    TLibrary library = SteelLibrary();
    TStructuur s = TwoBarTruss();
    // Section and material are both unknown, yet only one message appears: the search ends at the
    // first missing entry.
    s.Members[1].SectionName = "HEA 100";
    s.Members[1].MaterialName = "S999";
    s.Saved = true;
    EXPECT_EQ(Calculate(s, library, f.beep), TCalculation::MissingEntry);
    EXPECT_EQ(f.messages.Infos, std::vector<std::string>{"Section not found: HEA 100"});
    EXPECT_EQ(f.beeps, 0);
    EXPECT_FALSE(s.Calculated);
    EXPECT_TRUE(s.Saved);
    // Geometry and total weight are brought up to date all the same.
    EXPECT_DOUBLE_EQ(s.Members[0].Length, 5.0);
    // Bar 2 has no known section and adds nothing to the 211 of bar 1.
    EXPECT_DOUBLE_EQ(s.TotalWeight, 5.0 * 42.2);
}

TEST(Calculate, StableTrussIsSolvedEvaluatedAndChecked) {
    Fixture f;
    TLibrary library = SteelLibrary();
    TStructuur s = TwoBarTruss();
    s.StressMode = true;
    EXPECT_EQ(Calculate(s, library, f.beep), TCalculation::Done);
    EXPECT_EQ(f.beeps, 1);
    EXPECT_TRUE(f.messages.All().empty());
    EXPECT_TRUE(s.Calculated);
    EXPECT_FALSE(s.Saved);
    EXPECT_FALSE(s.StressMode);
    const double compression = 100.0 / 2 / 0.6;
    for (const TStaaf& m : s.Members) {
        // Joints push on a member in compression: begin Fx positive.
        EXPECT_TRUE(Near(compression, m.EndForces[0], 1e-9));
        // The truss keeps its begin forces as maxima, tension positive.
        EXPECT_TRUE(Near(-compression, m.MaxRecord.N, 1e-9));
    }
    // Reactions balance the load: 50 kN up at each support.
    EXPECT_TRUE(Near(50.0, s.Supports[0].Reactions[1], 1e-9));
    EXPECT_TRUE(Near(50.0, s.Supports[1].Reactions[1], 1e-9));
    // Each support also takes 83.333 * 4/5 = 66.667 kN sideways, in opposite directions. The
    // tolerance is absolute because a relative one means nothing at zero.
    EXPECT_TRUE(Near(0.0, s.Supports[0].Reactions[0] + s.Supports[1].Reactions[0], 0, 1e-9));
}

// A space frame of bays x bays bays of 4 m and storeys of 3 m, fixed at the
// foot, with 2 kN in x and 10 kN down at every joint above it: large enough
// that the band and the check go to several threads.
TStructuur SpaceFrameBuilding(int bays, int storeys) {
    TStructuur s;
    s.Is3D = true;
    s.IsFrame = true;
    const int side = bays + 1;
    auto at = [&](int i, int k, int level) { return level * side * side + k * side + i + 1; };
    for (int level = 0; level <= storeys; ++level)
        for (int k = 0; k < side; ++k)
            for (int i = 0; i < side; ++i)
                s.Joints.Add({at(i, k, level), 0, 4.0 * i, 3.0 * level, 4.0 * k});
    auto add = [&](int a, int b) { s.Members.Add(Bar(s.Members.Count() + 1, a, b)); };
    for (int level = 0; level <= storeys; ++level)
        for (int k = 0; k < side; ++k)
            for (int i = 0; i < side; ++i) {
                if (level < storeys)
                    add(at(i, k, level), at(i, k, level + 1));
                if (level == 0)
                    continue;
                if (i < bays)
                    add(at(i, k, level), at(i + 1, k, level));
                if (k < bays)
                    add(at(i, k, level), at(i, k + 1, level));
                TKnoopBelast load;
                load.Joint = at(i, k, level);
                load.LoadCase = 1;
                load.Fx = 2;
                load.Fy = -10;
                s.JointLoads.Add(load);
            }
    for (int k = 0; k < side; ++k)
        for (int i = 0; i < side; ++i) {
            TSteun support;
            support.Joint = at(i, k, 0);
            support.Codes = {'R', 'R', 'R', 'R', 'R', 'R'};
            s.Supports.Add(support);
        }
    return s;
}

// Calculates the structure on 3 and on 8 threads and expects every result of
// the calculation on one thread.
void ExpectSameResultsOnMoreThreads(const TStructuur& structure, const TStructuur& single) {
    Fixture f;
    TLibrary library = SteelLibrary();
    for (unsigned threads : {3u, 8u}) {
        SCOPED_TRACE(threads);
        SetSolverThreads(threads);
        TStructuur many = structure;
        ASSERT_EQ(Calculate(many, library, f.beep), TCalculation::Done);
        EXPECT_EQ(LastFactorThreads(), threads);
        EXPECT_EQ(many.Displacements, single.Displacements);
        for (int i = 0; i < many.Members.Count(); ++i) {
            ASSERT_EQ(many.Members[i].EndForces, single.Members[i].EndForces) << i;
            ASSERT_EQ(many.Members[i].CheckOK, single.Members[i].CheckOK) << i;
        }
        for (int i = 0; i < many.Supports.Count(); ++i)
            ASSERT_EQ(many.Supports[i].Reactions, single.Supports[i].Reactions) << i;
    }
    SetSolverThreads(0);
}

TEST(Calculate, SameResultsOnAnyNumberOfThreads) {
    Fixture f;
    TLibrary library = SteelLibrary();
    const TStructuur building = SpaceFrameBuilding(8, 10);
    SetSolverThreads(1);
    TStructuur single = building;
    ASSERT_EQ(Calculate(single, library, f.beep), TCalculation::Done);
    // The reactions hold the loads: 81 x 10 joints of 2 kN and 10 kN.
    double rx = 0, ry = 0, rz = 0;
    for (const TSteun& support : single.Supports) {
        rx += support.Reactions[0];
        ry += support.Reactions[1];
        rz += support.Reactions[2];
    }
    EXPECT_TRUE(Near(-810 * 2.0, rx, 1e-9));
    EXPECT_TRUE(Near(810 * 10.0, ry, 1e-9));
    EXPECT_TRUE(Near(0.0, rz, 0, 1e-7));
    ExpectSameResultsOnMoreThreads(building, single);
}

// The last column of the building ends 0.1 mm below the roof, the rest made up
// by a member of 0.1 mm: the direct solution keeps too few digits and is
// refined in several steps, to the same results on any number of threads.
TEST(Calculate, SameRefinedResultsOnAnyNumberOfThreads) {
    Fixture f;
    TLibrary library = SteelLibrary();
    TStructuur building = SpaceFrameBuilding(8, 10);
    int column = 0;
    while (building.Joints[building.Members[column].Joint1 - 1].Y != 27.0 ||
           building.Joints[building.Members[column].Joint2 - 1].Y != 30.0)
        ++column;
    const TKnoop top = building.Joints[building.Members[column].Joint2 - 1];
    const int below = building.Joints.Count() + 1;
    building.Joints.Add({below, 0, top.X, top.Y - 1e-4, top.Z});
    building.Members[column].Joint2 = below;
    building.Members.Add(Bar(building.Members.Count() + 1, below, top.Number));
    SetSolverThreads(1);
    TStructuur single = building;
    ASSERT_EQ(Calculate(single, library, f.beep), TCalculation::Done);
    EXPECT_GT(LastSolveFigures().RefinementSteps, 1);
    double rx = 0, ry = 0;
    for (const TSteun& support : single.Supports) {
        rx += support.Reactions[0];
        ry += support.Reactions[1];
    }
    EXPECT_TRUE(Near(-810 * 2.0, rx, 1e-9));
    EXPECT_TRUE(Near(810 * 10.0, ry, 1e-9));
    ExpectSameResultsOnMoreThreads(building, single);
}

TEST(Calculate, UnstableStructureBeepsAndStaysUncalculated) {
    Fixture f;
    TLibrary library = SteelLibrary();
    TStructuur s = TwoBarTruss();
    // With x released at both supports, nothing stops the truss from sliding sideways.
    s.Supports[1].Codes = {' ', 'R', ' ', ' ', ' ', ' '};
    s.Supports[0].Codes = {' ', 'R', ' ', ' ', ' ', ' '};
    s.Saved = true;
    EXPECT_EQ(Calculate(s, library, f.beep), TCalculation::NotSolved);
    EXPECT_EQ(f.beeps, 1);
    ASSERT_EQ(f.messages.Infos.size(), 1u);
    EXPECT_FALSE(s.Calculated);
    EXPECT_TRUE(s.Saved);
}

// An undefined hinge code and a yield stress that is not a number are refused
// by the data check before anything is solved: the member or material is
// named, the structure stays uncalculated.
TEST(Calculate, UndefinedHingeCodeAndYieldStressNotANumberAreRefused) {
    {
        Fixture f;
        TLibrary library = SteelLibrary();
        TStructuur s = TwoBarTruss();
        s.IsFrame = true;
        s.Members[1].Hinge = 'e';
        EXPECT_EQ(Calculate(s, library, f.beep), TCalculation::NotSolved);
        EXPECT_EQ(
            f.messages.All(),
            std::vector<std::string>{
                "Member 2 has the undefined hinge code \"e\"; hinge codes are 0, 2, B and E."});
        EXPECT_FALSE(s.Calculated);
    }
    {
        Fixture f;
        TLibrary library = SteelLibrary();
        library.Materials[0].Re = std::numeric_limits<double>::infinity();
        TStructuur s = TwoBarTruss();
        EXPECT_EQ(Calculate(s, library, f.beep), TCalculation::NotSolved);
        EXPECT_EQ(f.messages.All(),
                  std::vector<std::string>{"Material S235 has a value that is not a number."});
        EXPECT_FALSE(s.Calculated);
    }
}

// A cantilever of IPE 300, 4 m, fixed at (0, 0): the frame of the next tests.
TStructuur Cantilever() {
    TStructuur s;
    s.IsFrame = true;
    s.Joints.Add({1, 0, 0, 0, 0});
    s.Joints.Add({2, 0, 4, 0, 0});
    s.Members.Add(Bar(1, 1, 2));
    TSteun fixed;
    fixed.Joint = 1;
    fixed.Codes = {'R', 'R', ' ', ' ', ' ', 'R'};
    s.Supports.Add(fixed);
    return s;
}

void ExpectNoResults(const TStructuur& s) {
    EXPECT_FALSE(s.Calculated);
    EXPECT_TRUE(s.Displacements.empty());
    for (const TStaaf& m : s.Members) {
        for (double v : m.EndForces)
            EXPECT_EQ(0, v);
        EXPECT_EQ(0, m.Points.Count());
        for (int k = 1; k < Tntm::Count; ++k)
            EXPECT_EQ(0, m.MaxRecord.At(k)) << k;
    }
    for (const TSteun& support : s.Supports)
        for (double v : support.Reactions)
            EXPECT_EQ(0, v);
}

// 1e300 kN at the tip: the end forces, 4e300 kNm at the root, are numbers,
// but the resulting stress is not (the bending stress, 7e300 N/mm2, squared).
// The values along the member are part of the results: none is kept, and the
// structure stays uncalculated and as saved as it was.
TEST(Calculate, ValuesAlongTheMembersBeyondRangeAreNotReportedAsCalculated) {
    Fixture f;
    TLibrary library = SteelLibrary();
    TStructuur s = Cantilever();
    TKnoopBelast load;
    load.Joint = 2;
    load.LoadCase = 1;
    load.Fy = -1e300;
    s.JointLoads.Add(load);
    s.Saved = true;
    EXPECT_EQ(Calculate(s, library, f.beep), TCalculation::NotSolved);
    EXPECT_EQ(f.beeps, 1);
    EXPECT_EQ(f.messages.All(),
              std::vector<std::string>{"The results are too large to be calculated: a load, "
                                       "factor, position or temperature is out of range."});
    EXPECT_TRUE(s.Saved);
    ExpectNoResults(s);
}

// A section of 1e308 kg/m makes a member of 4 m weigh more than a double
// holds; two of 2e307 kg/m and 5 m weigh 1e308 kg each, and together more.
// The weight is written to the file with the results: such a structure is
// refused before it is solved, the member or the total named.
TEST(Calculate, WeightBeyondRangeIsRefused) {
    const struct {
        double Mass;
        TStructuur (*Make)();
        const char* Message;
    } refused[] = {
        {1e308, Cantilever,
         "Member 1 weighs more than can be calculated: its section IPE 300 has 1e+308 kg/m."},
        {2e307, TwoBarTruss, "The members together weigh more than can be calculated."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Message);
        Fixture f;
        TLibrary library = SteelLibrary();
        library.Sections[0].M = c.Mass;
        TStructuur s = c.Make();
        EXPECT_EQ(Calculate(s, library, f.beep), TCalculation::NotSolved);
        EXPECT_EQ(f.messages.All(), std::vector<std::string>{c.Message});
        ExpectNoResults(s);
    }
    {
        // 1e300 kg/m is heavy but a number: two bars of 5 m weigh 1e301 kg. Own
        // weight is off.
        Fixture f;
        TLibrary library = SteelLibrary();
        library.Sections[0].M = 1e300;
        TStructuur s = TwoBarTruss();
        EXPECT_EQ(Calculate(s, library, f.beep), TCalculation::Done);
        EXPECT_TRUE(Near(1e301, s.TotalWeight, 1e-12));
    }
}

} // namespace
