// Sections, materials and members for the steel-check tests. Section values in
// model units (cm2, cm3, cm4, mm); Sy and the web depth as the library derives
// them.
#pragma once

#include "model/Kern.h"

namespace checktest {

inline void Derive(TProfiel& s) {
    s.CalcDerived();
}

// IPE 300 as the tables give it.
inline TProfiel Ipe300(const char* name = "IPE300") {
    TProfiel s;
    s.Name = name;
    s.Ax = 53.8;
    s.It = 20.1;
    s.Iy = 603.8;
    s.Ix = 8356;
    s.Ex = 150;
    s.Ey = 75;
    s.Et = 10.7;
    s.M = 42.2;
    s.Wx = 557;
    s.Wy = 80.5;
    s.Sx = 314;
    s.H = 300;
    s.B = 150;
    s.Tw = 7.1;
    s.Tf = 10.7;
    s.R = 15;
    s.Shape = "I";
    s.Fabric = "R";
    // Gives Sy = (1755.5 + 60187.5) / 1000 = 61.943 and WebDepth = 300 - 21.4 - 30 = 248.6.
    Derive(s);
    return s;
}

// IPE 200 with the values of the default library.
inline TProfiel Ipe200() {
    TProfiel s;
    s.Name = "IPE 200";
    s.Ax = 28.4841070223793;
    s.It = 6.98012013009794;
    s.Iy = 142.368327573235;
    s.Ix = 1943.16828482397;
    s.Ex = 100;
    s.Ey = 50;
    s.Et = 8.5;
    s.M = 22.3600240125678;
    s.Wx = 194.316828482397;
    s.Wy = 28.4736655146470;
    s.Sx = 110.319325583380;
    s.H = 200;
    s.B = 100;
    s.Tw = 5.6;
    s.Tf = 8.5;
    s.R = 12;
    s.Shape = "I";
    s.Fabric = "R";
    Derive(s);
    return s;
}

// Hollow sections with the values of the default library (EN 10210 dimensions,
// outer corner radius 1.5 t).
inline TProfiel Shs200x10() {
    TProfiel s;
    s.Name = "SHS 200x10";
    s.Ax = 74.9269904319629;
    s.It = 7030.57246418806;
    s.Iy = s.Ix = 4470.91720019343;
    s.Ex = s.Ey = 100;
    s.Et = 107.397250781611;
    s.M = 58.8176874890909;
    s.Wx = s.Wy = 447.091720019343;
    s.Sx = 265.433440522711;
    s.H = s.B = 200;
    s.Tw = s.Tf = 10;
    s.R = 15;
    s.Shape = "R";
    s.Fabric = "R";
    Derive(s);
    return s;
}

// A hot-finished square or rectangular tube h x b x t (EN 10210: outer corner
// radius 1.5 t, inner t) from the closed forms of a rounded rectangle w wide, h
// deep with corner radius r, c = h/2 - r:
//   A = w h - (4 - pi) r^2,
//   I = w h^3 / 12 - 4 (r ((h/2)^3 - c^3) / 3 - pi r^4 / 16 - 2 c r^3 / 3 - pi c^2 r^2 / 4),
//   half first moment w h^2 / 8 - 2 (r ((h/2)^2 - c^2) / 2 - r^3 / 3 - pi c r^2 / 4),
// outer less inner; torsion of the thin-walled closed section.
inline TProfiel HotFinishedTube(const char* name, double h, double b, double t) {
    const double pi = 3.14159265358979323846, ro = 1.5 * t, ri = t;
    struct Solid {
        double a, ix, iy, sx;
    };
    auto inertia = [pi](double w, double d, double r) {
        const double c = d / 2 - r;
        return w * d * d * d / 12 -
               4 * (r * (d * d * d / 8 - c * c * c) / 3 - pi * r * r * r * r / 16 -
                    2 * c * r * r * r / 3 - pi * c * c * r * r / 4);
    };
    auto solid = [&](double w, double d, double r) {
        const double c = d / 2 - r;
        const double corner = r * (d * d / 4 - c * c) / 2 - r * r * r / 3 - pi * c * r * r / 4;
        return Solid{w * d - (4 - pi) * r * r, inertia(w, d, r), inertia(d, w, r),
                     w * d * d / 8 - 2 * corner};
    };
    const Solid o = solid(b, h, ro), i = solid(b - 2 * t, h - 2 * t, ri);
    TProfiel s;
    s.Name = name;
    s.Ax = (o.a - i.a) / 100;
    s.Ix = (o.ix - i.ix) / 1e4;
    s.Iy = (o.iy - i.iy) / 1e4;
    s.Sx = (o.sx - i.sx) / 1000;
    s.Ex = h / 2;
    s.Ey = b / 2;
    s.Wx = s.Ix / s.Ex * 10;
    s.Wy = s.Iy / s.Ey * 10;
    const double rc = (ro + ri) / 2;
    const double perimeter = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - pi);
    const double enclosed = (b - t) * (h - t) - rc * rc * (4 - pi);
    const double k = 2 * enclosed * t / perimeter;
    s.It = (t * t * t * perimeter / 3 + 2 * k * enclosed) / 1e4;
    s.Et = t + k / t;
    s.M = s.Ax * 0.785;
    s.H = h;
    s.B = b;
    s.Tw = s.Tf = t;
    s.R = ro;
    s.Shape = "R";
    s.Fabric = "R";
    Derive(s);
    return s;
}

inline TProfiel Chs168x5() {
    TProfiel s;
    s.Name = "CHS 168.3x5";
    s.Ax = 25.6511040165607;
    s.It = 1711.69111697149;
    s.Iy = s.Ix = 855.845558485744;
    s.Ex = s.Ey = s.Et = 84.15;
    s.M = 20.1361166530001;
    s.Wx = s.Wy = 101.704760366696;
    s.Sx = 66.6880583333333;
    s.H = s.B = 168.3;
    s.Tw = s.Tf = 5;
    s.R = 0;
    s.Shape = "C";
    s.Fabric = "R";
    Derive(s);
    return s;
}

// UPN 200 as the tables give it; Ey is the distance of the web's back from the
// centroid (75 - 20.1).
inline TProfiel Upn200() {
    TProfiel s;
    s.Name = "UPN 200";
    s.Ax = 32.2;
    s.It = 11.9;
    s.Iy = 148;
    s.Ix = 1910;
    s.Ex = 100;
    s.Ey = 54.9;
    s.Et = 11.5;
    s.M = 25.3;
    s.Wx = 191;
    s.Wy = 27.0;
    s.Sx = 114;
    s.H = 200;
    s.B = 75;
    s.Tw = 8.5;
    s.Tf = 11.5;
    s.R = 11.5;
    s.Shape = "U";
    s.Fabric = "R";
    Derive(s);
    return s;
}

// A tee 100 x 100 x 11 from its plates, roots left out: A = 20.79, centroid
// 29.045 mm below the flange's top, Ix = 195.229, Iy = 92.654, Wx = Ix / 70.955,
// Sx (half the plastic modulus) = 24.789, It = (100 + 89) 11^3 / 3.
inline TProfiel Tee100() {
    TProfiel s;
    s.Name = "T 100";
    s.Ax = 20.79;
    s.It = 8.3853;
    s.Iy = 92.6538;
    s.Ix = 195.2287;
    s.Ex = 70.955;
    s.Ey = 50;
    s.Et = 11;
    s.M = 16.3;
    s.Wx = 27.5144;
    s.Wy = 18.5308;
    s.Sx = 24.7894;
    s.H = 100;
    s.B = 100;
    s.Tw = 11;
    s.Tf = 11;
    s.R = 0;
    s.Shape = "T";
    s.Fabric = "R";
    Derive(s);
    return s;
}

// An angle 100 x 100 x 10 from its plates, roots left out, about the axes along
// its legs: A = 19.0, centroid 28.684 mm from the backs, I = 180.004,
// W = I / 71.316, Sx = 22.738, It = 190 10^3 / 3.
inline TProfiel Angle100x10() {
    TProfiel s;
    s.Name = "L 100x10";
    s.Ax = 19.0;
    s.It = 6.3333;
    s.Ix = s.Iy = 180.004;
    s.Ex = s.Ey = 71.316;
    s.Et = 10;
    s.M = 14.9;
    s.Wx = s.Wy = 25.2405;
    s.Sx = 22.7375;
    s.H = s.B = 100;
    s.Tw = s.Tf = 10;
    s.R = 0;
    s.Shape = "L";
    s.Fabric = "R";
    Derive(s);
    return s;
}

// A solid square bar 60 x 60: A = 36, I = 60^4 / 12 = 108, W = 36,
// Sx (half the plastic modulus) = 60^3 / 8 / 1000 = 27, It = 0.1406 60^4 = 182.2.
inline TProfiel SolidBar60() {
    TProfiel s;
    s.Name = "FL 60x60";
    s.Ax = 36;
    s.It = 182.2;
    s.Ix = s.Iy = 108;
    s.Ex = s.Ey = 30;
    s.Et = 40.6;
    s.M = 28.3;
    s.Wx = s.Wy = 36;
    s.Sx = 27;
    s.H = s.B = 60;
    s.Tw = s.Tf = 60;
    s.R = 0;
    s.Shape = "F";
    s.Fabric = "R";
    Derive(s);
    return s;
}

// E is in kN/cm2 but fy in N/mm2, hence the tenths in the tests: 53.8 cm2 * 235 / 10 = 1264.3 kN.
inline TMateriaal Steel(double fy = 235, const char* name = "S235") {
    TMateriaal m;
    m.Name = name;
    m.E = 21000;
    m.G = 8100;
    m.Re = fy;
    m.Alpha = 12;
    return m;
}

inline TStaaf Member(double length, int number = 1) {
    TStaaf m;
    m.Number = number;
    m.Joint1 = 1;
    m.Joint2 = 2;
    m.Hinge = '0';
    m.SectionName = "IPE300";
    m.MaterialName = "S235";
    m.CreateParts();
    m.Length = length;
    m.BucklingFactor = 1.0;
    m.SectionClass = 1;
    return m;
}

} // namespace checktest
