#include "results/StaafSpanning.h"

#include <cmath>
#include <cstddef>

#include "model/Units.h"
#include "results/NTM.h"

namespace {

// The stresses of one end from its six end forces; signs follow the forces.
TEndStresses EndStresses(const double* f, const TProfiel& section, double iz, double iy, double ez,
                         double ey) {
    TEndStresses s;
    s.SAx = 10 * f[0] / section.Ax;
    const double shear = section.Sx / ((section.Tw / 10) * section.Ix);
    s.SDy = 10 * f[1] * shear;
    s.SDz = 10 * f[2] * shear;
    s.STx = f[3] / section.It * section.Et * 100;
    s.SBy = f[4] / iy * ey * 100;
    s.SBz = f[5] / iz * ez * 100;
    return s;
}

// A section value of 0 would give an infinite or undefined stress; such a
// stress stands as 0 (the steel check reports the section itself).
double Finite(double x) {
    return std::isfinite(x) ? x : 0.0;
}

void MakeFinite(TEndStresses& s) {
    for (double* v : {&s.SAx, &s.SDy, &s.SDz, &s.STx, &s.SBy, &s.SBz, &s.SRes})
        *v = Finite(*v);
}

void ToKsi(TEndStresses& s) {
    for (double* v : {&s.SAx, &s.SDy, &s.SDz, &s.STx, &s.SBy, &s.SBz, &s.SRes})
        *v = NPerMm2ToKsi(*v);
}

bool AnyExceeded(const TEndStresses& s, double fy) {
    for (bool exceeded : ExceededStresses(s, fy))
        if (exceeded)
            return true;
    return false;
}

} // namespace

std::array<bool, TEndStresses::Count> ExceededStresses(const TEndStresses& s, double fy) {
    const double shearLimit = 0.58 * fy;
    return {std::fabs(s.SAx) > fy,         std::fabs(s.SDy) > shearLimit,
            std::fabs(s.SDz) > shearLimit, std::fabs(s.STx) > shearLimit,
            std::fabs(s.SBy) > fy,         std::fabs(s.SBz) > fy,
            std::fabs(s.SRes) > 1.2 * fy};
}

bool YieldInDisplayUnits(const TStaaf& member, const TLibrary& library, double& fy) {
    const TMateriaal* material = library.Materials.Find(member.MaterialName.str());
    if (!material)
        return false;
    fy = IsImperial(library.UnitSystem) ? NPerMm2ToKsi(material->Re) : material->Re;
    return true;
}

bool Berekenstaafspanning(const TStructuur& structure, const TLibrary& library,
                          const TStaaf& member, TMemberStresses& stresses) {
    stresses = TMemberStresses();
    const TProfiel* section = library.Sections.Find(member.SectionName.str());
    if (!section)
        return true;
    stresses.SectionFound = true;

    // Fibre distances as magnitudes, as along the member: a section turned by
    // 180 or 270 degrees keeps them.
    const TRotatedSection r = TRotatedSection::Of(*section, member.Angle);
    TEndStresses& b = stresses.Begin;
    TEndStresses& e = stresses.End;
    b = EndStresses(&member.EndForces[0], *section, r.Iz, r.Iy, r.Ez, r.Ey);
    e = EndStresses(&member.EndForces[6], *section, r.Iz, r.Iy, r.Ez, r.Ey);
    MakeFinite(b);
    MakeFinite(e);

    // Axial and bending stresses meet at the extreme fibre: they add before
    // they are combined with the shear stresses, at either end alike, so both
    // equal the resulting stress along the member at x = 0 and x = L.
    if (structure.IsFrame) {
        const bool space = structure.Is3D;
        for (TEndStresses* s : {&b, &e}) {
            const double normal =
                std::fabs(s->SAx) + (space ? std::fabs(s->SBy) : 0.0) + std::fabs(s->SBz);
            const double shear =
                space ? s->STx * s->STx + s->SDy * s->SDy + s->SDz * s->SDz : s->SDy * s->SDy;
            s->SRes = std::sqrt(normal * normal + 3 * shear);
        }
    }
    b.SRes = Finite(b.SRes);
    e.SRes = Finite(e.SRes);

    bool ok = true;
    if (const TMateriaal* material = library.Materials.Find(member.MaterialName.str())) {
        const double fy = material->Re;
        ok = !AnyExceeded(b, fy) && !AnyExceeded(e, fy);
    }
    if (IsImperial(library.UnitSystem)) {
        ToKsi(b);
        ToKsi(e);
    }
    return ok;
}
