/*
 * Stores drawing calls as a list of operations instead of painting them, so that a picture can be
 * examined afterwards. Each drawing method goes through Add, which copies the current pen, brush
 * and font; the method then fills in its points, text or symbol number. The list keeps the order
 * of the calls.
 */
#include "drawing/RecordingCanvas.h"

// Use the returned reference before the next Add, as a growing list may move its elements.
TCanvasOp& TRecordingCanvas::Add(TCanvasOp::TKind kind) {
    TCanvasOp& op = Ops.emplace_back();
    op.Kind = kind;
    op.Pen = Pen;
    op.Brush = Brush;
    op.Font = Font;
    return op;
}

void TRecordingCanvas::DoLine(TPoint from, TPoint to) {
    Add(TCanvasOp::TKind::Line).Points = {from, to};
}

void TRecordingCanvas::Polyline(const std::vector<TPoint>& points) {
    Add(TCanvasOp::TKind::Polyline).Points = points;
}

void TRecordingCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Add(TCanvasOp::TKind::Ellipse).Points = {{x1, y1}, {x2, y2}};
}

void TRecordingCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                           int32_t x4, int32_t y4) {
    Add(TCanvasOp::TKind::Arc).Points = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
}

void TRecordingCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    TCanvasOp& op = Add(TCanvasOp::TKind::Text);
    op.Points = {{x, y}};
    op.Text = text;
}

// Measures by a fixed width per byte and records nothing, so sizes do not depend on the font.
TSize TRecordingCanvas::TextExtent(const std::string& text) {
    return {static_cast<int32_t>(text.size()) * CharWidth, LineHeight};
}

void TRecordingCanvas::FillRect(const TRect& rect) {
    Add(TCanvasOp::TKind::FillRect).Points = {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}};
}

void TRecordingCanvas::DrawFocusRect(const TRect& rect) {
    Add(TCanvasOp::TKind::FocusRect).Points = {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}};
}

void TRecordingCanvas::DrawSupportSymbol(int32_t id, int32_t left, int32_t top) {
    TCanvasOp& op = Add(TCanvasOp::TKind::Support);
    op.Points = {{left, top}};
    op.SymbolId = id;
}

// Returns copies in drawing order, which stay valid when more is recorded.
std::vector<TCanvasOp> TRecordingCanvas::OfKind(TCanvasOp::TKind kind) const {
    std::vector<TCanvasOp> found;
    for (const TCanvasOp& op : Ops)
        if (op.Kind == kind)
            found.push_back(op);
    return found;
}

// Finds the first exact match, or null. The pointer refers into the list, so use it before
// recording more.
const TCanvasOp* TRecordingCanvas::FindText(const std::string& text) const {
    for (const TCanvasOp& op : Ops)
        if (op.Kind == TCanvasOp::TKind::Text && op.Text == text)
            return &op;
    return nullptr;
}
