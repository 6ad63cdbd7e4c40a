/*
 * Checks the joint renumbering and the band solver on systems small enough to work out by hand,
 * and the renumbering also on larger structures against a plain second implementation. Connected
 * builds a structure from joint pairs, RenumberForBandwidth writes a place into each joint's Seq
 * and returns the band width in equations, and Seqs reads those places back for comparison. The
 * solver tests fill a matrix through TBandSystem, where SolveBand finds the loads in
 * Displacements, leaves the solution there and overwrites the matrix. A run that fails shows in
 * the ok flag and in the recorded messages.
 */
#include "model/BandSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/Kern.h"
#include "support/TestSupport.h"

namespace {

// Joints are numbered 1 to joints and start with Seq 0, so a nonzero Seq seen later was written by
// the renumbering. Pairs must name joints in that range, because PlainRenumber uses them directly
// as indices.
TStructuur Connected(int joints, std::vector<std::pair<int, int>> members) {
    TStructuur s;
    for (int n = 1; n <= joints; ++n)
        s.Joints.Add(TKnoop{n, 0, static_cast<double>(n), 0, 0});
    int number = 0;
    for (auto [a, b] : members) {
        TStaaf m;
        m.Number = ++number;
        m.Joint1 = a;
        m.Joint2 = b;
        s.Members.Add(m);
    }
    return s;
}

// Places come in storage order, which for structures from Connected is joint number order: {1, 3,
// 2} means joint 2 has place 3.
std::vector<int> Seqs(const TStructuur& s) {
    std::vector<int> seq;
    for (const TKnoop& j : s.Joints)
        seq.push_back(j.Seq);
    return seq;
}

// The expected result is (largest place difference over a member + 1) * dof, or 0 when some joint
// gets no place. For the chain 1-2-3 with dof 2 that is (1 + 1) * 2 = 4.
struct TRenumberCase {
    const char* name;
    int joints;
    std::vector<std::pair<int, int>> members;
    int dof;
    std::size_t result;
    std::vector<int> seq;
};

// In the case 1-3-2 the given numbering has difference 2. Starting at joint 1, joint 3 gets place
// 2 and joint 2 place 3, so the difference drops to 1 and the result is 4. With joint 1
// unconnected, its own trial ends at once with width 0, which no later start can beat; joints 2
// and 3 keep place 0 and the result is 0.
TEST(RenumberForBandwidth, EdgeCases) {
    const TRenumberCase cases[] = {
        {"chain keeps the given numbering", 3, {{1, 2}, {2, 3}}, 2, 4, {1, 2, 3}},
        {"trial from joint 1 narrows 1-3-2", 3, {{1, 3}, {3, 2}}, 2, 4, {1, 3, 2}},
        {"no members", 3, {}, 3, 3, {1, 2, 3}},
        {"first joint without member", 3, {{2, 3}}, 2, 0, {1, 0, 0}},
        {"last joint without member", 3, {{1, 2}}, 2, 4, {1, 2, 3}},
        // The queue would give 1, 4, 3, 4: two joints on one place.
        {"two pieces fall back to the given numbering", 4, {{4, 2}, {3, 1}}, 2, 6, {1, 2, 3, 4}},
        {"lowest start joint wins a tie", 4, {{1, 4}, {4, 2}, {2, 3}}, 1, 2, {1, 3, 4, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TStructuur s = Connected(c.joints, c.members);
        EXPECT_EQ(RenumberForBandwidth(s, c.dof), c.result);
        EXPECT_EQ(Seqs(s), c.seq);
    }
}

// A ladder numbered along one rail and back along the other has a wide band;
// the renumbering must find a narrow one and every member must lie inside it.
TEST(RenumberForBandwidth, LadderGetsNarrowBandThatHoldsEveryMember) {
    const int rungs = 20;
    std::vector<std::pair<int, int>> members;
    for (int i = 1; i < rungs; ++i) {
        members.push_back({i, i + 1});
        members.push_back({rungs + i, rungs + i + 1});
    }
    // Rung i joins joint i to joint 41 - i, so the first rung spans 1 to 40, a difference of 39.
    for (int i = 1; i <= rungs; ++i)
        members.push_back({i, 2 * rungs + 1 - i});
    TStructuur s = Connected(2 * rungs, members);
    const std::size_t b = RenumberForBandwidth(s, 2);
    ASSERT_GT(b, 0u);
    // The given numbering needs (39 + 1) * 2 = 80 equations, so the bound demands a real gain.
    EXPECT_LT(b, static_cast<std::size_t>(2 * rungs) * 2);
    std::vector<int> seq = Seqs(s);
    std::vector<int> sorted = seq;
    std::sort(sorted.begin(), sorted.end());
    // Sorted places must read 1 to 40: no gap and no joint sharing a place.
    for (int i = 0; i < 2 * rungs; ++i)
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
    // Comparing with b + 1 allows equality: the widest member may fill the band exactly.
    for (const TStaaf& m : s.Members)
        EXPECT_LT(static_cast<std::size_t>(
                      2 * (std::abs(s.Joints.SeqOf(m.Joint1) - s.Joints.SeqOf(m.Joint2)) + 1)),
                  b + 1);
}

// Row i of the input holds the diagonal in column 0 and the entry j places to its right in column
// j, so only the upper half of the symmetric matrix is given. Places past the last equation are
// filled with 0. At least one row is needed, since the first one sets the band width.
struct TBandSystem {
    TStructuur s;
    TBandMatrix K;
    std::size_t b, n;
    TBandSystem(std::vector<std::vector<double>> rows, std::vector<double> f)
        : b(rows.front().size()), n(rows.size()) {
        // The fatal ASSERT macros return from the function and cannot be used in a constructor,
        // hence EXPECT.
        EXPECT_TRUE(K.Allocate(n, b));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < b; ++j)
                K.At(i, j) = rows[i][j];
        s.Displacements = std::move(f);
    }
};

// The renumbering written out plainly, step by step, with fresh tables for
// every trial; then the fallback for a numbering that does not fit.
std::size_t PlainRenumber(TStructuur& s, int dof) {
    const int n = s.Joints.Count();
    std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(n) + 1);
    int w0 = 0;
    for (const TStaaf& m : s.Members) {
        neighbours[static_cast<std::size_t>(m.Joint1)].push_back(m.Joint2);
        neighbours[static_cast<std::size_t>(m.Joint2)].push_back(m.Joint1);
        w0 = std::max(w0, std::abs(m.Joint1 - m.Joint2));
    }
    auto degree = [&](int j) { return neighbours[static_cast<std::size_t>(j)].size(); };
    // lastDiff is deliberately outside the loop over starts: a start joint without members places
    // nobody and is judged by the difference left by the trial before. With members {1, 2} and
    // three joints, start 3 still sees 1, is not below best 1, and the given numbering stays.
    int best = w0, lastDiff = 0;
    bool taken = false;
    std::vector<int> seq(static_cast<std::size_t>(n) + 1, 0);
    for (int start = 1; start <= n; ++start) {
        std::vector<int> place(static_cast<std::size_t>(n) + 1, 0);
        std::vector<int> order(static_cast<std::size_t>(n) + 2, 0);
        int trialWidth = 0;
        order[1] = start;
        place[static_cast<std::size_t>(start)] = 1;
        int last = 1, k = 1, cur = start;
        // A joint without members ends the trial even if others are still waiting; those keep
        // place 0.
        while (degree(cur) != 0 && last <= n) {
            for (int nb : neighbours[static_cast<std::size_t>(cur)]) {
                if (place[static_cast<std::size_t>(nb)] != 0)
                    continue;
                // The cap at n keeps the index inside the tables once the restart below has used
                // up places; two joints can then share place n.
                last = std::min(last + 1, n);
                order[static_cast<std::size_t>(last)] = nb;
                place[static_cast<std::size_t>(nb)] = last;
                lastDiff = std::abs(k - last);
                if (lastDiff >= best)
                    break;
                trialWidth = std::max(trialWidth, lastDiff);
            }
            // The break above leaves only the neighbour loop; this one ends the trial.
            if (lastDiff >= best)
                break;
            if (++k > n)
                break;
            cur = order[static_cast<std::size_t>(k)];
            // The queue is empty but places remain, so another piece begins. The joint whose
            // number is k takes place k, even if it had a place already: with {4, 2} and {3, 1},
            // joint 3 moves from place 2 to 3.
            if (cur == 0) {
                cur = k;
                order[static_cast<std::size_t>(k)] = k;
                place[static_cast<std::size_t>(k)] = k;
                ++last;
            }
        }
        // Each difference counted in trialWidth was below best, so best strictly falls with each
        // numbering taken. An equal width is not taken, which lets the lowest start win.
        if (lastDiff < best) {
            best = trialWidth;
            seq = place;
            taken = true;
        }
    }
    if (!taken) {
        best = w0;
        for (int j = 1; j <= n; ++j)
            seq[static_cast<std::size_t>(j)] = j;
    }
    // Places are stored before the check for zeros, so a result of 0 still leaves the partial
    // numbering in the joints.
    for (int j = 1; j <= n; ++j)
        s.Joints.Joint(j).Seq = seq[static_cast<std::size_t>(j)];
    for (int j = 1; j <= n; ++j)
        if (seq[static_cast<std::size_t>(j)] <= 0)
            return 0;
    std::vector<char> used(static_cast<std::size_t>(n) + 1, 0);
    bool fits = true;
    // The range test must come before the lookup in used, which it guards; the increment marks the
    // place as taken for later joints.
    for (int j = 1; j <= n; ++j)
        fits = fits && seq[static_cast<std::size_t>(j)] <= n && !used[static_cast<std::size_t>(seq[static_cast<std::size_t>(j)])]++;
    // The claimed width is checked against the members themselves, since a restart can move a
    // joint after its differences were counted.
    for (const TStaaf& m : s.Members)
        fits = fits && std::abs(seq[static_cast<std::size_t>(m.Joint1)] -
                                seq[static_cast<std::size_t>(m.Joint2)]) <= best;
    if (!fits) {
        best = w0;
        for (int j = 1; j <= n; ++j)
            s.Joints.Joint(j).Seq = j;
    }
    return static_cast<std::size_t>(best + 1) * static_cast<std::size_t>(dof);
}

// The fixed seed repeats the same structures on a given C library. The lists can hold repeated
// members and members from a joint to itself, and the member count can be 0.
TEST(RenumberForBandwidth, AgreesWithThePlainStepsOnRandomStructures) {
    std::srand(11);
    for (int trial = 0; trial < 3000; ++trial) {
        const int joints = 1 + std::rand() % 40;
        const int members = std::rand() % (2 * joints + 1);
        std::vector<std::pair<int, int>> list;
        for (int m = 0; m < members; ++m) {
            const int a = 1 + std::rand() % joints;
            // Mostly near neighbours, as in real structures, now and then anything.
            int b = std::rand() % 4 == 0 ? 1 + std::rand() % joints
                                         : std::clamp(a + std::rand() % 7 - 3, 1, joints);
            list.emplace_back(a, b);
        }
        TStructuur fast = Connected(joints, list);
        TStructuur plain = Connected(joints, list);
        // A separate copy is needed because the renumbering writes into the structure. The later
        // comparison also runs fast a second time, so places already present must not change the
        // result.
        TStructuur threaded = Connected(joints, list);
        SCOPED_TRACE(trial);
        ASSERT_EQ(RenumberForBandwidth(fast, 3), PlainRenumber(plain, 3));
        ASSERT_EQ(Seqs(fast), Seqs(plain));
        // Several threads, in batches far smaller than the structure here.
        ASSERT_EQ(RenumberForBandwidth(threaded, 3, 1 + trial % 3), RenumberForBandwidth(fast, 3));
        ASSERT_EQ(Seqs(threaded), Seqs(fast));
    }
}

// A plane grid numbered column by column against its long side: the trials
// run long, the first ones narrow the band and are taken, and on threads the
// later ones run against a width that is no longer the best.
TEST(RenumberForBandwidth, SameNumberingOnAnyNumberOfThreads) {
    const int columns = 150, rows = 40;
    std::vector<std::pair<int, int>> members;
    auto at = [&](int i, int j) { return i * rows + j + 1; };
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            if (j + 1 < rows)
                members.push_back({at(i, j), at(i, j + 1)});
            if (i + 1 < columns)
                members.push_back({at(i, j), at(i + 1, j)});
        }
    // Joint numbers shuffled so that the given numbering is poor.
    std::vector<int> shuffle(static_cast<std::size_t>(columns * rows));
    // 7919 shares no factor with 6000, so the products modulo 6000 hit each index once and the
    // shuffle is a true permutation: i = 1 gives 1920.
    for (std::size_t i = 0; i < shuffle.size(); ++i)
        shuffle[i] = static_cast<int>((i * 7919) % shuffle.size()) + 1;
    for (auto& m : members)
        m = {shuffle[static_cast<std::size_t>(m.first - 1)],
             shuffle[static_cast<std::size_t>(m.second - 1)]};
    TStructuur plain = Connected(columns * rows, members);
    // The reference is computed once, as the thread count may not influence width or places.
    const std::size_t b = PlainRenumber(plain, 2);
    EXPECT_LE(b, 2u * (2 * rows + 1)); // a band about one side of the grid wide
    for (unsigned threads : {1u, 2u, 7u}) {
        SCOPED_TRACE(threads);
        TStructuur s = Connected(columns * rows, members);
        EXPECT_EQ(RenumberForBandwidth(s, 2, threads), b);
        EXPECT_EQ(Seqs(s), Seqs(plain));
    }
}

TEST(SolveBand, SmallSystems) {
    struct Case {
        const char* name;
        std::vector<std::vector<double>> band;
        std::vector<double> f;
        std::vector<double> u;
    } cases[] = {
        {"one equation", {{4}}, {8}, {2}},
        {"two equations", {{2, 1}, {3, 0}}, {3, 4}, {1, 1}},
        // A = [[4,2,0],[2,5,1],[0,1,3]], u = (1, 2, 3)
        {"tridiagonal", {{4, 2}, {5, 1}, {3, 0}}, {8, 15, 11}, {1, 2, 3}},
        // A = [[4,1,2],[1,5,1],[2,1,6]], u = (1, -1, 2)
        {"full three by three", {{4, 1, 2}, {5, 1, 0}, {6, 0, 0}}, {7, -2, 13}, {1, -1, 2}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingMessages messages;
        TBandSystem sys(c.band, c.f);
        bool ok = true;
        SolveBand(sys.s, sys.K, ok, sys.b, sys.n);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(messages.All().empty());
        for (std::size_t i = 0; i < c.u.size(); ++i)
            EXPECT_TRUE(Near(c.u[i], sys.s.Displacements[i], 1e-14, 1e-14));
    }
}

// A structure without joints gives a system without equations: nothing to
// solve and nothing to read outside the matrix.
TEST(SolveBand, EmptySystemIsSolvedAsItStands) {
    TStructuur s;
    TBandMatrix K;
    ASSERT_TRUE(K.Allocate(0, 2));
    TRecordingMessages messages;
    bool ok = true;
    SolveBand(s, K, ok, 2, 0);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(messages.All().empty());
    EXPECT_TRUE(s.Displacements.empty());
}

// Column 0 keeps the pivots and the other columns the row divided by its pivot: 1 / 2 = 0.5, then
// 3 - 0.5 * 1 = 2.5. These values are exact in binary, so plain equality holds.
TEST(SolveBand, KeepsPivotsAndMultipliers) {
    TBandSystem sys({{2, 1}, {3, 0}}, {3, 4});
    bool ok = true;
    SolveBand(sys.s, sys.K, ok, 2, 2);
    EXPECT_EQ(sys.K.At(0, 0), 2.0);
    EXPECT_EQ(sys.K.At(0, 1), 0.5);
    EXPECT_EQ(sys.K.At(1, 0), 2.5);
}

TEST(SolveBand, ZeroPivotStopsBeforeBackSubstitution) {
    std::vector<std::vector<double>> band(10, std::vector<double>{2, 1});
    // Cutting the coupling between rows 4 and 5 lets nothing from above reach row 5, so its pivot
    // is exactly 0, while the pivots before it stay positive (2, 1.5, 1.33...).
    band[4][1] = 0;
    band[5][0] = 0;
    band[9][1] = 0;
    TBandSystem sys(band, std::vector<double>(10, 1.0));
    // Set beforehand so that the test sees the failure clear it.
    sys.s.Calculated = true;
    TRecordingMessages messages;
    bool ok = true;
    SolveBand(sys.s, sys.K, ok, 2, 10);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(sys.s.Calculated);
    EXPECT_EQ(messages.Infos, std::vector<std::string>{"The Construction is not stable."});
    // What is left in the vector after a failed elimination is of no use and
    // not looked at.
}

// A positive sign is not enough: in the residue case the second pivot is about 2.2e-16 beside a
// diagonal of 1 and is refused, while 1e-14 passes.
TEST(SolveBand, PivotsThatAreNotPositive) {
    struct Case {
        const char* name;
        std::vector<std::vector<double>> band;
        bool stable;
    } cases[] = {
        {"negative", {{-1}}, false},
        {"zero", {{0}}, false},
        // Two collinear bars at a free joint: the residue is the last digit.
        {"residue of a mechanism", {{1, 1}, {1 + 2.3e-16, 0}}, false},
        {"small but real", {{1, 1}, {1 + 1e-9, 0}}, true},
        // A member some 1e14 times stiffer than what holds it: its pivot keeps
        // 45 units of the last digit, and whether the solution kept enough of
        // them is for the solver's check.
        {"very stiff beside very soft", {{1, 1}, {1 + 1e-14, 0}}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingMessages messages;
        TBandSystem sys(c.band, std::vector<double>(c.band.size(), 1.0));
        bool ok = true;
        SolveBand(sys.s, sys.K, ok, sys.b, sys.n);
        EXPECT_EQ(ok, c.stable);
        EXPECT_EQ(messages.Infos.size(), c.stable ? 0u : 1u);
    }
}

TEST(BandMatrix, RefusesWhatCannotBeAddressed) {
    TBandMatrix K;
    // 2^62 rows of 64 make 2^68 entries, which wraps to 0 in a 64-bit size, so a plain product
    // would look harmless. After the refusal the matrix has no rows and can be allocated again,
    // filled with zeros.
    EXPECT_FALSE(K.Allocate(std::size_t(1) << 62, 64));
    EXPECT_EQ(K.Rows(), 0u);
    EXPECT_TRUE(K.Allocate(3, 2));
    EXPECT_EQ(K.At(2, 1), 0.0);
}

} // namespace
