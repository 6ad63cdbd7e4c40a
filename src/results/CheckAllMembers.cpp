// The steel check of every member after a calculation, on the solver's
// threads, and the smallest acceptable section of a member's series.
#include "results/CheckAllMembers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>

#include "model/WorkerPool.h"
#include "results/MemberCheck.h"
#include "results/NTM.h"
#include "results/SectionClass.h"

void CheckAllMembers(TStructuur& structure, TLibrary& library) {
    // Gathered once: the factors and the moment factors of all members then cost
    // one pass over the model.
    const TMemberLoadIndex loads(structure);
    const TJointUse joints(structure);
    // The classification puts an unknown design method back to plastic: that
    // is done here, before the threads read the method.
    if (library.DesignMethod < 0 || library.DesignMethod > 2)
        library.DesignMethod = 0;
    // Each member's check reads the model and writes only that member, so the
    // members go to the threads in chunks, with the same results on any number.
    const int count = structure.Members.Count();
    constexpr int Chunk = 64;
    const unsigned threads = std::min(SolverThreads(), static_cast<unsigned>(count / Chunk + 1));
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    RunOnThreads(threads, [&](unsigned, TThreadTeam&) {
        try {
            for (int first; !failed && (first = next.fetch_add(Chunk)) < count;) {
                for (int i = first; i < std::min(count, first + Chunk); ++i) {
                    TStaaf& member = structure.Members[i];
                    const TMateriaal* material = library.Materials.Find(member.MaterialName.str());
                    const TProfiel* section = library.Sections.Find(member.SectionName.str());
                    if (!material || !section)
                        continue;
                    BucklingLengthFactor(member, structure, joints);
                    ClassifySection(member, *section, *material, library);
                    member.CheckOK = CheckMember(member, *section, *material, structure,
                                                 library.UnitSystem, nullptr, &loads);
                }
            }
        } catch (...) {
            // The first failure is thrown again on the calling thread.
            if (!failed.exchange(true))
                failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

// "HEA200" gives 3 and "L50" gives 1. Lower-case letters count too, and the unsigned cast makes
// characters above 127 count as well.
int SeriesKeyLength(std::string_view name) {
    int k = 0;
    while (k < 3 && k < static_cast<int>(name.size()) &&
           static_cast<unsigned char>(name[static_cast<std::size_t>(k)]) >= 65)
        ++k;
    return k;
}

void SmallestSection(TStaaf& member, TProfiel& result, const TStructuur& structure,
                     TLibrary& library, const TMemberLoadIndex* loads) {
    const std::string own = member.SectionName.str();
    const std::size_t k = static_cast<std::size_t>(SeriesKeyLength(own));
    const TMateriaal* material = library.Materials.Find(member.MaterialName.str());
    const TProfiel* section = library.Sections.Find(own);
    if (!material || !section)
        return;

    // Every candidate is checked against the same member loads: find them once.
    std::optional<TMemberLoadIndex> ownLoads;
    // The optional lives outside the if, so the pointer stays valid for the whole search.
    if (!loads)
        loads = &ownLoads.emplace(structure);

    result.Name = section->Name;
    result.Ax = section->Ax;
    ClassifySection(member, *section, *material, library);
    bool ok =
        CheckMember(member, *section, *material, structure, library.UnitSystem, nullptr, loads);

    // This view points into own, which must outlive the loop.
    const std::string_view key = std::string_view(own).substr(0, k);
    for (const TProfiel& candidate : library.Sections) {
        ClassifySection(member, candidate, *material, library);
        const std::string_view name = candidate.Name.str();
        // A name shorter than the key is of another series.
        if (name.size() < k || name.substr(0, k) != key)
            continue;
        // Until something passes, any area is accepted, even one above the member's own; after
        // that only a smaller one. With equal areas the first found stays. The area is compared
        // first to spare the full check.
        if ((result.Ax > candidate.Ax || !ok) &&
            CheckMember(member, candidate, *material, structure, library.UnitSystem, nullptr,
                        loads)) {
            result.Name = candidate.Name;
            result.Ax = candidate.Ax;
            ok = true;
        }
    }
}
