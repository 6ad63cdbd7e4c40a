/*
 * Resets the shared view state and paints the structure into the caller's image, wrapping a
 * QPainter in the canvas that DrawStructure draws on; both last only for the call.
 */
#include "ui/main/Painting.h"

#include <QImage>
#include <QPainter>

#include "drawing/grafisch.h"
#include "platform/QPainterCanvas.h"

void ResetPanAndZoom() {
    DrawState().ResetView();
}

void ResetFigure() {
    DrawState().Figure.Clear();
}

void PaintStructure(QImage& buffer, TColor windowColor, int32_t width, int32_t height) {
    QPainter painter(&buffer);
    TQPainterCanvas canvas(painter);
    canvas.Brush.Color = windowColor;
    DrawStructure(canvas, width, height, Structure(), Library(), DrawState(), SelectedJoint1,
                  SelectedJoint2);
}
