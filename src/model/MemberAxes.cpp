/*
 * Turns loads and member values between global and member directions, and section values to the
 * angle of the section. MemberRotation builds the matrix that LoadToLocal3D applies as it stands
 * and LocalToGlobal3D applies transposed, so each undoes the other in a space structure. Plane
 * structures need only cx and cy. No state is kept between calls.
 */
#include "model/MemberAxes.h"

#include <cmath>

#include "model/Kern.h"

TRotation MemberRotation(double cx, double cy, double cz, double cxz) {
    // Near the vertical, cxz approaches 0 and the general form would divide by it. With cy = 1, a
    // load fx = 5 gives y = -5, as in the plane form.
    if (cxz < VerticalLimit)
        return {{{0, cy, 0}, {-cy, 0, 0}, {0, 0, 1}}};
    return {{{cx, cy, cz}, {-cx * cy / cxz, cxz, -cy * cz / cxz}, {-cz / cxz, 0, cx / cxz}}};
}

TRotation MemberRotation(const TStaaf& member) {
    return MemberRotation(member.Cx, member.Cy, member.Cz, member.Cxz);
}

namespace {
double Radians(double angleDeg) {
    const double t = angleDeg * DegreeToRadian;
    return t;
}
} // namespace

double RotatedInertiaZ(double a, double b, double angleDeg) {
    const double t = Radians(angleDeg);
    const double c = std::cos(t), s = std::sin(t);
    // At 30 degrees, a = 1000 and b = 200 give 750 + 50 = 800 here and 400 in RotatedInertiaY; the
    // sum stays a + b.
    return a * c * c + b * s * s;
}

double RotatedInertiaY(double a, double b, double angleDeg) {
    const double t = Radians(angleDeg);
    const double c = std::cos(t), s = std::sin(t);
    return a * s * s + b * c * c;
}

double RotatedFibreDistanceZ(double a, double b, double angleDeg) {
    const double t = Radians(angleDeg);
    const double p = a * std::cos(t), q = b * std::sin(t);
    return p > q ? p : q;
}

double RotatedFibreDistanceY(double a, double b, double angleDeg) {
    const double t = Radians(angleDeg);
    const double p = a * std::sin(t), q = b * std::cos(t);
    return p > q ? p : q;
}

void LoadToLocal2D(double& x, double& y, char axes, double fx, double fy, double cx, double cy) {
    if (axes == 'G') {
        // With cx = 0.6 and cy = 0.8, fy = -10 gives x = -8 and y = -6.
        x = fx * cx + fy * cy;
        y = -fx * cy + fy * cx;
    } else {
        x = fx;
        y = fy;
    }
}

void LoadToLocal3D(double& x, double& y, double& z, double fx, double fy, double fz, double cx,
                   double cy, double cz, double cxz, char axes, bool is3D) {
    if (axes != 'G') {
        x = fx;
        y = fy;
        z = fz;
    } else if (!is3D) {
        LoadToLocal2D(x, y, axes, fx, fy, cx, cy);
    } else {
        const TRotation r = MemberRotation(cx, cy, cz, cxz);
        x = r[0][0] * fx + r[0][1] * fy + r[0][2] * fz;
        y = r[1][0] * fx + r[1][1] * fy + r[1][2] * fz;
        z = r[2][0] * fx + r[2][2] * fz;
    }
}

void LocalToGlobal3D(double& x, double& y, double& z, double cx, double cy, double cz, double cxz,
                     bool is3D) {
    // x, y and z are input and output at once; without copies, y would be computed from the new x.
    const double lx = x, ly = y, lz = z;
    if (is3D) {
        const TRotation r = MemberRotation(cx, cy, cz, cxz);
        x = r[0][0] * lx + r[1][0] * ly + r[2][0] * lz;
        y = r[0][1] * lx + r[1][1] * ly;
        z = r[0][2] * lx + r[1][2] * ly + r[2][2] * lz;
    } else {
        x = lx * cx - ly * cy;
        y = lx * cy + ly * cx;
        z = 0;
    }
}
