#include "results/StaafSpanning.h"

#include <cmath>

#include "model/Units.h"
#include "results/NTM.h"

TExceededStresses ExceededStresses(const TEndStresses& s, double fy) {
    const double shear = 0.58 * fy;
    TExceededStresses e;
    e.SAx = std::fabs(s.SAx) > fy;
    e.SDy = std::fabs(s.SDy) > shear;
    e.SDz = std::fabs(s.SDz) > shear;
    e.STx = std::fabs(s.STx) > shear;
    e.SBy = std::fabs(s.SBy) > fy;
    e.SBz = std::fabs(s.SBz) > fy;
    e.SRes = std::fabs(s.SRes) > 1.2 * fy;
    return e;
}

double YieldStressToDisplayUnits(double re, int unitSystem) {
    return IsImperial(unitSystem) ? NPerMm2ToKsi(re) : re;
}

namespace {

void ToKsi(TEndStresses& s) {
    for (double* v : {&s.SAx, &s.SDy, &s.SDz, &s.STx, &s.SBy, &s.SBz, &s.SRes})
        *v = NPerMm2ToKsi(*v);
}

} // namespace

bool Berekenstaafspanning(const TStructuur& structure, const TLibrary& library,
                          const TStaaf& member, TStaafSpanning& stresses) {
    stresses = TStaafSpanning();
    const TProfiel* section = library.Sections.Find(member.SectionName.str());
    if (!section) {
        stresses.Fault = "Section " + member.SectionName.str() + " is not in the library.";
        return false;
    }
    const TRotatedSection r = TRotatedSection::Of(*section, member.Angle);

    // Stress per kN or kNm; 0 where a section value it needs is not positive.
    std::string zero;
    auto factor = [&zero](double numerator, double denominator, double needed, const char* name) {
        if (denominator > 0 && needed > 0)
            return numerator / denominator;
        zero += zero.empty() ? "" : ", ";
        zero += name;
        return 0.0;
    };
    const double kAx = factor(10, section->Ax, 1, "Ax");
    const double kShear =
        factor(10 * section->Sx, (section->Tw / 10) * section->Ix,
               section->Sx > 0 && section->Tw > 0 && section->Ix > 0 ? 1 : 0, "Sx/Tw/Ix");
    const double kTorsion = factor(100 * section->Et, section->It, section->Et, "It/Et");
    const double kBendY = factor(100 * r.Ey, r.Iy, r.Ey, "Iy/Ey");
    const double kBendZ = factor(100 * r.Ez, r.Iz, r.Ez, "Iz/Ez");

    const bool frame = structure.IsFrame;
    const bool space = structure.Is3D;
    // A truss member carries no bending or torsion: only the values it uses
    // must be there.
    bool missing = kAx == 0;
    if (frame || !structure.MemberLoads.Empty() || structure.OwnWeight)
        missing = missing || kShear == 0;
    if (frame)
        missing = missing || kBendZ == 0 || (space && (kBendY == 0 || kTorsion == 0));
    if (missing)
        stresses.Fault = "Section " + section->Name.str() + " has zero values (" + zero +
                         "); the stresses from them are left at 0.";

    const auto& F = member.EndForces;
    for (int k = 0; k < 2; ++k) {
        TEndStresses& s = k == 0 ? stresses.Begin : stresses.End;
        const double* f = F.data() + 6 * k;
        s.SAx = kAx * f[0];
        s.SDy = kShear * f[1];
        s.SDz = kShear * f[2];
        s.STx = kTorsion * f[3];
        s.SBy = kBendY * f[4];
        s.SBz = kBendZ * f[5];
        if (frame) {
            // Axial and bending stresses meet at the extreme fibre: add them
            // before combining with the shear stresses.
            const double normal =
                std::fabs(s.SAx) + (space ? std::fabs(s.SBy) : 0.0) + std::fabs(s.SBz);
            const double shear =
                space ? s.STx * s.STx + s.SDy * s.SDy + s.SDz * s.SDz : s.SDy * s.SDy;
            s.SRes = std::sqrt(normal * normal + 3 * shear);
        }
    }

    bool ok = !missing;
    if (const TMateriaal* material = library.Materials.Find(member.MaterialName.str())) {
        const double fy = material->Re;
        ok = ok && !ExceededStresses(stresses.Begin, fy).Any() &&
             !ExceededStresses(stresses.End, fy).Any();
    }
    // Without its material a member has no limits to exceed.
    if (IsImperial(library.UnitSystem)) {
        ToKsi(stresses.Begin);
        ToKsi(stresses.End);
    }
    return ok;
}
