/*
 * Builds a tool button's icon by painting it at run time on a small transparent pixmap. ToolIcon
 * prepares the pixmap and painter, and Draw picks the picture by comparing the button name,
 * leaving the arrows and magnifiers to helpers that use the pen it has set. A name without a
 * branch gives a fully transparent icon, not an error.
 */
#include "ui/main/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstring>

namespace {
// The shapes use literal coordinates on this 24 by 24 grid, so changing the size alone clips them
// or leaves a margin.
constexpr int S = 24;

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    // Runs backwards from the tip, so turning it 30 degrees either way gives barbs that trail the
    // shaft: for an arrow to the right its angle is 180 and the barbs lie at 210 and 150.
    const QLineF shaft(to, from);
    for (double turn : {30.0, -30.0}) {
        QLineF head(to, from);
        head.setLength(6);
        head.setAngle(shaft.angle() + turn);
        p.drawLine(head);
    }
}

void CurvedArrow(QPainter& p, bool clockwise, bool vertical) {
    QPainterPath path;
    const QRectF box(5, 5, 14, 14);
    const double start = vertical ? 0 : 90;
    // Qt counts positive angles counter-clockwise. From 90, the top, a sweep of -270 ends at the
    // left, (5, 12), and one of 270 at the right, (19, 12).
    const double sweep = clockwise ? -270 : 270;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    p.drawPath(path);
    const QPointF end = path.currentPosition();
    // A point just before the end stands in for the tangent there; turning that direction by 150
    // degrees either way points the barbs back.
    const QPointF tangent = path.pointAtPercent(0.97);
    QLineF dir(tangent, end);
    for (double turn : {150.0, -150.0}) {
        // The unit offset only gives the line a length, as setLength cannot stretch a null line.
        QLineF head(end, end + QPointF(1, 0));
        head.setLength(5);
        head.setAngle(dir.angle() + turn);
        p.drawLine(head);
    }
}

void Magnifier(QPainter& p, bool plus) {
    p.drawEllipse(QPointF(10, 10), 6, 6);
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (plus)
        p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

// The name must not be null, since strcmp reads it. Within a picture later shapes cover earlier
// ones, so their order matters.
void Draw(QPainter& p, const char* name) {
    auto is = [name](const char* n) { return std::strcmp(name, n) == 0; };
    const QColor ink(30, 40, 80);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (is("ButtonNew")) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{5, 2}, {15, 2}, {19, 6}, {19, 22}, {5, 22}}));
        p.drawPolyline(QPolygonF({{15, 2}, {15, 6}, {19, 6}}));
    } else if (is("ButtonFileOpen")) {
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 20}, {2, 20}}));
        p.setBrush(QColor(250, 225, 130));
        p.drawPolygon(QPolygonF({{2, 20}, {6, 11}, {23, 11}, {20, 20}}));
    } else if (is("ButtonFileClose")) {
        p.setBrush(QColor(70, 110, 190));
        p.drawRect(QRectF(3, 3, 18, 18));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.drawRect(QRectF(6, 14, 12, 7));
    } else if (is("ButtonLibraryOpen")) {
        p.setBrush(QColor(180, 60, 60));
        p.drawRect(QRectF(3, 4, 5, 17));
        p.setBrush(QColor(60, 130, 70));
        p.drawRect(QRectF(9, 4, 5, 17));
        p.setBrush(QColor(70, 90, 170));
        p.save();
        p.translate(15, 5);
        // Swings the foot of the third book to the right about (15, 5); its lowest right corner
        // lands near x = 24, just inside the edge.
        p.rotate(-15);
        p.drawRect(QRectF(0, 0, 5, 16));
        p.restore();
    } else if (is("ButtonZoomIn") || is("ButtonZoomOut")) {
        Magnifier(p, is("ButtonZoomIn"));
    } else if (is("ButtonRedraw")) {
        CurvedArrow(p, true, false);
    } else if (is("ButtonLeft")) {
        Arrow(p, {20, 12}, {4, 12});
    } else if (is("ButtonRight")) {
        Arrow(p, {4, 12}, {20, 12});
    } else if (is("ButtonUp")) {
        Arrow(p, {12, 20}, {12, 4});
    } else if (is("ButtonDown")) {
        Arrow(p, {12, 4}, {12, 20});
    } else if (is("ButtonRotateLeft")) {
        CurvedArrow(p, false, false);
    } else if (is("ButtonRotateRight")) {
        CurvedArrow(p, true, false);
    } else if (is("ButtonRotateUp")) {
        CurvedArrow(p, false, true);
    } else if (is("ButtonRotateDown")) {
        CurvedArrow(p, true, true);
    } else if (is("ToolButtonPrint")) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 2, 10, 7));
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(QRectF(2, 9, 20, 9));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 10, 7));
    } else if (is("ToolButtonCalcolator")) {
        p.setBrush(QColor(210, 210, 220));
        p.drawRoundedRect(QRectF(4, 2, 16, 20), 2, 2);
        p.setBrush(QColor(200, 235, 200));
        p.drawRect(QRectF(7, 5, 10, 4));
        p.setBrush(ink);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(7 + c * 4, 11 + r * 3.5, 2, 2));
    } else if (is("ButtonHelp")) {
        p.setBrush(QColor(250, 230, 120));
        p.drawEllipse(QPointF(12, 12), 10, 10);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        p.drawText(QRectF(0, 0, S, S), Qt::AlignCenter, "?");
    }
}
} // namespace

QIcon ToolIcon(const char* buttonName) {
    QPixmap pixmap(S, S);
    // A new pixmap has undefined contents until filled.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the icon.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        Draw(p, buttonName);
    }
    return QIcon(pixmap);
}
