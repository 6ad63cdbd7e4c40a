// What the plane and the space truss share: a pin-jointed member with axial
// stiffness only, in D dimensions. The kinds add their own weight, member
// loads and the turning of end forces to global axes.
#pragma once

#include <array>
#include <cstddef>

#include "solvers/SolverPipeline.h"

template <int D> class TTrussElement : public TElementKind {
public:
    void AddTemperature(TSolveData& data, int m) const override {
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        if (!section || !material)
            return;
        TStaaf& member = data.Structure.Members[m];
        const double w = 1e-6 * material->Alpha * data.Structure.DeltaT * section->Ax * material->E;
        const std::array<double, D> d = Direction(member);
        double* b = data.Block(member.Joint1);
        double* e = data.Block(member.Joint2);
        for (int k = 0; k < D; ++k) {
            b[k] -= w * d[k];
            e[k] += w * d[k];
        }
        member.EndForces[0] += w;
        member.EndForces[6] -= w;
    }

    bool Stiffness(TSolveData& data, int m, double* ke) const override {
        if (!data.Sections[static_cast<std::size_t>(m)] ||
            !data.Materials[static_cast<std::size_t>(m)])
            return false;
        const double k = AxialStiffness(data, m);
        const std::array<double, D> d = Direction(data.Structure.Members[m]);
        constexpr int n = 2 * D;
        for (int i = 0; i < D; ++i)
            for (int j = 0; j < D; ++j) {
                const double v = k * d[i] * d[j];
                ke[i * n + j] = v;
                ke[(i + D) * n + j + D] = v;
                ke[i * n + j + D] = -v;
                ke[(i + D) * n + j] = -v;
            }
        return true;
    }

    void AddEndForces(TSolveData& data, int m, const double* u) const override {
        const double k = AxialStiffness(data, m);
        TStaaf& member = data.Structure.Members[m];
        const std::array<double, D> d = Direction(member);
        double delta = 0;
        for (int i = 0; i < D; ++i)
            delta += (u[i + D] - u[i]) * d[i];
        member.EndForces[0] -= k * delta;
        member.EndForces[6] += k * delta;
    }

protected:
    // The member's direction cosines in the structure's plane or space.
    static std::array<double, D> Direction(const TStaaf& member) {
        if constexpr (D == 2)
            return {member.Cx, member.Cy};
        else
            return {member.Cx, member.Cy, member.Cz};
    }

    // EA / L in kN/m; 0 when the section or the material is not in the library.
    static double AxialStiffness(const TSolveData& data, int m) {
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        if (!section || !material)
            return 0;
        return section->Ax * material->E / data.Structure.Members[m].Length;
    }

    // Own weight: half to each joint in -y, with its components along and
    // across the member (transverse cosine Cx in the plane, Cxz in space).
    static void AddHalfWeights(TSolveData& data, int m, double transverseCosine) {
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        if (!section)
            return;
        TStaaf& member = data.Structure.Members[m];
        const double h = -OwnWeightPerMetre(*section) * member.Length / 2;
        data.Block(member.Joint1)[1] += h;
        data.Block(member.Joint2)[1] += h;
        member.EndForces[0] -= h * member.Cy;
        member.EndForces[6] -= h * member.Cy;
        member.EndForces[1] -= h * transverseCosine;
        member.EndForces[7] -= h * transverseCosine;
    }
};
