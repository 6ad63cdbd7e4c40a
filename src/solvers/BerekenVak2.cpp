// The plane truss: pin-jointed members in the x-y plane, two translations per
// joint, axial force only.
#include "solvers/BerekenVak2.h"

#include "model/MemberAxes.h"
#include "solvers/SolverPipeline.h"
#include "solvers/TrussLoads.h"

namespace {

class TPlaneTruss final : public TElementKind {
public:
    TPlaneTruss() {
        Dof = 2;
        Component = {{0, 1, 0, 0, 0, 0}};
    }

    void AddOwnWeight(TSolveData& data, int m) const override {
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        if (!section)
            return;
        TStaaf& member = data.Structure.Members[m];
        const double h = -OwnWeightPerMetre(*section) * member.Length / 2;
        data.Block(member.Joint1)[1] += h;
        data.Block(member.Joint2)[1] += h;
        member.EndForces[0] -= h * member.Cy;
        member.EndForces[6] -= h * member.Cy;
        member.EndForces[1] -= h * member.Cx;
        member.EndForces[7] -= h * member.Cx;
    }

    void AddMemberLoad(TSolveData& data, const TStaafbelast& load, double f) const override {
        TStaaf& member = data.Structure.Members.Member(load.Member);
        const double L = member.Length, c = member.Cx, s = member.Cy;
        double nb = 0, ne = 0, tb = 0, te = 0;
        if (load.LoadType == 2) {
            te = f * load.Fz1 / L;
            tb = -te;
        } else {
            double a1 = 0, t1 = 0, a2 = 0, t2 = 0;
            LoadToLocal2D(a1, t1, load.Axes, f * load.Fx1, f * load.Fy1, c, s);
            if (load.LoadType == 5)
                LoadToLocal2D(a2, t2, load.Axes, f * load.Fx2, f * load.Fy2, c, s);
            nb = ne = AxialShare(load, L, a1, a2);
            const TEndShares t = TransverseShares(load, L, t1, t2);
            tb = t.Begin;
            te = t.End;
        }
        member.EndForces[0] -= nb;
        member.EndForces[6] -= ne;
        member.EndForces[1] -= tb;
        member.EndForces[7] -= te;
        double* b = data.Block(member.Joint1);
        double* e = data.Block(member.Joint2);
        b[0] += nb * c - tb * s;
        e[0] += ne * c - te * s;
        b[1] += nb * s + tb * c;
        e[1] += ne * s + te * c;
    }

    void AddTemperature(TSolveData& data, int m) const override {
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        if (!section || !material)
            return;
        TStaaf& member = data.Structure.Members[m];
        const double w = 1e-6 * material->Alpha * data.Structure.DeltaT * section->Ax * material->E;
        double* b = data.Block(member.Joint1);
        double* e = data.Block(member.Joint2);
        b[0] -= w * member.Cx;
        b[1] -= w * member.Cy;
        e[0] += w * member.Cx;
        e[1] += w * member.Cy;
        member.EndForces[0] += w;
        member.EndForces[6] -= w;
    }

    bool Stiffness(TSolveData& data, int m, double* ke) const override {
        if (!data.Sections[static_cast<std::size_t>(m)] ||
            !data.Materials[static_cast<std::size_t>(m)])
            return false;
        const double k = AxialStiffness(data, m);
        const TStaaf& member = data.Structure.Members[m];
        const double d[2] = {member.Cx, member.Cy};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const double v = k * d[i] * d[j];
                ke[i * 4 + j] = v;
                ke[(i + 2) * 4 + j + 2] = v;
                ke[i * 4 + j + 2] = -v;
                ke[(i + 2) * 4 + j] = -v;
            }
        return true;
    }

    void AddEndForces(TSolveData& data, int m, const double* u) const override {
        const double k = AxialStiffness(data, m);
        TStaaf& member = data.Structure.Members[m];
        const double delta = (u[2] - u[0]) * member.Cx + (u[3] - u[1]) * member.Cy;
        member.EndForces[0] -= k * delta;
        member.EndForces[6] += k * delta;
    }

    void EndForcesToGlobal(const TSolveData& data, int m, int end, double* g) const override {
        const TStaaf& member = data.Structure.Members[m];
        const double fx = member.EndForces[end == 0 ? 0 : 6];
        const double fy = member.EndForces[end == 0 ? 1 : 7];
        g[0] = member.Cx * fx - member.Cy * fy;
        g[1] = member.Cy * fx + member.Cx * fy;
    }

private:
    // EA / L in kN/m; 0 when the section or the material is not in the library.
    static double AxialStiffness(const TSolveData& data, int m) {
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        if (!section || !material)
            return 0;
        return section->Ax * material->E / data.Structure.Members[m].Length;
    }
};

} // namespace

void BerekenVak2(TStructuur& structure, const TLibrary& library, bool& Ok) {
    static const TPlaneTruss kind;
    RunSolver(structure, library, kind, Ok);
}
