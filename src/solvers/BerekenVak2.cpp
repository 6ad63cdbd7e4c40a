// The plane truss: pin-jointed members in the x-y plane, two translations per
// joint, axial force only.
#include "solvers/BerekenVak2.h"

#include "model/MemberAxes.h"
#include "solvers/SolverPipeline.h"
#include "solvers/TrussElement.h"
#include "solvers/TrussLoads.h"

namespace {

// Plugs the plane truss into RunSolver. Component maps a joint's equation k to a load or support
// component; the pipeline reads the first Dof entries, here x and y.
class TPlaneTruss final : public TTrussElement<2> {
public:
    TPlaneTruss() {
        Dof = 2;
        Component = {{0, 1, 0, 0, 0, 0}};
    }

    void AddOwnWeight(TSolveData& data, int m) const override {
        AddHalfWeights(data, m, data.Structure.Members[m].Cx);
    }

    void AddMemberLoad(TSolveData& data, const TStaafbelast& load, double f) const override {
        TStaaf& member = data.Structure.Members.Member(load.Member);
        const double L = member.Length, c = member.Cx, s = member.Cy;
        double nb = 0, ne = 0, tb = 0, te = 0;
        // The joints have no rotation to take a moment, so it becomes two opposite transverse
        // forces, wherever it stands: 6 kNm on a member of 3 m gives -2 kN at the begin and 2 kN
        // at the end.
        if (load.LoadType == 2) {
            te = f * load.Fz1 / L;
            tb = -te;
        } else {
            double a1 = 0, t1 = 0, a2 = 0, t2 = 0;
            LoadToLocal2D(a1, t1, load.Axes, f * load.Fx1, f * load.Fy1, c, s);
            if (load.LoadType == 5)
                LoadToLocal2D(a2, t2, load.Axes, f * load.Fx2, f * load.Fy2, c, s);
            const TEndShares n = BarShares(load.LoadType, L, load.A, load.B, a1, a2);
            const TEndShares t = BarShares(load.LoadType, L, load.A, load.B, t1, t2);
            nb = n.Begin;
            ne = n.End;
            tb = t.Begin;
            te = t.End;
        }
        // The end forces start from the negated shares, in member axes; the pipeline adds the
        // stiffness response after the solve.
        member.EndForces[0] -= nb;
        member.EndForces[6] -= ne;
        member.EndForces[1] -= tb;
        member.EndForces[7] -= te;
        double* b = data.Block(member.Joint1);
        double* e = data.Block(member.Joint2);
        // Axial shares run along (c, s), transverse ones along (-s, c). For an upright member, c =
        // 0 and s = 1, tb enters global x as -tb.
        b[0] += nb * c - tb * s;
        e[0] += ne * c - te * s;
        b[1] += nb * s + tb * c;
        e[1] += ne * s + te * c;
    }

    void EndForcesToGlobal(const TSolveData& data, int m, int end, double* g) const override {
        const TStaaf& member = data.Structure.Members[m];
        const double fx = member.EndForces[end == 0 ? 0 : 6];
        const double fy = member.EndForces[end == 0 ? 1 : 7];
        g[0] = member.Cx * fx - member.Cy * fy;
        g[1] = member.Cy * fx + member.Cx * fy;
    }
};

} // namespace

void BerekenVak2(TStructuur& structure, const TLibrary& library, bool& Ok) {
    static const TPlaneTruss kind;
    RunSolver(structure, library, kind, Ok);
}
