/*
 * Builds the application icon as filled vector paths from the same island outlines and ice corners
 * as the map. Stroking and clipping happen in map units, and MapToIcon scales each finished path
 * as the last step. Both public functions pick colours from IconPalette by position, so its order
 * must match their indices. Shapes are listed back to front, each island's coast directly before
 * its heart.
 */
#include "assets/pictures/IconShapes.h"

#include "assets/pictures/MapGeography.h"
#include "assets/pictures/TerritoryColours.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

namespace {

constexpr double MapWidth = 761.0;
constexpr double MapHeight = 417.0;
// The icon's ice reaches a little further than the map's, so that it reads at 16 pixels.
constexpr double IceReach = 1.1;
constexpr double PaleIceReach = 0.6;

// Island shapes are built in map units, where the path operations keep the curves fine, and
// only then brought to icon units.
QTransform MapToIcon() {
    // The two factors differ (32/761 and 32/417), so the wide map is squeezed into a square and a
    // triangle with equal legs comes out taller than wide.
    return QTransform::fromScale(IconUnits / MapWidth, IconUnits / MapHeight);
}

// A coordinate of exactly 0 makes the step go in the positive direction, anything else in the
// negative, so both point into the map. A corner at (761, 0) with reach 100 and share 1.1 gives
// (651, 0) horizontally.
QPointF Along(const IceCorner& corner, double share, bool horizontal) {
    const double sx = corner.corner.x() == 0 ? 1.0 : -1.0;
    const double sy = corner.corner.y() == 0 ? 1.0 : -1.0;
    const double reach = corner.reach * share;
    return corner.corner + (horizontal ? QPointF(sx * reach, 0) : QPointF(0, sy * reach));
}

QPainterPath Triangle(const IceCorner& corner, double share) {
    QPainterPath path;
    path.addPolygon(
        QPolygonF({corner.corner, Along(corner, share, true), Along(corner, share, false)}));
    path.closeSubpath();
    return path;
}

// The map square less the four ice triangles, in map units, walked clockwise from the top left.
QPainterPath Octagon() {
    // The walk below relies on this order of corners; another order would make the polygon cross
    // itself.
    const auto& ice = IceCorners();
    const IceCorner& topLeft = ice[0];
    const IceCorner& topRight = ice[1];
    const IceCorner& bottomLeft = ice[2];
    const IceCorner& bottomRight = ice[3];
    QPainterPath path;
    path.addPolygon(QPolygonF({
        Along(topLeft, IceReach, true),
        Along(topRight, IceReach, true),
        Along(topRight, IceReach, false),
        Along(bottomRight, IceReach, false),
        Along(bottomRight, IceReach, true),
        Along(bottomLeft, IceReach, true),
        Along(bottomLeft, IceReach, false),
        Along(topLeft, IceReach, false),
    }));
    path.closeSubpath();
    return path;
}

// Cutting flattens the curves, so only a shape that crosses the octagon is cut.
QPainterPath WithinOctagon(const QPainterPath& path, const QPainterPath& octagon) {
    return octagon.contains(path) ? path : path.intersected(octagon);
}

} // namespace

QList<QRgb> IconPalette() {
    QList<QRgb> palette{qRgb(6, 24, 88), qRgb(28, 76, 176), qRgb(120, 128, 140),
                        qRgb(196, 202, 212)};
    // Island t takes entries 2 + 2t and 3 + 2t: 4 and 5 for the first, 14 and 15 for the last.
    for (int t = 1; t <= 6; ++t) {
        palette.push_back(TerritoryColours()[t].rim.rgb());
        palette.push_back(TerritoryColours()[t].centre.rgb());
    }
    return palette;
}

std::vector<FilledShape> IconShapes(int pixels) {
    const QList<QRgb> palette = IconPalette();
    const QTransform toIcon = MapToIcon();
    const QPainterPath octagon = Octagon();
    std::vector<FilledShape> shapes;
    shapes.push_back({toIcon.map(octagon), palette[0]});
    QPainterPath middle;
    middle.addEllipse(QRectF(3, 5, 26, 22));
    shapes.push_back({middle, palette[1]});
    const double mapUnitsPerPixel = MapWidth / pixels;
    // At 16 pixels 40 map units are only 0.84 pixel, so the width is raised to 1.6; at 256 they
    // would be 13.5, so it is held to 8. The division needs `pixels` above zero.
    const double coastPixels = std::clamp(40.0 / mapUnitsPerPixel, 1.6, 8.0);
    QPainterPathStroker coast;
    coast.setWidth(coastPixels * mapUnitsPerPixel);
    for (int t = 1; t <= 6; ++t) {
        const QPainterPath outline = SmoothClosedCurve(Islands()[t].outline);
        // The stroke straddles the outline, so only its inner half is taken from the heart and the
        // visible coast is half the stroke's width.
        const QPainterPath heart = outline.subtracted(coast.createStroke(outline));
        shapes.push_back({toIcon.map(WithinOctagon(outline, octagon)), palette[2 + 2 * t]});
        shapes.push_back({toIcon.map(WithinOctagon(heart, octagon)), palette[3 + 2 * t]});
    }
    return shapes;
}

std::vector<FilledShape> IconIceCorners() {
    const QList<QRgb> palette = IconPalette();
    const QTransform toIcon = MapToIcon();
    std::vector<FilledShape> shapes;
    for (const IceCorner& corner : IceCorners()) {
        shapes.push_back({toIcon.map(Triangle(corner, IceReach)), palette[2]});
        shapes.push_back({toIcon.map(Triangle(corner, PaleIceReach)), palette[3]});
    }
    return shapes;
}
