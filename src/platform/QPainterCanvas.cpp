#include "platform/QPainterCanvas.h"

#include "platform/Ansi.h"

#include <QFont>
#include <QFontMetrics>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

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
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

} // namespace

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TQPainterCanvas::TQPainterCanvas(QPainter& painter) : painter_(painter) {
    Setup();
}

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
    painterPen_.reset();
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
}

void TQPainterCanvas::DoLine(TPoint from, TPoint to) {
    UsePen();
    painter_.drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
}

void TQPainterCanvas::Polyline(const std::vector<TPoint>& points) {
    if (points.empty())
        return;
    UsePen();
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

void TQPainterCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int32_t x4, int32_t y4) {
    UsePen();
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double start = ScreenAngle(cx, cy, x3, y3);
    double span = ScreenAngle(cx, cy, x4, y4) - start;
    while (span <= 0)
        span += 360; // the same ray twice is the whole outline
    painter_.drawArc(QRect(QPoint(x1, y1), QPoint(x2, y2)),
                     static_cast<int>(std::lround(start * 16)),
                     static_cast<int>(std::lround(span * 16)));
}

TSize TQPainterCanvas::TextExtent(const std::string& text) {
    UseFont();
    const QFontMetrics metrics = painter_.fontMetrics();
    return {metrics.horizontalAdvance(FromAnsi(text)), metrics.height()};
}

void TQPainterCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    UseFont();
    const QString s = FromAnsi(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (Brush.Style == TBrushStyle::Solid)
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                          ToQColor(Brush.Color));
    painter_.setPen(ToQColor(Font.Color));
    PainterPenChanged();
    // Qt places the baseline; the canvas places the top-left corner.
    painter_.drawText(QPoint(x, y + metrics.ascent()), s);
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
