/*
 * Turns what acts on a plane frame member into forces and moments on its two joints. PlaneShares
 * gives simple-beam shears and the fixed-end moments of a rigid member; Raam2LoadShares adapts
 * these to the hinge code and adds the axial part. Raam2ApplyShares then turns the result to
 * global axes for the load vector and subtracts it from the end forces. Temperature goes its own
 * way, through ThermalForce and Raam2ApplyTemperature. An unknown load type or hinge code leaves
 * the caller's shares untouched.
 */
#include "solvers/Raam2Loads.h"

#include "model/Kern.h"
#include "solvers/TrussLoads.h"

namespace {

double Sq(double x) {
    return x * x;
}
double Cube(double x) {
    return x * x * x;
}

// Shares of the rigid member ("0") and the simple-beam shares ("2"), transverse
// and moment only.
struct TPlane {
    double S1 = 0, S2 = 0; // simple beam
    double M1 = 0, M2 = 0; // fixed-end moments of the rigid member
};

bool PlaneShares(double L, const TRaam2Load& q, TPlane& r) {
    const double a = q.A, b = q.B, T1 = q.T1;
    const TEndShares simple = BarShares(q.Type, L, a, b, T1, q.T2);
    r.S1 = simple.Begin;
    r.S2 = simple.End;
    switch (q.Type) {
    case 1: {
        const double ar = L - a;
        r.M1 = T1 * a * Sq(ar) / Sq(L);
        r.M2 = -T1 * ar * Sq(a) / Sq(L);
        return true;
    }
    case 2: {
        const double M = q.M, ar = L - a;
        // The moment arrives in q.M, not T1, so these replace the shares from BarShares. At a = 0
        // the formulas give M1 = M and M2 = 0: the begin joint takes it whole.
        r.S1 = -M / L;
        r.S2 = M / L;
        r.M1 = -M * ar / L * (2 - 3 * ar / L);
        r.M2 = -M * a / L * (2 - 3 * a / L);
        return true;
    }
    case 3:
        r.M1 = T1 * Sq(L) / 12;
        r.M2 = -r.M1;
        return true;
    case 4:
        r.M1 = T1 / 12 / L * (Cube(L) - Sq(a) * (2 * L - a));
        r.M2 = -r.M1;
        return true;
    case 5: {
        // The load covers a to e and leaves o free behind it. It is split into a uniform part T1
        // and a triangle growing from 0 to dT.
        const double o = L - a - b, e = a + b, dT = q.T2 - T1;
        r.M1 =
            T1 / Sq(L) *
                (Sq(L) * (Sq(e) - Sq(a)) / 2 - 2 * L * (Cube(e) - Cube(a)) / 3 +
                 (Sq(Sq(e)) - Sq(Sq(a))) / 4) +
            dT * b / (60 * Sq(L)) *
                (10 * Sq(o) * (3 * a + 2 * b) + Sq(b) * (5 * a + 10 * o + 2 * b) + 20 * a * b * o);
        r.M2 = -T1 / Sq(L) * (L * (Cube(e) - Cube(a)) / 3 - (Sq(Sq(e)) - Sq(Sq(a))) / 4) -
               dT * b / (60 * Sq(L)) *
                   (10 * Sq(a) * (3 * o + b) + Sq(b) * (10 * a + 15 * o + 3 * b) + 40 * a * b * o);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool Raam2LoadShares(char hinge, double L, const TRaam2Load& load, TRaam2Shares& shares) {
    TPlane p;
    if (!PlaneShares(L, load, p))
        return false;
    // A released end's moment is carried over to the held end by half; the shears
    // are the simple-beam shares corrected by the end moments.
    double M1 = 0, M2 = 0;
    switch (hinge) {
    case '0':
        M1 = p.M1;
        M2 = p.M2;
        break;
    case 'B':
        // With a uniform load and T1 L2 = 48 the rigid moments are 4 and -4, so the held end gets
        // -4 - 2 = -6, which is T1 L2 / 8.
        M2 = p.M2 - p.M1 / 2;
        break;
    case 'E':
        M1 = p.M1 - p.M2 / 2;
        break;
    case '2':
        break;
    default:
        return false;
    }
    TRaam2Shares r;
    // Along the member, as a bar held axially at both ends.
    const TEndShares axial = BarShares(load.Type, L, load.A, load.B, load.A1, load.A2);
    r.Nb = axial.Begin;
    r.Ne = axial.End;
    // The correction is a couple, so the total stays the same. A force of 16 at a = 1 on L = 4 has
    // end moments 9 and -3, which moves 1.5 from the end to the begin.
    r.Vb = p.S1 + (M1 + M2) / L;
    r.Ve = p.S2 - (M1 + M2) / L;
    r.Mb = M1;
    r.Me = M2;
    shares = r;
    return true;
}

bool Raam2OwnWeightShares(char hinge, double w, double L, double c, double s,
                          TRaam2Shares& shares) {
    const double W = w * L;
    TRaam2Load uniform;
    uniform.Type = 3;
    uniform.A1 = w * s;
    uniform.T1 = w * c;
    if (!Raam2LoadShares(hinge, L, uniform, shares))
        return false;
    // Must follow the call above, which overwrites the whole struct.
    shares.Nb = shares.Ne = W * s / 2;
    return true;
}

void Raam2ApplyShares(const TRaam2Shares& r, char hinge, double c, double s, double* fBegin,
                      double* fEnd, std::array<double, 12>& endForces) {
    fBegin[0] += r.Nb * c - r.Vb * s;
    fBegin[1] += r.Nb * s + r.Vb * c;
    fBegin[2] += r.Mb;
    fEnd[0] += r.Ne * c - r.Ve * s;
    fEnd[1] += r.Ne * s + r.Ve * c;
    fEnd[2] += r.Me;
    endForces[0] -= r.Nb;
    endForces[6] -= r.Ne;
    endForces[1] -= r.Vb;
    endForces[7] -= r.Ve;
    if (hinge != '2') {
        endForces[5] -= r.Mb;
        endForces[11] -= r.Me;
    }
}

double ThermalForce(const TProfiel& section, const TMateriaal& material, double deltaT) {
    // Alpha counts in millionths per K: 12 with deltaT = 10 gives a strain of 0.00012. Cooling
    // makes the force negative and so reverses every sign in Raam2ApplyTemperature.
    return 1e-6 * material.Alpha * deltaT * section.Ax * material.E;
}

void Raam2ApplyTemperature(double w, double c, double s, double* fBegin, double* fEnd,
                           std::array<double, 12>& endForces) {
    fBegin[0] -= w * c;
    fBegin[1] -= w * s;
    fEnd[0] += w * c;
    fEnd[1] += w * s;
    endForces[0] += w;
    endForces[6] -= w;
}
