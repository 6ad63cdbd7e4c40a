// The joint hit test that runs between paints, on the joint positions the
// last paint left: the mouse selects joints by their numbers and opens the
// joint and member editors.
#include <cstdlib>
#include <string>

#include "drawing/grafisch.h"

namespace {

constexpr TColor Red = 0x0000FF;

// The open square from p.X to p.X + 20 and from p.Y - 20 to p.Y, over the
// left part of the joint's number.
bool InLabelBox(const TFigurePoint& p, int32_t x, int32_t y) {
    return std::abs(int64_t{x} - (int64_t{p.X} + 10)) < 10 &&
           std::abs(int64_t{y} - (int64_t{p.Y} - 10)) < 10;
}

} // namespace

void DrawJointLabel(TCanvas& canvas, const TStructuur& structure, const TLibrary& library,
                    int32_t number, TFigurePoint p, int32_t selected1, int32_t selected2) {
    if (!structure.View.ShowJointNumbers)
        return;
    const bool selected = number == selected1 || number == selected2;
    canvas.Font.Color = selected ? Red : library.Colors.Joints;
    canvas.TextOut(p.X + 10, p.Y - 15, std::to_string(number));
}

bool JointClick(TCanvas& canvas, const TStructuur& structure, const TLibrary& library,
                const TDrawState& state, int32_t x, int32_t y, int32_t& selected1,
                int32_t& selected2, TMouseButton button, const TJointEditors& editors) {
    const TFiguur& figure = state.Figure;
    int32_t hit = 0;
    for (int i = 0; i < figure.Count(); ++i)
        if (InLabelBox(figure[i], x, y)) {
            hit = i + 1;
            break;
        }
    if (hit == 0)
        return false;
    switch (button) {
    case TMouseButton::Left:
        if (hit == selected1) {
            if (editors.ShowJointEditor)
                editors.ShowJointEditor();
            selected1 = 0;
            selected2 = 0;
        } else if (selected1 == 0) {
            selected1 = hit;
        } else if (selected1 > 0) {
            selected2 = hit;
            if (editors.ShowMemberEditor)
                editors.ShowMemberEditor();
            selected1 = 0;
            selected2 = 0;
        }
        break;
    case TMouseButton::Right:
        if (selected1 == hit)
            selected1 = 0;
        if (selected2 == hit)
            selected2 = 0;
        break;
    case TMouseButton::Middle:
        return true;
    }
    DrawJointLabel(canvas, structure, library, hit, figure[hit - 1], selected1, selected2);
    return true;
}
