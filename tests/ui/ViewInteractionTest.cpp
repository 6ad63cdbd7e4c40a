// The view of the main window: zoom, pan and rotate buttons, the rubber band,
// joint selection with the mouse, the double click and the Ctrl keys. Mouse
// and key events go in as Qt delivers them.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <cmath>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "drawing/grafisch.h"
#include "ui/editors/KnoopChange.h"
#include "ui/editors/StaafChange.h"
#include "ui/main/ViewInteraction.h"

namespace {

// Drives the main window's drawing with synthetic mouse and key events and checks the view state,
// the painted pixels and the editor calls that follow. The fixture puts recording callbacks in
// place of the program's editors, so most tests read the joint or member numbers from a list
// instead of looking at a form. Tests usually call Row first, take screen points from the last
// painted figure and send events to the drawing surface. A derived fixture puts the real editors
// back for the tests that read their fields. Selection, zoom, pan and editor callbacks live
// outside the fixture, so tests must reset or restore them.
class ViewTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        TViewEditors& editors = ViewEditors();
        // Both callbacks store the selection at the moment of the call as well as the numbers they
        // receive, so a test can tell whether it was cleared before or after the editor was asked
        // for.
        editors.ShowJointEditor = [this](int32_t j) {
            opened.push_back("joint " + std::to_string(j));
            selectionWhileOpening.push_back(SelectedJoint1);
        };
        editors.ShowMemberEditor = [this](int32_t a, int32_t b) {
            opened.push_back("member " + std::to_string(a) + "-" + std::to_string(b));
            selectionWhileOpening.push_back(SelectedJoint1);
        };
        editors.JointEditorVisible = [this] { return jointEditorVisible; };
    }
    void TearDown() override {
        // The recording callbacks capture this fixture. They have to be replaced before it is
        // destroyed, or a later click would call into a dead object.
        ViewEditors() = ProgramViewEditors();
        CommandTest::TearDown();
    }

    // Five joints 2 m apart on a line, members between neighbours: the labels
    // lie far apart.
    void Row() {
        // Joint i + 1 lies at (2i, -0.5i), so the row runs from (0, 0) to (8, -2), and member i
        // joins joints i and i + 1. Tests rely on these numbers, for instance member 3 between
        // joints 3 and 4.
        TStructuur& s = Structure();
        s.Clear();
        for (int i = 0; i < 5; ++i)
            AddJoint(s, 2.0 * i, -0.5 * i);
        for (int i = 1; i < 5; ++i)
            AddMember(s, i, i + 1);
        s.Members.UpdateGeometry(s.Joints, s.Is3D, Library().Sections);
        // Set after the structure has been built, so that a test can later check that zooming,
        // panning or turning the view did not count as a change to the structure.
        s.Saved = true;
        window->resize(1000, 800);
        // Brings zoom back to 1 and pan to 0 and gives Figure the screen points that Label reads.
        window->RedrawClick();
    }

    // A point inside joint j's label box: 5 right of and 5 above its screen point.
    static QPoint Label(int32_t j) {
        // Screen Y grows downwards, so minus 5 is up. The point comes from the figure as it is
        // now: a label taken before a zoom or pan no longer marks the joint afterwards.
        const TFigurePoint p = DrawState().Figure.Point(j);
        return {p.X + 5, p.Y - 5};
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(window->Surface()->mapToGlobal(at)), button,
                          held, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and its effects can be checked as soon as the call returns.
        QApplication::sendEvent(window->Surface(), &event);
    }
    void Press(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, at, b, b);
    }
    void Release(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        // Qt reports the buttons as they are after the event: a press includes its own button in
        // the held set, a release no longer does.
        Send(QEvent::MouseButtonRelease, at, b, Qt::NoButton);
    }
    void Click(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        Press(at, b);
        Release(at, b);
    }
    // What Qt sends for a double click.
    void DoubleClick(QPoint at) {
        // Qt replaces the second press by a double click event, so the order is press, release,
        // double click, release. The first click has its full effect, such as selecting a joint,
        // before the double click arrives.
        Click(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Release(at);
    }
    void Drag(QPoint from, QPoint to) {
        Press(from);
        // The stop halfway makes the band be drawn, erased and drawn again before the release. A
        // move carries no button of its own; the left button appears only among the held ones.
        const QPoint mid((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        Send(QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Release(to);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        // The drawing surface has the focus; what it leaves goes to the window.
        QApplication::sendEvent(window->Surface(), &event);
    }
    // The window's outer size, frame included.
    void OuterSize(int w, int h) {
        // resize() sets the size without the frame, so the frame's share is taken off first. The
        // pan and band arithmetic in the tests counts with the outer size.
        const QSize frame = window->frameGeometry().size() - window->size();
        window->resize(QSize(w, h) - frame);
        window->FormPaint();
        ASSERT_EQ(window->frameGeometry().size(), QSize(w, h));
    }
    void Button(const char* name) {
        QToolButton* b = window->ToolButton(name);
        ASSERT_NE(b, nullptr);
        // click() on a disabled button does nothing, and the test would then fail further on for
        // no visible reason. A failed ASSERT here leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }

    // Pixels of the label of joint j that are red, or dark (the joints' black).
    int LabelPixels(int32_t j, bool red) const {
        // The box scanned is 14 pixels wide and 16 high, up and to the right of the joint's point,
        // 224 pixels in all. Parts outside the picture are skipped.
        const TFigurePoint p = DrawState().Figure.Point(j);
        const QImage& b = window->BackBuffer();
        int n = 0;
        for (int y = p.Y - 16; y < p.Y; ++y)
            for (int x = p.X + 10; x < p.X + 24; ++x) {
                if (!b.valid(x, y))
                    continue;
                const QColor c = b.pixelColor(x, y);
                // The two colour tests exclude each other: red needs a red value over 150, dark
                // one under 110. A blended edge pixel such as (200, 150, 150) counts for neither.
                n += red ? c.red() > 150 && c.green() < 110 && c.blue() < 110
                         : c.red() < 110 && c.green() < 110 && c.blue() < 110;
            }
        return n;
    }

    std::vector<std::string> opened;
    // Gets one entry for each entry added to opened. Tests that clear opened leave this list as it
    // is.
    std::vector<int32_t> selectionWhileOpening;
    // The callback reads this at each call, so a test can switch it halfway.
    bool jointEditorVisible = false;
};

// ---- zoom and pan

TEST_F(ViewTest, ZoomInAndOutScaleTheDrawingAboutTheSameCentreAndBack) {
    Row();
    // A pan other than zero, with a different sign on each axis, shows that zooming scales the pan
    // too and how it is rounded.
    DrawState().Pan = {37, -23};
    window->FormPaint();
    const TFigurePoint a0 = DrawState().Figure.Point(1);
    const TFigurePoint b0 = DrawState().Figure.Point(5);

    Button("ButtonZoomIn");
    EXPECT_DOUBLE_EQ(DrawState().ZoomFactor, 1.1);
    // 37 x 1.1 = 40.7, -23 x 1.1 = -25.3
    EXPECT_EQ(DrawState().Pan, (TPoint{41, -25}));
    // The picture grows by 1.1 between the two end joints.
    const TFigurePoint a1 = DrawState().Figure.Point(1);
    const TFigurePoint b1 = DrawState().Figure.Point(5);
    // Screen points are whole pixels, so rounding at both ends can shift a distance slightly;
    // hence the margin of 2.
    EXPECT_NEAR(b1.X - a1.X, 1.1 * (b0.X - a0.X), 2);
    EXPECT_NEAR(a1.Y - b1.Y, 1.1 * (a0.Y - b0.Y), 2);

    Button("ButtonZoomIn");
    Button("ButtonZoomOut");
    Button("ButtonZoomOut");
    // Two steps in and two out multiply to 1 apart from floating point error. The pan is rounded
    // to whole pixels at each step, so it gets a margin of 4 pixels instead.
    EXPECT_TRUE(Near(1.0, DrawState().ZoomFactor, 1e-12, 1e-12));
    EXPECT_LE(std::abs(DrawState().Pan.X - 37), 4);
    EXPECT_LE(std::abs(DrawState().Pan.Y + 23), 4);
    EXPECT_TRUE(Structure().Saved);
}

TEST_F(ViewTest, AfterAZoomTheClickFindsTheJointWhereThePictureShowsIt) {
    Row();
    const QPoint before = Label(4);
    for (int i = 0; i < 5; ++i)
        Button("ButtonZoomIn");
    const QPoint after = Label(4);
    // Five steps give 1.1 to the fifth, about 1.61. The label must have moved well clear of its
    // old place, or the click on the old point below could still hit it.
    ASSERT_GT((after - before).manhattanLength(), 40);
    // The number is written where the hit test looks for it.
    EXPECT_GT(LabelPixels(4, false), 0);

    Click(before);
    EXPECT_EQ(SelectedJoint1, 0);
    Click(after);
    EXPECT_EQ(SelectedJoint1, 4);
    EXPECT_GT(LabelPixels(4, true), 0);
}

TEST_F(ViewTest, ShiftButtonsMoveTheDrawingByATenthOfTheWindow) {
    Row();
    OuterSize(805, 603);
    // Repeated here because a failed ASSERT inside OuterSize returns only from that helper and the
    // test would go on with the wrong size.
    ASSERT_EQ(window->frameGeometry().width(), 805);
    ASSERT_EQ(window->frameGeometry().height(), 603);
    struct TCase {
        const char* Button;
        TPoint Pan;
    };
    // The buttons name the way the view moves, so the drawing goes the other way: ButtonLeft
    // shifts it to the right. A tenth of 805 x 603 is 80.5 x 60.3, of which whole pixels remain.
    const TCase cases[] = {
        {"ButtonLeft", {80, 0}},
        {"ButtonRight", {-80, 0}},
        {"ButtonUp", {0, 60}},
        {"ButtonDown", {0, -60}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Button);
        // Each case starts from pan zero, and the paint must come before p0 is read, or the point
        // would still hold the previous case's shift.
        DrawState().Pan = {};
        window->FormPaint();
        const TFigurePoint p0 = DrawState().Figure.Point(3);
        Button(c.Button);
        EXPECT_EQ(DrawState().Pan, c.Pan);
        // Every joint moves with the pan, right and down for positive values.
        const TFigurePoint p1 = DrawState().Figure.Point(3);
        EXPECT_EQ(p1.X - p0.X, c.Pan.X);
        EXPECT_EQ(p1.Y - p0.Y, c.Pan.Y);
    }
}

// ---- rotation

TEST_F(ViewTest, RotateStepsWrapTheTwoAnglesDifferently) {
    struct TCase {
        const char* Button;
        bool Horizontal;
        int32_t From;
        int32_t To;
    };
    // The horizontal angle may rest at 360 and wraps on the next step: 355, 360, 5. The vertical
    // one becomes 0 where it would reach 360: 350, 355, 0. The negative side mirrors both.
    const TCase cases[] = {
        {"ButtonRotateRight", true, 360, 5},     {"ButtonRotateRight", true, 355, 360},
        {"ButtonRotateRight", true, 20, 25},     {"ButtonRotateLeft", true, -360, -5},
        {"ButtonRotateLeft", true, -355, -360},  {"ButtonRotateLeft", true, 0, -5},
        {"ButtonRotateUp", false, 355, 0},       {"ButtonRotateUp", false, 350, 355},
        {"ButtonRotateUp", false, -5, 0},        {"ButtonRotateDown", false, -355, 0},
        {"ButtonRotateDown", false, -350, -355}, {"ButtonRotateDown", false, 20, 15},
    };
    Row();
    Structure().Is3D = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Button) + " from " + std::to_string(c.From));
        TView& v = Structure().View;
        // Both angles get 20 first and one is then overwritten with the start value, so the last
        // check can show that the other angle did not move.
        v.AngleH = 20;
        v.AngleV = 20;
        (c.Horizontal ? v.AngleH : v.AngleV) = c.From;
        Button(c.Button);
        EXPECT_EQ(c.Horizontal ? v.AngleH : v.AngleV, c.To);
        EXPECT_EQ(c.Horizontal ? v.AngleV : v.AngleH, 20);
    }
}

TEST_F(ViewTest, RotationTurnsASpaceStructureAndLeavesAPlaneDrawingAsItIs) {
    Row();
    // Plane: the angles change, the picture does not.
    Structure().Is3D = false;
    window->FormPaint();
    // A copy of the points, since the button clicks compute the figure anew.
    const std::vector<TFigurePoint> plane(DrawState().Figure.begin(), DrawState().Figure.end());
    Button("ButtonRotateRight");
    Button("ButtonRotateUp");
    // Row leaves both angles at 20, and one click adds 5.
    EXPECT_EQ(Structure().View.AngleH, 25);
    EXPECT_EQ(Structure().View.AngleV, 25);
    EXPECT_EQ(std::vector<TFigurePoint>(DrawState().Figure.begin(), DrawState().Figure.end()),
              plane);

    // Space, seen from the front (both angles 0): x to the right. Twelve
    // steps turn it by 60 degrees and halve the row's width on screen (z = 0).
    Structure().Is3D = true;
    Structure().View.AngleH = 0;
    Structure().View.AngleV = 0;
    window->FormPaint();
    const TFigurePoint a0 = DrawState().Figure.Point(1);
    const TFigurePoint b0 = DrawState().Figure.Point(5);
    for (int i = 0; i < 12; ++i)
        Button("ButtonRotateRight");
    EXPECT_EQ(Structure().View.AngleH, 60);
    const TFigurePoint a1 = DrawState().Figure.Point(1);
    const TFigurePoint b1 = DrawState().Figure.Point(5);
    // The fit rescales: compare the shape, height over width, 2 / 8 and then
    // 2 / (8 cos 60).
    const double before = double(b0.Y - a0.Y) / (b0.X - a0.X);
    const double after = double(b1.Y - a1.Y) / (b1.X - a1.X);
    EXPECT_NEAR(before, 0.25, 0.01);
    EXPECT_NEAR(after, 0.5, 0.01);
    EXPECT_TRUE(Structure().Saved);
}

// ---- rubber band

TEST_F(ViewTest, RubberBandZoomsOnlyWhenLargerThanTenPixelsBothWays) {
    Row();
    struct TCase {
        int W, H;
        bool Zooms;
    };
    const TCase cases[] = {{10, 200, false}, {200, 10, false}, {11, 11, true}, {10, 10, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
        // Puts the zoom back to 1, or the band of 11 x 11 that does zoom would make the following
        // 10 x 10 case look as if it had zoomed as well.
        window->RedrawClick();
        const QPoint from(300, 300);
        Drag(from, from + QPoint(c.W, c.H));
        EXPECT_EQ(DrawState().ZoomFactor != 1.0, c.Zooms);
        // The release clears the band and its start point whether or not it zoomed, so nothing is
        // left over for the next drag.
        EXPECT_EQ(window->RubberRect, TRect{});
        EXPECT_EQ(window->DragStart, TPoint{});
    }
}

TEST_F(ViewTest, RubberBandBringsItsCentreToTheCentreOfTheWindow) {
    Row();
    OuterSize(1000, 800);
    // Band 200 x 100 at (100, 300), in the left half: W / w = 5 is the smaller
    // ratio (H / h = 8), so the zoom becomes 5. The band's centre (200, 350)
    // moves to (500, 400): pan 5 x (0 - 100 - 100 + 500) = 1500 and
    // 5 x (0 - 300 - 50 + 400) = 250.
    Drag({300, 400}, {100, 300});
    // The drag ran from the lower right to the upper left corner, so the result also depends on
    // the corners being put in order before left, top, width and height are taken.
    EXPECT_DOUBLE_EQ(DrawState().ZoomFactor, 5.0);
    EXPECT_EQ(DrawState().Pan, (TPoint{1500, 250}));

    // From there a band 100 x 100 at (450, 350): H / h = 8 is smaller than
    // W / w = 10: zoom 5 x 8 = 40, pan 8 x (1500 - 450 - 50 + 500) = 12000
    // and 8 x (250 - 350 - 50 + 400) = 2000.
    Drag({450, 350}, {550, 450});
    // The pan is multiplied by this band's own ratio 8, not by the total factor 40, because the
    // old pan of 1500 already contains the first zoom.
    EXPECT_DOUBLE_EQ(DrawState().ZoomFactor, 40.0);
    EXPECT_EQ(DrawState().Pan, (TPoint{12000, 2000}));
    EXPECT_TRUE(Structure().Saved);
}

TEST_F(ViewTest, RubberBandIsDrawnInExclusiveOrAndLeavesNoTrace) {
    Row();
    // Drawing the same band twice in exclusive or restores the pixels, so the picture can be
    // compared exactly with this copy. That works only if each erase uses the rectangle last
    // drawn.
    const QImage clean = window->BackBuffer().copy();
    Press({200, 500});
    Send(QEvent::MouseMove, {260, 560}, Qt::NoButton, Qt::LeftButton);
    // The rectangle holds two corners, not a corner and a size.
    EXPECT_EQ(window->RubberRect, (TRect{200, 500, 260, 560}));
    EXPECT_NE(window->BackBuffer(), clean);
    // Moving back inside erases the first band and draws the smaller one.
    Send(QEvent::MouseMove, {205, 506}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window->RubberRect, (TRect{200, 500, 205, 506}));
    Release({205, 506});
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);
    EXPECT_EQ(window->BackBuffer(), clean) << "a band too small to zoom is taken away";

    // A second button during a drag starts afresh and leaves no band behind.
    Press({200, 500});
    Send(QEvent::MouseMove, {300, 600}, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonPress, {300, 600}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(window->BackBuffer(), clean);
    Send(QEvent::MouseButtonRelease, {300, 600}, Qt::RightButton, Qt::LeftButton);
    Release({300, 600});
    // The band was 100 x 100, large enough to zoom. That the factor is still 1 shows that the
    // right press ended the drag, and that the left release afterwards did not finish it.
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);
    EXPECT_EQ(window->BackBuffer(), clean);
}

TEST_F(ViewTest, NoRubberBandFromTheLeftOrTopEdgeNorFromAJointNumber) {
    Row();
    // These two drags measure 200 x 200, far above the ten pixel limit, so only the start on
    // coordinate 0 can keep the zoom at 1.
    Drag({0, 300}, {200, 500});
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);
    Drag({300, 0}, {500, 200});
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);
    Drag(Label(2), Label(2) + QPoint(200, 150));
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);
    // The press on the number was taken as a selection, and the drag that followed neither zoomed
    // nor undid it.
    EXPECT_EQ(SelectedJoint1, 2);
    // Without the left button held nothing is drawn.
    const QImage before = window->BackBuffer().copy();
    Press({300, 300}, Qt::RightButton);
    Send(QEvent::MouseMove, {400, 400}, Qt::NoButton, Qt::RightButton);
    Release({400, 400}, Qt::RightButton);
    EXPECT_EQ(window->BackBuffer(), before);
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);
}

// ---- joint selection

TEST_F(ViewTest, ClicksOnJointNumbersSelectAndOpenTheEditors) {
    Row();
    struct TCase {
        const char* Name;
        std::vector<std::pair<int32_t, Qt::MouseButton>> Clicks;
        std::vector<std::string> Opened;
        int32_t Selected1;
    };
    const TCase cases[] = {
        {"one left click selects", {{3, Qt::LeftButton}}, {}, 3},
        {"same joint again opens the joint editor",
         {{3, Qt::LeftButton}, {3, Qt::LeftButton}},
         {"joint 3"},
         0},
        {"another joint opens the member editor",
         {{3, Qt::LeftButton}, {5, Qt::LeftButton}},
         {"member 3-5"},
         0},
        {"right click on the selected joint deselects",
         {{3, Qt::LeftButton}, {3, Qt::RightButton}},
         {},
         0},
        {"right click on another joint changes nothing",
         {{3, Qt::LeftButton}, {4, Qt::RightButton}},
         {},
         3},
        {"middle click changes nothing",
         {{3, Qt::LeftButton}, {3, Qt::MiddleButton}, {4, Qt::MiddleButton}},
         {},
         3},
        {"after an editor opened, a click starts again",
         {{1, Qt::LeftButton}, {2, Qt::LeftButton}, {4, Qt::LeftButton}},
         {"member 1-2"},
         4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Also drops the selection. The first case ends with joint 3 selected, and the second
        // case's first click on 3 would otherwise open the editor at once.
        window->RedrawClick();
        opened.clear();
        for (const auto& [joint, button] : c.Clicks)
            Click(Label(joint), button);
        EXPECT_EQ(opened, c.Opened);
        EXPECT_EQ(SelectedJoint1, c.Selected1);
        EXPECT_EQ(SelectedJoint2, 0);
        EXPECT_EQ(DrawState().ZoomFactor, 1.0);
    }
}

TEST_F(ViewTest, EditorsOpenWhileTheSelectionStillNamesTheirJoints) {
    Row();
    Click(Label(2));
    Click(Label(2));
    Click(Label(4));
    Click(Label(1));
    // The member is reported in the order of the clicks, 4 and then 1, not sorted by number.
    EXPECT_EQ(opened, (std::vector<std::string>{"joint 2", "member 4-1"}));
    // Both entries are 0: the selection is already cleared when the callback runs, and the joint
    // numbers reach the editor as arguments.
    EXPECT_EQ(selectionWhileOpening, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_EQ(SelectedJoint2, 0);
}

TEST_F(ViewTest, TheLabelOfTheSelectedJointTurnsRedAndBack) {
    Row();
    // No red before the click, so the red found afterwards must come from the selection.
    EXPECT_EQ(LabelPixels(3, true), 0);
    Click(Label(3));
    EXPECT_GT(LabelPixels(3, true), 0);
    EXPECT_EQ(LabelPixels(2, true), 0);
    Click(Label(3), Qt::RightButton);
    EXPECT_EQ(LabelPixels(3, true), 0);
    EXPECT_GT(LabelPixels(3, false), 0);
}

TEST_F(ViewTest, AClickBesideTheNumbersSelectsNothing) {
    Row();
    // With joint 3 selected, a false hit cannot go unnoticed: on 3 it would open the joint editor,
    // on another joint the member editor.
    Click(Label(3));
    const TFigurePoint p = DrawState().Figure.Point(3);
    // The joint's screen point itself lies on the edge of the box.
    Click({p.X, p.Y});
    Click({600, 100});
    EXPECT_EQ(SelectedJoint1, 3);
    EXPECT_TRUE(opened.empty());
}

// ---- double click

TEST_F(ViewTest, DoubleClickOnTheEmptyDrawingOpensTheJointEditorOnANewJoint) {
    Row();
    DoubleClick({600, 100});
    // Five joints exist, so the new one is offered as number 6.
    EXPECT_EQ(opened, (std::vector<std::string>{"joint 6"}));
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_EQ(SelectedJoint2, 0);
    EXPECT_EQ(Structure().Joints.Count(), 5) << "the editor adds the joint, not the click";

    opened.clear();
    jointEditorVisible = true;
    DoubleClick({600, 100});
    EXPECT_TRUE(opened.empty());

    // With a joint selected the double click does nothing either.
    jointEditorVisible = false;
    Click(Label(2));
    DoubleClick({600, 100});
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(SelectedJoint1, 2);
}

TEST_F(ViewTest, DoubleClickOnAJointNumberOpensTheJointEditorOnThatJoint) {
    Row();
    DoubleClick(Label(4));
    // The first click selects joint 4 and the double click event counts as the second click on it.
    // The single entry shows that no new joint was offered as well.
    EXPECT_EQ(opened, (std::vector<std::string>{"joint 4"}));
    EXPECT_EQ(SelectedJoint1, 0);
}

TEST_F(ViewTest, RightDoubleClickIsTwoRightClicks) {
    Row();
    Click(Label(2));
    Click(Label(5), Qt::RightButton);
    Send(QEvent::MouseButtonDblClick, {600, 100}, Qt::RightButton, Qt::RightButton);
    Release({600, 100}, Qt::RightButton);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(SelectedJoint1, 2);
}

// ---- keys

TEST_F(ViewTest, CtrlKeysCycleTheDrawingSwitches) {
    Row();
    TView& v = Structure().View;
    struct TState {
        bool A, B;
    };
    struct TCase {
        int Key;
        bool TView::*First;
        bool TView::*Second;
        TState Start;
        std::vector<TState> Steps;
    };
    // Ctrl+M goes from member numbers to sections to neither; Ctrl+S from both to structure alone
    // to displacements alone, without a step where both are off. Ctrl+J has one switch, entered
    // twice so that the same loop can check it.
    const TCase cases[] = {
        {Qt::Key_M,
         &TView::ShowMemberNumbers,
         &TView::ShowSections,
         {true, false},
         {{false, true}, {false, false}, {true, false}}},
        {Qt::Key_S,
         &TView::ShowStructure,
         &TView::ShowDisplacements,
         {true, true},
         {{true, false}, {false, true}, {true, true}}},
        {Qt::Key_J,
         &TView::ShowJointNumbers,
         &TView::ShowJointNumbers,
         {true, true},
         {{false, false}, {true, true}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        v.*c.First = c.Start.A;
        v.*c.Second = c.Start.B;
        for (const TState& s : c.Steps) {
            Key(c.Key, Qt::ControlModifier);
            EXPECT_EQ(v.*c.First, s.A);
            EXPECT_EQ(v.*c.Second, s.B);
        }
    }
}

TEST_F(ViewTest, CtrlNCyclesTheDiagramsOfACalculatedFrame) {
    TStructuur& s = Structure();
    Triangle(s);
    s.IsFrame = true;
    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);
    s.Members[0].NtmSelected = true;
    TView& v = s.View;
    // From both off: first the diagram, then the diagram with values, then both off again.
    const std::pair<bool, bool> steps[] = {{true, false}, {true, true}, {false, false}};
    for (const auto& [ntm, values] : steps) {
        Key(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(v.ShowNTM, ntm);
        EXPECT_EQ(v.ShowNTMValues, values);
    }
    // Ctrl+Shift+N, Shift+N and N alone do nothing.
    Key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    Key(Qt::Key_N, Qt::ShiftModifier);
    Key(Qt::Key_N, Qt::NoModifier);
    Key(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    // The cycle stood at both off, so a single one of these keys taken for Ctrl+N would have
    // switched ShowNTM on.
    EXPECT_FALSE(v.ShowNTM);
    EXPECT_FALSE(v.ShowNTMValues);
}

TEST_F(ViewTest, CtrlKeysSetTheViewingDirection) {
    Row();
    Structure().Is3D = true;
    struct TCase {
        int Key;
        int32_t H, V;
    };
    // Ctrl+X is no view key: the angles stay.
    const TCase cases[] = {{Qt::Key_F, 0, 0},  {Qt::Key_L, -90, 0}, {Qt::Key_R, 90, 0},
                           {Qt::Key_T, 0, 90}, {Qt::Key_I, 20, 20}, {Qt::Key_X, 33, 44}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        // Of the expected results only the Ctrl+X case contains 33 and 44, so a view key that did
        // nothing would be noticed.
        Structure().View.AngleH = 33;
        Structure().View.AngleV = 44;
        Key(c.Key, Qt::ControlModifier);
        EXPECT_EQ(Structure().View.AngleH, c.H);
        EXPECT_EQ(Structure().View.AngleV, c.V);
        // The angles are not set back first: with Shift added, the key must leave the horizontal
        // angle where the previous key press put it.
        Key(c.Key, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Structure().View.AngleH, c.H);
    }
    // From the top, the row (z = 0) is seen edge on: all joints on one height.
    Key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(DrawState().Figure.Point(1).Y, DrawState().Figure.Point(5).Y);
    EXPECT_TRUE(Structure().Saved);
}

TEST_F(ViewTest, CtrlJRepaintsWithoutTheJointNumbers) {
    Row();
    // The number must be seen first, or finding no dark pixels later would prove nothing. The
    // scanned box must also stay free of other dark lines.
    ASSERT_GT(LabelPixels(3, false), 0);
    Key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_FALSE(Structure().View.ShowJointNumbers);
    EXPECT_EQ(LabelPixels(3, false), 0);
    // The hit test still finds the joint where its number would be.
    Click(Label(3));
    EXPECT_EQ(SelectedJoint1, 3);
}

// ---- legend

TEST_F(ViewTest, AClickOnTheLegendSwitchesADiagramAndRepaints) {
    TStructuur& s = Structure();
    Triangle(s);
    s.IsFrame = true;
    window->resize(1000, 800);
    ASSERT_TRUE(window->Run("CalculateClick"));
    ASSERT_TRUE(s.Calculated);
    s.Members[0].NtmSelected = true;
    s.View.ShowNTM = true;
    window->FormPaint();
    ASSERT_TRUE(s.View.ShowNTM);

    // Ink in the legend row whose text starts at (10, y).
    const auto rowInk = [this](int y) {
        const QImage& b = window->BackBuffer();
        // Every pixel that differs from this colour counts as ink, so it has to match the
        // picture's background exactly.
        const QColor ground(240, 251, 255);
        int n = 0;
        for (int yy = y; yy < y + 12; ++yy)
            for (int x = 10; x < 70; ++x)
                n += b.pixelColor(x, yy) != ground;
        return n;
    };
    ASSERT_GT(rowInk(30), 0);
    ASSERT_GT(rowInk(64), 0);
    // Switched off in the model but not painted yet: the picture still shows it.
    s.View.ShowBending = false;

    // Between two rows: nothing switches, nothing is painted.
    Click({40, 45});
    // The bending row at 64 serves as a marker: its switch is already off, so its ink lasts until
    // the next paint and shows whether a click repainted.
    EXPECT_TRUE(s.View.ShowAxial);
    EXPECT_GT(rowInk(64), 0);

    Click({40, 36});
    EXPECT_FALSE(s.View.ShowAxial);
    // A row that is switched off leaves no ink at all, yet its place still takes clicks: the next
    // one at the same point switches it on again.
    EXPECT_EQ(rowInk(30), 0);
    EXPECT_EQ(rowInk(64), 0) << "the click repainted";
    Click({40, 36});
    EXPECT_TRUE(s.View.ShowAxial);
    EXPECT_GT(rowInk(30), 0);
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);

    // Outside diagram mode the legend's place is an ordinary point.
    s.View.ShowNTM = false;
    window->FormPaint();
    Click({40, 36});
    EXPECT_TRUE(s.View.ShowAxial);
}

// ---- with the program's record editors

class ViewWithEditorsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // Must follow the base SetUp, which installs the recording callbacks. In these tests
        // opened therefore stays empty and the forms themselves are checked.
        ViewEditors() = ProgramViewEditors();
    }
    void TearDown() override {
        // The fixture does not own these forms, and they outlast a test. A joint editor left
        // visible would make the next test's double click on the empty drawing do nothing.
        FormKnoopChange().hide();
        FormStaafChange().hide();
        ViewTest::TearDown();
    }
    static std::string Text(const QLineEdit* e) { return e->text().toStdString(); }
};

TEST_F(ViewWithEditorsTest, SecondClickOnAJointNumberOpensTheJointEditorOnIt) {
    Row();
    Click(Label(3));
    EXPECT_FALSE(FormKnoopChange().isVisible());
    Click(Label(3));
    ASSERT_TRUE(FormKnoopChange().isVisible());
    EXPECT_EQ(Text(FormKnoopChange().EditKnoopnr), "3");
    // The help context follows the editor: 2053 while it is shown and 10 again once it is hidden.
    EXPECT_EQ(HelpContextId, 2053);
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_EQ(SelectedJoint2, 0);
    FormKnoopChange().hide();
    EXPECT_EQ(HelpContextId, 10);
}

TEST_F(ViewWithEditorsTest, ClicksOnTwoJointNumbersOpenTheMemberEditor) {
    Row();
    // 3 and 4 are joined by member 3.
    Click(Label(4));
    Click(Label(3));
    ASSERT_TRUE(FormStaafChange().isVisible());
    // The clicks came as 4 and then 3, while the member runs from 3 to 4, so it is found in either
    // direction.
    EXPECT_EQ(Text(FormStaafChange().EditStaafnr), "3");
    EXPECT_EQ(HelpContextId, 2062);
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_EQ(SelectedJoint2, 0);
    // 1 and 5 are not: a new member from 1 to 5.
    Click(Label(1));
    Click(Label(5));
    EXPECT_EQ(Text(FormStaafChange().EditStaafnr), "5");
    EXPECT_EQ(Text(FormStaafChange().EditJ1), "1");
    EXPECT_EQ(Text(FormStaafChange().EditJ2), "5");
    // The editor only proposes member 5; the structure keeps its four members.
    EXPECT_EQ(Structure().Members.Count(), 4);
}

TEST_F(ViewWithEditorsTest, DoubleClickOpensTheJointEditorOnANewJointOnlyWhenItIsClosed) {
    Row();
    DoubleClick({600, 100});
    ASSERT_TRUE(FormKnoopChange().isVisible());
    EXPECT_EQ(Text(FormKnoopChange().EditKnoopnr), "6");
    EXPECT_EQ(SelectedJoint1, 0);
    // Open already: the double click leaves it where it is.
    FormKnoopChange().Toon(2);
    DoubleClick({600, 100});
    // Had the double click opened the editor anew, the field would show 6, the next free number.
    EXPECT_EQ(Text(FormKnoopChange().EditKnoopnr), "2");
}

} // namespace

namespace {

TEST_F(ViewTest, ZoomWithoutBoundStillPaintsAndClicks) {
    Row();
    // Band zooms of up to 90 times each: the factor overflows after some 160.
    for (int i = 0; i < 200; ++i)
        Drag({500, 400}, {511, 411});
    // An 11 x 11 band is the smallest that zooms. The height gives the smaller ratio, about 800 /
    // 11 = 73 each time, which passes the range of a double after some 165 drags, so 200 go well
    // beyond it.
    EXPECT_GT(DrawState().ZoomFactor, 1e300);
    for (int i = 0; i < 3; ++i) {
        Button("ButtonZoomOut");
        Button("ButtonLeft");
        Click({300, 300});
    }
    // Buttons and clicks at this extreme factor must not raise a message either.
    EXPECT_TRUE(dialogs.Calls.empty());
    window->RedrawClick();
    EXPECT_EQ(DrawState().ZoomFactor, 1.0);
    EXPECT_EQ(DrawState().Pan, TPoint{});
    Click(Label(2));
    EXPECT_EQ(SelectedJoint1, 2);
}

} // namespace

namespace {

TEST_F(ViewTest, NumbersOfJointsThatAreGoneAreNoLongerHit) {
    Row();
    // The points are taken while the joints still exist, since they come from the figure.
    const QPoint three = Label(3);
    const QPoint five = Label(5);
    ASSERT_TRUE(window->Run("NewClick"));
    ASSERT_EQ(Structure().Joints.Count(), 0);
    Click(three);
    Click(five);
    Click(five);
    // If the old numbers were still hit, the clicks would select 3, open member 3-5 and then
    // select 5, so both checks would fail.
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Structure().Members.Count(), 0);
}

} // namespace
