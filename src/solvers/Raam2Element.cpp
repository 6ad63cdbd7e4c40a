/*
 * Turns the length, section and material of a plane frame member into four stiffness values,
 * builds the 6 by 6 element matrix from them and later computes the end forces from the solved
 * displacements. BendingOf holds the bending terms per hinge code for the matrix, and
 * Raam2AddEndForces writes the same terms out again in member axes. The two must stay equal, or
 * the end forces no longer balance the loads for which the displacements were solved.
 */
#include "solvers/Raam2Element.h"

#include "model/Kern.h"
#include "model/MemberAxes.h"

namespace {

// The six numbers that tell the hinge codes apart.
struct TBending {
    // p is the transverse force per unit of transverse displacement, qb and qe couple that force
    // to the begin and end rotation, rb and re are the rotation diagonals and rbe couples the two
    // rotations.
    double p, qb, qe, rb, re, rbe;
};

bool BendingOf(char hinge, const TRaam2Stiffness& k, TBending& b) {
    switch (hinge) {
    case '0':
        b = {k.k4, k.k3, k.k3, 2 * k.k2, 2 * k.k2, k.k2};
        return true;
    // With one end released, eliminating its rotation leaves 3EI/L3, 3EI/L2 and 3EI/L at the held
    // side: k4 / 4, k3 / 2 and 1.5 * k2. The 1.0 is the small diagonal for the released rotation.
    case 'B':
        b = {k.k4 / 4, 0, k.k3 / 2, 1.0, 1.5 * k.k2, 0};
        return true;
    case 'E':
        b = {k.k4 / 4, k.k3 / 2, 0, 1.5 * k.k2, 1.0, 0};
        return true;
    case '2':
        // Hinged at both ends, the member resists nothing but a change of length.
        b = {0, 0, 0, 1.0, 1.0, 0};
        return true;
    default:
        return false;
    }
}

} // namespace

TRaam2Stiffness Raam2Stiffness(const TStaaf& member, const TProfiel& section,
                               const TMateriaal& material) {
    // The length is a divisor in all four values and must be above 0.
    const double L = member.Length;
    const double E = material.E;
    const double I = RotatedInertiaZ(section.Ix, section.Iy, member.Angle);
    TRaam2Stiffness k;
    k.k1 = section.Ax * E / L;
    k.k2 = 2 * E * I / L / 10000;
    k.k3 = 3 * k.k2 / L;
    k.k4 = 2 * k.k3 / L;
    return k;
}

bool Raam2HingeDefined(char hinge) {
    return hinge == '0' || hinge == 'B' || hinge == 'E' || hinge == '2';
}

bool Raam2ElementMatrix(char hinge, double c, double s, const TRaam2Stiffness& k,
                        TRaam2Matrix& ke) {
    TBending b;
    if (!BendingOf(hinge, k, b))
        return false;
    const double cc = c * c, ss = s * s, cs = c * s;
    // The axial stiffness k1 and the transverse stiffness p turned to global axes. A level member
    // has xx = k1 and yy = p; for an upright one they change places.
    const double xx = cc * k.k1 + ss * b.p;
    const double yy = ss * k.k1 + cc * b.p;
    const double xy = cs * k.k1 - cs * b.p;
    TRaam2Matrix u{};
    u[0][0] = u[3][3] = xx;
    u[1][1] = u[4][4] = yy;
    u[0][1] = u[3][4] = xy;
    // Terms between the two ends are the opposite of those within one end, so moving both joints
    // by the same amount gives no force.
    u[0][3] = -xx;
    u[1][4] = -yy;
    u[0][4] = u[1][3] = -xy;
    u[0][2] = -s * b.qb;
    u[1][2] = c * b.qb;
    u[2][3] = s * b.qb;
    u[2][4] = -c * b.qb;
    u[0][5] = -s * b.qe;
    u[1][5] = c * b.qe;
    u[3][5] = s * b.qe;
    u[4][5] = -c * b.qe;
    u[2][2] = b.rb;
    u[5][5] = b.re;
    u[2][5] = b.rbe;
    // The lines above fill the upper triangle; this copies it to the lower one.
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            u[j][i] = u[i][j];
    ke = u;
    return true;
}

void Raam2AddEndForces(char hinge, double c, double s, const TRaam2Stiffness& k,
                       const TRaam2Vector& d, std::array<double, 12>& f) {
    if (!Raam2HingeDefined(hinge))
        return;
    const double dx = d[3] - d[0];
    const double dy = d[4] - d[1];
    const double rz1 = d[2], rz2 = d[5];
    const double du = dx * c + dy * s; // elongation
    const double dv = dy * c - dx * s; // end across the member, relative to the begin
    // Tension is negative at the begin and positive at the end: k1 = 1000 and an elongation of
    // 0.002 give f[0] = -2 and f[6] = 2.
    const double N = -k.k1 * du;
    f[0] += N;
    f[6] -= N;
    double V = 0;
    switch (hinge) {
    case '0':
        V = -k.k4 * dv + k.k3 * (rz1 + rz2);
        f[5] += -k.k3 * dv + k.k2 * (2 * rz1 + rz2);
        f[11] += -k.k3 * dv + k.k2 * (rz1 + 2 * rz2);
        break;
    case 'B':
        V = -(k.k4 / 4) * dv + (k.k3 / 2) * rz2;
        // Set, not added: the 1.0 on the diagonal of the matrix is an aid for solving and must not
        // show up as a moment in the hinge.
        f[5] = 0;
        f[11] += -(k.k3 / 2) * dv + 1.5 * k.k2 * rz2;
        break;
    case 'E':
        V = -(k.k4 / 4) * dv + (k.k3 / 2) * rz1;
        f[5] += -(k.k3 / 2) * dv + 1.5 * k.k2 * rz1;
        f[11] = 0;
        break;
    default: // '2': the shear keeps its fixed-end values
        f[5] = 0;
        f[11] = 0;
        return;
    }
    // No load is involved in this part, so the shears at the two ends are equal and opposite.
    f[1] += V;
    f[7] -= V;
}
