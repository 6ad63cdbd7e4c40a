// Small structures and a recorded paint for the drawing tests.
#pragma once

#include <cmath>

#include "drawing/RecordingCanvas.h"
#include "drawing/grafisch.h"
#include "model/Kern.h"

// Joints number themselves from 1 in the order they are added, and the tests use that number to
// join, load and click them.
inline TKnoop& AddJoint(TStructuur& s, double x, double y, double z = 0) {
    TKnoop joint;
    joint.Number = s.Joints.Count() + 1;
    joint.Seq = joint.Number;
    joint.X = x;
    joint.Y = y;
    joint.Z = z;
    return s.Joints.Add(joint);
}

// Geometry worked out here, so that the tests need no solver.
inline TStaaf& AddMember(TStructuur& s, int32_t j1, int32_t j2, char hinge = '0') {
    TStaaf member;
    member.Number = s.Members.Count() + 1;
    member.Joint1 = j1;
    member.Joint2 = j2;
    member.Hinge = hinge;
    TStaaf& added = s.Members.Add(member);
    const TKnoop& a = s.Joints.Joint(j1);
    const TKnoop& b = s.Joints.Joint(j2);
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    // Both joints must have been added already and must lie apart: at zero length the direction
    // cosines would divide by zero. Column 1-2 of the portal gives length 5 and cosines (0, 1, 0).
    added.Length = std::sqrt(dx * dx + dy * dy + dz * dz);
    added.Cx = dx / added.Length;
    added.Cy = dy / added.Length;
    added.Cz = dz / added.Length;
    return added;
}

// The codes come as a literal of exactly six characters; the seventh element is its closing null,
// which is not copied.
inline TSteun& AddSupport(TStructuur& s, int32_t joint, const char (&codes)[7]) {
    TSteun support;
    support.Joint = joint;
    for (int i = 0; i < 6; ++i)
        support.Codes[static_cast<std::size_t>(i)] = codes[i];
    return s.Supports.Add(support);
}

// A plane portal from (0, 0) to (10, 5) m: columns 1-2 and 4-3, beam 2-3.
inline TStructuur ExampleFrame() {
    TStructuur s;
    s.IsFrame = true;
    AddJoint(s, 0, 0);
    AddJoint(s, 0, 5);
    AddJoint(s, 10, 5);
    AddJoint(s, 10, 0);
    AddMember(s, 1, 2);
    AddMember(s, 2, 3);
    AddMember(s, 4, 3);
    return s;
}

struct TPaint {
    TRecordingCanvas canvas;
    TLibrary library;
    TDrawState state;
    void Run(TStructuur& s, int32_t w = 800, int32_t h = 600, int32_t sel1 = 0, int32_t sel2 = 0) {
        // The recorder starts empty for this paint, while the state stays behind for a joint click
        // afterwards.
        canvas.Clear();
        DrawStructure(canvas, w, h, s, library, state, sel1, sel2);
    }
};
