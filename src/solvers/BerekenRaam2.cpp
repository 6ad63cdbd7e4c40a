// The plane frame: ux, uy, rz per joint, members with hinge codes 0, B, E, 2.
#include "solvers/BerekenRaam2.h"

#include "model/Kern.h"
#include "model/MemberAxes.h"
#include "model/Messages.h"
#include "solvers/Raam2Element.h"
#include "solvers/Raam2Loads.h"
#include "solvers/SolverPipeline.h"

namespace {

// Supplies the plane-frame steps that RunSolver works with: loads and temperature go to the two
// joint blocks and the member's end forces, Stiffness fills a 6 by 6 matrix, and AddEndForces
// takes six displacements back to end forces. The methods are const and keep nothing in the
// object; what changes during a run lives in TSolveData and its structure.
class TPlaneFrame final : public TElementKind {
public:
    TPlaneFrame() {
        Dof = 3;
        // The three freedoms take places 0, 1 and 5 of a six-component joint, the same places
        // EndForcesToGlobal reads from EndForces; the trailing zeros lie beyond Dof.
        Component = {{0, 1, 5, 0, 0, 0}};
        MemberCountFactor = 3;
        // A member that gives no stiffness still hands its loads to the supports,
        // so that the reactions keep balancing the loads.
        ReactionsWithoutElement = true;
        HasHinges = true;
    }

    void AddOwnWeight(TSolveData& data, int m) const override {
        TStaaf& member = data.Structure.Members[m];
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        if (section == nullptr)
            return;
        TRaam2Shares shares;
        // The weight goes in negated, and a false return leaves the joints and end forces
        // untouched.
        if (!Raam2OwnWeightShares(member.Hinge, -OwnWeightPerMetre(*section), member.Length,
                                  member.Cx, member.Cy, shares))
            return;
        Apply(data, member, shares);
    }

    void AddMemberLoad(TSolveData& data, const TStaafbelast& load, double f) const override {
        TStaaf& member = data.Structure.Members.Member(load.Member);
        TRaam2Load q;
        q.Type = load.LoadType;
        q.A = load.A;
        q.B = load.B;
        // The factor f scales forces and moment alike, while A and B pass unscaled.
        LoadToLocal2D(q.A1, q.T1, load.Axes, f * load.Fx1, f * load.Fy1, member.Cx, member.Cy);
        if (q.Type == 5)
            LoadToLocal2D(q.A2, q.T2, load.Axes, f * load.Fx2, f * load.Fy2, member.Cx, member.Cy);
        // The moment of type 2 is about z whatever the axes.
        q.M = f * load.Fz1;
        TRaam2Shares shares;
        if (!Raam2LoadShares(member.Hinge, member.Length, q, shares))
            return;
        Apply(data, member, shares);
    }

    void AddTemperature(TSolveData& data, int m) const override {
        TStaaf& member = data.Structure.Members[m];
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        // The hinge code is tested here because Raam2ApplyTemperature is not given it; for the
        // other loads the share functions receive the code and can refuse.
        if (section == nullptr || material == nullptr || !Raam2HingeDefined(member.Hinge))
            return;
        const double w = ThermalForce(*section, *material, data.Structure.DeltaT);
        Raam2ApplyTemperature(w, member.Cx, member.Cy, data.Block(member.Joint1),
                              data.Block(member.Joint2), member.EndForces);
    }

    // Returns false before writing to ke when the section, the material or a defined hinge is
    // missing.
    bool Stiffness(TSolveData& data, int m, double* ke) const override {
        const TStaaf& member = data.Structure.Members[m];
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        if (section == nullptr) {
            ShowMessage("Section not found");
            return false;
        }
        if (material == nullptr)
            return false;
        TRaam2Matrix k;
        if (!Raam2ElementMatrix(member.Hinge, member.Cx, member.Cy,
                                Raam2Stiffness(member, *section, *material), k)) {
            ShowMessage("The hinge is not defined");
            return false;
        }
        // ke is filled row by row, six values to a row: k[1][2] lands in ke[8].
        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t j = 0; j < 6; ++j)
                ke[i * 6 + j] = k[i][j];
        return true;
    }

    void AddEndForces(TSolveData& data, int m, const double* u) const override {
        TStaaf& member = data.Structure.Members[m];
        // Section and material are dereferenced without a test, so this may only be called for a
        // member that has both.
        const TRaam2Stiffness k =
            Raam2Stiffness(member, *data.Sections[static_cast<std::size_t>(m)],
                           *data.Materials[static_cast<std::size_t>(m)]);
        const TRaam2Vector d = {u[0], u[1], u[2], u[3], u[4], u[5]};
        Raam2AddEndForces(member.Hinge, member.Cx, member.Cy, k, d, member.EndForces);
    }

    void EndForcesToGlobal(const TSolveData& data, int m, int end, double* global) const override {
        const TStaaf& member = data.Structure.Members[m];
        const std::size_t at = end == 0 ? 0 : 6;
        const double fx = member.EndForces[at], fy = member.EndForces[at + 1];
        // Turns the local end force by the member's direction cosines. With Cx = 0.6, Cy = 0.8, fx
        // = 10 and fy = 5 this gives 0.6 * 10 - 0.8 * 5 = 2 and 0.8 * 10 + 0.6 * 5 = 11. The
        // moment about z is the same in both systems.
        global[0] = member.Cx * fx - member.Cy * fy;
        global[1] = member.Cy * fx + member.Cx * fy;
        global[2] = member.EndForces[at + 5];
    }

private:
    static void Apply(TSolveData& data, TStaaf& member, const TRaam2Shares& shares) {
        Raam2ApplyShares(shares, member.Hinge, member.Cx, member.Cy, data.Block(member.Joint1),
                         data.Block(member.Joint2), member.EndForces);
    }
};

} // namespace

void BerekenRaam2(TStructuur& structure, const TLibrary& library, bool& Ok) {
    // Built on the first call and shared by later ones, which works because the object holds no
    // data of a run.
    static const TPlaneFrame kind;
    RunSolver(structure, library, kind, Ok);
}
