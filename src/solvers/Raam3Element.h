// The space frame element: member axes, stiffness in global axes for the four
// hinge codes, and the member end forces that follow from the joint displacements.
#pragma once

#include <array>

#include "model/MemberAxes.h"

struct TStaaf;
struct TProfiel;
struct TMateriaal;

// R (MemberRotation) has the member axes x', y', z' as rows; R[2][1] is always 0.
// Axes 'G': (x, y, z) := R (x, y, z); any other code leaves the values as they are.
void Raam3LoadToLocal(const TRotation& r, char axes, double& x, double& y, double& z);
// (x, y, z) := R^T (x, y, z).
void Raam3LocalToGlobal(const TRotation& r, double& x, double& y, double& z);

// Stiffness values of one member (kN, m); z governs bending in the x'y' plane,
// y bending in the x'z' plane.
struct TRaam3Stiffness {
    double EA = 0; // kN/m
    double GJ = 0; // kNm/rad
    double k2z = 0, k4z = 0, k6z = 0, k12z = 0;
    double k2y = 0, k4y = 0, k6y = 0, k12y = 0;
};

TRaam3Stiffness Raam3Stiffness(const TStaaf& member, const TProfiel& section,
                               const TMateriaal& material);

// Degrees of freedom: begin ux, uy, uz, rx, ry, rz, then the same at the end.
using TRaam3Matrix = std::array<std::array<double, 12>, 12>;
using TRaam3Vector = std::array<double, 12>;

// The full symmetric element matrix in global axes. A released end has no
// torsional stiffness and keeps 1.0 kNm/rad on each of its joint's rotations.
// False, and ke untouched, for an unknown hinge code.
bool Raam3ElementMatrix(const TStaaf& member, const TRotation& r, const TRaam3Stiffness& k,
                        TRaam3Matrix& ke);

// Adds the stiffness response to the member's end forces (member axes); released
// end moments are set to 0. d holds the end displacements in global axes.
void Raam3AddEndForces(char hinge, const TRotation& r, const TRaam3Stiffness& k,
                       const TRaam3Vector& d, std::array<double, 12>& endForces);
