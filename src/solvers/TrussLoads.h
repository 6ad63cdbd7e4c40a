// How a load between the joints of a truss member goes to its two joints: as
// the reactions of a simply supported beam. The shares are forces that the
// joints receive, along the member axes; the member's end forces get their
// negatives.
#pragma once

struct TStaafbelast;

struct TEndShares {
    double Begin = 0;
    double End = 0;
};

// Transverse shares of load types 1 (point), 3 (uniform), 4 (symmetric
// trapezoid) and 5 (linear from v1 at a to v2 at a + b) on a member of length L.
// Type 2 (moment) is the caller's: it depends on the axes of the moment.
TEndShares TransverseShares(const TStaafbelast& load, double length, double v1, double v2);

// The axial share, equal at both ends: half the axial component of a point
// load wherever it stands, half the resultant of a distributed one.
double AxialShare(const TStaafbelast& load, double length, double a1, double a2);
