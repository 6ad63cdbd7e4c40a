// The whole Calculate command on large structures built in memory: a space
// frame building of 20 x 20 bays and 24 storeys (about 11,000 joints) and a
// 100 x 100 plane frame grid. Prints the seconds of every step and the peak
// memory; where OpenBLAS is linked, also factorises the same band matrix with
// dpbtrf on as many threads and prints the ratio.
// "short" is the building with one column ending in a member of 1 mm, whose
// solution is checked and refined.
// Usage: calculate [--threads N] [--kernels ISA] [building|grid|short ...]
// (building and grid without arguments; N: all the CPUs the process may use
// unless given; ISA as BenchOptions.h says)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchOptions.h"
#include "BenchStructures.h"
#include "model/BandFactor.h"
#include "model/BandSolver.h"
#include "model/Kern.h"
#include "model/WorkerPool.h"
#include "results/Calculate.h"
#include "solvers/SolverPipeline.h"

#ifdef KAVELORN_HAVE_LAPACK
// Builds a structure through the Add helpers, hands it to Calculate and prints the times that the
// solver and the band code keep of their latest run. Joints and members are numbered from 1 in the
// order they are added, and the index lambdas in Building and Grid depend on that order. Run
// calculates once for the printed times. With LAPACK it calculates again with FactoriseWithLapack
// as observer, which leaves its time in lapackSeconds for the ratio.
extern "C" void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab,
                        int* info);
// Weak, so the program also links with a LAPACK that is not OpenBLAS; the address is then null and
// Run skips the call.
extern "C" void openblas_set_num_threads(int) __attribute__((weak));
#endif

namespace {

using bench::Building;
using bench::Grid;
using bench::SteelLibrary;

// Linux gives ru_maxrss in kilobytes. It is the peak of the whole process and never falls, so a
// later case prints at least the peak of the cases before it.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

#ifdef KAVELORN_HAVE_LAPACK
// Negative until a dpbtrf run succeeds; Run prints the ratio for a positive value only.
double lapackSeconds = -1;
// Called from within Calculate through the band observer. It works on a copy because dpbtrf
// overwrites its input, and the single memcpy relies on the rows of k lying one after another from
// Row(0).
void FactoriseWithLapack(const TBandMatrix& k) {
    std::vector<double> copy(k.Rows() * k.Cols());
    std::memcpy(copy.data(), k.Row(0), copy.size() * sizeof(double));
    const int n = static_cast<int>(k.Rows()), kd = static_cast<int>(k.Cols()) - 1;
    const int ldab = static_cast<int>(k.Cols());
    int info = 0;
    const auto t0 = std::chrono::steady_clock::now();
    dpbtrf_("L", &n, &kd, copy.data(), &ldab, &info);
    // Nonzero info means that dpbtrf failed; -1 also wipes the time of an earlier case, so no
    // stale ratio is printed.
    lapackSeconds = info == 0 ? Seconds(t0) : -1;
}
#endif

// The building with its last column stopping 1 mm short of the roof, the
// rest made up by a member of 1 mm.
TStructuur ShortMemberBuilding() {
    TStructuur s = Building(20, 24);
    TStaaf& column = s.Members[(21 * 21) * 24 - 1];
    const TKnoop top = s.Joints[column.Joint2 - 1];
    const int below = bench::AddJoint(s, top.X, top.Y - 0.001, top.Z);
    column.Joint2 = below;
    bench::AddMember(s, below, top.Number, "HEB 300");
    return s;
}

void Run(const char* name, TStructuur structure) {
    TLibrary library = SteelLibrary();
    std::printf("%s: %d joints, %d members, %d member loads\n", name, structure.Joints.Count(),
                structure.Members.Count(), structure.MemberLoads.Count());
    TCalculationTimes times;
    const auto t0 = std::chrono::steady_clock::now();
    const TCalculation outcome = Calculate(structure, library, nullptr, &times);
    const double total = Seconds(t0);
    const TSolveFigures& f = LastSolveFigures();
    const TBandTimes& band = LastBandTimes();
    std::printf("outcome %s\n", outcome == TCalculation::Done ? "calculated" : "NOT CALCULATED");
    // The threads the factorisation ran on, the other steps on as many or fewer.
    std::printf("threads %u\n", LastFactorThreads());
    std::printf("kernels %s\n", BandIsaName(BandIsa()));
    std::printf("equations %zu\n", f.Equations);
    std::printf("band columns %zu\n", f.BandColumns);
    std::printf("renumbering seconds %.3f\n", f.RenumberSeconds);
    std::printf("assembly seconds %.3f\n", f.AssemblySeconds);
    std::printf("factorisation seconds %.3f\n", band.FactorSeconds);
    std::printf("substitution seconds %.3f\n", band.SubstitutionSeconds);
    std::printf("evaluation seconds %.3f\n", times.Evaluation);
    std::printf("check seconds %.3f\n", times.Check);
    std::printf("solution check seconds %.3f (smallest pivot ratio %.1e, %s)\n", f.CheckSeconds,
                f.MinPivotRatio, f.Refined ? "refined" : "not refined");
    if (f.Refined)
        std::printf("estimated error before refinement %.1e, after %d step(s) %.1e\n",
                    f.ForwardError, f.RefinementSteps, f.RefinedError);
    std::printf("calculate seconds %.3f\n", total);
    std::printf("peak memory MB %.0f (band matrix %.0f)\n", PeakMegabytes(),
                static_cast<double>(f.Equations * f.BandColumns * sizeof(double)) / 1048576.0);
#ifdef KAVELORN_HAVE_LAPACK
    // Once more, this time handing the assembled matrix to dpbtrf as well.
    if (openblas_set_num_threads)
        openblas_set_num_threads(static_cast<int>(SolverThreads()));
    SetBandObserver(FactoriseWithLapack);
    Calculate(structure, library, nullptr);
    SetBandObserver(nullptr);
    if (lapackSeconds > 0) {
        std::printf("dpbtrf seconds %.3f\n", lapackSeconds);
        std::printf("factorisation ours / dpbtrf %.2f (this run %.3f s)\n",
                    LastBandTimes().FactorSeconds / lapackSeconds, LastBandTimes().FactorSeconds);
    }
#endif
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    auto options = bench::SolverOptions(argc, argv);
    if (!options)
        return 2;
    std::vector<std::string> cases = *options;
    if (cases.empty())
        cases = {"grid", "building"};
    for (const std::string& c : cases) {
        if (c == "building")
            Run("space frame building 20 x 20 bays, 24 storeys", Building(20, 24));
        else if (c == "short")
            Run("the building with a member of 1 mm", ShortMemberBuilding());
        else if (c == "grid")
            Run("plane frame grid 100 x 100 joints", Grid(100, 100));
        else
            std::fprintf(stderr, "unknown case %s\n", c.c_str());
    }
    return 0;
}
