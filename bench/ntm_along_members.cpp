// Times the evaluation along all members of a space frame: a chain of members
// with a few member loads each, listed in an order unrelated to the members.
// Usage: ntm_along_members [members] [loads per member] [divisions]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "results/NTM.h"

// Times BerekenAll by itself: no solver runs, and random end forces and displacements take the
// place of its results. Sections, joints and members come first, then UpdateGeometry, which is
// given the joints and sections, then displacements and loads. The fixed seed repeats the same
// input for the same arguments and standard library. BerekenAll then runs twice on the same
// structure, to tell the cost of the first allocation from that of the evaluation.
int main(int argc, char** argv) {
    const int members = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int perMember = argc > 2 ? std::atoi(argv[2]) : 3;
    const int divisions = argc > 3 ? std::atoi(argv[3]) : 20;

    TStructuur s;
    s.Is3D = true;
    s.IsFrame = true;
    s.DofPerJoint = 6;
    TLibrary lib;
    TProfiel section;
    section.Name = "IPE 300";
    section.Ax = 53.8;
    section.It = 20.1;
    section.Iy = 603.8;
    section.Ix = 8356;
    section.Ex = 150;
    section.Ey = 75;
    section.Et = 10.7;
    section.M = 42.2;
    section.Sx = 314;
    section.Tw = 7.1;
    lib.Sections.Add(section);
    TMateriaal steel;
    steel.Name = "S235";
    steel.E = 21000;
    steel.Re = 235;
    lib.Materials.Add(steel);

    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    // A chain needs one joint more than it has members, as member n runs from joint n to n + 1.
    for (int j = 1; j <= members + 1; ++j)
        s.Joints.Add(TKnoop{j, j, 3.0 * j, 0.2 * (j % 7), 0.1 * (j % 5)});
    for (int n = 1; n <= members; ++n) {
        TStaaf m;
        m.Number = n;
        m.Joint1 = n;
        m.Joint2 = n + 1;
        m.SectionName = "IPE 300";
        m.MaterialName = "S235";
        m.Hinge = n % 4 == 0 ? 'B' : '0';
        m.CreateParts();
        for (double& f : m.EndForces)
            f = 10 * u(rng);
        s.Members.Add(m);
    }
    s.Members.UpdateGeometry(s.Joints, true, lib.Sections);
    // Six values for each joint, matching DofPerJoint.
    s.Displacements.resize(static_cast<std::size_t>(members + 1) * 6);
    for (double& d : s.Displacements)
        d = 1e-3 * u(rng);
    std::uniform_int_distribution<int> member(1, members), type(1, 5);
    for (int i = 0; i < members * perMember; ++i) {
        TStaafbelast l;
        // Drawn at random, so perMember is an average: some members get no load and others
        // several, and the loads of one member lie scattered through the list.
        l.Member = member(rng);
        // Cycles through load cases 1 to 9.
        l.LoadCase = 1 + i % 9;
        l.LoadType = type(rng);
        l.Axes = i % 2 ? 'G' : 'L';
        l.A = 0.5;
        l.B = 1.5;
        l.Fx1 = u(rng);
        l.Fy1 = u(rng);
        l.Fz1 = u(rng);
        l.Fx2 = u(rng);
        l.Fy2 = u(rng);
        l.Fz2 = u(rng);
        s.MemberLoads.Add(l);
    }
    s.OwnWeight = true;

    // Both ends count, so 20 divisions give 21 points per member and 100000 members give 2.1
    // million points.
    const double points = static_cast<double>(members) * (divisions + 1);
    std::printf("members %d\nmember loads %d\ndivisions %d\n", members, s.MemberLoads.Count(),
                divisions);
    // The first run allocates every member's points; later runs reuse them.
    for (const char* run : {"first", "again"}) {
        const auto t0 = std::chrono::steady_clock::now();
        BerekenAll(s, lib, divisions);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%s seconds %.3f (ns per point %.1f)\n", run, seconds,
                    seconds / points * 1e9);
    }
    // One result from the middle of the chain, to compare between builds: if it differs for the
    // same input, the evaluation has changed and not just its speed.
    std::printf("check %.6g\n", s.Members[members / 2].MaxRecord.SRes);
}
