// The eleven support pictures as line art in a 32 x 32 box. The pictures that
// stand below the joint have their top-middle point (15, 0) at the joint side;
// the ones drawn to the left of the joint are the same art turned a quarter,
// so that this point comes to the middle of the right edge (31, 15).
#include <QPainter>
#include <QPen>

#include <cmath>
#include <vector>

#include "platform/QPainterCanvas.h"

namespace {

struct TShape {
    bool Circle = false; // centre and radius in Points[0] and Points[1].X
    std::vector<QPoint> Points;
};

using TArt = std::vector<TShape>;

void Line(TArt& art, std::vector<QPoint> points) {
    art.push_back({false, std::move(points)});
}
void Roller(TArt& art, int x, int y, int r) {
    art.push_back({true, {{x, y}, {r, 0}}});
}

void Triangle(TArt& art, int halfWidth, int height) {
    Line(art, {{15, 0}, {15 - halfWidth, height}, {15 + halfWidth, height}, {15, 0}});
}

// A ground line at depth y from x0 to x1 with short strokes below it.
void Ground(TArt& art, int y, int x0, int x1) {
    Line(art, {{x0, y}, {x1, y}});
    for (int x = x0; x + 5 <= x1 + 1; x += 4)
        Line(art, {{x + 5, y + 1}, {x, y + 6}});
}

// A zig-zag from (x, y0) down to (x, y1) with leads of 3 pixels at both ends.
void Spring(TArt& art, int x, int y0, int y1) {
    std::vector<QPoint> points{{x, y0}, {x, y0 + 3}};
    int side = -1;
    for (int y = y0 + 5; y < y1 - 3; y += 3, side = -side)
        points.push_back({x + 4 * side, y});
    points.push_back({x, y1 - 3});
    points.push_back({x, y1});
    Line(art, std::move(points));
}

TArt Art(int32_t id) {
    TArt art;
    switch (id) {
    case SupportSymbol::Free:
    case SupportSymbol::FreeRotation:
        Triangle(art, 5, 8);
        Line(art, {{9, 9}, {21, 9}});
        Roller(art, 15, 13, 3);
        Line(art, {{9, 17}, {21, 17}});
        break;
    case SupportSymbol::Roller:
    case SupportSymbol::WallRoller:
        Triangle(art, 5, 8);
        Line(art, {{2, 9}, {28, 9}});
        for (int x : {7, 15, 23})
            Roller(art, x, 13, 3);
        Ground(art, 17, 0, 30);
        break;
    case SupportSymbol::RollerFixed:
    case SupportSymbol::WallRollerFixed:
        Line(art, {{2, 1}, {28, 1}});
        Line(art, {{2, 2}, {28, 2}});
        for (int x : {7, 15, 23})
            Roller(art, x, 6, 3);
        Ground(art, 10, 0, 30);
        break;
    case SupportSymbol::SpringSecond:
    case SupportSymbol::SpringFirst:
        Spring(art, 15, 0, 19);
        Ground(art, 19, 5, 25);
        break;
    case SupportSymbol::Pinned:
        Triangle(art, 6, 10);
        Ground(art, 11, 3, 27);
        break;
    case SupportSymbol::Fixed:
        Ground(art, 1, 3, 27);
        Line(art, {{3, 2}, {27, 2}});
        break;
    case SupportSymbol::SpringBoth: {
        // From the joint down to the lower left at 45 degrees; `across` moves a
        // point at right angles to the spring.
        const double sx = 15, sy = 0, ex = 3, ey = 12;
        const auto at = [&](double t, double across) {
            return QPoint(static_cast<int>(std::lround(sx + (ex - sx) * t + across)),
                          static_cast<int>(std::lround(sy + (ey - sy) * t + across)));
        };
        std::vector<QPoint> points{at(0, 0), at(0.2, 0)};
        for (int i = 1; i <= 3; ++i)
            points.push_back(at(0.2 + (i - 0.5) * 0.2, (i % 2 ? 4.0 : -4.0) / std::sqrt(2.0)));
        points.push_back(at(0.8, 0));
        points.push_back(at(1, 0));
        Line(art, std::move(points));
        // The ground across the spring's foot, hatched on the far side.
        Line(art, {{0, 9}, {8, 17}});
        for (int k = 1; k <= 8; k += 3)
            Line(art, {{k, 9 + k}, {k - 3, 12 + k}});
        break;
    }
    default:
        break;
    }
    return art;
}

bool DrawnLeftOfJoint(int32_t id) {
    return id == SupportSymbol::WallRoller || id == SupportSymbol::WallRollerFixed ||
           id == SupportSymbol::SpringFirst;
}

} // namespace

void PaintSupportSymbol(QPainter& painter, int32_t id, int32_t left, int32_t top,
                        double lineWidth) {
    const bool turned = DrawnLeftOfJoint(id);
    // (u, v) below the joint becomes (31 - v, u) beside it.
    const auto place = [&](QPoint p) {
        return turned ? QPoint(left + 31 - p.y(), top + p.x()) : QPoint(left + p.x(), top + p.y());
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidthF(lineWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const TShape& shape : Art(id)) {
        if (shape.Circle) {
            const int r = shape.Points[1].x();
            painter.drawEllipse(place(shape.Points[0]), r, r);
            continue;
        }
        QPolygon polygon;
        for (QPoint p : shape.Points)
            polygon.append(place(p));
        painter.drawPolyline(polygon);
    }
    painter.restore();
}
