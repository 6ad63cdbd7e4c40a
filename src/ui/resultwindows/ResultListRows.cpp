/*
 * Turns the end forces, support reactions and joint displacements of a structure into rows of text
 * cells. Each row builder makes a vector with one cell per column, fills the cells that a truss or
 * frame, plane or spatial, has values for, and moves it into the given TGridRows. Numbers pass
 * through a unit conversion and then FormatFixed, with a width that differs per list. Nothing is
 * kept between calls; the builders read the structure and add rows without emptying the target
 * first, so the caller has to do that.
 */
#include "ui/resultwindows/ResultListRows.h"

#include <algorithm>
#include <cstddef>

#include "model/Kern.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "ui/tables/GridRows.h"

namespace {

// A unit system that is neither imperial nor kg falls through to the last return and shows the
// stored kN unchanged. ListForceUnits makes the same tests in the same order, so caption and
// numbers must be changed together.
double ListForce(double kN, int unitSystem) {
    if (IsImperial(unitSystem))
        return KNToKip(kN);
    if (IsKg(unitSystem))
        return KNToKg(kN);
    return kN;
}

double ListMoment(double kNm, int unitSystem) {
    if (IsImperial(unitSystem))
        return KNmToKipFt(kNm);
    // kgm: the same factor as the force.
    if (IsKg(unitSystem))
        return KNToKg(kNm);
    return kNm;
}

} // namespace

std::string MemberForceText(double kN, int unitSystem) {
    return FormatFixed(10, 3, ListForce(kN, unitSystem));
}
std::string MemberMomentText(double kNm, int unitSystem) {
    return FormatFixed(10, 3, ListMoment(kNm, unitSystem));
}
std::string ReactionForceText(double kN, int unitSystem) {
    return FormatFixed(14, 3, ListForce(kN, unitSystem));
}
std::string ReactionMomentText(double kNm, int unitSystem) {
    return FormatFixed(14, 3, ListMoment(kNm, unitSystem));
}
std::string DisplacementText(double metres, int unitSystem) {
    return FormatFixed(15, 3, DisplacementToDisplayUnits(metres, unitSystem));
}
std::string RotationText(double radians) {
    // Rotations are shown in degrees in every unit system, hence no unitSystem parameter: 0.01 rad
    // becomes 0.573.
    return FormatFixed(15, 3, radians * 57.29577951307855);
}
std::string WeightText(double kg, int unitSystem) {
    return FormatFixed(10, 2, WeightToDisplayUnits(kg, unitSystem));
}

std::string ListForceUnits(int unitSystem) {
    return IsImperial(unitSystem) ? "[Kip]" : IsKg(unitSystem) ? "[kg]" : "[kN]";
}
std::string ListMomentUnits(int unitSystem) {
    return IsImperial(unitSystem) ? "[Kip-ft]" : IsKg(unitSystem) ? "[kgm]" : "[kNm]";
}
std::string ListDisplacementUnits(int unitSystem) {
    return IsImperial(unitSystem) ? "[in]" : "[mm]";
}

// EndForces holds six values per end in a fixed layout, so a plane frame uses offsets 0, 1 and 5
// and leaves cells 4 to 6 empty.
void MemberForceRows(const TStructuur& s, int us, TGridRows& rows) {
    const bool space = s.Is3D, frame = s.IsFrame;
    // Cells 2..7 from the end forces of one end (0 begin, 6 end).
    auto row = [&](const TStaaf& m, int32_t joint, std::size_t at) {
        std::vector<std::string> cells(MemberForceColumns);
        const auto& f = m.EndForces;
        cells[0] = KeyText(m.Number);
        cells[1] = KeyText(joint);
        cells[2] = MemberForceText(f[at + 0], us);
        cells[3] = MemberForceText(f[at + 1], us);
        if (space)
            cells[4] = MemberForceText(f[at + 2], us);
        // Mx and My exist only in a spatial frame; a spatial truss gets its Fz but no moments.
        if (space && frame) {
            cells[5] = MemberMomentText(f[at + 3], us);
            cells[6] = MemberMomentText(f[at + 4], us);
        }
        if (frame)
            cells[7] = MemberMomentText(f[at + 5], us);
        rows.Add(std::move(cells));
    };
    // The begin row is added before the end row because rows with an equal key keep the order in
    // which they were added.
    for (const TStaaf& m : s.Members) {
        if (frame)
            row(m, m.Joint1, 0);
        row(m, m.Joint2, 6);
    }
}

// As with the end forces, the index of a reaction does not depend on the structure type: Mz is
// r[5] for a plane frame too.
void ReactionRows(const TStructuur& s, int us, TGridRows& rows) {
    const bool space = s.Is3D, frame = s.IsFrame;
    for (const TSteun& st : s.Supports) {
        std::vector<std::string> cells(ReactionColumns);
        const auto& r = st.Reactions;
        cells[0] = KeyText(st.Joint);
        cells[1] = ReactionForceText(r[0], us);
        cells[2] = ReactionForceText(r[1], us);
        if (space)
            cells[3] = ReactionForceText(r[2], us);
        if (space && frame) {
            cells[4] = ReactionMomentText(r[3], us);
            cells[5] = ReactionMomentText(r[4], us);
        }
        if (frame)
            cells[6] = ReactionMomentText(r[5], us);
        rows.Add(std::move(cells));
    }
}

// Unlike the forces, displacements are packed, with only the unknowns in use stored per joint. In
// a plane frame d is 3, so the third unknown (k = 2) of the joint at position 2 is at (2 - 1) * 3
// + 2 = 5 and goes to column 6, Rz.
void DisplacementRows(const TStructuur& s, int us, TGridRows& rows) {
    // Per structure type: unknowns per joint, and the column of each (1..3
    // translations, 4..6 rotations).
    std::vector<int> columns;
    if (!s.IsFrame)
        columns = s.Is3D ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2};
    else
        columns = s.Is3D ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{1, 2, 6};
    const int d = static_cast<int>(columns.size());
    for (int32_t n = 1; n <= s.Joints.Count(); ++n) {
        std::vector<std::string> cells(DisplacementColumns);
        cells[0] = KeyText(n);
        // The results are ordered by position in the numbering, not by joint number, so the number
        // has to be translated first.
        const int32_t seq = s.Joints.SeqOf(n);
        for (int k = 0; k < d; ++k) {
            // A joint outside the numbering has no place in the results: its
            // cells stay empty rather than show another joint's values.
            const long long at = static_cast<long long>(seq - 1) * d + k;
            // The second test also covers a result vector that is empty or too short: the joint
            // still gets its row, with only the key filled.
            if (seq < 1 || at >= static_cast<long long>(s.Displacements.size()))
                continue;
            const double v = s.Displacements[static_cast<std::size_t>(at)];
            const int c = columns[static_cast<std::size_t>(k)];
            cells[static_cast<std::size_t>(c)] = c <= 3 ? DisplacementText(v, us) : RotationText(v);
        }
        rows.Add(std::move(cells));
    }
}
