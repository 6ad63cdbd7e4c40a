// The canvas on a QPainter: the window's back buffer (a QImage), the printer, or
// an image saved as PNG.
#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <optional>
#include <span>

#include "drawing/Canvas.h"

QColor ToQColor(TColor color);

class TQPainterCanvas final : public TCanvas {
public:
    // Draws with an active painter of the caller's, which must outlive the canvas.
    explicit TQPainterCanvas(QPainter& painter);
    // Draws on the device (a QImage, a printer) through a painter of its own,
    // active for the canvas's lifetime.
    explicit TQPainterCanvas(QPaintDevice& device);

    // On a printer the painter is scaled so that one drawing pixel is a 96th of
    // an inch, as on the screen: the symbols and label offsets keep their size
    // against the text. `dotsPerPixel` is the device dots of one drawing pixel;
    // fonts keep their point size and lines are one drawing pixel wide.
    void SetDeviceScale(double dotsPerPixel);

    void Polyline(const std::vector<TPoint>& points) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;
    void FillRect(const TRect& rect) override;
    void DrawFocusRect(const TRect& rect) override;
    void DrawSupportSymbol(int32_t id, int32_t left, int32_t top) override;

    // Draws the polyline in the canvas pen straight into the painter's image
    // where the painter would give the same pixels; false, drawing nothing,
    // where it is left to the painter.
    bool DirectPolyline(std::span<const TPoint> points);

protected:
    void DoLine(TPoint from, TPoint to) override;

private:
    std::optional<QPainter> ownPainter_;
    QPainter& painter_;
    double dotsPerPixel_ = 1.0;

    void Setup();

    // The canvas pen last handed to the painter: a drawing of thousands of
    // symbols changes it seldom, and setting it again costs more than a line.
    std::optional<TPen> painterPen_;
    // The points of the last polyline, kept to save an allocation per call.
    QPolygon polygon_;

    // Likewise the font: a paint writes thousands of joint numbers in one.
    std::optional<TFont> painterFont_;
    int fontAscent_ = 0, fontHeight_ = 0;
    // The text colour the painter's pen holds, when text set it last.
    std::optional<TColor> textPen_;

    // Where the pen in force writes straight into the image, found once per
    // pen: the painter's clip and transform are the caller's and stay as they
    // are while the canvas draws.
    struct TDirectTarget {
        uint32_t* Pixels;
        qsizetype Stride;
        int Width, Height;
        double Dx, Dy;
        uint32_t Color;
    };
    bool directKnown_ = false;
    std::optional<TDirectTarget> direct_;
    const std::optional<TDirectTarget>& DirectTarget();

    void UsePen();
    void PainterPenChanged() {
        painterPen_.reset();
        textPen_.reset();
        directKnown_ = false;
    }
    void UseBrush();
    void UseFont();
};

// The support picture `id` drawn in black into the 32 x 32 box at (left, top),
// with lines `lineWidth` wide (0: one device pixel).
void PaintSupportSymbol(QPainter& painter, int32_t id, int32_t left, int32_t top,
                        double lineWidth = 0);
