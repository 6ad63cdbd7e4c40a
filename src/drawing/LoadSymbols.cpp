// Load symbols: force arrows, moment symbols, member load shapes and the
// symbol of the global axes. Arrows are small 3D shapes built along their own
// x axis, turned into the load direction and projected, so that they look
// right in any view of a space structure.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/DrawContext.h"

namespace {

// Unit vectors along the global axes; DrawMemberLoad turns copies of them into a member's local
// axes.
constexpr TVec3 AlongX{1, 0, 0};
constexpr TVec3 AlongY{0, 1, 0};
constexpr TVec3 AlongZ{0, 0, 1};

// Turns each point of a shape into `direction`, projects it and places it at
// the anchor; one polyline joins them.
// The screen offsets of a shape's points from its anchor, turned into
// `direction` and projected.
void ShapeOffsets(const TDrawContext& dc, const TVec3& direction, const TVec3* shape,
                  std::size_t count, double xSign, TPoint* offsets) {
    for (std::size_t i = 0; i < count; ++i) {
        TVec3 v = shape[i];
        v.X *= xSign;
        LocalToGlobal(direction.X, direction.Y, direction.Z, dc.Structure.Is3D, v);
        const TViewPoint p = dc.Project(v);
        offsets[i] = {SafeRound(p.X), -SafeRound(p.Y)};
    }
}

// One polyline through the offsets placed at (x, y).
void DrawOffsets(TDrawContext& dc, int32_t x, int32_t y, const TPoint* offsets,
                 std::size_t count) {
    std::vector<TPoint>& points = dc.Points;
    points.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        points[i] = {x + offsets[i].X, y + offsets[i].Y};
    dc.Canvas.Polyline(points);
}

void DrawShape(TDrawContext& dc, int32_t x, int32_t y, const TVec3& direction, const TVec3* shape,
               std::size_t count, double xSign) {
    TPoint offsets[16];
    ShapeOffsets(dc, direction, shape, count, xSign, offsets);
    DrawOffsets(dc, x, y, offsets, count);
}

// The screen vector from a tip back to the tail of an arrow `length` pixels
// long along `direction`, as (dx, dy) to add to the tip.
TPoint TailOffset(const TDrawContext& dc, const TVec3& direction, double length) {
    const TViewPoint p =
        dc.Project(TVec3{length * direction.X, length * direction.Y, length * direction.Z});
    // The tail lies at the tip minus length times direction, and the second sign is plus because
    // screen y runs down. In a plane structure a length of 30 along (0, 1, 0) gives (0, 30): the
    // tail is 30 pixels below the tip. A negative length puts it above.
    return {-SafeRound(p.X), SafeRound(p.Y)};
}

TPoint Plus(TPoint p, TPoint d) {
    return {p.X + d.X, p.Y + d.Y};
}

// Load per pixel, or the shortest arrow with the load's sign when the paint
// has no load scale.
double Pixels(const TDrawContext& dc, double value) {
    // This test also keeps the division below from meeting a zero scale.
    if (dc.LoadScale == 0)
        return Sign(value) * static_cast<double>(dc.MinArrow);
    return value / dc.LoadScale;
}

// Clamps a signed length and keeps its sign: with limits 20 and 100, -7 becomes -20 and 250
// becomes 100. The upper limit is applied last, so MaxArrow wins if it is smaller than MinArrow.
double Limited(const TDrawContext& dc, double n) {
    if (std::fabs(n) < dc.MinArrow)
        n = Sign(n) * static_cast<double>(dc.MinArrow);
    if (std::fabs(n) > dc.MaxArrow)
        n = Sign(n) * static_cast<double>(dc.MaxArrow);
    return n;
}

// The same limits for symbols that take their sense from a separate sign. The result has no sign,
// and 0 is raised to MinArrow before the upper limit applies.
int32_t LimitedMagnitude(const TDrawContext& dc, int32_t m) {
    m = std::abs(m);
    if (m < dc.MinArrow)
        m = dc.MinArrow;
    if (m > dc.MaxArrow)
        m = dc.MaxArrow;
    return m;
}

// In a unit vector, a component of 1 or -1 leaves practically nothing for the other two, so the
// vector lies along that global axis in either sense. The tolerance absorbs rounding in computed
// direction cosines.
bool IsUnit(double c) {
    return std::fabs(std::fabs(c) - 1.0) < 1e-9;
}

// The axis points straight at the viewer, so a moment about it is seen as a
// turn in the picture plane.
bool AxisTowardsViewer(const TView& view, const TVec3& axis) {
    // These are the view's angles in degrees, not the radians kept in the draw context. The
    // remainder test accepts 0, 180 and -180 alike.
    return (IsUnit(axis.X) && std::abs(view.AngleH) == 90 && view.AngleV == 0) ||
           (IsUnit(axis.Y) && std::abs(view.AngleV) == 90) ||
           (IsUnit(axis.Z) && view.AngleH % 180 == 0 && view.AngleV == 0);
}

// Draws a moment as a straight arrow along its axis with two heads, one at the anchor and one 4
// pixels behind it, which sets it apart from a force arrow. The length comes from h; v supplies
// only the sign, and a negative one mirrors the symbol about the anchor.
void DrawMomentVector(TDrawContext& dc, int32_t x, int32_t y, const TVec3& axis, double v,
                      int32_t h) {
    if (v == 0)
        return;
    const double k = h;
    const TVec3 shape[15] = {{-k, 0, 0},  {0, 0, 0},  {-6, -2, 0},  {-6, 2, 0},  {0, 0, 0},
                             {-6, 0, -2}, {-6, 0, 2}, {0, 0, 0},    {-4, 0, 0},  {-10, -2, 0},
                             {-10, 2, 0}, {-4, 0, 0}, {-10, 0, -2}, {-10, 0, 2}, {-4, 0, 0}};
    DrawShape(dc, x, y, axis, shape, 15, v < 0 ? -1.0 : 1.0);
}

// Draws a moment in the picture plane: a small cross at the anchor and an arc around it with one
// arrowhead. Only the sign of v matters here, so the caller must already have adjusted it to the
// viewer's side.
void DrawMomentArc(TDrawContext& dc, int32_t x, int32_t y, double v, int32_t h) {
    TCanvas& canvas = dc.Canvas;
    canvas.MoveTo(x - 4, y);
    canvas.LineTo(x + 4, y);
    canvas.MoveTo(x, y - 4);
    canvas.LineTo(x, y + 4);
    // The radius is half the limited length but not below MinArrow: with MinArrow 20, h = 60 gives
    // 30 and h = 30 gives 20.
    const int32_t r = std::max(h / 2, dc.MinArrow);
    canvas.Arc(x - r, y - r, x + r, y + r, x + r, y, x, y + r);
    // The head sits on one of the arc's two end points. For a positive moment it is at the bottom
    // pointing right, which reads as counterclockwise; otherwise it is at the right pointing down,
    // which reads as clockwise.
    if (v > 0)
        canvas.Polyline({{x, y + r}, {x - 6, y + r - 2}, {x - 6, y + r + 2}, {x, y + r}});
    else
        canvas.Polyline({{x + r, y}, {x + r - 2, y - 6}, {x + r + 2, y - 6}, {x + r, y}});
}

// The local axis `unit` of a member, without its roll angle.
TVec3 MemberAxis(const TStaaf& member, bool is3D, TVec3 unit) {
    LocalToGlobal(member.Cx, member.Cy, member.Cz, is3D, unit);
    return unit;
}

// While it lives, an arrow drawn again at the same place in the same pen,
// with nothing else in another pen since, is left out.
struct TSkipRepeatedArrows {
    TDrawContext& Dc;
    // `arrows`: about how many arrows follow, so the set grows once.
    TSkipRepeatedArrows(TDrawContext& dc, std::size_t arrows) : Dc(dc) {
        Dc.ArrowsDrawn.Active = true;
        Dc.ArrowsDrawn.At.clear();
        Dc.ArrowsDrawn.At.reserve(arrows);
    }
    ~TSkipRepeatedArrows() {
        Dc.ArrowsDrawn.Active = false;
        Dc.ArrowsDrawn.At.clear();
    }
    TSkipRepeatedArrows(const TSkipRepeatedArrows&) = delete;
    TSkipRepeatedArrows& operator=(const TSkipRepeatedArrows&) = delete;
};

} // namespace

double CaseFactor(const TStructuur& structure, int32_t loadCase) {
    if (loadCase < 1 || loadCase > 9)
        return 0;
    // The case number is the index itself, without subtracting 1, so the array needs an element 9.
    return structure.CaseFactors[static_cast<std::size_t>(loadCase)];
}

double LoadArrowLength(const TDrawContext& dc, double value) {
    return Limited(dc, SafeRound(Pixels(dc, value)));
}

void DrawArrow(TDrawContext& dc, int32_t x, int32_t y, int32_t length, const TVec3& direction) {
    TDrawContext::TArrowShape& arrow = dc.LastArrow;
    if (!arrow.Valid || arrow.Length != length || arrow.Direction.X != direction.X ||
        arrow.Direction.Y != direction.Y || arrow.Direction.Z != direction.Z) {
        const double n = std::abs(length);
        const TVec3 shape[8] = {{-n, 0, 0}, {0, 0, 0},   {-6, -2, 0}, {-6, 2, 0},
                                {0, 0, 0},  {-6, 0, -2}, {-6, 0, 2},  {0, 0, 0}};
        ShapeOffsets(dc, direction, shape, 8, length < 0 ? -1.0 : 1.0, arrow.Offsets);
        arrow.Valid = true;
        arrow.Length = length;
        arrow.Direction = direction;
        ++dc.ArrowsDrawn.Shape;
    }
    TDrawContext::TArrowsDrawn& drawn = dc.ArrowsDrawn;
    if (drawn.Active) {
        const TPen& pen = dc.Canvas.Pen;
        if (pen.Color != drawn.Pen.Color || pen.Width != drawn.Pen.Width ||
            pen.Style != drawn.Pen.Style || pen.Mode != drawn.Pen.Mode) {
            drawn.At.clear();
            drawn.Pen = pen;
        }
        // Only where drawing twice is drawing once.
        if (pen.Mode == TPenMode::Copy && pen.Style == TPenStyle::Solid) {
            if (!drawn.At.insert({drawn.Shape, x, y}).second)
                return;
        }
    }
    DrawOffsets(dc, x, y, arrow.Offsets, 8);
}

void DrawForceArrow(TDrawContext& dc, int32_t x, int32_t y, const TVec3& direction, double value) {
    DrawArrow(dc, x, y, SafeRound(LoadArrowLength(dc, value)), direction);
}

void DrawMomentArrow(TDrawContext& dc, int32_t x, int32_t y, const TVec3& axis, double value) {
    const TView& view = dc.Structure.View;
    if (!view.ShowMoments)
        return;
    // Drawn in another pen, over arrows that may come again.
    dc.ArrowsDrawn.At.clear();
    dc.Canvas.Pen.Color = dc.Library.Colors.Moments;
    double v = Pixels(dc, value);
    const int32_t h = LimitedMagnitude(dc, SafeRound(v));
    if (dc.Structure.Is3D && !AxisTowardsViewer(view, axis)) {
        DrawMomentVector(dc, x, y, axis, v, h);
    } else {
        if (dc.Structure.Is3D) {
            // The arc shows the turn as the viewer sees it: about an axis that
            // points away from the viewer a moment turns the other way. An axis
            // along a negative global direction is the positive one with the
            // moment reversed.
            if ((IsUnit(axis.X) && axis.X < 0) || (IsUnit(axis.Y) && axis.Y < 0) ||
                (IsUnit(axis.Z) && axis.Z < 0))
                v = -v;
            if (IsUnit(axis.X) && view.AngleH == -90)
                v = -v;
            if (IsUnit(axis.Y) && view.AngleV == -90)
                v = -v;
            if (IsUnit(axis.Z) && std::cos(view.AngleH * DegToRad) < 0)
                v = -v;
        }
        DrawMomentArc(dc, x, y, v, h);
    }
    dc.Canvas.Pen.Color = dc.Library.Colors.Forces;
}

void DrawUniformLoad(TDrawContext& dc, TPoint from, TPoint to, const TVec3& direction,
                     double value) {
    const double l = Limited(dc, Pixels(dc, value));
    const double dx = to.X - static_cast<double>(from.X);
    const double dy = to.Y - static_cast<double>(from.Y);
    // Six arrows at sixths of the length, with the seventh placed on the end point itself. Over
    // 100 pixels they stand at 0, 17, 33, 50, 67, 83 and 100.
    for (int i = 0; i < 6; ++i)
        DrawForceArrow(dc, from.X + SafeRound(i * dx / 6), from.Y + SafeRound(i * dy / 6),
                       direction, value);
    DrawForceArrow(dc, to.X, to.Y, direction, value);
    // The closing line uses the same limits as the arrows, so it runs along their tails even when
    // the load is cut to MaxArrow.
    const TPoint tail = TailOffset(dc, direction, l);
    dc.Canvas.MoveTo(from.X + tail.X, from.Y + tail.Y);
    dc.Canvas.LineTo(to.X + tail.X, to.Y + tail.Y);
}

void DrawSymTrapezoidLoad(TDrawContext& dc, TPoint from, TPoint to, TPoint begin, TPoint end,
                          const TVec3& direction, double value) {
    const double l = Limited(dc, Pixels(dc, value));
    // Whole pixel steps, as the outline's corners are.
    const int32_t stepX = (to.X - from.X) / 4;
    // Integer division drops the remainder, and the last arrow takes it up: over 103 pixels the
    // arrows stand at 0, 25, 50, 75 and 103.
    const int32_t stepY = (to.Y - from.Y) / 4;
    for (int32_t i = 0; i < 4; ++i)
        DrawForceArrow(dc, from.X + i * stepX, from.Y + i * stepY, direction, value);
    DrawForceArrow(dc, to.X, to.Y, direction, value);
    const TPoint tail = TailOffset(dc, direction, l);
    TCanvas& canvas = dc.Canvas;
    // The outline rises from `begin` to the tail at `from`, runs level to the tail at `to` and
    // falls to `end`. The sloping parts get no arrows.
    canvas.MoveTo(begin.X, begin.Y);
    const TPoint a = Plus(from, tail), b = Plus(to, tail);
    canvas.LineTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
    canvas.LineTo(end.X, end.Y);
}

void DrawTrapezoidLoad(TDrawContext& dc, TPoint from, TPoint to, const TVec3& direction,
                       double startValue, double endValue) {
    const double l1 = Limited(dc, Pixels(dc, startValue));
    const double l2 = Limited(dc, Pixels(dc, endValue));
    const double dx = to.X - static_cast<double>(from.X);
    const double dy = to.Y - static_cast<double>(from.Y);
    // Lengths are interpolated between the limited end lengths, not between load values, so the
    // tails follow the outline's straight top edge. With 20 and 60 they are 20, 30, 40, 50 and 60.
    // DrawArrow is called directly because these are already pixels; DrawForceArrow would scale
    // them again.
    for (int i = 0; i < 4; ++i)
        DrawArrow(dc, from.X + SafeRound(i * dx / 4), from.Y + SafeRound(i * dy / 4),
                  SafeRound(l1 + i * (l2 - l1) / 4), direction);
    DrawArrow(dc, to.X, to.Y, SafeRound(l2), direction);
    TCanvas& canvas = dc.Canvas;
    const TPoint a = Plus(from, TailOffset(dc, direction, l1));
    const TPoint b = Plus(to, TailOffset(dc, direction, l2));
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
    canvas.LineTo(to.X, to.Y);
}

// The caller sets the pen. Moments need a frame, and a plane frame shows only the one about z.
void DrawJointLoad(TDrawContext& dc, const TKnoopBelast& load, double factor, TPoint at) {
    const bool is3D = dc.Structure.Is3D;
    const bool isFrame = dc.Structure.IsFrame;
    if (load.Fx != 0)
        DrawForceArrow(dc, at.X, at.Y, AlongX, load.Fx * factor);
    if (load.Fy != 0)
        DrawForceArrow(dc, at.X, at.Y, AlongY, load.Fy * factor);
    if (is3D && load.Fz != 0)
        DrawForceArrow(dc, at.X, at.Y, AlongZ, load.Fz * factor);
    if (is3D && isFrame) {
        if (load.Mx != 0)
            DrawMomentArrow(dc, at.X, at.Y, AlongX, load.Mx * factor);
        if (load.My != 0)
            DrawMomentArrow(dc, at.X, at.Y, AlongY, load.My * factor);
    }
    if (isFrame && load.Mz != 0)
        DrawMomentArrow(dc, at.X, at.Y, AlongZ, load.Mz * factor);
}

void DrawJointLoads(TDrawContext& dc) {
    const TStructuur& structure = dc.Structure;
    if (!structure.View.ShowForces || structure.JointLoads.Empty())
        return;
    dc.Canvas.Pen.Color = dc.Library.Colors.Forces;
    dc.Canvas.Pen.Style = TPenStyle::Solid;
    dc.Canvas.Pen.Width = 1;
    TSkipRepeatedArrows skip(dc, static_cast<std::size_t>(structure.JointLoads.Count()) * 2);
    for (const TKnoopBelast& load : structure.JointLoads) {
        const double f = CaseFactor(structure, load.LoadCase);
        // A load on a joint that is not there is left out rather than ending
        // the paint.
        if (f != 0 && load.Joint >= 1 && load.Joint <= dc.State.Figure.Count())
            DrawJointLoad(dc, load, f, dc.JointOnScreen(load.Joint));
    }
}

void DrawMemberLoad(TDrawContext& dc, const TStaafbelast& load, double factor) {
    const TStructuur& structure = dc.Structure;
    const bool is3D = structure.Is3D;
    // A load on a member or joint that is not there draws nothing.
    if (load.Member < 1 || load.Member > structure.Members.Count())
        return;
    const TStaaf& member = structure.Members.Member(load.Member);
    // Both counts limit the joint numbers, since the joint list supplies coordinates and the
    // figure supplies screen points.
    const int32_t joints = std::min(structure.Joints.Count(), dc.State.Figure.Count());
    if (member.Joint1 < 1 || member.Joint1 > joints || member.Joint2 < 1 || member.Joint2 > joints)
        return;
    const TKnoop& j1 = structure.Joints.Joint(member.Joint1);
    const TKnoop& j2 = structure.Joints.Joint(member.Joint2);
    const TPoint s = dc.JointOnScreen(member.Joint1);
    const TPoint e = dc.JointOnScreen(member.Joint2);
    // The point at distance d from a joint along the member's direction cosines; a negative d runs
    // back towards the first joint.
    const auto along = [&](const TKnoop& from, double d) {
        return dc.ToScreen(
            dc.Project(from.X + d * member.Cx, from.Y + d * member.Cy, from.Z + d * member.Cz));
    };
    const TPoint pa = along(j1, load.A);
    TVec3 axes[3] = {AlongX, AlongY, AlongZ};
    // Any code other than 'G' selects the member's own axes.
    if (load.Axes != 'G')
        for (TVec3& axis : axes)
            axis = MemberAxis(member, is3D, axis);
    const double first[3] = {load.Fx1 * factor, load.Fy1 * factor, load.Fz1 * factor};
    const double second[3] = {load.Fx2 * factor, load.Fy2 * factor, load.Fz2 * factor};
    // A plane structure shows nothing along z but moments about it.
    const int count = is3D ? 3 : 2;
    switch (load.LoadType) {
    case 1:
        for (int k = 0; k < count; ++k)
            if (first[k] != 0)
                DrawForceArrow(dc, pa.X, pa.Y, axes[k], first[k]);
        break;
    case 2:
        // For this type the components are moments. A plane structure starts at index 2, so it
        // takes only Fz1, about z.
        for (int k = is3D ? 0 : 2; k < 3; ++k)
            if (first[k] != 0)
                DrawMomentArrow(dc, pa.X, pa.Y, axes[k], first[k]);
        break;
    case 3:
        for (int k = 0; k < count; ++k)
            if (first[k] != 0)
                DrawUniformLoad(dc, pa, e, axes[k], first[k]);
        break;
    case 4: {
        // A is measured inwards from both ends: on a member of length 10 with A = 2, the full load
        // runs from 2 to 8.
        const TPoint pb = along(j2, -load.A);
        for (int k = 0; k < count; ++k)
            if (first[k] != 0)
                DrawSymTrapezoidLoad(dc, pa, pb, s, e, axes[k], first[k]);
        break;
    }
    case 5: {
        // B is the loaded length, counted from A: A = 2 and B = 3 load the stretch from 2 to 5.
        const TPoint pab = along(j1, load.A + load.B);
        for (int k = 0; k < count; ++k)
            if (first[k] != 0 || second[k] != 0)
                DrawTrapezoidLoad(dc, pa, pab, axes[k], first[k], second[k]);
        break;
    }
    default:
        break;
    }
}

void DrawMemberLoads(TDrawContext& dc) {
    const TStructuur& structure = dc.Structure;
    if (!structure.View.ShowForces || structure.MemberLoads.Empty())
        return;
    dc.Canvas.Pen.Color = dc.Library.Colors.Forces;
    dc.Canvas.Pen.Style = TPenStyle::Solid;
    dc.Canvas.Pen.Width = 1;
    // A uniform load draws seven arrows.
    TSkipRepeatedArrows skip(dc, static_cast<std::size_t>(structure.MemberLoads.Count()) * 7);
    for (const TStaafbelast& load : structure.MemberLoads) {
        const double f = CaseFactor(structure, load.LoadCase);
        if (f != 0)
            DrawMemberLoad(dc, load, f);
    }
}

void DrawAxisArrow(TDrawContext& dc, int32_t x, int32_t y, const TVec3& direction, double length) {
    if (length == 0)
        return;
    // Unlike a load arrow, this one starts at the anchor and has its tip m pixels away. The force
    // factor scales it before the limits apply.
    const double m = LimitedMagnitude(dc, SafeRound(length * dc.Structure.View.ForceFactor));
    const TVec3 shape[8] = {{0, 0, 0}, {m, 0, 0},      {m - 6, -2, 0}, {m - 6, 2, 0},
                            {m, 0, 0}, {m - 6, 0, -2}, {m - 6, 0, 2},  {m, 0, 0}};
    DrawShape(dc, x, y, direction, shape, 8, length < 0 ? -1.0 : 1.0);
}

void DrawAxisSymbol(TDrawContext& dc) {
    TCanvas& canvas = dc.Canvas;
    canvas.Pen.Color = dc.Library.Colors.Joints;
    canvas.Pen.Style = TPenStyle::Solid;
    canvas.Pen.Width = 1;
    const int32_t ox = dc.XMinPix, oy = dc.YMaxPix;
    const TVec3 axes[3] = {AlongX, AlongY, AlongZ};
    const char* letters[3] = {"x", "y", "z"};
    const int count = dc.Structure.Is3D ? 3 : 2;
    for (int k = 0; k < count; ++k) {
        const TVec3& a = axes[k];
        // The letter's place is taken from a fixed 50 pixels, so it does not move with the force
        // factor as the arrow does.
        const TViewPoint p = dc.Project(TVec3{50 * a.X, 50 * a.Y, 50 * a.Z});
        canvas.TextOut(ox + SafeRound(p.X) + 5, oy - SafeRound(p.Y), letters[k]);
        DrawAxisArrow(dc, ox, oy, a, 50);
    }
    // A structure that is not a frame gets a small circle at the origin of the symbol.
    if (!dc.Structure.IsFrame)
        canvas.Ellipse(ox - 3, oy - 3, ox + 3, oy + 3);
}
