/*
 * Builds the 12 x 12 stiffness matrix of one space member in global axes, and turns solved joint
 * displacements back into end forces in member axes. Both steps take the same stiffness values,
 * which depend on the member's length, section, material and angle. The hinge code selects reduced
 * terms in each of them, and the two switches must agree, or the end forces would not match the
 * equations that gave the displacements. The end forces are added to what the caller already
 * holds, so fixed-end forces from loads have to be in place first.
 */
#include "solvers/Raam3Element.h"

#include "model/Kern.h"

namespace {

// One non-zero term of a 3 x 3 block of the member-axes matrix.
struct TTerm {
    // Row and column within the block, 0 to 2, as indexes of the member axes x', y', z'.
    int m, n;
    double value;
};

// ke block = R^T k_block R, with k_block given by its few non-zero terms.
void AddBlock(TRaam3Matrix& ke, int row0, int col0, const TRotation& R, const TTerm* terms,
              int count) {
    // Each term adds value times the outer product of rows m and n of R, so {1, 2, v} adds R[1][i]
    // * v * R[2][j] at (row0 + i, col0 + j). Blocks are added to, not overwritten, so ke must
    // start at zero.
    for (int t = 0; t < count; ++t) {
        const TTerm& term = terms[t];
        if (term.value == 0)
            continue;
        for (int i = 0; i < 3; ++i) {
            const double ri = R[static_cast<std::size_t>(term.m)][static_cast<std::size_t>(i)];
            if (ri == 0)
                continue;
            for (int j = 0; j < 3; ++j)
                ke[static_cast<std::size_t>(row0 + i)][static_cast<std::size_t>(col0 + j)] +=
                    ri * term.value *
                    R[static_cast<std::size_t>(term.n)][static_cast<std::size_t>(j)];
        }
    }
}

// Factors of the member-axes terms by hinge code: bending at the begin (b), at the
// end (e) and across both (be), and torsion.
struct THingeFactors {
    double trans;      // k12 factor
    double rotTransB;  // k6 factor on the begin rotation
    double rotTransE;  // k6 factor on the end rotation
    double rotB, rotE; // factor of k4 (rigid) or 1.5 k2 (hinged other end)
    bool rigid;
    double torsion;
};

} // namespace

void Raam3LoadToLocal(const TRotation& r, char axes, double& x, double& y, double& z) {
    if (axes != 'G')
        return;
    // The originals are copied first because x, y and z are overwritten one after the other while
    // later rows still need them.
    const double gx = x, gy = y, gz = z;
    x = r[0][0] * gx + r[0][1] * gy + r[0][2] * gz;
    y = r[1][0] * gx + r[1][1] * gy + r[1][2] * gz;
    // The gy term is left out because R[2][1] is 0; a rotation without that property would give a
    // wrong z here, and a wrong y in Raam3LocalToGlobal.
    z = r[2][0] * gx + r[2][2] * gz;
}

void Raam3LocalToGlobal(const TRotation& r, double& x, double& y, double& z) {
    const double lx = x, ly = y, lz = z;
    x = r[0][0] * lx + r[1][0] * ly + r[2][0] * lz;
    y = r[0][1] * lx + r[1][1] * ly;
    z = r[0][2] * lx + r[1][2] * ly + r[2][2] * lz;
}

TRaam3Stiffness Raam3Stiffness(const TStaaf& member, const TProfiel& section,
                               const TMateriaal& material) {
    // Must be greater than 0, since every stiffness below is divided by it.
    const double L = member.Length;
    const double E = material.E;
    const double iz = RotatedInertiaZ(section.Ix, section.Iy, member.Angle);
    const double iy = RotatedInertiaY(section.Ix, section.Iy, member.Angle);
    TRaam3Stiffness k;
    k.EA = section.Ax * E / L;
    k.GJ = material.G * section.It / L / 10000;
    // The other bending values are built from k2 = 2EI/L: k4 = 4EI/L, k6 = 6EI/L^2 and k12 =
    // 12EI/L^3. With EI = 1000 after the scaling and L = 2, k2 = 1000, k4 = 2000, k6 = 1500 and
    // k12 = 1500.
    k.k2z = 2 * E * iz / L / 10000;
    k.k2y = 2 * E * iy / L / 10000;
    k.k4z = 2 * k.k2z;
    k.k4y = 2 * k.k2y;
    k.k6z = 3 * k.k2z / L;
    k.k6y = 3 * k.k2y / L;
    k.k12z = 2 * k.k6z / L;
    k.k12y = 2 * k.k6y / L;
    return k;
}

bool Raam3ElementMatrix(const TStaaf& member, const TRotation& r, const TRaam3Stiffness& k,
                        TRaam3Matrix& ke) {
    const char hinge = member.Hinge;
    TRaam3Matrix g{};
    if (hinge == '2') {
        // A bar along the member's own direction.
        const double c[3] = {member.Cx, member.Cy, member.Cz};
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) {
                // Only the stretch along the member resists, so this block couples the global
                // translations through the direction cosines and r is not needed.
                const double v = k.EA * c[i] * c[j];
                g[i][j] = v;
                g[i][j + 6] = -v;
                g[i + 6][j] = -v;
                g[i + 6][j + 6] = v;
            }
        // The bar gives its joints no rotational stiffness; the ones keep these diagonals from
        // being zero where no other member holds the rotation.
        for (std::size_t d : {3u, 4u, 5u, 9u, 10u, 11u})
            g[d][d] = 1.0;
        ke = g;
        return true;
    }
    // Member-axes terms: translations v (1), w (2); rotations thy (1), thz (2) of a block.
    double k12z, k12y, k6zb, k6yb, k6ze, k6ye, kzb, kyb, kze, kye, kzbe, kybe, gj;
    switch (hinge) {
    case '0':
        k12z = k.k12z, k12y = k.k12y;
        k6zb = k6ze = k.k6z;
        k6yb = k6ye = k.k6y;
        kzb = kze = k.k4z;
        kyb = kye = k.k4y;
        kzbe = k.k2z, kybe = k.k2y;
        gj = k.GJ;
        break;
    case 'B':
        // With the begin moment released, the held end keeps 3EI/L^3, 3EI/L^2 and 3EI/L. For EI =
        // 1000 and L = 2 that is 1500 / 4 = 375, 1500 / 2 = 750 and 1.5 * 1000 = 1500.
        k12z = k.k12z / 4, k12y = k.k12y / 4;
        k6zb = k6yb = 0;
        k6ze = k.k6z / 2, k6ye = k.k6y / 2;
        kzb = kyb = 0;
        kze = 1.5 * k.k2z, kye = 1.5 * k.k2y;
        kzbe = kybe = 0;
        gj = 0;
        break;
    case 'E':
        k12z = k.k12z / 4, k12y = k.k12y / 4;
        k6zb = k.k6z / 2, k6yb = k.k6y / 2;
        k6ze = k6ye = 0;
        kzb = 1.5 * k.k2z, kyb = 1.5 * k.k2y;
        kze = kye = 0;
        kzbe = kybe = 0;
        gj = 0;
        break;
    default:
        return false;
    }
    const TRotation& R = r;
    // Blocks: 0 begin translations, 3 begin rotations, 6 end translations, 9 end rotations.
    const TTerm tt[] = {{0, 0, k.EA}, {1, 1, k12z}, {2, 2, k12y}};
    const TTerm ttCross[] = {{0, 0, -k.EA}, {1, 1, -k12z}, {2, 2, -k12y}};
    // The y' terms have the opposite sign to the z' terms because a positive rotation about y'
    // turns x' towards -z', while one about z' turns x' towards +y'.
    const TTerm trB[] = {{1, 2, k6zb}, {2, 1, -k6yb}};  // begin trans - begin rot
    const TTerm trBE[] = {{1, 2, k6ze}, {2, 1, -k6ye}}; // begin trans - end rot
    const TTerm rtBE[] = {{2, 1, -k6zb}, {1, 2, k6yb}}; // begin rot - end trans
    const TTerm trE[] = {{1, 2, -k6ze}, {2, 1, k6ye}};  // end trans - end rot
    const TTerm rrB[] = {{0, 0, gj}, {1, 1, kyb}, {2, 2, kzb}};
    const TTerm rrE[] = {{0, 0, gj}, {1, 1, kye}, {2, 2, kze}};
    const TTerm rrBE[] = {{0, 0, -gj}, {1, 1, kybe}, {2, 2, kzbe}};
    // Only the blocks on and above the diagonal are filled; the last loop copies them to the lower
    // half.
    AddBlock(g, 0, 0, R, tt, 3);
    AddBlock(g, 0, 3, R, trB, 2);
    AddBlock(g, 0, 6, R, ttCross, 3);
    AddBlock(g, 0, 9, R, trBE, 2);
    AddBlock(g, 3, 3, R, rrB, 3);
    AddBlock(g, 3, 6, R, rtBE, 2);
    AddBlock(g, 3, 9, R, rrBE, 3);
    AddBlock(g, 6, 6, R, tt, 3);
    AddBlock(g, 6, 9, R, trE, 2);
    AddBlock(g, 9, 9, R, rrE, 3);
    // The released end's rotations keep 1.0 each, in global axes.
    const std::size_t released = hinge == 'B' ? 3 : hinge == 'E' ? 9 : 0;
    // 0 stands for no released end, which works because a released block starts at 3 or 9.
    if (released != 0)
        for (std::size_t i = released; i < released + 3; ++i) {
            for (std::size_t j = 0; j < 12; ++j)
                g[i][j] = g[j][i] = 0;
            g[i][i] = 1.0;
        }
    // The upper half is the source, so a term placed only below the diagonal would be lost here.
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = i + 1; j < 12; ++j)
            g[j][i] = g[i][j];
    ke = g;
    return true;
}

void Raam3AddEndForces(char hinge, const TRotation& r, const TRaam3Stiffness& k,
                       const TRaam3Vector& d, std::array<double, 12>& f) {
    if (hinge != '0' && hinge != 'B' && hinge != 'E' && hinge != '2')
        return;
    double u[12];
    for (int i = 0; i < 12; ++i)
        u[i] = d[static_cast<std::size_t>(i)];
    // Four groups of three: translations and rotations of the begin, then of the end. The code 'G'
    // makes the helper rotate them.
    for (int i = 0; i < 12; i += 3)
        Raam3LoadToLocal(r, 'G', u[i], u[i + 1], u[i + 2]);
    // Begin minus end, so a shift of the whole member gives no force.
    const double du = u[0] - u[6], dv = u[1] - u[7], dw = u[2] - u[8];
    const double txb = u[3], tyb = u[4], tzb = u[5];
    const double txe = u[9], tye = u[10], tze = u[11];
    f[0] += k.EA * du;
    f[6] -= k.EA * du;
    double qy = 0, qz = 0;
    switch (hinge) {
    case '0':
        qy = k.k12z * dv + k.k6z * (tzb + tze);
        qz = k.k12y * dw - k.k6y * (tyb + tye);
        f[3] += k.GJ * (txb - txe);
        f[9] -= k.GJ * (txb - txe);
        // The factor 2 on the near rotation makes k4 out of k2. In the line for f[5], k2z = 1000
        // and tzb = 0.001 alone give 2 there and 1 at f[11].
        f[4] += -k.k6y * dw + k.k2y * (2 * tyb + tye);
        f[5] += k.k6z * dv + k.k2z * (2 * tzb + tze);
        f[10] += -k.k6y * dw + k.k2y * (tyb + 2 * tye);
        f[11] += k.k6z * dv + k.k2z * (tzb + 2 * tze);
        break;
    case 'B':
        qy = (k.k12z / 4) * dv + (k.k6z / 2) * tze;
        qz = (k.k12y / 4) * dw - (k.k6y / 2) * tye;
        // Assigned, not added: this also wipes any fixed-end moment left at the released end.
        f[3] = f[4] = f[5] = 0;
        f[10] += -(k.k6y / 2) * dw + 1.5 * k.k2y * tye;
        f[11] += (k.k6z / 2) * dv + 1.5 * k.k2z * tze;
        break;
    case 'E':
        qy = (k.k12z / 4) * dv + (k.k6z / 2) * tzb;
        qz = (k.k12y / 4) * dw - (k.k6y / 2) * tyb;
        f[4] += -(k.k6y / 2) * dw + 1.5 * k.k2y * tyb;
        f[5] += (k.k6z / 2) * dv + 1.5 * k.k2z * tzb;
        f[9] = f[10] = f[11] = 0;
        break;
    default: // '2': the shears keep their fixed-end values
        f[3] = f[4] = f[5] = 0;
        f[9] = f[10] = f[11] = 0;
        return;
    }
    // The shear response is equal and opposite at the two ends, since the displacements put no
    // load on the span.
    f[1] += qy;
    f[7] -= qy;
    f[2] += qz;
    f[8] -= qz;
}
