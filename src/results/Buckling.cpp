/*
 * Rates one member by allowable stress: the slenderness picks a flat part, a straight line or the
 * Euler curve, and the stress times the area gives the buckling load. All of it is worked out in
 * N/mm2 and kN in a local copy, converted to display units at the end and handed over only on
 * success.
 */
#include "results/Buckling.h"

#include <cmath>

#include "model/Units.h"

namespace {
// The allowable-stress tables were made with this value.
constexpr double Pi = 3.1416;
} // namespace

bool Berekenknik(const TLibrary& library, const TStaaf& member, TBucklingValues& values) {
    const TProfiel* section = library.Sections.Find(member.SectionName.str());
    if (!section)
        return false;
    const double f1x = member.EndForces[0];
    const double f2x = member.EndForces[6];
    // Compression shows as a positive axial force at the begin or a negative one at the end.
    if (!(f2x < 0 || f1x > 0))
        return false;
    // Without E and Re there is no slenderness limit nor allowable stress.
    const TMateriaal* material = library.Materials.Find(member.MaterialName.str());
    if (!material)
        return false;

    const double sf = library.BucklingSafetyFactor;
    const double lf = library.BucklingLoadFactor;
    const double e = 10 * material->E; // N/mm2
    const double re = material->Re;
    TBucklingValues v;
    v.LambdaE = Pi * std::sqrt(e / (0.7 * re));
    const double inertia = section->Iy < section->Ix ? section->Iy : section->Ix;
    const double radius = std::sqrt(inertia / section->Ax); // cm
    v.Lambda = 100 * member.BucklingFactor * member.Length / radius;

    const double sigma20 = re / 1.5 * lf;
    if (sf <= 0) {
        v.SigmaK = v.Lambda <= 20 ? sigma20 : 0;
    } else if (v.Lambda >= v.LambdaE) {
        v.SigmaK = Pi * Pi * e / (v.Lambda * v.Lambda) / sf * lf;
    } else if (v.Lambda <= 20) {
        v.SigmaK = sigma20;
    } else {
        // Only 20 < Lambda < LambdaE gets here, so the divisor stays above 0. At LambdaE the line
        // reaches 0.7 Re / sf * lf, the value the Euler branch starts from, so there is no jump.
        const double drop = sigma20 - 0.7 * re / sf * lf;
        v.SigmaK = sigma20 - (v.Lambda - 20) * drop / (v.LambdaE - 20);
    }
    v.Nk = v.SigmaK * section->Ax / 10;

    const double s1 = f1x > 0 ? std::fabs(10 * f1x / section->Ax) : 0;
    const double s2 = f2x < 0 ? std::fabs(10 * f2x / section->Ax) : 0;
    v.Sigma = s1 > s2 ? s1 : s2;

    // A zero area or yield stress leaves infinities or NaN, which are cleared before the unit
    // conversion.
    for (double* x : {&v.LambdaE, &v.Lambda, &v.SigmaK, &v.Sigma, &v.Nk})
        if (!std::isfinite(*x))
            *x = 0;

    const int units = library.UnitSystem;
    if (IsImperial(units)) {
        v.SigmaK = NPerMm2ToKsi(v.SigmaK);
        v.Sigma = NPerMm2ToKsi(v.Sigma);
        v.Nk = KNToKip(v.Nk);
    } else if (IsKg(units)) {
        v.Nk = KNToKg(v.Nk);
    }
    values = v;
    return true;
}
