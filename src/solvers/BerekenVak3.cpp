// The space truss: pin-jointed members, three translations per joint, axial
// force only.
#include "solvers/BerekenVak3.h"

#include <cmath>
#include <string>

#include "model/MemberAxes.h"
#include "solvers/SolverPipeline.h"
#include "solvers/TrussElement.h"
#include "solvers/TrussLoads.h"

namespace {

// Gives RunSolver the space truss: element loads, the refusal of torsion and the turn of end
// forces to global axes. Positions 0 to 2 of the end forces belong to the begin joint, 6 to 8 to
// the end joint.
class TSpaceTruss final : public TTrussElement<3> {
public:
    TSpaceTruss() {
        Dof = 3;
        Component = {{0, 1, 2, 0, 0, 0}};
    }

    void AddOwnWeight(TSolveData& data, int m) const override {
        AddHalfWeights(data, m, data.Structure.Members[m].Cxz);
    }

    void AddMemberLoad(TSolveData& data, const TStaafbelast& load, double f) const override {
        TStaaf& member = data.Structure.Members.Member(load.Member);
        const double L = member.Length;
        // The case factor f enters here, before the shares are worked out, so nothing further down
        // may multiply by it again.
        auto toLocal = [&](double fx, double fy, double fz, double local[3]) {
            LoadToLocal3D(local[0], local[1], local[2], f * fx, f * fy, f * fz, member.Cx,
                          member.Cy, member.Cz, member.Cxz, load.Axes, true);
        };
        double v1[3] = {0, 0, 0}, v2[3] = {0, 0, 0};
        toLocal(load.Fx1, load.Fy1, load.Fz1, v1);
        double begin[3] = {0, 0, 0}, end[3] = {0, 0, 0}; // along member x, y, z
        if (load.LoadType == 2) {
            // Moments about member y and z become a couple of transverse
            // forces; a torsion part is refused by the data check.
            end[1] = v1[2] / L;
            begin[1] = -v1[2] / L;
            // About y the signs are the reverse of those about z, because a force along +z at the
            // far end turns the member negatively about y. With 6 kNm and L = 3 m the begin gets 2
            // kN and the end -2 kN.
            begin[2] = v1[1] / L;
            end[2] = -v1[1] / L;
        } else {
            if (load.LoadType == 5)
                toLocal(load.Fx2, load.Fy2, load.Fz2, v2);
            for (int k = 0; k < 3; ++k) {
                const TEndShares t = BarShares(load.LoadType, L, load.A, load.B, v1[k], v2[k]);
                begin[k] = t.Begin;
                end[k] = t.End;
            }
        }
        // This must come before the next loop: the end forces are kept in member axes, while
        // LocalToGlobal3D turns begin and end into global components in place.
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

    // A truss member carries no torsion: a torque about its axis would vanish.
    bool MemberLoadFault(const TSolveData& data, const TStaafbelast& load,
                         std::string& fault) const override {
        if (load.LoadType != 2)
            return false;
        const TStaaf& member = data.Structure.Members.Member(load.Member);
        double x = 0, y = 0, z = 0;
        LoadToLocal3D(x, y, z, load.Fx1, load.Fy1, load.Fz1, member.Cx, member.Cy, member.Cz,
                      member.Cxz, load.Axes, true);
        // The axial part is measured against the whole moment, so the test does not depend on the
        // load's size or its case factor. A moment of zero passes, as 0 <= 0.
        if (std::fabs(x) <= TorqueRoundOff * std::hypot(x, y, z))
            return false;
        fault = "Member " + std::to_string(member.Number) +
                " cannot carry the torque of its member load: a truss member carries no torsion.";
        return true;
    }

    void EndForcesToGlobal(const TSolveData& data, int m, int end, double* g) const override {
        const TStaaf& member = data.Structure.Members[m];
        const std::size_t at = end == 0 ? 0 : 6;
        const double fx = member.EndForces[at], fy = member.EndForces[at + 1],
                     fz = member.EndForces[at + 2];
        // The horizontal direction (c1, c3) cannot be found by division when the member is almost
        // vertical, so it is then taken as global x. A member straight up, Cy = 1 and Cxz = 0,
        // gives g = (-fy, fx, fz).
        double c1 = 1, c3 = 0;
        if (member.Cxz >= VerticalLimit) {
            c1 = member.Cx / member.Cxz;
            c3 = member.Cz / member.Cxz;
        }
        g[0] = member.Cx * fx - member.Cy * c1 * fy - c3 * fz;
        g[1] = member.Cy * fx + member.Cxz * fy;
        g[2] = member.Cz * fx - member.Cy * c3 * fy + c1 * fz;
    }
};

} // namespace

void BerekenVak3(TStructuur& structure, const TLibrary& library, bool& Ok) {
    // One constant object serves all calls; what changes during a solve lives in TSolveData.
    static const TSpaceTruss kind;
    RunSolver(structure, library, kind, Ok);
}
