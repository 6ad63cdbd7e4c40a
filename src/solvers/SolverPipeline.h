// The direct stiffness solve shared by the plane and space trusses and frames.
//
// RunSolver does everything that is the same for all four: it checks the data
// (nothing reaches the arithmetic from a member without length, a reference to
// a missing joint or member, a load case outside 1..9, a "D" or "S" code on a
// rotation, a value that is not a number), the count check, the band-width
// renumbering, the load vector from the joint loads and the case factors, the
// initial reactions, the load steps in the order own weight, member loads,
// temperature, the assembly into the upper band, prescribed displacements,
// springs, restrained rows, the solution, the member end forces and the support
// reactions. After the solve it makes sure the result is one: every
// displacement, end force and reaction a number, and the displacements
// correct to their leading digits (a system so near to singular that rounding
// decides its solution is reported not stable; one that only loses some
// digits to short or stiff members is refined). Ok is set on every path, and a
// failed solve leaves no results in the model.
//
// What differs is a TElementKind:
//   - Dof and Component: the degrees of freedom of a joint in equation order;
//     Component[k] is the index of degree of freedom k in TSteun.Codes,
//     TSteun.Reactions and the joint load (Fx, Fy, Fz, Mx, My, Mz). Components
//     0..2 are translations: they take "D" and "S" (TSteun.Values[Component])
//     and get a reaction for any non-blank code; rotations get one only for "R".
//   - MemberCountFactor and CountCheckMessage: the count check is
//     restraints + factor * members >= Dof * joints, else the message with Ok
//     and Calculated false.
//   - ReactionsWithoutElement: whether a member that gave no stiffness still
//     hands its (fixed-end) end forces to the supports.
//   - HasHinges: the member's hinge code must be one of 0, 2, B, E (frames);
//     the data check refuses any other before the arithmetic starts.
//   - MemberLoadFault: a member load that the kind's members cannot carry to
//     their joints (a torque on a member without torsional stiffness); the data
//     check refuses it, with the message the kind gives.
//   - AddOwnWeight (called for every member when own weight is on),
//     AddMemberLoad (every member load whose factor is not 0, with that factor)
//     and AddTemperature (every member when the temperature change is not 0):
//     add equivalent joint loads to the load vector (TSolveData::Block, global
//     axes) and fixed-end forces to TStaaf.EndForces (member axes). They find
//     the member's section and material in TSolveData::Sections/Materials.
//   - Stiffness: the element matrix in global axes, (2 Dof) x (2 Dof) row-major,
//     begin joint's degrees of freedom first; false leaves the member out of the
//     assembly and of the end-force step (the kind shows its own message).
//   - AddEndForces: after a successful solution, adds the stiffness response
//     to TStaaf.EndForces from the 2 Dof end displacements (global axes, begin
//     first, in equation order).
//   - EndForcesToGlobal: one end's forces of TStaaf.EndForces (end 0 begin, 1
//     end) in global axes, Dof values in equation order, for the reactions.
// All callbacks of one solve run in member (or member load) list order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/BandSolver.h"
#include "model/Kern.h"

// The working data of one solve, handed to the element kind's callbacks.
struct TSolveData {
    TStructuur& Structure;
    const TLibrary& Library;
    std::size_t Dof = 0;
    std::size_t Neq = 0;
    std::size_t Bw = 0;
    TBandMatrix K;
    // Per member index: its section and material in the library, nullptr when
    // the library has none of that name.
    std::vector<const TProfiel*> Sections;
    std::vector<const TMateriaal*> Materials;
    // Per joint index (number - 1): its support, the first record for that
    // joint; -1 for none.
    std::vector<int> SupportOf;
    // Per member index: it gave stiffness in the assembly.
    std::vector<char> HasElement;

    TSolveData(TStructuur& structure, const TLibrary& library)
        : Structure(structure), Library(library) {}

    std::size_t Equation(int32_t joint, std::size_t k) const {
        return static_cast<std::size_t>(Structure.Joints.SeqOf(joint) - 1) * Dof + k;
    }
    // The Dof entries of the joint's block in the load vector.
    double* Block(int32_t joint) { return Structure.Displacements.data() + Equation(joint, 0); }
    const double* Block(int32_t joint) const {
        return Structure.Displacements.data() + Equation(joint, 0);
    }
    const TSteun* SupportAt(int32_t joint) const {
        const int s = SupportOf[static_cast<std::size_t>(joint - 1)];
        return s < 0 ? nullptr : &Structure.Supports[s];
    }
};

class TElementKind {
public:
    virtual ~TElementKind() = default;

    int Dof = 0;
    std::array<int, 6> Component{{0, 1, 2, 3, 4, 5}};
    int MemberCountFactor = 1;
    const char* CountCheckMessage = "The Construction is not stable.";
    bool ReactionsWithoutElement = true;
    bool HasHinges = false;

    virtual void AddOwnWeight(TSolveData& data, int member) const = 0;
    virtual void AddMemberLoad(TSolveData& data, const TStaafbelast& load, double factor) const = 0;
    virtual void AddTemperature(TSolveData& data, int member) const = 0;
    virtual bool Stiffness(TSolveData& data, int member, double* ke) const = 0;
    virtual void AddEndForces(TSolveData& data, int member, const double* u) const = 0;
    virtual void EndForcesToGlobal(const TSolveData& data, int member, int end,
                                   double* global) const = 0;
    virtual bool MemberLoadFault(const TSolveData& /*data*/, const TStaafbelast& /*load*/,
                                 std::string& /*fault*/) const {
        return false;
    }
};

// What a solve or the evaluation along the members says when a result is not a
// number.
inline constexpr const char* ResultsTooLarge =
    "The results are too large to be calculated: a load, factor, position or temperature is "
    "out of range.";

// Calculates the structure in place with the given element kind.
void RunSolver(TStructuur& structure, const TLibrary& library, const TElementKind& kind, bool& Ok);

// Size and phase times of the last solve, for the benchmarks.
struct TSolveFigures {
    std::size_t Equations = 0;
    std::size_t BandColumns = 0;
    double RenumberSeconds = 0;
    double AssemblySeconds = 0; // load vector, element matrices, supports
    double SolveSeconds = 0;
    double CheckSeconds = 0;       // the check of the solution and its refinement
    double MinPivotRatio = 0;      // smallest pivot over the diagonal it had
    double MinJointPivotRatio = 0; // smallest pivot over the stiffness of its joint
    bool Refined = false;          // the solution was checked and refined
    double ForwardError = 0;       // then: its estimated error, relative
    int RefinementSteps = 0;       // corrections computed
    double RefinedError = 0;       // the size of the last one, relative
};
const TSolveFigures& LastSolveFigures();

// Part of a member load's moment about the member axis below which it counts
// as none: what the turn into member axes leaves of a moment across the member.
constexpr double TorqueRoundOff = 1e-9;

// Own weight of a member in kN/m, acting in -y: the section's mass per metre
// times 9.81 (not 9.80665).
inline double OwnWeightPerMetre(const TProfiel& section) {
    return section.M * 9.81 / 1000;
}
