/*
 * Checks members against the steel rules, either each with its own section or one member against
 * the sections of its series. Both ways first classify the section, which writes to the member,
 * and then call CheckMember. The index of member loads is built once and shared by the checks,
 * since building it takes a pass over the model.
 */
#include "results/CheckAllMembers.h"

#include <optional>

#include "results/MemberCheck.h"
#include "results/NTM.h"
#include "results/SectionClass.h"

void CheckAllMembers(TStructuur& structure, TLibrary& library) {
    // Gathered once: the factors and the moment factors of all members then cost
    // one pass over the model.
    const TMemberLoadIndex loads(structure);
    const TJointUse joints(structure);
    for (TStaaf& member : structure.Members) {
        const TMateriaal* material = library.Materials.Find(member.MaterialName.str());
        const TProfiel* section = library.Sections.Find(member.SectionName.str());
        if (!material || !section)
            continue;
        // The length factor and the class are stored on the member, where the buckling and
        // interaction formulas read them, so both come before the check.
        BucklingLengthFactor(member, structure, joints);
        ClassifySection(member, *section, *material, library);
        member.CheckOK = CheckMember(member, *section, *material, structure, library.UnitSystem,
                                     nullptr, &loads);
    }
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
