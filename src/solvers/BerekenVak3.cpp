// The space truss: pin-jointed members, three translations per joint, axial
// force only.
#include "solvers/BerekenVak3.h"

#include "model/MemberAxes.h"
#include "solvers/SolverPipeline.h"
#include "solvers/TrussLoads.h"

namespace {

class TSpaceTruss final : public TElementKind {
public:
    TSpaceTruss() {
        Dof = 3;
        Component = {{0, 1, 2, 0, 0, 0}};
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
        member.EndForces[1] -= h * member.Cxz;
        member.EndForces[7] -= h * member.Cxz;
    }

    void AddMemberLoad(TSolveData& data, const TStaafbelast& load, double f) const override {
        TStaaf& member = data.Structure.Members.Member(load.Member);
        const double L = member.Length;
        auto toLocal = [&](double fx, double fy, double fz, double local[3]) {
            LoadToLocal3D(local[0], local[1], local[2], f * fx, f * fy, f * fz, member.Cx,
                          member.Cy, member.Cz, member.Cxz, load.Axes, true);
        };
        double v1[3] = {0, 0, 0}, v2[3] = {0, 0, 0};
        toLocal(load.Fx1, load.Fy1, load.Fz1, v1);
        double begin[3] = {0, 0, 0}, end[3] = {0, 0, 0}; // along member x, y, z
        if (load.LoadType == 2) {
            // Moments about member y and z become a couple of transverse
            // forces; torsion has nowhere to go in a truss.
            end[1] = v1[2] / L;
            begin[1] = -v1[2] / L;
            begin[2] = v1[1] / L;
            end[2] = -v1[1] / L;
        } else {
            if (load.LoadType == 5)
                toLocal(load.Fx2, load.Fy2, load.Fz2, v2);
            begin[0] = end[0] = AxialShare(load, L, v1[0], v2[0]);
            for (int k = 1; k < 3; ++k) {
                const TEndShares t = TransverseShares(load, L, v1[k], v2[k]);
                begin[k] = t.Begin;
                end[k] = t.End;
            }
        }
        for (int k = 0; k < 3; ++k) {
            member.EndForces[static_cast<std::size_t>(k)] -= begin[k];
            member.EndForces[static_cast<std::size_t>(k) + 6] -= end[k];
        }
        for (int side = 0; side < 2; ++side) {
            double* share = side == 0 ? begin : end;
            LocalToGlobal3D(share[0], share[1], share[2], member.Cx, member.Cy, member.Cz,
                            member.Cxz, true);
            double* block = data.Block(side == 0 ? member.Joint1 : member.Joint2);
            for (int k = 0; k < 3; ++k)
                block[k] += share[k];
        }
    }

    void AddTemperature(TSolveData& data, int m) const override {
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        if (!section || !material)
            return;
        TStaaf& member = data.Structure.Members[m];
        const double w = 1e-6 * material->Alpha * data.Structure.DeltaT * section->Ax * material->E;
        const double d[3] = {member.Cx, member.Cy, member.Cz};
        double* b = data.Block(member.Joint1);
        double* e = data.Block(member.Joint2);
        for (int k = 0; k < 3; ++k) {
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
        const TStaaf& member = data.Structure.Members[m];
        const double d[3] = {member.Cx, member.Cy, member.Cz};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const double v = k * d[i] * d[j];
                ke[i * 6 + j] = v;
                ke[(i + 3) * 6 + j + 3] = v;
                ke[i * 6 + j + 3] = -v;
                ke[(i + 3) * 6 + j] = -v;
            }
        return true;
    }

    void AddEndForces(TSolveData& data, int m, const double* u) const override {
        const double k = AxialStiffness(data, m);
        TStaaf& member = data.Structure.Members[m];
        const double delta =
            (u[3] - u[0]) * member.Cx + (u[4] - u[1]) * member.Cy + (u[5] - u[2]) * member.Cz;
        member.EndForces[0] -= k * delta;
        member.EndForces[6] += k * delta;
    }

    void EndForcesToGlobal(const TSolveData& data, int m, int end, double* g) const override {
        const TStaaf& member = data.Structure.Members[m];
        const std::size_t at = end == 0 ? 0 : 6;
        const double fx = member.EndForces[at], fy = member.EndForces[at + 1],
                     fz = member.EndForces[at + 2];
        double c1 = 1, c3 = 0;
        if (member.Cxz >= VerticalLimit) {
            c1 = member.Cx / member.Cxz;
            c3 = member.Cz / member.Cxz;
        }
        g[0] = member.Cx * fx - member.Cy * c1 * fy - c3 * fz;
        g[1] = member.Cy * fx + member.Cxz * fy;
        g[2] = member.Cz * fx - member.Cy * c3 * fy + c1 * fz;
    }

private:
    static double AxialStiffness(const TSolveData& data, int m) {
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        if (!section || !material)
            return 0;
        return section->Ax * material->E / data.Structure.Members[m].Length;
    }
};

} // namespace

void BerekenVak3(TStructuur& structure, const TLibrary& library, bool& Ok) {
    static const TSpaceTruss kind;
    RunSolver(structure, library, kind, Ok);
}
