// Loads between the joints of a plane frame member: the equivalent joint loads
// of a member held at both ends, for each hinge code, and how they enter the
// load vector and the member's fixed-end forces.
#pragma once

#include <array>

struct TStaaf;
struct TProfiel;
struct TMateriaal;

// Shares in member axes (x along the member, y turned 90 degrees counter-clockwise,
// moments counter-clockwise): what the load puts on the begin and end joint.
struct TRaam2Shares {
    double Nb = 0, Ne = 0; // kN, along the member
    double Vb = 0, Ve = 0; // kN, across it
    double Mb = 0, Me = 0; // kNm
};

// One member load already factored and turned into member axes: (A1, T1) and for
// type 5 (A2, T2) the axial and transverse components, M the moment of type 2.
struct TRaam2Load {
    int Type = 0;
    double A = 0, B = 0; // m
    double A1 = 0, T1 = 0, A2 = 0, T2 = 0;
    double M = 0;
};

// False for a hinge code or load type outside the model: no shares.
bool Raam2LoadShares(char hinge, double L, const TRaam2Load& load, TRaam2Shares& shares);

// Own weight w (kN/m, negative: downward) of a member with direction (c, s).
bool Raam2OwnWeightShares(char hinge, double w, double L, double c, double s, TRaam2Shares& shares);

// Adds the shares to the load vector (global axes) at the three equations of each
// end, and their negatives to the fixed-end forces; a member hinged at both ends
// keeps no end moments.
void Raam2ApplyShares(const TRaam2Shares& shares, char hinge, double c, double s, double* fBegin,
                      double* fEnd, std::array<double, 12>& endForces);

// Axial force (kN) that holds a member of this section and material at its length
// under the temperature change deltaT (K); positive for heating.
double ThermalForce(const TProfiel& section, const TMateriaal& material, double deltaT);

// The thermal force w pushes the joints apart along the member; the member keeps
// it as compression.
void Raam2ApplyTemperature(double w, double c, double s, double* fBegin, double* fEnd,
                           std::array<double, 12>& endForces);
