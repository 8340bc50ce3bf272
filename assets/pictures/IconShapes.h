#pragma once

#include <QList>
#include <QPainterPath>
#include <QRgb>
#include <vector>

// The application icon as a list of filled shapes in a square of IconUnits, painted in order.
// The PNG sizes and the scalable SVG both come from this one list, so they cannot drift apart.

inline constexpr int IconUnits = 32;

struct FilledShape {
    QPainterPath path;
    QRgb colour;
};

// The icon's sixteen colours: deep sea, open sea, grey and pale ice, and a coast and a heart
// for each island.
QList<QRgb> IconPalette();

// A small copy of the map: the sea cut to the octagon that the map's ice frames, a brighter
// middle and the six islands. Nothing reaches into the corners, which stay transparent. The
// coast band keeps most of a pixel at the smallest size and stays thin at the largest, so the
// shapes depend on the `pixels` they are drawn at.
std::vector<FilledShape> IconShapes(int pixels);

// The ice across the four corners, outside the icon's octagon: the 16-colour window picture
// keeps the map's grey corners.
std::vector<FilledShape> IconIceCorners();
