// A small calculated plane frame for the report tests: a cantilever of two
// IPE300 members along x, 2 m each, fixed at joint 1, with 20 kN pushing along
// the axis and 10 kN down at the free joint 3. Its results are set by hand from
// the closed forms of a cantilever (EI = 21000 * 8356 / 10000 kNm2,
// EA = 21000 * 53.8 kN):
//   v(x) = -P x^2 (3L - x) / (6 EI),  rotation -P x (2L - x) / (2 EI),
//   u(x) = -F x / EA, shear 10 kN, moment 10 (4 - x) kNm hogging.
// tests/data/make_report_golden.py builds the same frame on its own.
#pragma once

#include <string>

#include "model/Kern.h"

namespace reporttest {

constexpr double P = 10; // kN, down at joint 3
constexpr double F = 20; // kN, towards joint 1 at joint 3
constexpr double L = 4;  // m
constexpr double EI = 21000.0 * 8356 / 10000;
constexpr double EA = 21000.0 * 53.8;

inline double V(double x) {
    return -P * x * x * (3 * L - x) / (6 * EI);
}
inline double Rotation(double x) {
    return -P * x * (2 * L - x) / (2 * EI);
}
inline double U(double x) {
    return -F * x / EA;
}

inline TProfiel Ipe300() {
    TProfiel s;
    s.Name = "IPE300";
    s.Ax = 53.8;
    s.It = 20.1;
    s.Iy = 603.8;
    s.Ix = 8356;
    s.Ex = 150;
    s.Ey = 75;
    s.Et = 10.7;
    s.M = 42.2;
    s.Sx = 314;
    s.Tw = 7.1;
    s.Tf = 10.7;
    s.H = 300;
    s.B = 150;
    s.R = 15;
    s.Shape = "I";
    s.Fabric = "R";
    return s;
}

inline TLibrary Library(int units) {
    TLibrary lib;
    lib.UnitSystem = units;
    TProfiel unused = Ipe300();
    unused.Name = "HEA100";
    unused.Ax = 21.2;
    lib.Sections.Add(unused);
    lib.Sections.Add(Ipe300());
    TMateriaal steel;
    steel.Name = "S235";
    steel.E = 21000;
    steel.G = 8100;
    steel.Re = 235;
    steel.Alpha = 12;
    TMateriaal other = steel;
    other.Name = "S355";
    other.Re = 355;
    lib.Materials.Add(other);
    lib.Materials.Add(steel);
    return lib;
}

inline TStaaf Member(int number, int j1, int j2) {
    TStaaf m;
    m.CreateParts();
    m.Number = number;
    m.Joint1 = j1;
    m.Joint2 = j2;
    m.SectionName = "IPE300";
    m.MaterialName = "S235";
    m.Hinge = '0';
    m.Angle = 0;
    m.Length = 2;
    m.Cx = 1;
    m.Cxz = 1;
    m.Weight = 2 * 42.2;
    m.BucklingFactor = 2.0;
    m.CheckOK = true;
    return m;
}

// The frame as entered, not calculated.
inline TStructuur Cantilever() {
    TStructuur s;
    s.FileName = "C:\\Frames\\cantilever.kvl";
    s.HeaderLines = {"Cantilever for the report tests", "Two members, one fixed end"};
    s.IsFrame = true;
    s.DofPerJoint = 3;
    for (int j = 1; j <= 3; ++j) {
        TKnoop k;
        k.Number = j;
        k.Seq = j;
        k.X = 2.0 * (j - 1);
        s.Joints.Add(k);
    }
    s.Members.Add(Member(1, 1, 2));
    s.Members.Add(Member(2, 2, 3));
    TSteun fixed;
    fixed.Joint = 1;
    fixed.Codes = {'R', 'R', ' ', ' ', ' ', 'R'};
    s.Supports.Add(fixed);
    TKnoopBelast tip;
    tip.Joint = 3;
    tip.LoadCase = 1;
    tip.Fx = -F;
    tip.Fy = -P;
    s.JointLoads.Add(tip);
    // Loads of a case switched off: listed and counted, but not in the results.
    s.CaseFactors[2] = 0;
    TStaafbelast linear;
    linear.Member = 1;
    linear.LoadCase = 2;
    linear.LoadType = 5;
    linear.Axes = 'G';
    linear.Fy1 = -2;
    linear.Fy2 = -4;
    linear.A = 0.5;
    linear.B = 1.0;
    s.MemberLoads.Add(linear);
    TStaafbelast uniform;
    uniform.Member = 2;
    uniform.LoadCase = 2;
    uniform.LoadType = 3;
    uniform.Axes = 'L';
    uniform.Fy1 = -1.5;
    uniform.Fy2 = -1.5;
    s.MemberLoads.Add(uniform);
    s.TotalWeight = 999; // stale: the report sums the members
    return s;
}

// The same frame with the results of a calculation, member 2 chosen for its
// internal-force table.
inline TStructuur CalculatedCantilever() {
    TStructuur s = Cantilever();
    s.Calculated = true;
    s.Displacements = {0, 0, 0, U(2), V(2), Rotation(2), U(4), V(4), Rotation(4)};
    s.Members[0].EndForces = {F, P, 0, 0, 0, P * 4, -F, -P, 0, 0, 0, -P * 2};
    s.Members[1].EndForces = {F, P, 0, 0, 0, P * 2, -F, -P, 0, 0, 0, 0};
    s.Supports[0].Reactions = {F, P, 0, 0, 0, P * 4};
    TStaaf& m = s.Members[1];
    m.NtmSelected = true;
    for (int i = 0; i <= 2; ++i) {
        Tntm p;
        p.Distance = i;
        p.N = -F;
        p.Ty = P;
        p.Mz = -P * (2 - i);
        p.DeflectionY = V(2 + i);
        m.Points.Add(p);
    }
    return s;
}

} // namespace reporttest
