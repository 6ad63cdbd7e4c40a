#include "results/NTM.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "model/MemberAxes.h"

// Largest force or moment of the member last given to Zoekmax; the next call overwrites it.
double NTMMaxValue = 1.0;

void ResetNTMMaxValue() {
    NTMMaxValue = 1.0;
}

namespace {

constexpr double Gravity = 9.81; // the solvers' own weight uses the same value

} // namespace

// ---- member axes and section values

TMemberAxes TMemberAxes::Of(const TStaaf &m, bool is3D) {
    TMemberAxes axes;
    axes.Is3D = is3D;
    axes.R = MemberRotation(m);
    return axes;
}

std::array<double, 3> TransformToLocal(const TMemberAxes &axes, double x, double y, double z,
                                       char axesCode) {
    // Other codes mean the values are already in member axes.
    if (axesCode != 'G')
        return {x, y, z};
    const auto &r = axes.R;
    // In a plane frame the first row holds cosine and sine, and z passes unchanged because it is a
    // moment or rotation about the normal of the plane. For an upright member (cosine 0, sine 1) a
    // global (0, -5) becomes (-5, 0).
    if (!axes.Is3D)
        return {r[0][0] * x + r[0][1] * y, -r[0][1] * x + r[0][0] * y, z};
    return {r[0][0] * x + r[0][1] * y + r[0][2] * z, r[1][0] * x + r[1][1] * y + r[1][2] * z,
            r[2][0] * x + r[2][1] * y + r[2][2] * z};
}

// At 0 degrees Iz is Ix and Iy is Iy; at 90 degrees they trade places, and the fibre distances
// with them.
TRotatedSection TRotatedSection::Of(const TProfiel &section, int32_t angle) {
    const double t = static_cast<double>(angle) * DegreeToRadian;
    const double c = std::cos(t);
    const double s = std::sin(t);
    TRotatedSection r;
    r.Iz = section.Ix * c * c + section.Iy * s * s;
    r.Iy = section.Ix * s * s + section.Iy * c * c;
    // The farther of the two projected distances counts; the absolute values are needed because
    // sine and cosine change sign with the angle.
    r.Ez = std::max(std::fabs(section.Ex * c), std::fabs(section.Ey * s));
    r.Ey = std::max(std::fabs(section.Ex * s), std::fabs(section.Ey * c));
    return r;
}

// ---- member loads per member

TMemberLoadIndex::TMemberLoadIndex(const TStructuur &structure) {
    // Counting sort into one array. Counts are stored one place further on, so that after the
    // running sum start_[m] is where member m begins. Three members with loads on 2, 2 and 3 give
    // counts 0 0 0 2 1 and starts 0 0 0 2 3: member 2 owns [0, 2) and member 3 owns [2, 3).
    const int members = structure.Members.Count();
    start_.assign(static_cast<std::size_t>(members) + 2, 0);
    for (const TStaafbelast &load : structure.MemberLoads)
        if (load.Member >= 1 && load.Member <= members)
            ++start_[static_cast<std::size_t>(load.Member) + 1];
    for (std::size_t i = 1; i < start_.size(); ++i)
        start_[i] += start_[i - 1];
    loads_.resize(start_.back());
    // A working copy of the starts that moves on as slots fill, since start_ itself has to stay
    // intact for Begin and End. Loads of one member keep their order.
    std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
    // Addresses are stored, not copies, so the structure's loads must outlive the index and stay
    // where they are. The range test has to match the one used for counting, or the slots would
    // not fit.
    for (const TStaafbelast &load : structure.MemberLoads)
        if (load.Member >= 1 && load.Member <= members)
            loads_[next[static_cast<std::size_t>(load.Member)]++] = &load;
}

const TStaafbelast *const *TMemberLoadIndex::Begin(int32_t number) const {
    // Begin and End return the same pointer for a number out of range, which makes an empty range.
    if (number < 1 || static_cast<std::size_t>(number) + 1 >= start_.size())
        return loads_.data();
    return loads_.data() + start_[static_cast<std::size_t>(number)];
}

const TStaafbelast *const *TMemberLoadIndex::End(int32_t number) const {
    if (number < 1 || static_cast<std::size_t>(number) + 1 >= start_.size())
        return loads_.data();
    return loads_.data() + start_[static_cast<std::size_t>(number) + 1];
}

// ---- evaluation along one member

namespace {

// Reasons are joined into one text. A text that is not empty makes CheckMemberResult refuse a
// verdict on the member.
void AddFault(TStaaf &member, const std::string &reason) {
    if (!member.NtmFault.empty())
        member.NtmFault += ' ';
    member.NtmFault += reason;
}

std::string LoadName(const TStaafbelast &load) {
    return "Member load of type " + std::to_string(load.LoadType) + " in load case " +
           std::to_string(load.LoadCase);
}

double CaseFactor(const TStructuur &structure, int32_t loadCase) {
    // Case 0 is no case; a case outside the table carries nothing.
    if (loadCase < 1 || loadCase >= static_cast<int32_t>(structure.CaseFactors.size()))
        return 0.0;
    return structure.CaseFactors[static_cast<std::size_t>(loadCase)];
}

// Translations and rotations of a joint in member axes; zero where the solver
// left no value.
struct TJointMotion {
    std::array<double, 3> U{}, Theta{};
};

TJointMotion JointMotion(const TStructuur &structure, const TMemberAxes &axes, int32_t joint) {
    TJointMotion motion;
    // Values per joint: three translations and three rotations in space, two translations and one
    // rotation in a plane.
    const int k = structure.Is3D ? 6 : 3;
    const int32_t seq = structure.Joints.SeqOf(joint);
    if (seq < 1)
        return motion;
    // The sequence number counts from 1. In space joint 3 of the sequence starts at 2 * 6 = 12 and
    // needs entries 12 to 17, which the next test checks before they are read.
    const std::size_t base = static_cast<std::size_t>(seq - 1) * static_cast<std::size_t>(k);
    if (base + static_cast<std::size_t>(k) > structure.Displacements.size())
        return motion;
    const double *d = structure.Displacements.data() + base;
    if (structure.Is3D) {
        motion.U = TransformToLocal(axes, d[0], d[1], d[2], 'G');
        motion.Theta = TransformToLocal(axes, d[3], d[4], d[5], 'G');
    } else {
        const auto u = TransformToLocal(axes, d[0], d[1], 0.0, 'G');
        motion.U = {u[0], u[1], 0.0};
        motion.Theta = {0.0, 0.0, d[2]};
    }
    return motion;
}

// 1 / EI in 1/kNm2, or 0 when the stiffness is unknown (no deflections then).
struct TFlexibility {
    double Z = 0, Y = 0;
};

// Adds the successive integrals of a constant load: p x, p x^2 / 2 and p x^4 / 24. With py = 2 at
// x = 3, Ty drops by 6 and Mz by 9. The z terms carry the opposite sign to match how Tz and My are
// set up from the end forces.
void AddUniform(std::vector<Tntm> &points, double px, double py, double pz,
                const TFlexibility &flex) {
    for (Tntm &pt : points) {
        const double x = pt.Distance;
        const double x2 = x * x / 2;
        const double x4 = x2 * x2 / 6;
        pt.N -= px * x;
        pt.Ty -= py * x;
        pt.Mz -= py * x2;
        pt.DeflectionY += py * x4 * flex.Z;
        pt.Tz += pz * x;
        pt.My += pz * x2;
        pt.DeflectionZ += pz * x4 * flex.Y;
    }
}

// Adds one member load to the points. Deflection terms are scaled by the
// flexibilities, which are 0 where the stiffness is unknown. What cannot be
// carried is told to `member` when it is given.
void AddMemberLoad(const TStructuur &structure, const TMemberAxes &axes, const TStaafbelast &given,
                   double f, const TFlexibility &flex, double L, std::vector<Tntm> &points,
                   TStaaf *member) {
    // Where the solver took it: rounding beyond the member's edge is taken back.
    const TStaafbelast load = given.OnMember(L);
    const bool space = structure.Is3D;
    const auto p = TransformToLocal(axes, f * load.Fx1, f * load.Fy1, f * load.Fz1, load.Axes);
    const double px = p[0], py = p[1], pz = space ? p[2] : 0.0;
    const double a = load.A;
    const double b = load.B;
    auto fault = [member](const std::string &reason) {
        if (member)
            AddFault(*member, reason);
    };

    switch (load.LoadType) {
    case 1: // point load at a
        for (Tntm &pt : points) {
            const double d = pt.Distance - a;
            if (d < 0)
                continue;
            const double d3 = d * d * d / 6;
            pt.N -= px;
            pt.Ty -= py;
            pt.Mz -= py * d;
            pt.DeflectionY += py * d3 * flex.Z;
            pt.Tz += pz;
            pt.My += pz * d;
            pt.DeflectionZ += pz * d3 * flex.Y;
        }
        break;
    case 2: { // concentrated moment at a: the third value turns about member z
        const double mx = space ? p[0] : 0.0;
        const double my = space ? p[1] : 0.0;
        const double mz = p[2];
        for (Tntm &pt : points) {
            const double d = pt.Distance - a;
            if (d < 0)
                continue;
            const double d2 = d * d / 2;
            pt.Mz += mz;
            pt.DeflectionY -= mz * d2 * flex.Z;
            pt.Mx -= mx;
            pt.My += my;
            pt.DeflectionZ += my * d2 * flex.Y;
        }
        break;
    }
    case 3: // uniform over the whole member
        AddUniform(points, px, py, pz, flex);
        break;
    case 4: {         // symmetric trapezoid, rising over a, constant, falling over a
        if (a == 0) { // no slopes: the whole member at full intensity
            AddUniform(points, px, py, pz, flex);
            break;
        }
        if (a < 0 || a > L) {
            fault(LoadName(load) + " has sloping parts that do not fit on the member; it is "
                                   "left out along the member.");
            break;
        }
        if (2 * a > L)
            fault(LoadName(load) + " has sloping parts longer than half the member; the slopes "
                                   "meet below the given intensity.");
        // Three ramps: up from 0, level from a, down from L - a. This is the
        // trapezoid for a <= L/2 and the lower symmetric one the slopes make
        // beyond it, whose resultant p (L - a) the solver also carries.
        const double fall = L - a;
        const double inv2a = 1 / (2 * a), inv6a = 1 / (6 * a), inv120a = 1 / (120 * a);
        for (Tntm &pt : points) {
            const double x = pt.Distance;
            const double d = std::max(x - a, 0.0);
            const double e = std::max(x - fall, 0.0);
            const double x2 = x * x, d2 = d * d, e2 = e * e;
            const double s1 = (x2 - d2 - e2) * inv2a;
            const double s3 = (x2 * x - d2 * d - e2 * e) * inv6a;
            const double s5 = (x2 * x2 * x - d2 * d2 * d - e2 * e2 * e) * inv120a;
            pt.N -= px * s1;
            pt.Ty -= py * s1;
            pt.Mz -= py * s3;
            pt.DeflectionY += py * s5 * flex.Z;
            pt.Tz += pz * s1;
            pt.My += pz * s3;
            pt.DeflectionZ += pz * s5 * flex.Y;
        }
        break;
    }
    case 5: { // linear from p at a to q at a + b
        if (!(b > 0)) {
            fault(LoadName(load) + " has no length (b = 0); it carries nothing.");
            break;
        }
        const auto q = TransformToLocal(axes, f * load.Fx2, f * load.Fy2, f * load.Fz2, load.Axes);
        const double dx = q[0] - px, dy = q[1] - py, dz = space ? q[2] - pz : 0.0;
        const double end = a + b;
        for (Tntm &pt : points) {
            const double x = pt.Distance;
            if (x <= a)
                continue;
            const double d = x - a;
            if (x < end) {
                const double s = d * d / (2 * b);
                const double s4 = s * d * d;
                pt.N -= px * d + dx * s;
                pt.Ty -= py * d + dy * s;
                pt.Mz -= py * s * b + dy * s * d / 3;
                pt.DeflectionY += (py * s4 * b / 12 + dy * s4 * d / 60) * flex.Z;
                pt.Tz += pz * d + dz * s;
                pt.My += pz * s * b + dz * s * d / 3;
                pt.DeflectionZ += (pz * s4 * b / 12 + dz * s4 * d / 60) * flex.Y;
            } else {
                const double g = x - end;
                const double d4 = d * d * d * d, g4 = g * g * g * g;
                const double r = (d4 * d - g4 * g) / (120 * b);
                pt.N -= px * b + dx * b / 2;
                pt.Ty -= py * b + dy * b / 2;
                pt.Mz -= py * b * (b / 2 + g) + dy * (b / 2) * (b / 3 + g);
                pt.DeflectionY += (py * (d4 - g4) / 24 + dy * r - dy * g4 / 24) * flex.Z;
                pt.Tz += pz * b + dz * b / 2;
                pt.My += pz * b * (b / 2 + g) + dz * (b / 2) * (b / 3 + g);
                pt.DeflectionZ += (pz * (d4 - g4) / 24 + dz * r - dz * g4 / 24) * flex.Y;
            }
        }
        break;
    }
    default: // not a load type: carries nothing
        break;
    }
}

// Stress per unit force or moment [N/mm2 per kN or kNm], or 0 when a section
// value it needs is not positive (the member is flagged then).
struct TStressFactors {
    double N = 0, T = 0, Mz = 0, My = 0, Mx = 0;
};

TStressFactors StressFactors(const TProfiel &s, const TRotatedSection &r, bool space,
                             TStaaf &member) {
    TStressFactors k;
    std::string zero;
    // Returns whether the value can be used and otherwise adds its name to the list for the fault
    // text. The comparison also refuses a NaN.
    auto need = [&zero](double value, const char *name) {
        if (value > 0)
            return true;
        zero += zero.empty() ? "" : ", ";
        zero += name;
        return false;
    };
    if (need(s.Ax, "Ax"))
        k.N = 10 / s.Ax;
    // All tests are done before they are combined; calling need inside && would stop at the first
    // missing value and leave the others out of the message.
    const bool sx = need(s.Sx, "Sx"), tw = need(s.Tw, "Tw"), ix = need(s.Ix, "Ix");
    if (sx && tw && ix)
        k.T = 10 * s.Sx / ((s.Tw / 10) * s.Ix);
    const bool iz = need(r.Iz, "Iz"), ez = need(r.Ez, "Ez");
    // kNm times mm over cm4 needs the factor 100: Ez = 150 and Iz = 7500 give 2 N/mm2 per kNm.
    if (iz && ez)
        k.Mz = 100 * r.Ez / r.Iz;
    if (space) {
        const bool iy = need(r.Iy, "Iy"), ey = need(r.Ey, "Ey");
        if (iy && ey)
            k.My = 100 * r.Ey / r.Iy;
        const bool it = need(s.It, "It"), et = need(s.Et, "Et");
        if (it && et)
            k.Mx = 100 * s.Et / s.It;
    }
    if (!zero.empty())
        AddFault(member, "Section " + std::string(s.Name.str()) + " has zero values (" + zero +
                             "); the stresses from them are left at 0.");
    return k;
}

// The own weight of `mass` kg/m, split along and across the member, added to
// the points from `first` to `last`; deflections scaled by `flexZ`.
void AddOwnWeight(const TStaaf &member, bool space, double mass, std::vector<Tntm>::iterator first,
                  std::vector<Tntm>::iterator last, double flexZ) {
    const double w = -mass * Gravity / 1000;
    const double wx = w * member.Cy;
    double wy = space ? w * member.Cxz : w * member.Cx;
    if (space && member.Cxz < VerticalLimit)
        wy = 0;
    for (auto it = first; it != last; ++it) {
        Tntm &pt = *it;
        const double x = pt.Distance;
        const double x2 = x * x / 2;
        pt.N -= wx * x;
        pt.Ty -= wy * x;
        pt.Mz -= wy * x2;
        pt.DeflectionY += wy * x2 * x2 / 6 * flexZ;
    }
}

// Forces and moments at each point from the begin end alone.
void BeginForces(const TStaaf &member, bool space, std::vector<Tntm> &points) {
    const auto &F = member.EndForces;
    for (Tntm &pt : points) {
        const double x = pt.Distance;
        pt.N = -F[0];
        pt.Ty = -F[1];
        pt.Mz = F[5] - F[1] * x;
        if (space) {
            pt.Tz = F[2];
            pt.Mx = -F[3];
            pt.My = F[4] + F[2] * x;
        }
    }
}

// Where the shear of a member changes its sign between two evaluated places.
struct TShearCrossing {
    std::size_t Left; // into TLoadSamples::Sorted
    int Shear;        // 0 Ty, 1 Tz
};

// Values at the positions of the loads and where the shears change sign, kept
// from member to member so that their buffers are made once.
struct TLoadSamples {
    std::vector<double> At;
    std::vector<Tntm> Values;
    std::vector<const Tntm *> Sorted;
    std::vector<TShearCrossing> Crossings;
    std::vector<Tntm> Middles, Zeros;
};

// The points of the member at i L / n, followed, when `extra` is given, by the
// positions of its loads, whose values are moved into extra->Values at the end.
void Evaluate(const TStructuur &structure, const TLibrary &library, TStaaf &member, int divisions,
              const TStaafbelast *const *first, const TStaafbelast *const *last,
              TLoadSamples *extra = nullptr) {
    assert(divisions >= 1);
    const int n = std::max(divisions, 1);
    const bool space = structure.Is3D;
    const double L = member.Length;
    const auto &F = member.EndForces;
    member.NtmFault.clear();

    const TMemberAxes axes = TMemberAxes::Of(member, space);
    const TJointMotion begin = JointMotion(structure, axes, member.Joint1);

    if (extra)
        LoadPositions(structure, member, first, last, extra->At);
    const std::size_t more = extra ? extra->At.size() : 0;
    auto &points = member.Points.Items;
    points.reserve(static_cast<std::size_t>(n) + 1 + more);
    points.assign(static_cast<std::size_t>(n) + 1, Tntm());
    for (int i = 0; i <= n; ++i)
        points[static_cast<std::size_t>(i)].Distance = static_cast<double>(i) * L / n;
    const std::size_t regular = points.size();
    for (std::size_t i = 0; i < more; ++i) {
        points.emplace_back();
        points.back().Distance = extra->At[i];
    }
    // Hands the load positions over, whatever way the evaluation ends.
    struct TSplit {
        std::vector<Tntm> &Points;
        std::size_t Regular;
        TLoadSamples *Extra;
        ~TSplit() {
            if (Extra)
                Extra->Values.assign(Points.begin() + static_cast<std::ptrdiff_t>(Regular),
                                     Points.end());
            Points.resize(Regular);
        }
    } split{points, regular, extra};
    BeginForces(member, space, points);

    const TProfiel *section = library.Sections.Find(member.SectionName.str());
    if (!section) {
        AddFault(member, "Section " + std::string(member.SectionName.str()) +
                             " is not in the library; only the end forces are carried along "
                             "the member.");
        return;
    }
    const TRotatedSection rotated = TRotatedSection::Of(*section, member.Angle);

    // Without a stiffness there is no deflection line: it stays 0.
    TFlexibility flex;
    const TMateriaal *material = library.Materials.Find(member.MaterialName.str());
    if (!material) {
        AddFault(member, "Material " + std::string(member.MaterialName.str()) +
                             " is not in the library; the deflections are left at 0.");
    } else {
        const double eiz = material->E * rotated.Iz / 10000;
        const double eiy = material->E * rotated.Iy / 10000;
        const bool zOk = eiz > 0, yOk = !space || eiy > 0;
        if (zOk)
            flex.Z = 1 / eiz;
        if (space && yOk)
            flex.Y = 1 / eiy;
        if (!zOk || !yOk)
            AddFault(member, "Member has no bending stiffness (E or I is 0); the deflections "
                             "are left at 0.");
    }
    const bool deflectY = flex.Z != 0, deflectZ = flex.Y != 0;

    if (deflectY || deflectZ) {
        const double vB = begin.U[1], wB = begin.U[2];
        const double tyB = begin.Theta[1], tzB = begin.Theta[2];
        for (Tntm &pt : points) {
            const double x = pt.Distance;
            const double x2 = x * x / 2, x3 = x2 * x / 3;
            if (deflectY)
                pt.DeflectionY = vB + tzB * x + (-F[5] * x2 + F[1] * x3) * flex.Z;
            if (deflectZ)
                pt.DeflectionZ = wB - tyB * x + (F[4] * x2 + F[2] * x3) * flex.Y;
        }
    }

    // The point at x = 0 keeps the end forces exactly.
    if (structure.OwnWeight)
        AddOwnWeight(member, space, section->M, points.begin() + 1, points.end(), flex.Z);

    for (const TStaafbelast *const *it = first; it != last; ++it) {
        const TStaafbelast &load = **it;
        const double f = CaseFactor(structure, load.LoadCase);
        if (f == 0)
            continue;
        AddMemberLoad(structure, axes, load, f, flex, L, points, &member);
    }

    // A hinge at the begin joint breaks the slope there: turn the line so that
    // it ends at the end joint.
    if (member.Hinge == 'B' || member.Hinge == '2') {
        const TJointMotion end = JointMotion(structure, axes, member.Joint2);
        const Tntm &last = points[regular - 1];
        const double dY = deflectY ? (end.U[1] - last.DeflectionY) / n : 0.0;
        const double dZ = deflectZ ? (end.U[2] - last.DeflectionZ) / n : 0.0;
        for (int i = 0; i <= n; ++i) {
            Tntm &pt = points[static_cast<std::size_t>(i)];
            pt.DeflectionY += i * dY;
            pt.DeflectionZ += i * dZ;
        }
        for (std::size_t i = regular; i < points.size(); ++i) {
            Tntm &pt = points[i];
            const double steps = L > 0 ? pt.Distance / L * n : 0.0;
            pt.DeflectionY += steps * dY;
            pt.DeflectionZ += steps * dZ;
        }
    }

    const TStressFactors k = StressFactors(*section, rotated, space, member);
    for (Tntm &pt : points) {
        pt.SNx = k.N * pt.N;
        pt.STy = k.T * pt.Ty;
        pt.SMz = k.Mz * pt.Mz;
        if (space) {
            pt.STz = k.T * pt.Tz;
            pt.SMy = k.My * pt.My;
            pt.TMx = k.Mx * pt.Mx;
        }
        // Axial and bending stresses meet at the extreme fibre: add them before
        // combining with the shear stresses.
        const double normal = std::fabs(pt.SNx) + std::fabs(pt.SMy) + std::fabs(pt.SMz);
        const double shear = pt.STy * pt.STy + pt.STz * pt.STz + pt.TMx * pt.TMx;
        pt.SRes = std::sqrt(normal * normal + 3 * shear);
    }
}

} // namespace

void LoadPositions(const TStructuur &structure, const TStaaf &member,
                   const TStaafbelast *const *first, const TStaafbelast *const *last,
                   std::vector<double> &at) {
    at.clear();
    const double L = member.Length;
    auto add = [&at, L](double x) {
        if (x >= 0 && x <= L)
            at.push_back(x);
    };
    for (const TStaafbelast *const *it = first; it != last; ++it) {
        const TStaafbelast load = (**it).OnMember(L);
        if (CaseFactor(structure, load.LoadCase) == 0)
            continue;
        switch (load.LoadType) {
        case 1:
        case 2: // the values jump at a: take them on both sides
            if (load.A > 0)
                add(std::nextafter(load.A, -1.0));
            add(load.A);
            break;
        case 4:
            add(load.A);
            add(L - load.A);
            break;
        case 5:
            add(load.A);
            add(load.A + load.B);
            break;
        default:
            break;
        }
    }
}

bool HasActingLoad(const TStructuur &structure, const TStaafbelast *const *first,
                   const TStaafbelast *const *last) {
    for (const TStaafbelast *const *it = first; it != last; ++it)
        if (CaseFactor(structure, (*it)->LoadCase) != 0)
            return true;
    return false;
}

void ForcesAt(const TStructuur &structure, const TStaaf &member, const TStaafbelast *const *first,
              const TStaafbelast *const *last, std::vector<Tntm> &points, bool endForces) {
    const bool space = structure.Is3D;
    const double L = member.Length;
    if (endForces)
        BeginForces(member, space, points);
    if (structure.OwnWeight && L > 0)
        AddOwnWeight(member, space, member.Weight / L, points.begin(), points.end(), 0.0);
    const TMemberAxes axes = TMemberAxes::Of(member, space);
    const TFlexibility none;
    for (const TStaafbelast *const *it = first; it != last; ++it) {
        const double f = CaseFactor(structure, (*it)->LoadCase);
        if (f != 0)
            AddMemberLoad(structure, axes, **it, f, none, L, points, nullptr);
    }
    // A truss member takes no torsion: its solver leaves the twist of a couple out.
    if (!structure.IsFrame)
        for (Tntm &pt : points)
            pt.Mx = 0;
}

void Berekenen(const TStructuur &structure, const TLibrary &library, TStaaf &member,
               int divisions) {
    // One member: a scan of the loads costs no more than building the index.
    std::vector<const TStaafbelast *> own;
    for (const TStaafbelast &load : structure.MemberLoads)
        if (load.Member == member.Number)
            own.push_back(&load);
    Evaluate(structure, library, member, divisions, own.data(), own.data() + own.size());
}

void Berekenen(const TStructuur &structure, const TLibrary &library, TStaaf &member, int divisions,
               const TMemberLoadIndex &loads) {
    // The index has to be built from this same structure, or the range would hold loads of another
    // one.
    Evaluate(structure, library, member, divisions, loads.Begin(member.Number),
             loads.End(member.Number));
}

// ---- maxima

namespace {

// The quantities the record keeps: the first five in every frame, the others in
// a space frame.
constexpr double Tntm::*Fields[] = {&Tntm::N,    &Tntm::Ty, &Tntm::Mz,
                                    &Tntm::DeflectionY, &Tntm::SRes, &Tntm::Tz,
                                    &Tntm::My,   &Tntm::Mx, &Tntm::DeflectionZ};
constexpr int Kept = 9;

// Raises the record from values that are not points of the member (no rows, and
// the diagram scale stays that of the points).
void RaiseMaxRecord(TStaaf &member, const std::vector<Tntm> &samples, bool is3D) {
    const std::size_t kept = is3D ? Kept : 5;
    for (const Tntm &pt : samples) {
        for (std::size_t q = 0; q < kept; ++q) {
            const double v = pt.*Fields[q];
            if (std::fabs(v) > std::fabs(member.MaxRecord.*Fields[q]))
                member.MaxRecord.*Fields[q] = v;
        }
        member.MaxTension = std::max(member.MaxTension, pt.N);
        member.MaxCompression = std::min(member.MaxCompression, pt.N);
    }
}

// True when a load spread along the member acts on it: only then can a shear
// change its sign between two places without a jump.
bool HasSpreadLoad(const TStructuur &structure, const TStaafbelast *const *first,
                   const TStaafbelast *const *last) {
    if (structure.OwnWeight)
        return true;
    for (const TStaafbelast *const *it = first; it != last; ++it) {
        const int type = (*it)->LoadType;
        if ((type == 3 || type == 4 || type == 5) && CaseFactor(structure, (*it)->LoadCase) != 0)
            return true;
    }
    return false;
}

// The place in (x0, x1) where v goes through 0, for v of at most second degree
// there with the values v0, vm and v1 at x0, the middle and x1.
double ZeroBetween(double x0, double x1, double v0, double vm, double v1) {
    const double h = (x1 - x0) / 2;
    // v(t) = a t^2 + b t + vm with t = (x - middle) / h in [-1, 1]
    const double a = (v0 + v1) / 2 - vm, b = (v1 - v0) / 2;
    double t = -vm / b; // the line, when the curve bends too little to count
    if (std::fabs(a) > 1e-12 * (std::fabs(v0) + std::fabs(vm) + std::fabs(v1))) {
        const double root = std::sqrt(std::max(0.0, b * b - 4 * a * vm));
        const double q = -0.5 * (b + std::copysign(root, b));
        const double t1 = q / a, t2 = q != 0 ? vm / q : t1;
        t = std::fabs(t1) <= 1 ? t1 : t2;
    }
    return x0 + h * (1 + std::clamp(t, -1.0, 1.0));
}

// Appends to extra.Values the forces where a shear changes its sign between two
// of the places already evaluated (the points and extra.Values itself): there
// the bending moment peaks, which under a load spread over part of the member
// neither the points nor the load's ends need to hit. Between two such places
// the shear is of at most second degree, the loads changing only at their ends.
void AddShearZeros(const TStructuur &structure, const TStaaf &member,
                   const TStaafbelast *const *first, const TStaafbelast *const *last,
                   const std::vector<Tntm> &points, TLoadSamples &extra) {
    if (!HasSpreadLoad(structure, first, last))
        return;
    std::vector<const Tntm *> &at = extra.Sorted;
    at.clear();
    for (const Tntm &pt : points)
        at.push_back(&pt);
    for (const Tntm &pt : extra.Values)
        at.push_back(&pt);
    std::sort(at.begin(), at.end(),
              [](const Tntm *a, const Tntm *b) { return a->Distance < b->Distance; });
    constexpr double Tntm::*Shears[] = {&Tntm::Ty, &Tntm::Tz};
    const int shears = structure.Is3D ? 2 : 1;
    extra.Crossings.clear();
    extra.Middles.clear();
    for (std::size_t i = 0; i + 1 < at.size(); ++i)
        for (int k = 0; k < shears; ++k)
            if (at[i]->Distance < at[i + 1]->Distance &&
                (at[i]->*Shears[k]) * (at[i + 1]->*Shears[k]) < 0) {
                extra.Crossings.push_back({i, k});
                extra.Middles.emplace_back();
                extra.Middles.back().Distance = (at[i]->Distance + at[i + 1]->Distance) / 2;
            }
    if (extra.Crossings.empty())
        return;
    ForcesAt(structure, member, first, last, extra.Middles);
    extra.Zeros.assign(extra.Crossings.size(), Tntm());
    for (std::size_t c = 0; c < extra.Crossings.size(); ++c) {
        const Tntm &a = *at[extra.Crossings[c].Left], &b = *at[extra.Crossings[c].Left + 1];
        const auto v = Shears[extra.Crossings[c].Shear];
        extra.Zeros[c].Distance =
            ZeroBetween(a.Distance, b.Distance, a.*v, extra.Middles[c].*v, b.*v);
    }
    ForcesAt(structure, member, first, last, extra.Zeros);
    // The pointers into Values are not used beyond this point.
    extra.Values.insert(extra.Values.end(), extra.Zeros.begin(), extra.Zeros.end());
}

} // namespace

TNtmMaxRows Zoekmax(TStaaf &member, bool is3D) {
    TNtmMaxRows rows;
    NTMMaxValue = 1e-10;
    const auto &points = member.Points.Items;
    if (points.empty())
        return rows;

    const std::size_t kept = is3D ? Kept : 5;
    std::array<double, Kept> record{}, best{};
    std::array<int, Kept> row{};
    for (std::size_t q = 0; q < kept; ++q) {
        record[q] = member.MaxRecord.*Fields[q];
        best[q] = -1;
    }
    double scale = 1e-10;
    double tension = member.MaxTension, compression = member.MaxCompression;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Tntm &pt = points[i];
        tension = std::max(tension, pt.N);
        compression = std::min(compression, pt.N);
        for (std::size_t q = 0; q < kept; ++q) {
            const double v = pt.*Fields[q];
            const double size = std::fabs(v);
            if (size > std::fabs(record[q]))
                record[q] = v;
            if (size > best[q]) {
                best[q] = size;
                row[q] = static_cast<int>(i);
            }
        }
        scale = std::max({scale, std::fabs(pt.N), std::fabs(pt.Ty), std::fabs(pt.Tz),
                          std::fabs(pt.Mx), std::fabs(pt.My), std::fabs(pt.Mz)});
    }
    for (std::size_t q = 0; q < kept; ++q)
        member.MaxRecord.*Fields[q] = record[q];
    member.MaxTension = tension;
    member.MaxCompression = compression;
    int *rowOf[Kept] = {&rows.N,  &rows.Ty, &rows.Mz, &rows.DeflectionY, &rows.SRes,
                        &rows.Tz, &rows.My, &rows.Mx, &rows.DeflectionZ};
    for (std::size_t q = 0; q < kept; ++q)
        *rowOf[q] = row[q];
    NTMMaxValue = scale;
    return rows;
}

// ---- all members

void BerekenAll(TStructuur &structure, const TLibrary &library, int divisions) {
    if (divisions <= 0)
        divisions = DefaultDivisions;
    const TMemberLoadIndex loads(structure);
    TLoadSamples extra;
    std::vector<Tntm> &samples = extra.Values;
    if (!structure.IsFrame) {
        // Truss members carry their end forces; signs as at a frame's first point.
        for (TStaaf &m : structure.Members) {
            const auto &F = m.EndForces;
            m.Points.Clear();
            m.MaxRecord.N = -F[0];
            m.MaxRecord.Ty = -F[1];
            m.MaxRecord.Tz = F[2];
            m.MaxRecord.Mx = -F[3];
            m.MaxRecord.My = F[4];
            m.MaxRecord.Mz = F[5];
            m.MaxTension = std::max(0.0, m.MaxRecord.N);
            m.MaxCompression = std::min(0.0, m.MaxRecord.N);
            // Loads between the joints, own weight too, bend the member: follow
            // them along it as in a frame, without points of its own.
            const auto first = loads.Begin(m.Number), last = loads.End(m.Number);
            if (!structure.OwnWeight && !HasActingLoad(structure, first, last))
                continue;
            samples.assign(static_cast<std::size_t>(divisions) + 1, Tntm());
            for (int i = 0; i <= divisions; ++i)
                samples[static_cast<std::size_t>(i)].Distance =
                    static_cast<double>(i) * m.Length / divisions;
            LoadPositions(structure, m, first, last, extra.At);
            for (double x : extra.At) {
                samples.emplace_back();
                samples.back().Distance = x;
            }
            ForcesAt(structure, m, first, last, samples);
            AddShearZeros(structure, m, first, last, {}, extra);
            RaiseMaxRecord(m, samples, structure.Is3D);
        }
        return;
    }
    for (TStaaf &m : structure.Members) {
        Evaluate(structure, library, m, divisions, loads.Begin(m.Number), loads.End(m.Number),
                 &extra);
        Zoekmax(m, structure.Is3D);
        AddShearZeros(structure, m, loads.Begin(m.Number), loads.End(m.Number), m.Points.Items,
                      extra);
        RaiseMaxRecord(m, samples, structure.Is3D);
    }
}
