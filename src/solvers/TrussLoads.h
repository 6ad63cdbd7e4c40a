// How a load between the joints of a member goes to its two joints when the
// member is held at both ends: across it as the reactions of a simply
// supported beam, along it as the end forces of a bar held axially at both
// ends. Both follow the lever rule of the load about the ends. The shares are
// forces that the joints receive; the member's end forces get their negatives.
#pragma once

struct TEndShares {
    double Begin = 0;
    double End = 0;
};

// Shares of load types 1 (point at a), 3 (uniform), 4 (symmetric trapezoid,
// slopes a) and 5 (linear from v1 at a to v2 at a + b) on a member of length L,
// for one direction of the load; nothing for type 2 (moment), which depends on
// the axes of the moment. The trusses use them in every direction, the frames
// for the axial shares.
TEndShares BarShares(int type, double length, double a, double b, double v1, double v2);
