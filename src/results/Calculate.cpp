/*
 * Runs one calculation from model to verdicts: it clears old results, refreshes geometry, lets one
 * of four solvers find the displacements and end forces, evaluates along the members and then
 * checks them. The steps share state through the structure, so their order is fixed. Each early
 * return leaves Calculated false, which is set true only after the last step.
 */
#include "results/Calculate.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "model/Editing.h"
#include "model/Kern.h"
#include "model/Messages.h"
#include "results/CheckAllMembers.h"
#include "results/NTM.h"
#include "solvers/BerekenRaam2.h"
#include "solvers/BerekenRaam3.h"
#include "solvers/BerekenVak2.h"
#include "solvers/BerekenVak3.h"
#include "solvers/SolverPipeline.h"

namespace {
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One NaN or infinity among the Count values is enough to fail the record.
bool Finite(const Tntm& values) {
    for (int k = 0; k < Tntm::Count; ++k)
        if (!std::isfinite(values.At(k)))
            return false;
    return true;
}

// The values along the members are results as much as the end forces: a
// stress squared beyond the largest double leaves none of them standing.
bool FiniteAlongMembers(const TStructuur& structure) {
    for (const TStaaf& m : structure.Members) {
        if (!Finite(m.MaxRecord) || !std::isfinite(m.MaxTension) ||
            !std::isfinite(m.MaxCompression))
            return false;
        for (const Tntm& point : m.Points)
            if (!Finite(point))
                return false;
    }
    return true;
}

} // namespace

TCalculation Calculate(TStructuur& structure, TLibrary& library,
                       const std::function<void()>& beep, TCalculationTimes* times,
                       int divisions) {
    structure.Calculated = false;
    // Swapping with an empty vector releases the memory too; clear() would keep the capacity.
    std::vector<double>().swap(structure.Displacements);
    if (structure.Joints.Count() < 2 || structure.Members.Empty()) {
        ShowMessage("First enter Joint and Member data.");
        return TCalculation::NoData;
    }
    structure.Members.ResetResults();
    structure.Members.UpdateGeometry(structure.Joints, structure.Is3D, library.Sections);
    structure.TotalWeight = structure.Members.TotalWeight();
    if (!CheckSectionsAndMaterials(structure, library))
        return TCalculation::MissingEntry;

    // Starts false, so a solver has to report success explicitly.
    bool ok = false;
    if (structure.Is3D && structure.IsFrame)
        BerekenRaam3(structure, library, ok);
    else if (structure.Is3D)
        BerekenVak3(structure, library, ok);
    else if (structure.IsFrame)
        BerekenRaam2(structure, library, ok);
    else
        BerekenVak2(structure, library, ok);
    // Calling an empty std::function would throw, hence the test.
    if (beep)
        beep();
    if (!ok)
        return TCalculation::NotSolved;

    // The check reads the maxima that the evaluation has just written.
    auto start = std::chrono::steady_clock::now();
    BerekenAll(structure, library, divisions);
    if (times)
        times->Evaluation = SecondsSince(start);
    // Must come before the check, which would otherwise judge members on infinite or NaN maxima.
    // On this return times->Evaluation is already set, while times->Check keeps its old value.
    if (!FiniteAlongMembers(structure)) {
        ShowError(ResultsTooLarge);
        structure.DiscardResults();
        return TCalculation::NotSolved;
    }
    structure.Saved = false;
    structure.StressMode = false;
    start = std::chrono::steady_clock::now();
    CheckAllMembers(structure, library);
    if (times)
        times->Check = SecondsSince(start);
    structure.Calculated = true;
    return TCalculation::Done;
}
