// The large structures of the benchmarks, built in memory: a space frame
// building and a plane frame grid, with the steel library they need.
#pragma once

#include <array>
#include <utility>

#include "model/Kern.h"

namespace bench {

// Published values of two hot-rolled sections (EN 10365) in the library's
// units: cm2, cm4, cm3, mm, kg/m.
inline TProfiel Section(const char* name, double a, double ix, double iy, double it, double wx,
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

inline TLibrary SteelLibrary() {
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

inline int AddJoint(TStructuur& s, double x, double y, double z) {
    const int n = s.Joints.Count() + 1;
    s.Joints.Add(TKnoop{n, 0, x, y, z});
    return n;
}

inline int AddMember(TStructuur& s, int a, int b, const char* section, int angle = 0) {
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

inline void Fix(TStructuur& s, int joint, bool space) {
    TSteun support;
    support.Joint = joint;
    support.Codes = space ? std::array<char, 6>{'R', 'R', 'R', 'R', 'R', 'R'}
                          : std::array<char, 6>{'R', 'R', ' ', ' ', ' ', 'R'};
    s.Supports.Add(support);
}

inline void AddJointLoad(TStructuur& s, int joint, int loadCase, double fx) {
    TKnoopBelast load;
    load.Joint = joint;
    load.LoadCase = loadCase;
    load.Fx = fx;
    s.JointLoads.Add(load);
}

inline void AddFloorLoad(TStructuur& s, int member, double q) {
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
inline TStructuur Building(int bays, int storeys) {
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
inline TStructuur Grid(int columns, int rows) {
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

} // namespace bench
