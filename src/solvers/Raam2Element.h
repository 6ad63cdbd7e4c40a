// The plane frame element: stiffness in global axes for the four hinge codes and
// the member end forces that follow from the joint displacements.
#pragma once

#include <array>

struct TStaaf;
struct TProfiel;
struct TMateriaal;

// Stiffness values of one member (kN, m).
struct TRaam2Stiffness {
    double k1 = 0; // EA/L, kN/m
    double k2 = 0; // 2EI/L, kNm
    double k3 = 0; // 6EI/L2, kN
    double k4 = 0; // 12EI/L3, kN/m
};

// I for bending in the frame plane is the section's Ix turned by the member's angle.
TRaam2Stiffness Raam2Stiffness(const TStaaf& member, const TProfiel& section,
                               const TMateriaal& material);

bool Raam2HingeDefined(char hinge);

// Degrees of freedom: begin ux, uy, rz, end ux, uy, rz.
using TRaam2Matrix = std::array<std::array<double, 6>, 6>;
using TRaam2Vector = std::array<double, 6>;

// The full symmetric element matrix in global axes. A released end keeps 1.0
// kNm/rad on its joint's rotation so that a joint where every member is hinged
// still has a diagonal. False, and ke untouched, for an unknown hinge code.
bool Raam2ElementMatrix(char hinge, double c, double s, const TRaam2Stiffness& k, TRaam2Matrix& ke);

// Adds the stiffness response to the member's end forces (member axes, forces the
// joints exert on the member); released end moments are set to 0. d holds the
// end displacements in global axes. An unknown hinge code adds nothing.
void Raam2AddEndForces(char hinge, double c, double s, const TRaam2Stiffness& k,
                       const TRaam2Vector& d, std::array<double, 12>& endForces);
