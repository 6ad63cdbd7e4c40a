// Diagram mode: the legend and its clicks, and the diagrams of a simple beam
// and a cantilever with ordinates worked out from their closed forms.
#include <cmath>
#include <map>
#include <string>

#include "DrawingFixtures.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "results/NTM.h"
#include "support/TestSupport.h"

using Kind = TCanvasOp::TKind;

namespace {

TLibrary DiagramLibrary() {
    TLibrary library;
    library.Colors.Reset();
    library.Colors.Structure = RGBColor(1, 0, 0);
    library.Colors.Joints = RGBColor(2, 0, 0);
    library.Colors.Members = RGBColor(3, 0, 0);
    library.Colors.Forces = RGBColor(4, 0, 0);
    library.Colors.Moments = RGBColor(5, 0, 0);
    library.Colors.Displacements = RGBColor(6, 0, 0);
    library.Colors.Axial = RGBColor(7, 0, 0);
    library.Colors.Shear = RGBColor(8, 0, 0);
    library.Colors.Bending = RGBColor(9, 0, 0);
    library.Colors.Torsion = RGBColor(10, 0, 0);
    library.Colors.Deflection = RGBColor(11, 0, 0);
    library.Colors.ResultStress = RGBColor(12, 0, 0);
    return library;
}

// A calculated plane frame with one member from (0, 0) to (length, 0), chosen
// for the diagrams, with points at every metre filled by `fill`.
template <class Fill> TStructuur OneMember(double length, Fill fill) {
    TStructuur s;
    s.IsFrame = true;
    s.Calculated = true;
    s.View.ShowNTM = true;
    s.View.ShowDisplacements = false;
    AddJoint(s, 0, 0);
    AddJoint(s, length, 0);
    TStaaf& m = AddMember(s, 1, 2);
    m.NtmSelected = true;
    const int n = static_cast<int>(length);
    for (int i = 0; i <= n; ++i) {
        Tntm p;
        p.Distance = i;
        fill(p, static_cast<double>(i));
        m.Points.Add(p);
    }
    s.Displacements.assign(6, 0.0);
    Zoekmax(m, false); // the scale comes from this member
    return s;
}

// 10 kN/m down on a simply supported 10 m beam: Ty = -50 + 10x,
// Mz = -5x(10 - x), sagging (tension at the bottom) negative.
TStructuur SimpleBeam() {
    return OneMember(10, [](Tntm& p, double x) {
        p.Ty = -50 + 10 * x;
        p.Mz = -5 * x * (10 - x);
    });
}

// 10 kN down at the tip of a 4 m cantilever fixed at joint 1: Ty = -10,
// Mz = 40 - 10x, hogging (tension at the top) positive; deflection -0.001x^2 m.
TStructuur Cantilever() {
    TStructuur s = OneMember(4, [](Tntm& p, double x) {
        p.Ty = -10;
        p.Mz = 40 - 10 * x;
        p.DeflectionY = -0.001 * x * x;
    });
    s.Displacements[4] = -0.016; // the tip's displacement in y
    return s;
}

struct TDiagramPaint : TPaint {
    TDiagramPaint() { library = DiagramLibrary(); }
    std::vector<TCanvasOp> LinesIn(TColor colour) const {
        std::vector<TCanvasOp> result;
        for (const TCanvasOp& op : canvas.OfKind(Kind::Line))
            if (op.Pen.Color == colour)
                result.push_back(op);
        return result;
    }
    std::vector<TCanvasOp> TextsIn(TColor colour) const {
        std::vector<TCanvasOp> result;
        for (const TCanvasOp& op : canvas.OfKind(Kind::Text))
            if (op.Font.Color == colour && op.Font.Name == "MS Serif")
                result.push_back(op);
        return result;
    }
};

void OnlyBending(TStructuur& s) {
    s.View.ShowAxial = false;
    s.View.ShowShear = false;
    s.View.ShowDeflection = false;
}

} // namespace

TEST(DiagramLegend, EntriesInTheirColoursAndPlaces) {
    struct Case {
        const char* Name;
        bool StressMode;
        bool AxialOn;
        std::vector<std::string> Texts;
    };
    const Case cases[] = {
        {"forces mode",
         false,
         true,
         {"Axial Force", "Shear Force", "Bending Moment", "Torsion", "Deflection"}},
        {"stress mode",
         true,
         true,
         {"Axial Force", "Shear Force", "Bending Moment", "Torsion", "Deflection",
          "Resulting Stress"}},
        {"axial switched off",
         false,
         false,
         {"Shear Force", "Bending Moment", "Torsion", "Deflection"}},
    };
    const TLibrary library = DiagramLibrary();
    const std::map<std::string, std::pair<TPoint, TColor>> where = {
        {"Axial Force", {{10, 30}, library.Colors.Axial}},
        {"Shear Force", {{10, 47}, library.Colors.Shear}},
        {"Bending Moment", {{10, 64}, library.Colors.Bending}},
        {"Torsion", {{10, 81}, library.Colors.Torsion}},
        {"Deflection", {{10, 98}, library.Colors.Deflection}},
        {"Resulting Stress", {{10, 115}, library.Colors.ResultStress}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStructuur s = SimpleBeam();
        s.StressMode = c.StressMode;
        s.View.ShowAxial = c.AxialOn;
        s.Members[0].NtmSelected = false; // the legend alone
        TDiagramPaint paint;
        paint.Run(s);
        std::vector<TCanvasOp> legend;
        for (const TCanvasOp& op : paint.canvas.OfKind(Kind::Text))
            if (where.count(op.Text))
                legend.push_back(op);
        ASSERT_EQ(c.Texts.size(), legend.size());
        for (std::size_t i = 0; i < legend.size(); ++i) {
            SCOPED_TRACE(c.Texts[i]);
            EXPECT_EQ(c.Texts[i], legend[i].Text);
            EXPECT_EQ(where.at(c.Texts[i]).first, legend[i].Points[0]);
            EXPECT_EQ(where.at(c.Texts[i]).second, legend[i].Font.Color);
        }
    }
}

TEST(DiagramLegend, ClickTogglesTheEntryUnderIt) {
    struct Case {
        int32_t X, Y;
        bool TView::*Switch; // nullptr: nothing changes
    };
    const Case cases[] = {
        {40, 36, &TView::ShowAxial},
        {40, 45, nullptr}, // between two entries
        {11, 36, &TView::ShowAxial},
        {69, 29, &TView::ShowAxial},
        {70, 36, nullptr},
        {10, 36, nullptr},
        {40, 28, nullptr},
        {40, 53, &TView::ShowShear},
        {40, 70, &TView::ShowBending},
        {40, 87, &TView::ShowTorsion},
        {40, 104, &TView::ShowDeflection},
        {40, 121, &TView::ShowResultStress}, // also outside stress mode
        {40, 129, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y));
        TView view;
        const TView before = view;
        EXPECT_EQ(c.Switch != nullptr, LegendClick(view, c.X, c.Y));
        if (c.Switch) {
            EXPECT_FALSE(view.*c.Switch);
            view.*c.Switch = true;
        }
        EXPECT_EQ(before.ShowAxial, view.ShowAxial);
        EXPECT_EQ(before.ShowShear, view.ShowShear);
        EXPECT_EQ(before.ShowBending, view.ShowBending);
        EXPECT_EQ(before.ShowTorsion, view.ShowTorsion);
        EXPECT_EQ(before.ShowDeflection, view.ShowDeflection);
        EXPECT_EQ(before.ShowResultStress, view.ShowResultStress);
    }
}

TEST(DiagramLegend, SecondClickShowsTheDiagramAgain) {
    TStructuur s = SimpleBeam();
    TDiagramPaint paint;
    ASSERT_TRUE(LegendClick(s.View, 40, 36));
    paint.Run(s);
    EXPECT_EQ(nullptr, paint.canvas.FindText("Axial Force"));
    EXPECT_TRUE(paint.LinesIn(paint.library.Colors.Axial).empty());
    ASSERT_TRUE(LegendClick(s.View, 40, 36));
    paint.Run(s);
    EXPECT_NE(nullptr, paint.canvas.FindText("Axial Force"));
    EXPECT_FALSE(paint.LinesIn(paint.library.Colors.Axial).empty());
}

TEST(Diagrams, SimpleBeamMomentIsAParabolaOnTheTensionSide) {
    TStructuur s = SimpleBeam();
    OnlyBending(s);
    TDiagramPaint paint;
    paint.Run(s);
    // 64 px/m at nine tenths: 57.6; the beam from (112, 328) to (688, 328).
    ASSERT_TRUE(Near(57.6, paint.state.DrawScale.X));
    EXPECT_TRUE(Near(125.0, NTMMaxValue));
    // The largest moment, 125 kNm, stands 6 sqrt(scale) from the axis.
    const double ds = 6 * std::sqrt(57.6) / 125;
    const auto lines = paint.LinesIn(paint.library.Colors.Bending);
    ASSERT_EQ(22u, lines.size()); // outline and hatch at 11 points
    TPoint previous{112, 328};
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const double ax = 112 + i * 57.6;
        const double m = 5.0 * i * (10 - i); // sagging, drawn below the beam
        const TPoint p{SafeRound(ax), SafeRound(328 + m * ds)};
        const TCanvasOp& outline = lines[static_cast<std::size_t>(2 * i)];
        const TCanvasOp& hatch = lines[static_cast<std::size_t>(2 * i + 1)];
        EXPECT_EQ((std::vector<TPoint>{previous, p}), outline.Points);
        EXPECT_EQ((std::vector<TPoint>{{SafeRound(ax), 328}, p}), hatch.Points);
        previous = p;
    }
    // Midspan 45.5 px below the axis; the last hatch ends on the end joint.
    EXPECT_EQ((TPoint{400, 374}), lines[11].Points[1]);
    EXPECT_EQ((TPoint{688, 328}), lines[21].Points[1]);
}

TEST(Diagrams, SimpleBeamShearIsLinearAndAxialFlat) {
    TStructuur s = SimpleBeam();
    s.View.ShowBending = false;
    s.View.ShowDeflection = false;
    TDiagramPaint paint;
    paint.Run(s);
    const double ds = 6 * std::sqrt(57.6) / 125;
    const auto shear = paint.LinesIn(paint.library.Colors.Shear);
    ASSERT_EQ(22u, shear.size());
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const double ty = -50 + 10.0 * i;
        EXPECT_EQ((TPoint{SafeRound(112 + i * 57.6), SafeRound(328 - ty * ds)}),
                  shear[static_cast<std::size_t>(2 * i + 1)].Points[1]);
    }
    // No axial force: outline and hatch lie on the axis.
    for (const TCanvasOp& line : paint.LinesIn(paint.library.Colors.Axial)) {
        EXPECT_EQ(328, line.Points[0].Y);
        EXPECT_EQ(328, line.Points[1].Y);
    }
}

TEST(Diagrams, CantileverMomentOnTopWithValues) {
    TStructuur s = Cantilever();
    OnlyBending(s);
    s.View.ShowNTMValues = true;
    TDiagramPaint paint;
    paint.canvas.Font.Name = "Window Font";
    paint.canvas.Font.Size = 9;
    paint.Run(s);
    // 160 px/m at nine tenths: 144; root moment 40 kNm at 6 sqrt(144) = 72 px.
    ASSERT_TRUE(Near(144.0, paint.state.DrawScale.X));
    const auto lines = paint.LinesIn(paint.library.Colors.Bending);
    ASSERT_EQ(10u, lines.size());
    const TPoint tops[5] = {{112, 256}, {256, 274}, {400, 292}, {544, 310}, {688, 328}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tops[i], lines[static_cast<std::size_t>(2 * i + 1)].Points[1]);
    EXPECT_EQ((std::vector<TPoint>{{112, 328}, {112, 256}}), lines[0].Points);
    // Each point carries its moment 10 px above it.
    const auto labels = paint.TextsIn(paint.library.Colors.Bending);
    ASSERT_EQ(5u, labels.size());
    const char* values[5] = {"40.00", "30.00", "20.00", "10.00", "0.00"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(values[i], labels[static_cast<std::size_t>(i)].Text);
        EXPECT_EQ((TPoint{tops[i].X, tops[i].Y - 10}),
                  labels[static_cast<std::size_t>(i)].Points[0]);
        EXPECT_EQ(6, labels[static_cast<std::size_t>(i)].Font.Size);
    }
    // The window's font is back afterwards.
    EXPECT_EQ("Window Font", paint.canvas.Font.Name);
    EXPECT_EQ(9, paint.canvas.Font.Size);
}

TEST(Diagrams, ImperialMomentsComeOutLargerThanForces) {
    // Kip-feet against kips: the root moment 40 kNm is 1 / 0.3048 of 72 px.
    TStructuur s = Cantilever();
    OnlyBending(s);
    TDiagramPaint paint;
    paint.library.UnitSystem = 3;
    paint.Run(s);
    const auto lines = paint.LinesIn(paint.library.Colors.Bending);
    ASSERT_EQ(10u, lines.size());
    EXPECT_EQ((TPoint{112, SafeRound(328 - 72 / 0.3048)}), lines[1].Points[1]);
}

TEST(Diagrams, CantileverDeflectionHangsFromTheBeginJoint) {
    TStructuur s = Cantilever();
    s.View.ShowAxial = false;
    s.View.ShowShear = false;
    s.View.ShowBending = false;
    s.View.ShowNTMValues = true;
    const TColor colour = DiagramLibrary().Colors.Displacements;
    for (bool displaced : {false, true}) {
        SCOPED_TRACE(displaced);
        s.View.ShowDisplacements = displaced;
        TDiagramPaint paint;
        paint.Run(s);
        auto lines = paint.LinesIn(colour);
        // The deformed shape takes part in the fit and moves the beam up.
        const int32_t y0 = paint.state.Figure.Point(1).Y;
        EXPECT_EQ(displaced ? 316 : 328, y0);
        // The displaced member line comes first when the deformed shape is on.
        if (displaced) {
            ASSERT_FALSE(lines.empty());
            // The tip moves 0.016 m x 10 = 0.16 m down: 23 px at 144 px/m.
            EXPECT_EQ((std::vector<TPoint>{{112, y0}, {688, y0 + 23}}), lines[0].Points);
            lines.erase(lines.begin());
        }
        ASSERT_EQ(5u, lines.size());
        // Deflection -0.001 x^2 m, ten times larger, at 144 px/m.
        TPoint previous{112, y0};
        for (int i = 0; i <= 4; ++i) {
            SCOPED_TRACE(i);
            const TPoint p{112 + 144 * i, y0 + SafeRound(1.44 * i * i)};
            EXPECT_EQ((std::vector<TPoint>{previous, p}),
                      lines[static_cast<std::size_t>(i)].Points);
            previous = p;
        }
        EXPECT_EQ((TPoint{688, y0 + 23}), previous); // at the displaced tip
        // Labels in mm, not scaled by the displacement factor.
        const auto labels = paint.TextsIn(colour);
        ASSERT_EQ(5u, labels.size());
        EXPECT_EQ("-16.00", labels[4].Text);
        EXPECT_EQ((TPoint{688, y0 + 13}), labels[4].Points[0]);
    }
}

TEST(Diagrams, ZeroFactorsDrawFlatButLabelTheValues) {
    TStructuur s = Cantilever();
    s.View.ShowAxial = false;
    s.View.ShowShear = false;
    s.View.ShowNTMValues = true;
    s.View.NTMFactor = 0;
    s.View.DisplacementFactor = 0;
    TDiagramPaint paint;
    paint.Run(s);
    for (const TCanvasOp& line : paint.LinesIn(paint.library.Colors.Bending))
        EXPECT_EQ(328, line.Points[1].Y);
    EXPECT_NE(nullptr, paint.canvas.FindText("40.00"));
    EXPECT_NE(nullptr, paint.canvas.FindText("-16.00"));
}

TEST(Diagrams, TheScaleComesFromTheMembersDrawnNotTheOneEvaluatedLast) {
    // The member evaluated last carried nothing (scale 1e-10); the cantilever
    // drawn still has its root moment 40 kNm at 6 sqrt(144) = 72 px.
    TStructuur s = Cantilever();
    OnlyBending(s);
    NTMMaxValue = 1e-10;
    TDiagramPaint paint;
    paint.Run(s);
    const auto lines = paint.LinesIn(paint.library.Colors.Bending);
    ASSERT_EQ(10u, lines.size());
    EXPECT_EQ((std::vector<TPoint>{{112, 328}, {112, 256}}), lines[0].Points);
    ResetNTMMaxValue();
}

// A space frame of two members along x, seen straight on (both angles 0, so
// the view is the x-y plane). The first member carries Mz = 40 - 10x kNm, the
// second, evaluated last, only 1 kNm: the largest moment drawn, 40 kNm at the
// root, stands 6 sqrt(scale) from its member, and every diagram point lies in
// the window.
TEST(Diagrams, SpaceDiagramsFitByTheLargestValueDrawn) {
    TStructuur s;
    s.Is3D = true;
    s.IsFrame = true;
    s.Calculated = true;
    s.View.ShowNTM = true;
    s.View.ShowDisplacements = false;
    s.View.AngleH = 0;
    s.View.AngleV = 0;
    OnlyBending(s);
    AddJoint(s, 0, 0, 0);
    AddJoint(s, 4, 0, 0);
    AddJoint(s, 8, 0, 0);
    AddMember(s, 1, 2);
    AddMember(s, 2, 3);
    TStaaf& first = s.Members.Member(1);
    TStaaf& second = s.Members.Member(2);
    for (int i = 0; i <= 4; ++i) {
        Tntm p;
        p.Distance = i;
        p.Mz = 40 - 10.0 * i;
        first.Points.Add(p);
        p.Mz = 1;
        p.My = 0.5;
        second.Points.Add(p);
    }
    first.NtmSelected = true;
    second.NtmSelected = true;
    s.Displacements.assign(18, 0.0);
    Zoekmax(first, true);
    Zoekmax(second, true); // evaluated last
    ASSERT_TRUE(Near(1.0, NTMMaxValue));

    TDiagramPaint paint;
    paint.Run(s);
    const double scale = paint.state.DrawScale.X;
    ASSERT_GT(scale, 1.0);
    const auto lines = paint.LinesIn(paint.library.Colors.Bending);
    ASSERT_EQ(20u, lines.size()); // outline and hatch at 5 points of 2 members
    // The root hatch: from joint 1 straight up by 6 sqrt(scale).
    const TCanvasOp& root = lines[1];
    ASSERT_EQ(2u, root.Points.size());
    EXPECT_EQ(root.Points[0].X, root.Points[1].X);
    EXPECT_NEAR(6 * std::sqrt(scale), root.Points[0].Y - root.Points[1].Y, 1.0);
    for (const TCanvasOp& line : lines)
        for (const TPoint& p : line.Points) {
            EXPECT_GE(p.X, 0);
            EXPECT_LE(p.X, 800);
            EXPECT_GE(p.Y, 0);
            EXPECT_LE(p.Y, 600);
        }
    ResetNTMMaxValue();
}

TEST(Diagrams, ResultingStressOnlyInStressMode) {
    for (bool stressMode : {false, true}) {
        SCOPED_TRACE(stressMode);
        TStructuur s = Cantilever();
        s.Members[0].Points[0].SRes = 100;
        s.StressMode = stressMode;
        s.View.ShowNTMValues = true;
        TDiagramPaint paint;
        paint.Run(s);
        const auto lines = paint.LinesIn(paint.library.Colors.ResultStress);
        EXPECT_EQ(stressMode ? 10u : 0u, lines.size());
        // Its labels are written in the joint colour.
        const TCanvasOp* label = paint.canvas.FindText("100.00");
        ASSERT_EQ(stressMode, label != nullptr);
        if (label) {
            EXPECT_EQ(paint.library.Colors.Joints, label->Font.Color);
        }
    }
}

TEST(Diagrams, OnlyTheChosenMembersWithTheirLoadsAndNumbers) {
    // The portal with the beam chosen: columns and their loads stay out.
    TStructuur s = ExampleFrame();
    s.Calculated = true;
    s.View.ShowNTM = true;
    s.View.ShowDisplacements = false;
    s.Displacements.assign(12, 0.0);
    for (TStaaf& m : s.Members)
        for (int i = 0; i <= 2; ++i) {
            Tntm p;
            p.Distance = i * m.Length / 2;
            m.Points.Add(p);
        }
    s.Members.Member(2).NtmSelected = true;
    TKnoopBelast atBeam;
    atBeam.Joint = 2;
    atBeam.LoadCase = 1;
    atBeam.Fy = -10;
    s.JointLoads.Add(atBeam);
    TKnoopBelast atBase = atBeam;
    atBase.Joint = 1;
    s.JointLoads.Add(atBase);
    TStaafbelast onColumn;
    onColumn.Member = 1;
    onColumn.LoadCase = 1;
    onColumn.LoadType = 1;
    onColumn.Fy1 = 5;
    s.MemberLoads.Add(onColumn);
    TStaafbelast onBeam = onColumn;
    onBeam.Member = 2;
    onBeam.A = 5;
    onBeam.Axes = 'G';
    onBeam.Fy1 = -10;
    s.MemberLoads.Add(onBeam);
    TDiagramPaint paint;
    paint.Run(s);
    const auto structure = paint.LinesIn(paint.library.Colors.Structure);
    ASSERT_EQ(1u, structure.size());
    std::vector<TCanvasOp> arrows;
    for (const TCanvasOp& op : paint.canvas.OfKind(Kind::Polyline))
        if (op.Pen.Color == paint.library.Colors.Forces)
            arrows.push_back(op);
    ASSERT_EQ(2u, arrows.size());
    // The joint load at the beam's begin joint and the point load mid-beam.
    EXPECT_EQ(structure[0].Points[0], arrows[0].Points[1]);
    EXPECT_EQ(SafeRound((structure[0].Points[0].X + structure[0].Points[1].X) / 2.0),
              arrows[1].Points[1].X);
    EXPECT_NE(nullptr, paint.canvas.FindText("2"));
    EXPECT_NE(nullptr, paint.canvas.FindText("3"));
    EXPECT_EQ(nullptr, paint.canvas.FindText("1"));
    EXPECT_EQ(nullptr, paint.canvas.FindText("4"));
}

// On paper the values along a member stay inside the page and apart: a value
// that would cover one already written is left out, the rest keep their size.
TEST(Diagrams, OnPaperTheValuesStayInsideThePageAndApart) {
    // A 40 m cantilever with a point every metre: 18 px between points on an
    // 800 px page, its labels 30 px wide; a factor of 20 puts the root's
    // ordinate far above the page.
    TStructuur s = OneMember(40, [](Tntm& p, double x) { p.Mz = 400 - 10 * x; });
    OnlyBending(s);
    s.View.ShowNTMValues = true;
    s.View.NTMFactor = 20;
    for (bool paper : {false, true}) {
        SCOPED_TRACE(paper);
        TDiagramPaint paint;
        paint.state.Paper = paper;
        paint.Run(s);
        const auto labels = paint.TextsIn(paint.library.Colors.Bending);
        std::vector<TRect> boxes;
        bool inside = true, apart = true;
        for (const TCanvasOp& label : labels) {
            const TPoint at = label.Points[0];
            const TRect box{at.X, at.Y,
                            at.X + static_cast<int32_t>(label.Text.size()) *
                                       TRecordingCanvas::CharWidth,
                            at.Y + TRecordingCanvas::LineHeight};
            inside =
                inside && box.Left >= 0 && box.Top >= 0 && box.Right <= 800 && box.Bottom <= 600;
            for (const TRect& other : boxes)
                apart = apart && (box.Right <= other.Left || other.Right <= box.Left ||
                                  box.Bottom <= other.Top || other.Bottom <= box.Top);
            boxes.push_back(box);
            EXPECT_EQ(6, label.Font.Size);
        }
        if (!paper) {
            // The window writes every value where its point is.
            EXPECT_EQ(41u, labels.size());
            EXPECT_FALSE(inside);
            EXPECT_FALSE(apart);
            continue;
        }
        EXPECT_TRUE(inside);
        EXPECT_TRUE(apart);
        // Every other value or so still stands, the root's first.
        EXPECT_GE(labels.size(), 10u);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ("400.00", labels[0].Text);
    }
}
