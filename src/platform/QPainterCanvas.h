// The canvas on a QPainter: the window's back buffer (a QImage), the printer, or
// an image saved as PNG. The painter must be active for the canvas's lifetime.
#pragma once

#include <QColor>
#include <QPainter>

#include "drawing/Canvas.h"

QColor ToQColor(TColor color);

class TQPainterCanvas final : public TCanvas {
public:
    explicit TQPainterCanvas(QPainter& painter);

    void Polyline(const std::vector<TPoint>& points) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;
    void FillRect(const TRect& rect) override;
    void DrawFocusRect(const TRect& rect) override;
    void DrawSupportSymbol(int32_t id, int32_t left, int32_t top) override;

protected:
    void DoLine(TPoint from, TPoint to) override;

private:
    QPainter& painter_;

    void UsePen();
    void UseBrush();
    void UseFont();
};

// The support picture `id` drawn in black into the 32 x 32 box at (left, top).
void PaintSupportSymbol(QPainter& painter, int32_t id, int32_t left, int32_t top);
