#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <array>
#include <vector>

// Where things lie on the map, in map pixels at the drawing's own size (761 x 417): the
// outline of each island, where its name stands, the ice in the four corners and the
// title. The outlines are drawn around the thirty cities, the flags and the activity
// markers that the window places over the map.
struct Island {
    std::vector<QPointF> outline; // clockwise; a smooth closed curve passes through them
    QPointF nameAt;               // left end of the name's baseline
};

// Index 1..6 in the territory order; entry 0 is empty.
const std::array<Island, 7>& Islands();

// A closed curve through the points (Catmull-Rom, drawn as cubic Bezier segments).
QPainterPath SmoothClosedCurve(const std::vector<QPointF>& points);

// A corner's ice reaches `reach` pixels along each map edge from the corner.
struct IceCorner {
    QPointF corner;
    double reach;
};
const std::array<IceCorner, 4>& IceCorners();

// The open sea between Quae and Barec where the title stands.
QRectF TitleArea();
