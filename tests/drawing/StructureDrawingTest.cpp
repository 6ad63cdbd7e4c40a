// Members, hinges, numbers, supports, member axes and the deformed shape, read
// from the recorder.
#include <cmath>

#include "DrawingFixtures.h"
#include "drawing/DrawContext.h"
#include "support/TestSupport.h"

using Kind = TCanvasOp::TKind;

namespace {

// The low byte of a TColor holds red, so 0x0000FF is red here and not blue as in web notation.
constexpr TColor Red = 0x0000FF;

// Every colour set here differs from the others, so a part drawn with the wrong entry fails its
// comparison instead of matching by chance. Reset comes first because it would otherwise overwrite
// the values assigned below it.
TLibrary ColouredLibrary() {
    TLibrary library;
    library.Colors.Reset();
    library.Colors.Structure = RGBColor(1, 2, 3);
    library.Colors.Joints = RGBColor(4, 5, 6);
    library.Colors.Members = RGBColor(7, 8, 9);
    library.Colors.Displacements = RGBColor(10, 11, 12);
    return library;
}

// The texts keep the order in which they were drawn. The tests pick them by index, so a change in
// drawing order breaks them even when every label is right.
std::vector<TCanvasOp> TextsOf(const TRecordingCanvas& canvas) {
    return canvas.OfKind(Kind::Text);
}

} // namespace

// The expected id is 8000 plus three digits: hundreds for the direction across the screen, tens
// for the one up the screen, units for the rotation in the screen plane. In the first two digits 1
// is a restraint and 2 a spring. One spring suppresses every plain restraint, so "RS   R" gives
// 8020 and not 8121.
TEST(SupportSymbolChoice, CodesAndViewGiveThePicture) {
    struct Case {
        const char* Name;
        bool Is3D, IsFrame;
        int32_t H, V;
        // The view picks which codes fill the digits. From the front they are x, y and rz; from
        // above x, z and ry; from the side z, y and rx. So " RR  R" is 8011 from the front, but
        // 8010 from above, where ry is blank.
        const char* Codes; // x, y, z, rx, ry, rz
        int32_t Id;
    };
    const Case cases[] = {
        {"free", false, true, 0, 0, "      ", 8000},
        {"rotation only", false, true, 0, 0, "     R", 8001},
        {"second", false, true, 0, 0, " R    ", 8010},
        {"second and rotation", false, true, 0, 0, " R   R", 8011},
        {"spring second", false, true, 0, 0, " S    ", 8020},
        {"first", false, true, 0, 0, "R     ", 8100},
        {"first and rotation", false, true, 0, 0, "R    R", 8101},
        {"pinned", false, true, 0, 0, "RR    ", 8110},
        {"fixed", false, true, 0, 0, "RR   R", 8111},
        {"spring first, y restraint not shown", false, true, 0, 0, "SR    ", 8200},
        {"springs both", false, true, 0, 0, "SS    ", 8220},
        {"prescribed counts as restrained", false, true, 0, 0, "DD    ", 8110},
        {"spring replaces the rotation", false, true, 0, 0, "RS   R", 8020},
        {"prescribed rotation does not count", false, true, 0, 0, "RR   D", 8110},
        {"truss ignores the rotation", false, false, 0, 0, "RR   R", 8110},
        {"plane ignores the view", false, true, 90, 90, "RR   R", 8111},
        {"space from the front", true, true, 0, 0, " RR  R", 8011},
        {"same support from above", true, true, 0, 90, " RR  R", 8010},
        {"default view looks along z", true, true, 20, 20, "RR   R", 8111},
        {"from the side: z, y, rotation x", true, true, 90, 0, " RRR  ", 8111},
        {"from the side above: z, x, rotation y", true, true, 90, 90, "R   R ", 8011},
        {"space truss from above", true, false, 0, 90, "R R R ", 8110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSteun support;
        // The loop reads six characters without checking the length, so every Codes string in the
        // table must be padded with blanks to exactly six.
        for (int i = 0; i < 6; ++i)
            support.Codes[static_cast<std::size_t>(i)] = c.Codes[i];
        EXPECT_EQ(c.Id,
                  SupportSymbolId(support, c.Is3D, c.IsFrame, c.H * DegToRad, c.V * DegToRad));
    }
}

TEST(SupportDrawing, PicturesStandBelowOrLeftOfTheirJoints) {
    TStructuur s = ExampleFrame();
    AddSupport(s, 1, "RR   R");
    AddSupport(s, 4, "R     ");
    TPaint paint;
    paint.Run(s);
    const auto symbols = paint.canvas.OfKind(Kind::Support);
    ASSERT_EQ(2u, symbols.size());
    // Joint 1 at (80, 488), joint 4 at (720, 488).
    EXPECT_EQ(8111, symbols[0].SymbolId);
    // A support that holds the joint vertically hangs under it: 80 - 15 = 65 and 488 + 1 = 489.
    EXPECT_EQ((TPoint{65, 489}), symbols[0].Points[0]);
    EXPECT_EQ(8100, symbols[1].SymbolId);
    // With only the horizontal direction held, the picture moves to the left of the joint, level
    // with it: 720 - 31 = 689 and 488 - 15 = 473.
    EXPECT_EQ((TPoint{689, 473}), symbols[1].Points[0]);
    // Drawn first, so the members lie over them.
    EXPECT_EQ(Kind::Support, paint.canvas.Ops.front().Kind);

    s.View.ShowRestraints = false;
    // The same TPaint is run again, and the check for no supports holds only if the operations of
    // the first run are gone from the canvas.
    paint.Run(s);
    EXPECT_TRUE(paint.canvas.OfKind(Kind::Support).empty());
}

TEST(SupportDrawing, DiagramModeDrawsThoseOfTheSelectedMembers) {
    TStructuur s = ExampleFrame();
    AddSupport(s, 1, "RR   R");
    AddSupport(s, 2, "SS    ");
    AddSupport(s, 4, "RR    ");
    // Results have to be present before the paint, because it clears ShowNTM for a structure
    // without them and then draws the normal view. The twelve zeros below are three values for
    // each of the four joints.
    s.Calculated = true;
    s.View.ShowNTM = true;
    s.Displacements.assign(12, 0.0);
    s.Members.Member(1).NtmSelected = true;
    s.Members.Member(2).NtmSelected = true;
    TPaint paint;
    paint.Run(s);
    std::vector<int32_t> ids;
    // The ids are collected in drawing order, since the comparison covers the order and the
    // repeats as well as the set of pictures.
    for (const TCanvasOp& op : paint.canvas.OfKind(Kind::Support))
        ids.push_back(op.SymbolId);
    // Member 1 (1-2), then member 2 (2-3): joint 2 twice, joint 4 not at all.
    EXPECT_EQ((std::vector<int32_t>{8111, 8220, 8220}), ids);
}

TEST(HingeDrawing, CirclesSitTwoRadiiInsideTheReleasedEnds) {
    struct Case {
        // The drawing area runs from a tenth to nine tenths of the width, so 0.8 x Width over 8 m
        // leaves Width / 10. The three widths thus test the radius at 50, 100 and 10 pixels per
        // metre.
        int32_t Width; // an 8 m beam: width / 10 pixels per metre
        int32_t R;
    };
    const Case cases[] = {{500, 3}, {1000, 4}, {100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Width);
        TStructuur s;
        s.IsFrame = true;
        AddJoint(s, 0, 0);
        AddJoint(s, 8, 0);
        AddMember(s, 1, 2, '2');
        TPaint paint;
        paint.library = ColouredLibrary();
        paint.Run(s, c.Width, 600);
        const auto circles = paint.canvas.OfKind(Kind::Ellipse);
        ASSERT_EQ(2u, circles.size());
        // The height stays 600 and the beam is flat, so it lies at mid-height, 580 - 252 = 328,
        // for every width. Its ends fall on the left and right edges of the area.
        const int32_t y = 328, x1 = c.Width / 10, x2 = c.Width * 9 / 10;
        const int32_t r = c.R;
        // With the centre two radii in, the circle covers one to three radii from the joint. At
        // width 500 the joint is at 50 and r is 3, so the circle runs from 53 to 59.
        EXPECT_EQ((TPoint{x1 + 2 * r - r, y - r}), circles[0].Points[0]);
        EXPECT_EQ((TPoint{x1 + 2 * r + r, y + r}), circles[0].Points[1]);
        EXPECT_EQ((TPoint{x2 - 2 * r - r, y - r}), circles[1].Points[0]);
        EXPECT_EQ((TPoint{x2 - 2 * r + r, y + r}), circles[1].Points[1]);
        EXPECT_EQ(paint.library.Colors.Structure, circles[0].Pen.Color);
    }
}

TEST(HingeDrawing, OneEndOfAnInclinedMember) {
    struct Case {
        // B releases the first end, E the second and 2 both. 0 and an unknown code such as X draw
        // no circle.
        char Hinge;
        // Centres are rounded to the nearest pixel: 220 + 4.8 gives 225 and 568 - 6.4 gives 562 at
        // the first end, 580 - 4.8 gives 575 and 88 + 6.4 gives 94 at the second.
        std::vector<TPoint> Centres;
    };
    // (0, 0)-(3, 4) m at 120 px/m: ends (220, 568) and (580, 88); r = 4, so the
    // centre lies 8 px along (0.6, 0.8): 4.8 across and 6.4 up.
    const Case cases[] = {{'B', {{225, 562}}},
                          {'E', {{575, 94}}},
                          {'2', {{225, 562}, {575, 94}}},
                          {'0', {}},
                          {'X', {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hinge);
        TStructuur s;
        s.IsFrame = true;
        AddJoint(s, 0, 0);
        AddJoint(s, 3, 4);
        AddMember(s, 1, 2, c.Hinge);
        TPaint paint;
        paint.Run(s);
        EXPECT_EQ(120.0, paint.state.DrawScale.X);
        const auto circles = paint.canvas.OfKind(Kind::Ellipse);
        // This has to be an ASSERT: the loop below indexes Centres by the number of circles and
        // would read past its end if there were too many.
        ASSERT_EQ(c.Centres.size(), circles.size());
        for (std::size_t i = 0; i < circles.size(); ++i) {
            EXPECT_EQ((TPoint{c.Centres[i].X - 4, c.Centres[i].Y - 4}), circles[i].Points[0]);
            EXPECT_EQ((TPoint{c.Centres[i].X + 4, c.Centres[i].Y + 4}), circles[i].Points[1]);
        }
    }
}

TEST(NumberDrawing, JointNumbersBesideTheJointsSelectedInRed) {
    TStructuur s = ExampleFrame();
    TPaint paint;
    paint.library = ColouredLibrary();
    paint.Run(s, 800, 600, 3, 0);
    const auto texts = TextsOf(paint.canvas);
    ASSERT_EQ(6u, texts.size()); // and the axis letters x, y last
    // Each label stands 10 px right of its joint and 15 px above it, so joint 1 at (80, 488) gives
    // (90, 473).
    const TPoint at[4] = {{90, 473}, {90, 153}, {730, 153}, {730, 473}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(std::to_string(i + 1), texts[static_cast<std::size_t>(i)].Text);
        EXPECT_EQ(at[i], texts[static_cast<std::size_t>(i)].Points[0]);
        EXPECT_EQ(i + 1 == 3 ? Red : paint.library.Colors.Joints,
                  texts[static_cast<std::size_t>(i)].Font.Color);
    }
    // The last argument marks a joint's number just as the one before it does. Joint 3 must also
    // return to the normal colour, so no selection may linger from the previous run.
    paint.Run(s, 800, 600, 0, 1);
    EXPECT_EQ(Red, paint.canvas.FindText("1")->Font.Color);
    EXPECT_EQ(paint.library.Colors.Joints, paint.canvas.FindText("3")->Font.Color);
}

TEST(NumberDrawing, JointNumbersStayWithoutTheMembersAndGoWhenSwitchedOff) {
    TStructuur s = ExampleFrame();
    s.View.ShowMemberNumbers = true;
    // Hiding the structure takes the member numbers with it although their own switch is on: the
    // six texts are four joint numbers and two axis letters. The arrows of the axis symbol are
    // recorded as polylines, so they don't count as lines.
    s.View.ShowStructure = false;
    TPaint paint;
    paint.Run(s);
    EXPECT_EQ(6u, TextsOf(paint.canvas).size()); // with the axis letters
    EXPECT_TRUE(paint.canvas.OfKind(Kind::Line).empty());
    s.View.ShowJointNumbers = false;
    s.View.ShowStructure = true;
    s.View.ShowMemberNumbers = false;
    paint.Run(s);
    EXPECT_EQ(2u, TextsOf(paint.canvas).size()); // the axis letters only
    EXPECT_EQ(3u, paint.canvas.OfKind(Kind::Line).size());
}

TEST(NumberDrawing, MemberNumberAndSectionNameShareTheMidpoint) {
    TStructuur s = ExampleFrame();
    s.View.ShowJointNumbers = false;
    s.View.ShowMemberNumbers = true;
    s.View.ShowSections = true;
    // The leading blank must be stripped before drawing, as the text expected below starts with
    // the I.
    s.Members.Member(2).SectionName = " IPE 300";
    // The label shows the Number field and not the member's place in the list. Numbers under three
    // digits are padded on the left to three characters.
    s.Members.Member(3).Number = 1234;
    TPaint paint;
    paint.library = ColouredLibrary();
    paint.Run(s);
    // Each member writes its number and then its section name, so member 2 has indexes 2 and 3,
    // and the third member starts at 4.
    const auto texts = TextsOf(paint.canvas);
    ASSERT_EQ(8u, texts.size()); // the axis letters last
    // Member 2 from (80, 168) to (720, 168); the number first, the name over it.
    EXPECT_EQ("  2", texts[2].Text);
    EXPECT_EQ((TPoint{400, 168}), texts[2].Points[0]);
    EXPECT_EQ("IPE 300", texts[3].Text);
    EXPECT_EQ((TPoint{400, 168}), texts[3].Points[0]);
    EXPECT_EQ(paint.library.Colors.Members, texts[3].Font.Color);
    // A longer number is written whole. Member 3 from (720, 488) to (720, 168).
    EXPECT_EQ("1234", texts[4].Text);
    EXPECT_EQ((TPoint{720, 328}), texts[4].Points[0]);
}

TEST(MemberDrawing, LinesJoinTheEndJointsInTheStructureColour) {
    TStructuur s = ExampleFrame();
    TPaint paint;
    paint.library = ColouredLibrary();
    paint.Run(s);
    const auto lines = paint.canvas.OfKind(Kind::Line);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ((std::vector<TPoint>{{80, 488}, {80, 168}}), lines[0].Points);
    EXPECT_EQ((std::vector<TPoint>{{80, 168}, {720, 168}}), lines[1].Points);
    // A line starts at the member's first joint, which for member 3 is joint 4, so its points run
    // upward. Swapping them would fail although the picture would look the same.
    EXPECT_EQ((std::vector<TPoint>{{720, 488}, {720, 168}}), lines[2].Points);
    for (const TCanvasOp& line : lines) {
        EXPECT_EQ(paint.library.Colors.Structure, line.Pen.Color);
        EXPECT_EQ(1, line.Pen.Width);
        EXPECT_EQ(TPenStyle::Solid, line.Pen.Style);
    }
}

TEST(DeformedShape, DisplacedMembersRedWhereTheCheckFailed) {
    TStructuur s = ExampleFrame();
    s.Calculated = true;
    s.View.DisplacementFactor = 10;
    // Joints 2 and 3 swap their place in the equations.
    s.Joints.Joint(2).Seq = 3;
    s.Joints.Joint(3).Seq = 2;
    s.Displacements.assign(12, 0.0);
    // A joint's block starts at 3 x (Seq - 1), with x, y and rotation in that order, so this is
    // index 7. The value becomes -0.05 x 10 = -0.5 m, and at 64 px per metre 168 + 32 = 200.
    s.Displacements[3 * (3 - 1) + 1] = -0.05; // joint 2 (block 3): 0.5 m down once scaled
    s.Displacements[3 * (2 - 1) + 1] = -0.05; // joint 3 (block 2)
    s.Displacements[3 * (2 - 1) + 2] = 0.3;   // a rotation: not drawn
    // Member 2 is left out on purpose: its CheckOK stays false, which is what turns its displaced
    // line red below.
    s.Members.Member(1).CheckOK = true;
    s.Members.Member(3).CheckOK = true;
    TPaint paint;
    paint.library = ColouredLibrary();
    paint.Run(s);
    const auto lines = paint.canvas.OfKind(Kind::Line);
    // The first three lines are the undeformed members and the last three the displaced ones, in
    // the same member order.
    ASSERT_EQ(6u, lines.size());
    // The extent stays 10 x 5 m: joints 2 and 3 drawn 0.5 m lower, at y = 200.
    EXPECT_EQ((std::vector<TPoint>{{80, 488}, {80, 200}}), lines[3].Points);
    EXPECT_EQ((std::vector<TPoint>{{80, 200}, {720, 200}}), lines[4].Points);
    EXPECT_EQ((std::vector<TPoint>{{720, 488}, {720, 200}}), lines[5].Points);
    EXPECT_EQ(paint.library.Colors.Displacements, lines[3].Pen.Color);
    EXPECT_EQ(Red, lines[4].Pen.Color);
    EXPECT_EQ(paint.library.Colors.Displacements, lines[5].Pen.Color);

    s.View.ShowDisplacements = false;
    paint.Run(s);
    EXPECT_EQ(3u, paint.canvas.OfKind(Kind::Line).size());
}

TEST(DeformedShape, SpaceTrussUsesThreeValuesPerJoint) {
    TStructuur s;
    s.Is3D = true;
    s.View.AngleH = 0;
    s.View.AngleV = 0;
    s.View.DisplacementFactor = 1;
    AddJoint(s, 0, 0);
    AddJoint(s, 10, 5);
    AddMember(s, 1, 2);
    s.Calculated = true;
    // Joint 2 owns indexes 3 to 5. Read with two values per joint, as for a plane truss, it would
    // get two zeros and not move. Here it drops from 5 m to 4 m, and 488 - 4 x 64 = 232.
    s.Displacements = {0, 0, 0, 0, -1, 7}; // joint 2: 1 m down, z unseen from the front
    s.Members.Member(1).CheckOK = true;
    TPaint paint;
    paint.Run(s);
    // Extent x 0..10, y 0..5 (4 m displaced lies inside): the worked example fit.
    const auto lines = paint.canvas.OfKind(Kind::Line);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ((std::vector<TPoint>{{80, 488}, {720, 232}}), lines[1].Points);
}

TEST(LocalAxes, LengthFollowsTheScaleBetweenLimits) {
    struct Case {
        double Scale;
        // Between the limits the arrow is as long as one metre on the screen, so a scale of 30
        // gives 30 px. Below 10 and above 50 it stops at those values.
        int32_t L;
    };
    const Case cases[] = {{5, 10}, {30, 30}, {200, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scale);
        TStructuur s;
        s.IsFrame = true;
        AddJoint(s, 0, 0);
        AddJoint(s, 4, 0);
        AddMember(s, 1, 2);
        TLibrary library = ColouredLibrary();
        TDrawState state;
        state.DrawScale = {c.Scale, c.Scale};
        // The function takes its positions and scale from the state a paint leaves behind, so the
        // test fills them in by hand. Points go in by joint order, and the odd sum 100 + 301 = 401
        // checks that the midpoint is cut to 200.
        state.Figure.Add({100, 300});
        state.Figure.Add({301, 300});
        TRecordingCanvas canvas;
        DrawMemberLocalAxes(canvas, s, library, state, 1);
        const auto texts = TextsOf(canvas);
        const auto arrows = canvas.OfKind(Kind::Polyline);
        // A plane member shows x and y only; the midpoint divides down: 200.
        ASSERT_EQ(2u, texts.size());
        ASSERT_EQ(2u, arrows.size());
        EXPECT_EQ("x", texts[0].Text);
        EXPECT_EQ((TPoint{200 + c.L + 5, 300}), texts[0].Points[0]);
        EXPECT_EQ("y", texts[1].Text);
        EXPECT_EQ((TPoint{205, 300 - c.L}), texts[1].Points[0]);
        ASSERT_EQ(8u, arrows[0].Points.size());
        EXPECT_EQ((TPoint{200, 300}), arrows[0].Points[0]);
        EXPECT_EQ((TPoint{200 + c.L, 300}), arrows[0].Points[1]);
        // The arrowhead's first corner lies 6 px back from the tip and 2 px to the side.
        EXPECT_EQ((TPoint{200 + c.L - 6, 302}), arrows[0].Points[2]);
        EXPECT_EQ((TPoint{200, 300 - c.L}), arrows[1].Points[1]);
        EXPECT_EQ(library.Colors.Joints, arrows[0].Pen.Color);
    }
}

TEST(LocalAxes, SpaceMemberShowsThreeAxesTurnedByItsAngle) {
    TStructuur s;
    s.Is3D = true;
    s.IsFrame = true;
    s.View.AngleH = 0;
    s.View.AngleV = 0;
    AddJoint(s, 0, 0);
    AddJoint(s, 4, 0);
    // The angle is in degrees. Without the roll, local y would point up the screen and its label
    // would stand at (205, 270), so the expected points below fail if the angle is ignored.
    AddMember(s, 1, 2).Angle = 90;
    TLibrary library;
    TDrawState state;
    state.DrawScale = {30, 30};
    state.Figure.Add({100, 300});
    state.Figure.Add({300, 300});
    // A force factor changes nothing: the arrows stay L long.
    s.View.ForceFactor = 4;
    TRecordingCanvas canvas;
    DrawMemberLocalAxes(canvas, s, library, state, 1);
    const auto texts = TextsOf(canvas);
    const auto arrows = canvas.OfKind(Kind::Polyline);
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ("z", texts[2].Text);
    // Rolled a quarter: local y is global z, at the viewer, so its label sits
    // at the midpoint; local z is global -y, 30 px down the screen.
    EXPECT_EQ((TPoint{205, 300}), texts[1].Points[0]);
    EXPECT_EQ((TPoint{205, 330}), texts[2].Points[0]);
    EXPECT_EQ((TPoint{200, 330}), arrows[2].Points[1]);
    EXPECT_EQ((TPoint{230, 300}), arrows[0].Points[1]);
}

TEST(LocalAxes, DrawnInThePaintForRolledMembersWhileLoadsAreShown) {
    TStructuur s = ExampleFrame();
    s.View.ShowJointNumbers = false;
    s.Members.Member(2).Angle = 30;
    // The hinge makes this member draw something after its own axes, which use the joint colour. A
    // pen that isn't set back would show in the circle and in member 3's line.
    s.Members.Member(2).Hinge = 'E';
    TPaint paint;
    paint.library = ColouredLibrary();
    paint.Run(s);
    // Two member axes, then the two arrows of the global axis symbol.
    EXPECT_EQ(4u, paint.canvas.OfKind(Kind::Polyline).size());
    // The hinge after the axes is back in the structure colour.
    const auto circles = paint.canvas.OfKind(Kind::Ellipse);
    ASSERT_EQ(1u, circles.size());
    EXPECT_EQ(paint.library.Colors.Structure, circles[0].Pen.Color);
    EXPECT_EQ(paint.library.Colors.Structure, paint.canvas.OfKind(Kind::Line)[2].Pen.Color);

    // Only the two arrows of the rolled member go with the loads; the global axis symbol doesn't
    // depend on this switch.
    s.View.ShowForces = false;
    paint.Run(s);
    EXPECT_EQ(2u, paint.canvas.OfKind(Kind::Polyline).size());
}

TEST(LocalAxes, MemberOutsideTheListsDrawsNothing) {
    TStructuur s = ExampleFrame();
    TLibrary library;
    TDrawState state; // no paint yet: no positions
    TRecordingCanvas canvas;
    // Member 1 exists but its joints have no screen positions yet, while member 9 is not in the
    // structure at all. Both calls must return before anything reaches the canvas.
    DrawMemberLocalAxes(canvas, s, library, state, 1);
    DrawMemberLocalAxes(canvas, s, library, state, 9);
    EXPECT_TRUE(canvas.Ops.empty());
}
