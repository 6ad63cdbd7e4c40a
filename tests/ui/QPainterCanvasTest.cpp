// The canvas primitives on a QImage: text placed by its top-left corner, the
// focus rectangle that erases itself, arcs that turn counter-clockwise.
#include <QImage>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "platform/QPainterCanvas.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Draws into in-memory images through TQPainterCanvas and judges the result by reading pixels
// back, comparing whole images or comparing measured text extents. A canvas is made either
// straight on an image or on a QPainter that the test has already scaled, translated or clipped.
// Where pixels are checked, the drawing sits in an inner block, so the canvas and its painter are
// gone before the image is read. The random polyline test takes plain QPainter output as its
// reference for the pixels the canvas writes itself.
constexpr TColor White = 0xFFFFFF;

// A new QImage holds undefined pixels, so the fill is needed before anything is compared. Valid
// positions are x 0 to 199 and y 0 to 99.
QImage Blank() {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// All three channels must be below 128, so pure red or a pale antialiased edge does not count as
// dark. The position must lie inside the image.
bool Dark(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128;
}

// First and last rows holding a dark pixel, or -1.
std::pair<int, int> DarkRows(const QImage& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Dark(image, x, y)) {
                // Only the first dark row sets first, while every dark row moves last. Dark rows
                // 42 to 51 give {42, 51}; a blank image leaves {-1, -1}.
                if (first < 0)
                    first = y;
                last = y;
                // Leaves the x loop only: one dark pixel settles a row, and the scan goes on with
                // the next.
                break;
            }
    return {first, last};
}

} // namespace

TEST(QPainterCanvas, TextStandsBelowAndRightOfItsCorner) {
    TestApplication();
    QImage image = Blank();
    TSize extent;
    {
        TQPainterCanvas canvas(image);
        // With a clear brush no box is painted behind the text, so the dark rows found are those
        // of the glyphs alone.
        canvas.Brush.Style = TBrushStyle::Clear;
        canvas.TextOut(50, 40, "Kavelorn 123");
        extent = canvas.TextExtent("Kavelorn 123");
    }
    const auto [first, last] = DarkRows(image);
    // A blank image gives -1 and stops here, since the comparison of last below would pass without
    // any text.
    ASSERT_GE(first, 0);
    EXPECT_GE(first, 40);
    // The bottom edge is exclusive: with a height of 13 the text may use rows 40 to 52.
    EXPECT_LT(last, 40 + extent.Height);
    EXPECT_GT(extent.Width, 30);
    // Column 49 is the one just left of the text's corner and must stay free over the full height.
    for (int y = 0; y < image.height(); ++y)
        EXPECT_FALSE(Dark(image, 49, y));
}

TEST(QPainterCanvas, OpaqueTextStandsOnABoxOfTheBrush) {
    TestApplication();
    QImage image = Blank();
    TSize extent;
    {
        TQPainterCanvas canvas(image);
        canvas.Brush.Color = RGBColor(0, 0, 255);
        canvas.Font.Color = White;
        canvas.TextOut(10, 10, "12");
        extent = canvas.TextExtent("12");
    }
    EXPECT_EQ(qRgb(0, 0, 255), image.pixel(10, 10));
    // The box ends at the extent, exclusive: its last column is 10 + Width - 1, and column 10 +
    // Width is white again.
    EXPECT_EQ(qRgb(0, 0, 255), image.pixel(10 + extent.Width - 1, 10 + extent.Height - 1));
    EXPECT_EQ(qRgb(255, 255, 255), image.pixel(10 + extent.Width, 10));
}

TEST(QPainterCanvas, FocusRectangleDrawnTwiceIsGone) {
    TestApplication();
    QImage image = Blank();
    // QImage shares its data until one side is written to, so painting on image detaches it and
    // this copy stays white.
    const QImage before = image;
    {
        TQPainterCanvas canvas(image);
        canvas.DrawFocusRect({20, 20, 120, 80});
    }
    // Without this check a canvas that draws nothing would also pass the final comparison.
    EXPECT_NE(before, image);
    {
        // A new canvas does the erasing, so the result may depend only on the pixels and not on
        // state kept from the first drawing.
        TQPainterCanvas canvas(image);
        canvas.DrawFocusRect({20, 20, 120, 80});
    }
    EXPECT_EQ(before, image);
}

TEST(QPainterCanvas, ArcTurnsCounterClockwiseFromStartToEnd) {
    TestApplication();
    QImage image = Blank();
    {
        // The box has its centre at (100, 50) and a radius of 40. With y pointing down,
        // counter-clockwise from (140, 50) runs over the top (100, 10) and the left (60, 50) to
        // (100, 90).
        TQPainterCanvas canvas(image);
        // From the right point to the bottom point the long way round: three
        // quarters, open in the lower right.
        canvas.Arc(60, 10, 140, 90, 140, 50, 100, 90);
    }
    // Looks at the 5 by 5 pixels around a point, so that rounding of the curve by a pixel or two
    // does not matter.
    const auto darkNear = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Dark(image, x + dx, y + dy))
                    return true;
        return false;
    };
    EXPECT_TRUE(darkNear(100, 10));  // top
    EXPECT_TRUE(darkNear(60, 50));   // left
    // On the diagonal the arc lies 40 x 0.707 = 28 pixels from the centre both ways: (72, 78), and
    // (128, 78) on the open side.
    EXPECT_TRUE(darkNear(72, 78));   // lower left
    EXPECT_FALSE(darkNear(128, 78)); // lower right stays open
}

TEST(QPainterCanvas, ColoursAreBlueGreenRed) {
    // Red is the low byte of a TColor, the reverse of the usual RRGGBB notation.
    EXPECT_EQ(QColor(255, 0, 0), ToQColor(0x0000FF));
    EXPECT_EQ(QColor(1, 2, 3), ToQColor(RGBColor(1, 2, 3)));
}

// A printer at four times the screen's resolution, with its painter scaled to
// screen pixels: the text is as large against the drawing as on the screen,
// and a one-pixel line is one screen pixel wide, four dots.
TEST(QPainterCanvas, OnAFinerDeviceTextAndLinesKeepTheirScreenSize) {
    TestApplication();
    QImage screen(200, 100, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780); // 96 per inch
    screen.setDotsPerMeterY(3780);
    // Four times the pixels at four times the resolution, so both images have the same physical
    // size. The screen image is only measured on, never read, and needs no fill.
    QImage fine(800, 400, QImage::Format_RGB32);
    fine.setDotsPerMeterX(4 * 3780);
    fine.setDotsPerMeterY(4 * 3780);
    fine.fill(Qt::white);
    TSize onScreen, onFine;
    {
        QPainter painter(&screen);
        TQPainterCanvas canvas(painter);
        onScreen = canvas.TextExtent("Joint 12");
    }
    {
        QPainter painter(&fine);
        painter.scale(4, 4);
        TQPainterCanvas canvas(painter);
        // The painter's scale makes one canvas unit four dots; the canvas is told the same factor,
        // and its extents are expected in screen pixels, not dots.
        canvas.SetDeviceScale(4);
        onFine = canvas.TextExtent("Joint 12");
        canvas.MoveTo(10, 50);
        canvas.LineTo(190, 50);
    }
    EXPECT_NEAR(onFine.Width, onScreen.Width, 2);
    EXPECT_NEAR(onFine.Height, onScreen.Height, 2);
    int dots = 0;
    // Dot column 400 is canvas x 100, and the line at y 50 lies around dot row 200. Each dark dot
    // adds one, so a line of a single dot would give 1.
    for (int y = 190; y < 210; ++y)
        dots += Dark(fine, 400, y);
    EXPECT_EQ(dots, 4);
}

// The canvas hands its pen to the painter only when it changed; text, fills
// and the focus rectangle set the painter's pen themselves, and a line drawn
// after them still has the canvas pen.
TEST(QPainterCanvas, LinesKeepTheirPenAroundTextAndModes) {
    TestApplication();
    QImage image = Blank();
    {
        TQPainterCanvas canvas(image);
        canvas.Pen.Color = 0x0000FF; // red
        canvas.Brush.Style = TBrushStyle::Clear;
        canvas.Font.Color = 0;
        canvas.MoveTo(10, 10);
        canvas.LineTo(190, 10);
        // Text comes between the first and second line and the focus rectangle between the second
        // and third, so each later line shows whether the pen came back.
        canvas.TextOut(10, 40, "1");
        canvas.Polyline({{10, 20}, {190, 20}});
        canvas.DrawFocusRect({150, 60, 190, 90});
        canvas.MoveTo(10, 30);
        canvas.LineTo(190, 30);
        canvas.Pen.Color = 0xFF0000; // blue
        canvas.Polyline({{10, 35}, {190, 35}});
        // The same line twice in Xor is gone.
        canvas.Pen.Mode = TPenMode::Xor;
        canvas.MoveTo(10, 95);
        canvas.LineTo(140, 95);
        canvas.MoveTo(10, 95);
        canvas.LineTo(140, 95);
    }
    // Column 100 crosses the lines but neither the short text at the left nor the focus rectangle,
    // which starts at 150.
    for (int y : {10, 20, 30})
        EXPECT_EQ(image.pixel(100, y), QColor(255, 0, 0).rgb()) << y;
    EXPECT_EQ(image.pixel(100, 35), QColor(0, 0, 255).rgb());
    EXPECT_EQ(image.pixel(100, 95), QColor(255, 255, 255).rgb());
}

// The font, too, goes to the painter only when it changed.
TEST(QPainterCanvas, TextFollowsEveryChangeOfTheFont) {
    TestApplication();
    QImage image = Blank();
    // One canvas lives through all the changes, so a font kept from an earlier measurement would
    // show up as an unchanged extent.
    TQPainterCanvas canvas(image);
    const TSize small = canvas.TextExtent("12345");
    canvas.Font.Size = 16;
    const TSize large = canvas.TextExtent("12345");
    canvas.Font.Bold = true;
    const TSize bold = canvas.TextExtent("12345");
    canvas.Font.Size = 8;
    canvas.Font.Bold = false;
    EXPECT_GT(large.Height, small.Height);
    EXPECT_GE(bold.Width, large.Width);
    // Going back to size 8 without bold must give exactly the first extent, so the canvas is
    // expected to start with that size and weight.
    EXPECT_EQ(canvas.TextExtent("12345"), small);
}

// The canvas writes one-pixel polylines and lines into a 32-bit image itself,
// for speed; every pixel must be the painter's own, ends, corners and image
// edges alike.
TEST(QPainterCanvas, PolylinesAndLinesWrittenDirectlyAreThePaintersPixels) {
    TestApplication();
    // The fixed seed repeats the same trials on each run with the same standard library; the
    // distributions may give other numbers with another one.
    std::mt19937 random(16);
    auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int width = 90, height = 70;
    int differing = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        // Points start up to 70 pixels outside the image, so lines enter, leave, cross or miss it.
        // A count of 1 leaves a polyline of a single point.
        std::vector<TPoint> points{{uniform(-70, width + 70), uniform(-70, height + 70)}};
        const int count = uniform(1, 9);
        for (int i = 1; i < count; ++i) {
            const TPoint last = points.back();
            const int length = uniform(0, 80);
            double angle = std::uniform_real_distribution<double>(0, 2 * std::numbers::pi)(random);
            // Of six kinds, 0, 1 and 2 ask for special segments; the others keep the free angle.
            // Closing applies only to the last point of at least three.
            const int kind = uniform(0, 5);
            if (kind == 0)
                angle = uniform(0, 7) * std::numbers::pi / 4; // axis or diagonal
            if (kind == 1) {
                points.push_back(last); // a segment of no length
                continue;
            }
            if (kind == 2 && i == count - 1 && count > 2) {
                points.push_back(points.front()); // closed
                continue;
            }
            points.push_back({last.X + static_cast<int32_t>(std::lround(length * std::cos(angle))),
                              last.Y + static_cast<int32_t>(std::lround(length * std::sin(angle)))});
        }
        const bool premultiplied = trial % 7 == 3;
        // Both painters get the same shift, so the direct writing must follow the painter's
        // translation too.
        const QPoint shift = trial % 5 == 1 ? QPoint(uniform(-30, 30), uniform(-30, 30)) : QPoint();
        const auto format = premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        QImage painted(width, height, format), written(width, height, format);
        painted.fill(Qt::white);
        written.fill(Qt::white);
        // The range stops one short of white, because a white line on the white ground would hide
        // every difference.
        const TColor color = static_cast<TColor>(uniform(0, 0xFFFFFE));
        {
            QPainter painter(&painted);
            painter.translate(shift);
            QPen pen(ToQColor(color));
            // Width 0 is Qt's cosmetic pen, one pixel wide under any transform. The cap style
            // affects the ends of a line, so the single line's reference below uses the same one.
            pen.setWidth(0);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            QPolygon polygon;
            for (const TPoint& p : points)
                polygon << QPoint(p.X, p.Y);
            painter.drawPolyline(polygon);
        }
        {
            QPainter painter(&written);
            painter.translate(shift);
            TQPainterCanvas canvas(painter);
            canvas.Pen.Color = color;
            // On false the canvas has left the polyline to the painter and there would be nothing
            // to compare. True is expected even for one point or a polyline wholly outside the
            // image.
            ASSERT_TRUE(canvas.DirectPolyline(points));
        }
        // A single line, which the canvas draws as the polyline of its ends.
        QImage paintedLine(width, height, format), writtenLine(width, height, format);
        paintedLine.fill(Qt::white);
        writtenLine.fill(Qt::white);
        // Without two distinct first points both line images stay white and compare equal. The
        // size check also covers first(2) below, which needs two points.
        const bool line = points.size() >= 2 && (points[0].X != points[1].X || points[0].Y != points[1].Y);
        if (line) {
            {
                QPainter painter(&paintedLine);
                painter.translate(shift);
                QPen pen(ToQColor(color));
                pen.setWidth(0);
                pen.setCapStyle(Qt::FlatCap);
                painter.setPen(pen);
                painter.drawLine(QPoint(points[0].X, points[0].Y), QPoint(points[1].X, points[1].Y));
            }
            QPainter painter(&writtenLine);
            painter.translate(shift);
            TQPainterCanvas canvas(painter);
            canvas.Pen.Color = color;
            ASSERT_TRUE(canvas.DirectPolyline(std::span(points).first(2)));
        }
        if (painted != written || paintedLine != writtenLine) {
            ++differing;
            // Only the first five differing trials are described, while all are counted. Pixels
            // are listed for the polyline; a differing single line only adds the word line.
            if (differing <= 5) {
                std::string text;
                for (const TPoint& p : points)
                    text += " (" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
                if (paintedLine != writtenLine)
                    text += " line";
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        if (painted.pixel(x, y) != written.pixel(x, y))
                            text += " [" + std::to_string(x) + "," + std::to_string(y) +
                                    (painted.pixel(x, y) == QColor(Qt::white).rgb() ? " only ours]"
                                                                                   : " only Qt's]");
                ADD_FAILURE() << "trial " << trial << " shift " << shift.x() << "," << shift.y()
                              << ":" << text;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(QPainterCanvas, PolylinesUnderAClipAreLeftToThePainter) {
    TestApplication();
    QImage image = Blank();
    QPainter painter(&image);
    painter.setClipRect(10, 10, 50, 50);
    TQPainterCanvas canvas(painter);
    const std::vector<TPoint> points{{0, 0}, {100, 50}};
    EXPECT_FALSE(canvas.DirectPolyline(points));
    canvas.Pen.Style = TPenStyle::Dash;
    // The dash is set before the clip goes, so this refusal comes from the pen style alone. Once
    // the pen is solid the same points are accepted, which shows they were not the cause.
    painter.setClipping(false);
    EXPECT_FALSE(canvas.DirectPolyline(points));
    canvas.Pen.Style = TPenStyle::Solid;
    EXPECT_TRUE(canvas.DirectPolyline(points));
}

// Text keeps the painter's pen between texts of one colour; a new colour, or a
// line drawn between them, gives the text its own colour again.
TEST(QPainterCanvas, TextTakesItsColourAfterLinesAndOtherText) {
    TestApplication();
    QImage image = Blank();
    {
        TQPainterCanvas canvas(image);
        canvas.Brush.Style = TBrushStyle::Clear;
        // The search below wants the exact colour, and large bold strokes have pixels fully
        // covered by it, not just blended edges.
        canvas.Font.Size = 20;
        canvas.Font.Bold = true;
        canvas.Font.Color = 0x0000FF; // red
        canvas.TextOut(5, 5, "8");
        canvas.Pen.Color = 0x00FF00; // green
        canvas.MoveTo(0, 99);
        canvas.LineTo(199, 99);
        canvas.TextOut(55, 5, "8");
        canvas.Font.Color = 0xFF0000; // blue
        canvas.TextOut(105, 5, "8");
    }
    // Searches columns x0 to x0 + 44 in rows 0 to 59. The three ranges do not overlap, and the
    // green line in row 99 stays out of them.
    auto has = [&](int x0, QRgb colour) {
        for (int y = 0; y < 60; ++y)
            for (int x = x0; x < x0 + 45; ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(has(5, qRgb(255, 0, 0)));
    EXPECT_TRUE(has(55, qRgb(255, 0, 0)));
    // Green here would mean the second text was drawn with the pen of the line before it.
    EXPECT_FALSE(has(55, qRgb(0, 255, 0)));
    EXPECT_TRUE(has(105, qRgb(0, 0, 255)));
    EXPECT_FALSE(has(105, qRgb(255, 0, 0)));
    EXPECT_EQ(image.pixel(100, 99), qRgb(0, 255, 0));
}
