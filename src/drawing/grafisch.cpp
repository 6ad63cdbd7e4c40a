/*
 * Maps a structure from model coordinates to pixels and runs a paint from start to end.
 * DrawStructure sets up a TDrawContext and then keeps a fixed order: ComputeBounds finds the
 * extent, ComputeScale turns it into a scale and an offset, and BuildFigure stores the pixel
 * position of each joint, which JointOnScreen reads back for the drawing functions. Scale, offset
 * and figure live in TDrawState and so outlast the paint; zoom and pan are read from it.
 * LocalToGlobal and GlobalToLocal turn vectors between member axes and model axes.
 */
#include "drawing/grafisch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/DrawContext.h"
#include "model/Editing.h"

// One instance for the whole program, made at the first call, so that the state carries over from
// one paint to the next.
TDrawState& DrawState() {
    static TDrawState state;
    return state;
}

void LocalToGlobal(double cx, double cy, double cz, bool is3D, TVec3& v) {
    const double x = v.X, y = v.Y, z = v.Z;
    if (!is3D) {
        v = {cx * x - cy * y, cy * x + cx * y, 0};
        return;
    }
    const double q = std::sqrt(cx * cx + cz * cz);
    // q is the length of the member's direction in the horizontal plane. For a vertical member it
    // is 0 and cannot be divided by, so fixed axes are used: with cy = 1, local x becomes global
    // y, local y becomes global -x, and z stays.
    if (q >= 0.0001)
        v = {cx * x - (cx * cy / q) * y - (cz / q) * z, cy * x + q * y,
             cz * x - (cy * cz / q) * y + (cx / q) * z};
    else
        v = {-cy * y, cy * x, z};
}

// Applies the transposed matrix of LocalToGlobal, which is its inverse as long as the cosines have
// unit length. The 0.0001 limit must be the same in both, or a nearly vertical member would get
// different axes each way.
TVec3 GlobalToLocal(double cx, double cy, double cz, bool is3D, const TVec3& g) {
    const double u = g.X, v = g.Y, w = g.Z;
    if (!is3D)
        return {cx * u + cy * v, -cy * u + cx * v, w};
    const double q = std::sqrt(cx * cx + cz * cz);
    if (q >= 0.0001)
        return {cx * u + cy * v + cz * w, -(cx * cy / q) * u + q * v - (cy * cz / q) * w,
                -(cz / q) * u + (cx / q) * w};
    return {cy * v, -cy * u, w};
}

TProjection::TProjection(bool is3D, double angleH, double angleV)
    : Is3D(is3D), CosH(std::cos(angleH)), SinH(std::sin(angleH)), CosV(std::cos(angleV)),
      SinV(std::sin(angleV)) {}

TViewPoint ProjectPoint(bool is3D, double angleH, double angleV, const TVec3& p) {
    return TProjection(is3D, angleH, angleV)(p);
}

TDrawContext::TDrawContext(TCanvas& canvas, const TStructuur& structure, const TLibrary& library,
                           TDrawState& state, int32_t clientWidth, int32_t clientHeight,
                           int32_t selected1, int32_t selected2)
    : Canvas(canvas), Structure(structure), Library(library), State(state) {
    AngleH = structure.View.AngleH * DegToRad;
    AngleV = structure.View.AngleV * DegToRad;
    Projection = TProjection(structure.Is3D, AngleH, AngleV);
    ClientWidth = clientWidth;
    ClientHeight = clientHeight;
    // A margin of a tenth stays free on each side: a width of 1000 gives 100 to 900, and a
    // MaxArrow of 80.
    XMinPix = clientWidth / 10;
    XMaxPix = clientWidth * 9 / 10;
    YMinPix = clientHeight / 10;
    YMaxPix = clientHeight * 9 / 10;
    MaxArrow = (XMaxPix - XMinPix) / 10;
    Selected1 = selected1;
    Selected2 = selected2;
    if (structure.View.ShowForces)
        MaxLoad = MaxFactoredLoad(structure);
}

// Off paper the text is drawn as asked. On paper it is first moved inside the area and then
// dropped if it would overlap a value already written, so the order of the calls decides which
// value stays.
void TDrawContext::WriteValue(int32_t x, int32_t y, const std::string& text) {
    if (!State.Paper) {
        Canvas.TextOut(x, y, text);
        return;
    }
    const TSize size = Canvas.TextExtent(text);
    x = std::max(0, std::min(x, ClientWidth - size.Width));
    y = std::max(0, std::min(y, ClientHeight - size.Height));
    // A little room around each value, so that two do not read as one number.
    constexpr int32_t gapX = 3, gapY = 1;
    const TRect box{std::max(0, x - gapX), std::max(0, y - gapY), x + size.Width + gapX,
                    y + size.Height + gapY};
    // The box lies inside the area, so its cells are from 0 on.
    constexpr int32_t cell = TValuesWritten::Cell;
    // Right and Bottom are exclusive; the - 1 keeps a box that ends on a cell border out of the
    // next cell.
    const int32_t cx0 = box.Left / cell, cx1 = (box.Right - 1) / cell;
    const int32_t cy0 = box.Top / cell, cy1 = (box.Bottom - 1) / cell;
    const auto key = [](int32_t cx, int32_t cy) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
    };
    // Two boxes that overlap share at least one cell, so looking in the cells under this box is
    // enough.
    for (int32_t cx = cx0; cx <= cx1; ++cx)
        for (int32_t cy = cy0; cy <= cy1; ++cy) {
            const auto found = ValuesWritten.Cells.find(key(cx, cy));
            if (found == ValuesWritten.Cells.end())
                continue;
            for (const TRect& other : found->second)
                if (box.Left < other.Right && other.Left < box.Right && box.Top < other.Bottom &&
                    other.Top < box.Bottom)
                    return;
        }
    // Done only after the whole check has passed, so that a dropped value does not block later
    // ones.
    for (int32_t cx = cx0; cx <= cx1; ++cx)
        for (int32_t cy = cy0; cy <= cy1; ++cy)
            ValuesWritten.Cells[key(cx, cy)].push_back(box);
    Canvas.TextOut(x, y, text);
}

bool TDrawContext::DiagramMode() const {
    return Structure.View.ShowNTM && Structure.Calculated && Structure.IsFrame;
}

TPoint TDrawContext::ToScreen(const TViewPoint& p) const {
    // Far outside any window, and leaves room for the pixel offsets that labels
    // and symbols add to a point, so that no sum of them overflows.
    static constexpr int32_t limit = 1 << 30;
    const auto bounded = [](double v) { return std::clamp(SafeRound(v), -limit, limit); };
    // Model y runs up and screen y down, hence the subtraction. With YMaxPix 900, scale 10 and
    // offset 50, a y of 20 gives 940 - 250 = 690.
    return {bounded(p.X * State.DrawScale.X + State.DrawOffset.X),
            bounded(40.0 + YMaxPix - (p.Y * State.DrawScale.Y + State.DrawOffset.Y))};
}

TPoint TDrawContext::JointOnScreen(int32_t jointNumber) const {
    const TFigurePoint& p = State.Figure.Point(jointNumber);
    return {p.X, p.Y};
}

TViewPoint TDrawContext::DisplacedPosition(int32_t jointNumber, double x, double y,
                                           double z) const {
    const int32_t seq = Structure.Joints.SeqOf(jointNumber);
    if (seq < 1)
        return Project(x, y, z); // not numbered by a solve: nothing to add
    const std::size_t s = static_cast<std::size_t>(seq);
    const std::vector<double>& d = Structure.Displacements;
    const double f = Structure.View.DisplacementFactor;
    // Rotations take no part; a plane structure has no z.
    std::size_t dof = Structure.IsFrame ? (Structure.Is3D ? 6 : 3) : (Structure.Is3D ? 3 : 2);
    // Each solved joint has one block of dof values, translations first. In a plane frame the
    // joint with sequence 3 starts at 6: 6 and 7 are its x and y, and 8 is its rotation.
    const std::size_t base = (s - 1) * dof;
    const auto at = [&](std::size_t i) { return i < d.size() ? d[i] : 0.0; };
    TVec3 moved{x + f * at(base), y + f * at(base + 1), z};
    if (Structure.Is3D)
        moved.Z = z + f * at(base + 2);
    return Project(moved);
}

void TDrawContext::TakeBoundsPoint(const TViewPoint& p, bool& first) {
    // The first point replaces the old bounds; otherwise values from before would stretch the box.
    if (first) {
        XMin = XMax = p.X;
        YMin = YMax = p.Y;
        first = false;
        return;
    }
    if (p.X < XMin)
        XMin = p.X;
    if (p.X > XMax)
        XMax = p.X;
    if (p.Y < YMin)
        YMin = p.Y;
    if (p.Y > YMax)
        YMax = p.Y;
}

void TDrawContext::TakeJoint(const TKnoop& joint, bool withDisplacement, bool& first) {
    TakeBoundsPoint(Project(joint.X, joint.Y, joint.Z), first);
    if (withDisplacement)
        TakeBoundsPoint(DisplacedPosition(joint.Number, joint.X, joint.Y, joint.Z), first);
}

void TDrawContext::ComputeBounds() {
    const TKnoopColl& joints = Structure.Joints;
    const bool withDisplacement = Structure.View.ShowDisplacements && Structure.Calculated;
    bool first = true;
    if (joints.Count() == 1) {
        TakeBoundsPoint(Project(joints[0].X, joints[0].Y, joints[0].Z), first);
        return;
    }
    if (DiagramMode()) {
        for (const TStaaf& member : Structure.Members)
            if (member.NtmSelected) {
                TakeJoint(joints.Joint(member.Joint1), withDisplacement, first);
                TakeJoint(joints.Joint(member.Joint2), withDisplacement, first);
            }
        // With no member selected only the legend is drawn; keep the fit of the
        // whole structure so that the hit test still finds the joints.
        if (!first)
            return;
    }
    for (const TKnoop& joint : joints)
        TakeJoint(joint, withDisplacement, first);
    if (first)
        XMin = XMax = YMin = YMax = 0;
}

void TDrawContext::ComputeScale() {
    double dx = std::fabs(XMax - XMin);
    double dy = std::fabs(YMax - YMin);
    // A vertical line has no width to divide by. With 0.1 as its width the scale comes out far too
    // large, and the height test below then brings it down. If the height is missing too, the
    // first member's length sets the scale.
    if (dx < 0.1) {
        dx = 0.1;
        if (dy < 0.1) {
            dy = 0.1;
            if (!Structure.Members.Empty() && Structure.Members[0].Length > 0)
                dx = Structure.Members[0].Length;
        }
    }
    TDrawScale& scale = State.DrawScale;
    scale.X = (XMaxPix - XMinPix) / dx;
    scale.Y = scale.X;
    const int32_t a = YMaxPix - YMinPix;
    // Both directions share one scale, the smaller of the two that fit, so that shapes are not
    // distorted.
    if (dy * scale.Y > std::abs(a)) {
        scale.Y = a / dy;
        scale.X = scale.Y;
    }
    if (Structure.View.ShowNTM) {
        scale.X *= 0.9;
        scale.Y *= 0.9;
    }
    const int32_t cx = (XMaxPix - XMinPix) / 2 + XMinPix;
    // Lands the structure slightly below the middle: for a height of 800 this is 320 + 80 - 64 =
    // 336, and ToScreen turns it into 760 - 336 = 424.
    const int32_t cy = a / 2 + YMinPix - a / 10;
    // Zoom must come before the offsets, which use the zoomed scale to keep the middle of the
    // structure in place.
    scale.X *= State.ZoomFactor;
    scale.Y *= State.ZoomFactor;
    // Summed as doubles: at an extreme zoom the sum leaves the int32 range and
    // is clamped like every other pixel value instead of wrapping round.
    State.DrawOffset.X =
        SafeRound(static_cast<double>(cx) + State.Pan.X - SafeRound((XMax + XMin) * scale.X / 2));
    State.DrawOffset.Y =
        SafeRound(static_cast<double>(cy) - State.Pan.Y - SafeRound((YMax + YMin) * scale.Y / 2));
    // A window of no size or a force factor of 0 leaves loads without a scale.
    const double divisor = std::sqrt(scale.X) * 6 * Structure.View.ForceFactor;
    LoadScale = (std::isfinite(divisor) && divisor != 0) ? MaxLoad / divisor : 0;
}

// Needs the scale and offset from ComputeScale, since ToScreen uses both.
void TDrawContext::BuildFigure() {
    TFiguur figure;
    figure.Items.reserve(static_cast<std::size_t>(Structure.Joints.Count()));
    for (const TKnoop& joint : Structure.Joints) {
        const TPoint p = ToScreen(Project(joint.X, joint.Y, joint.Z));
        figure.Add({p.X, p.Y});
    }
    State.Figure = std::move(figure);
}

void DrawStructure(TCanvas& canvas, int32_t clientWidth, int32_t clientHeight,
                   TStructuur& structure, const TLibrary& library, TDrawState& state,
                   int32_t selected1, int32_t selected2) {
    TDrawContext dc(canvas, structure, library, state, clientWidth, clientHeight, selected1,
                    selected2);
    if (dc.DiagramMode()) {
        // Without joints the last paint's fit stays for the hit test.
        if (!structure.Joints.Empty()) {
            dc.ComputeBounds();
            dc.ComputeScale();
            dc.BuildFigure();
            DrawSupports(dc);
        }
        DrawAxisSymbol(dc);
        DrawNTMLegend(dc);
        if (!structure.Joints.Empty())
            DrawNTMDiagrams(dc);
        return;
    }
    if (!structure.Joints.Empty()) {
        // Diagrams that cannot be shown (no results, or a truss) are dropped.
        structure.View.ShowNTM = false;
        // ShowNTM has to be off by now: ComputeScale would still shrink the drawing by a tenth,
        // and DrawSupports would draw just the supports of selected members.
        dc.ComputeBounds();
        dc.ComputeScale();
        dc.BuildFigure();
        DrawSupports(dc);
        DrawMembers(dc);
        DrawDeformedShape(dc);
        DrawJointLoads(dc);
        DrawMemberLoads(dc);
    }
    DrawAxisSymbol(dc);
}
