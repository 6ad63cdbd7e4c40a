// Tests of the blocked band factorisation: against plain elimination, on any
// number of threads, and with the kernels of every instruction set the
// processor runs.
#include "model/BandFactor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "support/TestSupport.h"

namespace {

// The plain scalar elimination, row by row, as reference for the blocked one.
std::size_t PlainFactor(std::vector<double>& k, std::size_t n, std::size_t b) {
    for (std::size_t i = 0; i < n; ++i) {
        const double d = k[i * b];
        // Written as a negated comparison so that a NaN pivot stops the elimination too.
        if (!(d > 0.0))
            return i;
        for (std::size_t j = 1; j < b && i + j < n; ++j) {
            if (k[i * b + j] == 0)
                continue;
            // The multiplier is stored only after the inner loop, because that loop still reads
            // the old k[i * b + j] at l = j. Entry (i + j, i + l) lies at offset l - j in its own
            // row.
            const double a = k[i * b + j] / d;
            for (std::size_t l = j; l < b && i + l < n; ++l)
                k[(i + j) * b + l - j] -= a * k[i * b + l];
            k[i * b + j] = a;
        }
    }
    return n;
}

// The instruction sets this processor runs, and one kernel set chosen for the
// life of the object.
std::vector<TBandIsa> RunnableIsas() {
    std::vector<TBandIsa> isas;
    for (TBandIsa isa : {TBandIsa::Baseline, TBandIsa::X86_64_V3, TBandIsa::X86_64_V4})
        if (BandIsaRuns(isa))
            isas.push_back(isa);
    return isas;
}

class TUseIsa {
public:
    explicit TUseIsa(TBandIsa isa) { EXPECT_TRUE(SetBandIsa(isa)); }
    ~TUseIsa() { SetBandIsa(std::nullopt); }
    TUseIsa(const TUseIsa&) = delete;
    TUseIsa& operator=(const TUseIsa&) = delete;
};

// Largest difference of two factorisations relative to 1 + |reference|, over
// the entries inside the matrix.
double WorstDifference(const std::vector<double>& k, const std::vector<double>& reference,
                       std::size_t n, std::size_t b) {
    double worst = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < b && i + j < n; ++j)
            worst = std::max(worst, std::fabs(k[i * b + j] - reference[i * b + j]) /
                                        (1.0 + std::fabs(reference[i * b + j])));
    return worst;
}

enum class TEnvelope { Full, Random, Tapered };

// A random symmetric positive definite band matrix: diagonal dominant. Each
// row's non-zeros fill the band, end at a random place in it, or (as in a
// structure numbered from one end) widen towards the middle and narrow again.
std::vector<double> RandomBand(std::size_t n, std::size_t b, unsigned seed,
                               TEnvelope envelope = TEnvelope::Full) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> k(n * b, 0.0);
    std::vector<double> rowSum(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        // The width counts the diagonal, so 1 means no off-diagonal entries. Tapered with n = 1500
        // and b = 410 gives 1 in the first and last row and 1 + 409 * 749 * 2 / 1500 = 409 at row
        // 749.
        std::size_t width = b;
        if (envelope == TEnvelope::Random)
            width = rng() % b + 1;
        else if (envelope == TEnvelope::Tapered)
            width = 1 + (b - 1) * std::min(i, n - 1 - i) * 2 / n;
        for (std::size_t j = 1; j < width && i + j < n; ++j) {
            const double v = u(rng);
            k[i * b + j] = v;
            // One stored value stands for both (i, i + j) and (i + j, i), so it counts in the sums
            // of both rows. The diagonal then exceeds its row sum by at least 0.5, which makes the
            // matrix positive definite.
            rowSum[i] += std::fabs(v);
            rowSum[i + j] += std::fabs(v);
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        k[i * b] = rowSum[i] + 0.5 + std::fabs(u(rng));
    return k;
}

// y = A x for the symmetric band matrix in upper band storage.
std::vector<double> Multiply(const std::vector<double>& k, std::size_t n, std::size_t b,
                             const std::vector<double>& x) {
    std::vector<double> y(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        y[i] += k[i * b] * x[i];
        // Starts at 1 because the diagonal has no mirror entry; each other stored value is used
        // for both halves.
        for (std::size_t j = 1; j < b && i + j < n; ++j) {
            y[i] += k[i * b + j] * x[i + j];
            y[i + j] += k[i * b + j] * x[i];
        }
    }
    return y;
}

TEST(BandFactor, BlockedEqualsPlainEliminationOnRandomSystems) {
    struct Case {
        std::size_t n, b;
        TEnvelope envelope;
    } cases[] = {{1, 1, TEnvelope::Full},         {7, 1, TEnvelope::Full},
                 {5, 9, TEnvelope::Full},         {40, 3, TEnvelope::Full},
                 {300, 17, TEnvelope::Full},      {700, 61, TEnvelope::Full},
                 {900, 300, TEnvelope::Full},     {1100, 263, TEnvelope::Full},
                 {530, 530, TEnvelope::Full},     {257, 256, TEnvelope::Full},
                 {900, 300, TEnvelope::Random},   {400, 40, TEnvelope::Random},
                 {1500, 410, TEnvelope::Tapered}, {2000, 97, TEnvelope::Tapered}};
    for (TBandIsa isa : RunnableIsas()) {
        const TUseIsa use(isa);
        unsigned seed = 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << BandIsaName(isa) << " n " << c.n << " b " << c.b
                                              << " envelope " << static_cast<int>(c.envelope));
            std::vector<double> blocked = RandomBand(c.n, c.b, seed++, c.envelope);
            std::vector<double> plain = blocked;
            const std::vector<double> original = blocked;
            ASSERT_EQ(FactorBand(blocked.data(), c.n, c.b), c.n);
            ASSERT_EQ(PlainFactor(plain, c.n, c.b), c.n);
            EXPECT_LT(WorstDifference(blocked, plain, c.n, c.b), 1e-11);

            std::vector<double> x(c.n);
            for (std::size_t i = 0; i < c.n; ++i)
                x[i] = std::sin(0.37 * static_cast<double>(i)) + 0.1;
            std::vector<double> f = Multiply(original, c.n, c.b, x);
            SolveFactoredBand(blocked.data(), c.n, c.b, f.data());
            for (std::size_t i = 0; i < c.n; ++i)
                ASSERT_TRUE(Near(x[i], f[i], 1e-9, 1e-10)) << "row " << i;
        }
    }
}

TEST(BandFactor, SameFactorsOnAnyNumberOfThreads) {
    // Sizes on and around the panel width (48 columns for these bands) and the
    // kernel's tiles, bands narrower and wider than a panel; the last band is
    // wide enough to have its panels packed rather than read in place.
    struct Case {
        std::size_t n, b;
        TEnvelope envelope;
    } cases[] = {
        {47, 47, TEnvelope::Full},   {96, 48, TEnvelope::Full},     {97, 49, TEnvelope::Full},
        {145, 7, TEnvelope::Full},   {500, 95, TEnvelope::Random},  {1000, 300, TEnvelope::Tapered},
        {600, 600, TEnvelope::Full}, {800, 130, TEnvelope::Random}, {850, 810, TEnvelope::Tapered}};
    for (TBandIsa isa : RunnableIsas()) {
        const TUseIsa use(isa);
        unsigned seed = 100;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << BandIsaName(isa) << " n " << c.n << " b " << c.b);
            const std::vector<double> original = RandomBand(c.n, c.b, seed++, c.envelope);
            std::vector<double> plain = original;
            ASSERT_EQ(PlainFactor(plain, c.n, c.b), c.n);
            std::vector<double> single = original;
            ASSERT_EQ(FactorBand(single.data(), c.n, c.b, 1), c.n);
            for (unsigned threads : {2u, 7u}) {
                SCOPED_TRACE(threads);
                std::vector<double> k = original;
                ASSERT_EQ(FactorBand(k.data(), c.n, c.b, threads), c.n);
                EXPECT_EQ(k, single);
                EXPECT_LT(WorstDifference(k, plain, c.n, c.b), 1e-11);
            }
        }
    }
}

TEST(BandFactor, EveryInstructionSetGivesTheBaselineFactorsToRounding) {
    // The widest register tile is 24 rows: sizes around it and around the
    // panel width, narrow bands read in place and a wide one packed.
    struct Case {
        std::size_t n, b;
        TEnvelope envelope;
    } cases[] = {{23, 23, TEnvelope::Full},
                 {49, 25, TEnvelope::Full},
                 {300, 72, TEnvelope::Random},
                 {700, 233, TEnvelope::Tapered},
                 {1000, 900, TEnvelope::Full}};
    EXPECT_TRUE(BandIsaRuns(TBandIsa::Baseline));
    unsigned seed = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "n " << c.n << " b " << c.b);
        const std::vector<double> original = RandomBand(c.n, c.b, seed++, c.envelope);
        std::vector<double> baseline = original;
        {
            const TUseIsa use(TBandIsa::Baseline);
            ASSERT_EQ(FactorBand(baseline.data(), c.n, c.b, 3), c.n);
        }
        for (TBandIsa isa : RunnableIsas()) {
            SCOPED_TRACE(BandIsaName(isa));
            const TUseIsa use(isa);
            EXPECT_EQ(BandIsa(), isa);
            std::vector<double> k = original;
            ASSERT_EQ(FactorBand(k.data(), c.n, c.b, 3), c.n);
            EXPECT_LT(WorstDifference(k, baseline, c.n, c.b), 1e-12);
        }
    }
}

TEST(BandFactor, SubstitutionGivesTheSameSolutionOnAnyNumberOfThreads) {
    // Blocks of rows and bands on both sides of the substitution's block of
    // 64 rows, the last block short, a diagonal matrix, a band wider than the
    // matrix.
    struct Case {
        std::size_t n, b;
        TEnvelope envelope;
    } cases[] = {{1, 1, TEnvelope::Full},        {130, 1, TEnvelope::Full},
                 {63, 63, TEnvelope::Full},      {200, 65, TEnvelope::Full},
                 {1000, 300, TEnvelope::Random}, {1500, 410, TEnvelope::Tapered},
                 {3000, 700, TEnvelope::Full},   {700, 1000, TEnvelope::Full}};
    unsigned seed = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "n " << c.n << " b " << c.b);
        const std::vector<double> original = RandomBand(c.n, c.b, seed++, c.envelope);
        std::vector<double> k = original;
        ASSERT_EQ(PlainFactor(k, c.n, c.b), c.n);
        std::vector<double> x(c.n);
        for (std::size_t i = 0; i < c.n; ++i)
            x[i] = std::cos(0.11 * static_cast<double>(i)) - 0.3;
        const std::vector<double> f = Multiply(original, c.n, c.b, x);
        std::vector<double> single = f;
        SolveFactoredBand(k.data(), c.n, c.b, single.data(), 1);
        for (std::size_t i = 0; i < c.n; ++i)
            ASSERT_TRUE(Near(x[i], single[i], 1e-9, 1e-10)) << "row " << i;
        for (unsigned threads : {2u, 3u, 8u}) {
            SCOPED_TRACE(threads);
            std::vector<double> u = f;
            SolveFactoredBand(k.data(), c.n, c.b, u.data(), threads);
            EXPECT_EQ(u, single);
        }
    }
}

TEST(BandFactor, SmallSystemsByHand) {
    std::vector<double> k = {4};
    std::vector<double> f = {8};
    ASSERT_EQ(FactorBand(k.data(), 1, 1), 1u);
    SolveFactoredBand(k.data(), 1, 1, f.data());
    EXPECT_DOUBLE_EQ(f[0], 2.0);

    // A = [[2, 1], [1, 3]], F = [3, 4] gives [1, 1]; multiplier 0.5, pivot 2.5.
    k = {2, 1, 3, 0};
    f = {3, 4};
    ASSERT_EQ(FactorBand(k.data(), 2, 2), 2u);
    EXPECT_DOUBLE_EQ(k[1], 0.5);
    EXPECT_DOUBLE_EQ(k[2], 2.5);
    // By hand: 4 - 0.5 * 3 = 2.5, divided by pivot 2.5 gives 1; then 3 / 2 - 0.5 * 1 = 1.
    SolveFactoredBand(k.data(), 2, 2, f.data());
    EXPECT_DOUBLE_EQ(f[0], 1.0);
    EXPECT_DOUBLE_EQ(f[1], 1.0);
}

TEST(BandFactor, StopsAtTheFirstPivotThatIsNotPositive) {
    struct Case {
        std::size_t n, b, row;
        double value;
    } cases[] = {{10, 3, 5, 0.0}, {10, 3, 0, -1.0}, {600, 40, 433, 0.0}, {600, 40, 599, -2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::vector<double> k(c.n * c.b, 0.0);
        for (std::size_t i = 0; i < c.n; ++i)
            k[i * c.b] = 1.0;
        k[c.row * c.b] = c.value;
        for (TBandIsa isa : RunnableIsas()) {
            const TUseIsa use(isa);
            for (unsigned threads : {1u, 3u}) {
                std::vector<double> copy = k;
                EXPECT_EQ(FactorBand(copy.data(), c.n, c.b, threads), c.row)
                    << BandIsaName(isa) << " " << threads;
            }
        }
    }
}

TEST(BandFactor, RoundOffResidueOfAMechanismIsNotAPivot) {
    // Two collinear bars at a free joint: the transverse stiffness is zero in
    // exact arithmetic; what is left is a residue of the last digit of the
    // diagonal (3000 has units of 4.5e-13 there).
    std::vector<double> k = {3000, 3000 - 4.6e-13, 3000, 0};
    EXPECT_EQ(FactorBand(k.data(), 2, 2), 1u);
}

} // namespace
