// Load arrows, moment symbols, member load shapes and the axis symbol, read
// from the recorder. Expected points are worked out from the arrow shapes:
// shaft (-n, 0, 0) to the tip, heads 6 px long and 4 px wide.
#include <cmath>

#include "DrawingFixtures.h"
#include "drawing/DrawContext.h"
#include "support/TestSupport.h"

using Kind = TCanvasOp::TKind;

namespace {

// The three colours differ so that a recorded operation can be traced by its pen to a force, a
// moment or the axis symbol.
constexpr TColor ForceColour = RGBColor(200, 0, 0);
constexpr TColor MomentColour = RGBColor(0, 200, 0);
constexpr TColor JointColour = RGBColor(0, 0, 200);

// Reset comes before the assignments, so that it cannot undo them.
TLibrary LoadLibrary() {
    TLibrary library;
    library.Colors.Reset();
    library.Colors.Forces = ForceColour;
    library.Colors.Moments = MomentColour;
    library.Colors.Joints = JointColour;
    return library;
}

// The portal of the fixtures in the 800 x 600 window: 64 px/m, joint 1 at
// (80, 488), 2 at (80, 168), 3 at (720, 168), 4 at (720, 488); MaxArrow 64.
struct TLoadPaint : TPaint {
    TLoadPaint() { library = LoadLibrary(); }
    // Picks out the force arrows in drawing order. The colour alone would not do in general, nor
    // would the eight points: the axis symbol uses the same arrow shape in the joint colour.
    std::vector<TCanvasOp> Arrows() const {
        std::vector<TCanvasOp> result;
        for (const TCanvasOp& op : canvas.OfKind(Kind::Polyline))
            if (op.Pen.Color == ForceColour && op.Points.size() == 8)
                result.push_back(op);
        return result;
    }
};

// Sets the components that act in the plane of the portal. The load case defaults to 1, so tests
// that do not care about factors can leave it out.
TKnoopBelast JointLoad(int32_t joint, double fx, double fy, double mz = 0, int32_t loadCase = 1) {
    TKnoopBelast load;
    load.Joint = joint;
    load.LoadCase = loadCase;
    load.Fx = fx;
    load.Fy = fy;
    load.Mz = mz;
    return load;
}

// As the tests below use them, type 1 is a point load at a, 2 a moment at a, 3 a uniform load from
// a to the member's end, 4 a trapezoid rising and falling over a, and 5 a linear load over a
// length b starting at a. Axes 'G' are the global ones and 'L' the member's own.
TStaafbelast MemberLoad(int32_t member, int32_t type, double a, double fy1, double fy2 = 0,
                        double b = 0, char axes = 'G') {
    TStaafbelast load;
    load.Member = member;
    load.LoadCase = 1;
    load.LoadType = type;
    load.Axes = axes;
    load.A = a;
    load.B = b;
    load.Fy1 = fy1;
    load.Fy2 = fy2;
    return load;
}

// A vertical arrow with its tip at (x, y): pointing down when the load is
// negative, the shaft n pixels above.
std::vector<TPoint> DownArrow(int32_t x, int32_t y, int32_t n) {
    // The points follow the pen: tail, tip, the two corners of the first head, tip, then the
    // second head. That one is seen edge on, so both its corners fall on the shaft at (x, y - 6).
    // DownArrow(80, 168, 48) starts at (80, 120) and has its corners at (82, 162) and (78, 162).
    return {{x, y - n}, {x, y},     {x + 2, y - 6}, {x - 2, y - 6},
            {x, y},     {x, y - 6}, {x, y - 6},     {x, y}};
}

// A context of a paint of the portal without its fit, for single symbols.
struct TSymbolContext {
    TStructuur structure = ExampleFrame();
    TLibrary library = LoadLibrary();
    TDrawState state;
    TRecordingCanvas canvas;
    // The context draws on this object's canvas, so the object must outlive it. The space tests
    // set Is3D and the view angles first and call Make after that.
    TDrawContext Make() {
        TDrawContext dc(canvas, structure, library, state, 800, 600, 0, 0);
        // The scale is load per pixel, so a load is divided by it to get its length: 10 / (10 /
        // 48) = 48.
        dc.LoadScale = 10.0 / 48; // 10 kN give 48 px
        return dc;
    }
};

} // namespace

TEST(ForceArrow, LengthFollowsTheLoadWithinTheLimits) {
    struct Case {
        const char* Name;
        double Value;
        double ForceFactor;
        int32_t Shaft; // pixels left of the tip, negative: right of it
    };
    // With 10 as the largest load, 0.5 comes to 2.4 px and is raised to 20, whereas 0.1 comes to
    // 0.48 px, rounds to 0 and is not raised. A force factor of 3 would give 144 px, which is cut
    // to 64, a tenth of the 640 px between the joints' left and right edges.
    const Case cases[] = {
        {"the largest load at 6 sqrt(64) px", 10, 1, 48},
        {"a twentieth still gets 20 px", 0.5, 1, 20},
        {"the force factor lengthens, up to a tenth of the area", 10, 3, 64},
        {"negative points the other way", -10, 1, -48},
        {"a small negative load", -0.5, 1, -20},
        {"a hundredth rounds to no shaft at all", 0.1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStructuur s = ExampleFrame();
        s.View.ForceFactor = c.ForceFactor;
        // Without this second load the tested one would itself be the largest and come out at 48
        // px whatever its value. It is added first, so the arrow under test is arrows[1].
        s.JointLoads.Add(JointLoad(3, 10, 0)); // sets MaxLoad to 10
        s.JointLoads.Add(JointLoad(2, c.Value, 0));
        TLoadPaint paint;
        paint.Run(s);
        const auto arrows = paint.Arrows();
        ASSERT_EQ(2u, arrows.size());
        const int32_t n = c.Shaft;
        // A shaft of 0 counts as positive, so the heads of an arrow without a shaft lie to the
        // left of the tip.
        const int32_t h = n >= 0 ? 6 : -6; // heads lie behind the tip
        const std::vector<TPoint> expected = {{80 - n, 168}, {80, 168}, {80 - h, 170},
                                              {80 - h, 166}, {80, 168}, {80 - h, 168},
                                              {80 - h, 168}, {80, 168}};
        EXPECT_EQ(expected, arrows[1].Points);
    }
}

TEST(ForceArrow, NegativeVerticalLoadPointsDownWithItsTipAtTheJoint) {
    TStructuur s = ExampleFrame();
    s.JointLoads.Add(JointLoad(2, 0, -10));
    TLoadPaint paint;
    paint.Run(s);
    const auto arrows = paint.Arrows();
    ASSERT_EQ(1u, arrows.size());
    // The tip is on the joint and the shaft above it, so the arrow presses on the joint instead of
    // hanging from it.
    EXPECT_EQ(DownArrow(80, 168, 48), arrows[0].Points);
    EXPECT_EQ(ForceColour, arrows[0].Pen.Color);
    EXPECT_EQ(1, arrows[0].Pen.Width);
}

TEST(ForceArrow, LoadThatRoundsToNothingKeepsOnlyItsHeads) {
    TSymbolContext c;
    TDrawContext dc = c.Make();
    // 0.001 / (10 / 48) is about 0.005 px, which rounds to 0; tail and tip coincide and the 6 px
    // heads are all that shows.
    DrawForceArrow(dc, 100, 100, TVec3{1, 0, 0}, 0.001);
    const auto lines = c.canvas.OfKind(Kind::Polyline);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ((TPoint{100, 100}), lines[0].Points[0]); // no shaft
    EXPECT_EQ((TPoint{94, 102}), lines[0].Points[2]);
}

TEST(ForceArrow, WithoutLoadScaleTheShortestArrow) {
    TSymbolContext c;
    TDrawContext dc = c.Make();
    // A scale of 0 cannot be divided by. Both loads then get the 20 px minimum whatever their
    // size, and the sign still picks the side: tail at 80 for the positive one, at 120 for the
    // negative one.
    dc.LoadScale = 0;
    DrawForceArrow(dc, 100, 100, TVec3{1, 0, 0}, 1e-12);
    DrawForceArrow(dc, 100, 100, TVec3{1, 0, 0}, -5);
    const auto lines = c.canvas.OfKind(Kind::Polyline);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ((TPoint{80, 100}), lines[0].Points[0]);
    EXPECT_EQ((TPoint{120, 100}), lines[1].Points[0]);
}

TEST(ForceArrow, SpaceArrowAlongZSeenFromTheRight) {
    // From the right (90, 0) global z runs to the left on the screen.
    TSymbolContext c;
    c.structure.Is3D = true;
    c.structure.View.AngleH = 90;
    c.structure.View.AngleV = 0;
    // Made after the view angles are set, so that the context is built for the view from the
    // right.
    TDrawContext dc = c.Make();
    DrawForceArrow(dc, 100, 100, TVec3{0, 0, 1}, 10);
    const auto lines = c.canvas.OfKind(Kind::Polyline);
    ASSERT_EQ(1u, lines.size());
    // Tail 48 px to the right, heads 6 px right of the tip.
    EXPECT_EQ((TPoint{148, 100}), lines[0].Points[0]);
    EXPECT_EQ((TPoint{100, 100}), lines[0].Points[1]);
    EXPECT_EQ((TPoint{106, 102}), lines[0].Points[2]);
    EXPECT_EQ((TPoint{106, 98}), lines[0].Points[3]);
}

TEST(MomentSymbol, PlaneArcTurnsWithTheSign) {
    for (double value : {5.0, -5.0}) {
        SCOPED_TRACE(value);
        TStructuur s = ExampleFrame();
        // The one load is also the largest, so the symbol is 48 px across: a box from (56, 144) to
        // (104, 192) around the joint at (80, 168).
        s.JointLoads.Add(JointLoad(2, 0, 0, value)); // MaxLoad 5: 48 px, radius 24
        TLoadPaint paint;
        paint.Run(s);
        const auto arcs = paint.canvas.OfKind(Kind::Arc);
        ASSERT_EQ(1u, arcs.size());
        // The last two points are the ends of the arc, at the right and at the bottom. They are
        // the same for both signs; the sign shows only in the end that carries the head.
        EXPECT_EQ((std::vector<TPoint>{{56, 144}, {104, 192}, {104, 168}, {80, 192}}),
                  arcs[0].Points);
        EXPECT_EQ(MomentColour, arcs[0].Pen.Color);
        // The cross at the joint.
        const auto lines = paint.canvas.OfKind(Kind::Line);
        std::vector<std::vector<TPoint>> moment;
        // The members are drawn as lines too, so the cross is found by its colour.
        for (const TCanvasOp& line : lines)
            if (line.Pen.Color == MomentColour)
                moment.push_back(line.Points);
        ASSERT_EQ(2u, moment.size());
        EXPECT_EQ((std::vector<TPoint>{{76, 168}, {84, 168}}), moment[0]);
        EXPECT_EQ((std::vector<TPoint>{{80, 164}, {80, 172}}), moment[1]);
        std::vector<TCanvasOp> heads;
        // A moment's head is a closed triangle of four points, unlike the eight points of a force
        // arrow.
        for (const TCanvasOp& op : paint.canvas.OfKind(Kind::Polyline))
            if (op.Pen.Color == MomentColour && op.Points.size() == 4)
                heads.push_back(op);
        ASSERT_EQ(1u, heads.size());
        if (value > 0) // at the bottom, pointing right: counter-clockwise
            EXPECT_EQ((std::vector<TPoint>{{80, 192}, {74, 190}, {74, 194}, {80, 192}}),
                      heads[0].Points);
        else // at the right end, pointing down: clockwise
            EXPECT_EQ((std::vector<TPoint>{{104, 168}, {102, 162}, {106, 162}, {104, 168}}),
                      heads[0].Points);
    }
}

TEST(MomentSymbol, SmallMomentGetsTheSmallestCircle) {
    TSymbolContext c;
    TDrawContext dc = c.Make();
    // 0.01 comes to about 0.05 px. A force that small would lose its shaft, but a moment keeps a
    // circle of radius 20, so it stays visible.
    DrawMomentArrow(dc, 100, 100, TVec3{0, 0, 1}, 0.01);
    const auto arcs = c.canvas.OfKind(Kind::Arc);
    ASSERT_EQ(1u, arcs.size());
    EXPECT_EQ((TPoint{80, 80}), arcs[0].Points[0]);
    EXPECT_EQ((TPoint{120, 120}), arcs[0].Points[1]);
    // Forces are drawn after it in their own colour again.
    EXPECT_EQ(ForceColour, c.canvas.Pen.Color);
}

TEST(MomentSymbol, SpaceFrameArcOrVectorByView) {
    struct Case {
        const char* Name;
        int32_t H, V;
        TVec3 Axis;
        bool Arc;
        bool HeadAtBottom; // counter-clockwise as seen
    };
    // An axis that points at the viewer gives an arc turning counter-clockwise, one that points
    // away a clockwise arc, and an axis at any other angle tried here a straight vector. The last
    // column has no meaning for the vector cases, which leave the loop before it is read.
    const Case cases[] = {
        {"z from the front", 0, 0, {0, 0, 1}, true, true},
        {"x from the front is a vector", 0, 0, {1, 0, 0}, false, false},
        {"x from the right turns like z from the front", 90, 0, {1, 0, 0}, true, true},
        {"x from the left turns the other way", -90, 0, {1, 0, 0}, true, false},
        {"z from behind turns the other way", 180, 0, {0, 0, 1}, true, false},
        {"y from above", 0, 90, {0, 1, 0}, true, true},
        {"y from below", 0, -90, {0, 1, 0}, true, false},
        {"minus z from the front is a clockwise z", 0, 0, {0, 0, -1}, true, false},
        {"z in the default view is a vector", 20, 20, {0, 0, 1}, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TSymbolContext c;
        c.structure.Is3D = true;
        c.structure.View.AngleH = k.H;
        c.structure.View.AngleV = k.V;
        TDrawContext dc = c.Make();
        DrawMomentArrow(dc, 100, 100, k.Axis, 10); // 48 px, radius 24
        const auto arcs = c.canvas.OfKind(Kind::Arc);
        const auto polylines = c.canvas.OfKind(Kind::Polyline);
        // Both symbols record one polyline: the whole fifteen-point vector, or just the head of
        // the arc.
        ASSERT_EQ(1u, polylines.size());
        if (!k.Arc) {
            EXPECT_TRUE(arcs.empty());
            EXPECT_EQ(15u, polylines[0].Points.size());
            continue;
        }
        ASSERT_EQ(1u, arcs.size());
        // With radius 24 around (100, 100) the bottom of the arc is (100, 124) and its right end
        // (124, 100); the head starts at its tip.
        EXPECT_EQ(k.HeadAtBottom ? (TPoint{100, 124}) : (TPoint{124, 100}), polylines[0].Points[0]);
    }
}

TEST(MomentSymbol, VectorSymbolHasADoubleHeadAtTheAnchor) {
    TSymbolContext c;
    c.structure.Is3D = true;
    c.structure.View.AngleH = 0;
    c.structure.View.AngleV = 0;
    TDrawContext dc = c.Make();
    DrawMomentArrow(dc, 100, 100, TVec3{1, 0, 0}, 10);
    const auto lines = c.canvas.OfKind(Kind::Polyline);
    ASSERT_EQ(1u, lines.size());
    // The first eight points have the shape of a force arrow with a 48 px shaft. The other seven
    // repeat the heads 4 px further back, with the tip at 96 and the corners at 90, which tells a
    // moment vector from a force.
    const std::vector<TPoint> expected = {{52, 100}, {100, 100}, {94, 102},  {94, 98},  {100, 100},
                                          {94, 100}, {94, 100},  {100, 100}, {96, 100}, {90, 102},
                                          {90, 98},  {96, 100},  {90, 100},  {90, 100}, {96, 100}};
    EXPECT_EQ(expected, lines[0].Points);
    EXPECT_EQ(MomentColour, lines[0].Pen.Color);
    // Negative: the shaft on the other side, the heads pointing the other way.
    c.canvas.Clear();
    DrawMomentArrow(dc, 100, 100, TVec3{1, 0, 0}, -10);
    EXPECT_EQ((TPoint{148, 100}), c.canvas.Ops[0].Points[0]);
    EXPECT_EQ((TPoint{106, 102}), c.canvas.Ops[0].Points[2]);
}

TEST(MomentSymbol, HiddenWithMomentsOffWhileForcesStay) {
    TStructuur s = ExampleFrame();
    s.View.ShowMoments = false;
    s.JointLoads.Add(JointLoad(2, 0, -10, 5));
    s.MemberLoads.Add(MemberLoad(2, 2, 5, 0));
    // A member load of type 2 keeps its moment about z in Fz1, which MemberLoad does not fill.
    // Without this line the test would have no member moment to hide.
    s.MemberLoads[0].Fz1 = 5;
    TLoadPaint paint;
    paint.Run(s);
    EXPECT_TRUE(paint.canvas.OfKind(Kind::Arc).empty());
    // The joint load carries a force and a moment together; the switch takes away the moment and
    // leaves the force arrow.
    EXPECT_EQ(1u, paint.Arrows().size());
}

TEST(JointLoads, FactorsScaleAndCaseZeroHides) {
    TStructuur s = ExampleFrame();
    // The factors are indexed by load case. The scale is taken from the factored loads: 10 x 1,
    // 100 x 0 and 2.5 x 2, so 10 is the largest. If the 100 kN counted, the first arrow would
    // shrink to 4.8 px and be raised to 20.
    s.CaseFactors[1] = 1;
    s.CaseFactors[2] = 0;
    s.CaseFactors[3] = 2;
    s.JointLoads.Add(JointLoad(2, 0, -10, 0, 1));
    s.JointLoads.Add(JointLoad(3, 0, -100, 0, 2)); // not drawn, takes no part in the scale
    s.JointLoads.Add(JointLoad(3, 0, -2.5, 0, 3)); // 5 kN factored: 24 px
    TLoadPaint paint;
    paint.Run(s);
    const auto arrows = paint.Arrows();
    ASSERT_EQ(2u, arrows.size());
    EXPECT_EQ(DownArrow(80, 168, 48), arrows[0].Points);
    EXPECT_EQ(DownArrow(720, 168, 24), arrows[1].Points);

    s.View.ShowForces = false;
    // The structure and its loads are unchanged, so the empty result comes from the switch alone.
    paint.Run(s);
    EXPECT_TRUE(paint.Arrows().empty());
}

TEST(MemberLoads, ShapesOnTheBeam) {
    // The beam, member 2, runs from (80, 168) to (720, 168): 64 px/m. Every
    // load is 10 kN/m (or 10 kN) down at its largest: 48 px.
    struct Case {
        const char* Name;
        TStaafbelast Load;
        std::vector<int32_t> ArrowX;              // tips, all at y 168
        std::vector<int32_t> Shafts;              // pixels above the tip
        std::vector<std::vector<TPoint>> Outline; // force-coloured lines
    };
    // Arrows are spread evenly, both ends included. Seven of them over 640 px stand 106.7 px
    // apart, which rounds to 187, 293, 400 and so on; from 2 m there are 512 px and steps of 85.3.
    // The trapezoid has five arrows on its level part alone, 96 px apart. In the linear load the
    // shafts grow by 6 px, from 24 for 5 kN/m to 48 for 10. The outline joins the tails, so a 48
    // px load has its line at y 120.
    const Case cases[] = {
        {"point load 2.5 m along", MemberLoad(2, 1, 2.5, -10), {240}, {48}, {}},
        {"uniform over the whole beam",
         MemberLoad(2, 3, 0, -10),
         {80, 187, 293, 400, 507, 613, 720},
         {48, 48, 48, 48, 48, 48, 48},
         {{{80, 120}, {720, 120}}}},
        {"uniform from 2 m",
         MemberLoad(2, 3, 2, -10),
         {208, 293, 379, 464, 549, 635, 720},
         {48, 48, 48, 48, 48, 48, 48},
         {{{208, 120}, {720, 120}}}},
        {"symmetric trapezoid rising over 2 m",
         MemberLoad(2, 4, 2, -10),
         {208, 304, 400, 496, 592},
         {48, 48, 48, 48, 48},
         {{{80, 168}, {208, 120}}, {{208, 120}, {592, 120}}, {{592, 120}, {720, 168}}}},
        {"linear from 5 at 2 m to 10 at 6 m",
         MemberLoad(2, 5, 2, -5, -10, 4),
         {208, 272, 336, 400, 464},
         {24, 30, 36, 42, 48},
         {{{208, 168}, {208, 144}}, {{208, 144}, {464, 120}}, {{464, 120}, {464, 168}}}},
        {"member axes on the beam are the global ones",
         MemberLoad(2, 1, 5, -10, 0, 0, 'L'),
         {400},
         {48},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStructuur s = ExampleFrame();
        s.MemberLoads.Add(c.Load);
        TLoadPaint paint;
        paint.Run(s);
        const auto arrows = paint.Arrows();
        // An assertion rather than an expectation, because the loop below indexes the expected
        // lists by the arrows found.
        ASSERT_EQ(c.ArrowX.size(), arrows.size());
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(DownArrow(c.ArrowX[i], 168, c.Shafts[i]), arrows[i].Points);
        }
        std::vector<std::vector<TPoint>> outline;
        // The arrows are polylines, so the single lines in the force colour are the outline. They
        // are compared in drawing order.
        for (const TCanvasOp& line : paint.canvas.OfKind(Kind::Line))
            if (line.Pen.Color == ForceColour)
                outline.push_back(line.Points);
        EXPECT_EQ(c.Outline, outline);
    }
}

TEST(MemberLoads, MemberAxesOfAColumnAndTheirRoll) {
    // Column 1 from (80, 488) up to (80, 168): its y axis points to global -x.
    for (int32_t angle : {0, 30}) {
        SCOPED_TRACE(angle);
        TStructuur s = ExampleFrame();
        // Only the roll differs between the two passes, and both expect the same arrow.
        s.Members.Member(1).Angle = angle; // the roll does not turn the load
        // A positive load along the member's y axis points to global -x. Its tip is 2 x 64 = 128
        // px above joint 1, at 488 - 128 = 360, and the tail lies at 80 + 48 = 128.
        s.MemberLoads.Add(MemberLoad(1, 1, 2, 10, 0, 0, 'L'));
        TLoadPaint paint;
        paint.Run(s);
        const auto arrows = paint.Arrows();
        ASSERT_EQ(1u, arrows.size());
        // Tip 2 m up the column, tail 48 px to the right: pointing left.
        EXPECT_EQ((std::vector<TPoint>{{128, 360},
                                       {80, 360},
                                       {86, 358},
                                       {86, 362},
                                       {80, 360},
                                       {86, 360},
                                       {86, 360},
                                       {80, 360}}),
                  arrows[0].Points);
    }
}

TEST(MemberLoads, MomentZeroCaseAndPlaneZ) {
    // Four loads go on the beam and one symbol may come out, the moment. They all have the size
    // 10, so its radius is 24 whether or not the loads left out count for the scale.
    TStructuur s = ExampleFrame();
    s.CaseFactors[2] = 0;
    TStaafbelast moment = MemberLoad(2, 2, 5, 0);
    moment.Fz1 = 10;
    s.MemberLoads.Add(moment);
    TStaafbelast hidden = MemberLoad(2, 3, 0, -10);
    hidden.LoadCase = 2;
    s.MemberLoads.Add(hidden);
    TStaafbelast alongZ = MemberLoad(2, 1, 3, 0);
    alongZ.Fz1 = 10; // a plane structure shows no force along z
    s.MemberLoads.Add(alongZ);
    // Type 7 is none of the shapes that are drawn; the load is passed over without disturbing the
    // others.
    TStaafbelast unknown = MemberLoad(2, 7, 3, -10);
    s.MemberLoads.Add(unknown);
    TLoadPaint paint;
    paint.Run(s);
    EXPECT_TRUE(paint.Arrows().empty());
    const auto arcs = paint.canvas.OfKind(Kind::Arc);
    ASSERT_EQ(1u, arcs.size());
    // At mid-beam, radius 24.
    EXPECT_EQ((std::vector<TPoint>{{376, 144}, {424, 192}, {424, 168}, {400, 192}}),
              arcs[0].Points);
}

TEST(AxisSymbol, AtTheLowerLeftCornerOfTheArea) {
    TStructuur s = ExampleFrame();
    TLoadPaint paint;
    paint.Run(s);
    const auto texts = paint.canvas.OfKind(Kind::Text);
    ASSERT_GE(texts.size(), 2u);
    // The axis symbol is drawn last, after the joint and member numbers, so its labels are counted
    // from the end.
    const TCanvasOp& x = texts[texts.size() - 2];
    const TCanvasOp& y = texts[texts.size() - 1];
    EXPECT_EQ("x", x.Text);
    // The origin is (80, 540), a tenth of the width from the left and a tenth of the height from
    // the bottom. The axes are 50 px long and a label stands 5 px to the right of its tip: 80 + 50
    // + 5 = 135.
    EXPECT_EQ((TPoint{135, 540}), x.Points[0]);
    EXPECT_EQ("y", y.Text);
    EXPECT_EQ((TPoint{85, 490}), y.Points[0]);
    const auto polylines = paint.canvas.OfKind(Kind::Polyline);
    // There are no loads here, so the two polylines are the x and the y arrow, in that order.
    ASSERT_EQ(2u, polylines.size());
    EXPECT_EQ((std::vector<TPoint>{{80, 540},
                                   {130, 540},
                                   {124, 542},
                                   {124, 538},
                                   {130, 540},
                                   {124, 540},
                                   {124, 540},
                                   {130, 540}}),
              polylines[0].Points);
    EXPECT_EQ((TPoint{80, 490}), polylines[1].Points[1]);
    EXPECT_EQ((TPoint{82, 496}), polylines[1].Points[2]);
    EXPECT_EQ(JointColour, polylines[1].Pen.Color);
    EXPECT_TRUE(paint.canvas.OfKind(Kind::Ellipse).empty());

    // A truss marks the origin with a small circle.
    s.IsFrame = false;
    paint.Run(s);
    const auto circles = paint.canvas.OfKind(Kind::Ellipse);
    ASSERT_EQ(1u, circles.size());
    // The circle has a radius of 3 px around the origin (80, 540).
    EXPECT_EQ((std::vector<TPoint>{{77, 537}, {83, 543}}), circles[0].Points);
}

TEST(AxisSymbol, SpaceStructureAddsZAndAnEmptyStructureStillHasIt) {
    TStructuur s;
    s.Is3D = true;
    s.IsFrame = true; // default view 20, 20
    TLoadPaint paint;
    paint.Run(s);
    const auto texts = paint.canvas.OfKind(Kind::Text);
    // Without joints or members there are no numbers, so the three texts are the axis labels.
    ASSERT_EQ(3u, texts.size());
    // 50 px along z: -50 sin 20 = -17.1 across, -50 cos 20 sin 20 = -16.1 up.
    EXPECT_EQ("z", texts[2].Text);
    // The z tip is at (80 - 17, 540 + 16) = (63, 556), and the label stands 5 px to its right.
    EXPECT_EQ((TPoint{68, 556}), texts[2].Points[0]);
    EXPECT_EQ(3u, paint.canvas.OfKind(Kind::Polyline).size());
}

TEST(AxisSymbol, ArrowLengthFollowsTheForceFactorWithinTheLimits) {
    struct Case {
        double ForceFactor;
        int32_t TipX;
    };
    // The 50 px axis is multiplied by the force factor and kept between 20 and 64 px, the limits
    // of the load arrows: 0.1 would give 5 and 10 would give 500, so the tips stand at 80 + 20 and
    // 80 + 64.
    const Case cases[] = {{1, 130}, {0.1, 100}, {10, 144}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ForceFactor);
        TStructuur s = ExampleFrame();
        s.View.ForceFactor = c.ForceFactor;
        TLoadPaint paint;
        paint.Run(s);
        const auto polylines = paint.canvas.OfKind(Kind::Polyline);
        ASSERT_EQ(2u, polylines.size());
        EXPECT_EQ((TPoint{c.TipX, 540}), polylines[0].Points[1]);
    }
}

TEST(MemberLoads, SpaceFrameShowsTheZComponent) {
    // A point load along global z at mid-beam of the portal as a space frame.
    TStructuur s = ExampleFrame();
    s.Is3D = true;
    s.View.AngleH = 0;
    s.View.AngleV = 0;
    TStaafbelast load = MemberLoad(2, 1, 5, 0);
    // A plane structure leaves this component out; as a space frame it has to appear.
    load.Fz1 = 10;
    s.MemberLoads.Add(load);
    TLoadPaint paint;
    paint.Run(s);
    const auto arrows = paint.Arrows();
    // Even without a visible shaft the arrow is recorded with its eight points, so Arrows still
    // finds it.
    ASSERT_EQ(1u, arrows.size());
    // Seen from the front the arrow along z points at the viewer: no shaft.
    EXPECT_EQ((TPoint{400, 168}), arrows[0].Points[0]);
    EXPECT_EQ((TPoint{400, 168}), arrows[0].Points[1]);

    s.View.AngleH = 90;
    paint.Run(s);
    const auto fromRight = paint.Arrows();
    ASSERT_EQ(1u, fromRight.size());
    // From the right (90, 0) global z runs to the left: the tail stands to
    // the right of the tip (the fit, and so the length, differ in this view).
    EXPECT_GT(fromRight[0].Points[0].X, fromRight[0].Points[1].X + 20);
    // The arrow lies level on the screen, since the vertical angle is 0.
    EXPECT_EQ(fromRight[0].Points[1].Y, fromRight[0].Points[0].Y);
}

TEST(Loads, OnJointsOrMembersThatAreNotThereAreLeftOut) {
    TStructuur s = ExampleFrame();
    // The portal has four joints and three members, so number 99 names nothing. Such a load is
    // skipped, and the valid one added after it is still drawn at full length.
    s.JointLoads.Add(JointLoad(99, 0, -10));
    s.JointLoads.Add(JointLoad(2, 0, -10));
    s.MemberLoads.Add(MemberLoad(99, 1, 1, -10));
    TLoadPaint paint;
    paint.Run(s);
    const auto arrows = paint.Arrows();
    ASSERT_EQ(1u, arrows.size());
    EXPECT_EQ(DownArrow(80, 168, 48), arrows[0].Points);
}

// An arrow drawn again at the same place in the same pen adds no pixel and is
// left out; once a moment symbol (another pen) was drawn over them, the
// arrows are drawn again.
TEST(MemberLoads, AnArrowAlreadyThereIsNotDrawnAgain) {
    TStaafbelast moment = MemberLoad(2, 2, 5, 0);
    moment.Fz1 = 5;
    const TStaafbelast uniform = MemberLoad(2, 3, 0, -10);
    struct Case {
        const char* Name;
        std::vector<TStaafbelast> Loads;
        std::size_t Arrows;
        std::size_t Tails; // the line along the arrows' tails of each uniform load
    } cases[] = {
        {"one uniform load", {uniform}, 7, 1},
        {"the same load twice", {uniform, uniform}, 7, 2},
        {"a moment between them", {uniform, moment, uniform}, 14, 2},
        {"another value", {uniform, MemberLoad(2, 3, 0, -5)}, 14, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStructuur s = ExampleFrame();
        s.CaseFactors[1] = 1;
        for (const TStaafbelast& load : c.Loads)
            s.MemberLoads.Add(load);
        TLoadPaint paint;
        paint.Run(s);
        EXPECT_EQ(paint.Arrows().size(), c.Arrows);
        std::size_t tails = 0;
        for (const TCanvasOp& op : paint.canvas.OfKind(Kind::Line))
            tails += op.Pen.Color == ForceColour;
        EXPECT_EQ(tails, c.Tails);
    }
}
