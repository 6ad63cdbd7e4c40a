// The allowable-stress buckling values of a member in compression: the Euler
// limit slenderness, the member's slenderness, the allowable buckling stress,
// the largest compressive stress and the buckling load. The buckling window and
// the report both list them.
#pragma once

#include "model/Kern.h"

struct TBucklingValues {
    double LambdaE = 0; // slenderness where the Euler stress is 0.7 Re
    double Lambda = 0;  // the member's slenderness
    double SigmaK = 0;  // allowable buckling stress: N/mm2, ksi in unit systems 3 and 4
    double Sigma = 0;   // largest compressive stress, same unit
    double Nk = 0;      // buckling load: kN, kip in 3 and 4, kg in 5 and 6
};

// True for a member in compression whose section and material are in the
// library; the values are then set in display units. False (values untouched)
// for a member in tension or unloaded, or without its section or material.
// With a safety factor of 0 or less the allowable stress is 0.
bool Berekenknik(const TLibrary& library, const TStaaf& member, TBucklingValues& values);
