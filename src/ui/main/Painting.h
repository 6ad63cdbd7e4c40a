// The main window's side of the structure drawing.
#pragma once

#include <cstdint>

#include "model/Kern.h"

class QImage;

// Zoom 1 and no pan.
void ResetPanAndZoom();
// An empty list of joint screen positions.
void ResetFigure();
// Draws the structure into the back buffer, already filled with the window colour.
void PaintStructure(QImage& buffer, TColor windowColor, int32_t width, int32_t height);
