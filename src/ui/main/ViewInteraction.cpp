#include "ui/main/ViewInteraction.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "drawing/grafisch.h"
#include "model/NumberText.h"
#include "platform/Guard.h"
#include "platform/QPainterCanvas.h"
#include "ui/editors/KnoopChange.h"
#include "ui/main/Menu.h"
#include "ui/editors/StaafChange.h"

TViewEditors ProgramViewEditors() {
    return {
        [](int32_t joint) { ShowJointEditor(joint); },
        [](int32_t joint1, int32_t joint2) { ShowMemberEditor(joint1, joint2); },
        [] { return FormKnoopChange().isVisible(); },
    };
}

TViewEditors& ViewEditors() {
    static TViewEditors editors = ProgramViewEditors();
    return editors;
}

int32_t RotateLeft(int32_t angleH) {
    angleH -= 5;
    return angleH < -360 ? angleH + 360 : angleH;
}

int32_t RotateRight(int32_t angleH) {
    angleH += 5;
    return angleH > 360 ? angleH - 360 : angleH;
}

int32_t RotateUp(int32_t angleV) {
    angleV += 5;
    return angleV >= 360 ? angleV - 360 : angleV;
}

int32_t RotateDown(int32_t angleV) {
    angleV -= 5;
    return angleV <= -360 ? angleV + 360 : angleV;
}

namespace {

constexpr double ZoomStep = 1.1;

std::optional<TMouseButton> ToButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::Left;
    case Qt::RightButton:
        return TMouseButton::Right;
    case Qt::MiddleButton:
        return TMouseButton::Middle;
    default:
        return std::nullopt;
    }
}

// The editor a click on a joint number asked for. It opens once the label has
// been rewritten: the member editor draws into the same back buffer.
struct TPendingEditor {
    enum { None, Joint, Member } Kind = None;
    int32_t Joint1 = 0;
    int32_t Joint2 = 0;
};

// Draws the band once more, which takes it away; false when there was none.
bool EraseBand(QImage& buffer, const TRect& band) {
    if (buffer.isNull() || band == TRect{})
        return false;
    QPainter painter(&buffer);
    TQPainterCanvas(painter).DrawFocusRect(band);
    return true;
}

} // namespace

// ---- tool buttons

void TFormKavelorn::ButtonZoomInClick() {
    DrawState().ZoomFactor *= ZoomStep;
    TPoint& pan = DrawState().Pan;
    pan.X = SafeRound(pan.X * ZoomStep);
    pan.Y = SafeRound(pan.Y * ZoomStep);
    FormPaint();
}

void TFormKavelorn::ButtonZoomOutClick() {
    DrawState().ZoomFactor /= ZoomStep;
    TPoint& pan = DrawState().Pan;
    pan.X = SafeRound(pan.X / ZoomStep);
    pan.Y = SafeRound(pan.Y / ZoomStep);
    FormPaint();
}

namespace {
// Pan offsets grow without bound with the zoom: add in doubles and clamp, so
// that a far view never overflows.
void Shift(int32_t& pan, int step) { pan = SafeRound(static_cast<double>(pan) + step); }
} // namespace

void TFormKavelorn::ButtonLeftClick() {
    Shift(DrawState().Pan.X, frameGeometry().width() / 10);
    FormPaint();
}

void TFormKavelorn::ButtonRightClick() {
    Shift(DrawState().Pan.X, -(frameGeometry().width() / 10));
    FormPaint();
}

void TFormKavelorn::ButtonUpClick() {
    Shift(DrawState().Pan.Y, frameGeometry().height() / 10);
    FormPaint();
}

void TFormKavelorn::ButtonDownClick() {
    Shift(DrawState().Pan.Y, -(frameGeometry().height() / 10));
    FormPaint();
}

// A plane structure is drawn without the angles: they change all the same and
// show after a switch to a space structure.
void TFormKavelorn::ButtonRotateLeftClick() {
    Structure().View.AngleH = RotateLeft(Structure().View.AngleH);
    FormPaint();
}

void TFormKavelorn::ButtonRotateRightClick() {
    Structure().View.AngleH = RotateRight(Structure().View.AngleH);
    FormPaint();
}

void TFormKavelorn::ButtonRotateUpClick() {
    Structure().View.AngleV = RotateUp(Structure().View.AngleV);
    FormPaint();
}

void TFormKavelorn::ButtonRotateDownClick() {
    Structure().View.AngleV = RotateDown(Structure().View.AngleV);
    FormPaint();
}

// ---- mouse

void TFormKavelorn::FormMouseDown(TMouseButton button, int32_t x, int32_t y) {
    // A second button pressed during a drag starts afresh: the old band goes.
    if (EraseBand(buffer_, RubberRect))
        surface_->update();
    DragStart = {x, y};
    TPendingEditor pending;
    const TJointEditors editors{
        [&pending] {
            pending = {TPendingEditor::Joint, SelectedJoint1, 0};
        },
        [&pending] {
            pending = {TPendingEditor::Member, SelectedJoint1, SelectedJoint2};
        },
    };
    // A paint without joints leaves the positions of the last one: numbers of
    // joints that are gone must not be hit.
    const TDrawState* state = &DrawState();
    TDrawState current;
    const int joints = Structure().Joints.Count();
    if (state->Figure.Count() > joints) {
        current = *state;
        while (current.Figure.Count() > joints)
            current.Figure.Delete(current.Figure.Count() - 1);
        state = &current;
    }
    bool hit = false;
    {
        if (buffer_.isNull())
            FormPaint();
        QPainter painter(&buffer_);
        TQPainterCanvas canvas(painter);
        canvas.Brush.Color = Color;
        hit = JointClick(canvas, Structure(), Library(), *state, x, y, SelectedJoint1,
                         SelectedJoint2, button, editors);
    }
    if (hit) {
        // A click on a joint number never starts a rubber band.
        DragStart = {};
        surface_->update();
    }
    const TViewEditors& open = ViewEditors();
    if (pending.Kind == TPendingEditor::Joint && open.ShowJointEditor)
        open.ShowJointEditor(pending.Joint1);
    else if (pending.Kind == TPendingEditor::Member && open.ShowMemberEditor)
        open.ShowMemberEditor(pending.Joint1, pending.Joint2);
    if (pending.Kind != TPendingEditor::None) {
        SelectedJoint1 = 0;
        SelectedJoint2 = 0;
        surface_->update();
    }
    RubberRect = {};
    if (Structure().View.ShowNTM && LegendClick(Structure().View, DragStart.X, DragStart.Y))
        FormPaint();
}

void TFormKavelorn::FormMouseMove(bool leftHeld, int32_t x, int32_t y) {
    if (!leftHeld || DragStart.X <= 0 || DragStart.Y <= 0 || buffer_.isNull())
        return;
    {
        QPainter painter(&buffer_);
        TQPainterCanvas canvas(painter);
        // Drawn in exclusive-or: the band drawn again is gone.
        canvas.DrawFocusRect(RubberRect);
        RubberRect = {std::min(DragStart.X, x), std::min(DragStart.Y, y), std::max(DragStart.X, x),
                      std::max(DragStart.Y, y)};
        canvas.DrawFocusRect(RubberRect);
    }
    surface_->update();
}

void TFormKavelorn::FormMouseUp(TMouseButton, int32_t, int32_t) {
    if (DragStart.X <= 0 || DragStart.Y <= 0)
        return;
    const int32_t w = RubberRect.Right - RubberRect.Left;
    const int32_t h = RubberRect.Bottom - RubberRect.Top;
    // The band goes away with the button, also when it is too small to zoom.
    if (EraseBand(buffer_, RubberRect))
        surface_->update();
    if (w > 10 && h > 10) {
        TDrawState& state = DrawState();
        const double z0 = state.ZoomFactor;
        const double width = frameGeometry().width();
        const double height = frameGeometry().height();
        // The smaller of the two ratios, so that the whole band fits.
        if (height / h > width / w)
            state.ZoomFactor = width * z0 / w;
        else
            state.ZoomFactor = height * z0 / h;
        const double r = state.ZoomFactor / z0;
        // The centre of the band goes to the centre of the window.
        const double panX = state.Pan.X, panY = state.Pan.Y;
        state.Pan.X = SafeRound(r * (panX - RubberRect.Left - w / 2.0 + width / 2.0));
        state.Pan.Y = SafeRound(r * (panY - RubberRect.Top - h / 2.0 + height / 2.0));
        FormPaint();
    }
    RubberRect = {};
    DragStart = {};
}

void TFormKavelorn::FormDblClick() {
    const TViewEditors& open = ViewEditors();
    if (SelectedJoint1 != 0 || SelectedJoint2 != 0)
        return;
    if (open.JointEditorVisible && open.JointEditorVisible())
        return;
    SelectedJoint1 = Structure().Joints.Count() + 1;
    if (open.ShowJointEditor)
        open.ShowJointEditor(SelectedJoint1);
    SelectedJoint1 = 0;
    SelectedJoint2 = 0;
    FormPaint();
}

// ---- keys

void TFormKavelorn::FormKeyDown(int key, bool ctrlOnly) {
    if (!ctrlOnly)
        return;
    TView& v = Structure().View;
    const auto angles = [&v](int32_t h, int32_t a) {
        v.AngleH = h;
        v.AngleV = a;
    };
    switch (key) {
    case 'J':
        v.ShowJointNumbers = !v.ShowJointNumbers;
        break;
    case 'M':
        // Member numbers, section names, neither.
        if (v.ShowMemberNumbers) {
            v.ShowMemberNumbers = false;
            v.ShowSections = true;
        } else if (v.ShowSections) {
            v.ShowMemberNumbers = false;
            v.ShowSections = false;
        } else {
            v.ShowMemberNumbers = true;
        }
        break;
    case 'S':
        // Both, members only, deformed shape only, both.
        if (v.ShowDisplacements && v.ShowStructure) {
            v.ShowDisplacements = false;
        } else if (v.ShowStructure) {
            v.ShowStructure = false;
            v.ShowDisplacements = true;
        } else {
            v.ShowStructure = true;
        }
        break;
    case 'N':
        // Off, diagrams, diagrams with values, off.
        if (!v.ShowNTM) {
            v.ShowNTM = true;
            v.ShowNTMValues = false;
        } else if (v.ShowNTMValues) {
            v.ShowNTM = false;
            v.ShowNTMValues = false;
        } else {
            v.ShowNTMValues = true;
        }
        break;
    case 'F':
        angles(0, 0);
        break;
    case 'L':
        angles(-90, 0);
        break;
    case 'R':
        angles(90, 0);
        break;
    case 'T':
        angles(0, 90);
        break;
    case 'I':
        angles(20, 20);
        break;
    default:
        break;
    }
    FormPaint();
}

void TFormKavelorn::keyPressEvent(QKeyEvent* event) {
    const bool ctrlOnly = event->modifiers() == Qt::ControlModifier &&
                          QGuiApplication::mouseButtons() == Qt::NoButton;
    const int key = event->key();
    Guarded([this, key, ctrlOnly] { FormKeyDown(key, ctrlOnly); });
}

// ---- the drawing surface's mouse events

void TDrawSurface::mousePressEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = ToButton(event->button());
    if (!button)
        return;
    const QPoint p = event->position().toPoint();
    Guarded([this, button, p] { form_->FormMouseDown(*button, p.x(), p.y()); });
}

void TDrawSurface::mouseMoveEvent(QMouseEvent* event) {
    const bool left = (event->buttons() & Qt::LeftButton) != 0;
    const QPoint p = event->position().toPoint();
    Guarded([this, left, p] { form_->FormMouseMove(left, p.x(), p.y()); });
}

void TDrawSurface::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<TMouseButton> button = ToButton(event->button());
    if (!button)
        return;
    const QPoint p = event->position().toPoint();
    Guarded([this, button, p] { form_->FormMouseUp(*button, p.x(), p.y()); });
}

// The second press of a double click: the double click first, then the press
// that Qt leaves out. Only the left button makes a double click.
void TDrawSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Guarded([this] { form_->FormDblClick(); });
    mousePressEvent(event);
}
