// A canvas that draws nothing and keeps every call with the pen, brush and font
// in force, for tests that check exact coordinates, texts, colours and symbols.
#pragma once

#include <string>
#include <vector>

#include "drawing/Canvas.h"

struct TCanvasOp {
    enum class TKind { Line, Polyline, Ellipse, Arc, Text, FillRect, FocusRect, Support };
    TKind Kind = TKind::Line;
    // Line: from, to. Polyline: the points. Ellipse: the box corners. Arc: box
    // corners, start point, end point. FillRect, FocusRect: top-left, bottom-right.
    // Text and Support: the top-left corner.
    std::vector<TPoint> Points;
    std::string Text;
    int32_t SymbolId = 0;
    TPen Pen;
    TBrush Brush;
    TFont Font;
};

class TRecordingCanvas final : public TCanvas {
public:
    // Fixed metrics, so that tests do not depend on fonts.
    static constexpr int32_t CharWidth = 6;
    static constexpr int32_t LineHeight = 13;

    std::vector<TCanvasOp> Ops;

    void Polyline(const std::vector<TPoint>& points) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4) override;
    void TextOut(int32_t x, int32_t y, const std::string& text) override;
    TSize TextExtent(const std::string& text) override;
    void FillRect(const TRect& rect) override;
    void DrawFocusRect(const TRect& rect) override;
    void DrawSupportSymbol(int32_t id, int32_t left, int32_t top) override;

    void Clear() { Ops.clear(); }
    std::vector<TCanvasOp> OfKind(TCanvasOp::TKind kind) const;
    // The first text op with exactly this text, or nullptr.
    const TCanvasOp* FindText(const std::string& text) const;

protected:
    void DoLine(TPoint from, TPoint to) override;

private:
    TCanvasOp& Add(TCanvasOp::TKind kind);
};
