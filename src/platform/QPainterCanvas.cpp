#include "platform/QPainterCanvas.h"

#include "platform/Ansi.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>

namespace {

Qt::PenStyle ToQt(TPenStyle style) {
    switch (style) {
    case TPenStyle::Dash:
        return Qt::DashLine;
    case TPenStyle::Dot:
        return Qt::DotLine;
    case TPenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// Xor combines the pen colour with the pixels below, Not inverts them whatever the colour. In both
// modes, drawing the same line again restores what was there.
QPainter::CompositionMode ToQt(TPenMode mode) {
    switch (mode) {
    case TPenMode::Xor:
        return QPainter::RasterOp_SourceXorDestination;
    case TPenMode::Not:
        return QPainter::RasterOp_NotDestination;
    case TPenMode::Copy:
        break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// Degrees counter-clockwise from three o'clock, as seen on screen.
double ScreenAngle(double cx, double cy, int32_t x, int32_t y) {
    // Screen y grows downwards, so cy - y turns it round: from the centre (10, 10), the point (10,
    // 0) lies at 90 degrees.
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

// A one-pixel solid polyline written straight into a 32-bit image, pixel for
// pixel as the painter's cosmetic stroker draws it: a paint of a large
// structure draws a million short load arrow segments, and the painter spends
// most of the paint on them, pixel by pixel. The stroker steps each segment
// along its major axis in 16.16 fixed point from 26.6 end points, leaves out
// the pixel a segment shares with the one before, fills a corner pixel the
// turn would drop, and clips first to one pixel around the image, then pixel
// by pixel to the image.
class TPixelPolyline {
public:
    TPixelPolyline(uint32_t* pixels, qsizetype stride, int width, int height, uint32_t color)
        : pixels_(pixels), stride_(stride), width_(width), height_(height), color_(color),
          xmin_(-1), xmax_(width + 1), ymin_(-1), ymax_(height + 1) {}

    // `onlyTrack`: draws nothing, only takes the direction and last pixel of
    // the segment, as a closed polyline's first segment joins its last one.
    void Segment(double x1, double y1, double x2, double y2, bool onlyTrack = false);

private:
    enum : int { TopToBottom = 1, BottomToTop = 2, LeftToRight = 4, RightToLeft = 8 };
    enum : int { CapBegin = 1, CapEnd = 2 };
    struct TPixel {
        int X, Y;
    };

    uint32_t* pixels_;
    qsizetype stride_;
    int width_, height_;
    uint32_t color_;
    double xmin_, xmax_, ymin_, ymax_;
    int lastDir_ = 0; // none yet
    TPixel lastPixel_{INT_MIN, INT_MIN};
    bool lastAxisAligned_ = false;

    bool Clip(double& x1, double& y1, double& x2, double& y2);
    static int FixedDiv(int a, int b) {
        return static_cast<int>((static_cast<int64_t>(a) << 16) / b);
    }
};

// Cuts the segment to the band one pixel around the image; false when
// nothing is left. A cut end forgets the last pixel, as the stroker does.
bool TPixelPolyline::Clip(double& x1, double& y1, double& x2, double& y2) {
    if (x1 < xmin_) {
        if (x2 <= xmin_)
            return lastPixel_.X = INT_MIN, false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin_ - x1);
        x1 = xmin_;
    } else if (x1 > xmax_) {
        if (x2 >= xmax_)
            return lastPixel_.X = INT_MIN, false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax_ - x1);
        x1 = xmax_;
    }
    if (x2 < xmin_) {
        lastPixel_.X = INT_MIN;
        y2 += (y2 - y1) / (x2 - x1) * (xmin_ - x2);
        x2 = xmin_;
    } else if (x2 > xmax_) {
        lastPixel_.X = INT_MIN;
        y2 += (y2 - y1) / (x2 - x1) * (xmax_ - x2);
        x2 = xmax_;
    }
    if (y1 < ymin_) {
        if (y2 <= ymin_)
            return lastPixel_.X = INT_MIN, false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin_ - y1);
        y1 = ymin_;
    } else if (y1 > ymax_) {
        if (y2 >= ymax_)
            return lastPixel_.X = INT_MIN, false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax_ - y1);
        y1 = ymax_;
    }
    if (y2 < ymin_) {
        lastPixel_.X = INT_MIN;
        x2 += (x2 - x1) / (y2 - y1) * (ymin_ - y2);
        y2 = ymin_;
    } else if (y2 > ymax_) {
        lastPixel_.X = INT_MIN;
        x2 += (x2 - x1) / (y2 - y1) * (ymax_ - y2);
        y2 = ymax_;
    }
    return true;
}

void TPixelPolyline::Segment(double rx1, double ry1, double rx2, double ry2, bool onlyTrack) {
    if (onlyTrack)
        lastPixel_ = {INT_MIN, INT_MIN};
    if (!Clip(rx1, ry1, rx2, ry2))
        return;
    // (a, b): the coordinates along and across the major axis.
    int a1 = static_cast<int>(rx1 * 64.), b1 = static_cast<int>(ry1 * 64.);
    int a2 = static_cast<int>(rx2 * 64.), b2 = static_cast<int>(ry2 * 64.);
    const bool steep = std::abs(a2 - a1) < std::abs(b2 - b1);
    if (steep) {
        std::swap(a1, b1);
        std::swap(a2, b2);
    } else if (a1 == a2) {
        return; // a point: the stroker draws none
    }
    const bool swapped = a1 > a2;
    if (swapped) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const int dir = steep ? (swapped ? BottomToTop : TopToBottom)
                          : (swapped ? RightToLeft : LeftToRight);
    const int inc = FixedDiv(b2 - b1, a2 - a1);
    int b = b1 * (1 << 10);
    const int lastMajor = steep ? lastPixel_.Y : lastPixel_.X;
    int caps = 0;
    // Turning back along the same axis widens the new segment by half a pixel.
    if (!onlyTrack && (lastDir_ ^ (steep ? 3 : 12)) == dir)
        caps = swapped ? CapEnd : CapBegin;
    if (caps & CapBegin) {
        a1 -= 32;
        b -= inc >> 1;
    }
    if (caps & CapEnd)
        a2 += 32;
    int a = (a1 + 32) >> 6;
    const int as0 = (a2 + 32) >> 6;
    int as = as0;
    // ... but not so far that it misses the last pixel of the one before.
    if ((caps & CapBegin) && lastMajor == a + 1)
        ++a;
    if (a == as)
        return; // the stroker keeps its last pixel as it was
    b += ((a * (1 << 6)) + (inc > 0 ? 32 : 0) - a1) * inc >> 6;
    auto pixel = [steep](int major, int minor) {
        return steep ? TPixel{minor, major} : TPixel{major, minor};
    };
    TPixel first = pixel(a, b >> 16);
    TPixel last = pixel(as - 1, (b + (as - a - 1) * inc) >> 16);
    if (swapped)
        std::swap(first, last);
    const bool axisAligned = std::abs(inc) < (1 << 14);
    if (onlyTrack) {
        lastDir_ = dir;
        lastAxisAligned_ = axisAligned;
        lastPixel_ = last;
        return;
    }
    if (lastPixel_.X != INT_MIN) {
        const int gapX = std::abs(lastPixel_.X - first.X), gapY = std::abs(lastPixel_.Y - first.Y);
        if (gapX == 0 && gapY == 0) {
            // the joint pixel is drawn once
            if (swapped) {
                --as;
            } else {
                ++a;
                b += inc;
            }
        } else if (lastDir_ != dir &&
                   ((axisAligned && lastAxisAligned_ && gapX != 0 && gapY != 0) || gapX > 1 ||
                    gapY > 1)) {
            // the corner would have a gap
            if (swapped) {
                ++as;
            } else {
                --a;
                b -= inc;
            }
        } else if (lastDir_ == dir && gapX <= 1 && gapY > 1) {
            // going on after a cut: half a step across
            b += inc >> 1;
            last = pixel(swapped ? a : as - 1, (swapped ? b : b + (as - a - 1) * inc) >> 16);
        }
    }
    lastDir_ = dir;
    lastAxisAligned_ = axisAligned;
    // At least one pixel, as the stroker steps before it tests; the steps off
    // the image along the major axis are skipped at once.
    const int end = std::min(std::max(as, a + 1), steep ? height_ : width_);
    if (a < 0) {
        b += -a * inc;
        a = 0;
    }
    const int across = steep ? width_ : height_;
    const qsizetype majorStep = steep ? stride_ : 1, minorStep = steep ? 1 : stride_;
    for (; a < end; ++a, b += inc) {
        const int minor = b >> 16;
        if (minor >= 0 && minor < across)
            pixels_[a * majorStep + minor * minorStep] = color_;
    }
    lastPixel_ = last;
}

} // namespace

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TQPainterCanvas::TQPainterCanvas(QPainter& painter) : painter_(painter) {
    Setup();
}

// ownPainter_ must stay declared before painter_: members are initialised in that order, and the
// reference binds to the painter inside the optional.
TQPainterCanvas::TQPainterCanvas(QPaintDevice& device)
    : ownPainter_(std::in_place, &device), painter_(*ownPainter_) {
    Setup();
}

void TQPainterCanvas::Setup() {
    // Pixel-exact lines, as the drawing expects.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void TQPainterCanvas::SetDeviceScale(double dotsPerPixel) {
    dotsPerPixel_ = dotsPerPixel > 0 ? dotsPerPixel : 1.0;
    // The pen and font the painter holds were made for the old scale.
    PainterPenChanged();
    painterFont_.reset();
}

void TQPainterCanvas::UsePen() {
    if (painterPen_ && painterPen_->Color == Pen.Color && painterPen_->Width == Pen.Width &&
        painterPen_->Style == Pen.Style && painterPen_->Mode == Pen.Mode)
        return;
    painterPen_ = Pen;
    QPen pen(ToQColor(Pen.Color));
    if (dotsPerPixel_ != 1.0)
        pen.setWidth(std::max(Pen.Width, 1)); // one device dot would be too fine on paper
    else
        pen.setWidth(Pen.Width <= 1 ? 0 : Pen.Width); // 0: the cosmetic one-pixel pen
    pen.setStyle(ToQt(Pen.Style));
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    textPen_.reset();
    directKnown_ = false;
    painter_.setCompositionMode(ToQt(Pen.Mode));
}

void TQPainterCanvas::UseBrush() {
    if (Brush.Style == TBrushStyle::Solid)
        painter_.setBrush(ToQColor(Brush.Color));
    else
        painter_.setBrush(Qt::NoBrush);
}

void TQPainterCanvas::UseFont() {
    if (painterFont_ && painterFont_->Name == Font.Name && painterFont_->Size == Font.Size &&
        painterFont_->Bold == Font.Bold)
        return;
    painterFont_ = Font;
    QFont font(QString::fromStdString(Font.Name));
    // The classic Windows names map to what this system has.
    if (Font.Name.find("Serif") != std::string::npos && Font.Name.find("Sans") == std::string::npos)
        font.setStyleHint(QFont::Serif);
    else if (Font.Name.find("Courier") != std::string::npos)
        font.setStyleHint(QFont::TypeWriter);
    else
        font.setStyleHint(QFont::SansSerif);
    const int points = Font.Size > 0 ? Font.Size : 8;
    // The painter's scale would enlarge the text as well; the font takes it back.
    if (dotsPerPixel_ != 1.0)
        font.setPointSizeF(points / dotsPerPixel_);
    else
        font.setPointSize(points);
    font.setBold(Font.Bold);
    painter_.setFont(font);
    const QFontMetrics metrics = painter_.fontMetrics();
    fontAscent_ = metrics.ascent();
    fontHeight_ = metrics.height();
}

void TQPainterCanvas::DoLine(TPoint from, TPoint to) {
    // A line is the polyline of its two ends, but for one of no length, which
    // the painter draws as a point.
    const TPoint ends[2] = {from, to};
    if ((from.X != to.X || from.Y != to.Y) && DirectPolyline(ends))
        return;
    UsePen();
    painter_.drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
}

// Takes the polyline past the painter when the painter would draw it with its
// one-pixel cosmetic stroker into a 32-bit image without clipping or blending.
const std::optional<TQPainterCanvas::TDirectTarget>& TQPainterCanvas::DirectTarget() {
    if (directKnown_)
        return direct_;
    directKnown_ = true;
    direct_.reset();
    if (Pen.Width > 1 || Pen.Style != TPenStyle::Solid || Pen.Mode != TPenMode::Copy ||
        dotsPerPixel_ != 1.0 || painter_.hasClipping() || painter_.opacity() != 1.0 ||
        painter_.testRenderHint(QPainter::Antialiasing) || !painter_.paintEngine() ||
        painter_.paintEngine()->type() != QPaintEngine::Raster ||
        painter_.device()->devType() != QInternal::Image)
        return direct_;
    auto* image = static_cast<QImage*>(painter_.device());
    if ((image->format() != QImage::Format_RGB32 &&
         image->format() != QImage::Format_ARGB32_Premultiplied) ||
        image->devicePixelRatio() != 1.0 || !image->isDetached())
        return direct_;
    const QTransform transform = painter_.combinedTransform();
    const double dx = transform.dx(), dy = transform.dy();
    if (transform.type() > QTransform::TxTranslate || dx != std::floor(dx) || dy != std::floor(dy))
        return direct_;
    const QPen& pen = painter_.pen();
    if (pen.style() != Qt::SolidLine || pen.widthF() > 1 || pen.brush().style() != Qt::SolidPattern ||
        pen.color().alpha() != 255 ||
        painter_.compositionMode() != QPainter::CompositionMode_SourceOver)
        return direct_;
    direct_ = TDirectTarget{reinterpret_cast<uint32_t*>(image->bits()), image->bytesPerLine() / 4,
                            image->width(), image->height(), dx, dy, pen.color().rgba()};
    return direct_;
}

bool TQPainterCanvas::DirectPolyline(std::span<const TPoint> points) {
    UsePen();
    const std::optional<TDirectTarget>& target = DirectTarget();
    if (!target)
        return false;
    const double dx = target->Dx, dy = target->Dy;
    TPixelPolyline line(target->Pixels, target->Stride, target->Width, target->Height,
                        target->Color);
    const std::size_t n = points.size();
    if (n > 2 && points.front().X == points.back().X && points.front().Y == points.back().Y)
        line.Segment(points[n - 2].X + dx, points[n - 2].Y + dy, points[n - 1].X + dx,
                     points[n - 1].Y + dy, true);
    for (std::size_t i = 1; i < points.size(); ++i)
        line.Segment(points[i - 1].X + dx, points[i - 1].Y + dy, points[i].X + dx,
                     points[i].Y + dy);
    return true;
}

void TQPainterCanvas::Polyline(const std::vector<TPoint>& points) {
    if (points.empty())
        return;
    if (DirectPolyline(points))
        return;
    polygon_.resize(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        polygon_[static_cast<qsizetype>(i)] = QPoint(points[i].X, points[i].Y);
    painter_.drawPolyline(polygon_);
}

void TQPainterCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    UsePen();
    UseBrush();
    painter_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PainterPenChanged();
}

// Draws counter-clockwise along the ellipse in the box, from the ray through (x3, y3) to the ray
// through (x4, y4). In a box from (0, 0) to (100, 100), the points (100, 50) and (50, 0) give the
// upper right quarter; swapped, they give the other 270 degrees.
void TQPainterCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int32_t x4, int32_t y4) {
    UsePen();
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double start = ScreenAngle(cx, cy, x3, y3);
    double span = ScreenAngle(cx, cy, x4, y4) - start;
    while (span <= 0)
        span += 360; // the same ray twice is the whole outline
    // Qt counts arc angles in sixteenths of a degree: 90 degrees is passed as 1440.
    painter_.drawArc(QRect(QPoint(x1, y1), QPoint(x2, y2)),
                     static_cast<int>(std::lround(start * 16)),
                     static_cast<int>(std::lround(span * 16)));
}

TSize TQPainterCanvas::TextExtent(const std::string& text) {
    UseFont();
    const QFontMetrics metrics = painter_.fontMetrics();
    // Uses the same font metrics as TextOut, so this is also the size of the background painted
    // there.
    return {metrics.horizontalAdvance(FromAnsi(text)), metrics.height()};
}

void TQPainterCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    UseFont();
    const QString s = FromAnsi(text);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (Brush.Style == TBrushStyle::Solid)
        painter_.fillRect(QRect(x, y, painter_.fontMetrics().horizontalAdvance(s), fontHeight_),
                          ToQColor(Brush.Color));
    // Thousands of numbers in one colour: the pen is set for the first.
    if (!textPen_ || *textPen_ != Font.Color) {
        painter_.setPen(ToQColor(Font.Color));
        PainterPenChanged();
        textPen_ = Font.Color;
    }
    // Qt places the baseline; the canvas places the top-left corner.
    painter_.drawText(QPoint(x, y + fontAscent_), s);
}

void TQPainterCanvas::FillRect(const TRect& rect) {
    if (Brush.Style != TBrushStyle::Solid)
        return;
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PainterPenChanged();
    painter_.fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                      ToQColor(Brush.Color));
}

void TQPainterCanvas::DrawFocusRect(const TRect& rect) {
    if (rect.Right - rect.Left < 1 || rect.Bottom - rect.Top < 1)
        return;
    QPen pen(Qt::black);
    pen.setWidth(0);
    pen.setStyle(Qt::DotLine);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter_.drawRect(QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PainterPenChanged();
}

void TQPainterCanvas::DrawSupportSymbol(int32_t id, int32_t left, int32_t top) {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintSupportSymbol(painter_, id, left, top, dotsPerPixel_ != 1.0 ? 1.0 : 0.0);
    PainterPenChanged();
}
