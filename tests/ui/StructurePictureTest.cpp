// A small frame with every support picture, drawn through the QPainter canvas
// into an image and saved as PNG.
#include <QImage>
#include <QPainter>

#include <cmath>
#include <map>

#include "drawing/grafisch.h"
#include "platform/QPainterCanvas.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

struct TCase {
    const char* Codes;
    int32_t Id;
};

// One support of each picture, in a plane frame.
const TCase Cases[] = {{"      ", 8000}, {"     R", 8001}, {" R    ", 8010}, {" R   R", 8011},
                       {" S    ", 8020}, {"R     ", 8100}, {"R    R", 8101}, {"RR    ", 8110},
                       {"RR   R", 8111}, {"SR    ", 8200}, {"SS    ", 8220}};
constexpr int N = sizeof(Cases) / sizeof(Cases[0]);

// Columns 1..N from the base joints up to the top joints, a beam along the top
// with a hinge at every other joint.
TStructuur EveryPictureFrame() {
    TStructuur s;
    s.IsFrame = true;
    for (int i = 0; i < 2 * N; ++i) {
        TKnoop joint;
        joint.Number = i + 1;
        joint.X = i % N;
        joint.Y = i < N ? 0 : 3;
        s.Joints.Add(joint);
    }
    const auto member = [&](int32_t a, int32_t b, char hinge) {
        TStaaf m;
        m.Number = s.Members.Count() + 1;
        m.Joint1 = a;
        m.Joint2 = b;
        m.Hinge = hinge;
        m.SectionName = "HEA 200";
        const TKnoop& ja = s.Joints.Joint(a);
        const TKnoop& jb = s.Joints.Joint(b);
        m.Length = std::hypot(jb.X - ja.X, jb.Y - ja.Y);
        m.Cx = (jb.X - ja.X) / m.Length;
        m.Cy = (jb.Y - ja.Y) / m.Length;
        s.Members.Add(m);
    };
    for (int i = 1; i <= N; ++i)
        member(i, i + N, '0');
    for (int i = N + 1; i < 2 * N; ++i)
        member(i, i + 1, i % 2 ? '2' : '0');
    for (int i = 0; i < N; ++i) {
        TSteun support;
        support.Joint = i + 1;
        for (int k = 0; k < 6; ++k)
            support.Codes[static_cast<std::size_t>(k)] = Cases[i].Codes[k];
        s.Supports.Add(support);
    }
    s.View.ShowMemberNumbers = true;
    return s;
}

bool Dark(QRgb c) {
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

int DarkPixelsIn(const QImage& image, int left, int top, int size) {
    int count = 0;
    for (int y = top; y < top + size; ++y)
        for (int x = left; x < left + size; ++x)
            if (image.valid(x, y) && Dark(image.pixel(x, y)))
                ++count;
    return count;
}

} // namespace

TEST(StructurePicture, EverySupportPictureDrawnAtItsJoint) {
    TestApplication();
    TStructuur s = EveryPictureFrame();
    TLibrary library;
    library.Colors.Reset();
    TDrawState state;
    QImage image(1100, 500, QImage::Format_RGB32);
    const QColor background = ToQColor(library.Colors.Background);
    image.fill(background);
    {
        QPainter painter(&image);
        TQPainterCanvas canvas(painter);
        canvas.Brush.Color = library.Colors.Background;
        DrawStructure(canvas, image.width(), image.height(), s, library, state, 3, 0);
    }
    ASSERT_TRUE(image.save("/tmp/kavelorn_supports.png"));

    for (int i = 0; i < N; ++i) {
        SCOPED_TRACE(Cases[i].Id);
        const TFigurePoint p = state.Figure.Point(i + 1);
        const bool left = Cases[i].Id == 8100 || Cases[i].Id == 8101 || Cases[i].Id == 8200;
        const int boxLeft = left ? p.X - 31 : p.X - 15;
        const int boxTop = left ? p.Y - 15 : p.Y + 1;
        // The member line ends at the joint, outside the box: what is dark in
        // the box is the picture.
        EXPECT_GT(DarkPixelsIn(image, boxLeft, boxTop, 32), 25);
    }
    // A pixel of the column between joints 1 and 1 + N, away from labels.
    const TFigurePoint base = state.Figure.Point(1);
    const TFigurePoint top = state.Figure.Point(1 + N);
    EXPECT_TRUE(Dark(image.pixel(base.X, (base.Y + 3 * top.Y) / 4)));
    // Far from everything the window colour stays.
    EXPECT_EQ(background.rgb(), image.pixel(image.width() - 5, 5));
    // Joint 3 is selected: its number is written in red.
    bool red = false;
    const TFigurePoint j3 = state.Figure.Point(3);
    for (int y = j3.Y - 15; y < j3.Y; ++y)
        for (int x = j3.X + 10; x < j3.X + 20; ++x) {
            const QRgb c = image.pixel(x, y);
            red = red || (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80);
        }
    EXPECT_TRUE(red);
}
