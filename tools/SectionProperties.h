// Library values of rolled sections computed from their dimensions, root fillets
// and toe radii included. Used by the generator of the default library.
#pragma once

#include <string>
#include <vector>

#include "model/Kern.h"

namespace sections {

constexpr double SteelDensity = 7850; // kg/m3

// Area properties of a region, in mm: area, first moments and second moments
// about the axes through the origin.
struct TArea {
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0;
};

struct TPoint {
    double X = 0, Y = 0;
};

// A closed polygon, counter-clockwise for material, clockwise for a hole.
using TPolygon = std::vector<TPoint>;

TArea PolygonArea(const TPolygon& polygon);
// The part of the polygon on the side x >= c (keepRight) or x <= c, or likewise in y.
TPolygon ClipX(const TPolygon& polygon, double c, bool keepRight);
TPolygon ClipY(const TPolygon& polygon, double c, bool keepAbove);

// Parallel-flange I and H sections (IPE, HEA, HEB, HEM).
struct TIDimensions {
    double H, B, Tw, Tf, R;
};
TPolygon IOutline(const TIDimensions& d);
TProfiel ISection(const std::string& name, const TIDimensions& d);

// Channels with tapered flanges (UPN); Tf at half the flange width, Slope as a
// fraction (0.08 for 8 %).
struct TUDimensions {
    double H, B, Tw, Tf, R1, R2, Slope;
};
TPolygon UOutline(const TUDimensions& d);
TProfiel USection(const std::string& name, const TUDimensions& d);

// Hot-finished hollow sections: outer corner radius 1.5 t, inner t.
TProfiel CircularHollow(const std::string& name, double d, double t);
TProfiel RectangularHollow(const std::string& name, double h, double b, double t);

} // namespace sections
