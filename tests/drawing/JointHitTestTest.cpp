// Selecting joints by their numbers between paints.
#include <string>

#include "DrawingFixtures.h"
#include "support/TestSupport.h"

using Kind = TCanvasOp::TKind;

namespace {

constexpr TColor Red = 0x0000FF;
constexpr TColor JointColour = RGBColor(4, 5, 6);

// Joint i at (100 i, 200); joints 9 and 10 close enough for their boxes to
// overlap.
struct THitFixture {
    TStructuur structure;
    TLibrary library;
    TDrawState state;
    TRecordingCanvas canvas;
    // The caller owns the selection and JointClick changes it in place, so it carries over from
    // one click to the next; 0 stands for no joint.
    int32_t selected1 = 0, selected2 = 0;
    int jointEditorOpened = 0, memberEditorOpened = 0;
    // Starts at -1, so that an editor that never opened differs from one that opened with nothing
    // selected.
    int32_t editorSaw1 = -1, editorSaw2 = -1;

    THitFixture() {
        library.Colors.Reset();
        library.Colors.Joints = JointColour;
        // The screen points are put in by hand, so no paint is needed. They must go in in joint
        // order, because point n belongs to joint n.
        for (int i = 1; i <= 8; ++i) {
            AddJoint(structure, i, 0);
            state.Figure.Add({100 * i, 200});
        }
        AddJoint(structure, 9, 0);
        state.Figure.Add({1000, 300});
        AddJoint(structure, 9.05, 0);
        state.Figure.Add({1005, 300});
    }

    bool Click(int32_t x, int32_t y, TMouseButton button = TMouseButton::Left) {
        TJointEditors editors;
        // The selection is copied while the editor opens, because JointClick has set it back to 0
        // by the time it returns.
        editors.ShowJointEditor = [this] {
            ++jointEditorOpened;
            editorSaw1 = selected1;
            editorSaw2 = selected2;
        };
        editors.ShowMemberEditor = [this] {
            ++memberEditorOpened;
            editorSaw1 = selected1;
            editorSaw2 = selected2;
        };
        return JointClick(canvas, structure, library, state, x, y, selected1, selected2, button,
                          editors);
    }
    // A click 5 px right of and 5 px above joint n's screen point.
    bool ClickJoint(int32_t n, TMouseButton button = TMouseButton::Left) {
        // The offset falls inside the 20 px box over the number; a click on the point itself would
        // be on the box's edge and miss.
        const TFigurePoint p = state.Figure.Point(n);
        return Click(p.X + 5, p.Y - 5, button);
    }
};

} // namespace

TEST(JointHitTest, BoxOverTheNumberExcludesItsEdges) {
    struct Case {
        int32_t X, Y;
        bool Hit;
    };
    // Joint 3 at (300, 200): the box is 300 < x < 320, 180 < y < 200.
    const Case cases[] = {
        {305, 195, true},  {301, 199, true},  {319, 181, true},
        {300, 195, false}, {320, 195, false}, {305, 200, false},
        {305, 180, false}, {300, 200, false}, {250, 190, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y));
        // A fresh fixture for each case: a joint left selected by the case before would turn the
        // next hit into the opening of an editor.
        THitFixture f;
        EXPECT_EQ(c.Hit, f.Click(c.X, c.Y));
        EXPECT_EQ(c.Hit ? 3 : 0, f.selected1);
        // A hit on an unselected joint records one operation, the number written in red; a miss
        // draws nothing.
        EXPECT_EQ(c.Hit ? 1u : 0u, f.canvas.Ops.size());
    }
}

TEST(JointHitTest, OverlappingBoxesGoToTheLowerNumber) {
    THitFixture f;
    // Joint 9's box spans x from 1000 to 1020 and joint 10's from 1005 to 1025, so x = 1012 lies
    // in both and x = 1022 in the second alone.
    EXPECT_TRUE(f.Click(1012, 290)); // in the boxes of joints 9 and 10
    EXPECT_EQ(9, f.selected1);
    EXPECT_TRUE(f.Click(1022, 290)); // only in joint 10's
    EXPECT_EQ(0, f.selected1);
    EXPECT_EQ(1, f.memberEditorOpened);
    EXPECT_EQ(10, f.editorSaw2);
}

TEST(JointHitTest, SecondClickOnTheSameJointOpensTheJointEditor) {
    THitFixture f;
    EXPECT_TRUE(f.ClickJoint(3));
    EXPECT_EQ(3, f.selected1);
    EXPECT_EQ(0, f.jointEditorOpened);
    // Selected: its number is written again in red over the old one.
    ASSERT_EQ(1u, f.canvas.Ops.size());
    EXPECT_EQ("3", f.canvas.Ops[0].Text);
    // The number stands 10 px right of and 15 px above the joint's point (300, 200); the rewrite
    // must land exactly there to cover the old one.
    EXPECT_EQ((TPoint{310, 185}), f.canvas.Ops[0].Points[0]);
    EXPECT_EQ(Red, f.canvas.Ops[0].Font.Color);

    EXPECT_TRUE(f.ClickJoint(3));
    EXPECT_EQ(1, f.jointEditorOpened);
    EXPECT_EQ(3, f.editorSaw1); // the editor read the selection
    EXPECT_EQ(0, f.selected1);
    EXPECT_EQ(0, f.selected2);
    // The joint is no longer selected, so the last thing drawn is its number in the normal colour.
    EXPECT_EQ(JointColour, f.canvas.Ops.back().Font.Color);
}

TEST(JointHitTest, ClickOnASecondJointOpensTheMemberEditor) {
    THitFixture f;
    f.ClickJoint(3);
    EXPECT_TRUE(f.ClickJoint(7));
    EXPECT_EQ(1, f.memberEditorOpened);
    EXPECT_EQ(0, f.jointEditorOpened);
    EXPECT_EQ(3, f.editorSaw1);
    EXPECT_EQ(7, f.editorSaw2);
    EXPECT_EQ(0, f.selected1);
    EXPECT_EQ(0, f.selected2);
    EXPECT_EQ("7", f.canvas.Ops.back().Text);
    EXPECT_EQ(JointColour, f.canvas.Ops.back().Font.Color);
}

TEST(JointHitTest, NewJointSelectionFromADoubleClick) {
    // A selection beyond the joints stands for a new joint: the member
    // editor opens for it and the joint clicked.
    THitFixture f;
    // With ten joints this is 11, a number that has no screen point, so the click has to manage
    // without a label for it.
    f.selected1 = f.structure.Joints.Count() + 1;
    EXPECT_TRUE(f.ClickJoint(2));
    EXPECT_EQ(1, f.memberEditorOpened);
    EXPECT_EQ(11, f.editorSaw1);
    EXPECT_EQ(2, f.editorSaw2);
}

TEST(JointHitTest, RightClickDeselectsAtOnce) {
    THitFixture f;
    // Both halves of the selection name the joint, and the right click has to clear the two of
    // them.
    f.selected1 = 3;
    f.selected2 = 3;
    EXPECT_TRUE(f.ClickJoint(3, TMouseButton::Right));
    EXPECT_EQ(0, f.selected1);
    EXPECT_EQ(0, f.selected2);
    ASSERT_EQ(1u, f.canvas.Ops.size());
    EXPECT_EQ(JointColour, f.canvas.Ops[0].Font.Color);
    // On a joint that is not selected it changes nothing but the label.
    f.selected1 = 4;
    EXPECT_TRUE(f.ClickJoint(5, TMouseButton::Right));
    EXPECT_EQ(4, f.selected1);
    EXPECT_EQ(0, f.jointEditorOpened + f.memberEditorOpened);
}

// The return value still tells a hit from a miss, but the selection and the canvas stay as they
// were.
TEST(JointHitTest, MiddleButtonOnlyReportsTheHit) {
    THitFixture f;
    f.selected1 = 3;
    EXPECT_TRUE(f.ClickJoint(3, TMouseButton::Middle));
    EXPECT_EQ(3, f.selected1);
    EXPECT_TRUE(f.canvas.Ops.empty());
    EXPECT_FALSE(f.Click(5, 5, TMouseButton::Middle));
}

TEST(JointHitTest, NegativeSelectionIsLeftAlone) {
    THitFixture f;
    // A negative value is neither empty nor a joint: the hit is reported, but no selection is made
    // and no editor opens.
    f.selected1 = -1;
    EXPECT_TRUE(f.ClickJoint(2));
    EXPECT_EQ(-1, f.selected1);
    EXPECT_EQ(0, f.selected2);
    EXPECT_EQ(0, f.jointEditorOpened + f.memberEditorOpened);
}

TEST(JointHitTest, WorksWithNumbersHiddenAndWithoutEditors) {
    THitFixture f;
    f.structure.View.ShowJointNumbers = false;
    int32_t s1 = 0, s2 = 0;
    // The editors argument is left out here. The second click still ends the selection as if an
    // editor had been opened, and with the numbers hidden neither click draws a label.
    EXPECT_TRUE(JointClick(f.canvas, f.structure, f.library, f.state, 305, 195, s1, s2,
                           TMouseButton::Left));
    EXPECT_EQ(3, s1);
    EXPECT_TRUE(JointClick(f.canvas, f.structure, f.library, f.state, 305, 195, s1, s2,
                           TMouseButton::Left));
    EXPECT_EQ(0, s1);
    EXPECT_TRUE(f.canvas.Ops.empty());
}

TEST(JointHitTest, UsesThePositionsOfTheLastPaint) {
    // The portal's joint 2 lands at (80, 168) in an 800 x 600 paint.
    TStructuur s = ExampleFrame();
    TPaint paint;
    paint.Run(s);
    // Clearing the recorder leaves the state alone, and the clicks below read the joint positions
    // from that state.
    paint.canvas.Clear();
    int32_t s1 = 0, s2 = 0;
    EXPECT_TRUE(JointClick(paint.canvas, s, paint.library, paint.state, 85, 163, s1, s2,
                           TMouseButton::Left));
    EXPECT_EQ(2, s1);
    // The joint's own point is the corner of its box, and the edges do not count.
    EXPECT_FALSE(JointClick(paint.canvas, s, paint.library, paint.state, 80, 168, s1, s2,
                            TMouseButton::Left));
    // Without any paint there is nothing to hit.
    TDrawState empty;
    // The structure still has its joints, but the state holds no screen points, so the same
    // position that hit before now misses.
    EXPECT_FALSE(
        JointClick(paint.canvas, s, paint.library, empty, 85, 163, s1, s2, TMouseButton::Left));
}
