// The drawing of the structure on the main window: projection, fit to the
// window, joint screen positions, members, numbers, supports and the deformed
// shape.
#pragma once

#include <cstdint>

#include "drawing/Canvas.h"
#include "model/Kern.h"

// Screen position of one joint, client pixels.
struct TFigurePoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TFigurePoint&, const TFigurePoint&) = default;
};

// One point per joint, in the order of the joints: joint n at index n - 1.
class TFiguur : public TOwnedList<TFigurePoint> {
public:
    const TFigurePoint& Point(int32_t jointNumber) const { return (*this)[jointNumber - 1]; }
};

struct TDrawScale {
    double X = 0; // pixels per metre; the two are always equal
    double Y = 0;
};

// What lives between paints. The windows set ZoomFactor and Pan; every paint
// that finds joints rewrites DrawScale, DrawOffset and Figure, which the hit
// test and the member axes read afterwards.
struct TDrawState {
    double ZoomFactor = 1.0;
    TPoint Pan;           // pixels; +X right, +Y down
    TDrawScale DrawScale; // of the last paint
    TPoint DrawOffset;    // of the last paint
    TFiguur Figure;       // of the last paint that had joints

    // Zoom 1 and no pan; the last paint's values stay.
    void ResetView() {
        ZoomFactor = 1.0;
        Pan = {};
    }
};

// The program's one drawing state. Tests use objects of their own.
TDrawState& DrawState();

// Paints the whole structure. The caller has filled the client area with the
// window colour and set the canvas brush to that colour and the font to the
// window's font; the drawing changes neither brush nor font name and size.
// Clears structure.View.ShowNTM when diagrams are asked for but cannot be shown.
void DrawStructure(TCanvas& canvas, int32_t clientWidth, int32_t clientHeight,
                   TStructuur& structure, const TLibrary& library, TDrawState& state,
                   int32_t selected1, int32_t selected2);

// The local axes of member `memberNumber` (1-based) from the last paint's
// positions and scale; the member editor calls it between paints.
void DrawMemberLocalAxes(TCanvas& canvas, const TStructuur& structure, const TLibrary& library,
                         const TDrawState& state, int32_t memberNumber);
