// Members with their hinges and labels, joint numbers, supports, member axes and
// the deformed shape.
#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/DrawContext.h"

namespace {

// Marks the numbers of selected joints and the displaced members whose CheckOK is false.
constexpr TColor Red = 0x0000FF;

bool Holds(char code) {
    return code == 'R' || code == 'D';
}

// Strips spaces at both ends, but no other white space. Empty or all-space text returns early,
// because substr throws on a start of npos.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Adds as doubles because ToScreen lets a coordinate reach 2^30: two of those sum to 2^31, one
// past the largest int32.
TPoint Mid(TPoint s, TPoint e) {
    return {SafeRound((s.X + static_cast<double>(e.X)) / 2),
            SafeRound((s.Y + static_cast<double>(e.Y)) / 2)};
}

// Draws the member's own axes as arrows from its midpoint, taken from the pixel positions that
// BuildFigure stored. Leaves the pen in the joint colour, so a caller that goes on drawing must
// set its own again.
void DrawLocalAxes(TCanvas& canvas, const TStructuur& structure, const TLibrary& library,
                   const TDrawState& state, const TStaaf& member) {
    const TView& view = structure.View;
    const TProjection projection(structure.Is3D, view.AngleH * DegToRad, view.AngleV * DegToRad);
    canvas.Pen.Color = library.Colors.Joints;
    canvas.Pen.Style = TPenStyle::Solid;
    const TFigurePoint& s = state.Figure.Point(member.Joint1);
    const TFigurePoint& e = state.Figure.Point(member.Joint2);
    const TPoint m{(s.X + e.X) / 2, (s.Y + e.Y) / 2};
    const double l = std::clamp(state.DrawScale.X, 10.0, 50.0);
    // The arrow is L long whatever the force factor; a factor of 0 would leave
    // it undefined, so it then counts as 1.
    const double forceFactor = view.ForceFactor != 0 ? view.ForceFactor : 1.0;
    // DrawLocalAxisArrow multiplies by the factor again, so the two cancel: 50 / 2 = 25 here
    // becomes 50 there.
    const double len = l / forceFactor;
    const double a = member.Angle * DegToRad;
    // The y and z axes are turned about the member's x axis by its angle: at 90 degrees y becomes
    // (0, 0, 1) and z becomes (0, -1, 0).
    const TVec3 axes[3] = {
        {1, 0, 0}, {0, std::cos(a), std::sin(a)}, {0, -std::sin(a), std::cos(a)}};
    const char* letters[3] = {"x", "y", "z"};
    const int count = structure.Is3D ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        TVec3 g = axes[i];
        LocalToGlobal(member.Cx, member.Cy, member.Cz, structure.Is3D, g);
        const TViewPoint p = projection(TVec3{l * g.X, l * g.Y, l * g.Z});
        // The projected axis is an offset from the midpoint, not a position, and its y is
        // subtracted because screen y runs downwards.
        canvas.TextOut(m.X + SafeRound(p.X) + 5, m.Y - SafeRound(p.Y), letters[i]);
        DrawLocalAxisArrow(canvas, projection, m, g, len, forceFactor);
    }
}

} // namespace

// g holds direction cosines and so must have unit length. The outline is laid out in pixels along
// the x axis, turned into the direction of g, projected and only then moved to the anchor. A
// negative len mirrors it, so that the head points against g.
void DrawLocalAxisArrow(TCanvas& canvas, const TProjection& projection, TPoint anchor,
                        const TVec3& g, double len, double forceFactor) {
    if (len == 0)
        return;
    const double k = std::abs(SafeRound(len * forceFactor));
    const double sign = len < 0 ? -1.0 : 1.0;
    // One unbroken stroke: the shaft, a head in the local xy plane, back to the tip, then a second
    // head in the xz plane. One head still shows when the other is seen edge-on.
    const TVec3 shape[8] = {{0, 0, 0}, {k, 0, 0},      {k - 6, -2, 0}, {k - 6, 2, 0},
                            {k, 0, 0}, {k - 6, 0, -2}, {k - 6, 0, 2},  {k, 0, 0}};
    std::vector<TPoint> points;
    points.reserve(8);
    for (TVec3 v : shape) {
        v.X *= sign;
        LocalToGlobal(g.X, g.Y, g.Z, projection.Is3D, v);
        const TViewPoint p = projection(v);
        points.push_back({anchor.X + SafeRound(p.X), anchor.Y - SafeRound(p.Y)});
    }
    canvas.Polyline(points);
}

// Uses the positions that the last BuildFigure left in the state. Member numbers run from 1; one
// out of range draws nothing.
void DrawMemberLocalAxes(TCanvas& canvas, const TStructuur& structure, const TLibrary& library,
                         const TDrawState& state, int32_t memberNumber) {
    if (memberNumber < 1 || memberNumber > structure.Members.Count())
        return;
    const TStaaf& member = structure.Members.Member(memberNumber);
    const int32_t jointCount = state.Figure.Count();
    // Between paints the positions may be older than the model.
    if (member.Joint1 < 1 || member.Joint1 > jointCount || member.Joint2 < 1 ||
        member.Joint2 > jointCount)
        return;
    DrawLocalAxes(canvas, structure, library, state, member);
}

void DrawJointNumber(TDrawContext& dc, int32_t number, int32_t x, int32_t y) {
    if (!dc.Structure.View.ShowJointNumbers)
        return;
    const bool selected = number == dc.Selected1 || number == dc.Selected2;
    dc.Canvas.Font.Color = selected ? Red : dc.Library.Colors.Joints;
    dc.Canvas.TextOut(x + 10, y - 15, std::to_string(number));
}

void DrawMemberNumber(TDrawContext& dc, int32_t number, int32_t x, int32_t y) {
    if (!dc.Structure.View.ShowMemberNumbers)
        return;
    dc.Canvas.Font.Color = dc.Library.Colors.Members;
    std::string text = std::to_string(number);
    // The test is needed because size() is unsigned: for a four-digit number the subtraction would
    // wrap to a huge count.
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), ' ');
    dc.Canvas.TextOut(x, y, text);
}

void DrawSectionName(TDrawContext& dc, const std::string& name, int32_t x, int32_t y) {
    if (!dc.Structure.View.ShowSections)
        return;
    dc.Canvas.Font.Color = dc.Library.Colors.Members;
    // The cut to 13 characters comes before the trimming, so leading spaces use up part of the 13.
    dc.Canvas.TextOut(x, y, Trimmed(name.substr(0, 13)));
}

void DrawHinges(TDrawContext& dc, const TStaaf& member, TPoint s, TPoint e) {
    const char hinge = member.Hinge;
    const bool atBegin = hinge == 'B' || hinge == '2';
    const bool atEnd = hinge == 'E' || hinge == '2';
    if (!atBegin && !atEnd)
        return;
    const int32_t r = std::min(SafeRound(0.06 * dc.State.DrawScale.X), dc.HingeMax);
    // The centre lies two radii along the member, so with a radius of 3 the circle covers 3 to 9
    // pixels from the joint when the member is seen at full length.
    TVec3 offset{2.0 * r, 0, 0};
    LocalToGlobal(member.Cx, member.Cy, member.Cz, dc.Structure.Is3D, offset);
    const TViewPoint d = dc.Project(offset);
    if (atBegin) {
        const int32_t cx = SafeRound(s.X + d.X), cy = SafeRound(s.Y - d.Y);
        dc.Canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
    if (atEnd) {
        // The signs are the reverse of those at the begin joint, so that this offset also points
        // into the member.
        const int32_t cx = SafeRound(e.X - d.X), cy = SafeRound(e.Y + d.Y);
        dc.Canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
}

void DrawMembers(TDrawContext& dc) {
    TCanvas& canvas = dc.Canvas;
    const TStructuur& structure = dc.Structure;
    canvas.Pen.Color = dc.Library.Colors.Structure;
    canvas.Pen.Style = TPenStyle::Solid;
    canvas.Pen.Width = 1;
    // Joint numbers come before the ShowStructure test, so they can appear while the members are
    // hidden.
    for (int32_t i = 1; i <= structure.Joints.Count(); ++i) {
        const TPoint p = dc.JointOnScreen(i);
        DrawJointNumber(dc, i, p.X, p.Y);
    }
    if (!structure.View.ShowStructure)
        return;
    for (const TStaaf& member : structure.Members) {
        const TPoint s = dc.JointOnScreen(member.Joint1);
        const TPoint e = dc.JointOnScreen(member.Joint2);
        const TPoint m = Mid(s, e);
        DrawMemberNumber(dc, member.Number, m.X, m.Y);
        DrawSectionName(dc, member.SectionName, m.X, m.Y);
        canvas.MoveTo(s.X, s.Y);
        canvas.LineTo(e.X, e.Y);
        if (member.Angle != 0 && structure.View.ShowForces) {
            DrawLocalAxes(canvas, structure, dc.Library, dc.State, member);
            // DrawLocalAxes left the joint colour in the pen; without this the hinges and the next
            // members would be drawn in it.
            canvas.Pen.Color = dc.Library.Colors.Structure;
        }
        DrawHinges(dc, member, s, e);
    }
}

// Finds the two translations that lie across and up the screen in this view, and the rotation in
// the screen plane, then builds the symbol from those three codes.
int32_t SupportSymbolId(const TSteun& support, bool is3D, bool isFrame, double angleH,
                        double angleV) {
    // Indices into the codes: x, y, z translation, then x, y, z rotation.
    int first = 0, second = 1, rotation = 5;
    if (is3D) {
        // With both angles 0 the codes stay x, y and rotation z. A horizontal angle of 90 degrees
        // takes z, y and rotation x. A vertical angle of 90 degrees makes the y translation drop
        // out, and rotation y counts instead.
        const bool alongZ = std::fabs(std::cos(angleH)) > std::fabs(std::sin(angleH));
        const bool level = std::fabs(std::cos(angleV)) >= std::fabs(std::sin(angleV));
        if (alongZ) {
            if (!level)
                second = 2, rotation = 4;
        } else if (level) {
            first = 2, rotation = 3;
        } else {
            first = 2, second = 0, rotation = 4;
        }
    }
    const auto& codes = support.Codes;
    const bool firstSpring = codes[static_cast<std::size_t>(first)] == 'S';
    const bool secondSpring = codes[static_cast<std::size_t>(second)] == 'S';
    // Springs are settled first and win over the other code: a first spring with a held second
    // direction still gives SpringFirst.
    if (firstSpring && secondSpring)
        return SupportSymbol::SpringBoth;
    if (secondSpring)
        return SupportSymbol::SpringSecond;
    if (firstSpring)
        return SupportSymbol::SpringFirst;
    // Each held direction sets one digit: two held translations give 8110, and a fixed rotation in
    // a frame makes it 8111. 'D' counts for the translations but not for the rotation.
    int32_t id = 8000;
    if (Holds(codes[static_cast<std::size_t>(first)]))
        id += 100;
    if (Holds(codes[static_cast<std::size_t>(second)]))
        id += 10;
    if (isFrame && codes[static_cast<std::size_t>(rotation)] == 'R')
        id += 1;
    return id;
}

void DrawSupportSymbol(TDrawContext& dc, int32_t x, int32_t y, const TSteun& support) {
    const int32_t id =
        SupportSymbolId(support, dc.Structure.Is3D, dc.Structure.IsFrame, dc.AngleH, dc.AngleV);
    if (id == SupportSymbol::WallRoller || id == SupportSymbol::WallRollerFixed ||
        id == SupportSymbol::SpringFirst)
        dc.Canvas.DrawSupportSymbol(id, x - 31, y - 15);
    else
        dc.Canvas.DrawSupportSymbol(id, x - 15, y + 1);
}

void DrawSupports(TDrawContext& dc) {
    const TStructuur& structure = dc.Structure;
    const TSteunColl& supports = structure.Supports;
    if (!structure.View.ShowRestraints || supports.Empty())
        return;
    const auto drawAt = [&](int32_t joint) {
        int index = 0;
        if (supports.FindByJoint(joint, index)) {
            const TPoint p = dc.JointOnScreen(joint);
            DrawSupportSymbol(dc, p.X, p.Y, supports[index]);
        }
    };
    if (structure.View.ShowNTM) {
        for (const TStaaf& member : structure.Members)
            if (member.NtmSelected) {
                drawAt(member.Joint1);
                drawAt(member.Joint2);
            }
        return;
    }
    for (const TSteun& support : supports) {
        const TPoint p = dc.JointOnScreen(support.Joint);
        DrawSupportSymbol(dc, p.X, p.Y, support);
    }
}

// Joins the displaced joints by straight lines, so bending between the joints does not show.
void DrawDeformedShape(TDrawContext& dc) {
    const TStructuur& structure = dc.Structure;
    if (!structure.Calculated || !structure.View.ShowDisplacements)
        return;
    TCanvas& canvas = dc.Canvas;
    canvas.Pen.Style = TPenStyle::Solid;
    canvas.Pen.Width = 1;
    const auto displaced = [&](int32_t number) {
        const TKnoop& joint = structure.Joints.Joint(number);
        return dc.ToScreen(dc.DisplacedPosition(number, joint.X, joint.Y, joint.Z));
    };
    for (const TStaaf& member : structure.Members) {
        canvas.Pen.Color = member.CheckOK ? dc.Library.Colors.Displacements : Red;
        const TPoint s = displaced(member.Joint1);
        const TPoint e = displaced(member.Joint2);
        canvas.MoveTo(s.X, s.Y);
        canvas.LineTo(e.X, e.Y);
    }
}
