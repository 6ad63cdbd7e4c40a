// The drawing of the structure on the main window: projection, fit to the
// window, joint screen positions, members, numbers, supports and the deformed
// shape.
#pragma once

#include <cstdint>
#include <functional>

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
    // Drawn for a page: the values along the members stay inside the area and
    // a value that would cover one already written is left out, so that those
    // on paper can be read. The window writes every value where its point is.
    bool Paper = false;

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

// Diagram mode: a click at (x, y) on an entry of the legend inverts the
// switch of that diagram in `view`; true when one was inverted, and the
// window should then repaint. Only while view.ShowNTM is set.
bool LegendClick(TView& view, int32_t x, int32_t y);

enum class TMouseButton { Left, Right, Middle };

// What a click on a joint number opens. Each is called while the selection
// still names the joints (the joint editor shows selected1, the member editor
// the member from selected1 to selected2); the selection is cleared after it
// returns. Either may be empty.
struct TJointEditors {
    std::function<void()> ShowJointEditor;
    std::function<void()> ShowMemberEditor;
};

// The joint hit test of a mouse press at (x, y), on the positions of the last
// paint: true when the point lies in the box over a joint's number (the first
// joint in order wins). Left selects the joint, or opens the joint editor on
// a second click on it, or the member editor with a joint already selected;
// right deselects it. The joint's number is written again in its new colour on
// `canvas` (in its current font); nothing else is repainted.
bool JointClick(TCanvas& canvas, const TStructuur& structure, const TLibrary& library,
                const TDrawState& state, int32_t x, int32_t y, int32_t& selected1,
                int32_t& selected2, TMouseButton button, const TJointEditors& editors = {});

// Writes joint `number`'s label at its screen point `p` (red while selected).
void DrawJointLabel(TCanvas& canvas, const TStructuur& structure, const TLibrary& library,
                    int32_t number, TFigurePoint p, int32_t selected1, int32_t selected2);
