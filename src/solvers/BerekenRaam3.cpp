// The space frame: ux, uy, uz, rx, ry, rz per joint, members with hinge codes
// 0, B, E, 2.
#include "solvers/BerekenRaam3.h"

#include <cmath>
#include <string>

#include "model/Kern.h"
#include "model/MemberAxes.h"
#include "model/Messages.h"
#include "solvers/Raam2Loads.h"
#include "solvers/Raam3Element.h"
#include "solvers/Raam3Loads.h"
#include "solvers/SolverPipeline.h"

namespace {

// Needed for the temperature load alone; for the other steps the Raam3 functions judge the hinge
// code themselves and return false.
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
        HasHinges = true;
    }

    void AddOwnWeight(TSolveData& data, int m) const override {
        TStaaf& member = data.Structure.Members[m];
        const TProfiel* section = data.Sections[static_cast<std::size_t>(m)];
        if (section == nullptr)
            return;
        // One rotation serves both the split of the weight into member axes and the way back in
        // Apply. Two different rotations would turn the load away from the vertical.
        const TRotation r = MemberRotation(member);
        TRaam3Shares shares;
        // Negative, because the weight works along minus global y.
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
        // The components are scaled first and then turned in place, so q.P holds factored values
        // in member axes when the shares are computed.
        q.P = {f * load.Fx1, f * load.Fy1, f * load.Fz1};
        Raam3LoadToLocal(r, load.Axes, q.P[0], q.P[1], q.P[2]);
        // The load at the far end of the loaded part belongs to type 5; for other types P2 keeps
        // its initial value.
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
        // The hinge code is tested before anything is added, because Raam3ApplyTemperature is not
        // given it and Stiffness leaves out a member with an unknown code.
        if (section == nullptr || material == nullptr || !HingeDefined(member.Hinge))
            return;
        const double w = ThermalForce(*section, *material, data.Structure.DeltaT);
        // A thermal force works purely along the member, so the three direction cosines are enough
        // and the full rotation is not needed.
        Raam3ApplyTemperature(w, member.Cx, member.Cy, member.Cz, data.Block(member.Joint1),
                              data.Block(member.Joint2), member.EndForces);
    }

    // A false result leaves ke as it was and, in each of the three cases, comes with a message.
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
        // ke is a flat array of 144 values, row by row; the first six rows belong to the begin
        // joint and the last six to the end joint.
        for (std::size_t i = 0; i < 12; ++i)
            for (std::size_t j = 0; j < 12; ++j)
                ke[i * 12 + j] = k[i][j];
        return true;
    }

    // Requires that Stiffness accepted the member: the section and material pointers are used here
    // without a test. The stiffness is computed afresh from the same data, so neither the member
    // nor its library values may change between assembly and this call.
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

    // The transpose of the member rotation, written with the member's own
    // direction cosines: a member that counts as vertical still hands the
    // small share of its end forces that its slight lean gives to x and z.
    void EndForcesToGlobal(const TSolveData& data, int m, int end, double* global) const override {
        const TStaaf& member = data.Structure.Members[m];
        const std::size_t at = end == 0 ? 0 : 6;
        // a and b are the cosine and sine of the member's heading in the horizontal x-z plane. An
        // upright member has no heading and Cxz near 0, so below the limit the fixed pair 1 and 0
        // avoids the division.
        double a = 1, b = 0;
        if (member.Cxz >= VerticalLimit) {
            a = member.Cx / member.Cxz;
            b = member.Cz / member.Cxz;
        }
        // Two passes: k = 0 turns the three forces and k = 3 the three moments, as both vectors
        // follow the same rotation.
        for (std::size_t k = 0; k < 6; k += 3) {
            const double x = member.EndForces[at + k], y = member.EndForces[at + k + 1],
                         z = member.EndForces[at + k + 2];
            // With Cx 0.48, Cy 0.6 and Cz 0.64, Cxz is 0.8, a is 0.6 and b is 0.8. A force of 5
            // along member y then gives -1.8, 4 and -2.4 in global x, y and z, which again has
            // length 5. For an upright member with Cy = 1, member y points along minus global x.
            global[k] = member.Cx * x - member.Cy * a * y - b * z;
            global[k + 1] = member.Cy * x + member.Cxz * y;
            global[k + 2] = member.Cz * x - member.Cy * b * y + a * z;
        }
    }

    // A member hinged at both ends has no torsional stiffness and no end that
    // takes a torque: a torque about its axis would vanish.
    bool MemberLoadFault(const TSolveData& data, const TStaafbelast& load,
                         std::string& fault) const override {
        const TStaaf& member = data.Structure.Members.Member(load.Member);
        if (load.LoadType != 2 || member.Hinge != '2')
            return false;
        double x = load.Fx1, y = load.Fy1, z = load.Fz1;
        Raam3LoadToLocal(MemberRotation(member), load.Axes, x, y, z);
        if (std::fabs(x) <= TorqueRoundOff * std::hypot(x, y, z))
            return false;
        fault = "Member " + std::to_string(member.Number) +
                " cannot carry the torque of its member load: it is hinged at both ends.";
        return true;
    }

private:
    // The shares are in member axes; r turns them for the joint blocks, while the end forces stay
    // in member axes. r must be the rotation with which the load was made local.
    static void Apply(TSolveData& data, TStaaf& member, const TRotation& r,
                      const TRaam3Shares& shares) {
        Raam3ApplyShares(shares, member.Hinge, r, data.Block(member.Joint1),
                         data.Block(member.Joint2), member.EndForces);
    }
};

} // namespace

void BerekenRaam3(TStructuur& structure, const TLibrary& library, bool& Ok) {
    // Shared by all calls, which is possible because no hook changes the object.
    static const TSpaceFrame kind;
    RunSolver(structure, library, kind, Ok);
}
