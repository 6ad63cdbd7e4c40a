#include "SectionProperties.h"

#include <algorithm>
#include <cmath>

namespace sections {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Segments per quarter circle: the chord error is far below the last printed digit.
constexpr int ArcSegments = 2048;

void AddArc(TPolygon& p, double cx, double cy, double r, double from, double to) {
    for (int i = 0; i <= ArcSegments; ++i) {
        const double a = from + (to - from) * i / ArcSegments;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

TArea operator-(TArea a, const TArea& b) {
    a.A -= b.A;
    a.Sx -= b.Sx;
    a.Sy -= b.Sy;
    a.Ixx -= b.Ixx;
    a.Iyy -= b.Iyy;
    return a;
}

template <class Inside, class Cut>
TPolygon Clip(const TPolygon& polygon, Inside inside, Cut cut) {
    TPolygon result;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint& p = polygon[i];
        const TPoint& q = polygon[(i + 1) % n];
        const bool pin = inside(p), qin = inside(q);
        if (pin && qin) {
            result.push_back(q);
        } else if (pin) {
            result.push_back(cut(p, q));
        } else if (qin) {
            result.push_back(cut(p, q));
            result.push_back(q);
        }
    }
    return result;
}

// A rectangle w by h about the origin with corner radius r, counter-clockwise.
TPolygon RoundedRectangle(double w, double h, double r) {
    TPolygon p;
    AddArc(p, w / 2 - r, -h / 2 + r, r, -Pi / 2, 0);
    AddArc(p, w / 2 - r, h / 2 - r, r, 0, Pi / 2);
    AddArc(p, -w / 2 + r, h / 2 - r, r, Pi / 2, Pi);
    AddArc(p, -w / 2 + r, -h / 2 + r, r, Pi, 3 * Pi / 2);
    return p;
}

// The library record from properties in mm: areas mm2, moments mm4, moduli mm3.
TProfiel Record(const std::string& name, const char* shape, double area, double iMajor,
                double iMinor, double it, double ex, double ey, double et, double wMajor,
                double wMinor, double firstMoment, double h, double b, double tw, double tf,
                double r) {
    TProfiel p;
    p.Name = name;
    p.Ax = area / 100;
    p.Ix = iMajor / 1e4;
    p.Iy = iMinor / 1e4;
    p.It = it / 1e4;
    p.Ex = ex;
    p.Ey = ey;
    p.Et = et;
    p.M = area * 1e-6 * SteelDensity;
    p.Wx = wMajor / 1000;
    p.Wy = wMinor / 1000;
    p.Sx = firstMoment / 1000;
    p.H = h;
    p.B = b;
    p.Tw = tw;
    p.Tf = tf;
    p.R = r;
    p.Shape = shape;
    p.Fabric = "R";
    p.CalcDerived();
    return p;
}

} // namespace

TArea PolygonArea(const TPolygon& polygon) {
    TArea a;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint& p = polygon[i];
        const TPoint& q = polygon[(i + 1) % n];
        const double c = p.X * q.Y - q.X * p.Y;
        a.A += c / 2;
        a.Sx += (p.X + q.X) * c / 6;
        a.Sy += (p.Y + q.Y) * c / 6;
        a.Iyy += (p.X * p.X + p.X * q.X + q.X * q.X) * c / 12;
        a.Ixx += (p.Y * p.Y + p.Y * q.Y + q.Y * q.Y) * c / 12;
    }
    return a;
}

TPolygon ClipX(const TPolygon& polygon, double c, bool keepRight) {
    return Clip(
        polygon, [c, keepRight](const TPoint& p) { return keepRight ? p.X >= c : p.X <= c; },
        [c](const TPoint& p, const TPoint& q) {
            const double t = (c - p.X) / (q.X - p.X);
            return TPoint{c, p.Y + t * (q.Y - p.Y)};
        });
}

TPolygon ClipY(const TPolygon& polygon, double c, bool keepAbove) {
    return Clip(
        polygon, [c, keepAbove](const TPoint& p) { return keepAbove ? p.Y >= c : p.Y <= c; },
        [c](const TPoint& p, const TPoint& q) {
            const double t = (c - p.Y) / (q.Y - p.Y);
            return TPoint{p.X + t * (q.X - p.X), c};
        });
}

// ---- I and H sections

TPolygon IOutline(const TIDimensions& d) {
    const double h = d.H / 2, b = d.B / 2, w = d.Tw / 2, tf = d.Tf, r = d.R;
    TPolygon p{{-b, -h}, {b, -h}, {b, -h + tf}};
    AddArc(p, w + r, -h + tf + r, r, -Pi / 2, -Pi);
    AddArc(p, w + r, h - tf - r, r, Pi, Pi / 2);
    p.insert(p.end(), {{b, h - tf}, {b, h}, {-b, h}, {-b, h - tf}});
    AddArc(p, -w - r, h - tf - r, r, Pi / 2, 0);
    AddArc(p, -w - r, -h + tf + r, r, 0, -Pi / 2);
    p.push_back({-b, -h + tf});
    return p;
}

TProfiel ISection(const std::string& name, const TIDimensions& d) {
    const TPolygon outline = IOutline(d);
    const TArea a = PolygonArea(outline);
    const double wplMajor = 2 * PolygonArea(ClipY(outline, 0, true)).Sy;
    // Torsion constant with the fillets (El Darwish and Johnston, as in the steel tables).
    const double alpha = d.Tw / d.Tf * (0.145 + 0.1 * d.R / d.Tf);
    const double D = ((d.Tf + d.R) * (d.Tf + d.R) + d.Tw * (d.R + d.Tw / 4)) / (2 * d.R + d.Tf);
    const double it = 2.0 / 3 * (d.B - 0.63 * d.Tf) * std::pow(d.Tf, 3) +
                      1.0 / 3 * (d.H - 2 * d.Tf) * std::pow(d.Tw, 3) + 2 * alpha * std::pow(D, 4);
    return Record(name, "I", a.A, a.Ixx, a.Iyy, it, d.H / 2, d.B / 2, std::max(d.Tf, d.Tw),
                  a.Ixx / (d.H / 2), a.Iyy / (d.B / 2), wplMajor / 2, d.H, d.B, d.Tw, d.Tf, d.R);
}

// ---- channels

TPolygon UOutline(const TUDimensions& d) {
    const double h = d.H / 2, s = d.Slope, n = std::sqrt(1 + s * s);
    // Inner face of the upper flange: y = a + s x, Tf thick at x = B / 2.
    const double a = h - d.Tf - s * d.B / 2;
    // Root fillet: tangent to the web face x = Tw and to the inner face, centre in the void.
    const double rx = d.Tw + d.R1, ry = a + s * rx - d.R1 * n;
    // Toe: tangent to the inner face and to the tip x = B, centre in the material.
    const double tx = d.B - d.R2, ty = a + s * tx + d.R2 * n;
    const double normal = Pi / 2 + std::atan(s); // direction of (-s, 1)
    TPolygon upper;
    AddArc(upper, rx, ry, d.R1, Pi, normal);
    AddArc(upper, tx, ty, d.R2, normal - Pi, 0);
    upper.push_back({d.B, h});
    upper.push_back({0, h});
    TPolygon p;
    for (auto it = upper.rbegin(); it != upper.rend(); ++it)
        p.push_back({it->X, -it->Y});
    p.insert(p.end(), upper.begin(), upper.end());
    return p;
}

TProfiel USection(const std::string& name, const TUDimensions& d) {
    const TPolygon outline = UOutline(d);
    const TArea a = PolygonArea(outline);
    const double xc = a.Sx / a.A;
    const double iMinor = a.Iyy - a.A * xc * xc;
    const double wplMajor = 2 * PolygonArea(ClipY(outline, 0, true)).Sy;
    // Torsion as in the I-section formula: each flange a strip of varying thickness
    // over the full width less its free tip, the web a strip between the flanges,
    // and the fillet at each web-flange corner as for an angle (El Darwish and Johnston).
    const double tBack = d.Tf + d.Slope * d.B / 2;
    const double tTip = d.Tf - d.Slope * d.B / 2;
    const double flange = (std::pow(tBack, 4) - std::pow(tTip, 4)) / (4 * d.Slope) / 3 -
                          0.105 * std::pow(tTip, 4);
    const double web = (d.H - 2 * d.Tf) * std::pow(d.Tw, 3) / 3;
    const double D = 2 * ((3 * d.R1 + d.Tw + d.Tf) -
                          std::sqrt(2 * (2 * d.R1 + d.Tw) * (2 * d.R1 + d.Tf)));
    const double joint = 0.07 * std::min(d.Tf, d.Tw) / std::max(d.Tf, d.Tw) * std::pow(D, 4);
    const double it = 2 * flange + web + 2 * joint;
    return Record(name, "U", a.A, a.Ixx, iMinor, it, d.H / 2, d.B - xc, std::max(d.Tf, d.Tw),
                  a.Ixx / (d.H / 2), iMinor / (d.B - xc), wplMajor / 2, d.H, d.B, d.Tw, d.Tf,
                  d.R1);
}

// ---- hollow sections

TProfiel CircularHollow(const std::string& name, double D, double t) {
    const double d = D - 2 * t;
    const double area = Pi / 4 * (D * D - d * d);
    const double i = Pi / 64 * (std::pow(D, 4) - std::pow(d, 4));
    const double wpl = (std::pow(D, 3) - std::pow(d, 3)) / 6;
    return Record(name, "C", area, i, i, 2 * i, D / 2, D / 2, D / 2, i / (D / 2), i / (D / 2),
                  wpl / 2, D, D, t, t, 0);
}

TProfiel RectangularHollow(const std::string& name, double h, double b, double t) {
    const double ro = 1.5 * t, ri = t;
    const TPolygon outer = RoundedRectangle(b, h, ro);
    const TPolygon inner = RoundedRectangle(b - 2 * t, h - 2 * t, ri);
    const TArea a = PolygonArea(outer) - PolygonArea(inner);
    const double wplMajor =
        2 * (PolygonArea(ClipY(outer, 0, true)) - PolygonArea(ClipY(inner, 0, true))).Sy;
    // Torsion constant and modulus of a thin-walled closed section (hot-finished tubes).
    const double rc = (ro + ri) / 2;
    const double perimeter = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - Pi);
    const double enclosed = (b - t) * (h - t) - rc * rc * (4 - Pi);
    const double k = 2 * enclosed * t / perimeter;
    const double it = std::pow(t, 3) * perimeter / 3 + 2 * k * enclosed;
    const double et = t + k / t; // It / Et is the torsion modulus
    return Record(name, "R", a.A, a.Ixx, a.Iyy, it, h / 2, b / 2, et, a.Ixx / (h / 2),
                  a.Iyy / (b / 2), wplMajor / 2, h, b, t, t, ro);
}

} // namespace sections
