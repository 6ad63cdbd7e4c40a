// The fit of a structure to the window and the joint screen positions.
#include <cmath>

#include "DrawingFixtures.h"
#include "drawing/DrawContext.h"
#include "support/TestSupport.h"

using Kind = TCanvasOp::TKind;

TEST(Fit, WorkedExampleGivesScaleOffsetAndJointPositions) {
    TStructuur s = ExampleFrame();
    TPaint paint;
    paint.Run(s);
    // Area 80..720 x 60..540; 640 px over 10 m; 5 m x 64 fits in 480.
    EXPECT_EQ(64.0, paint.state.DrawScale.X);
    EXPECT_EQ(64.0, paint.state.DrawScale.Y);
    EXPECT_EQ((TPoint{80, 92}), paint.state.DrawOffset);
    ASSERT_EQ(4, paint.state.Figure.Count());
    EXPECT_EQ((TFigurePoint{80, 488}), paint.state.Figure.Point(1));
    EXPECT_EQ((TFigurePoint{80, 168}), paint.state.Figure.Point(2));
    EXPECT_EQ((TFigurePoint{720, 168}), paint.state.Figure.Point(3));
    EXPECT_EQ((TFigurePoint{720, 488}), paint.state.Figure.Point(4));
}

TEST(Fit, ContextOfTheWorkedExample) {
    TStructuur s = ExampleFrame();
    TRecordingCanvas canvas;
    TLibrary library;
    TDrawState state;
    TDrawContext dc(canvas, s, library, state, 800, 600, 0, 0);
    EXPECT_EQ(80, dc.XMinPix);
    EXPECT_EQ(720, dc.XMaxPix);
    EXPECT_EQ(60, dc.YMinPix);
    EXPECT_EQ(540, dc.YMaxPix);
    EXPECT_EQ(64, dc.MaxArrow);
    dc.MaxLoad = 10;
    dc.ComputeBounds();
    dc.ComputeScale();
    // 10 kN over sqrt(64) = 8 and 6.
    EXPECT_TRUE(Near(10.0 / 8 / 6, dc.LoadScale));
}

TEST(Fit, LargestFactoredLoadIsTakenWhileLoadsAreShown) {
    TStructuur s = ExampleFrame();
    s.CaseFactors[1] = 2;
    TKnoopBelast load;
    load.Joint = 2;
    load.LoadCase = 1;
    load.Fx = -5; // 10 kN once factored
    s.JointLoads.Add(load);
    TRecordingCanvas canvas;
    TLibrary library;
    TDrawState state;
    TDrawContext shown(canvas, s, library, state, 800, 600, 0, 0);
    EXPECT_TRUE(Near(10, shown.MaxLoad));
    s.View.ShowForces = false;
    TDrawContext hidden(canvas, s, library, state, 800, 600, 0, 0);
    EXPECT_EQ(0.0, hidden.MaxLoad);
}

TEST(Fit, ShapesOfStructure) {
    struct Case {
        const char* Name;
        double X1, Y1, X2, Y2;
        double Scale;
        TFigurePoint P1, P2;
    };
    // 800 x 600: area 80..720 x 60..540, centre (400, 252), screen y = 580 - (...).
    const Case cases[] = {
        // 8 m beam: the width alone sets the scale, 640 / 8.
        {"horizontal beam", 0, 0, 8, 0, 80, {80, 328}, {720, 328}},
        // 1 x 12 m: 12 x 640 is too tall, so 480 / 12; centred horizontally.
        {"tall and narrow", 0, 0, 1, 12, 40, {380, 568}, {420, 88}},
        // Seen the other way round the same fit.
        {"negative coordinates", -10, -5, 0, 0, 64, {80, 488}, {720, 168}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStructuur s;
        AddJoint(s, c.X1, c.Y1);
        AddJoint(s, c.X2, c.Y2);
        AddMember(s, 1, 2);
        TPaint paint;
        paint.Run(s);
        EXPECT_EQ(c.Scale, paint.state.DrawScale.X);
        EXPECT_EQ(c.Scale, paint.state.DrawScale.Y);
        EXPECT_EQ(c.P1, paint.state.Figure.Point(1));
        EXPECT_EQ(c.P2, paint.state.Figure.Point(2));
    }
}

TEST(Fit, SingleJointSitsAtTheCentreOfTheArea) {
    TStructuur s;
    AddJoint(s, 3, 7);
    TPaint paint;
    paint.Run(s);
    // Both extents 0.1 m: the height, 480 / 0.1, is the smaller fit.
    EXPECT_EQ(4800.0, paint.state.DrawScale.X);
    EXPECT_EQ((TFigurePoint{400, 328}), paint.state.Figure.Point(1));
    paint.state.Pan = {30, 20};
    paint.Run(s);
    EXPECT_EQ((TFigurePoint{430, 348}), paint.state.Figure.Point(1));
    // A member with a length gives the width instead: 640 / 2.
    TStaaf member;
    member.Number = 1;
    member.Joint1 = member.Joint2 = 1;
    member.Length = 2;
    s.Members.Add(member);
    paint.state.Pan = {};
    paint.Run(s);
    EXPECT_EQ(320.0, paint.state.DrawScale.X);
    EXPECT_EQ((TFigurePoint{400, 328}), paint.state.Figure.Point(1));
}

TEST(Fit, ZoomGrowsAroundTheSameCentreAndPanShifts) {
    TStructuur s = ExampleFrame();
    TPaint paint;
    paint.state.ZoomFactor = 2;
    paint.Run(s);
    EXPECT_EQ(128.0, paint.state.DrawScale.X);
    // Offset 400 - 640 and 252 - 320: the midpoint (5, 2.5) m stays at (400, 328).
    EXPECT_EQ((TPoint{-240, -68}), paint.state.DrawOffset);
    EXPECT_EQ((TFigurePoint{-240, 648}), paint.state.Figure.Point(1));
    EXPECT_EQ((TFigurePoint{1040, 8}), paint.state.Figure.Point(3));

    paint.state.ZoomFactor = 1;
    paint.state.Pan = {30, 20};
    paint.Run(s);
    EXPECT_EQ((TFigurePoint{110, 508}), paint.state.Figure.Point(1));
    EXPECT_EQ((TFigurePoint{750, 188}), paint.state.Figure.Point(3));
}

TEST(Fit, ZoomBeyondThePixelRangeKeepsEveryJointOnItsSide) {
    TStructuur s = ExampleFrame();
    TPaint paint;
    // 64e9 px per metre: the midpoint (5, 2.5) m is centred, so joint 1 lies
    // 3.2e11 px left of it and 1.6e11 px below, joint 3 as far right and up.
    paint.state.ZoomFactor = 1e9;
    paint.state.Pan = {-100000, 300};
    paint.Run(s);
    // Kept within 2^30 pixels, so that the labels beside them stay in range.
    const int32_t most = 1 << 30;
    EXPECT_EQ((TFigurePoint{-most, most}), paint.state.Figure.Point(1));
    EXPECT_EQ((TFigurePoint{most, -most}), paint.state.Figure.Point(3));
    const TCanvasOp* label = paint.canvas.FindText("1");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ((TPoint{-most + 10, most - 15}), label->Points[0]);
}

TEST(Fit, ExtentTakesTheDisplacedJoints) {
    TStructuur s = ExampleFrame(); // plane frame: three values per joint
    s.Calculated = true;
    s.View.DisplacementFactor = 10;
    s.Displacements.assign(12, 0.0);
    s.Displacements[3 * 2 + 0] = 0.5; // joint 3 moves 5 m to the right once scaled
    TPaint paint;
    paint.Run(s);
    // Extent 0..15 m wide: 640 / 15.
    EXPECT_TRUE(Near(640.0 / 15, paint.state.DrawScale.X));
    s.View.ShowDisplacements = false;
    paint.Run(s);
    EXPECT_EQ(64.0, paint.state.DrawScale.X);
}

TEST(Fit, DiagramModeFitsTheSelectedMembersAtNineTenths) {
    TStructuur s = ExampleFrame();
    s.Calculated = true;
    s.View.ShowNTM = true;
    s.Displacements.assign(12, 0.0);
    s.Members.Member(2).NtmSelected = true; // the beam, 10 m at y = 5
    TPaint paint;
    paint.library.Colors.Structure = RGBColor(1, 2, 3);
    paint.Run(s);
    EXPECT_TRUE(Near(64 * 0.9, paint.state.DrawScale.X));
    // Offset 400 - 288 and 252 - 288.
    EXPECT_EQ((TPoint{112, -36}), paint.state.DrawOffset);
    EXPECT_EQ((TFigurePoint{112, 328}), paint.state.Figure.Point(2));
    EXPECT_TRUE(s.View.ShowNTM);
    // Of the members only the chosen one is drawn.
    int structureLines = 0;
    for (const TCanvasOp& line : paint.canvas.OfKind(Kind::Line))
        structureLines += line.Pen.Color == paint.library.Colors.Structure;
    EXPECT_EQ(1, structureLines);
}

TEST(Fit, DiagramRequestIsDroppedForATrussOrWithoutResults) {
    for (bool frame : {false, true}) {
        SCOPED_TRACE(frame ? "frame without results" : "truss");
        TStructuur s = ExampleFrame();
        s.IsFrame = frame;
        s.Calculated = !frame;
        s.Displacements.assign(12, 0.0);
        s.View.ShowNTM = true;
        s.View.ShowDisplacements = false;
        TPaint paint;
        paint.Run(s);
        EXPECT_FALSE(s.View.ShowNTM);
        EXPECT_EQ(64.0, paint.state.DrawScale.X);
        EXPECT_EQ(3u, paint.canvas.OfKind(Kind::Line).size());
    }
}

TEST(Fit, NoJointsLeavesTheLastPaintsValues) {
    TStructuur s = ExampleFrame();
    TPaint paint;
    paint.Run(s);
    TStructuur empty;
    empty.View.ShowNTM = true;
    paint.Run(empty);
    EXPECT_EQ(64.0, paint.state.DrawScale.X);
    EXPECT_EQ((TPoint{80, 92}), paint.state.DrawOffset);
    EXPECT_EQ(4, paint.state.Figure.Count());
    EXPECT_TRUE(empty.View.ShowNTM);
}

TEST(Fit, WindowOfNoSizeOrForceFactorZeroDoesNotFail) {
    TStructuur s = ExampleFrame();
    for (int w : {0, 1}) {
        TRecordingCanvas canvas;
        TLibrary library;
        TDrawState state;
        s.View.ForceFactor = w == 0 ? 1.0 : 0.0;
        TDrawContext dc(canvas, s, library, state, w, w, 0, 0);
        dc.MaxLoad = 10;
        dc.ComputeBounds();
        dc.ComputeScale();
        EXPECT_TRUE(std::isfinite(dc.LoadScale));
        DrawStructure(canvas, w, w, s, library, state, 0, 0);
    }
}

TEST(Projection, SpaceViewFollowsTheAngles) {
    struct Case {
        int32_t H, V;
        TVec3 P;
        double Sx, Sy;
    };
    const Case cases[] = {
        {0, 0, {1, 2, 3}, 1, 2},   // from the front: z drops out
        {90, 0, {1, 2, 3}, -3, 2}, // from the side: x is depth
        {0, 90, {1, 2, 3}, 1, -3}, // from above: z points down the screen
        {30, 0, {2, 0, 0}, 2 * std::cos(30 * DegToRad), 0},
        {30,
         45,
         {0, 0, 1},
         -std::sin(30 * DegToRad),
         -std::cos(30 * DegToRad) * std::sin(45 * DegToRad)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.H << " " << c.V);
        const TViewPoint p = ProjectPoint(true, c.H * DegToRad, c.V * DegToRad, c.P);
        EXPECT_TRUE(Near(c.Sx, p.X, 1e-7, 1e-7));
        EXPECT_TRUE(Near(c.Sy, p.Y, 1e-7, 1e-7));
    }
    // A plane structure ignores both the angles and z.
    const TViewPoint plane = ProjectPoint(false, 0.5, 0.5, {1, 2, 3});
    EXPECT_EQ(1.0, plane.X);
    EXPECT_EQ(2.0, plane.Y);
}

TEST(Projection, LocalAndGlobalAxesTurnBothWays) {
    struct Case {
        const char* Name;
        bool Is3D;
        double Cx, Cy, Cz;
    };
    const double r = 1 / std::sqrt(3.0);
    const Case cases[] = {{"plane inclined", false, 0.6, 0.8, 0},
                          {"space inclined", true, r, r, r},
                          {"space vertical up", true, 0, 1, 0},
                          {"space vertical down", true, 0, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The local x axis is the member's direction.
        TVec3 x{1, 0, 0};
        LocalToGlobal(c.Cx, c.Cy, c.Cz, c.Is3D, x);
        EXPECT_TRUE(Near(c.Cx, x.X, 0, 1e-12));
        EXPECT_TRUE(Near(c.Cy, x.Y, 0, 1e-12));
        EXPECT_TRUE(Near(c.Cz, x.Z, 0, 1e-12));
        const TVec3 v{0.3, -1.2, c.Is3D ? 2.5 : 0};
        TVec3 g = v;
        LocalToGlobal(c.Cx, c.Cy, c.Cz, c.Is3D, g);
        const TVec3 back = GlobalToLocal(c.Cx, c.Cy, c.Cz, c.Is3D, g);
        EXPECT_TRUE(Near(v.X, back.X, 0, 1e-12));
        EXPECT_TRUE(Near(v.Y, back.Y, 0, 1e-12));
        EXPECT_TRUE(Near(v.Z, back.Z, 0, 1e-12));
    }
    // A vertical member: its local y lies along -x global.
    TVec3 y{0, 1, 0};
    LocalToGlobal(0, 1, 0, true, y);
    EXPECT_EQ(-1.0, y.X);
    EXPECT_EQ(0.0, y.Y);
}

TEST(DisplacedJoint, EachStructureTypeReadsItsOwnBlockOfTheDisplacements) {
    struct Case {
        const char* Name;
        bool Is3D, IsFrame;
        double Dx, Dy, Dz; // the joint's move, worked out by hand
    };
    // Joint 1 at (1, 2, 3) owns block 2; D[i] = 0.01 (i + 1) m, factor 10, so
    // the move from D[i] is 0.1 (i + 1) m. Rotations and, in the plane, z play
    // no part.
    const Case cases[] = {
        {"plane truss: D[2], D[3]", false, false, 0.3, 0.4, 0},
        {"space truss: D[3], D[4], D[5]", true, false, 0.4, 0.5, 0.6},
        {"plane frame: D[3], D[4]", false, true, 0.4, 0.5, 0},
        {"space frame: D[6], D[7], D[8]", true, true, 0.7, 0.8, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStructuur s;
        s.Is3D = c.Is3D;
        s.IsFrame = c.IsFrame;
        s.Calculated = true;
        s.View.DisplacementFactor = 10;
        AddJoint(s, 1, 2, 3).Seq = 2;
        AddJoint(s, 5, 5, 5).Seq = 1;
        for (int i = 0; i < 12; ++i)
            s.Displacements.push_back(0.01 * (i + 1));
        // From the front x and y are seen, from above x and -z.
        for (int32_t v : {0, 90}) {
            SCOPED_TRACE(v);
            s.View.AngleH = 0;
            s.View.AngleV = v;
            TRecordingCanvas canvas;
            TLibrary library;
            TDrawState state;
            TDrawContext dc(canvas, s, library, state, 800, 600, 0, 0);
            const TViewPoint p = dc.DisplacedPosition(1, 1, 2, 3);
            EXPECT_TRUE(Near(1 + c.Dx, p.X, 0, 1e-6));
            if (c.Is3D && v == 90)
                EXPECT_TRUE(Near(-(3 + c.Dz), p.Y, 0, 1e-6));
            else
                EXPECT_TRUE(Near(2 + c.Dy, p.Y, 0, 1e-6));
        }
    }
}
