// Stresses at the two ends of a member straight from its end forces: axial,
// shear, torsion, bending and the resulting stress, with the verdict against
// limits taken from the yield stress. The member stress window and the report
// both list them.
#pragma once

#include <array>

#include "model/Kern.h"

struct TEndStresses {
    double SAx = 0; // axial
    double SDy = 0, SDz = 0; // shear
    double STx = 0; // torsion
    double SBy = 0, SBz = 0; // bending
    double SRes = 0; // resulting

    static constexpr int Count = 7;
};

struct TMemberStresses {
    TEndStresses Begin; // at Joint1
    TEndStresses End;   // at Joint2
    // False when the member's section is not in the library: every stress is 0
    // then and there is nothing to list.
    bool SectionFound = false;
};

// Which of the seven values of one end exceed their limits, in the order of
// TEndStresses: |SAx|, |SBy|, |SBz| against fy; |SDy|, |SDz|, |STx| against
// 0.58 fy; |SRes| against 1.2 fy. A value equal to its limit passes. fy in the
// unit of the stresses.
std::array<bool, TEndStresses::Count> ExceededStresses(const TEndStresses& stresses, double fy);

// The yield stress of the member's material in the unit the stresses are
// listed in (ksi in unit systems 3 and 4); false when the material is missing.
bool YieldInDisplayUnits(const TStaaf& member, const TLibrary& library, double& fy);

// The fourteen stresses in display units (N/mm2, ksi in unit systems 3 and 4).
// True when every limit is met at both ends, or when the member's material is
// not in the library (nothing to compare with); a member without its section
// passes too and gets zero stresses.
bool Berekenstaafspanning(const TStructuur& structure, const TLibrary& library,
                          const TStaaf& member, TMemberStresses& stresses);
