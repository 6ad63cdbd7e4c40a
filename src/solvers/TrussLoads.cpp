/*
 * Splits a member load into the forces its two joints receive, transverse ones by moment
 * equilibrium and axial ones by halves; a load type without a case gives zero.
 */
#include "solvers/TrussLoads.h"

#include "model/Kern.h"

TEndShares TransverseShares(const TStaafbelast& load, double length, double v1, double v2) {
    const double L = length, a = load.A, b = load.B, o = L - a - b;
    switch (load.LoadType) {
    case 1:
        return {v1 * (L - a) / L, v1 * a / L};
    case 3:
        return {v1 * L / 2, v1 * L / 2};
    case 4:
        return {v1 * (L - a) / 2, v1 * (L - a) / 2};
    case 5:
        // A uniform part v1 plus a triangle v2 - v1: L = 6, a = 1, b = 3, v1 = v2 = 2 gives 3.5
        // and 2.5, together the resultant 6.
        return {v1 * b / L * (b / 2 + o) + (v2 - v1) * b / 2 / L * (o + b / 3),
                v1 * b / L * (b / 2 + a) + (v2 - v1) * b / 2 / L * (a + 2 * b / 3)};
    default:
        return {};
    }
}

double AxialShare(const TStaafbelast& load, double length, double a1, double a2) {
    switch (load.LoadType) {
    case 1:
        return a1 / 2;
    case 3:
        return a1 * length / 2;
    case 4:
        return a1 * (length - load.A) / 2;
    case 5:
        return (a1 + a2) * load.B / 4;
    default:
        return 0;
    }
}
