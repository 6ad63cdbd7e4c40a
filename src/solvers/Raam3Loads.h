// Loads between the joints of a space frame member: the equivalent joint loads
// of a member held at both ends, for each hinge code, and how they enter the load
// vector and the member's fixed-end forces.
#pragma once

#include <array>

#include "solvers/Raam3Element.h"

// The twelve shares in member axes: F1x, F1y, F1z, M1x, M1y, M1z at the begin
// joint, then the same at the end joint (they act on the joints).
using TRaam3Shares = std::array<double, 12>;

// One member load already factored and turned into member axes: p, and for type 5
// p2, as (x', y', z') components.
struct TRaam3Load {
    int Type = 0;
    double A = 0, B = 0; // m
    std::array<double, 3> P{}, P2{};
};

// False for a hinge code or load type outside the model: no shares.
bool Raam3LoadShares(char hinge, double L, const TRaam3Load& load, TRaam3Shares& shares);

// Own weight q (kN/m, negative: downward along global y).
bool Raam3OwnWeightShares(char hinge, const TRotation& r, double q, double L, TRaam3Shares& shares);

// Adds the shares to the load vector (global axes, six equations at each end) and
// their negatives to the fixed-end forces; a member hinged at both ends passes no
// moments to its joints.
void Raam3ApplyShares(const TRaam3Shares& shares, char hinge, const TRotation& r, double* fBegin,
                      double* fEnd, std::array<double, 12>& endForces);

// The thermal force w (kN) pushes the joints apart along (cx, cy, cz); the member
// keeps it as compression.
void Raam3ApplyTemperature(double w, double cx, double cy, double cz, double* fBegin, double* fEnd,
                           std::array<double, 12>& endForces);
