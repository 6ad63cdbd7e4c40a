#include "solvers/Raam3Loads.h"

#include "solvers/TrussLoads.h"

namespace {

double Sq(double x) {
    return x * x;
}
double Cube(double x) {
    return x * x * x;
}

// Simple-beam shares and rigid fixed-end moments of one plane, in the sign of the
// x'y' plane (moments about z').
struct TPlane {
    double S1 = 0, S2 = 0, M1 = 0, M2 = 0;
};

// p, p2: the transverse components of the plane.
TPlane LineShares(int type, double L, double a, double b, double p, double p2) {
    TPlane r;
    const TEndShares simple = BarShares(type, L, a, b, p, p2);
    r.S1 = simple.Begin;
    r.S2 = simple.End;
    switch (type) {
    case 1:
        r.M1 = p * a * Sq(L - a) / Sq(L);
        r.M2 = -p * Sq(a) * (L - a) / Sq(L);
        break;
    case 3:
        r.M1 = p * Sq(L) / 12;
        r.M2 = -r.M1;
        break;
    case 4:
        r.M1 = p * (Cube(L) - Sq(a) * (2 * L - a)) / (12 * L);
        r.M2 = -r.M1;
        break;
    case 5: {
        const double c = L - a - b, e = a + b, dp = p2 - p;
        r.M1 =
            p / Sq(L) *
                (Sq(L) * (Sq(e) - Sq(a)) / 2 - 2 * L * (Cube(e) - Cube(a)) / 3 +
                 (Sq(Sq(e)) - Sq(Sq(a))) / 4) +
            dp * b / (60 * Sq(L)) *
                (10 * Sq(c) * (3 * a + 2 * b) + Sq(b) * (5 * a + 10 * c + 2 * b) + 20 * a * b * c);
        r.M2 = -p / Sq(L) * (L * (Cube(e) - Cube(a)) / 3 - (Sq(Sq(e)) - Sq(Sq(a))) / 4) -
               dp * b / (60 * Sq(L)) *
                   (10 * Sq(a) * (3 * c + b) + Sq(b) * (10 * a + 15 * c + 3 * b) + 40 * a * b * c);
        break;
    }
    default:
        break;
    }
    return r;
}

// A concentrated moment m at a: the fixed-end moments are the same in both planes.
void MomentMoments(double L, double a, double m, double& m1, double& m2) {
    m1 = m * (L - a) * (L - 3 * a) / Sq(L);
    m2 = m * a * (3 * a - 2 * L) / Sq(L);
}

// The released end's moment is carried over to the held end by half.
void ApplyHinge(char hinge, double m1, double m2, double& h1, double& h2) {
    switch (hinge) {
    case '0':
        h1 = m1, h2 = m2;
        break;
    case 'B':
        h1 = 0, h2 = m2 - m1 / 2;
        break;
    case 'E':
        h1 = m1 - m2 / 2, h2 = 0;
        break;
    default:
        h1 = h2 = 0;
        break;
    }
}

} // namespace

bool Raam3LoadShares(char hinge, double L, const TRaam3Load& q, TRaam3Shares& s) {
    if (hinge != '0' && hinge != 'B' && hinge != 'E' && hinge != '2')
        return false;
    if (q.Type < 1 || q.Type > 5)
        return false;
    const double a = q.A, b = q.B;
    TRaam3Shares r{};

    // Along the member, as a bar held axially at both ends.
    const TEndShares axial = BarShares(q.Type, L, a, b, q.P[0], q.P2[0]);
    r[0] = axial.Begin;
    r[6] = axial.End;

    // Torsion of a type 2 moment: a rigid member is a shaft held at both ends; a
    // member hinged at one end carries no torsion, so all of it goes to the held
    // end. A member hinged at both ends has no way for it (the solve refuses it).
    if (q.Type == 2) {
        if (hinge == '0') {
            r[3] = q.P[0] * (L - a) / L;
            r[9] = q.P[0] * a / L;
        } else if (hinge == 'B') {
            r[9] = q.P[0];
        } else if (hinge == 'E') {
            r[3] = q.P[0];
        }
    }

    TPlane xy, xz;
    if (q.Type == 2) {
        const double mz = q.P[2], my = q.P[1];
        MomentMoments(L, a, mz, xy.M1, xy.M2);
        xy.S1 = -mz / L;
        xy.S2 = mz / L;
        MomentMoments(L, a, my, xz.M1, xz.M2);
        xz.S1 = my / L;
        xz.S2 = -my / L;
    } else {
        xy = LineShares(q.Type, L, a, b, q.P[1], q.P2[1]);
        xz = LineShares(q.Type, L, a, b, q.P[2], q.P2[2]);
        // A load along +z' turns the member the other way about y'.
        xz.M1 = -xz.M1;
        xz.M2 = -xz.M2;
    }

    double m1z, m2z, m1y, m2y;
    ApplyHinge(hinge, xy.M1, xy.M2, m1z, m2z);
    ApplyHinge(hinge, xz.M1, xz.M2, m1y, m2y);
    r[1] = xy.S1 + (m1z + m2z) / L;
    r[7] = xy.S2 - (m1z + m2z) / L;
    r[2] = xz.S1 - (m1y + m2y) / L;
    r[8] = xz.S2 + (m1y + m2y) / L;
    r[5] = m1z, r[11] = m2z;
    r[4] = m1y, r[10] = m2y;
    s = r;
    return true;
}

bool Raam3OwnWeightShares(char hinge, const TRotation& r, double q, double L,
                          TRaam3Shares& shares) {
    TRaam3Load uniform;
    uniform.Type = 3;
    uniform.P = {0, q, 0};
    Raam3LoadToLocal(r, 'G', uniform.P[0], uniform.P[1], uniform.P[2]);
    return Raam3LoadShares(hinge, L, uniform, shares);
}

void Raam3ApplyShares(const TRaam3Shares& s, char hinge, const TRotation& r, double* fBegin,
                      double* fEnd, std::array<double, 12>& endForces) {
    const bool moments = hinge != '2';
    for (std::size_t i = 0; i < 12; ++i) {
        const bool isMoment = (i % 6) >= 3;
        if (!isMoment || moments)
            endForces[i] -= s[i];
    }
    double* ends[2] = {fBegin, fEnd};
    for (std::size_t e = 0; e < 2; ++e) {
        double* f = ends[e];
        double x = s[6 * e], y = s[6 * e + 1], z = s[6 * e + 2];
        Raam3LocalToGlobal(r, x, y, z);
        f[0] += x, f[1] += y, f[2] += z;
        if (moments) {
            double mx = s[6 * e + 3], my = s[6 * e + 4], mz = s[6 * e + 5];
            Raam3LocalToGlobal(r, mx, my, mz);
            f[3] += mx, f[4] += my, f[5] += mz;
        }
    }
}

void Raam3ApplyTemperature(double w, double cx, double cy, double cz, double* fBegin, double* fEnd,
                           std::array<double, 12>& endForces) {
    fBegin[0] -= w * cx;
    fBegin[1] -= w * cy;
    fBegin[2] -= w * cz;
    fEnd[0] += w * cx;
    fEnd[1] += w * cy;
    fEnd[2] += w * cz;
    endForces[0] += w;
    endForces[6] -= w;
}
