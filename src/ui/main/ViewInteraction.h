// The main window's view: zoom, pan and rotation from the tool bar, the rubber
// band zoom, the joint selection with the mouse that opens the record editors,
// and the Ctrl keys that switch what is drawn.
#pragma once

#include <cstdint>
#include <functional>

// What the drawing opens. The window of the run reaches the record editors;
// a test puts recorders in their place.
struct TViewEditors {
    // On joint `joint`, or on a new one when it is the joint count + 1.
    std::function<void(int32_t joint)> ShowJointEditor;
    // On the member joining the two joints, or a new member from the first.
    std::function<void(int32_t joint1, int32_t joint2)> ShowMemberEditor;
    std::function<bool()> JointEditorVisible;
};

TViewEditors& ViewEditors();
// The record editors of the program.
TViewEditors ProgramViewEditors();

// One step of the rotate buttons: the horizontal angle may stand at 360 or
// -360, the vertical one wraps to 0 there.
int32_t RotateLeft(int32_t angleH);
int32_t RotateRight(int32_t angleH);
int32_t RotateUp(int32_t angleV);
int32_t RotateDown(int32_t angleV);
