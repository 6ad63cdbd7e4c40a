#include "results/SectionClass.h"

#include <algorithm>
#include <cmath>

namespace {

// The web rules for the ratio d/Tw: the class of the web.
int WebClass(double ratio, double n, bool bending, double alpha, double psi, double eps) {
    // Axial force is negative in compression, so without bending n >= 0 leaves nothing that can
    // buckle and gives class 1.
    if (!bending) {
        if (n >= 0)
            return 1;
        if (ratio <= 33 * eps)
            return 1;
        if (ratio <= 38 * eps)
            return 2;
        if (ratio <= 42 * eps)
            return 3;
        return 4;
    }
    if (n >= 0) {
        if (ratio <= 72 * eps)
            return 1;
        if (ratio <= 83 * eps)
            return 2;
        if (ratio <= 124 * eps)
            return 3;
        return 4;
    }
    int cls = 3;
    // The plastic limits join up with the fixed ones: at alpha = 1 the first is 396 / 12 = 33 eps,
    // as in pure compression, and at alpha = 0.5 it is 36 / 0.5 = 72 eps, as in pure bending.
    if (alpha > 0.5) {
        if (ratio <= 396 * eps / (13 * alpha - 1))
            cls = 1;
        else if (ratio <= 456 * eps / (13 * alpha - 1))
            cls = 2;
    } else if (alpha > 0) {
        if (ratio <= 36 * eps / alpha)
            cls = 1;
        else if (ratio <= 41.5 * eps / alpha)
            cls = 2;
    }
    // Class 3 so far only means that the plastic limits failed; the elastic stress ratio now
    // decides between 3 and 4. At psi = 1 the limit is 42 eps, at psi = -1 it is 62 * 2 = 124 eps.
    if (cls == 3) {
        if (psi > -1)
            cls = ratio <= 42 * eps / (0.67 + 0.33 * psi) ? 3 : 4;
        else
            cls = ratio <= 62 * eps * (1 - psi) * std::sqrt(std::fabs(psi)) ? 3 : 4;
    }
    return cls;
}

// Outstand flange limits 9, 10 and 14 eps.
int OutstandClass(double ratio, double eps, int f) {
    if (ratio <= 9 * eps)
        return std::max(f, 1);
    if (ratio <= 10 * eps)
        return std::max(f, 2);
    if (ratio <= 14 * eps)
        return std::max(f, 3);
    return 4;
}

// The axial force (kN, compression negative) that presses the whole area a [cm2]
// as the moment m [kNm] presses the fibres at modulus w [cm3].
double EvenForce(double m, double a, double w) {
    return 1000 * std::fabs(m) / w * a / 10;
}

} // namespace

// Ratio of the lower to the higher elastic edge stress, compression positive; the factors 10 and
// 1000 bring kN/cm2 and kNm/cm3 to N/mm2. For n = -100, m = 10, a = 50, w = 200 the stresses are
// 20 and 50, so the result is (20 - 50) / 70 = -0.43. The sign of m does not matter.
double EdgeStressRatio(double n, double m, double a, double w) {
    const double sigmaN = -10 * n / a; // compression positive
    const double sigmaM = 1000 * std::fabs(m) / w;
    const double high = sigmaN + sigmaM;
    // Negating the comparison lets a NaN stress return 1 as well.
    if (!(high > 0))
        return 1; // nothing in compression
    double psi = (sigmaN - sigmaM) / high;
    if (psi > 1)
        psi = 1 / psi;
    return psi;
}

namespace {

// One wall of a rectangular tube, `side` long and t thick, with the ratio of its
// flat part: pressed along its length by nEven (kN, tension positive, the even
// share of the moment about the other axis included) and bent in its plane by
// m (kNm) about the axis of modulus w. The web rules with that wall's own
// compressed fraction and stress ratio.
int TubeWallClass(double ratio, double nEven, double m, double side, double t,
                  const TProfiel& section, double fy, double eps, double w) {
    const double alpha = std::min(1.0, 0.5 - 0.5 * 1000 * nEven / (2 * side * t * fy));
    const double psi = EdgeStressRatio(nEven, m, section.Ax, w);
    return WebClass(ratio, nEven, std::fabs(m) > 0.0001, alpha, psi, eps);
}

} // namespace

void ClassifySection(TStaaf& member, const TProfiel& section, const TMateriaal& material,
                     TLibrary& library) {
    switch (library.DesignMethod) {
    case 0:
        member.SectionClass = 1;
        return;
    case 1:
        member.SectionClass = 3;
        return;
    case 2:
        break;
    default:
        library.DesignMethod = 0;
        member.SectionClass = 1;
        return;
    }

    const double fy = material.Re;
    const double tw = section.Tw, tf = section.Tf, d = section.WebDepth;
    if (!(fy > 0) || !(tw > 0) || !(tf > 0) || !(d > 0) || !(section.Ax > 0) || !(section.Wx > 0) ||
        !(section.Wy > 0)) {
        // Not a section the limits can judge; the check refuses it anyway.
        member.SectionClass = 4;
        return;
    }
    const double eps = std::sqrt(235 / fy);
    const Tntm& f = member.MaxRecord;
    // A member in compression in one part and in tension in another is classed
    // for its compression, which the check judges as well.
    const double compression = std::min(f.N, member.MaxCompression);
    const double n = compression < 0 ? compression : f.N, mz = f.Mz, my = f.My;
    const std::string& shape = section.Shape.str();
    const char s = shape.size() == 1 ? shape[0] : '\0';

    // Compressed fraction of the web under the plastic stress distribution.
    double alpha = 0.5;
    switch (s) {
    case 'I':
        alpha = (section.H / 2 - 1000 * n / (2 * tw * fy) - (tf + section.R)) / d;
        break;
    case 'F':
        alpha = 0.5 - 0.5 * 1000 * n / (section.H * tw * fy);
        break;
    case 'U':
    case 'T':
        // The neutral axis moves by N/(2 Tw fy) from the middle of the web.
        alpha = 0.5 - 1000 * n / (2 * d * tw * fy);
        break;
    default:
        break;
    }
    alpha = std::min(alpha, 1.0);

    const double psiWeb = EdgeStressRatio(n, mz, section.Ax, section.Wx);
    const double psiFlange = EdgeStressRatio(n, my, section.Ax, section.Wy);
    const double webRatio = d / tw;

    int cls = 1;
    int w = 0, fl = 0;
    if (s == 'I' || s == 'U' || s == 'T') {
        w = WebClass(webRatio, n, std::fabs(mz) > 0.0001, alpha, psiWeb, eps);
        cls = w;
    }
    if (s == 'R') {
        // Every wall of a tube is an internal part: the webs bend with Mz and
        // the minor moment presses one of them evenly; the flanges (c = B - 3 t,
        // as Table 5.2 allows without the corner radius) bend with My and the
        // major moment presses one of them evenly.
        const double flangeRatio = (section.B - 3 * tw) / tf;
        w = TubeWallClass(webRatio, n - EvenForce(my, section.Ax, section.Wy), mz, section.H, tw,
                          section, fy, eps, section.Wx);
        fl = TubeWallClass(flangeRatio, n - EvenForce(mz, section.Ax, section.Wx), my, section.B,
                           tf, section, fy, eps, section.Wy);
        cls = w;
    }
    const bool loaded = n != 0 || mz != 0 || my != 0;
    const double ct = ((section.B - tw) / 2 - section.R) / tf;
    if ((s == 'I' || s == 'T') && loaded)
        fl = OutstandClass(ct, eps, fl);
    if (s == 'U' && loaded) {
        if (psiFlange >= 0) {
            fl = OutstandClass(ct, eps, fl);
        } else if (!(alpha > 0)) {
            fl = std::max(fl, 1); // no compressed part to buckle
        } else {
            const double ks = 0.57 - 0.21 * psiFlange + 0.07 * psiFlange * psiFlange;
            if (ct <= 9 * eps / alpha)
                fl = std::max(fl, 1);
            else if (ct <= 10 * eps / alpha)
                fl = std::max(fl, 2);
            else if (ct <= 21 * eps * std::sqrt(ks))
                fl = std::max(fl, 3);
            else
                fl = 4;
        }
    }
    cls = std::max(w, fl);

    if (s == 'L') {
        cls = section.H / tw <= 15 * eps ? std::max(cls, 3) : 4;
        cls = (section.B + section.H) / (2 * tf) <= 11.5 * eps ? std::max(cls, 3) : 4;
    }
    if (s == 'C' && (n < 0 || mz != 0)) {
        const double ratio = section.H / tw;
        const double e2 = eps * eps;
        if (ratio <= 50 * e2)
            cls = std::max(cls, 1);
        else if (ratio <= 70 * e2)
            cls = std::max(cls, 2);
        else if (ratio <= 90 * e2)
            cls = std::max(cls, 3);
        else
            cls = 4;
    }
    if (s == 'F')
        cls = std::max(cls, 2);
    if (cls == 0)
        cls = 1;
    member.SectionClass = cls;
}

// Does nothing before a successful calculation. A member whose material or section is not in the
// library keeps the class it had.
void ClassifyAllMembers(TStructuur& structure, TLibrary& library) {
    if (!structure.Calculated)
        return;
    for (TStaaf& member : structure.Members) {
        const TMateriaal* material = library.Materials.Find(member.MaterialName.str());
        const TProfiel* section = library.Sections.Find(member.SectionName.str());
        if (material && section)
            ClassifySection(member, *section, *material, library);
    }
}

namespace {
// `shared(joint)`: another member ends there; `support(joint)`: its first
// support or nullptr.
template <class Shared, class Support>
void SetBucklingFactor(TStaaf& member, bool isFrame, Shared shared, Support support) {
    if (!isFrame) {
        member.BucklingFactor = 1.0;
        return;
    }
    auto blank = [](char c) { return c == ' ' || c == '\0'; };
    bool pinned[2] = {false, false};
    const int32_t ends[2] = {member.Joint1, member.Joint2};
    for (int k = 0; k < 2; ++k) {
        const bool isShared = shared(ends[k]);
        const TSteun* supportAt = support(ends[k]);
        if (!isShared && !supportAt) {
            member.BucklingFactor = FreeEndBucklingFactor;
            return;
        }
        if (!isShared)
            pinned[k] = blank(supportAt->Codes[4]) && blank(supportAt->Codes[5]);
    }
    const double half = std::sqrt(2.0) / 2;
    switch (member.Hinge) {
    case '0':
        member.BucklingFactor =
            pinned[0] && pinned[1] ? 1.0 : (pinned[0] || pinned[1] ? half : 0.5);
        break;
    case '2':
        member.BucklingFactor = 1.0;
        break;
    case 'B':
        member.BucklingFactor = pinned[1] ? 1.0 : half;
        break;
    case 'E':
        member.BucklingFactor = pinned[0] ? 1.0 : half;
        break;
    default:
        break;
    }
}
} // namespace

void BucklingLengthFactor(TStaaf& member, const TStructuur& structure) {
    SetBucklingFactor(
        member, structure.IsFrame,
        [&](int32_t joint) { return structure.Members.JointSharedByOther(member.Number, joint); },
        [&](int32_t joint) -> const TSteun* {
            int index = 0;
            return structure.Supports.FindByJoint(joint, index) ? &structure.Supports[index]
                                                                 : nullptr;
        });
}

// Counts the member ends at each joint and notes its first support, so later queries need no
// search. The table is a snapshot: build it again after members or supports change.
TJointUse::TJointUse(const TStructuur& structure) {
    // Sized by the joint numbers actually named, so that it answers as the
    // scans do even where a number has no joint.
    int32_t highest = structure.Joints.Count();
    for (const TStaaf& m : structure.Members)
        highest = std::max({highest, m.Joint1, m.Joint2});
    for (const TSteun& s : structure.Supports)
        highest = std::max(highest, s.Joint);
    ends_.assign(static_cast<std::size_t>(highest) + 1, 0);
    support_.assign(static_cast<std::size_t>(highest) + 1, -1);
    for (const TStaaf& m : structure.Members)
        for (int32_t j : {m.Joint1, m.Joint2})
            if (j >= 1)
                ++ends_[static_cast<std::size_t>(j)];
    for (int i = 0; i < structure.Supports.Count(); ++i) {
        const int32_t j = structure.Supports[i].Joint;
        // Only an empty slot is filled, so the first of several supports on a joint wins.
        if (j >= 1 && support_[static_cast<std::size_t>(j)] < 0)
            support_[static_cast<std::size_t>(j)] = i;
    }
}

bool TJointUse::SharedByOther(const TStaaf& member, int32_t joint) const {
    if (joint < 1 || static_cast<std::size_t>(joint) >= ends_.size())
        return false;
    // A member with both ends on this joint was counted twice and is subtracted twice. The member
    // must have been in the structure when the table was built.
    const int own = (member.Joint1 == joint) + (member.Joint2 == joint);
    return ends_[static_cast<std::size_t>(joint)] - own > 0;
}

int TJointUse::SupportIndex(int32_t joint) const {
    if (joint < 1 || static_cast<std::size_t>(joint) >= support_.size())
        return -1;
    return support_[static_cast<std::size_t>(joint)];
}

// `use` must come from this same structure, since its support indices are applied to
// structure.Supports.
void BucklingLengthFactor(TStaaf& member, const TStructuur& structure, const TJointUse& use) {
    SetBucklingFactor(
        member, structure.IsFrame, [&](int32_t joint) { return use.SharedByOther(member, joint); },
        [&](int32_t joint) -> const TSteun* {
            const int index = use.SupportIndex(joint);
            return index < 0 ? nullptr : &structure.Supports[index];
        });
}
