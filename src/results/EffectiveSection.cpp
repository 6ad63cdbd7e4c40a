#include "results/EffectiveSection.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// A code that is empty or longer than one character becomes '\0', which matches no shape and so
// falls through to the default branches.
char ShapeOf(const TProfiel& section) {
    const std::string& shape = section.Shape.str();
    return shape.size() == 1 ? shape[0] : '\0';
}

// The formulas exceed 1 for stocky plates: a slenderness of 0.5 gives (0.5 - 0.188) / 0.25 = 1.25,
// which is cut to 1. The lower bound keeps a very slender plate from vanishing or going negative.
double Rho(double value) {
    return std::clamp(value, 0.1, 1.0);
}

// Buckling factor of an internal element (EN 1993-1-5 Table 4.1).
double InternalFactor(double psi) {
    if (psi >= 0)
        return 8.2 / (1.05 + psi);
    if (psi >= -1)
        return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    return 5.98 * (1 - psi) * (1 - psi);
}

// The plate slenderness up to which an internal element carries its whole
// width (EN 1993-1-5 4.4 (2)); below it the reduction formula would fall again
// and reach 0 for the stockiest plates. An outstand carries whole up to 0.748.
double InternalLimit(double psi) {
    return 0.5 + std::sqrt(std::max(0.0, 0.085 - 0.055 * psi));
}

// An internal element `width` wide with reduction rho under the stress ratio psi
// (EN 1993-1-5 Table 4.1): the carrying length, the compressed length that does
// not carry, and the carrying part next to the compressed edge.
struct TInternalParts {
    double Effective, Lost, Be1;
};
TInternalParts InternalParts(double width, double rho, double psi) {
    const double compressed = psi >= 0 ? width : width / (1 - psi);
    const double beff = rho * compressed;
    double be1 = 0.4 * beff;
    if (psi >= 1)
        be1 = beff / 2;
    else if (psi >= 0)
        be1 = 2 * beff / (5 - psi);
    return {beff, compressed - beff, be1};
}

struct TRect {
    double Width, Height, Y; // Y: centroid height
};

// Second moment about the centroid of the rectangles and the centroid height.
void SectionSums(const std::vector<TRect>& rects, double& e, double& i) {
    double a = 0, ay = 0;
    for (const TRect& r : rects) {
        a += r.Width * r.Height;
        ay += r.Width * r.Height * r.Y;
    }
    // Without area the centroid is put at 0, which avoids 0 / 0. The second pass needs the
    // finished centroid, so the loops cannot be merged.
    e = a > 0 ? ay / a : 0;
    i = 0;
    for (const TRect& r : rects)
        i += r.Width * r.Height * (r.Y - e) * (r.Y - e) +
             r.Width * r.Height * r.Height * r.Height / 12;
}

// A section of gross area a [cm2] and second moment i [cm4] about its middle,
// depth across the axis, less rectangular strips (Y measured across the axis from
// the tension face, Width along it, Height across it; mm): extreme-fibre distance
// and modulus.
TEffectiveProps GrossLessStrips(double a, double i, double depth,
                                std::initializer_list<TRect> strips) {
    double area = a * 100, moment = area * depth / 2;
    for (const TRect& r : strips) {
        area -= r.Width * r.Height;
        moment -= r.Width * r.Height * r.Y;
    }
    TEffectiveProps p;
    const double e = area > 0 ? moment / area : depth / 2;
    double inertia = i * 1e4 + a * 100 * (depth / 2 - e) * (depth / 2 - e);
    for (const TRect& r : strips)
        inertia -= r.Width * r.Height * (r.Y - e) * (r.Y - e) +
                   r.Width * r.Height * r.Height * r.Height / 12;
    p.Z = std::max(e, depth - e);
    p.Weff = p.Z > 0 ? inertia / p.Z / 1000 : 0;
    return p;
}

} // namespace

TEffectiveWidths EffectiveWidths(const TProfiel& section, const TMateriaal& material, double psiW,
                                 double psiF) {
    const char s = ShapeOf(section);
    const double eps = std::sqrt(235 / material.Re);
    const double h = section.H, b = section.B, tw = section.Tw, tf = section.Tf, r = section.R;
    const double d = section.WebDepth;
    TEffectiveWidths w;

    if (s == 'L' || (s == 'U' && psiF < 0))
        psiF = -section.Ey / b;
    // The walls of a rectangular tube are internal elements, the other flanges
    // outstands.
    const double kf = s == 'R' ? InternalFactor(psiF) : 0.57 - 0.21 * psiF + 0.07 * psiF * psiF;
    double c = 0;
    if (s == 'I' || s == 'T')
        c = (b - tw - 2 * r) / 2;
    else if (s == 'L' || s == 'U')
        c = (b - tw - r) / 2;
    else if (s == 'R' || s == 'C')
        c = b - 3 * tw;
    const double lpf = (c / tf) / (28.4 * eps * std::sqrt(kf));
    double rhoF = 1;
    if (s == 'R' || s == 'C') {
        if (lpf > InternalLimit(psiF))
            rhoF = (lpf - 0.055 * (3 + psiF)) / (lpf * lpf);
    } else if (lpf > 0.748) {
        rhoF = (lpf - 0.188) / (lpf * lpf);
    }
    rhoF = Rho(rhoF);
    if (s == 'I' || s == 'T')
        w.Bf = 2 * c * rhoF + tw + 2 * r;
    else if (s == 'L' || s == 'U')
        w.Bf = 2 * c * rhoF + tw + r;
    else if (s == 'C')
        w.Bf = c * rhoF + 3 * tw;
    if (s == 'R') {
        const TInternalParts flange = InternalParts(c, rhoF, psiF);
        w.FlangeLost = flange.Lost;
        w.FlangeBe1 = flange.Be1;
        w.Bf = b - w.FlangeLost;
    }

    if (psiW < 0) {
        // The neutral axis of the section with its effective compression flange.
        double e = 0;
        const double bf = w.Bf;
        if (s == 'I' || s == 'U')
            e = (bf * tf * (h - tf / 2) + (h - 2 * tf) * tw * h / 2 + tf * b * tf / 2) /
                (bf * tf + (h - 2 * tf) * tw + tf * b);
        else if (s == 'T' || s == 'L')
            e = (bf * tf * (h - tf / 2) + (h - tf) * tw * h / 2) / (bf * tf + tw * (h - 2 * tf));
        else if (s == 'R')
            e = (bf * tf * (h - tf / 2) + 2 * (h - 2 * tf) * tw * h / 2 + tf * b * tf / 2) /
                (bf * tf + 2 * (h - 2 * tf) * tw + tf * b);
        if (s == 'I' || s == 'U' || s == 'T' || s == 'L' || s == 'R')
            psiW = h - e != 0 ? -e / (h - e) : psiW;
    }
    w.PsiW = psiW;

    const double kw = InternalFactor(psiW);
    const double lpw = (d / tw) / (28.4 * eps * std::sqrt(kw));
    const double rhoW =
        Rho(lpw > InternalLimit(psiW) ? (lpw - 0.055 * (3 + psiW)) / (lpw * lpw) : 1);

    const TInternalParts web = InternalParts(d, rhoW, psiW);
    const double beff = web.Effective;
    w.WebLost = web.Lost;
    w.Be1 = w.WebBe1 = web.Be1;
    w.Be2 = beff - web.Be1;
    switch (s) {
    case 'I':
    case 'U':
        w.Hw = beff + 2 * tf + 2 * r;
        w.Be1 += tf + r;
        w.Be2 += tf + r;
        w.Aeff = (w.Bf * tf + w.Hw * tw + tf * b) / 100;
        break;
    case 'T':
    case 'L':
        w.Hw = beff + tf + r;
        w.Be1 += tf + r;
        w.Aeff = (w.Bf * tf + w.Hw * tw) / 100;
        break;
    case 'R':
        w.Hw = beff + 3 * tf;
        w.Be1 += 1.5 * tf;
        w.Be2 += 1.5 * tf;
        // The gross section with its corners, less what the walls do not carry;
        // the flat plates alone would count each corner as a square.
        w.Aeff = section.Ax - (2 * w.FlangeLost * tf + 2 * w.WebLost * tw) / 100;
        break;
    case 'C':
        w.Hw = beff;
        w.Aeff = section.Ax * rhoW;
        break;
    default:
        w.Hw = beff;
        w.Aeff = section.Ax;
        break;
    }
    return w;
}

TEffectiveProps EffectivePropsMajor(const TProfiel& section, double psiW,
                                    const TEffectiveWidths& widths) {
    const char s = ShapeOf(section);
    TEffectiveProps p;
    if (s == 'R') {
        // Heights from the tension face: the strip of the compressed flange and
        // one in each web, below the carrying part at the web's compressed edge.
        const double h = section.H, tf = section.Tf, tw = section.Tw;
        const double webHole = h - 1.5 * tf - widths.WebBe1 - widths.WebLost / 2;
        return GrossLessStrips(section.Ax, section.Ix, h,
                               {{widths.FlangeLost, tf, h - tf / 2},
                                {tw, widths.WebLost, webHole},
                                {tw, widths.WebLost, webHole}});
    }
    if (s == 'I') {
        // Heights from the tension face: the tips of the compressed flange and
        // the strip of the web below its carrying part at the compressed edge.
        const double h = section.H, tf = section.Tf, tw = section.Tw;
        const double webHole = h - tf - section.R - widths.WebBe1 - widths.WebLost / 2;
        return GrossLessStrips(
            section.Ax, section.Ix, h,
            {{section.B - widths.Bf, tf, h - tf / 2}, {tw, widths.WebLost, webHole}});
    }
    if (s == 'C') {
        p.Z = 0.75 * section.Ex;
        p.Weff = 0.66 * section.Wx;
        return p;
    }
    const double h = section.H, b = section.B, tw = section.Tw, tf = section.Tf, r = section.R;
    const double d = section.WebDepth, bf = widths.Bf, be1 = widths.Be1, be2 = widths.Be2;
    std::vector<TRect> rects;
    std::vector<TRect> web;
    if (s == 'T' || s == 'L') {
        rects.push_back({bf, tf, tf / 2});
        web.push_back({tw, be1, h - be1 / 2});
        web.push_back({tw, be2, be2 / 2});
    } else {
        rects.push_back({bf, tf, h - tf / 2});
        rects.push_back({b, tf, tf / 2});
        web.push_back({tw, be1, h - tf - r - be1 / 2});
        web.push_back({tw, be2, be2 / 2});
    }
    if (psiW < 0) {
        const double ht = d - d / (1 - psiW);
        web.push_back({tw, ht, ht / 2});
        web.push_back({tw, be2, ht + be2 / 2});
    }
    rects.insert(rects.end(), web.begin(), web.end());
    double e = 0, i = 0;
    SectionSums(rects, e, i);
    p.Z = std::max(e, h - e);
    p.Weff = p.Z > 0 ? i / p.Z / 1000 : 0;
    return p;
}

TEffectiveProps EffectivePropsMinor(const TProfiel& section, const TEffectiveWidths& widths) {
    const char s = ShapeOf(section);
    TEffectiveProps p;
    if (s == 'R') {
        // Across the width from the tension side: the strip of the pressed web
        // and one in each flange, inside the carrying part at its compressed edge.
        const double b = section.B, tf = section.Tf, tw = section.Tw;
        const double flangeHole = b - 1.5 * tw - widths.FlangeBe1 - widths.FlangeLost / 2;
        return GrossLessStrips(section.Ax, section.Iy, b,
                               {{widths.WebLost, tw, b - tw / 2},
                                {tf, widths.FlangeLost, flangeHole},
                                {tf, widths.FlangeLost, flangeHole}});
    }
    if (s == 'I') {
        // Across the width from the tension side: the compressed tip of each
        // flange (half of what the compressed flange does not carry) and the
        // strip of the web, at the axis.
        const double b = section.B, tf = section.Tf, tip = (b - widths.Bf) / 2;
        return GrossLessStrips(
            section.Ax, section.Iy, b,
            {{tf, tip, b - tip / 2}, {tf, tip, b - tip / 2}, {widths.WebLost, section.Tw, b / 2}});
    }
    if (s == 'C') {
        p.Z = 0.75 * section.Ey;
        p.Weff = 0.66 * section.Wy;
        return p;
    }
    const double b = section.B, tw = section.Tw, tf = section.Tf;
    const double hw = widths.Hw, bf = widths.Bf;
    double e;
    if (s == 'U' || s == 'T')
        e = b / 2;
    else if (s == 'L')
        e = (hw * tw * b / 2 + bf * tf * bf / 2) / (hw * tw + bf * tf);
    else
        e = section.Ey;

    // Each plate: area times distance squared plus its own second moment; the
    // width runs across the minor axis.
    double i = 0;
    auto plate = [&i](double width, double thickness, double distance) {
        i += width * thickness * distance * distance + thickness * width * width * width / 12;
    };
    switch (s) {
    case 'T':
        plate(tw, hw, b / 2 - e);
        plate(bf / 2, tf, bf / 2);
        plate(bf / 2, tf, -bf / 2);
        break;
    case 'U':
        plate(tw, hw, tw / 2);
        plate(bf, tf, bf / 2);
        plate(b, tf, b / 2);
        break;
    case 'L':
        plate(tw, hw, tw / 2);
        plate(bf, tf, bf / 2);
        break;
    default:
        break;
    }
    p.Z = std::max(e, b - e);
    p.Weff = p.Z > 0 ? i / p.Z / 1000 : 0;
    return p;
}
