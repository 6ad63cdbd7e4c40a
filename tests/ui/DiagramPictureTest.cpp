// A calculated portal frame with its loads, drawn through the QPainter canvas:
// the normal view and the diagram mode, saved as PNG files to look at.
#include <QImage>
#include <QPainter>

#include "drawing/grafisch.h"
#include "platform/QPainterCanvas.h"
#include "results/Calculate.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

TLibrary PortalLibrary() {
    TLibrary library;
    library.Colors.Reset();
    TProfiel section;
    section.Name = "IPE 300";
    section.Ax = 53.8;
    section.Ix = 8356;
    section.Iy = 603.8;
    section.It = 20.1;
    section.Wx = 557;
    section.Wy = 80.5;
    section.Sx = 314;
    section.H = 300;
    section.B = 150;
    section.Tw = 7.1;
    section.Tf = 10.7;
    section.R = 15;
    section.Ex = 150;
    section.Ey = 75;
    section.Et = 10.7;
    section.M = 42.2;
    section.Shape = "I";
    section.Fabric = "R";
    library.Sections.Add(section);
    TMateriaal steel;
    steel.Name = "S235";
    steel.E = 21000;
    steel.G = 8100;
    steel.Re = 235;
    steel.Alpha = 12;
    library.Materials.Add(steel);
    return library;
}

// Fixed feet at (0, 0) and (6, 0), beam at 4 m with 20 kN/m down, 30 kN to
// the right at the top of the left column, 10 kNm counter-clockwise at the
// top of the right one.
TStructuur LoadedPortal() {
    TStructuur s;
    s.IsFrame = true;
    const double xy[4][2] = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
    for (int i = 0; i < 4; ++i) {
        TKnoop joint;
        joint.Number = i + 1;
        joint.X = xy[i][0];
        joint.Y = xy[i][1];
        s.Joints.Add(joint);
    }
    const int ends[3][2] = {{1, 2}, {2, 3}, {4, 3}};
    for (int i = 0; i < 3; ++i) {
        TStaaf m;
        m.CreateParts();
        m.Number = i + 1;
        m.Joint1 = ends[i][0];
        m.Joint2 = ends[i][1];
        m.SectionName = "IPE 300";
        m.MaterialName = "S235";
        m.Hinge = '0';
        m.NtmSelected = true;
        s.Members.Add(m);
    }
    for (int joint : {1, 4}) {
        TSteun support;
        support.Joint = joint;
        support.Codes = {'R', 'R', ' ', ' ', ' ', 'R'};
        s.Supports.Add(support);
    }
    TKnoopBelast push;
    push.Joint = 2;
    push.LoadCase = 1;
    push.Fx = 30;
    s.JointLoads.Add(push);
    TKnoopBelast turn;
    turn.Joint = 3;
    turn.LoadCase = 1;
    turn.Mz = 10;
    s.JointLoads.Add(turn);
    TStaafbelast uniform;
    uniform.Member = 2;
    uniform.LoadCase = 1;
    uniform.LoadType = 3;
    uniform.Axes = 'G';
    uniform.Fy1 = -20;
    s.MemberLoads.Add(uniform);
    s.View.ShowMemberNumbers = true;
    return s;
}

QImage Paint(TStructuur& s, const TLibrary& library, TDrawState& state) {
    QImage image(900, 700, QImage::Format_RGB32);
    image.fill(ToQColor(library.Colors.Background));
    QPainter painter(&image);
    TQPainterCanvas canvas(painter);
    canvas.Brush.Color = library.Colors.Background;
    canvas.Brush.Style = TBrushStyle::Clear;
    DrawStructure(canvas, image.width(), image.height(), s, library, state, 0, 0);
    return image;
}

// Pixels of the colour in column x from row y0 up to, not including, y1.
int PixelsInColumn(const QImage& image, int x, int y0, int y1, TColor colour) {
    const QRgb wanted = ToQColor(colour).rgb();
    int count = 0;
    for (int y = y0; y < y1; ++y)
        count += image.valid(x, y) && image.pixel(x, y) == wanted;
    return count;
}

} // namespace

TEST(DiagramPicture, LoadedPortalAndItsDiagrams) {
    TestApplication();
    TRecordingMessages messages;
    TLibrary library = PortalLibrary();
    TStructuur s = LoadedPortal();
    ASSERT_EQ(TCalculation::Done, Calculate(s, library, [] {}));
    for (TStaaf& m : s.Members)
        m.NtmSelected = true;
    TDrawState state;

    QImage normal = Paint(s, library, state);
    ASSERT_TRUE(normal.save("/tmp/kavelorn_portal_loads.png"));
    // The uniform load's arrows stand on the beam, pointing down: the arrow
    // colour just above the beam's middle.
    const TFigurePoint top2 = state.Figure.Point(2), top3 = state.Figure.Point(3);
    const int midX = (top2.X + top3.X) / 2;
    EXPECT_GT(PixelsInColumn(normal, midX, top2.Y - 60, top2.Y - 1, library.Colors.Forces), 0);

    s.View.ShowNTM = true;
    s.View.ShowAxial = false;
    s.View.ShowShear = false;
    s.View.ShowDeflection = false;
    s.View.ShowNTMValues = true;
    QImage moments = Paint(s, library, state);
    ASSERT_TRUE(moments.save("/tmp/kavelorn_portal_moments.png"));
    // Sagging at midspan: the moment diagram hangs below the beam, on the
    // tension side.
    const TFigurePoint m2 = state.Figure.Point(2), m3 = state.Figure.Point(3);
    const int mid = (m2.X + m3.X) / 2;
    EXPECT_GT(PixelsInColumn(moments, mid, m2.Y + 3, m2.Y + 120, library.Colors.Bending), 20);
    EXPECT_EQ(0, PixelsInColumn(moments, mid, m2.Y - 120, m2.Y - 3, library.Colors.Bending));

    s.View.ShowAxial = true;
    s.View.ShowShear = true;
    s.View.ShowDeflection = true;
    s.View.ShowNTMValues = false;
    QImage all = Paint(s, library, state);
    ASSERT_TRUE(all.save("/tmp/kavelorn_portal_diagrams.png"));
}

// A structure saved while the diagrams of its members are shown reopens with
// its members drawn: the file holds no member choice, so every member is chosen.
TEST(DiagramPicture, SavedInDiagramModeReopensWithTheStructureDrawn) {
    TestApplication();
    TRecordingMessages messages;
    TScratchFolder folder;
    TLibrary library = PortalLibrary();
    TStructuur s = LoadedPortal();
    ASSERT_EQ(TCalculation::Done, Calculate(s, library, [] {}));
    s.View.ShowNTM = true;
    ASSERT_TRUE(s.SaveToFile("diagrams.kvl", library));

    TStructuur opened;
    ASSERT_TRUE(opened.LoadFromFile("diagrams.kvl", false, library));
    ASSERT_TRUE(opened.View.ShowNTM);
    // Opening a calculated file calculates again.
    ASSERT_EQ(TCalculation::Done, Calculate(opened, library, [] {}));
    TDrawState state;
    const QImage image = Paint(opened, library, state);
    ASSERT_TRUE(image.save("/tmp/kavelorn_portal_reopened.png"));
    // As it was drawn when it was saved, with all its members chosen.
    for (TStaaf& m : s.Members)
        m.NtmSelected = true;
    TDrawState before;
    EXPECT_EQ(image, Paint(s, library, before));
    for (const TStaaf& m : opened.Members)
        EXPECT_TRUE(m.NtmSelected);
}
