#include "results/StaafSpanning.h"

#include <cmath>
#include <cstddef>

#include "model/MemberAxes.h"
#include "model/Units.h"

namespace {

// The stresses of one end from its six end forces; signs follow the forces.
TEndStresses EndStresses(const double* f, const TProfiel& section, double iz, double iy,
                         double ez, double ey) {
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

    const double iz = RotatedInertiaZ(section->Ix, section->Iy, member.Angle);
    const double iy = RotatedInertiaY(section->Ix, section->Iy, member.Angle);
    const double ez = RotatedFibreDistanceZ(section->Ex, section->Ey, member.Angle);
    const double ey = RotatedFibreDistanceY(section->Ex, section->Ey, member.Angle);
    TEndStresses& b = stresses.Begin;
    TEndStresses& e = stresses.End;
    b = EndStresses(&member.EndForces[0], *section, iz, iy, ez, ey);
    e = EndStresses(&member.EndForces[6], *section, iz, iy, ez, ey);
    MakeFinite(b);
    MakeFinite(e);

    // The cross terms change sign between the ends so that both equal the
    // resulting stress along the member at x = 0 and x = L.
    if (structure.IsFrame && structure.Is3D) {
        b.SRes = std::sqrt(b.SAx * b.SAx + b.SBy * b.SBy + b.SBz * b.SBz +
                           std::fabs(b.SBy) * b.SAx - std::fabs(b.SBy) * std::fabs(b.SBz) +
                           std::fabs(b.SBz) * b.SAx + 3 * b.STx * b.STx + 3 * b.SDy * b.SDy +
                           3 * b.SDz * b.SDz);
        e.SRes = std::sqrt(e.SAx * e.SAx + e.SBy * e.SBy + e.SBz * e.SBz -
                           std::fabs(e.SBy) * e.SAx - std::fabs(e.SBy) * std::fabs(e.SBz) -
                           std::fabs(e.SBz) * e.SAx + 3 * e.STx * e.STx + 3 * e.SDy * e.SDy +
                           3 * e.SDz * e.SDz);
    } else if (structure.IsFrame) {
        b.SRes = std::sqrt(b.SAx * b.SAx + b.SBz * b.SBz + std::fabs(b.SBz) * b.SAx +
                           3 * b.SDy * b.SDy);
        e.SRes = std::sqrt(e.SAx * e.SAx + e.SBz * e.SBz - std::fabs(e.SBz) * e.SAx +
                           3 * e.SDy * e.SDy);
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
