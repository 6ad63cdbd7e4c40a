// The surface every drawing goes through: the window's back buffer, the printer,
// a PNG, or a recorder in the tests. A pen, a brush and a font are held as state
// and read by each primitive, there is a current pen position, and text is
// placed by its top-left corner, so the drawing code sets a style once and
// draws many primitives with it.
//
// Coordinates are device pixels, origin at the top left, y growing downward.
// Texts are single-byte Windows-1252; the implementation converts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Kern.h" // TColor

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// Left <= Right and Top <= Bottom; Right and Bottom lie just outside.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

enum class TPenStyle { Solid, Dash, Dot };
// Copy paints the pen colour; Xor combines it with what is there; Not inverts
// what is there (the pen colour is ignored). Drawing twice in Xor or Not erases.
enum class TPenMode { Copy, Xor, Not };
enum class TBrushStyle { Solid, Clear };

struct TPen {
    TColor Color = 0;
    int32_t Width = 1;
    TPenStyle Style = TPenStyle::Solid;
    TPenMode Mode = TPenMode::Copy;
};

// The fill of ellipses, rectangles and the box behind text. Clear leaves what is
// under them.
struct TBrush {
    TColor Color = 0xFFFFFF;
    TBrushStyle Style = TBrushStyle::Solid;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    int32_t Size = 8; // points
    TColor Color = 0;
    bool Bold = false;
};

// The support pictures: 32 x 32 pixels, a black drawing on a transparent ground.
// The number encodes what the support holds (see the support drawing).
namespace SupportSymbol {
constexpr int32_t Free = 8000;            // nothing in view
constexpr int32_t FreeRotation = 8001;    // rotation only: looks like Free
constexpr int32_t Roller = 8010;          // second translation
constexpr int32_t RollerFixed = 8011;     // second translation and rotation
constexpr int32_t SpringSecond = 8020;    // spring along the second translation
constexpr int32_t WallRoller = 8100;      // first translation, drawn left of the joint
constexpr int32_t WallRollerFixed = 8101; // first translation and rotation
constexpr int32_t Pinned = 8110;          // both translations
constexpr int32_t Fixed = 8111;           // both translations and rotation
constexpr int32_t SpringFirst = 8200;     // spring along the first, left of the joint
constexpr int32_t SpringBoth = 8220;      // springs along both
constexpr int32_t Size = 32;
constexpr int32_t All[] = {Free,        FreeRotation, SpringSecond,    Roller,
                           RollerFixed, WallRoller,   WallRollerFixed, Pinned,
                           Fixed,       SpringFirst,  SpringBoth};
bool IsKnown(int32_t id);
} // namespace SupportSymbol

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // Read by every primitive at the moment it draws.
    TPen Pen;
    TBrush Brush;
    TFont Font;

    TPoint PenPos() const { return penPos_; }
    void MoveTo(int32_t x, int32_t y) { penPos_ = {x, y}; }
    // A line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int32_t x, int32_t y) {
        DoLine(penPos_, {x, y});
        penPos_ = {x, y};
    }

    // Joins the points in order; the pen position is not used or changed.
    virtual void Polyline(const std::vector<TPoint>& points) = 0;
    // The ellipse inside the box (x1, y1)-(x2, y2), outlined with the pen and
    // filled with the brush. A circle of radius r about (x, y) is the box
    // (x - r, y - r)-(x + r, y + r).
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Part of the outline of the ellipse in the box (x1, y1)-(x2, y2), going
    // counter-clockwise on screen from the ray towards (x3, y3) to the ray towards
    // (x4, y4), both rays from the box's centre.
    virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                     int32_t x4, int32_t y4) = 0;
    // Text with its top-left corner at (x, y) in the font; with a solid brush it
    // stands on a box of the brush colour as large as its extent.
    virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
    virtual TSize TextExtent(const std::string& text) = 0;
    int32_t TextWidth(const std::string& text) { return TextExtent(text).Width; }
    int32_t TextHeight(const std::string& text) { return TextExtent(text).Height; }
    // Fills the rectangle with the brush, without outline.
    virtual void FillRect(const TRect& rect) = 0;
    // A dotted outline that inverts what is under it: drawn again it is gone.
    virtual void DrawFocusRect(const TRect& rect) = 0;
    // Support picture `id` (one of SupportSymbol::All) with its top-left corner
    // at (left, top); its ground stays transparent.
    virtual void DrawSupportSymbol(int32_t id, int32_t left, int32_t top) = 0;

protected:
    virtual void DoLine(TPoint from, TPoint to) = 0;

private:
    TPoint penPos_;
};

inline bool SupportSymbol::IsKnown(int32_t id) {
    for (int32_t known : All)
        if (known == id)
            return true;
    return false;
}
