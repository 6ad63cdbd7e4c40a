// The allowable-stress buckling verdict of a member in compression: the
// slenderness at the limit of the Euler range, the member's slenderness, the
// allowable buckling stress, the largest compressive stress and the buckling
// load, with the library's safety and load factors.
#pragma once

#include <string>

#include "model/Kern.h"

struct TKnik {
    double LambdaE = 0; // slenderness where the Euler stress is 0.7 Re
    double Lambda = 0;  // the member's slenderness
    double SigmaK = 0;  // allowable buckling stress
    double Sigma = 0;   // largest compressive stress in the member
    double Nk = 0;      // buckling load
    // Why some values could not be computed (material not in the library, a
    // zero section or material value); those stay 0.
    std::string Fault;

    // The row is marked when the compressive stress exceeds the allowable one.
    bool Exceeded() const { return Sigma > SigmaK; }
};

// True when the member's section is in the library and the member is in
// compression; then `knik` holds the values in display units (stresses in ksi
// and the load in kip in unit systems 3 and 4, the load in kg in 5 and 6).
// False otherwise, with `knik` untouched.
bool Berekenknik(const TLibrary& library, const TStaaf& member, TKnik& knik);
