// Times the band factorisation on a dense random band, and LAPACK's dpbtrf on
// the same matrix with the same number of threads where it is available.
// Usage: band_factor [--threads N] [--kernels ISA] [equations] [band]
// (N: all the CPUs the process may use unless given; ISA as BenchOptions.h says)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "BenchOptions.h"
#include "model/BandFactor.h"
#include "model/WorkerPool.h"

#ifdef KAVELORN_HAVE_LAPACK
// Fills an n by b array with a random symmetric band matrix, one row per equation and the diagonal
// in column 0, and times FactorBand on it. With KAVELORN_HAVE_LAPACK defined, a copy taken before
// that run goes to dpbtrf. Both times and their ratio are printed, and a run that stops early is
// marked FAILED.
extern "C" void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab,
                        int* info);
// Weak, so the address is null when the linked library is not OpenBLAS and main skips the call.
extern "C" void openblas_set_num_threads(int) __attribute__((weak));
#endif

static double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int main(int argc, char** argv) {
    const auto sizes = bench::SolverOptions(argc, argv);
    if (!sizes)
        return 2;
    const std::size_t n = sizes->size() > 0 ? std::stoul((*sizes)[0]) : 20000;
    const std::size_t b = sizes->size() > 1 ? std::stoul((*sizes)[1]) : 1200;
    const unsigned threads = SolverThreads();
    std::vector<double> k(n * b, 0.0);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        k[i * b] = 2.0 * static_cast<double>(b);
        for (std::size_t j = 1; j < b && i + j < n; ++j)
            k[i * b + j] = u(rng);
    }
    std::printf("equations %zu\nband columns %zu\nkernels %s\n", n, b, BandIsaName(BandIsa()));
    const double flops = static_cast<double>(n) * static_cast<double>(b) * static_cast<double>(b);
#ifdef KAVELORN_HAVE_LAPACK
    std::vector<double> copy = k;
#endif
    auto t0 = std::chrono::steady_clock::now();
    const std::size_t stop = FactorBand(k.data(), n, b, threads);
    const double ours = Seconds(t0);
    std::printf("factorisation seconds %.3f (%.1f Gflop/s)%s\n", ours, flops / ours * 1e-9,
                stop == n ? "" : " FAILED");
    std::printf("threads %u\n", LastFactorThreads());
    std::vector<double> f(n, 1.0);
    t0 = std::chrono::steady_clock::now();
    // As the program solves: no more threads than the memory feeds.
    SolveFactoredBand(k.data(), n, b, f.data());
    std::printf("substitution seconds %.3f\n", Seconds(t0));
#ifdef KAVELORN_HAVE_LAPACK
    if (openblas_set_num_threads)
        openblas_set_num_threads(static_cast<int>(threads));
    const int in = static_cast<int>(n), kd = static_cast<int>(b) - 1, ldab = static_cast<int>(b);
    int info = 0;
    t0 = std::chrono::steady_clock::now();
    dpbtrf_("L", &in, &kd, copy.data(), &ldab, &info);
    const double lapack = Seconds(t0);
    std::printf("dpbtrf seconds %.3f (%.1f Gflop/s)%s\n", lapack, flops / lapack * 1e-9,
                info == 0 ? "" : " FAILED");
    std::printf("ratio ours / dpbtrf %.2f\n", ours / lapack);
#endif
    return 0;
}
