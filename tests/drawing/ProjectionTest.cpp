// The fit of a structure to the window and the joint screen positions.
#include <cmath>

#include "drawing/DrawContext.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/grafisch.h"
#include "support/TestSupport.h"
#include "DrawingFixtures.h"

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
