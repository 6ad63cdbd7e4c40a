// The blocked factorisation of the band on the solver's threads, its kernels
// for each instruction set, and the substitution with its factors.
#include "model/BandFactor.h"

// The kernel passes vectors between always-inlined helpers only.
#pragma GCC diagnostic ignored "-Wpsabi"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "model/WorkerPool.h"

// Blocked right-looking L D L^T of the band. Read as column-major lower storage,
// column c of the matrix is the contiguous row c of the buffer. The columns go
// in panels: each panel is factorised by halving it down to strips of
// InnerWidth columns (plain elimination inside a strip, a rank update of the
// second half by the first), then the panel updates the trailing triangle of
// the band in one rank update. The updates are small matrix products on packed
// tiles that stay in cache, with a register kernel of the processor's widest
// vectors, chosen when the factorisation starts: 4 x 6 (128-bit, every
// x86-64), 8 x 6 (256-bit, AVX2) or 24 x 8 (512-bit, AVX-512).
//
// On several threads the trailing update of a panel is split by column blocks
// of about equal work. Thread 0 first updates the columns of the next panel and
// factorises it while the others update the rest (look-ahead), so the panel
// work, which cannot be split, hides behind the update of the one before.
// Every entry gets the same operations in the same order whatever the number
// of threads, so the factors do not depend on it.

namespace {

constexpr std::size_t MaxMR = 24; // the widest register tile of any kernel
constexpr std::size_t MaxNR = 8;
constexpr std::size_t MC = 192; // rows updated at once: MC x the panel width stay in L2
constexpr std::size_t InnerWidth = 16;
constexpr std::size_t DirectBand = 800; // bands up to this wide are read in place

// Panel width: wide enough for the kernel to run at speed (a wide band, whose
// triangle does not stay in cache, wants more columns per pass over it),
// narrow enough that a panel's own factorisation, about width / band of its
// update, stays below one thread's share.
std::size_t PanelWidth(std::size_t b) {
    return std::clamp<std::size_t>(b / 256 * 16, 48, 144);
}

typedef double v2d __attribute__((vector_size(16)));
typedef double v4d __attribute__((vector_size(32)));
typedef double v8d __attribute__((vector_size(64)));

// Through memcpy: the band's rows are aligned to a double only.
template <class V> inline __attribute__((always_inline)) V Load(const double* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class V> inline __attribute__((always_inline)) void Store(double* p, const V& v) {
    std::memcpy(p, &v, sizeof v);
}

// The multipliers of factorised columns [s0, s1) below them, for the kernel:
// L(s1 + m, s0 + p) for m < rows and the same times the pivot d(s0 + p) for
// m < cols, zero outside the band and beyond rows / cols. Rows m < split lie
// in the band for every p and are read in place, at panel[kc + p * (b - 1) + m]; the
// rows from split on are packed in a in slivers of mr rows; w is packed in
// slivers of nr (the kernel's register tile).
struct TPanelPack {
    std::size_t mr = 0;
    std::size_t nr = 0;
    std::size_t kc = 0;
    std::size_t rows = 0;
    std::size_t cols = 0;
    std::size_t split = 0;
    const double* panel = nullptr; // row s0 of the band
    std::size_t b = 0;
    std::vector<double> a;
    std::vector<double> w;

    void Reserve(std::size_t b, std::size_t width) {
        a.reserve((b <= DirectBand ? width + 2 * MaxMR : b + MaxMR) * width);
        w.reserve((b + MaxNR) * width);
    }
};

std::size_t RoundUp(std::size_t x, std::size_t m) {
    return (x + m - 1) / m * m;
}

// Rows (= columns) of the trailing triangle that the factorised columns before
// s1 still change: up to the band's edge, the matrix's end and the envelope.
std::size_t TrailingExtent(std::size_t n, std::size_t b, const std::size_t* reach, std::size_t s1) {
    if (s1 == 0 || s1 >= n || reach[s1 - 1] < s1)
        return 0;
    return std::min({b - 1, n - s1, reach[s1 - 1] + 1 - s1});
}

// Copies `count` entries of the column from m0 into one sliver of `width`,
// times `scale`: zero from `inBand` on.
inline void PackSliver(const double* column, std::size_t m0, std::size_t inBand, std::size_t width,
                       double scale, double* to) {
    if (m0 + width <= inBand) {
        for (std::size_t i = 0; i < width; ++i)
            to[i] = scale * column[m0 + i];
    } else {
        for (std::size_t i = 0; i < width; ++i)
            to[i] = m0 + i < inBand ? scale * column[m0 + i] : 0.0;
    }
}

// Sets what the pack of columns [s0, s1) will hold and sizes it.
void ShapePack(const double* k, std::size_t b, std::size_t s0, std::size_t s1, std::size_t rows,
               std::size_t cols, TPanelPack& pack) {
    const std::size_t kc = s1 - s0;
    const std::size_t mr = pack.mr, nr = pack.nr;
    pack.kc = kc;
    pack.rows = rows;
    pack.cols = cols;
    pack.panel = k + s0 * b;
    pack.b = b;
    // Reading in place saves the copy on a narrow band; a wide band's panel
    // spans too many pages for the kernel to read it at speed, so it is packed.
    pack.split = b <= DirectBand && b > kc ? std::min(rows, b - kc) / mr * mr : 0;
    pack.a.resize((rows - pack.split + mr - 1) / mr * mr * kc);
    pack.w.resize((cols + nr - 1) / nr * nr * kc);
}

// Fills part `part` of `parts` of the slivers of a shaped pack.
void FillPack(TPanelPack& pack, std::size_t part, std::size_t parts) {
    const std::size_t kc = pack.kc, b = pack.b, mr = pack.mr, nr = pack.nr;
    const std::size_t rowSlivers = pack.a.size() / (mr * kc);
    const std::size_t colSlivers = pack.w.size() / (nr * kc);
    const std::size_t r0 = rowSlivers * part / parts, r1 = rowSlivers * (part + 1) / parts;
    const std::size_t c0 = colSlivers * part / parts, c1 = colSlivers * (part + 1) / parts;
    for (std::size_t p = 0; p < kc; ++p) {
        // L(s1 + m, s0 + p) stands at column[m] while it lies in the band.
        const std::size_t offset = kc - p;
        const std::size_t inBand = offset < b ? b - offset : 0;
        const double* row = pack.panel + p * b;
        const double* column = inBand > 0 ? row + offset : row;
        for (std::size_t r = r0; r < r1; ++r)
            PackSliver(column, pack.split + r * mr, std::min(inBand, pack.rows), mr, 1.0,
                       pack.a.data() + (r * kc + p) * mr);
        for (std::size_t s = c0; s < c1; ++s)
            PackSliver(column, s * nr, std::min(inBand, pack.cols), nr, row[0],
                       pack.w.data() + (s * kc + p) * nr);
    }
}

void PackPanel(const double* k, std::size_t b, std::size_t s0, std::size_t s1, std::size_t rows,
               std::size_t cols, TPanelPack& pack) {
    ShapePack(k, b, s0, s1, rows, cols, pack);
    FillPack(pack, 0, 1);
}

// The MR x NR tile a (MR x kc, columns lda apart) * w-sliver (NR x kc)^T. A
// whole tile below the diagonal is subtracted from c (column j at c + j * ldc)
// straight from the registers; any other goes to acc (column-major) for the
// caller to subtract entry by entry.
template <class V, std::size_t MR, std::size_t NR>
inline __attribute__((always_inline)) void
Kernel(std::size_t kc, const double* __restrict a, std::size_t lda, const double* __restrict w,
       double* __restrict c, std::size_t ldc, bool whole, double* __restrict acc) {
    constexpr std::size_t L = sizeof(V) / sizeof(double);
    constexpr std::size_t R = MR / L;
    V s[NR][R];
#pragma GCC unroll 32
    for (std::size_t j = 0; j < NR; ++j)
#pragma GCC unroll 4
        for (std::size_t i = 0; i < R; ++i)
            s[j][i] = V{};
    for (std::size_t p = 0; p < kc; ++p, a += lda) {
        V av[R];
#pragma GCC unroll 4
        for (std::size_t i = 0; i < R; ++i)
            av[i] = Load<V>(a + i * L);
        const double* wp = w + p * NR;
#pragma GCC unroll 32
        for (std::size_t j = 0; j < NR; ++j)
#pragma GCC unroll 4
            for (std::size_t i = 0; i < R; ++i)
                s[j][i] += av[i] * wp[j];
    }
    if (whole) {
#pragma GCC unroll 32
        for (std::size_t j = 0; j < NR; ++j)
#pragma GCC unroll 4
            for (std::size_t i = 0; i < R; ++i) {
                double* col = c + j * ldc + i * L;
                Store<V>(col, Load<V>(col) - s[j][i]);
            }
    } else {
#pragma GCC unroll 32
        for (std::size_t j = 0; j < NR; ++j)
#pragma GCC unroll 4
            for (std::size_t i = 0; i < R; ++i)
                Store<V>(acc + j * MR + i * L, s[j][i]);
    }
}

// Subtracts a w^T of the pack from the target columns [qa, qb) (qa a multiple
// of NR) in the rows [ra, rb) (ra a multiple of MR), lower triangle only.
// Target column q has rows q .. pack.rows - 1; the entry (m, q) lies at
// c[q * ldc + m]: for the columns from s1 on, c is k + s1 * b and ldc is b - 1.
template <class V, std::size_t MR, std::size_t NR>
inline __attribute__((always_inline)) void
UpdateTiles(double* c, std::size_t ldc, const TPanelPack& pack, std::size_t qa, std::size_t qb,
            std::size_t ra, std::size_t rb) {
    static_assert(MC % MR == 0 && MR <= MaxMR && NR <= MaxNR);
    const std::size_t kc = pack.kc;
    const std::size_t rows = std::min(pack.rows, rb);
    alignas(64) double acc[MR * NR];
    for (std::size_t i0 = std::max(ra, qa / MR * MR); i0 < rows; i0 += MC) {
        const std::size_t iEnd = std::min(rows, i0 + MC);
        // Only columns q <= last row of the block have entries in it.
        const std::size_t qEnd = std::min(qb, iEnd);
        for (std::size_t q0 = qa; q0 < qEnd; q0 += NR) {
            const double* wSliver = pack.w.data() + q0 * kc;
            const std::size_t nq = std::min(NR, qb - q0);
            // Row slivers whose last row reaches column q0.
            for (std::size_t m0 = std::max(i0, q0 / MR * MR); m0 < iEnd; m0 += MR) {
                const std::size_t nm = std::min(MR, rows - m0);
                const bool whole = nm == MR && nq == NR && m0 >= q0 + NR - 1;
                double* tile = c + q0 * ldc + m0;
                if (m0 < pack.split)
                    Kernel<V, MR, NR>(kc, pack.panel + kc + m0, pack.b - 1, wSliver, tile, ldc,
                                      whole, acc);
                else
                    Kernel<V, MR, NR>(kc, pack.a.data() + (m0 - pack.split) * kc, MR, wSliver, tile,
                                      ldc, whole, acc);
                if (!whole) {
                    // Edge of the band or on the diagonal: only the lower triangle.
                    for (std::size_t j = 0; j < nq; ++j) {
                        const std::size_t q = q0 + j;
                        double* col = c + q * ldc + m0;
                        for (std::size_t i = q > m0 ? q - m0 : 0; i < nm; ++i)
                            col[i] -= acc[j * MR + i];
                    }
                }
            }
        }
    }
}

// target[l] -= a * source[l] for l < count.
template <class V>
inline __attribute__((always_inline)) void SubtractScaled(double* __restrict target,
                                                          const double* __restrict source, double a,
                                                          std::size_t count) {
    constexpr std::size_t L = sizeof(V) / sizeof(double);
    std::size_t l = 0;
    for (; l + L <= count; l += L)
        Store<V>(target + l, Load<V>(target + l) - a * Load<V>(source + l));
    for (; l < count; ++l)
        target[l] -= a * source[l];
}

// Plain elimination of columns [s0, s1), updating only the columns of the strip
// itself. Returns s1, or the row of a pivot that is not positive.
template <class V>
inline __attribute__((always_inline)) std::size_t
EliminateStrip(double* k, std::size_t b, std::size_t s0, std::size_t s1, const double* diagonal,
               const std::size_t* reach) {
    constexpr std::size_t L = sizeof(V) / sizeof(double);
    for (std::size_t i = s0; i < s1; ++i) {
        double* row = k + i * b;
        const double d = row[0];
        if (!(d > 0.0) || !(d > PivotTolerance * diagonal[i]))
            return i;
        const std::size_t last = std::min(b - 1, reach[i] - i);
        for (std::size_t j = 1; j <= last && i + j < s1; ++j) {
            const double a = row[j] / d;
            if (a == 0.0)
                continue;
            SubtractScaled<V>(k + (i + j) * b, row + j, a, last + 1 - j);
        }
        const V dv = V{} + d;
        std::size_t j = 1;
        for (; j + L <= last + 1; j += L)
            Store<V>(row + j, Load<V>(row + j) / dv);
        for (; j <= last; ++j)
            row[j] /= d;
    }
    return s1;
}

// One set of kernels, built for one instruction set: a wider register tile
// where the processor has the vectors for it.
struct TKernels {
    std::size_t mr;
    std::size_t nr;
    void (*update)(double*, std::size_t, const TPanelPack&, std::size_t, std::size_t, std::size_t,
                   std::size_t);
    std::size_t (*strip)(double*, std::size_t, std::size_t, std::size_t, const double*,
                         const std::size_t*);
};

// The same templates compiled for each instruction set. Only these functions
// carry the wider instructions, so a processor without them never meets one.
using TPack = const TPanelPack&;
using TSize = std::size_t;

// Each set's register tile, named once for its kernel and for its packs.
constexpr TSize BaselineMR = 4, BaselineNR = 6;
constexpr TSize V3MR = 8, V3NR = 6;
constexpr TSize V4MR = 24, V4NR = 8;

void BaselineUpdate(double* c, TSize ldc, TPack pack, TSize qa, TSize qb, TSize ra, TSize rb) {
    UpdateTiles<v2d, BaselineMR, BaselineNR>(c, ldc, pack, qa, qb, ra, rb);
}
TSize BaselineStrip(double* k, TSize b, TSize s0, TSize s1, const double* d, const TSize* reach) {
    return EliminateStrip<v2d>(k, b, s0, s1, d, reach);
}

__attribute__((target("arch=x86-64-v3"))) void V3Update(double* c, TSize ldc, TPack pack, TSize qa,
                                                        TSize qb, TSize ra, TSize rb) {
    UpdateTiles<v4d, V3MR, V3NR>(c, ldc, pack, qa, qb, ra, rb);
}
__attribute__((target("arch=x86-64-v3"))) TSize V3Strip(double* k, TSize b, TSize s0, TSize s1,
                                                        const double* d, const TSize* reach) {
    return EliminateStrip<v4d>(k, b, s0, s1, d, reach);
}

__attribute__((target("arch=x86-64-v4"))) void V4Update(double* c, TSize ldc, TPack pack, TSize qa,
                                                        TSize qb, TSize ra, TSize rb) {
    UpdateTiles<v8d, V4MR, V4NR>(c, ldc, pack, qa, qb, ra, rb);
}
__attribute__((target("arch=x86-64-v4"))) TSize V4Strip(double* k, TSize b, TSize s0, TSize s1,
                                                        const double* d, const TSize* reach) {
    return EliminateStrip<v8d>(k, b, s0, s1, d, reach);
}

constexpr TKernels BaselineKernels{BaselineMR, BaselineNR, BaselineUpdate, BaselineStrip};
constexpr TKernels V3Kernels{V3MR, V3NR, V3Update, V3Strip};
constexpr TKernels V4Kernels{V4MR, V4NR, V4Update, V4Strip};

const TKernels& KernelsFor(TBandIsa isa) {
    switch (isa) {
    case TBandIsa::X86_64_V4:
        return V4Kernels;
    case TBandIsa::X86_64_V3:
        return V3Kernels;
    case TBandIsa::Baseline:
        break;
    }
    return BaselineKernels;
}

std::atomic<int> chosenIsa{-1}; // -1: the widest the processor runs

// The matrix and what every thread of one factorisation shares.
struct TBand {
    double* k;
    std::size_t n;
    std::size_t b;
    // The pivot test compares with the diagonal as assembled, before any update.
    std::vector<double> diagonal;
    // reach[i]: the last row that any column up to i has a non-zero in. Fill
    // stays within it, so the work follows the envelope of the band rather
    // than its full width; real structures have a much narrower envelope at
    // the ends of the numbering than in the middle.
    std::vector<std::size_t> reach;
    const TKernels& kernels;
};

// Factorises the columns [s0, s1) in place, updating only themselves: halves
// recursively, so that most of the work inside a panel is a rank update of
// wide strips rather than plain elimination.
std::size_t FactorPanel(TBand& m, std::size_t s0, std::size_t s1, TPanelPack& pack) {
    if (s1 - s0 <= InnerWidth)
        return m.kernels.strip(m.k, m.b, s0, s1, m.diagonal.data(), m.reach.data());
    const std::size_t mid = s0 + (s1 - s0) / 2;
    const std::size_t stop = FactorPanel(m, s0, mid, pack);
    if (stop != mid)
        return stop;
    const std::size_t rows = TrailingExtent(m.n, m.b, m.reach.data(), mid);
    const std::size_t cols = std::min(rows, s1 - mid);
    if (cols > 0) {
        PackPanel(m.k, m.b, s0, mid, rows, cols, pack);
        m.kernels.update(m.k + mid * m.b, m.b - 1, pack, 0, cols, 0, rows);
    }
    return FactorPanel(m, mid, s1, pack);
}

// Factorises the panel [s0, s1) and shapes its pack for the trailing update,
// which all threads then fill. Returns s1, or the row of a pivot that is not
// positive.
std::size_t FactorAndShape(TBand& m, std::size_t s0, std::size_t s1, TPanelPack& work,
                           TPanelPack& pack) {
    const std::size_t stop = FactorPanel(m, s0, s1, work);
    if (stop != s1)
        return stop;
    const std::size_t extent = TrailingExtent(m.n, m.b, m.reach.data(), s1);
    ShapePack(m.k, m.b, s0, s1, extent, extent, pack);
    return s1;
}

// Start of part i of `count` of the columns [q0, cols) of the trailing
// triangle (column q has rows - q entries), parts of about equal work that
// start on a multiple of nr.
std::size_t PartStart(std::size_t q0, std::size_t cols, std::size_t rows, std::size_t i,
                      std::size_t count, std::size_t nr) {
    if (i == 0)
        return q0;
    if (i >= count)
        return cols;
    // Work of the columns [0, q): q (rows + 1/2) - q^2 / 2.
    const double r = static_cast<double>(rows) + 0.5;
    auto work = [r](double q) { return q * r - q * q / 2; };
    const double a = work(static_cast<double>(q0)), z = work(static_cast<double>(cols));
    const double target = a + (z - a) * static_cast<double>(i) / static_cast<double>(count);
    const double q = r - std::sqrt(std::max(0.0, r * r - 2 * target));
    return std::clamp(RoundUp(static_cast<std::size_t>(q), nr), q0, cols);
}

std::function<void(double)> factorProgress;
std::atomic<unsigned> lastFactorThreads{0};

} // namespace

bool BandIsaRuns(TBandIsa isa) {
    switch (isa) {
    case TBandIsa::X86_64_V4:
        return __builtin_cpu_supports("x86-64-v4");
    case TBandIsa::X86_64_V3:
        return __builtin_cpu_supports("x86-64-v3");
    case TBandIsa::Baseline:
        break;
    }
    return true;
}

TBandIsa BandIsa() {
    const int chosen = chosenIsa.load();
    if (chosen >= 0)
        return static_cast<TBandIsa>(chosen);
    for (TBandIsa isa : {TBandIsa::X86_64_V4, TBandIsa::X86_64_V3})
        if (BandIsaRuns(isa))
            return isa;
    return TBandIsa::Baseline;
}

bool SetBandIsa(std::optional<TBandIsa> isa) {
    if (isa && !BandIsaRuns(*isa))
        return false;
    chosenIsa = isa ? static_cast<int>(*isa) : -1;
    return true;
}

const char* BandIsaName(TBandIsa isa) {
    switch (isa) {
    case TBandIsa::X86_64_V4:
        return "x86-64-v4";
    case TBandIsa::X86_64_V3:
        return "x86-64-v3";
    case TBandIsa::Baseline:
        break;
    }
    return "x86-64";
}

void SetFactorProgress(std::function<void(double)> progress) {
    factorProgress = std::move(progress);
}

std::size_t FactorBand(double* k, std::size_t n, std::size_t b) {
    // Threads pay off only when each gets a few milliseconds of work.
    const double work = static_cast<double>(n) * static_cast<double>(b) * static_cast<double>(b);
    const unsigned useful = static_cast<unsigned>(std::clamp(work / 2e7, 1.0, 1024.0));
    return FactorBand(k, n, b, std::min(SolverThreads(), useful));
}

unsigned LastFactorThreads() {
    return lastFactorThreads;
}

std::size_t FactorBand(double* k, std::size_t n, std::size_t b, unsigned threads) {
    lastFactorThreads = 1;
    if (n == 0 || b == 0)
        return n;
    const TKernels& kernels = KernelsFor(BandIsa());
    TBand m{k, n, b, std::vector<double>(n), std::vector<std::size_t>(n), kernels};
    std::size_t reach = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double* row = k + i * b;
        m.diagonal[i] = row[0];
        std::size_t j = std::min(b - 1, n - 1 - i);
        while (j > 0 && row[j] == 0.0)
            --j;
        reach = std::max(reach, i + j);
        m.reach[i] = reach;
    }
    const std::size_t width = PanelWidth(b);
    // Buffers are all taken before the threads start: nothing there may throw.
    TPanelPack work, packs[2];
    for (TPanelPack* pack : {&work, &packs[0], &packs[1]}) {
        pack->mr = kernels.mr;
        pack->nr = kernels.nr;
        pack->Reserve(b, width);
    }

    using TClock = std::chrono::steady_clock;
    auto lastReport = TClock::now();
    if (factorProgress)
        factorProgress(0.0);
    std::size_t stop = FactorAndShape(m, 0, std::min(width, n), work, packs[0]);
    if (stop != std::min(width, n))
        return stop;
    stop = n;
    std::atomic<std::size_t> failed{n};
    std::atomic<std::size_t> failedPhase{std::numeric_limits<std::size_t>::max()};
    // Per phase, alternately: the next part to take, and the parts of the
    // next panel's columns done.
    std::atomic<std::size_t> nextPart[2] = {0, 0};
    std::atomic<std::size_t> aheadDone[2] = {0, 0};

    RunOnThreads(std::max(1u, threads), [&](unsigned t, TThreadTeam& team) {
        // The next panel's columns go in row ranges, so that it is ready soon;
        // the rest in column ranges of about equal work.
        if (t == 0)
            lastFactorThreads = team.Count();
        const std::size_t aheadParts = team.Count();
        const std::size_t restParts = team.Count() == 1 ? 1 : 4 * std::size_t{team.Count()};
        std::size_t phase = 0;
        for (std::size_t p = 0; p < n; p += width, ++phase) {
            const std::size_t pEnd = std::min(p + width, n);
            const std::size_t nEnd = std::min(pEnd + width, n);
            TPanelPack& pack = packs[phase % 2];
            // One thread alone would take about as long to pack the panel as
            // to factorise it.
            FillPack(pack, t, team.Count());
            team.Sync();
            double* c = k + pEnd * b;
            const std::size_t cols = pack.cols;
            const std::size_t ahead = std::min(cols, RoundUp(nEnd - pEnd, kernels.nr));
            const std::size_t rest = ahead < cols ? restParts : 0;
            const std::size_t rowStep =
                RoundUp((pack.rows + aheadParts - 1) / aheadParts, kernels.mr);
            std::atomic<std::size_t>& next = nextPart[phase % 2];
            std::atomic<std::size_t>& done = aheadDone[phase % 2];
            auto run = [&](std::size_t i) {
                if (i < aheadParts) {
                    kernels.update(c, b - 1, pack, 0, ahead, i * rowStep, (i + 1) * rowStep);
                    ++done;
                    return;
                }
                i -= aheadParts;
                const std::size_t qa = PartStart(ahead, cols, pack.rows, i, rest, kernels.nr);
                const std::size_t qb = PartStart(ahead, cols, pack.rows, i + 1, rest, kernels.nr);
                if (qa < qb)
                    kernels.update(c, b - 1, pack, qa, qb, 0, pack.rows);
            };
            std::size_t i = next++;
            if (t == 0) {
                nextPart[(phase + 1) % 2] = 0;
                aheadDone[(phase + 1) % 2] = 0;
                for (; i < aheadParts; i = next++)
                    run(i);
                // The other parts are short: waiting for them is not worth a sleep.
                while (done.load() < aheadParts)
                    std::this_thread::yield();
                if (nEnd > pEnd) {
                    const std::size_t s =
                        FactorAndShape(m, pEnd, nEnd, work, packs[(phase + 1) % 2]);
                    if (s != nEnd) {
                        failed = s;
                        failedPhase = phase;
                    }
                }
            }
            for (; i < aheadParts + rest; i = next++)
                run(i);
            if (t == 0 && factorProgress) {
                const auto now = TClock::now();
                if (now - lastReport >= std::chrono::milliseconds(50)) {
                    lastReport = now;
                    factorProgress(static_cast<double>(pEnd) / static_cast<double>(n));
                }
            }
            team.Sync();
            // Thread 0 may be in the next phase already: the phase tells.
            if (failedPhase <= phase)
                return;
        }
    });
    return failed;
}

namespace {

// Rows of one step of the substitution; fixed, so that every entry of the
// solution gets the same operations in the same order on any number of
// threads.
constexpr std::size_t SubstitutionBlock = 64;
// A step takes some microseconds: a thread that slept would wake too late.
constexpr unsigned SubstitutionSpins = 200000;

// sum of a[j] * x[j] for j < count, in four running sums.
double Dot(const double* a, const double* x, std::size_t count) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t j = 0;
    for (; j + 4 <= count; j += 4) {
        s0 += a[j] * x[j];
        s1 += a[j + 1] * x[j + 1];
        s2 += a[j + 2] * x[j + 2];
        s3 += a[j + 3] * x[j + 3];
    }
    for (; j < count; ++j)
        s0 += a[j] * x[j];
    return (s0 + s1) + (s2 + s3);
}

// Part `part` of `parts` of the rows [begin, end).
std::size_t PartOf(std::size_t begin, std::size_t end, std::size_t part, std::size_t parts) {
    return begin + (end - begin) * part / parts;
}

} // namespace

void SolveFactoredBand(const double* k, std::size_t n, std::size_t b, double* f) {
    // Each thread wants some hundred kilobytes of the band per step. The
    // substitution reads the band at the speed of memory, which four threads
    // draw; a team of more waits longer at every step for the one the system
    // gave its core to someone else for a moment.
    const unsigned useful =
        n * b < 1000000 ? 1u : static_cast<unsigned>(std::clamp<std::size_t>(b / 128, 1, 4));
    SolveFactoredBand(k, n, b, f, std::min(SolverThreads(), useful));
}

// Forward, L y = f with L of unit diagonal: block by block, the rows of a
// block are solved on one thread, then every thread subtracts the block's
// columns from its share of the rows below. Each row gets the columns in
// increasing order, as in a plain column sweep. Backward, L^T x = y / d, block
// by block from the last: the rows of the block, shared out among the threads,
// take y / d and subtract the product of their multipliers with the solution
// below the block, then one thread solves the block.
void SolveFactoredBand(const double* k, std::size_t n, std::size_t b, double* f, unsigned threads) {
    if (n == 0 || b == 0)
        return;
    const std::size_t blocks = (n + SubstitutionBlock - 1) / SubstitutionBlock;
    RunOnThreads(std::max(1u, threads), [&](unsigned t, TThreadTeam& team) {
        const std::size_t parts = team.Count();
        for (std::size_t block = 0; block < blocks; ++block) {
            const std::size_t begin = block * SubstitutionBlock;
            const std::size_t end = std::min(n, begin + SubstitutionBlock);
            if (t == 0) {
                for (std::size_t i = begin; i < end; ++i) {
                    const double* row = k + i * b;
                    const double fi = f[i];
                    const std::size_t last = std::min(b - 1, end - 1 - i);
                    for (std::size_t j = 1; j <= last; ++j)
                        f[i + j] -= row[j] * fi;
                }
            }
            team.Sync(SubstitutionSpins);
            // Rows end .. end + b - 2 have entries in the block's columns.
            const std::size_t below = std::min(n, end + b - 1);
            const std::size_t ra = PartOf(end, below, t, parts);
            const std::size_t rb = PartOf(end, below, t + 1, parts);
            for (std::size_t i = begin; i < end && ra < rb; ++i) {
                const double* row = k + i * b - i;
                const double fi = f[i];
                const std::size_t stop = std::min(rb, i + b);
                for (std::size_t r = ra; r < stop; ++r)
                    f[r] -= row[r] * fi;
            }
            team.Sync(SubstitutionSpins);
        }
        for (std::size_t block = blocks; block-- > 0;) {
            const std::size_t begin = block * SubstitutionBlock;
            const std::size_t end = std::min(n, begin + SubstitutionBlock);
            // Each row's y / d, less its product with the solution of the rows
            // below the block, then the rest within the block, in turn.
            const std::size_t rb = PartOf(begin, end, t + 1, parts);
            for (std::size_t i = PartOf(begin, end, t, parts); i < rb; ++i) {
                f[i] /= k[i * b];
                const std::size_t last = std::min(b - 1, n - 1 - i);
                if (i + last >= end)
                    f[i] -= Dot(k + i * b + (end - i), f + end, i + last + 1 - end);
            }
            team.Sync(SubstitutionSpins);
            if (t == 0)
                for (std::size_t i = end; i-- > begin;)
                    f[i] -= Dot(k + i * b + 1, f + i + 1, std::min(b - 1, end - 1 - i));
            team.Sync(SubstitutionSpins);
        }
    });
}
