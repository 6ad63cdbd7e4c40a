// Stresses at both ends of a member, straight from the end forces the solver
// left, and whether they stay within the limits of the member's material.
#pragma once

#include <string>

#include "model/Kern.h"

// The stresses at one end: axial, shear along y and z, torsion, bending about
// y and z, resulting. Each carries the sign of its end force.
struct TEndStresses {
    double SAx = 0, SDy = 0, SDz = 0, STx = 0, SBy = 0, SBz = 0, SRes = 0;
};

struct TStaafSpanning {
    TEndStresses Begin, End;
    // Why some stresses could not be computed (section not in the library, a zero
    // section value); those stay 0 and the limits count as not met.
    std::string Fault;
};

// Which stresses of one end exceed their limits: normal and bending stresses
// fy, shear and torsion 0.58 fy, the resulting stress 1.2 fy. A value equal to
// its limit does not exceed it. fy and the stresses in one unit.
struct TExceededStresses {
    bool SAx = false, SDy = false, SDz = false, STx = false, SBy = false, SBz = false, SRes = false;

    bool Any() const { return SAx || SDy || SDz || STx || SBy || SBz || SRes; }
};
TExceededStresses ExceededStresses(const TEndStresses& s, double fy);

// The yield stress in the unit of the listed stresses (ksi in unit systems 3
// and 4, N/mm2 otherwise).
double YieldStressToDisplayUnits(double re, int unitSystem);

// The fourteen stresses in display units (ksi in unit systems 3 and 4, N/mm2
// otherwise). True when every limit is met at both ends, or when the member's
// material is not in the library (nothing to compare with); false when a limit
// is exceeded or a stress could not be computed.
bool Berekenstaafspanning(const TStructuur& structure, const TLibrary& library,
                          const TStaaf& member, TStaafSpanning& stresses);
