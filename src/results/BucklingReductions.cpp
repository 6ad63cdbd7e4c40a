/*
 * Turns a member's critical loads and moment into buckling reduction factors and combines them
 * into interaction factors for axial force with bending. FlexuralBuckling and
 * LateralTorsionalBuckling fill result structs that InteractionFactors reads, so both belong
 * before it. The lateral step first derives the kind of load and a moment shape factor from the
 * member's own loads, unless its caller passes these in. The Y results use Ix and pair with the
 * moment Mz, the Z results use Iy and pair with My. Output fields can be partly filled when a
 * function returns false.
 */
#include "results/BucklingReductions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "results/NTM.h"
#include "results/SectionClass.h"

namespace {

// An empty or longer shape name gives '\0', which matches no letter: FlexuralBuckling then keeps
// its 0.49 factors and InteractionFactors returns false.
char ShapeOf(const TProfiel& section) {
    const std::string& shape = section.Shape.str();
    return shape.size() == 1 ? shape[0] : '\0';
}

bool Welded(const TProfiel& section) {
    return section.Fabric.str() == "W";
}

// Below a slenderness of 0.2 the formula exceeds 1, hence the cap. With lambda 1 and alpha 0.34,
// phi is 1.136 and the result 1 / (1.136 + 0.539) = 0.60.
double Chi(double lambda, double alpha) {
    const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

} // namespace

bool FlexuralBuckling(const TStaaf& member, const TProfiel& section, const TMateriaal& material,
                      double a, TFlexuralBuckling& out) {
    const double fy = material.Re;
    const double bl = member.BucklingFactor * member.Length;
    out.NcrY = CheckPi * CheckPi * material.E * section.Ix / (bl * bl) / 10000;
    out.NcrZ = CheckPi * CheckPi * material.E * section.Iy / (bl * bl) / 10000;
    out.LambdaY = std::sqrt(a * fy / out.NcrY / 10);
    out.LambdaZ = std::sqrt(a * fy / out.NcrZ / 10);
    // With neither axis above 0.2 there is no reduction: the critical loads and slendernesses are
    // set by now, but the alpha and chi fields are left as the caller had them.
    if (!(std::max(out.LambdaY, out.LambdaZ) > 0.2))
        return false;

    const char s = ShapeOf(section);
    const bool high = fy >= 460;
    double ay = 0.49, az = 0.49;
    if (s == 'I') {
        if (Welded(section)) {
            ay = section.Tf <= 40 ? 0.34 : 0.49;
            az = section.Tf <= 40 ? 0.49 : 0.76;
        } else if (section.H / section.B > 1.2 && section.Tf < 40) {
            ay = high ? 0.13 : 0.21;
            az = high ? 0.13 : 0.34;
        } else if (section.Tf < 100) {
            ay = high ? 0.21 : 0.34;
            az = high ? 0.21 : 0.49;
        } else {
            // The least favourable rolled case, reached with flanges of 100 or more whatever the
            // ratio of H to B.
            ay = az = high ? 0.49 : 0.76;
        }
    } else if (s == 'R' || s == 'C') {
        ay = az = Welded(section) ? 0.49 : 0.21;
    } else if (s == 'L') {
        ay = az = 0.34;
    }
    out.AlphaY = ay;
    out.AlphaZ = az;
    out.ChiY = Chi(out.LambdaY, ay);
    out.ChiZ = Chi(out.LambdaZ, az);
    return true;
}

// The end forces carry opposite signs for a uniform moment, hence the minus: 10 and -10 give 1, 10
// and 10 give -1. Inverting a ratio beyond 1 makes the order of the ends irrelevant: 10 and -5
// give 2, then 0.5.
double EndMomentRatio(double m1, double m2) {
    if (m2 == 0)
        // One end without moment: the ratio is 0, both without: uniform.
        return std::fabs(m1) < 0.0001 ? 1.0 : 0.0;
    double psi = std::fabs(m1 + m2) < 0.0001 ? 1.0 : -m1 / m2;
    if (std::fabs(psi) > 1)
        psi = 1 / psi;
    return psi;
}

// Returns 0 without acting loads, 1 as soon as one acting load has type 1, otherwise 3. Type 1
// wins wherever it stands in the range, so the order of the loads does not matter.
int MemberLoadKind(const TStructuur& structure, const TStaafbelast* const* begin,
                   const TStaafbelast* const* end) {
    int kind = 0;
    for (; begin != end; ++begin) {
        // A load in a case of factor 0 does not act and shapes no moment.
        if (!HasActingLoad(structure, begin, begin + 1))
            continue;
        if ((*begin)->LoadType == 1)
            return 1;
        kind = 3;
    }
    return kind;
}

namespace {

// The pointers refer into structure.MemberLoads and hold only while that container is not changed.
std::vector<const TStaafbelast*> LoadsOf(const TStructuur& structure, int32_t memberNumber) {
    std::vector<const TStaafbelast*> own;
    for (const TStaafbelast& load : structure.MemberLoads)
        if (load.Member == memberNumber)
            own.push_back(&load);
    return own;
}

} // namespace

int MemberLoadKind(const TStructuur& structure, int32_t memberNumber) {
    const auto own = LoadsOf(structure, memberNumber);
    return MemberLoadKind(structure, own.data(), own.data() + own.size());
}

// Returns the largest moment weighed against those at the quarter points, or 0 where no shape can
// be given; the caller then applies no cap to C1. A uniform moment gives 12.5 / 12.5 = 1.
double MomentShapeFactor(const TStructuur& structure, const TStaaf& member,
                         const TStaafbelast* const* begin, const TStaafbelast* const* end) {
    const double l = member.Length;
    if (!(l > 0) || MemberLoadKind(structure, begin, end) == 0)
        return 0;
    // The moment about member z: the line between the end moments and what the
    // loads add on a simple span (their moment from the begin end less its
    // value at the end, spread linearly).
    std::vector<Tntm> at(9);
    // Stations 0 to 8 lie at the eighths of the length. The load positions are appended behind
    // them, so that indices 2, 4, 6 and 8 below keep meaning the quarter points and the end, while
    // a peak between eighths still counts in mMax.
    for (std::size_t i = 0; i < at.size(); ++i)
        at[i].Distance = l * static_cast<double>(i) / 8;
    std::vector<double> loadsAt;
    LoadPositions(structure, member, begin, end, loadsAt);
    for (double x : loadsAt) {
        at.emplace_back();
        at.back().Distance = x;
    }
    ForcesAt(structure, member, begin, end, at, false);
    const double mEnd = at[8].Mz;
    // The sign of the second end force is turned to make both values moments of the same sense, so
    // that they can be interpolated along the member.
    const double m1 = member.EndForces[5], m2 = -member.EndForces[11];
    double loadPart = 0, mMax = 0;
    std::vector<double> m(at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        const double t = at[i].Distance / l;
        const double span = at[i].Mz - mEnd * t;
        loadPart = std::max(loadPart, std::fabs(span));
        m[i] = std::fabs(m1 * (1 - t) + m2 * t + span);
        mMax = std::max(mMax, m[i]);
    }
    // Loads that carry nothing leave the line of the end moments.
    if (loadPart == 0 || mMax == 0)
        return 0;
    // A parabola with 0.75 of its peak at the quarter points gives 12.5 / (2.5 + 2.25 + 4 + 2.25)
    // = 1.14.
    return 12.5 * mMax / (2.5 * mMax + 3 * m[2] + 4 * m[4] + 3 * m[6]);
}

bool LateralTorsionalBuckling(const TStaaf& member, const TProfiel& section,
                              const TMateriaal& material, const TStructuur& structure, double iw,
                              double mRd, TLateralBuckling& out) {
    const auto own = LoadsOf(structure, member.Number);
    const auto first = own.data(), last = own.data() + own.size();
    return LateralTorsionalBuckling(member, section, material,
                                    MemberLoadKind(structure, first, last), iw, mRd, out,
                                    MomentShapeFactor(structure, member, first, last));
}

bool LateralTorsionalBuckling(const TStaaf& member, const TProfiel& section,
                              const TMateriaal& material, int loadKind, double iw, double mRd,
                              TLateralBuckling& out, double shapeFactor) {
    const double mz1 = member.EndForces[5], mz2 = member.EndForces[11];
    double c1m = 1;
    out.Psi = EndMomentRatio(mz1, mz2);
    // A uniform moment (Psi 1) gives 1.88 - 1.40 + 0.52 = 1, so it earns no bonus. Psi -1 would
    // give 3.8 and is held at 2.7.
    if (mz2 != 0)
        c1m = std::min(2.7, 1.88 - 1.40 * out.Psi + 0.52 * out.Psi * out.Psi);
    out.PsiZ = EndMomentRatio(member.EndForces[4], member.EndForces[10]);

    const bool halfLength = member.BucklingFactor == 0.5;
    double c1l = 1;
    out.LoadKind = loadKind;
    if (loadKind == 1)
        c1l = halfLength ? 1.565 : 1.365;
    else if (loadKind == 3)
        c1l = halfLength ? 1.285 : 1.132;
    // The more favourable of the two factors is taken first; the cap and the free-end rule must
    // follow it, the latter last because it overrides both.
    out.C1 = std::max(c1m, c1l);
    // The factors of the end moments and of the kind of load stand for moment
    // shapes of their own: never more than the shape the member has.
    if (shapeFactor > 0)
        out.C1 = std::min(out.C1, shapeFactor);
    // A member with a free end (a cantilever) is no span between fork supports:
    // the factors above would depend on which end is its root and can exceed its
    // own critical moment. The uniform moment over its length stays below that of
    // a cantilever fixed at its root under loads along it or at its tip.
    if (member.BucklingFactor == FreeEndBucklingFactor)
        out.C1 = 1;

    const double l = member.Length;
    const double e = material.E, g = material.G, iz = section.Iy;
    out.Mcr0 = (CheckPi2 * e * iz / (l * l) / 10000) *
               std::sqrt(iw / (iz * 10000) + l * l * g * section.It / (CheckPi2 * e * iz));
    out.LambdaLT = std::sqrt(mRd / (out.C1 * out.Mcr0));
    // The slenderness under a uniform moment, without C1. InteractionFactors needs this one, so it
    // is set before the early return.
    out.LambdaLT0 = std::sqrt(mRd / out.Mcr0);
    out.ChiLT = 1;
    // A stocky member returns false with ChiLT at 1, which can still be used as a factor; AlphaLT
    // is not written.
    if (out.LambdaLT < 0.2)
        return false;

    const std::string& shape = section.Shape.str();
    const bool hb2 = section.H / section.B > 2;
    if (shape == "I" || shape == "H")
        out.AlphaLT = Welded(section) ? (hb2 ? 0.76 : 0.49) : (hb2 ? 0.34 : 0.21);
    else
        out.AlphaLT = 0.76;
    out.ChiLT = Chi(out.LambdaLT, out.AlphaLT);
    return true;
}

// Compression is a negative N, and it must stay below both flexural critical loads: that keeps the
// terms 1 - n / Ncr positive wherever they are divided by. On false the K factors are not set.
bool InteractionFactors(const TStaaf& member, const TProfiel& section, const TMateriaal& material,
                        const Tntm& forces, const TLateralBuckling& lt, const TFlexuralBuckling& fb,
                        double a, double wMajor, double iw, TInteraction& out) {
    const double n = std::fabs(forces.N);
    const char s = ShapeOf(section);
    // Any moment with compression: a member that does not buckle laterally still
    // buckles with bending (chi_LT is 1 then).
    if (!(forces.N < 0) || (forces.Mz == 0 && forces.My == 0) || !(n < fb.NcrY) || !(n < fb.NcrZ) ||
        !(s == 'I' || s == 'R' || s == 'C'))
        return false;

    const double fy = material.Re, e = material.E, g = material.G;
    const double l = member.Length, beta = member.BucklingFactor;
    const double mz = std::fabs(forces.Mz), my = std::fabs(forces.My);
    const double npl = n / (a * fy / 10);

    // Equivalent moment factor of one axis. For end moments only, with psi 1 and n / ncr 0.2, it
    // is 0.79 + 0.21 + 0.36 * 0.67 * 0.2 = 1.05.
    auto cm0 = [&](double inertia, double ncr, double psi) {
        // Without member loads the moment is the line between the end moments,
        // however the member is held at its ends.
        if (lt.LoadKind == 0)
            return 0.79 + 0.21 * psi + 0.36 * (psi - 0.33) * n / ncr;
        if (beta != 1) {
            const double delta =
                std::max(std::fabs(forces.DeflectionY), std::fabs(forces.DeflectionZ));
            // Not zero, since the check at the top has refused forces without any moment. The
            // larger moment and the larger deflection serve both axes.
            const double m = std::max(mz, my);
            return 1 + (CheckPi2 * e * inertia * delta / (m * l * l) / 10000 - 1) * n / ncr;
        }
        if (lt.LoadKind == 1)
            return 1 - 0.18 * n / ncr;
        return 1 + 0.03 * n / ncr;
    };
    const double cmy0 = cm0(section.Ix, fb.NcrY, lt.Psi);
    const double cmz0 = cm0(section.Iy, fb.NcrZ, lt.PsiZ);

    const bool class4 = member.SectionClass == 4;
    // The eccentricity mz / n against the section's A / W; the 100 turns m into cm. Class 4 takes
    // the area and modulus passed in instead of the gross ones.
    const double epsY = mz / n * (class4 ? a : section.Ax) / (class4 ? wMajor : section.Wx) * 100;
    // Zero where It is at least Ix: the lateral-torsional terms below then vanish and cmLT stays
    // 1.
    const double aLT = std::max(0.0, 1 - section.It / section.Ix);
    out.NcrT = (CheckPi2 * e * iw / ((100 * l) * (100 * l)) + g * section.It) * section.Ax /
               (section.Ix + section.Iy);

    double cmy = cmy0, cmz = cmz0, cmLT = 1;
    if (lt.LambdaLT0 > 0) {
        const double root = std::sqrt(epsY) * aLT;
        // Moves the factor from cmy0 towards 1 as bending gains on the axial force: cmy0 0.85 with
        // root 2 gives 0.85 + 0.15 * 2 / 3 = 0.95.
        cmy = cmy0 + (1 - cmy0) * root / (1 + root);
        if (aLT > 0) {
            // At or above the torsional critical load the square root below has no valid value.
            // The flag tells the caller this reason for false from the others.
            if (!(n < out.NcrT)) {
                out.BeyondTorsionalCritical = true;
                return false;
            }
            cmLT =
                std::max(1.0, cmy * cmy * aLT / std::sqrt((1 - n / fb.NcrZ) * (1 - n / out.NcrT)));
        }
    }
    out.CmY = cmy;
    out.CmZ = cmz;
    out.CmLT = cmLT;

    const double muY = (1 - n / fb.NcrY) / (1 - fb.ChiY * n / fb.NcrY);
    const double muZ = (1 - n / fb.NcrZ) / (1 - fb.ChiZ * n / fb.NcrZ);
    // Twice Sx is the plastic modulus, so this is the plastic over elastic ratio, limited to 1.5.
    const double wy = std::min(1.5, 2 * section.Sx / section.Wx);
    const double wz = std::min(1.5, 2 * section.Sy / section.Wy);
    const double lmax = std::max(fb.LambdaY, fb.LambdaZ);
    const double l0 = lt.LambdaLT0;
    const double mply = 2 * section.Sx * fy / 1000, mplz = 2 * section.Sy * fy / 1000;
    const double chiLT = lt.ChiLT;
    const double lz4 = std::pow(fb.LambdaZ, 4);

    // Holds the product of both moments, as dLT does, so it is zero in bending about one axis.
    const double bLT = 0.5 * aLT * l0 * l0 * mz / (chiLT * mply) * my / (chiLT * mplz);
    const double cLT = 10 * aLT * l0 * l0 / (5 + lz4) * mz / (cmy * chiLT * mply);
    const double dLT =
        2 * aLT * l0 / (0.1 + lz4) * mz / (chiLT * mply) * my / (chiLT * mplz) / (cmy * cmz);
    const double eLT = 1.7 * aLT * l0 / (0.1 + lz4) * mz / (cmy * chiLT * mply);

    const double cmy2 = cmy * cmy, cmz2 = cmz * cmz, lmax2 = lmax * lmax;
    // The lower bound is the elastic over plastic modulus ratio, so dividing by cyy cannot raise
    // Kyy beyond the full plastic over elastic ratio.
    const double cyy = std::max(
        section.Wx / (2 * section.Sx),
        1 + (wy - 1) * ((2 - 1.6 / wy * cmy2 * lmax - 1.6 / wy * cmy2 * lmax2) * npl - bLT));
    const double cyz =
        std::max(0.6 * std::sqrt(wz / wy) * section.Wy / (2 * section.Sy),
                 1 + (wz - 1) * ((2 - 14 * cmz2 * lmax2 / std::pow(wz, 5)) * npl - cLT));
    const double czy =
        std::max(0.6 * std::sqrt(wy / wz) * section.Wx / (2 * section.Sx),
                 1 + (wy - 1) * ((2 - 14 * cmy2 * lmax2 / std::pow(wy, 5)) * npl - dLT));
    const double czz = std::max(
        section.Wy / (2 * section.Sy),
        1 + (wz - 1) * ((2 - 1.6 / wz * cmz2 * lmax - 1.6 / wz * cmz2 * lmax2 - eLT) * npl));

    const double ry = 1 - n / fb.NcrY, rz = 1 - n / fb.NcrZ;
    // Only classes 1 and 2 count on plastic reserve and divide by the C factors; the higher
    // classes use the elastic form without them.
    if (member.SectionClass <= 2) {
        out.Kyy = cmy * cmLT * muY / ry / cyy;
        out.Kyz = cmz * muY / rz / cyz * 0.6 * std::sqrt(wz / wy);
        out.Kzy = cmy * cmLT * muZ / ry / czy * 0.6 * std::sqrt(wy / wz);
        out.Kzz = cmz * muZ / rz / czz;
    } else {
        out.Kyy = cmy * cmLT * muY / ry;
        out.Kyz = cmz * muY / rz;
        out.Kzy = cmy * cmLT * muZ / ry;
        out.Kzz = cmz * muZ / rz;
    }
    return true;
}
