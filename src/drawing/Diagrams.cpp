// Diagram mode: the chosen members with their loads and the diagrams of the
// internal forces, the deflection and the resulting stress along them, and
// the legend whose entries switch single diagrams on and off.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/DrawContext.h"
#include "model/Units.h"
#include "results/NTM.h"

namespace {

// Draws the chosen members one after another: the member line with its numbers and hinges, the
// displaced line, the loads, and then the diagrams. DrawNTMDiagrams finds the end joints on screen
// and passes them to a TMemberDiagrams that lives for one Draw call. Draw sets the unit system and
// pixel scale first, because the diagrams depend on them. Stations run in order after Start, since
// each curve segment begins where the pen was left. The legend table ties a text to a view switch
// and a colour; DrawNTMLegend reads it and LegendClick flips the switches.
struct TLegendEntry {
    const char* Text;
    int32_t X, Y;   // top-left corner of the text
    int32_t ClickY; // centre of the click area; its x is 40
    bool TView::*Switch;
    TColor TKleur::*Color;
};

// ClickY is Y + 6, about the middle of the small text. The order matters, because
// ResultStressEntry refers to a row by its index.
const TLegendEntry Legend[6] = {
    {"Axial Force", 10, 30, 36, &TView::ShowAxial, &TKleur::Axial},
    {"Shear Force", 10, 47, 53, &TView::ShowShear, &TKleur::Shear},
    {"Bending Moment", 10, 64, 70, &TView::ShowBending, &TKleur::Bending},
    {"Torsion", 10, 81, 87, &TView::ShowTorsion, &TKleur::Torsion},
    {"Deflection", 10, 98, 104, &TView::ShowDeflection, &TKleur::Deflection},
    {"Resulting Stress", 10, 115, 121, &TView::ShowResultStress, &TKleur::ResultStress},
};
// Index in Legend of the row that DrawNTMLegend leaves out unless the structure is in stress mode;
// it must move along with that row.
constexpr int ResultStressEntry = 5;

// Offsets of a diagram can be far larger than the window when the scale comes
// from a member with tiny forces; keep them well inside the int32 range.
int32_t Bounded(double v) {
    // 2^30 is about half the int32 maximum, which leaves room to add text or pen offsets to a
    // bounded coordinate.
    static constexpr int32_t limit = 1 << 30;
    return std::clamp(SafeRound(v), -limit, limit);
}

// Strips the padding of the fixed-width number, so that the digits start right at the text
// position; a text of blanks alone gives an empty label.
std::string Label(double value) {
    std::string text = FormatFixed(8, 2, value);
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The drawing of one chosen member.
class TMemberDiagrams {
public:
    // `largest`: the largest force or moment of all members drawn.
    TMemberDiagrams(TDrawContext& dc, const TStaaf& member, TPoint s, TPoint e, double largest)
        : dc_(dc), member_(member), s_(s), e_(e), largest_(largest) {
        n_ = member.Points.Count() - 1;
        stepX_ = (e.X - static_cast<double>(s.X)) / n_;
        stepY_ = (e.Y - static_cast<double>(s.Y)) / n_;
    }

    void Draw();

private:
    // Point i of a force diagram: offset (0, vy, vz) pixels in member axes,
    // labelled with the values (0, y, z) it stands for in display units.
    void DrawDiagramStation(double vy, double vz, int i, double y, double z);
    // Point i of the deflection curve: offset v in member axes, scaled by the
    // displacement factor `f`; `unscaled` is v without it, for the labels.
    void DrawDeflectionStation(const TVec3& v, const TVec3& unscaled, int i, TPoint base);
    // The values of `y` and, in a space structure, `z` in display units by
    // `convert` (none: shown as they are).
    void DrawForceDiagram(TColor pen, TColor labels, double Tntm::*y, double Tntm::*z,
                          double (*convert)(double, int));
    void DrawDeflection();
    // Takes v by value because LocalToGlobal turns it in place; the caller's vector stays in
    // member axes.
    TVec3 Turned(TVec3 v) const {
        LocalToGlobal(member_.Cx, member_.Cy, member_.Cz, dc_.Structure.Is3D, v);
        return v;
    }
    void Start(TColor pen, TColor labels);

    TDrawContext& dc_;
    const TStaaf& member_;
    TPoint s_, e_;
    int n_ = 0;
    double stepX_ = 0, stepY_ = 0;
    double largest_ = 0;
    // Pixels per display unit, shared by the force, moment and stress diagrams. Draw sets it
    // before the first of them.
    double ds_ = 0;
    int unitSystem_ = 1;
};

// The largest force or moment along the chosen members. The diagrams take
// their scale from it, so the largest value drawn stands 6 sqrt(scale) pixels
// from its member, whichever member was evaluated last.
double LargestChosenValue(const TStructuur& structure) {
    double largest = 1e-10;
    for (const TStaaf& member : structure.Members) {
        if (!member.NtmSelected || member.Points.Count() < 2)
            continue;
        for (const Tntm& p : member.Points)
            largest = std::max({largest, std::fabs(p.N), std::fabs(p.Ty), std::fabs(p.Tz),
                                std::fabs(p.Mx), std::fabs(p.My), std::fabs(p.Mz)});
    }
    return largest;
}

// Leaves the pen at the begin joint, so the first LineTo of a diagram draws the ordinate at that
// end.
void TMemberDiagrams::Start(TColor pen, TColor labels) {
    TCanvas& canvas = dc_.Canvas;
    canvas.Pen.Color = pen;
    canvas.Pen.Style = TPenStyle::Solid;
    canvas.Pen.Width = 1;
    canvas.Font.Color = labels;
    canvas.MoveTo(s_.X, s_.Y);
}

void TMemberDiagrams::DrawDiagramStation(double vy, double vz, int i, double y, double z) {
    TCanvas& canvas = dc_.Canvas;
    const double ax = s_.X + i * stepX_, ay = s_.Y + i * stepY_;
    const TVec3 g = Turned({0, vy, vz});
    const TViewPoint d = dc_.Project(g);
    const TPoint p{Bounded(ax + d.X), Bounded(ay - d.Y)};
    canvas.LineTo(p.X, p.Y);
    canvas.MoveTo(SafeRound(ax), SafeRound(ay));
    canvas.LineTo(p.X, p.Y);
    if (dc_.Structure.View.ShowNTMValues) {
        dc_.WriteValue(p.X, Bounded(ay - d.Y - 10), Label(y));
        if (dc_.Structure.Is3D && g.Z != 0)
            dc_.WriteValue(p.X, p.Y, Label(z));
    }
    canvas.MoveTo(p.X, p.Y);
}

// The member pointers choose which quantities are read at each point. A null z, or a plane
// structure, gives zero for the second component. Values are converted before scaling, so offset
// and label come from the same number: 12 display units at a ds_ of 2 give 24 pixels and the label
// 12.
void TMemberDiagrams::DrawForceDiagram(TColor pen, TColor labels, double Tntm::*y, double Tntm::*z,
                                       double (*convert)(double, int)) {
    Start(pen, labels);
    const bool withZ = dc_.Structure.Is3D && z;
    const auto display = [&](double value) {
        return convert ? convert(value, unitSystem_) : value;
    };
    for (int i = 0; i <= n_; ++i) {
        const Tntm& point = member_.Points[i];
        const double vy = display(point.*y);
        const double vz = withZ ? display(point.*z) : 0.0;
        DrawDiagramStation(vy * ds_, -vz * ds_, i, vy, vz);
    }
}

void TMemberDiagrams::DrawDeflectionStation(const TVec3& v, const TVec3& unscaled, int i,
                                            TPoint base) {
    TCanvas& canvas = dc_.Canvas;
    const TViewPoint d = dc_.Project(Turned(v));
    const double scaleX = dc_.State.DrawScale.X, scaleY = dc_.State.DrawScale.Y;
    const double y = i * stepY_ + base.Y - d.Y * scaleY;
    const TPoint p{Bounded(i * stepX_ + base.X + d.X * scaleX), Bounded(y)};
    canvas.LineTo(p.X, p.Y);
    if (dc_.Structure.View.ShowNTMValues) {
        // From the offset before the displacement factor, so that a factor of
        // 0 still gives the deflection.
        const TVec3 g = Turned(unscaled);
        dc_.WriteValue(p.X, Bounded(y - 10), Label(DisplacementToDisplayUnits(g.Y, unitSystem_)));
        if (dc_.Structure.Is3D && g.Z != 0)
            dc_.WriteValue(p.X, p.Y, Label(DisplacementToDisplayUnits(g.Z, unitSystem_)));
    }
    canvas.MoveTo(p.X, p.Y);
}

void TMemberDiagrams::DrawDeflection() {
    const TStructuur& structure = dc_.Structure;
    const bool is3D = structure.Is3D;
    const double f = structure.View.DisplacementFactor;
    const std::vector<double>& d = structure.Displacements;
    const std::size_t dof = is3D ? 6 : 3;
    const auto displacement = [&](int32_t joint) {
        // SeqOf gives the joint's place in the displacement vector, counted from 1; below 1 the
        // joint counts as not displaced. In space, place 3 starts at (3 - 1) * 6 = 12 and its
        // translations are entries 12 to 14.
        const int32_t seq = structure.Joints.SeqOf(joint);
        if (seq < 1)
            return TVec3{};
        const std::size_t base = (static_cast<std::size_t>(seq) - 1) * dof;
        // Entries beyond the end read as zero, so an empty or short displacement vector gives no
        // movement instead of a read out of bounds.
        const auto at = [&](std::size_t k) { return k < d.size() ? d[k] : 0.0; };
        return TVec3{at(base), at(base + 1), is3D ? at(base + 2) : 0.0};
    };
    const TVec3 g1 = displacement(member_.Joint1);
    const TVec3 g2 = displacement(member_.Joint2);
    // The change in length along the member axis. The loop below spreads it evenly over the
    // stations: with 0.004 over 20 intervals, station 5 moves 0.001 along the axis.
    const double change = GlobalToLocal(member_.Cx, member_.Cy, member_.Cz, is3D, g2).X -
                          GlobalToLocal(member_.Cx, member_.Cy, member_.Cz, is3D, g1).X;

    // The curve is hung from the begin joint, displaced when the deformed shape
    // is shown; geometry in metres in every unit system.
    const TVec3 p0 = Turned({0, member_.Points[0].DeflectionY * f, 0});
    const TKnoop& j1 = structure.Joints.Joint(member_.Joint1);
    const bool moved = structure.View.ShowDisplacements;
    TVec3 b{j1.X - p0.X, j1.Y - p0.Y, is3D ? j1.Z - p0.Z : 0.0};
    if (moved) {
        b.X += g1.X * f;
        b.Y += g1.Y * f;
        if (is3D)
            b.Z += g1.Z * f;
    }
    const TPoint base = dc_.ToScreen(dc_.Project(b));

    const TKleur& colors = dc_.Library.Colors;
    Start(colors.Displacements, colors.Displacements);
    if (moved) {
        // Start put the pen at the undisplaced joint; without this move the first segment would
        // run from there to the displaced curve.
        const TPoint start = dc_.ToScreen(dc_.DisplacedPosition(member_.Joint1, j1.X, j1.Y, j1.Z));
        dc_.Canvas.MoveTo(start.X, start.Y);
    }
    // In stress mode the curve follows the y deflection alone, even in space.
    const bool withZ = is3D && !structure.StressMode;
    for (int i = 0; i <= n_; ++i) {
        const Tntm& point = member_.Points[i];
        const TVec3 unscaled{i * change / n_, point.DeflectionY, withZ ? point.DeflectionZ : 0.0};
        const TVec3 v{unscaled.X * f, unscaled.Y * f, unscaled.Z * f};
        DrawDeflectionStation(v, unscaled, i, base);
    }
}

void TMemberDiagrams::Draw() {
    const TStructuur& structure = dc_.Structure;
    const TView& view = structure.View;
    const TKleur& colors = dc_.Library.Colors;
    TCanvas& canvas = dc_.Canvas;
    const std::string fontName = canvas.Font.Name;
    const int32_t fontSize = canvas.Font.Size;
    canvas.Font.Name = "MS Serif";
    canvas.Font.Size = 6;
    unitSystem_ = dc_.Library.UnitSystem;
    ds_ = std::sqrt(dc_.State.DrawScale.X) * 6 * view.NTMFactor /
          ForceToDisplayUnits(largest_, unitSystem_);
    if (!std::isfinite(ds_))
        ds_ = 0;
    if (view.ShowAxial)
        DrawForceDiagram(colors.Axial, colors.Axial, &Tntm::N, nullptr, ForceToDisplayUnits);
    if (view.ShowShear)
        DrawForceDiagram(colors.Shear, colors.Shear, &Tntm::Ty, &Tntm::Tz, ForceToDisplayUnits);
    if (view.ShowBending)
        DrawForceDiagram(colors.Bending, colors.Bending, &Tntm::Mz, &Tntm::My,
                         MomentToDisplayUnits);
    if (view.ShowTorsion && structure.Is3D)
        DrawForceDiagram(colors.Torsion, colors.Torsion, &Tntm::Mx, nullptr, MomentToDisplayUnits);
    if (view.ShowDeflection)
        DrawDeflection();
    if (view.ShowResultStress && structure.StressMode)
        DrawForceDiagram(colors.ResultStress, colors.Joints, &Tntm::SRes, nullptr, nullptr);
    canvas.Font.Name = fontName;
    canvas.Font.Size = fontSize;
}

} // namespace

// Entries that are switched off are not drawn, yet their places stay clickable, so a click there
// brings them back.
void DrawNTMLegend(TDrawContext& dc) {
    const TView& view = dc.Structure.View;
    for (int k = 0; k < 6; ++k) {
        const TLegendEntry& entry = Legend[k];
        if (!(view.*entry.Switch))
            continue;
        if (k == ResultStressEntry && !dc.Structure.StressMode)
            continue;
        dc.Canvas.Font.Color = dc.Library.Colors.*entry.Color;
        dc.Canvas.TextOut(entry.X, entry.Y, entry.Text);
    }
}

void DrawNTMDiagrams(TDrawContext& dc) {
    const TStructuur& structure = dc.Structure;
    const TView& view = structure.View;
    const TKleur& colors = dc.Library.Colors;
    TCanvas& canvas = dc.Canvas;
    // The first joint load of each joint and case, and the loads of each
    // member, gathered once for all chosen members.
    const std::size_t joints = static_cast<std::size_t>(structure.Joints.Count());
    std::vector<int> firstLoad;
    if (view.ShowForces) {
        firstLoad.assign((joints + 1) * 10, -1);
        for (int k = structure.JointLoads.Count() - 1; k >= 0; --k) {
            const TKnoopBelast& load = structure.JointLoads[k];
            if (load.Joint >= 1 && static_cast<std::size_t>(load.Joint) <= joints &&
                load.LoadCase >= 1 && load.LoadCase <= 9)
                firstLoad[static_cast<std::size_t>(load.Joint) * 10 +
                          static_cast<std::size_t>(load.LoadCase)] = k;
        }
    }
    const TMemberLoadIndex memberLoads(structure);
    const double largest = LargestChosenValue(structure);
    const auto drawJointLoads = [&](int32_t joint, TPoint at) {
        for (int32_t c = 1; c <= 9; ++c) {
            const double f = CaseFactor(structure, c);
            const int k =
                firstLoad[static_cast<std::size_t>(joint) * 10 + static_cast<std::size_t>(c)];
            if (f != 0 && k >= 0)
                DrawJointLoad(dc, structure.JointLoads[k], f, at);
        }
    };

    for (const TStaaf& member : structure.Members) {
        if (!member.NtmSelected)
            continue;
        const TPoint s = dc.JointOnScreen(member.Joint1);
        const TPoint e = dc.JointOnScreen(member.Joint2);
        const TPoint m{SafeRound((s.X + static_cast<double>(e.X)) / 2),
                       SafeRound((s.Y + static_cast<double>(e.Y)) / 2)};
        canvas.Pen.Color = colors.Structure;
        canvas.Pen.Style = TPenStyle::Solid;
        canvas.Pen.Width = 1;
        canvas.MoveTo(s.X, s.Y);
        canvas.LineTo(e.X, e.Y);
        DrawJointNumber(dc, member.Joint1, s.X, s.Y);
        DrawJointNumber(dc, member.Joint2, e.X, e.Y);
        DrawMemberNumber(dc, member.Number, m.X, m.Y);
        DrawSectionName(dc, member.SectionName, m.X, m.Y);
        DrawHinges(dc, member, s, e);

        if (view.ShowDisplacements) {
            const TKnoop& j1 = structure.Joints.Joint(member.Joint1);
            const TKnoop& j2 = structure.Joints.Joint(member.Joint2);
            const TPoint ds = dc.ToScreen(dc.DisplacedPosition(j1.Number, j1.X, j1.Y, j1.Z));
            const TPoint de = dc.ToScreen(dc.DisplacedPosition(j2.Number, j2.X, j2.Y, j2.Z));
            canvas.Pen.Color = colors.Displacements;
            canvas.MoveTo(ds.X, ds.Y);
            canvas.LineTo(de.X, de.Y);
        }

        if (view.ShowForces) {
            canvas.Pen.Color = colors.Forces;
            drawJointLoads(member.Joint1, s);
            drawJointLoads(member.Joint2, e);
            for (auto load = memberLoads.Begin(member.Number);
                 load != memberLoads.End(member.Number); ++load) {
                const double f = CaseFactor(structure, (*load)->LoadCase);
                if (f != 0)
                    DrawMemberLoad(dc, **load, f);
            }
        }

        // Two points at least make a diagram.
        if (member.Points.Count() >= 2)
            TMemberDiagrams(dc, member, s, e, largest).Draw();
    }
}

// Tests a box of x 11 to 69 and ClickY plus or minus 7, so Shear Force answers to y 46 to 60. Rows
// are 17 pixels apart, so the boxes do not overlap and one click flips one switch at most. True
// tells the caller that the view changed. The int64 arithmetic keeps extreme coordinates from
// overflowing.
bool LegendClick(TView& view, int32_t x, int32_t y) {
    for (const TLegendEntry& entry : Legend)
        if (std::abs(int64_t{x} - 40) < 30 && std::abs(int64_t{y} - entry.ClickY) < 8) {
            view.*entry.Switch = !(view.*entry.Switch);
            return true;
        }
    return false;
}
