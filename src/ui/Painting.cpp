/*
 * Passes painting and view resets on to the drawing core when its headers are found at compile
 * time; otherwise the functions have empty bodies, and PaintStructure leaves the buffer as the
 * caller filled it.
 */
#include "ui/Painting.h"

#include <QImage>

#if __has_include("drawing/grafisch.h") && __has_include("platform/QPainterCanvas.h")
#define KAVELORN_HAS_DRAWING 1
#include "drawing/grafisch.h"
#include "platform/QPainterCanvas.h"
#endif

void ResetPanAndZoom() {
#ifdef KAVELORN_HAS_DRAWING
    DrawState().ResetView();
#endif
}

void ResetFigure() {
#ifdef KAVELORN_HAS_DRAWING
    DrawState().Figure.Clear();
#endif
}

void PaintStructure(QImage& buffer, TColor windowColor, int32_t width, int32_t height) {
#ifdef KAVELORN_HAS_DRAWING
    TQPainterCanvas canvas(buffer);
    canvas.Brush.Color = windowColor;
    DrawStructure(canvas, width, height, Structure(), Library(), DrawState(), SelectedJoint1,
                  SelectedJoint2);
#else
    (void)buffer;
    (void)windowColor;
    (void)width;
    (void)height;
#endif
}
