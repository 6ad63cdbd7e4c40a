// Builds large structures in memory, calculates them and prints the size of
// the system and the seconds of renumbering, assembly and solution.
// Usage: structures [case ...]   cases: truss, frame, building, grid (all without
// arguments)
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/Kern.h"
#include "solvers/BerekenRaam2.h"
#include "solvers/BerekenRaam3.h"
#include "solvers/BerekenVak2.h"
#include "solvers/SolverPipeline.h"

namespace {

using TEntry = void (*)(TStructuur&, const TLibrary&, bool&);

void AddLibrary(TLibrary& lib) {
    TProfiel p;
    p.Name = "HEA 200";
    p.Ax = 53.8;
    p.Ix = 3692;
    p.Iy = 1336;
    p.It = 21;
    p.M = 42.3;
    lib.Sections.Add(p);
    TMateriaal m;
    m.Name = "S235";
    m.E = 21000;
    m.G = 8100;
    m.Alpha = 12;
    lib.Materials.Add(m);
}

int AddJoint(TStructuur& s, double x, double y, double z = 0) {
    const int n = s.Joints.Count() + 1;
    s.Joints.Add(TKnoop{n, 0, x, y, z});
    return n;
}

void AddMember(TStructuur& s, int a, int b) {
    TStaaf m;
    m.Number = s.Members.Count() + 1;
    m.Joint1 = a;
    m.Joint2 = b;
    m.SectionName = "HEA 200";
    m.MaterialName = "S235";
    m.Hinge = '0';
    m.CreateParts();
    s.Members.Add(m);
}

void AddSupport(TStructuur& s, int joint, const char* codes) {
    TSteun st;
    st.Joint = joint;
    for (std::size_t k = 0; k < 6 && codes[k]; ++k)
        st.Codes[k] = codes[k];
    s.Supports.Add(st);
}

void AddLoad(TStructuur& s, int joint, double fx, double fy, double fz = 0) {
    TKnoopBelast l;
    l.Joint = joint;
    l.LoadCase = 1;
    l.Fx = fx;
    l.Fy = fy;
    l.Fz = fz;
    s.JointLoads.Add(l);
}

// A triangulated plane lattice of nx x ny joints, 2 m apart, pinned along its
// base and loaded along its top.
void PlaneTruss(TStructuur& s, int nx, int ny) {
    auto at = [nx](int i, int j) { return j * nx + i + 1; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            AddJoint(s, 2.0 * i, 2.0 * j);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            if (i + 1 < nx)
                AddMember(s, at(i, j), at(i + 1, j));
            if (j + 1 < ny)
                AddMember(s, at(i, j), at(i, j + 1));
            if (i + 1 < nx && j + 1 < ny)
                AddMember(s, at(i, j), at(i + 1, j + 1));
        }
    for (int i = 0; i < nx; ++i) {
        AddSupport(s, at(i, 0), "RR");
        AddLoad(s, at(i, ny - 1), 1, -10);
    }
}

// A plane frame of nx x ny joints, 3 m bays, fixed along its base, with a
// horizontal and a vertical load at every joint above it.
void PlaneFrameGrid(TStructuur& s, int nx, int ny) {
    s.IsFrame = true;
    auto at = [nx](int i, int j) { return j * nx + i + 1; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            AddJoint(s, 3.0 * i, 3.0 * j);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            if (i + 1 < nx)
                AddMember(s, at(i, j), at(i + 1, j));
            if (j + 1 < ny)
                AddMember(s, at(i, j), at(i, j + 1));
            if (j == 0)
                AddSupport(s, at(i, j), "RR   R");
            else
                AddLoad(s, at(i, j), 1, -10);
        }
}

// A building of bx x bz bays of 6 m and the given storeys of 3.5 m: columns
// fixed at the base, beams both ways on every floor, y up.
void SpaceFrameBuilding(TStructuur& s, int bx, int bz, int storeys) {
    s.Is3D = s.IsFrame = true;
    const int nx = bx + 1, nz = bz + 1;
    auto at = [nx, nz](int i, int k, int level) { return (level * nz + k) * nx + i + 1; };
    for (int level = 0; level <= storeys; ++level)
        for (int k = 0; k < nz; ++k)
            for (int i = 0; i < nx; ++i)
                AddJoint(s, 6.0 * i, 3.5 * level, 6.0 * k);
    for (int level = 0; level <= storeys; ++level)
        for (int k = 0; k < nz; ++k)
            for (int i = 0; i < nx; ++i) {
                if (level == 0) {
                    AddSupport(s, at(i, k, level), "RRRRRR");
                    continue;
                }
                AddMember(s, at(i, k, level - 1), at(i, k, level));
                if (i + 1 < nx)
                    AddMember(s, at(i, k, level), at(i + 1, k, level));
                if (k + 1 < nz)
                    AddMember(s, at(i, k, level), at(i, k + 1, level));
                AddLoad(s, at(i, k, level), 2, -40, 1);
            }
}

// A horizontal grid of n x n joints, 2 m apart in x and z, fixed along its
// edges and loaded downwards inside.
void SpaceFrameGrid(TStructuur& s, int n) {
    s.Is3D = s.IsFrame = true;
    auto at = [n](int i, int k) { return k * n + i + 1; };
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i)
            AddJoint(s, 2.0 * i, 0, 2.0 * k);
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i) {
            if (i + 1 < n)
                AddMember(s, at(i, k), at(i + 1, k));
            if (k + 1 < n)
                AddMember(s, at(i, k), at(i, k + 1));
            if (i == 0 || k == 0 || i == n - 1 || k == n - 1)
                AddSupport(s, at(i, k), "RRRRRR");
            else
                AddLoad(s, at(i, k), 0, -5, 0);
        }
}

void Run(const char* name, TEntry entry, void (*build)(TStructuur&)) {
    TStructuur s;
    TLibrary lib;
    AddLibrary(lib);
    build(s);
    s.Members.ResetResults();
    s.Members.UpdateGeometry(s.Joints, s.Is3D, lib.Sections);
    bool ok = false;
    entry(s, lib, ok);
    const TSolveFigures& f = LastSolveFigures();
    std::printf("%s: %d joints, %d members%s\n", name, s.Joints.Count(), s.Members.Count(),
                ok ? "" : " (FAILED)");
    std::printf("equations %zu\n", f.Equations);
    std::printf("band columns %zu\n", f.BandColumns);
    std::printf("renumbering seconds %.3f\n", f.RenumberSeconds);
    std::printf("assembly seconds %.3f\n", f.AssemblySeconds);
    std::printf("solving seconds %.3f\n", f.SolveSeconds);
    std::fflush(stdout);
}

struct TCase {
    const char* key;
    const char* name;
    TEntry entry;
    void (*build)(TStructuur&);
};

const TCase cases[] = {
    {"truss", "plane truss 100 x 100", BerekenVak2, [](TStructuur& s) { PlaneTruss(s, 100, 100); }},
    {"frame", "plane frame grid 100 x 100", BerekenRaam2,
     [](TStructuur& s) { PlaneFrameGrid(s, 100, 100); }},
    {"building", "space frame building 20 x 20 bays, 24 storeys", BerekenRaam3,
     [](TStructuur& s) { SpaceFrameBuilding(s, 20, 20, 24); }},
    {"grid", "space frame grid 100 x 100", BerekenRaam3,
     [](TStructuur& s) { SpaceFrameGrid(s, 100); }},
};

} // namespace

int main(int argc, char** argv) {
    for (const TCase& c : cases) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i)
            wanted = wanted || std::strcmp(argv[i], c.key) == 0;
        if (wanted)
            Run(c.name, c.entry, c.build);
    }
    return 0;
}
