#include "results/Buckling.h"

#include <algorithm>
#include <cmath>

#include "model/Units.h"

namespace {
constexpr double Pi = 3.1416; // the buckling table's own value
}

bool Berekenknik(const TLibrary& library, const TStaaf& member, TKnik& knik) {
    const TProfiel* section = library.Sections.Find(member.SectionName.str());
    if (!section)
        return false;
    const double f1x = member.EndForces[0];
    const double f2x = member.EndForces[6];
    if (!(f2x < 0 || f1x > 0))
        return false;

    TKnik k;
    const double ax = section->Ax;
    if (ax > 0) {
        const double s1 = f1x > 0 ? std::fabs(10 * f1x / ax) : 0.0;
        const double s2 = f2x < 0 ? std::fabs(10 * f2x / ax) : 0.0;
        k.Sigma = s1 > s2 ? s1 : s2;
    }

    const TMateriaal* material = library.Materials.Find(member.MaterialName.str());
    const double inertia = section->Iy < section->Ix ? section->Iy : section->Ix;
    if (!material) {
        k.Fault =
            "Material " + member.MaterialName.str() + " is not in the library; no buckling stress.";
    } else if (!(ax > 0 && inertia > 0 && material->E > 0 && material->Re > 0)) {
        k.Fault = "Section " + section->Name.str() + " or material " + material->Name.str() +
                  " has zero values (Ax, Ix, Iy, E or Re); no buckling stress.";
    } else {
        const double sf = library.BucklingSafetyFactor;
        const double lf = library.BucklingLoadFactor;
        const double e = 10 * material->E; // N/mm2
        const double re = material->Re;
        k.LambdaE = Pi * std::sqrt(e / (0.7 * re));
        const double i = std::sqrt(inertia / ax); // cm
        k.Lambda = 100 * member.BucklingFactor * member.Length / i;
        const double sigma20 = re / 1.5 * lf;
        if (k.Lambda >= k.LambdaE) {
            // Without a safety factor there is no allowable stress.
            k.SigmaK = sf > 0 ? Pi * Pi * e / (k.Lambda * k.Lambda) / sf * lf : 0.0;
        } else if (k.Lambda <= 20) {
            k.SigmaK = sigma20;
        } else if (sf > 0) {
            // A straight line from sigma20 at 20 to the Euler value at LambdaE.
            const double d = sigma20 - 0.7 * re / sf * lf;
            k.SigmaK = sigma20 - (k.Lambda - 20) * d / (k.LambdaE - 20);
        }
        k.Nk = k.SigmaK * ax / 10;
    }

    const int units = library.UnitSystem;
    if (IsImperial(units)) {
        k.SigmaK = NPerMm2ToKsi(k.SigmaK);
        k.Sigma = NPerMm2ToKsi(k.Sigma);
        k.Nk = KNToKip(k.Nk);
    } else if (IsKg(units)) {
        k.Nk = KNToKg(k.Nk);
    }
    knik = k;
    return true;
}
