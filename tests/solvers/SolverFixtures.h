// A small structure built in memory for the solver tests, with one section
// "S" and one material "M" in its library.
#pragma once

#include <string>

#include "model/Kern.h"

using TSolverEntry = void (*)(TStructuur&, const TLibrary&, bool&);

// Holds a structure and its library together, fills them through short calls, runs one solver on
// them and reads the results back. Joints and members are known by the numbers that Joint and
// Member return, so those calls come first, and supports and loads refer to them. The support and
// load calls return a reference through which a test can still change the entry before Solve. U, N
// and the reaction readers make sense only after a successful Solve.
struct TModel {
    TStructuur s;
    TLibrary lib;

    // Ax in cm2, E in kN/cm2; the other section values make frames usable too.
    explicit TModel(bool is3D = false, bool isFrame = false, double ax = 10, double e = 21000) {
        s.Is3D = is3D;
        s.IsFrame = isFrame;
        TProfiel p;
        p.Name = "S";
        p.Ax = ax;
        p.Ix = 1000;
        p.Iy = 500;
        p.It = 100;
        p.M = 100;
        lib.Sections.Add(p);
        TMateriaal m;
        m.Name = "M";
        m.E = e;
        m.G = 8100;
        // Counted in millionths per degree: 30 degrees give a strain of 12e-6 x 30 = 0.00036.
        m.Alpha = 12;
        lib.Materials.Add(m);
    }

    int Joint(double x, double y, double z = 0) {
        // Numbers run 1, 2, 3 in the order of adding, which the range check in Solve relies on.
        const int n = s.Joints.Count() + 1;
        s.Joints.Add(TKnoop{n, 0, x, y, z});
        return n;
    }

    int Member(int a, int b, const char* section = "S", const char* material = "M") {
        TStaaf m;
        m.Number = s.Members.Count() + 1;
        m.Joint1 = a;
        m.Joint2 = b;
        m.SectionName = section;
        m.MaterialName = material;
        m.Hinge = '0';
        m.CreateParts();
        s.Members.Add(m);
        return m.Number;
    }

    // Codes in the order Rx, Ry, Rz, Mx, My, Mz; missing ones are blank.
    TSteun& Support(int joint, const std::string& codes, double vx = 0, double vy = 0,
                    double vz = 0) {
        TSteun st;
        st.Joint = joint;
        // The position picks the direction: "RR   D" sets Rx, Ry and, as sixth character, Mz.
        for (std::size_t k = 0; k < codes.size() && k < 6; ++k)
            st.Codes[k] = codes[k];
        st.Values = {vx, vy, vz};
        return s.Supports.Add(st);
    }

    TKnoopBelast& JointLoad(int joint, double fx, double fy, double fz = 0, int loadCase = 1) {
        TKnoopBelast l;
        l.Joint = joint;
        l.LoadCase = loadCase;
        l.Fx = fx;
        l.Fy = fy;
        l.Fz = fz;
        return s.JointLoads.Add(l);
    }

    // With type 5, a is the start and b the length: 1 and 4 load the stretch from 1 m to 5 m.
    TStaafbelast& MemberLoad(int member, int type, char axes, double a, double b, double fx1,
                             double fy1, double fz1 = 0, double fx2 = 0, double fy2 = 0,
                             double fz2 = 0, int loadCase = 1) {
        TStaafbelast l;
        l.Member = member;
        l.LoadCase = loadCase;
        l.LoadType = type;
        l.Axes = axes;
        l.A = a;
        l.B = b;
        l.Fx1 = fx1;
        l.Fy1 = fy1;
        l.Fz1 = fz1;
        l.Fx2 = fx2;
        l.Fy2 = fy2;
        l.Fz2 = fz2;
        return s.MemberLoads.Add(l);
    }

    // What the Calculate command does before it calls a solver.
    bool Solve(TSolverEntry solver) {
        // Results of an earlier run must not pass for new ones when the solver gives up.
        s.Displacements.clear();
        s.Members.ResetResults();
        const int n = s.Joints.Count();
        for (TStaaf& m : s.Members)
            if (m.Joint1 >= 1 && m.Joint1 <= n && m.Joint2 >= 1 && m.Joint2 <= n)
                m.UpdateGeometry(s.Joints, s.Is3D, lib.Sections);
        bool ok = false;
        solver(s, lib, ok);
        return ok;
    }

    // SeqOf counts from 1 and k from 0: with 2 displacements per joint, the second joint's y is at
    // (2 - 1) * 2 + 1 = 3.
    double U(int joint, int k) const {
        return s.Displacements[static_cast<std::size_t>(
            (s.Joints.SeqOf(joint) - 1) * s.DofPerJoint + k)];
    }
    // Axial force, positive in tension.
    double N(int member) const { return s.Members.Member(member).EndForces[6]; }
    const TSteun& SupportOf(int joint) const {
        int i = 0;
        s.Supports.FindByJoint(joint, i);
        return s.Supports[i];
    }
    double Reaction(int joint, int k) const {
        return SupportOf(joint).Reactions[static_cast<std::size_t>(k)];
    }
    double ReactionSum(int k) const {
        double sum = 0;
        for (const TSteun& st : s.Supports)
            sum += st.Reactions[static_cast<std::size_t>(k)];
        return sum;
    }
};
