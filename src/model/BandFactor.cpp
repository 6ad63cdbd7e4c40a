#include "model/BandFactor.h"

// The kernel passes vectors between always-inlined helpers only.
#pragma GCC diagnostic ignored "-Wpsabi"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

// Blocked right-looking L D L^T of the band. Read as column-major lower storage,
// column c of the matrix is the contiguous row c of the buffer. The columns go
// in panels of OuterWidth: each panel is factorised by halving it down to
// strips of InnerWidth columns (plain elimination inside a strip, a rank
// update of the second half by the first), then the panel updates the
// trailing triangle of the band in one rank-OuterWidth update. The updates are small matrix products on packed
// tiles that stay in cache, with an 8 x 6 register kernel.

namespace {

constexpr std::size_t MR = 8;  // rows of the register tile (two vectors of four)
constexpr std::size_t NR = 6;  // columns of the register tile
constexpr std::size_t MC = 192; // rows packed at once: MC x the panel width stay in L2
// Panel width: wide panels keep the trailing update of a wide band (which does
// not fit in cache) few; a narrow band's triangle stays in cache, and there the
// panel's own work, which grows with width / band, is kept small.
std::size_t OuterWidth(std::size_t b) {
    const std::size_t w = (b / 6 + 8) / 16 * 16;
    return std::clamp<std::size_t>(w, 32, 192);
}
constexpr std::size_t InnerWidth = 16;

typedef double v4d __attribute__((vector_size(32), aligned(8), may_alias));

inline __attribute__((always_inline)) v4d Load(const double* p) { return *reinterpret_cast<const v4d*>(p); }
inline __attribute__((always_inline)) void Store(double* p, v4d v) { *reinterpret_cast<v4d*>(p) = v; }

// Buffers for the packed tiles, kept between calls of one factorisation.
struct TWork {
    std::vector<double> a; // MC rows x kc, in slivers of MR rows
    std::vector<double> w; // target columns x kc, scaled by the pivots, slivers of NR
    // reach[i]: the last row that any column up to i has a non-zero in. Fill
    // stays within it, so the work follows the envelope of the band rather
    // than its full width; real structures have a much narrower envelope at
    // the ends of the numbering than in the middle.
    std::vector<std::size_t> reach;
};

// acc(8 x 6, column-major) = a-sliver(8 x kc) * w-sliver(6 x kc)^T
inline __attribute__((always_inline)) void Kernel(std::size_t kc, const double* __restrict a,
                                                  const double* __restrict w,
                                                  double* __restrict acc) {
    v4d c00 = {0, 0, 0, 0}, c01 = c00, c10 = c00, c11 = c00, c20 = c00, c21 = c00;
    v4d c30 = c00, c31 = c00, c40 = c00, c41 = c00, c50 = c00, c51 = c00;
    for (std::size_t p = 0; p < kc; ++p) {
        const v4d a0 = Load(a + p * MR);
        const v4d a1 = Load(a + p * MR + 4);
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

// Columns [s0, s1) are factorised; subtract their contribution from the target
// columns [s1, t1). Target column c has rows c .. s1 + b - 2 in the band; with
// m = row - s1 and q = column - s1 the entry (m, q), m >= q, lies at
// k[(s1 + q) * b + m - q]: a column-major matrix with leading dimension b - 1.
__attribute__((target_clones("arch=x86-64-v3", "default"))) void
UpdateTrailing(double* k, std::size_t n, std::size_t b, std::size_t s0, std::size_t s1,
               std::size_t t1, TWork& work) {
    const std::size_t kc = s1 - s0;
    const std::size_t reach = work.reach[s1 - 1];
    if (reach < s1 || kc == 0)
        return;
    const std::size_t rows = std::min({b - 1, n - s1, reach + 1 - s1});
    const std::size_t cols = std::min({t1, n, reach + 1}) - s1;
    if (rows == 0 || cols == 0)
        return;
    const std::size_t ldc = b - 1;
    double* c = k + s1 * b;

    // L(s1 + m, s0 + p), zero outside the band of column s0 + p.
    auto multiplier = [&](std::size_t m, std::size_t p) {
        const std::size_t offset = s1 + m - (s0 + p);
        return offset < b ? k[(s0 + p) * b + offset] : 0.0;
    };

    const std::size_t colSlivers = (cols + NR - 1) / NR;
    work.w.assign(colSlivers * NR * kc, 0.0);
    for (std::size_t p = 0; p < kc; ++p) {
        const double d = k[(s0 + p) * b];
        for (std::size_t q = 0; q < cols; ++q)
            work.w[(q / NR) * NR * kc + p * NR + q % NR] = d * multiplier(q, p);
    }
    work.a.resize(MC * kc);

    alignas(32) double acc[MR * NR];
    for (std::size_t i0 = 0; i0 < rows; i0 += MC) {
        const std::size_t mc = std::min(MC, rows - i0);
        // Only columns q <= last row of the block have entries in it.
        const std::size_t qEnd = std::min(cols, i0 + mc);
        if (qEnd == 0)
            continue;
        const std::size_t rowSlivers = (mc + MR - 1) / MR;
        std::fill(work.a.begin(), work.a.begin() + static_cast<std::ptrdiff_t>(rowSlivers * MR * kc),
                  0.0);
        for (std::size_t p = 0; p < kc; ++p)
            for (std::size_t m = 0; m < mc; ++m)
                work.a[(m / MR) * MR * kc + p * MR + m % MR] = multiplier(i0 + m, p);

        for (std::size_t q0 = 0; q0 < qEnd; q0 += NR) {
            const double* wSliver = work.w.data() + (q0 / NR) * NR * kc;
            const std::size_t nq = std::min(NR, cols - q0);
            // Row slivers whose last row reaches column q0.
            std::size_t firstSliver = q0 > i0 ? (q0 - i0) / MR : 0;
            for (std::size_t r = firstSliver; r < rowSlivers; ++r) {
                const std::size_t m0 = i0 + r * MR;
                const std::size_t nm = std::min(MR, rows - m0);
                Kernel(kc, work.a.data() + r * MR * kc, wSliver, acc);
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
                        for (std::size_t i = 0; i < nm; ++i)
                            if (m0 + i >= q)
                                c[q * ldc + m0 + i] -= acc[j * MR + i];
                    }
                }
            }
        }
    }
}

// Plain elimination of columns [s0, s1), updating only the columns of the strip
// itself. Returns s1, or the row of a pivot that is not positive.
std::size_t FactorStrip(double* k, std::size_t b, std::size_t s0, std::size_t s1,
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
            double* target = k + (i + j) * b - j;
            for (std::size_t l = j; l <= last; ++l)
                target[l] -= a * row[l];
        }
        for (std::size_t j = 1; j <= last; ++j)
            row[j] /= d;
    }
    return s1;
}

} // namespace

namespace {
// Factorises the columns [s0, s1) in place, updating only themselves: halves
// recursively, so that most of the work inside a panel is a rank update of
// wide strips rather than plain elimination.
std::size_t FactorPanel(double* k, std::size_t n, std::size_t b, std::size_t s0, std::size_t s1,
                        const double* diagonal, TWork& work) {
    if (s1 - s0 <= InnerWidth)
        return FactorStrip(k, b, s0, s1, diagonal, work.reach.data());
    const std::size_t mid = s0 + (s1 - s0) / 2;
    const std::size_t stop = FactorPanel(k, n, b, s0, mid, diagonal, work);
    if (stop != mid)
        return stop;
    UpdateTrailing(k, n, b, s0, mid, s1, work);
    return FactorPanel(k, n, b, mid, s1, diagonal, work);
}
} // namespace

std::size_t FactorBand(double* k, std::size_t n, std::size_t b) {
    if (n == 0 || b == 0)
        return n;
    TWork work;
    // The pivot test compares with the diagonal as assembled, before any update.
    std::vector<double> diagonal(n);
    for (std::size_t i = 0; i < n; ++i)
        diagonal[i] = k[i * b];
    work.reach.resize(n);
    std::size_t reach = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double* row = k + i * b;
        std::size_t j = std::min(b - 1, n - 1 - i);
        while (j > 0 && row[j] == 0.0)
            --j;
        reach = std::max(reach, i + j);
        work.reach[i] = reach;
    }
    const std::size_t width = OuterWidth(b);
    for (std::size_t p = 0; p < n; p += width) {
        const std::size_t pEnd = std::min(p + width, n);
        const std::size_t stop = FactorPanel(k, n, b, p, pEnd, diagonal.data(), work);
        if (stop != pEnd)
            return stop;
        UpdateTrailing(k, n, b, p, pEnd, pEnd + b - 1, work);
    }
    return n;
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
