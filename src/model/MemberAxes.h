// Member axes: x along the member from Joint1 to Joint2, y and z across it, and
// the section values seen in those axes when the section is turned by its
// angle about the member axis. The turn does not change the axes themselves.
#pragma once

#include <array>

struct TStaaf;

// Degrees to radians with the ten-digit factor 0.0174532925 rather than pi/180
// in full, so that a member's axes, and the results built on them, agree to the
// last digit with figures worked by that factor. The product is rounded to
// double before sine and cosine are taken.
constexpr double DegreeToRadian = 0.0174532925;

// A member whose horizontal projection is below this share of its length
// counts as vertical and takes fixed axes.
constexpr double VerticalLimit = 0.0001;

// Rows are the member's x, y and z axes in global components. Space structures
// only; R[2][1] is always 0.
using TRotation = std::array<std::array<double, 3>, 3>;
TRotation MemberRotation(double cx, double cy, double cz, double cxz);
TRotation MemberRotation(const TStaaf& member);

// A cos^2 t + B sin^2 t: bending about the member's z axis (Mz, deflection in y).
double RotatedInertiaZ(double a, double b, double angleDeg);
// A sin^2 t + B cos^2 t: bending about the member's y axis (My, deflection in z).
double RotatedInertiaY(double a, double b, double angleDeg);
// The larger of A cos t and B sin t, compared signed.
double RotatedFibreDistanceZ(double a, double b, double angleDeg);
// The larger of A sin t and B cos t, compared signed.
double RotatedFibreDistanceY(double a, double b, double angleDeg);

// Axes 'G': global components into member axes; any other code: taken as they are.
void LoadToLocal2D(double& x, double& y, char axes, double fx, double fy, double cx, double cy);

// Axes 'G' in a space structure: (X, Y, Z) := R (Fx, Fy, Fz); in a plane
// structure X and Y as LoadToLocal2D and Z left as it is. Other codes copy.
void LoadToLocal3D(double& x, double& y, double& z, double fx, double fy, double fz, double cx,
                   double cy, double cz, double cxz, char axes, bool is3D);

// Member components back to global: Rt (X, Y, Z) in a space structure; in a
// plane structure the turn in the x-y plane, and Z := 0.
void LocalToGlobal3D(double& x, double& y, double& z, double cx, double cy, double cz, double cxz,
                     bool is3D);
