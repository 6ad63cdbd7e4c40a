// The whole Calculate command on large structures built in memory: a space
// frame building of 20 x 20 bays and 24 storeys (about 11,000 joints) and a
// 100 x 100 plane frame grid. Prints the seconds of every step and the peak
// memory; where OpenBLAS is linked, also factorises the same band matrix with
// dpbtrf on as many threads and prints the ratio.
// Usage: calculate [--threads N] [building|grid ...]   (both without arguments;
// N: all cores unless given)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/BandFactor.h"
#include "model/BandSolver.h"
#include "model/Kern.h"
#include "model/WorkerPool.h"
#include "results/Calculate.h"
#include "solvers/SolverPipeline.h"

#ifdef KAVELORN_HAVE_LAPACK
extern "C" void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab,
                        int* info);
extern "C" void openblas_set_num_threads(int) __attribute__((weak));
#endif

namespace {

// Published values of two hot-rolled sections (EN 10365) in the library's
// units: cm2, cm4, cm3, mm, kg/m.
TProfiel Section(const char* name, double a, double ix, double iy, double it, double wx,
                 double wy, double wplx, double wply, double h, double b, double tw, double tf,
                 double r, double m) {
    TProfiel p;
    p.Name = name;
    p.Ax = a;
    p.Ix = ix;
    p.Iy = iy;
    p.It = it;
    p.Wx = wx;
    p.Wy = wy;
    p.Sx = wplx / 2;
    p.Sy = wply / 2;
    p.H = h;
    p.B = b;
    p.Tw = tw;
    p.Tf = tf;
    p.R = r;
    p.Ex = h / 2;
    p.Ey = b / 2;
    p.Et = tf;
    p.WebDepth = h - 2 * tf - 2 * r;
    p.M = m;
    p.Shape = "I";
    p.Fabric = "R";
    return p;
}

TLibrary SteelLibrary() {
    TLibrary lib;
    lib.Reset();
    lib.Sections.Add(Section("IPE 400", 84.46, 23130, 1318, 51.08, 1156, 146.4, 1307, 229.0,
                             400, 180, 8.6, 13.5, 21, 66.3));
    lib.Sections.Add(Section("HEB 300", 149.1, 25170, 8563, 185.0, 1678, 570.9, 1869, 870.1,
                             300, 300, 11, 19, 27, 117));
    TMateriaal s355;
    s355.Name = "S355";
    s355.E = 21000;
    s355.G = 8100;
    s355.Re = 355;
    s355.Alpha = 12;
    lib.Materials.Add(s355);
    return lib;
}

int AddJoint(TStructuur& s, double x, double y, double z) {
    const int n = s.Joints.Count() + 1;
    s.Joints.Add(TKnoop{n, 0, x, y, z});
    return n;
}

int AddMember(TStructuur& s, int a, int b, const char* section, int angle = 0) {
    TStaaf m;
    m.CreateParts();
    m.Number = s.Members.Count() + 1;
    m.Joint1 = a;
    m.Joint2 = b;
    m.SectionName = section;
    m.MaterialName = "S355";
    m.Hinge = '0';
    m.Angle = angle;
    s.Members.Add(std::move(m));
    return s.Members.Count();
}

void Fix(TStructuur& s, int joint, bool space) {
    TSteun support;
    support.Joint = joint;
    support.Codes = space ? std::array<char, 6>{'R', 'R', 'R', 'R', 'R', 'R'}
                          : std::array<char, 6>{'R', 'R', ' ', ' ', ' ', 'R'};
    s.Supports.Add(support);
}

void AddJointLoad(TStructuur& s, int joint, int loadCase, double fx) {
    TKnoopBelast load;
    load.Joint = joint;
    load.LoadCase = loadCase;
    load.Fx = fx;
    s.JointLoads.Add(load);
}

void AddFloorLoad(TStructuur& s, int member, double q) {
    TStaafbelast load;
    load.Member = member;
    load.LoadCase = 2;
    load.LoadType = 3;
    load.Axes = 'G';
    load.Fy1 = q;
    s.MemberLoads.Add(load);
}

// Bays of 6 m, storeys of 3.5 m; HEB 300 columns, IPE 400 beams both ways;
// own weight, wind on every joint (case 1) and a floor load on every beam
// (case 2).
TStructuur Building(int bays, int storeys) {
    TStructuur s;
    s.Is3D = true;
    s.IsFrame = true;
    s.OwnWeight = true;
    const int side = bays + 1;
    auto at = [&](int i, int k, int level) { return level * side * side + k * side + i + 1; };
    for (int level = 0; level <= storeys; ++level)
        for (int k = 0; k < side; ++k)
            for (int i = 0; i < side; ++i)
                AddJoint(s, 6.0 * i, 3.5 * level, 6.0 * k);
    for (int level = 0; level < storeys; ++level)
        for (int k = 0; k < side; ++k)
            for (int i = 0; i < side; ++i)
                AddMember(s, at(i, k, level), at(i, k, level + 1), "HEB 300");
    for (int level = 1; level <= storeys; ++level)
        for (int k = 0; k < side; ++k)
            for (int i = 0; i < side; ++i) {
                if (i < bays)
                    AddFloorLoad(s, AddMember(s, at(i, k, level), at(i + 1, k, level), "IPE 400"),
                                 -15);
                if (k < bays)
                    AddFloorLoad(s, AddMember(s, at(i, k, level), at(i, k + 1, level), "IPE 400"),
                                 -15);
                AddJointLoad(s, at(i, k, level), 1, 2.0);
            }
    for (int k = 0; k < side; ++k)
        for (int i = 0; i < side; ++i)
            Fix(s, at(i, k, 0), true);
    s.CaseFactors[1] = 1.5;
    s.CaseFactors[2] = 1.35;
    return s;
}

// A plane frame of columns x rows joints, 3 m apart, fixed at the foot, with a
// horizontal load at every joint and a load on every beam.
TStructuur Grid(int columns, int rows) {
    TStructuur s;
    s.IsFrame = true;
    s.OwnWeight = true;
    auto at = [&](int i, int j) { return j * columns + i + 1; };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            AddJoint(s, 3.0 * i, 3.0 * j, 0);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            if (j + 1 < rows)
                AddMember(s, at(i, j), at(i, j + 1), "HEB 300");
            if (i + 1 < columns && j > 0)
                AddFloorLoad(s, AddMember(s, at(i, j), at(i + 1, j), "IPE 400"), -10);
            if (j > 0)
                AddJointLoad(s, at(i, j), 1, 1.0);
        }
    for (int i = 0; i < columns; ++i)
        Fix(s, at(i, 0), false);
    return s;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

#ifdef KAVELORN_HAVE_LAPACK
double lapackSeconds = -1;
void FactoriseWithLapack(const TBandMatrix& k) {
    std::vector<double> copy(k.Rows() * k.Cols());
    std::memcpy(copy.data(), k.Row(0), copy.size() * sizeof(double));
    const int n = static_cast<int>(k.Rows()), kd = static_cast<int>(k.Cols()) - 1;
    const int ldab = static_cast<int>(k.Cols());
    int info = 0;
    const auto t0 = std::chrono::steady_clock::now();
    dpbtrf_("L", &n, &kd, copy.data(), &ldab, &info);
    lapackSeconds = info == 0 ? Seconds(t0) : -1;
}
#endif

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
    std::printf("threads %u\n", SolverThreads());
    std::printf("equations %zu\n", f.Equations);
    std::printf("band columns %zu\n", f.BandColumns);
    std::printf("renumbering seconds %.3f\n", f.RenumberSeconds);
    std::printf("assembly seconds %.3f\n", f.AssemblySeconds);
    std::printf("factorisation seconds %.3f\n", band.FactorSeconds);
    std::printf("substitution seconds %.3f\n", band.SubstitutionSeconds);
    std::printf("evaluation seconds %.3f\n", times.Evaluation);
    std::printf("check seconds %.3f\n", times.Check);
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
    std::vector<std::string> cases;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            SetSolverThreads(static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10)));
        else
            cases.emplace_back(argv[i]);
    }
    if (cases.empty())
        cases = {"grid", "building"};
    for (const std::string& c : cases) {
        if (c == "building")
            Run("space frame building 20 x 20 bays, 24 storeys", Building(20, 24));
        else if (c == "grid")
            Run("plane frame grid 100 x 100 joints", Grid(100, 100));
        else
            std::fprintf(stderr, "unknown case %s\n", c.c_str());
    }
    return 0;
}
