// The space frame: ux, uy, uz, rx, ry, rz per joint, members with hinge codes
// 0, B, E, 2.
#include "solvers/BerekenRaam3.h"

#include "model/Kern.h"
#include "model/MemberAxes.h"
#include "model/Messages.h"
#include "solvers/Raam2Loads.h"
#include "solvers/Raam3Element.h"
#include "solvers/Raam3Loads.h"
#include "solvers/SolverPipeline.h"

namespace {

bool HingeDefined(char hinge) {
    return hinge == '0' || hinge == 'B' || hinge == 'E' || hinge == '2';
}

class TSpaceFrame final : public TElementKind {
public:
    TSpaceFrame() {
        Dof = 6;
        Component = {{0, 1, 2, 3, 4, 5}};
        MemberCountFactor = 6;
        CountCheckMessage = "The global Construction is not stable.";
        // A member that gives no stiffness still hands its loads to the supports,
        // so that the reactions keep balancing the loads.
        ReactionsWithoutElement = true;
    }

    void AddOwnWeight(TSolveData& data, int m) const override {
        TStaaf& member = data.Structure.Members[m];
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        if (section == nullptr)
            return;
        const TRotation r = MemberRotation(member);
        TRaam3Shares shares;
        if (!Raam3OwnWeightShares(member.Hinge, r, -OwnWeightPerMetre(*section), member.Length,
                                  shares))
            return;
        Apply(data, member, r, shares);
    }

    void AddMemberLoad(TSolveData& data, const TStaafbelast& load, double f) const override {
        TStaaf& member = data.Structure.Members.Member(load.Member);
        const TRotation r = MemberRotation(member);
        TRaam3Load q;
        q.Type = load.LoadType;
        q.A = load.A;
        q.B = load.B;
        q.P = {f * load.Fx1, f * load.Fy1, f * load.Fz1};
        Raam3LoadToLocal(r, load.Axes, q.P[0], q.P[1], q.P[2]);
        if (q.Type == 5) {
            q.P2 = {f * load.Fx2, f * load.Fy2, f * load.Fz2};
            Raam3LoadToLocal(r, load.Axes, q.P2[0], q.P2[1], q.P2[2]);
        }
        TRaam3Shares shares;
        if (!Raam3LoadShares(member.Hinge, member.Length, q, shares))
            return;
        Apply(data, member, r, shares);
    }

    void AddTemperature(TSolveData& data, int m) const override {
        TStaaf& member = data.Structure.Members[m];
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        if (section == nullptr || material == nullptr || !HingeDefined(member.Hinge))
            return;
        const double w = ThermalForce(*section, *material, data.Structure.DeltaT);
        Raam3ApplyTemperature(w, member.Cx, member.Cy, member.Cz, data.Block(member.Joint1),
                              data.Block(member.Joint2), member.EndForces);
    }

    bool Stiffness(TSolveData& data, int m, double* ke) const override {
        const TStaaf& member = data.Structure.Members[m];
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        const TMateriaal* material = data.Materials[static_cast<std::size_t>(m)];
        if (section == nullptr) {
            ShowMessage("Section not found");
            return false;
        }
        // Without a material there is nothing to compute a stiffness from: the
        // member is left out as one without section.
        if (material == nullptr) {
            ShowMessage("Matererial not found");
            return false;
        }
        TRaam3Matrix k;
        if (!Raam3ElementMatrix(member, MemberRotation(member),
                                Raam3Stiffness(member, *section, *material), k)) {
            ShowMessage("The hinge is not defined");
            return false;
        }
        for (std::size_t i = 0; i < 12; ++i)
            for (std::size_t j = 0; j < 12; ++j)
                ke[i * 12 + j] = k[i][j];
        return true;
    }

    void AddEndForces(TSolveData& data, int m, const double* u) const override {
        TStaaf& member = data.Structure.Members[m];
        const TRaam3Stiffness k =
            Raam3Stiffness(member, *data.Sections[static_cast<std::size_t>(m)],
                           *data.Materials[static_cast<std::size_t>(m)]);
        TRaam3Vector d;
        for (std::size_t i = 0; i < 12; ++i)
            d[i] = u[i];
        Raam3AddEndForces(member.Hinge, MemberRotation(member), k, d, member.EndForces);
    }

    void EndForcesToGlobal(const TSolveData& data, int m, int end, double* global) const override {
        const TStaaf& member = data.Structure.Members[m];
        const TRotation r = MemberRotation(member);
        const std::size_t at = end == 0 ? 0 : 6;
        for (std::size_t i = 0; i < 6; ++i)
            global[i] = member.EndForces[at + i];
        Raam3LocalToGlobal(r, global[0], global[1], global[2]);
        Raam3LocalToGlobal(r, global[3], global[4], global[5]);
    }

private:
    static void Apply(TSolveData& data, TStaaf& member, const TRotation& r,
                      const TRaam3Shares& shares) {
        Raam3ApplyShares(shares, member.Hinge, r, data.Block(member.Joint1),
                         data.Block(member.Joint2), member.EndForces);
    }
};

} // namespace

void BerekenRaam3(TStructuur& structure, const TLibrary& library, bool& Ok) {
    static const TSpaceFrame kind;
    RunSolver(structure, library, kind, Ok);
}
