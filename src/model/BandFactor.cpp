#include "model/BandFactor.h"

// The kernel passes vectors between always-inlined helpers only.
#pragma GCC diagnostic ignored "-Wpsabi"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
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
// tiles that stay in cache, with an 8 x 6 register kernel.
//
// On several threads the trailing update of a panel is split by column blocks
// of about equal work. Thread 0 first updates the columns of the next panel and
// factorises it while the others update the rest (look-ahead), so the panel
// work, which cannot be split, hides behind the update of the one before.
// Every entry gets the same operations in the same order whatever the number
// of threads, so the factors do not depend on it.

namespace {

constexpr std::size_t MR = 8;   // rows of the register tile (two vectors of four)
constexpr std::size_t NR = 6;   // columns of the register tile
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

typedef double v4d __attribute__((vector_size(32), aligned(8), may_alias));

inline __attribute__((always_inline)) v4d Load(const double* p) { return *reinterpret_cast<const v4d*>(p); }
inline __attribute__((always_inline)) void Store(double* p, v4d v) { *reinterpret_cast<v4d*>(p) = v; }

// The multipliers of factorised columns [s0, s1) below them, for the kernel:
// L(s1 + m, s0 + p) for m < rows and the same times the pivot d(s0 + p) for
// m < cols, zero outside the band and beyond rows / cols. Rows m < split lie
// in the band for every p and are read in place, at direct[p * lda + m]; the
// rows from split on are packed in a in slivers of MR rows; w is packed in
// slivers of NR.
struct TPanelPack {
    std::size_t kc = 0;
    std::size_t rows = 0;
    std::size_t cols = 0;
    std::size_t split = 0;
    const double* direct = nullptr;
    std::size_t lda = 0;
    std::vector<double> a;
    std::vector<double> w;

    void Reserve(std::size_t b, std::size_t width) {
        a.reserve((b <= DirectBand ? width + 2 * MR : b + MR) * width);
        w.reserve((b + NR) * width);
    }
};

std::size_t RoundUp(std::size_t x, std::size_t m) { return (x + m - 1) / m * m; }

// Rows (= columns) of the trailing triangle that the factorised columns before
// s1 still change: up to the band's edge, the matrix's end and the envelope.
std::size_t TrailingExtent(std::size_t n, std::size_t b, const std::size_t* reach,
                           std::size_t s1) {
    if (s1 == 0 || s1 >= n || reach[s1 - 1] < s1)
        return 0;
    return std::min({b - 1, n - s1, reach[s1 - 1] + 1 - s1});
}

// Copies `count` entries of the column from m0 into one sliver of `width`,
// times `scale`: zero from `inBand` on.
inline __attribute__((always_inline)) void PackSliver(const double* column, std::size_t m0,
                                                      std::size_t inBand, std::size_t width,
                                                      double scale, double* to) {
    if (m0 + width <= inBand) {
        for (std::size_t i = 0; i < width; ++i)
            to[i] = scale * column[m0 + i];
    } else {
        for (std::size_t i = 0; i < width; ++i)
            to[i] = m0 + i < inBand ? scale * column[m0 + i] : 0.0;
    }
}

void PackPanel(const double* k, std::size_t b, std::size_t s0, std::size_t s1, std::size_t rows,
               std::size_t cols, TPanelPack& pack) {
    const std::size_t kc = s1 - s0;
    pack.kc = kc;
    pack.rows = rows;
    pack.cols = cols;
    // Reading in place saves the copy on a narrow band; a wide band's panel
    // spans too many pages for the kernel to read it at speed, so it is packed.
    pack.split = b <= DirectBand && b > kc ? std::min(rows, b - kc) / MR * MR : 0;
    pack.direct = k + s0 * b + kc;
    pack.lda = b - 1;
    const std::size_t rowSlivers = (rows - pack.split + MR - 1) / MR;
    const std::size_t colSlivers = (cols + NR - 1) / NR;
    pack.a.resize(rowSlivers * MR * kc);
    pack.w.resize(colSlivers * NR * kc);
    for (std::size_t p = 0; p < kc; ++p) {
        // L(s1 + m, s0 + p) stands at column[m] while it lies in the band.
        const std::size_t offset = kc - p;
        const std::size_t inBand = offset < b ? b - offset : 0;
        const double* row = k + (s0 + p) * b;
        const double* column = inBand > 0 ? row + offset : row;
        for (std::size_t r = 0; r < rowSlivers; ++r)
            PackSliver(column, pack.split + r * MR, std::min(inBand, rows), MR, 1.0,
                       pack.a.data() + (r * kc + p) * MR);
        for (std::size_t s = 0; s < colSlivers; ++s)
            PackSliver(column, s * NR, std::min(inBand, cols), NR, row[0],
                       pack.w.data() + (s * kc + p) * NR);
    }
}

// acc(8 x 6, column-major) = a(8 x kc, columns lda apart) * w-sliver(6 x kc)^T
inline __attribute__((always_inline)) void Kernel(std::size_t kc, const double* __restrict a,
                                                  std::size_t lda, const double* __restrict w,
                                                  double* __restrict acc) {
    v4d c00 = {0, 0, 0, 0}, c01 = c00, c10 = c00, c11 = c00, c20 = c00, c21 = c00;
    v4d c30 = c00, c31 = c00, c40 = c00, c41 = c00, c50 = c00, c51 = c00;
    for (std::size_t p = 0; p < kc; ++p, a += lda) {
        const v4d a0 = Load(a);
        const v4d a1 = Load(a + 4);
        const double* wp = w + p * NR;
        c00 += a0 * wp[0];
        c01 += a1 * wp[0];
        c10 += a0 * wp[1];
        c11 += a1 * wp[1];
        c20 += a0 * wp[2];
        c21 += a1 * wp[2];
        c30 += a0 * wp[3];
        c31 += a1 * wp[3];
        c40 += a0 * wp[4];
        c41 += a1 * wp[4];
        c50 += a0 * wp[5];
        c51 += a1 * wp[5];
    }
    Store(acc + 0, c00);
    Store(acc + 4, c01);
    Store(acc + 8, c10);
    Store(acc + 12, c11);
    Store(acc + 16, c20);
    Store(acc + 20, c21);
    Store(acc + 24, c30);
    Store(acc + 28, c31);
    Store(acc + 32, c40);
    Store(acc + 36, c41);
    Store(acc + 40, c50);
    Store(acc + 44, c51);
}

// Subtracts a w^T of the pack from the target columns [qa, qb) (qa a multiple
// of NR) in the rows [ra, rb) (ra a multiple of MR), lower triangle only.
// Target column q has rows q .. pack.rows - 1; the entry (m, q) lies at
// c[q * ldc + m]: for the columns from s1 on, c is k + s1 * b and ldc is b - 1.
__attribute__((target_clones("arch=x86-64-v3", "default"))) void
UpdateBlock(double* c, std::size_t ldc, const TPanelPack& pack, std::size_t qa, std::size_t qb,
            std::size_t ra, std::size_t rb) {
    const std::size_t kc = pack.kc;
    const std::size_t rows = std::min(pack.rows, rb);
    alignas(32) double acc[MR * NR];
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
                if (m0 < pack.split)
                    Kernel(kc, pack.direct + m0, pack.lda, wSliver, acc);
                else
                    Kernel(kc, pack.a.data() + (m0 - pack.split) * kc, MR, wSliver, acc);
                if (nm == MR && nq == NR && m0 >= q0 + NR - 1) {
                    for (std::size_t j = 0; j < NR; ++j) {
                        double* col = c + (q0 + j) * ldc + m0;
                        Store(col, Load(col) - Load(acc + j * MR));
                        Store(col + 4, Load(col + 4) - Load(acc + j * MR + 4));
                    }
                } else {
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

void UpdateColumns(double* c, std::size_t ldc, const TPanelPack& pack, std::size_t qa,
                   std::size_t qb) {
    UpdateBlock(c, ldc, pack, qa, qb, 0, pack.rows);
}

// target[l] -= a * source[l] for l < count.
inline __attribute__((always_inline)) void SubtractScaled(double* __restrict target,
                                                          const double* __restrict source,
                                                          double a, std::size_t count) {
    const v4d av = {a, a, a, a};
    std::size_t l = 0;
    for (; l + 4 <= count; l += 4)
        Store(target + l, Load(target + l) - av * Load(source + l));
    for (; l < count; ++l)
        target[l] -= a * source[l];
}

// Plain elimination of columns [s0, s1), updating only the columns of the strip
// itself. Returns s1, or the row of a pivot that is not positive.
__attribute__((target_clones("arch=x86-64-v3", "default"))) std::size_t FactorStrip(double* k, std::size_t b, std::size_t s0, std::size_t s1,
                        const double* diagonal, const std::size_t* reach) {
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
            SubtractScaled(k + (i + j) * b, row + j, a, last + 1 - j);
        }
        const v4d dv = {d, d, d, d};
        std::size_t j = 1;
        for (; j + 4 <= last + 1; j += 4)
            Store(row + j, Load(row + j) / dv);
        for (; j <= last; ++j)
            row[j] /= d;
    }
    return s1;
}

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
};

// Factorises the columns [s0, s1) in place, updating only themselves: halves
// recursively, so that most of the work inside a panel is a rank update of
// wide strips rather than plain elimination.
std::size_t FactorPanel(TBand& m, std::size_t s0, std::size_t s1, TPanelPack& pack) {
    if (s1 - s0 <= InnerWidth)
        return FactorStrip(m.k, m.b, s0, s1, m.diagonal.data(), m.reach.data());
    const std::size_t mid = s0 + (s1 - s0) / 2;
    const std::size_t stop = FactorPanel(m, s0, mid, pack);
    if (stop != mid)
        return stop;
    const std::size_t rows = TrailingExtent(m.n, m.b, m.reach.data(), mid);
    const std::size_t cols = std::min(rows, s1 - mid);
    if (cols > 0) {
        PackPanel(m.k, m.b, s0, mid, rows, cols, pack);
        UpdateColumns(m.k + mid * m.b, m.b - 1, pack, 0, cols);
    }
    return FactorPanel(m, mid, s1, pack);
}

// Factorises the panel [s0, s1) and packs it for its trailing update. Returns
// s1, or the row of a pivot that is not positive.
std::size_t FactorAndPack(TBand& m, std::size_t s0, std::size_t s1, TPanelPack& work,
                          TPanelPack& pack) {
    const std::size_t stop = FactorPanel(m, s0, s1, work);
    if (stop != s1)
        return stop;
    const std::size_t extent = TrailingExtent(m.n, m.b, m.reach.data(), s1);
    PackPanel(m.k, m.b, s0, s1, extent, extent, pack);
    return s1;
}

// Start of part i of `count` of the columns [q0, cols) of the trailing
// triangle (column q has rows - q entries), parts of about equal work that
// start on a multiple of NR.
std::size_t PartStart(std::size_t q0, std::size_t cols, std::size_t rows, std::size_t i,
                      std::size_t count) {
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
    return std::clamp(RoundUp(static_cast<std::size_t>(q), NR), q0, cols);
}

std::function<void(double)> factorProgress;

} // namespace

void SetFactorProgress(std::function<void(double)> progress) {
    factorProgress = std::move(progress);
}

std::size_t FactorBand(double* k, std::size_t n, std::size_t b) {
    // Threads pay off only when each gets a few milliseconds of work.
    const double work = static_cast<double>(n) * static_cast<double>(b) * static_cast<double>(b);
    const unsigned useful = static_cast<unsigned>(std::clamp(work / 2e7, 1.0, 1024.0));
    return FactorBand(k, n, b, std::min(SolverThreads(), useful));
}

std::size_t FactorBand(double* k, std::size_t n, std::size_t b, unsigned threads) {
    if (n == 0 || b == 0)
        return n;
    TBand m{k, n, b, std::vector<double>(n), std::vector<std::size_t>(n)};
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
    work.Reserve(b, width);
    packs[0].Reserve(b, width);
    packs[1].Reserve(b, width);

    using TClock = std::chrono::steady_clock;
    auto lastReport = TClock::now();
    if (factorProgress)
        factorProgress(0.0);
    std::size_t stop = FactorAndPack(m, 0, std::min(width, n), work, packs[0]);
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
        const std::size_t aheadParts = team.Count();
        const std::size_t restParts = team.Count() == 1 ? 1 : 4 * std::size_t{team.Count()};
        std::size_t phase = 0;
        for (std::size_t p = 0; p < n; p += width, ++phase) {
            const std::size_t pEnd = std::min(p + width, n);
            const std::size_t nEnd = std::min(pEnd + width, n);
            const TPanelPack& pack = packs[phase % 2];
            double* c = k + pEnd * b;
            const std::size_t cols = pack.cols;
            const std::size_t ahead = std::min(cols, RoundUp(nEnd - pEnd, NR));
            const std::size_t rest = ahead < cols ? restParts : 0;
            const std::size_t rowStep = RoundUp((pack.rows + aheadParts - 1) / aheadParts, MR);
            std::atomic<std::size_t>& next = nextPart[phase % 2];
            std::atomic<std::size_t>& done = aheadDone[phase % 2];
            auto run = [&](std::size_t i) {
                if (i < aheadParts) {
                    UpdateBlock(c, b - 1, pack, 0, ahead, i * rowStep, (i + 1) * rowStep);
                    ++done;
                    return;
                }
                i -= aheadParts;
                const std::size_t qa = PartStart(ahead, cols, pack.rows, i, rest);
                const std::size_t qb = PartStart(ahead, cols, pack.rows, i + 1, rest);
                if (qa < qb)
                    UpdateColumns(c, b - 1, pack, qa, qb);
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
                    const std::size_t s = FactorAndPack(m, pEnd, nEnd, work, packs[(phase + 1) % 2]);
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

void SolveFactoredBand(const double* k, std::size_t n, std::size_t b, double* f) {
    for (std::size_t i = 0; i < n; ++i) {
        const double* row = k + i * b;
        const double fi = f[i];
        const std::size_t last = std::min(b - 1, n - 1 - i);
        double* target = f + i;
        for (std::size_t j = 1; j <= last; ++j)
            target[j] -= row[j] * fi;
        f[i] = fi / row[0];
    }
    for (std::size_t i = n - 1; i-- > 0;) {
        const double* row = k + i * b;
        const std::size_t last = std::min(b - 1, n - 1 - i);
        const double* x = f + i;
        double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        std::size_t j = 1;
        for (; j + 3 <= last; j += 4) {
            s0 += row[j] * x[j];
            s1 += row[j + 1] * x[j + 1];
            s2 += row[j + 2] * x[j + 2];
            s3 += row[j + 3] * x[j + 3];
        }
        for (; j <= last; ++j)
            s0 += row[j] * x[j];
        f[i] -= (s0 + s1) + (s2 + s3);
    }
}
