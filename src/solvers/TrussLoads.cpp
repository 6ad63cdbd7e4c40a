/*
 * Turns a member load into two joint shares that add up to the load's resultant; unlisted types
 * give zeros.
 */
#include "solvers/TrussLoads.h"

TEndShares BarShares(int type, double length, double a, double b, double v1, double v2) {
    const double L = length, o = L - a - b;
    switch (type) {
    case 1:
        return {v1 * (L - a) / L, v1 * a / L};
    case 3:
        return {v1 * L / 2, v1 * L / 2};
    case 4:
        return {v1 * (L - a) / 2, v1 * (L - a) / 2};
    // With L = 6, a = 1, b = 3 and v1 = v2 = 2, o is 2 and the shares are 3.5 and 2.5.
    case 5:
        return {v1 * b / L * (b / 2 + o) + (v2 - v1) * b / 2 / L * (o + b / 3),
                v1 * b / L * (b / 2 + a) + (v2 - v1) * b / 2 / L * (a + 2 * b / 3)};
    default:
        return {};
    }
}
