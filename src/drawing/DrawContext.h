// The working values of one paint, shared by every drawing routine, with the
// projection of model coordinates onto the window.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/grafisch.h"
#include "model/Kern.h"
#include "model/NumberText.h"

constexpr double DegToRad = 0.0174532925;

struct TVec3 {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// View-plane coordinates, metres (or pixels for vectors given in pixels), y up.
struct TViewPoint {
    double X = 0;
    double Y = 0;
};

// A vector between a member's local axes and the global axes, from the member's
// direction cosines (or any unit vector standing in for them). The roll angle
// is not part of it.
void LocalToGlobal(double cx, double cy, double cz, bool is3D, TVec3& v);
TVec3 GlobalToLocal(double cx, double cy, double cz, bool is3D, const TVec3& global);

// Parallel projection along the viewing angles (radians); a plane structure
// drops z and ignores the angles. The sines and cosines are taken once, for
// all the points of a paint.
struct TProjection {
    bool Is3D = false;
    double CosH = 1, SinH = 0, CosV = 1, SinV = 0;

    TProjection() = default;
    TProjection(bool is3D, double angleH, double angleV);
    TViewPoint operator()(const TVec3& p) const {
        if (!Is3D)
            return {p.X, p.Y};
        return {p.X * CosH - p.Z * SinH, p.Y * CosV - (p.Z * CosH + p.X * SinH) * SinV};
    }
};
TViewPoint ProjectPoint(bool is3D, double angleH, double angleV, const TVec3& p);

class TDrawContext {
public:
    TDrawContext(TCanvas& canvas, const TStructuur& structure, const TLibrary& library,
                 TDrawState& state, int32_t clientWidth, int32_t clientHeight, int32_t selected1,
                 int32_t selected2);

    TCanvas& Canvas;
    const TStructuur& Structure;
    const TLibrary& Library;
    TDrawState& State;

    double AngleH = 0;
    double AngleV = 0;
    int32_t ClientWidth = 0, ClientHeight = 0;
    int32_t XMinPix = 0, XMaxPix = 0;
    int32_t YMinPix = 0, YMaxPix = 0;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    // Largest factored load, taken only when loads are shown.
    double MaxLoad = 0;
    // Load per pixel of arrow; 0 when the window or the force factor leaves no
    // scale, in which case loads get the shortest arrow.
    double LoadScale = 0;
    int32_t MinArrow = 20;
    int32_t MaxArrow = 0;
    int32_t HingeMax = 4;
    int32_t Selected1 = 0;
    int32_t Selected2 = 0;
    // The screen offsets of the last arrow drawn, from its tip: a paint draws
    // thousands of arrows of a few lengths and directions.
    struct TArrowShape {
        bool Valid = false;
        int32_t Length = 0;
        TVec3 Direction;
        TPoint Offsets[8];
    } LastArrow;
    // Scratch points of one polyline, kept from symbol to symbol.
    std::vector<TPoint> Points;
    // While the loads are drawn, in one pen and nothing else between: the
    // arrows already there (anchor and shape). The same arrow again adds no
    // pixel, and beams meeting at a joint each bring one.
    struct TArrowKey {
        uint32_t Shape;
        int32_t X;
        int32_t Y;
        friend bool operator==(const TArrowKey&, const TArrowKey&) = default;
    };
    struct TArrowKeyHash {
        std::size_t operator()(const TArrowKey& k) const {
            return std::hash<uint64_t>()((uint64_t{k.Shape} << 42) ^
                                         (uint64_t{static_cast<uint32_t>(k.X)} << 21) ^
                                         static_cast<uint32_t>(k.Y));
        }
    };
    struct TArrowsDrawn {
        bool Active = false;
        uint32_t Shape = 0; // counts the shapes of LastArrow
        TPen Pen;
        std::unordered_set<TArrowKey, TArrowKeyHash> At;
    } ArrowsDrawn;

    // On paper: the boxes of the values written so far, by cells of a grid.
    struct TValuesWritten {
        static constexpr int32_t Cell = 64;
        std::unordered_map<uint64_t, std::vector<TRect>> Cells;
    } ValuesWritten;
    // Writes a value along a member at (x, y); on paper kept inside the area,
    // and left out when it would cover a value already written.
    void WriteValue(int32_t x, int32_t y, const std::string& text);

    bool DiagramMode() const;

    TProjection Projection;
    TViewPoint Project(const TVec3& p) const { return Projection(p); }
    TViewPoint Project(double x, double y, double z) const { return Project(TVec3{x, y, z}); }
    TPoint ToScreen(const TViewPoint& p) const;
    TPoint JointOnScreen(int32_t jointNumber) const;
    // The joint moved by its displacement times the displacement factor,
    // projected. Only for a calculated structure.
    TViewPoint DisplacedPosition(int32_t jointNumber, double x, double y, double z) const;

    void ComputeBounds();
    void ComputeScale();
    void BuildFigure();

private:
    void TakeBoundsPoint(const TViewPoint& p, bool& first);
    void TakeJoint(const TKnoop& joint, bool withDisplacement, bool& first);
};

// The structure's own drawing routines, in paint order.
void DrawSupports(TDrawContext& dc);
void DrawSupportSymbol(TDrawContext& dc, int32_t x, int32_t y, const TSteun& support);
// The picture number for a support's codes as seen in the current view.
int32_t SupportSymbolId(const TSteun& support, bool is3D, bool isFrame, double angleH,
                        double angleV);
void DrawMembers(TDrawContext& dc);
void DrawJointNumber(TDrawContext& dc, int32_t number, int32_t x, int32_t y);
void DrawMemberNumber(TDrawContext& dc, int32_t number, int32_t x, int32_t y);
void DrawSectionName(TDrawContext& dc, const std::string& name, int32_t x, int32_t y);
void DrawHinges(TDrawContext& dc, const TStaaf& member, TPoint s, TPoint e);
void DrawDeformedShape(TDrawContext& dc);
void DrawLocalAxisArrow(TCanvas& canvas, const TProjection& projection, TPoint anchor,
                        const TVec3& g, double len, double forceFactor);

// Load symbols. Anchors are screen points; directions are unit vectors in
// global axes; values are factored loads.
// The arrow length in pixels of a factored load, within the arrow limits.
double LoadArrowLength(const TDrawContext& dc, double value);
void DrawArrow(TDrawContext& dc, int32_t x, int32_t y, int32_t length, const TVec3& direction);
void DrawForceArrow(TDrawContext& dc, int32_t x, int32_t y, const TVec3& direction, double value);
void DrawMomentArrow(TDrawContext& dc, int32_t x, int32_t y, const TVec3& axis, double value);
void DrawUniformLoad(TDrawContext& dc, TPoint from, TPoint to, const TVec3& direction,
                     double value);
void DrawSymTrapezoidLoad(TDrawContext& dc, TPoint from, TPoint to, TPoint begin, TPoint end,
                          const TVec3& direction, double value);
void DrawTrapezoidLoad(TDrawContext& dc, TPoint from, TPoint to, const TVec3& direction,
                       double startValue, double endValue);
// One joint load at its joint's screen point, each component times `factor`.
void DrawJointLoad(TDrawContext& dc, const TKnoopBelast& load, double factor, TPoint at);
void DrawJointLoads(TDrawContext& dc);
void DrawMemberLoad(TDrawContext& dc, const TStaafbelast& load, double factor);
void DrawMemberLoads(TDrawContext& dc);
void DrawAxisArrow(TDrawContext& dc, int32_t x, int32_t y, const TVec3& direction, double length);
void DrawAxisSymbol(TDrawContext& dc);
// The factor of a load case; 0 for a case outside 1..9, whose loads are not drawn.
double CaseFactor(const TStructuur& structure, int32_t loadCase);

// Diagram mode.
void DrawNTMLegend(TDrawContext& dc);
void DrawNTMDiagrams(TDrawContext& dc);
